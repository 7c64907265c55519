#!/usr/bin/env python3
"""Rebuilds data/ALVORA.MDB/Alimenti.csv from our catalogue and the composition extract.

    python3 data/strumenti/genera_alimenti.py /path/to/food-composition-reference.csv

Inputs (data/ALVORA.MDB/): fonti/catalogo.csv (codes, names, planner attributes, source_id),
fonti/ricette.csv (foods computed from a fixed recipe), AlimentiComposti.csv (composite dishes).
fonti/VisualWeight.csv (household measures: the source row and our unit names).
Outputs: Alimenti.csv, VisualWeight.csv and the trace fonti/Alimenti.csv.

Figures of a food with a USDA source_id are copied as published (text for text, 9999 included);
a source_id "ciqual:<alim_code>" takes the figures of CIQUAL 2020 as ciqual.py reads them.
fonti/ciqual_integrazioni.csv replaces single figures of a USDA food with those of a CIQUAL food
(iodine and vitamin D that SR28 lacks, figures of US fortification); a figure CIQUAL does not
give leaves the USDA one; fonti/figure_ignote.csv makes a US-fortified figure that no European
food replaces unknown. AcidiGrassiInsaturi = mono + poly, 9999 when either is unknown. Recipe foods and composite
dishes get their figures per 100 g of the whole mix: the sum of grams x figure / 100 over the
components divided by the total grams (composites at level 6); a figure that is unknown in any
component present is unknown (9999) in the mix.
"""
import argparse
import csv
import os
import sys

import ciqual

DATI = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'ALVORA.MDB')
LIVELLO = 6
IGNOTO = '9999'

NUTRIENTI = ('Protidi Glucidi Lipidi ProteineAnimali ProteineVegetali AcidiGrassiSaturi '
             'AcidiGrassiMonoInsaturi AcidiGrassiPoliInsaturi AcidiGrassiInsaturi Acqua Alcol Fibra '
             'Colesterolo Calcio Cromo Ferro Fosforo Magnesio Manganese Potassio Rame Sodio Zinco '
             'Fluoro Iodio Molibdeno Selenio AcidoPantotenico Niacina Piridossina Tocoferolo '
             'VitaminaB1 VitaminaB2 VitaminaB6 VitaminaC VitaminaE VitaminaA BetaCarotene Biotina '
             'Folati VitaminaB12 VitaminaD VitaminaK AcidoAspartico AcidoGlutamico Alanina Arginina '
             'Cistina Fenilalanina Glicina Isoleucina Istidina Leucina Lisina Metionina Prolina '
             'Serina Tirosina Treonina Triptofano Valina').split()
PRIMA = ('progre CodiceAlimento DescrAlimento CodiceNota CodiceNota2 CodiceNota3 CodiceNota4 '
         'livellostampa posizioneuno posizionedue posizionetre surichiesta legume PrimaColazione '
         'SecondaColazione BromaVisibile codpref InizioStagione FineStagione QTAMINIMA QTAMASSIMA '
         'INCREMENTO').split()
DOPO = ['GrammiXUm', 'UniMisStdS', 'UniMisStdP']


def numero(x):
    return ('%.3f' % x).rstrip('0').rstrip('.') if x != int(x) else str(int(x))


def leggi(percorso):
    with open(percorso, newline='', encoding='utf-8') as f:
        return list(csv.DictReader(f))


def insaturi(r):
    mono, poli = r['AcidiGrassiMonoInsaturi'], r['AcidiGrassiPoliInsaturi']
    if IGNOTO in (mono, poli):
        return IGNOTO
    return numero(round(float(mono) + float(poli), 3))


