-- ALVORA.MDB: the food reference database. Read-mostly; opened once at start-up.
-- Codes and names compare without regard to case; nutrients are per 100 g of edible part,
-- 9999 meaning an unknown figure.

-- Foods and category headers (code XX00 = the whole category), with planner attributes and composition per 100 g.
CREATE TABLE Alimenti (
  progre                  INTEGER,
  CodiceAlimento          TEXT COLLATE NOCASE,
  DescrAlimento           TEXT COLLATE NOCASE,
  CodiceNota              INTEGER,
  CodiceNota2             INTEGER,
  CodiceNota3             INTEGER,
  CodiceNota4             INTEGER,
  livellostampa           INTEGER,
  posizioneuno            INTEGER,
  posizionedue            INTEGER,
  posizionetre            INTEGER,
  surichiesta             TEXT,
  legume                  TEXT,
  PrimaColazione          TEXT,
  SecondaColazione        TEXT,
  BromaVisibile           TEXT,
  codpref                 TEXT,
  InizioStagione          INTEGER,
  FineStagione            INTEGER,
  QTAMINIMA               REAL,
  QTAMASSIMA              REAL,
  INCREMENTO              REAL,
  Protidi                 REAL,
  Glucidi                 REAL,
  Lipidi                  REAL,
  ProteineAnimali         REAL,
  ProteineVegetali        REAL,
  AcidiGrassiSaturi       REAL,
  AcidiGrassiMonoInsaturi REAL,
  AcidiGrassiPoliInsaturi REAL,
  AcidiGrassiInsaturi     REAL,
  Acqua                   REAL,
  Alcol                   REAL,
  Fibra                   REAL,
  Colesterolo             REAL,
  Calcio                  REAL,
  Cromo                   REAL,
  Ferro                   REAL,
  Fosforo                 REAL,
  Magnesio                REAL,
  Manganese               REAL,
  Potassio                REAL,
  Rame                    REAL,
  Sodio                   REAL,
  Zinco                   REAL,
  Fluoro                  REAL,
  Iodio                   REAL,
  Molibdeno               REAL,
  Selenio                 REAL,
  AcidoPantotenico        REAL,
  Niacina                 REAL,
  Piridossina             REAL,
  Tocoferolo              REAL,
  VitaminaB1              REAL,
  VitaminaB2              REAL,
  VitaminaB6              REAL,
  VitaminaC               REAL,
  VitaminaE               REAL,
  VitaminaA               REAL,
  BetaCarotene            REAL,
  Biotina                 REAL,
  Folati                  REAL,
  VitaminaB12             REAL,
  VitaminaD               REAL,
  VitaminaK               REAL,
  AcidoAspartico          REAL,
  AcidoGlutamico          REAL,
  Alanina                 REAL,
  Arginina                REAL,
  Cistina                 REAL,
  Fenilalanina            REAL,
  Glicina                 REAL,
  Isoleucina              REAL,
  Istidina                REAL,
  Leucina                 REAL,
  Lisina                  REAL,
  Metionina               REAL,
  Prolina                 REAL,
  Serina                  REAL,
  Tirosina                REAL,
  Treonina                REAL,
  Triptofano              REAL,
  Valina                  REAL,
  GrammiXUm               REAL,
  UniMisStdS              TEXT,
  UniMisStdP              TEXT
);
CREATE UNIQUE INDEX Alimenti_Codice ON Alimenti (CodiceAlimento);
CREATE INDEX Alimenti_Descr ON Alimenti (DescrAlimento);

