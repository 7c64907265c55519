-- DEF_ALVO.MDB: the main archive. Named sets (tables NAME_KEY) are added here at run time.

-- One row per saved diet file NAME.SLV of the save folder.
CREATE TABLE archiviopazienti (
  nomedatabase TEXT COLLATE NOCASE,
  Nominativo   TEXT,
  TipoDieta    TEXT
);
CREATE INDEX archiviopazienti_nome ON archiviopazienti (nomedatabase);

-- Standard preference list kept in the archive (same fields as a diet's preferenze).
CREATE TABLE preferenzestandard (
  CodiceAlimento TEXT COLLATE NOCASE,
  DescrAlimento  TEXT
);
-- Standard exclusion list kept in the archive (same fields as a diet's esclusioni).
CREATE TABLE esclusionistandard (
  CodiceAlimento TEXT COLLATE NOCASE,
  DescrAlimento  TEXT
);
