"""Figures of CIQUAL 2020 (Anses) in the columns of our Alimenti table.

Per 100 g of edible part, as the table gives them, with these readings:
- "<X" (below the limit of quantification X) and "traces" count as 0, the lower bound: an
  intake is never credited with what was not measured (X/2 would give every fruit and
  vegetable "<20" 10 µg of iodine per 100 g, several times what such foods hold); an empty
  cell is unknown (9999).
- VitaminaA (µg RE) = retinol + beta-carotene / 6, unknown when either is.
- VitaminaK is vitamin K1 (K2 is given for too few foods to be added).
- Protein is N x Jones factor (the table's reference protein), carbohydrate the available
  carbohydrate ("Glucides"), fibre total dietary fibre.
- CIQUAL has no chromium, molybdenum, fluoride, biotin or amino acids: they stay unknown.
- ProteineAnimali / ProteineVegetali: all protein on one side by the food group (meat, fish,
  egg, dairy and butter animal; plant groups vegetable); mixed dishes, and cereal or sweet
  products whose name shows egg, milk, butter or cheese, leave both unknown.
"""
import csv

IGNOTO = '9999'
ATTRIBUZIONE = 'Anses. 2020. Ciqual French food composition table.'

COLONNE = {
    'Protidi': 'Protéines, N x facteur de Jones (g/100 g)',
    'Glucidi': 'Glucides (g/100 g)',
    'Lipidi': 'Lipides (g/100 g)',
    'AcidiGrassiSaturi': 'AG saturés (g/100 g)',
    'AcidiGrassiMonoInsaturi': 'AG monoinsaturés (g/100 g)',
    'AcidiGrassiPoliInsaturi': 'AG polyinsaturés (g/100 g)',
    'Acqua': 'Eau (g/100 g)',
    'Alcol': 'Alcool (g/100 g)',
    'Fibra': 'Fibres alimentaires (g/100 g)',
    'Colesterolo': 'Cholestérol (mg/100 g)',
    'Calcio': 'Calcium (mg/100 g)',
    'Ferro': 'Fer (mg/100 g)',
    'Fosforo': 'Phosphore (mg/100 g)',
    'Magnesio': 'Magnésium (mg/100 g)',
    'Manganese': 'Manganèse (mg/100 g)',
    'Potassio': 'Potassium (mg/100 g)',
    'Rame': 'Cuivre (mg/100 g)',
    'Sodio': 'Sodium (mg/100 g)',
    'Zinco': 'Zinc (mg/100 g)',
    'Iodio': 'Iode (µg/100 g)',
    'Selenio': 'Sélénium (µg/100 g)',
    'AcidoPantotenico': 'Vitamine B5 ou Acide pantothénique (mg/100 g)',
    'Niacina': 'Vitamine B3 ou PP ou Niacine (mg/100 g)',
    'Piridossina': 'Vitamine B6 (mg/100 g)',
    'VitaminaB6': 'Vitamine B6 (mg/100 g)',
    'Tocoferolo': 'Vitamine E (mg/100 g)',
    'VitaminaE': 'Vitamine E (mg/100 g)',
    'VitaminaB1': 'Vitamine B1 ou Thiamine (mg/100 g)',
    'VitaminaB2': 'Vitamine B2 ou Riboflavine (mg/100 g)',
    'VitaminaC': 'Vitamine C (mg/100 g)',
    'BetaCarotene': 'Beta-Carotène (µg/100 g)',
    'Folati': 'Vitamine B9 ou Folates totaux (µg/100 g)',
    'VitaminaB12': 'Vitamine B12 (µg/100 g)',
    'VitaminaD': 'Vitamine D (µg/100 g)',
    'VitaminaK': 'Vitamine K1 (µg/100 g)',
}
RETINOLO = 'Rétinol (µg/100 g)'
GRUPPI_ANIMALI = ('04', '05', '0901', '0904')
GRUPPI_VEGETALI = ('02', '03', '0902', '0903', '0701', '0704', '1005', '1006', '1007')
INGREDIENTI_ANIMALI = ('œuf', 'oeuf', 'lait', 'beurre', 'fromage', 'crème', 'viande', 'poisson', 'jambon')


def numero(x):
    x = round(x, 3)
    return ('%.3f' % x).rstrip('0').rstrip('.') if x != int(x) else str(int(x))


def valore(cella):
    """The figure of a cell as a float, None when unknown."""
    c = cella.strip()
    if not c:
        return None
    if c == 'traces':
        return 0.0
    if c.startswith('<'):
        return 0.0
    return float(c)


def leggi(percorso):
    with open(percorso, newline='', encoding='utf-8') as f:
        return {r['alim_code']: r for r in csv.DictReader(f)}


def figura(riga, colonna):
    """One of our columns from a CIQUAL row, as text (9999 when unknown)."""
    if colonna == 'VitaminaA':
        ret, beta = valore(riga[RETINOLO]), valore(riga[COLONNE['BetaCarotene']])
        return IGNOTO if ret is None or beta is None else numero(ret + beta / 6)
    if colonna not in COLONNE:
        return IGNOTO
    v = valore(riga[COLONNE[colonna]])
    return IGNOTO if v is None else numero(v)


def origine(riga):
    nome = riga['alim_nom_fr'].lower()
    gruppo, sotto = riga['alim_grp_code'], riga['alim_ssgrp_code']
    if gruppo in GRUPPI_ANIMALI or sotto in GRUPPI_ANIMALI:
        return 'animale'
    if gruppo in GRUPPI_VEGETALI or sotto in GRUPPI_VEGETALI:
        if gruppo in ('03', '07') and any(p in nome for p in INGREDIENTI_ANIMALI):
            return 'mista'
        return 'vegetale'
    return 'mista'


def figure(riga, nutrienti):
    """Every column of `nutrienti` for a food taken whole from CIQUAL."""
    esito = {n: figura(riga, n) for n in nutrienti}
    proteine = esito['Protidi']
    lato = origine(riga)
    esito['ProteineAnimali'] = proteine if lato == 'animale' else ('0' if lato == 'vegetale' else IGNOTO)
    esito['ProteineVegetali'] = proteine if lato == 'vegetale' else ('0' if lato == 'animale' else IGNOTO)
    if proteine == IGNOTO:
        esito['ProteineAnimali'] = esito['ProteineVegetali'] = IGNOTO
    return esito