-- Composite foods (recipes): one row per component; the row with prgcomp 1 defines the twelve quantity levels.
CREATE TABLE AlimentiComposti (
  CodiceComposto         TEXT COLLATE NOCASE,
  prgcomp                INTEGER,
  CodiceComponente       TEXT COLLATE NOCASE,
  grammi1                REAL,
  grammi2                REAL,
  grammi3                REAL,
  grammi4                REAL,
  grammi5                REAL,
  grammi6                REAL,
  grammi7                REAL,
  grammi8                REAL,
  grammi9                REAL,
  grammi10               REAL,
  grammi11               REAL,
  grammi12               REAL,
  VisualWeightComponente TEXT
);
CREATE INDEX AlimentiComposti_Codice ON AlimentiComposti (CodiceComposto, prgcomp);

-- Household measures of a food; the first row of a food is the one used.
CREATE TABLE VisualWeight (
  CodiceAlimento TEXT COLLATE NOCASE,
  QtaUnitaria    REAL,
  UniMisSing     TEXT,
  UniMisPlur     TEXT,
  Mezzo          INTEGER,
  PrimaDopo      TEXT
);
CREATE INDEX VisualWeight_Codice ON VisualWeight (CodiceAlimento);

-- Catalogue of pathologies, physiological states (257-260) and the system's own pseudo-codes (TipoPatologia 1 pathology, 0 state, 2 pseudo-code).
CREATE TABLE Patologie (
  progre        INTEGER,
  codpatologia  INTEGER,
  Patologia     TEXT COLLATE NOCASE,
  TipoPatologia INTEGER,
  HARDSOFT      TEXT
);
CREATE UNIQUE INDEX Patologie_progre ON Patologie (progre);
CREATE INDEX Patologie_codice ON Patologie (codpatologia);
CREATE INDEX Patologie_nome ON Patologie (Patologia);

-- Foods (or whole categories, code XX00) excluded ('E') or prescribed ('P') under a pathology or pseudo-code.
CREATE TABLE alimentipatologia (
  codpatologia    INTEGER,
  CodiceAlimento  TEXT COLLATE NOCASE,
  tipotrattamento TEXT
);
CREATE INDEX alimentipatologia_codice ON alimentipatologia (codpatologia, CodiceAlimento);

-- Allergens and intolerances carried by a food, one row each (composite and recipe foods carry those of their ingredients).
CREATE TABLE AllergeniAlimenti (
  CodiceAlimento TEXT COLLATE NOCASE,
  Allergene      TEXT
);
CREATE INDEX AllergeniAlimenti_Codice ON AllergeniAlimenti (CodiceAlimento);

