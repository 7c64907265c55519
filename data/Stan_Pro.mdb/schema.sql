-- Stan_Pro.mdb: named exclusion and preference lists, shared by all diets.

-- One row per saved exclusion list.
CREATE TABLE tabEsclusioni (
  IDEsclu        INTEGER PRIMARY KEY AUTOINCREMENT,
  NomeEsclusione TEXT COLLATE NOCASE
);
-- The foods of a saved exclusion list.
CREATE TABLE tabDettagliEsclusioni (
  IDEsclu        INTEGER,
  CodiceAlimento TEXT COLLATE NOCASE,
  DescrAlimento  TEXT
);
CREATE INDEX tabDettagliEsclusioni_id ON tabDettagliEsclusioni (IDEsclu);

-- One row per saved preference list.
CREATE TABLE tabInclusioni (
  IDInclu        INTEGER PRIMARY KEY AUTOINCREMENT,
  NomeInclusione TEXT COLLATE NOCASE
);
-- The foods of a saved preference list.
CREATE TABLE tabDettagliInclusioni (
  IDInclu        INTEGER,
  CodiceAlimento TEXT COLLATE NOCASE,
  DescrAlimento  TEXT
);
CREATE INDEX tabDettagliInclusioni_id ON tabDettagliInclusioni (IDInclu);
