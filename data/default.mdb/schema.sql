-- default.mdb: the empty template of the working store PAZIENTE.MDB (one diet at a time).
-- Copied over the working store at every start and new diet; it holds no rows.
-- The settings copy 'impostazioni' is deliberately absent: the diet-plan window creates it
-- from ALVORA.MDB when it is missing, and an empty copy would hide the reference settings.

-- The patient record and the needs shown in the diet-plan window (exactly one row).
CREATE TABLE datipaziente (
  NomePazi         TEXT,
  SessoPazi        TEXT,
  EtaPazi          INTEGER,
  AltezzaPazi      REAL,
  PesoPazi         REAL,
  StrutturaFisica  TEXT,
  AttivitaFisica   TEXT,
  TipoDieta        TEXT,
  MetaboBasale     REAL,
  Auspicabili      INTEGER,
  Bee              REAL,
  Bmi              REAL,
  GrammiProtidi    REAL,
  GrammiGlucidi    REAL,
  GrammiLipidi     REAL,
  PercProtidi      REAL,
  PercGlucidi      REAL,
  PercLipidi       REAL,
  Polso            REAL,
  Gomito           REAL,
  VisualW          INTEGER,
  DietaSMult       INTEGER,
  DietaFastS       INTEGER,
  DietaFastH       INTEGER,
  DietaEconomica   INTEGER,
  opzione1         INTEGER,
  FFM              REAL,
  "tipoplico/impe" TEXT,
  bicipitale       REAL,
  tricipitale      REAL,
  soprailiaca      REAL,
  sottoscapolare   REAL,
  fianchi          REAL,
  vita             REAL,
  cosce            REAL,
  CalPro           REAL,
  CalGlu           REAL,
  CalLip           REAL,
  CalTot           REAL,
  pesodesiderabile REAL,
  FAT              REAL
);
-- Identical copy of datipaziente, written at the same time.
CREATE TABLE datipaziente1 (
  NomePazi         TEXT,
  SessoPazi        TEXT,
  EtaPazi          INTEGER,
  AltezzaPazi      REAL,
  PesoPazi         REAL,
  StrutturaFisica  TEXT,
  AttivitaFisica   TEXT,
  TipoDieta        TEXT,
  MetaboBasale     REAL,
  Auspicabili      INTEGER,
  Bee              REAL,
  Bmi              REAL,
  GrammiProtidi    REAL,
  GrammiGlucidi    REAL,
  GrammiLipidi     REAL,
  PercProtidi      REAL,
  PercGlucidi      REAL,
  PercLipidi       REAL,
  Polso            REAL,
  Gomito           REAL,
  VisualW          INTEGER,
  DietaSMult       INTEGER,
  DietaFastS       INTEGER,
  DietaFastH       INTEGER,
  DietaEconomica   INTEGER,
  opzione1         INTEGER,
  FFM              REAL,
  "tipoplico/impe" TEXT,
  bicipitale       REAL,
  tricipitale      REAL,
  soprailiaca      REAL,
  sottoscapolare   REAL,
  fianchi          REAL,
  vita             REAL,
  cosce            REAL,
  CalPro           REAL,
  CalGlu           REAL,
  CalLip           REAL,
  CalTot           REAL,
  pesodesiderabile REAL,
  FAT              REAL
);

-- The patient's physiological states (TipoPatologia 0) then pathologies (1); clinical values on the first row only.
CREATE TABLE patologiepaziente (
  CodicePatologia     INTEGER,
  TipoPatologia       INTEGER,
  PressioneMinima     REAL,
  PressioneMassima    REAL,
  Colesterolo         REAL,
  Trigliceridi        REAL,
  Glicemia            REAL,
  Creatinemia         REAL,
  ProteinePerse       REAL,
  AcidiUrici          REAL,
  Sideremia           REAL,
  Potassiemia         REAL,
  MeseGravidanza      INTEGER,
  DiminuzioneAttivita INTEGER,
  TratFarmac          INTEGER,
  AsciteEdemi         INTEGER,
  EncefaCronica       INTEGER,
  VariciEsofagee      INTEGER,
  PresenzaMeteorismo  INTEGER,
  StatoIpert          INTEGER,
  GlicemiaBasale      INTEGER,
  -- Lactation month and kind: without them a reopened diet would lose the lactation energy.
  MeseAllattamento    INTEGER,
  TipoAllattamento    INTEGER
);
CREATE INDEX patologiepaziente_codice ON patologiepaziente (CodicePatologia);

