-- Alimenti.mdb: the photo archive of dishes (pictures in Foto\<FileBitmap>2.jpg).

-- One row per dish: name, picture base name (empty = none), portion weight in grams (text), 'S' when weighed before cooking.
CREATE TABLE Alimenti (
  DescrAlimento TEXT COLLATE NOCASE,
  FileBitmap    TEXT,
  Quantita      TEXT,
  Cotto         TEXT
);
CREATE INDEX Alimenti_Descr ON Alimenti (DescrAlimento);
