#!/usr/bin/env python3
"""Builds bodyfatbaseduomini.csv and bodyfatbaseddonne.csv from the density coefficients
in ALVORA.MDB/fonti/bodyfat.csv: D = a - b*log10(sum of four skinfolds), then
per cent fat = 100*(4.95/D - 4.5) (Siri), one decimal, for sums 15..200 mm in steps of 5.

Run from anywhere: python3 data/strumenti/calcola_bodyfat.py
"""
import csv
import math
from pathlib import Path

CARTELLA = Path(__file__).resolve().parent.parent / "ALVORA.MDB"
SOMME = range(15, 201, 5)
COLONNE = {
    "bodyfatbaseduomini": ["Eta17_29", "Eta30_39", "Eta40_49", "Eta50_60"],
    "bodyfatbaseddonne": ["Eta16_29", "Eta30_39", "Eta40_49", "Eta50_60"],
}


def percentuale(a: float, b: float, somma: int) -> float:
    densita = a - b * math.log10(somma)
    return 100.0 * (4.95 / densita - 4.5)


def main() -> None:
    coefficienti = {}
    with open(CARTELLA / "fonti" / "bodyfat.csv", newline="", encoding="utf-8") as f:
        for riga in csv.DictReader(f):
            coefficienti[(riga["tabella"], riga["colonna"])] = (float(riga["a"]), float(riga["b"]))
    for tabella, colonne in COLONNE.items():
        with open(CARTELLA / f"{tabella}.csv", "w", newline="", encoding="utf-8") as f:
            w = csv.writer(f, lineterminator="\n")
            w.writerow(["Somma"] + colonne)
            for s in SOMME:
                w.writerow([s] + [f"{percentuale(*coefficienti[(tabella, c)], s):.1f}" for c in colonne])


if __name__ == "__main__":
    main()