-- Needs per weekday (Monday first) and the patient summary: the first sheet of the printout (exactly one row).
CREATE TABLE primofoglio (
  protidilun        REAL,
  glucidilun        REAL,
  lipidilun         REAL,
  calorielun        REAL,
  protidimar        REAL,
  glucidimar        REAL,
  lipidimar         REAL,
  caloriemar        REAL,
  ProtidiMer        REAL,
  GlucidiMer        REAL,
  LipidiMer         REAL,
  calorieMer        REAL,
  protidigio        REAL,
  glucidigio        REAL,
  lipidigio         REAL,
  caloriegio        REAL,
  protidiven        REAL,
  glucidiven        REAL,
  lipidiven         REAL,
  calorieven        REAL,
  protidisab        REAL,
  glucidisab        REAL,
  lipidisab         REAL,
  caloriesab        REAL,
  protididom        INTEGER,
  glucididom        INTEGER,
  lipididom         INTEGER,
  caloriedom        INTEGER,
  nomecognome       TEXT,
  sesso             TEXT,
  Eta               INTEGER,
  Altezza           REAL,
  Peso              REAL,
  MetabolismoBasale REAL,
  bmi               REAL,
  bee               REAL,
  pesodesiderabile  REAL,
  Aumento           TEXT,
  dataelaborazione  TEXT,
  protiditot        REAL,
  gluciditot        REAL,
  lipiditot         REAL,
  Calorietot        INTEGER
);

-- The week's lunch and dinner courses (one row); column k is grid cell k, holding a food or category code, 'SI' or 'NO', plus a trailing 'X' when inverted.
CREATE TABLE pianoalimentare (
  LunPraPrimo    TEXT,
  MarPraPrimo    TEXT,
  MerPraPrimo    TEXT,
  GioPraPrimo    TEXT,
  VenPraPrimo    TEXT,
  SabPraPrimo    TEXT,
  DomPraPrimo    TEXT,
  LunPraSecondo  TEXT,
  MarPraSecondo  TEXT,
  MerPraSecondo  TEXT,
  GioPraSecondo  TEXT,
  VenPraSecondo  TEXT,
  SabPraSecondo  TEXT,
  DomPraSecondo  TEXT,
  LunPraContorno TEXT,
  MarPraContorno TEXT,
  MerPraContorno TEXT,
  GioPraContorno TEXT,
  VenPraContorno TEXT,
  SabPraContorno TEXT,
  DomPraContorno TEXT,
  LunPraFrutta   TEXT,
  MarPraFrutta   TEXT,
  MerPraFrutta   TEXT,
  GioPraFrutta   TEXT,
  VenPraFrutta   TEXT,
  SabPraFrutta   TEXT,
  DomPraFrutta   TEXT,
  LunCenPrimo    TEXT,
  MarCenPrimo    TEXT,
  MerCenPrimo    TEXT,
  GioCenPrimo    TEXT,
  VenCenPrimo    TEXT,
  SabCenPrimo    TEXT,
  DomCenPrimo    TEXT,
  LunCenSecondo  TEXT,
  MarCenSecondo  TEXT,
  MerCenSecondo  TEXT,
  GioCenSecondo  TEXT,
  VenCenSecondo  TEXT,
  SabCenSecondo  TEXT,
  DomCenSecondo  TEXT,
  LunCenContorno TEXT,
  MarCenContorno TEXT,
  MerCenContorno TEXT,
  GioCenContorno TEXT,
  VenCenContorno TEXT,
  SabCenContorno TEXT,
  DomCenContorno TEXT,
  LunCenFrutta   TEXT,
  MarCenFrutta   TEXT,
  MerCenFrutta   TEXT,
  GioCenFrutta   TEXT,
  VenCenFrutta   TEXT,
  SabCenFrutta   TEXT,
  DomCenFrutta   TEXT
);

