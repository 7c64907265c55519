#!/usr/bin/env python3
"""Rebuilds data/ALVORA.MDB/alimentipatologia.csv from its three sources.

    python3 data/strumenti/genera_regole.py

Run it after genera_alimenti.py (the threshold rules read the figures of Alimenti.csv).

- fonti/regole_manuali.csv: our clinical rules written by hand, kept in their order (the order
  of the prescriptions matters to the planner).
- allergeni.py: the rules of the allergy and intolerance pathologies, from the allergens of
  every food (fonti/allergeni.csv; composites and recipes inherit from their ingredients).
- soglie.py: the rules that follow from a nutrient figure over a threshold (fonti/soglie.csv).

A rule that comes from two sources is written once, where it first appears.
"""
import csv
import os

import allergeni
import soglie

DATI = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'ALVORA.MDB')
CAMPI = ['codpatologia', 'CodiceAlimento', 'tipotrattamento']


def leggi(percorso):
    with open(percorso, newline='', encoding='utf-8') as f:
        return list(csv.DictReader(f))


def main():
    alimenti = leggi(os.path.join(DATI, 'Alimenti.csv'))
    allergeni.scrivi_tabella(DATI, alimenti)
    righe = [(int(r['codpatologia']), r['CodiceAlimento'].upper(), r['tipotrattamento'])
             for r in leggi(os.path.join(DATI, 'fonti', 'regole_manuali.csv'))]
    righe += allergeni.regole(DATI, alimenti)
    righe += soglie.regole(DATI, alimenti)
    viste, uniche = set(), []
    for r in righe:
        if r not in viste:
            viste.add(r)
            uniche.append(r)
    with open(os.path.join(DATI, 'alimentipatologia.csv'), 'w', newline='', encoding='utf-8') as f:
        w = csv.writer(f, lineterminator='\n')
        w.writerow(CAMPI)
        w.writerows(uniche)


if __name__ == '__main__':
    main()