def miscela(parti, figure):
    """Figures per 100 g of a mix of (code, grams); parts with 0 g do not count."""
    parti = [(c, g) for c, g in parti if g > 0]
    totale = sum(g for _, g in parti)
    esito = {}
    for n in NUTRIENTI:
        if n == 'AcidiGrassiInsaturi':
            continue
        valori = [figure[c][n] for c, _ in parti]
        if IGNOTO in valori:
            esito[n] = IGNOTO
        else:
            esito[n] = numero(round(sum(g * float(v) for (_, g), v in zip(parti, valori)) / totale, 3))
    esito['AcidiGrassiInsaturi'] = insaturi(esito)
    return esito


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('composizione', help='food-composition-reference.csv of the extract')
    ap.add_argument('--dati', default=DATI, help='folder ALVORA.MDB of the text sources')
    ap.add_argument('--ciqual', help='ciqual-composition.csv (default: ciqual/ beside the extract)')
    a = ap.parse_args()

    fonte = {r['source_id']: r for r in leggi(a.composizione)}
    tabella = ciqual.leggi(a.ciqual or os.path.join(os.path.dirname(os.path.abspath(a.composizione)), 'ciqual',
                                                  'ciqual-composition.csv'))
    # codes sort as text: every header comes before its foods
    catalogo = sorted(leggi(os.path.join(a.dati, 'fonti', 'catalogo.csv')), key=lambda r: r['CodiceAlimento'].upper())
    ricette, composti = {}, {}
    for r in leggi(os.path.join(a.dati, 'fonti', 'ricette.csv')):
        ricette.setdefault(r['CodiceAlimento'].upper(), []).append((r['CodiceComponente'].upper(), float(r['grammi'])))
    for r in sorted(leggi(os.path.join(a.dati, 'AlimentiComposti.csv')), key=lambda r: (r['CodiceComposto'], int(r['prgcomp']))):
        composti.setdefault(r['CodiceComposto'].upper(), []).append((r['CodiceComponente'].upper(), float(r['grammi%d' % LIVELLO])))

    codici = [r['CodiceAlimento'].upper() for r in catalogo]
    doppi = {c for c in codici if codici.count(c) > 1}
    if doppi:
        sys.exit('codici ripetuti nel catalogo: %s' % ', '.join(sorted(doppi)))

    figure, traccia = {}, {}
    for r in catalogo:
        c, sid = r['CodiceAlimento'].upper(), r['source_id']
        if not sid:
            continue
        if sid.startswith('ciqual:'):
            riga = tabella.get(sid[len('ciqual:'):])
            if riga is None:
                sys.exit('%s: %s assente da CIQUAL' % (c, sid))
            f = ciqual.figure(riga, [n for n in NUTRIENTI if n != 'AcidiGrassiInsaturi'])
            f['AcidiGrassiInsaturi'] = insaturi(f)
            figure[c] = f
            traccia[c] = (sid, riga['alim_nom_fr'], 'CIQUAL 2020, ' + ciqual.origine(riga))
            continue
        if sid not in fonte:
            sys.exit('%s: source_id %s assente dall\'estratto' % (c, sid))
        f = {n: fonte[sid][n] for n in NUTRIENTI if n != 'AcidiGrassiInsaturi'}
        f['AcidiGrassiInsaturi'] = insaturi(f)
        figure[c] = f
        traccia[c] = (sid, fonte[sid]['source_description'], 'copiato')
    integrate = integra(a.dati, figure, tabella)
    ignote(a.dati, figure, integrate)
    # recipes first: a composite may use a recipe food as component
    for gruppo, metodo in ((ricette, 'ricetta, fonti/ricette.csv'), (composti, 'composto, livello %d' % LIVELLO)):
        for c, parti in gruppo.items():
            mancanti = [p for p, _ in parti if p not in figure]
            if mancanti:
                sys.exit('%s: componenti senza figure: %s' % (c, ', '.join(mancanti)))
            figure[c] = miscela(parti, figure)
            traccia[c] = ('', ' + '.join('%s %g g' % p for p in parti), metodo)

    with open(os.path.join(a.dati, 'Alimenti.csv'), 'w', newline='', encoding='utf-8') as f:
        w = csv.writer(f, lineterminator='\n')
        w.writerow(PRIMA + NUTRIENTI + DOPO)
        for i, r in enumerate(catalogo, 1):
            c = r['CodiceAlimento'].upper()
            intestazione = c.endswith('00')
            if not intestazione and c not in figure:
                sys.exit('%s: nessuna fonte, ricetta o composizione' % c)
            nutr = [''] * len(NUTRIENTI) if intestazione else [figure[c][n] for n in NUTRIENTI]
            w.writerow([i] + [r[k] for k in PRIMA[1:]] + nutr + [r[k] for k in DOPO])
    # the extract's caveats travel with the trace when its labels file sits beside the figures
    etichette = os.path.join(os.path.dirname(os.path.abspath(a.composizione)), 'food-labels-it.csv')
    note = {r['source_id']: r['Note'] for r in leggi(etichette)} if os.path.exists(etichette) else {}
    misure = {r['CodiceAlimento'].upper(): r for r in leggi(os.path.join(a.dati, 'fonti', 'VisualWeight.csv'))}
    with open(os.path.join(a.dati, 'fonti', 'Alimenti.csv'), 'w', newline='', encoding='utf-8') as f:
        w = csv.writer(f, lineterminator='\n')
        w.writerow(['CodiceAlimento', 'source_id', 'source_description', 'metodo', 'GrammiXUm_da', 'nota',
                    'integrazioni'])
        for r in catalogo:
            c = r['CodiceAlimento'].upper()
            if c not in traccia:
                continue
            m = misure.get(c)
            da = '%s %s = %s g' % (m['amount'], m['unit_description'], m['grams']) if m and float(r['GrammiXUm'] or 0) > 0 else ''
            w.writerow([c] + list(traccia[c]) + [da, note.get(r['source_id'], ''), integrate.get(c, '')])
    scrivi_misure(a.dati, set(codici))