-- The other meals: one table per weekday and meal (prefix luned..domen, suffix col 2cl mer bev int),
-- one row per food: code, grams (0 = no quantity given), grams of one household unit.
-- Monday breakfast.
CREATE TABLE lunedcol (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Monday mid-morning snack.
CREATE TABLE luned2cl (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Monday afternoon snack.
CREATE TABLE lunedmer (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Monday beverages and other foods.
CREATE TABLE lunedbev (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Monday supplements.
CREATE TABLE lunedint (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Tuesday breakfast.
CREATE TABLE martecol (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Tuesday mid-morning snack.
CREATE TABLE marte2cl (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Tuesday afternoon snack.
CREATE TABLE martemer (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Tuesday beverages and other foods.
CREATE TABLE martebev (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Tuesday supplements.
CREATE TABLE marteint (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Wednesday breakfast.
CREATE TABLE mercocol (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Wednesday mid-morning snack.
CREATE TABLE merco2cl (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Wednesday afternoon snack.
CREATE TABLE mercomer (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Wednesday beverages and other foods.
CREATE TABLE mercobev (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Wednesday supplements.
CREATE TABLE mercoint (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Thursday breakfast.
CREATE TABLE giovecol (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Thursday mid-morning snack.
CREATE TABLE giove2cl (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Thursday afternoon snack.
CREATE TABLE giovemer (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Thursday beverages and other foods.
CREATE TABLE giovebev (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Thursday supplements.
CREATE TABLE gioveint (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Friday breakfast.
CREATE TABLE venercol (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Friday mid-morning snack.
CREATE TABLE vener2cl (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Friday afternoon snack.
CREATE TABLE venermer (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Friday beverages and other foods.
CREATE TABLE venerbev (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Friday supplements.
CREATE TABLE venerint (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Saturday breakfast.
CREATE TABLE sabatcol (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Saturday mid-morning snack.
CREATE TABLE sabat2cl (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Saturday afternoon snack.
CREATE TABLE sabatmer (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Saturday beverages and other foods.
CREATE TABLE sabatbev (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Saturday supplements.
CREATE TABLE sabatint (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Sunday breakfast.
CREATE TABLE domencol (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Sunday mid-morning snack.
CREATE TABLE domen2cl (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Sunday afternoon snack.
CREATE TABLE domenmer (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Sunday beverages and other foods.
CREATE TABLE domenbev (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);
-- Sunday supplements.
CREATE TABLE domenint (
  codicealimento TEXT COLLATE NOCASE,
  quantita       REAL,
  unmisval       REAL
);

-- Free meals: one row per weekday (Giorno 1 = Monday); 1 = meal planned normally, 0 = free.
CREATE TABLE pastolibero (
  Giorno           INTEGER,
  PrimaColazione   INTEGER,
  SecondaColazione INTEGER,
  pranzo           INTEGER,
  Merenda          INTEGER,
  cena             INTEGER,
  ArcoGiornata     INTEGER
);

-- Food correlations: whenever the main food (or category) is served, serve the associated food too (Quantita in grams, as text; 0 = free quantity).
CREATE TABLE correlazione (
  CodicePrincipale TEXT COLLATE NOCASE,
  DescrPrincipale  TEXT,
  CodiceAssociato  TEXT COLLATE NOCASE,
  DescrAssociato   TEXT,
  Quantita         TEXT
);
CREATE INDEX correlazione_principale ON correlazione (CodicePrincipale);

-- Print table of the last elaboration: one row per printed food of a meal of a day, carrying the patient data, the day's totals
-- and why the day stays more than 5 % from a target (motivo, empty when it does not; absent from diets saved before it).
CREATE TABLE dietastampa (
  Progre                 INTEGER PRIMARY KEY,
  Giorno                 INTEGER,
  TipoPasto              INTEGER,
  CodiceAlimento         TEXT COLLATE NOCASE,
  PosizioneAlimento      INTEGER,
  grammiassegnati        REAL,
  prioritaalimento       INTEGER,
  CAD                    INTEGER,
  protidialimento        REAL,
  glucidialimento        REAL,
  Lipidialimento         REAL,
  nomecognome            TEXT,
  sesso                  TEXT,
  Eta                    INTEGER,
  Altezza                REAL,
  Peso                   REAL,
  pesodesiderabile       REAL,
  ProtidiAssegnabili     REAL,
  GlucidiAssegnabili     REAL,
  LipidiAssegnabili      REAL,
  ProtidiBilanciati      REAL,
  GlucidiBilanciati      REAL,
  LipidiBilanciati       REAL,
  CalorieBilanciate      INTEGER,
  protidicalcolati       REAL,
  glucidicalcolati       REAL,
  lipidicalcolati        REAL,
  caloriecalcolate       TEXT,
  AllattamentoGravidanza TEXT,
  VisualWeight           TEXT,
  Nota34                 INTEGER,
  MetabolismoBasale      REAL,
  bmi                    REAL,
  bee                    REAL,
  dataelaborazione       TEXT,
  motivo                 TEXT
);
CREATE INDEX dietastampa_giorno ON dietastampa (Giorno, TipoPasto);

-- One row per elaborated day without free meals: balanced and computed totals, their deviation and running averages (field spellings are the historical ones). Re-created from ALVORA.MDB's template at every elaboration.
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

-- Foods the planner may use for this diet: the fields of Alimenti plus the usage counter Frequenza. Dropped and rebuilt by copy at every elaboration; kept here empty so that the first drop of a session succeeds.
CREATE TABLE alimentidisponibili (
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
  UniMisStdP              TEXT,
  Frequenza               INTEGER
);

-- Planner fallback work table: candidates of one course copied from Alimenti.
CREATE TABLE TempAlimenti (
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
-- Planner work table: the preferred foods with categories expanded.
CREATE TABLE wrkprefer (
  codicealimento TEXT COLLATE NOCASE
);

-- The patient's preferred foods (single foods).
CREATE TABLE preferenze (
  CodiceAlimento TEXT COLLATE NOCASE,
  DescrAlimento  TEXT
);
CREATE INDEX preferenze_codice ON preferenze (CodiceAlimento);
-- The patient's excluded foods; a code XX00 excludes the whole category.
CREATE TABLE esclusioni (
  CodiceAlimento TEXT COLLATE NOCASE,
  DescrAlimento  TEXT
);
CREATE INDEX esclusioni_codice ON esclusioni (CodiceAlimento);

-- The patient's typical day: activities and sports with their duration; cont is the row identity (assigned by the store).
CREATE TABLE attivitafisica (
  attivita TEXT COLLATE NOCASE,
  Ore      INTEGER,
  Minuti   INTEGER,
  cont     INTEGER PRIMARY KEY
);

-- The last validated activity-levels operation, as rows of one kind (tipo INSMAN, LIVGIOR, LIVDIL, SPOGIOR or SPODIL).
CREATE TABLE lafd (
  Giorno     TEXT,
  tipo       TEXT,
  attivita   TEXT,
  Sport      TEXT COLLATE NOCASE,
  tempo      INTEGER,
  volte      INTEGER,
  Calorie    REAL,
  incremento REAL,
  dayincr    REAL
);