-- Portion limits of a food under a pathology (0 keeps the food's own limit).
CREATE TABLE riduzionixpatologie (
  codicepatologia INTEGER,
  CodiceAlimento  TEXT COLLATE NOCASE,
  grammimin       REAL,
  grammimax       REAL
);
CREATE INDEX riduzionixpatologie_codice ON riduzionixpatologie (codicepatologia, CodiceAlimento);

-- Pseudo-code whose food rules the planner applies for each diet type (1-4).
CREATE TABLE DietaPatologie (
  CodiceTipoDieta INTEGER,
  codicepatologia INTEGER
);
CREATE INDEX DietaPatologie_tipo ON DietaPatologie (CodiceTipoDieta);

-- Lookup lists of the patient combos: 'SF' physical structure, 'TA' activity type, 'TD' diet type.
CREATE TABLE tabelleAlvora (
  codicetabella      TEXT COLLATE NOCASE,
  progressivotabella INTEGER,
  descrizionetabella TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX tabelleAlvora_voce ON tabelleAlvora (codicetabella, progressivotabella);

-- The single row of general settings: planner tolerances per diet kind, fixed foods, bread options, planner switches, save folder.
CREATE TABLE Impostazioni (
  LimInfDim             REAL,
  LimSupDim             REAL,
  LimInfMan1            REAL,
  LimSupMan1            REAL,
  LimInfMan2            REAL,
  LimSupMan2            REAL,
  LimInfIng             REAL,
  LimSupIng             REAL,
  ActTvlDim             REAL,
  ActTvlMan1            REAL,
  ActTvlMan2            REAL,
  ActTvlIng             REAL,
  CodiceCondimento      TEXT COLLATE NOCASE,
  Assegnasempre         TEXT,
  CodiceAssegnaSempre   TEXT COLLATE NOCASE,
  GrammiCodAssSempre    REAL,
  AssegnaiperGlu        TEXT,
  CodiceAlimentoIperGlu TEXT COLLATE NOCASE,
  GrammiIperGlu         REAL,
  CodiceAlimentoPane    TEXT COLLATE NOCASE,
  PaneAutomatico        TEXT,
  PaneDiviso            TEXT,
  DietaSenzaPane        TEXT,
  GenioAttivo           INTEGER,
  GenioWarning          INTEGER,
  AffinamentoPorzioni   INTEGER,
  directorycorrente     TEXT
);

-- Advice texts printed beside foods, by number 1-999 (lines separated by CR LF).
CREATE TABLE CAD (
  Codice      INTEGER PRIMARY KEY,
  Descrizione TEXT
);

-- Advice number of a food under a pathology; the VW column is used with Visual Weight.
CREATE TABLE CADPatologie (
  CodiceAlimento  TEXT COLLATE NOCASE,
  CodicePatologia INTEGER,
  CADPatologia    INTEGER,
  CADPatologiaVW  INTEGER
);
CREATE INDEX CADPatologie_codice ON CADPatologie (CodiceAlimento, CodicePatologia);

-- Per cent body fat of men by sum of four skinfolds (mm, multiples of 5) and age band.
CREATE TABLE bodyfatbaseduomini (
  Somma    INTEGER,
  Eta17_29 REAL,
  Eta30_39 REAL,
  Eta40_49 REAL,
  Eta50_60 REAL
);
CREATE UNIQUE INDEX bodyfatbaseduomini_somma ON bodyfatbaseduomini (Somma);

-- Per cent body fat of women by sum of four skinfolds (mm, multiples of 5) and age band.
CREATE TABLE bodyfatbaseddonne (
  Somma    INTEGER,
  Eta16_29 REAL,
  Eta30_39 REAL,
  Eta40_49 REAL,
  Eta50_60 REAL
);
CREATE UNIQUE INDEX bodyfatbaseddonne_somma ON bodyfatbaseddonne (Somma);

-- Empty template copied into the working store at every elaboration. One row per elaborated day without free meals: balanced and computed totals, their deviation and running averages (field spellings are the historical ones).
CREATE TABLE statistica (
  nomecognome              TEXT,
  Giorno                   INTEGER,
  ProtidiBilanciati        REAL,
  GluciiBilanciati         REAL,
  LipidiBilanciati         REAL,
  CalorieBilanciate        REAL,
  protidicalcolati         REAL,
  glucidicalcolati         REAL,
  lipidicalcolati          REAL,
  caloriecalcolate         REAL,
  PercScoPro               REAL,
  PercScoGlu               REAL,
  PercScoLip               REAL,
  PercScoCal               REAL,
  ProgressivoProtidiBil    REAL,
  ProgressivoGlucidiBil    REAL,
  ProgressivoLipidiBil     REAL,
  ProgressivoCalorieBil    REAL,
  ProgressivoProtidiCal    REAL,
  ProgressivoGlucidiCal    REAL,
  ProgressivoLipidiCal     REAL,
  ProgressivoCalorieCal    REAL,
  ProgressivoProtidiBilMed REAL,
  ProgressivoGlucidiBilMed REAL,
  ProgressivoLipidiBilMed  REAL,
  ProgressivoCalorieBilMed REAL,
  ProgressivoProtidiCalMed REAL,
  ProgressivoGlucidiCalMed REAL,
  ProgressivoLipidiCalMed  REAL,
  ProgressivoCalorieCalMed REAL,
  PercScoProMedPro         REAL,
  PercScoGluMedPro         REAL,
  PercScolipMedPro         REAL,
  PercScoCalMedPro         REAL
);