def nutrienti(codice, testo):
    """The columns a row of the figure files names (AcidiGrassiInsaturi is derived, never named)."""
    elenco = testo.split()
    for n in elenco:
        if n not in NUTRIENTI or n == 'AcidiGrassiInsaturi':
            sys.exit('%s: nutriente sconosciuto %s' % (codice, n))
    return elenco


def integra(dati, figure, tabella):
    """Applies fonti/ciqual_integrazioni.csv; returns the trace text of each food changed."""
    percorso = os.path.join(dati, 'fonti', 'ciqual_integrazioni.csv')
    if not os.path.exists(percorso):
        return {}
    traccia = {}
    for r in leggi(percorso):
        c, codice = r['CodiceAlimento'].upper(), r['alim_code']
        if c not in figure:
            sys.exit('integrazione di un alimento senza fonte USDA: %s' % c)
        if codice not in tabella:
            sys.exit('%s: alim_code %s assente da CIQUAL' % (c, codice))
        prese = []
        for n in nutrienti(c, r['nutrienti']):
            v = ciqual.figura(tabella[codice], n)
            if v != IGNOTO:
                figure[c][n] = v
                prese.append(n)
        figure[c]['AcidiGrassiInsaturi'] = insaturi(figure[c])
        if prese:
            testo = '%s da CIQUAL %s (%s)' % (' '.join(prese), codice, r['motivo'])
            traccia[c] = traccia[c] + '; ' + testo if c in traccia else testo
    return traccia


def ignote(dati, figure, traccia):
    """fonti/figure_ignote.csv: figures of a USDA food that hold for no Italian product (a US
    fortification no European food matches) become unknown, never summed."""
    percorso = os.path.join(dati, 'fonti', 'figure_ignote.csv')
    if not os.path.exists(percorso):
        return
    for r in leggi(percorso):
        c = r['CodiceAlimento'].upper()
        if c not in figure:
            sys.exit('figure ignote di un alimento senza fonte: %s' % c)
        for n in nutrienti(c, r['nutrienti']):
            figure[c][n] = IGNOTO
        testo = '%s ignoti (%s)' % (r['nutrienti'], r['motivo'])
        traccia[c] = traccia[c] + '; ' + testo if c in traccia else testo


def scrivi_misure(dati, codici):
    # QtaUnitaria is the grams of one unit: the source gives grams for `amount` units
    righe = leggi(os.path.join(dati, 'fonti', 'VisualWeight.csv'))
    with open(os.path.join(dati, 'VisualWeight.csv'), 'w', newline='', encoding='utf-8') as f:
        w = csv.writer(f, lineterminator='\n')
        w.writerow(['CodiceAlimento', 'QtaUnitaria', 'UniMisSing', 'UniMisPlur', 'Mezzo', 'PrimaDopo'])
        for r in righe:
            if r['CodiceAlimento'].upper() not in codici:
                sys.exit('misura di un alimento assente: %s' % r['CodiceAlimento'])
            q = round(float(r['grams']) / float(r['amount']), 1)
            w.writerow([r['CodiceAlimento'], numero(q), r['UniMisSing'], r['UniMisPlur'], r['Mezzo'], r['PrimaDopo']])


if __name__ == '__main__':
    main()
