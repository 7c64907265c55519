#!/usr/bin/env python3
"""Draws the dish pictures of the photo archive and writes Alimenti.mdb/Alimenti.csv.

Reads Alimenti.mdb/fonti/piatti.csv (dish name, picture base name, portion grams, weighed
before cooking, three colours) and draws, with ImageMagick's convert, a plain picture for each:
a plate seen from above with the food in two colours, the dish name and the portion.
Pictures go to Alimenti.mdb/Foto/<FileBitmap>2.jpg, the name the photo window reads.

Run from anywhere: python3 data/strumenti/disegna_foto.py
"""
import csv
import random
import subprocess
from pathlib import Path

CARTELLA = Path(__file__).resolve().parent.parent / "Alimenti.mdb"
LARGHEZZA, ALTEZZA = 480, 360
FONT = "DejaVu-Sans-Bold"


def comandi_piatto(piatto: str, cibo: str, dettaglio: str, seme: str) -> list[str]:
    caso = random.Random(seme)  # same picture at every run
    cx, cy = LARGHEZZA // 2, 148
    cmd = ["-fill", "#8a8a8a", "-draw", f"circle {cx + 4},{cy + 6} {cx + 4},{cy + 128}",
           "-fill", piatto, "-stroke", "#b9b9b9", "-strokewidth", "2",
           "-draw", f"circle {cx},{cy} {cx},{cy + 122}",
           "-draw", f"circle {cx},{cy} {cx},{cy + 94}",
           "-stroke", "none", "-fill", cibo,
           "-draw", f"ellipse {cx},{cy} 74,58 0,360"]
    cmd += ["-fill", dettaglio]
    for _ in range(9):
        x = cx + caso.randint(-55, 55)
        y = cy + caso.randint(-42, 42)
        r = caso.randint(7, 14)
        cmd += ["-draw", f"circle {x},{y} {x + r},{y}"]
    return cmd


def main() -> None:
    foto = CARTELLA / "Foto"
    foto.mkdir(exist_ok=True)
    with open(CARTELLA / "fonti" / "piatti.csv", newline="", encoding="utf-8") as f:
        piatti = list(csv.DictReader(f))
    for p in piatti:
        didascalia = f"porzione media: {p['Quantita']} g" + (" (a crudo)" if p["Cotto"] == "S" else "")
        uscita = foto / f"{p['FileBitmap']}2.jpg"
        cmd = ["convert", "-size", f"{LARGHEZZA}x{ALTEZZA}", "xc:#fbf8f2",
               "-fill", "#e7dcc8", "-draw", f"rectangle 0,{ALTEZZA - 62} {LARGHEZZA},{ALTEZZA}"]
        cmd += comandi_piatto(p["colore_piatto"], p["colore_cibo"], p["colore_dettaglio"], p["FileBitmap"])
        cmd += ["-font", FONT, "-fill", "#3b2f25", "-pointsize", "20", "-gravity", "south",
                "-annotate", "+0+32", p["DescrAlimento"],
                "-font", "DejaVu-Sans", "-pointsize", "15", "-annotate", "+0+10", didascalia,
                "-strip", "-quality", "82", str(uscita)]
        subprocess.run(cmd, check=True)

    with open(CARTELLA / "Alimenti.csv", "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["DescrAlimento", "FileBitmap", "Quantita", "Cotto"])
        for p in piatti:
            w.writerow([p["DescrAlimento"], p["FileBitmap"], p["Quantita"], p["Cotto"]])


if __name__ == "__main__":
    main()
