"""Allergens of every food and the rules of the allergy and intolerance pathologies.

A base food takes its allergens from fonti/allergeni.csv (existing foods) or
fonti/allergeni_nuovi.csv (foods added later): one row per food, the list separated by ';',
empty when the food carries none. A composite dish (AlimentiComposti.csv) and a recipe food
(fonti/ricette.csv) carry the union of the allergens of all their components, at any depth,
whatever their grams: they never have a row of their own. fonti/allergie.csv names the
allergens of each pathology; every food carrying one of them is excluded ('E').
See fonti/allergeni.md.
"""
import csv
import os

# The fourteen groups of the EU food-information rules, then the two of our own.
ALLERGENI = ('glutine', 'crostacei', 'uova', 'pesce', 'arachidi', 'soia', 'latte', 'frutta a guscio',
             'sedano', 'senape', 'sesamo', 'solfiti', 'lupini', 'molluschi', 'lattosio', 'fave')
ELENCHI = ('allergeni.csv', 'allergeni_nuovi.csv')
CAMPI_TABELLA = ['CodiceAlimento', 'Allergene']


class ErroreAllergeni(Exception):
    pass


def _leggi(percorso):
    with open(percorso, newline='', encoding='utf-8') as f:
        return list(csv.DictReader(f))


def _lista(testo, dove):
    voci = [v.strip() for v in testo.split(';') if v.strip()]
    for v in voci:
        if v not in ALLERGENI:
            raise ErroreAllergeni('%s: allergene sconosciuto "%s"' % (dove, v))
    if len(set(voci)) != len(voci):
        raise ErroreAllergeni('%s: allergene ripetuto' % dove)
    return frozenset(voci)


def _ingredienti(dati):
    """Code of each composite or recipe food -> codes of all its components."""
    parti = {}
    for r in _leggi(os.path.join(dati, 'AlimentiComposti.csv')):
        parti.setdefault(r['CodiceComposto'].upper(), []).append(r['CodiceComponente'].upper())
    for r in _leggi(os.path.join(dati, 'fonti', 'ricette.csv')):
        parti.setdefault(r['CodiceAlimento'].upper(), []).append(r['CodiceComponente'].upper())
    return parti


def _di_base(dati, codici, parti):
    propri = {}
    for nome in ELENCHI:
        percorso = os.path.join(dati, 'fonti', nome)
        if not os.path.exists(percorso):
            continue
        for r in _leggi(percorso):
            codice = r['CodiceAlimento'].strip().upper()
            dove = '%s, %s' % (nome, codice)
            if codice in propri:
                raise ErroreAllergeni('%s: alimento elencato due volte' % dove)
            if codice not in codici:
                raise ErroreAllergeni('%s: alimento sconosciuto' % dove)
            if codice in parti:
                raise ErroreAllergeni('%s: piatto composto o ricetta, eredita dagli ingredienti' % dove)
            voci = _lista(r['allergeni'] or '', dove)
            # Lactose comes from milk: a food with lactose carries the milk proteins too.
            if 'lattosio' in voci and 'latte' not in voci:
                raise ErroreAllergeni('%s: lattosio senza latte' % dove)
            propri[codice] = voci
    mancanti = [c for c in codici if c not in parti and not c.endswith('00') and c not in propri]
    if mancanti:
        raise ErroreAllergeni('alimenti senza riga in fonti/allergeni*.csv: ' + ' '.join(mancanti))
    return propri


def allergeni_alimenti(dati, alimenti):
    """Allergens of every food of Alimenti.csv except the category headers, in table order."""
    codici = [r['CodiceAlimento'].upper() for r in alimenti]
    parti = _ingredienti(dati)
    propri = _di_base(dati, set(codici), parti)
    risolti = {}

    def di(codice, percorso):
        if codice in risolti:
            return risolti[codice]
        if codice in percorso:
            raise ErroreAllergeni('ricetta circolare: ' + ' > '.join(percorso + (codice,)))
        if codice in parti:
            voci = frozenset()
            for componente in parti[codice]:
                if componente not in propri and componente not in parti:
                    raise ErroreAllergeni('%s: componente sconosciuto %s' % (codice, componente))
                voci |= di(componente, percorso + (codice,))
        else:
            voci = propri[codice]
        risolti[codice] = voci
        return voci

    return {c: di(c, ()) for c in codici if not c.endswith('00')}


def _ordinati(voci):
    return sorted(voci, key=ALLERGENI.index)


def scrivi_tabella(dati, alimenti):
    """AllergeniAlimenti.csv: one row per food and allergen, composites included."""
    with open(os.path.join(dati, 'AllergeniAlimenti.csv'), 'w', newline='', encoding='utf-8') as f:
        w = csv.writer(f, lineterminator='\n')
        w.writerow(CAMPI_TABELLA)
        for codice, voci in allergeni_alimenti(dati, alimenti).items():
            w.writerows([codice, a] for a in _ordinati(voci))


def regole(dati, alimenti):
    per_cibo = allergeni_alimenti(dati, alimenti)
    patologie = {int(r['codpatologia']) for r in _leggi(os.path.join(dati, 'Patologie.csv'))}
    prescritti = {}
    for r in _leggi(os.path.join(dati, 'fonti', 'regole_manuali.csv')):
        if r['tipotrattamento'] == 'P':
            prescritti.setdefault(int(r['codpatologia']), set()).add(r['CodiceAlimento'].upper())
    righe = []
    for r in _leggi(os.path.join(dati, 'fonti', 'allergie.csv')):
        codice = int(r['codpatologia'])
        if codice not in patologie:
            raise ErroreAllergeni('fonti/allergie.csv: patologia %d assente da Patologie.csv' % codice)
        vietati = _lista(r['allergeni'], 'fonti/allergie.csv, %d' % codice)
        if not vietati:
            raise ErroreAllergeni('fonti/allergie.csv, %d: nessun allergene' % codice)
        for cibo, voci in per_cibo.items():
            if voci & vietati:
                # A prescription the allergy excludes would hand the patient the allergen.
                if cibo in prescritti.get(codice, ()):
                    raise ErroreAllergeni('%s prescritto sotto %d ma contiene %s'
                                          % (cibo, codice, ', '.join(_ordinati(voci & vietati))))
                righe.append((codice, cibo, 'E'))
    return righe
