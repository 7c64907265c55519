#!/usr/bin/env python3
"""Builds Sport.mdb/attivita.csv and Sport.mdb/sport.csv from Sport.mdb/fonti/met.csv.

met.csv: one row per everyday activity (tabella 'attivita', AttivitaSport 'A') or sport
(tabella 'sport', AttivitaSport 'S'), with its MET from the Compendium of Physical
Activities (Ainsworth et al., 2011) and the activity it was taken from.
- Everyday activities: Fattoremb = MET (multiple of resting metabolism), attivita only.
- Sports: SP_<kg> = MET * 3.5 * kg / 200 kcal per minute for kg = 45..110, three decimals;
  each sport goes to sport (ID in name order, SP_CAT as given) and, as an 'S' row, to attivita.

Run from anywhere: python3 data/strumenti/calcola_sport.py
"""
import csv
from pathlib import Path

CARTELLA = Path(__file__).resolve().parent.parent / "Sport.mdb"
PESI = range(45, 111)
COLONNE_SP = [f"SP_{kg}" for kg in PESI]


def costo(met: float, kg: int) -> str:
    # Decimal text of the rounded value, without trailing zeros.
    valore = round(met * 3.5 * kg / 200 + 1e-9, 3)
    return f"{valore:.3f}".rstrip("0").rstrip(".")


def main() -> None:
    with open(CARTELLA / "fonti" / "met.csv", newline="", encoding="utf-8") as f:
        righe = list(csv.DictReader(f))
    attivita = [r for r in righe if r["AttivitaSport"] == "A"]
    sport = sorted((r for r in righe if r["AttivitaSport"] == "S"), key=lambda r: r["SportNome"])
    nomi = [r["SportNome"] for r in righe]
    if len(nomi) != len(set(nomi)):
        raise SystemExit("met.csv: nomi ripetuti")
    for r in sport:
        if r["SP_CAT"] not in ("AX", "A", "B", "C"):
            raise SystemExit(f"met.csv: categoria non valida per {r['SportNome']}")

    with open(CARTELLA / "attivita.csv", "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["SportNome", "AttivitaSport", "Fattoremb"] + COLONNE_SP)
        for r in sorted(attivita, key=lambda r: r["SportNome"]):
            w.writerow([r["SportNome"], "A", r["MET"]] + [""] * len(COLONNE_SP))
        for r in sport:
            met = float(r["MET"])
            w.writerow([r["SportNome"], "S", ""] + [costo(met, kg) for kg in PESI])

    with open(CARTELLA / "sport.csv", "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["ID", "SportNome", "SP_CAT"] + COLONNE_SP + ["AttivitaSport"])
        for i, r in enumerate(sport, start=1):
            met = float(r["MET"])
            w.writerow([i, r["SportNome"], r["SP_CAT"]] + [costo(met, kg) for kg in PESI] + ["S"])


if __name__ == "__main__":
    main()
