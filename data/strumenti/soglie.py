#!/usr/bin/env python3
"""Rules that follow from a nutrient figure over a threshold (see genera_regole.py).

fonti/soglie.csv holds one row per rule: the pathology, the column of Alimenti (or a class,
`purine` or `zuccheri`), the threshold per 100 g of edible part (for a class: the classes that
exclude), the categories it applies to and the reason. A food is excluded when its figure is
strictly over the threshold. Categories: `*` for all, two-letter prefixes otherwise; `-XX`
takes a category out of `*`.

A figure of 9999 is unknown: the rule cannot judge the food, which is not excluded by it.
Such a food is listed (stderr) when the same rule excludes other foods of its category, so that
somebody looks at it (fonti/soglie.md keeps the list).

Classes (fonti/purine.csv, fonti/zuccheri.csv) name a food or a whole category (`XX00`); a
food's own row wins over its category's. When a whole category is in an excluding class the
rule also names the category header, so that foods added later are excluded too.

    python3 data/strumenti/soglie.py        prints every rule with the foods it excludes
"""
import csv
import os
import sys

IGNOTO = 9999.0
CLASSI = ('purine', 'zuccheri')


def leggi(percorso):
    with open(percorso, newline='', encoding='utf-8') as f:
        return list(csv.DictReader(f))


def categoria(codice):
    return codice[:2].upper()


def intestazione(codice):
    return codice.upper().endswith('00')


def ambito(testo):
    """(included prefixes or None for all, excluded prefixes) of a rule's categories."""
    parti = testo.split()
    escluse = {p[1:].upper() for p in parti if p.startswith('-')}
    incluse = {p.upper() for p in parti if not p.startswith('-') and p != '*'}
    return (None if '*' in parti else incluse), escluse


def nel_ambito(codice, incluse, escluse):
    cat = categoria(codice)
    return cat not in escluse and (incluse is None or cat in incluse)


def classi(dati, nome):
    """Class of every food code and category header named in fonti/<nome>.csv."""
    return {r['CodiceAlimento'].upper(): r['classe'].strip()
            for r in leggi(os.path.join(dati, 'fonti', nome + '.csv'))}


def classe_di(codice, tabella):
    codice = codice.upper()
    return tabella.get(codice, tabella.get(categoria(codice) + '00', ''))


def valuta(regola, cibo, tabelle):
    """True when the rule excludes the food, False when not, None when its figure is unknown."""
    colonna = regola['colonna']
    if colonna in tabelle:
        return classe_di(cibo['CodiceAlimento'], tabelle[colonna]) in regola['soglia'].split()
    testo = (cibo.get(colonna) or '').strip()
    if testo == '':
        return None
    valore = float(testo)
    if valore == IGNOTO:
        return None
    return valore > float(regola['soglia'])


def esamina(dati, alimenti):
    """For every rule of soglie.csv: (rule, excluded codes, codes with an unknown figure)."""
    tabelle = {nome: classi(dati, nome) for nome in CLASSI}
    esiti = []
    for regola in leggi(os.path.join(dati, 'fonti', 'soglie.csv')):
        if regola['colonna'] not in tabelle and regola['colonna'] not in alimenti[0]:
            raise SystemExit('soglie.csv: colonna sconosciuta %s' % regola['colonna'])
        incluse, escluse = ambito(regola['categorie'])
        fuori, ignoti = [], []
        cibi = [c for c in alimenti if nel_ambito(c['CodiceAlimento'], incluse, escluse)]
        for cibo in cibi:
            if intestazione(cibo['CodiceAlimento']):
                continue
            esito = valuta(regola, cibo, tabelle)
            if esito is None:
                ignoti.append(cibo['CodiceAlimento'].upper())
            elif esito:
                fuori.append(cibo['CodiceAlimento'].upper())
        if regola['colonna'] in tabelle:
            fuori = intere_categorie(cibi, fuori, regola, tabelle) + fuori
        rischiose = {categoria(c) for c in fuori}
        ignoti = [c for c in ignoti if categoria(c) in rischiose]
        esiti.append((regola, fuori, ignoti))
    return esiti


def intere_categorie(cibi, fuori, regola, tabelle):
    """Headers of the categories whose class excludes and whose every food is excluded."""
    esclusi = set(fuori)
    teste = []
    for cibo in cibi:
        codice = cibo['CodiceAlimento'].upper()
        if not intestazione(codice) or not valuta(regola, cibo, tabelle):
            continue
        membri = [c['CodiceAlimento'].upper() for c in cibi
                  if categoria(c['CodiceAlimento']) == categoria(codice) and not intestazione(c['CodiceAlimento'])]
        if all(m in esclusi for m in membri):
            teste.append(codice)
    return teste


def regole(dati, alimenti):
    righe = []
    for regola, fuori, ignoti in esamina(dati, alimenti):
        codice = int(regola['codpatologia'])
        righe += [(codice, c, 'E') for c in fuori]
        for c in ignoti:
            print('soglie: %s di %s ignoto (patologia %d): da verificare' % (regola['colonna'], c, codice),
                  file=sys.stderr)
    return righe


def main():
    dati = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'ALVORA.MDB')
    alimenti = leggi(os.path.join(dati, 'Alimenti.csv'))
    for regola, fuori, ignoti in esamina(dati, alimenti):
        print('%s %s > %s [%s] %s: %d esclusi' % (regola['codpatologia'], regola['colonna'], regola['soglia'],
                                                   regola['categorie'], regola['motivo'], len(fuori)))
        print('   ', ' '.join(fuori))
        if ignoti:
            print('    ignoti:', ' '.join(ignoti))


if __name__ == '__main__':
    main()
