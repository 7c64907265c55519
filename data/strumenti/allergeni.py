"""Rules of the allergy and intolerance pathologies (see genera_regole.py)."""


def regole(dati, alimenti):
    return []
