"""Rules that follow from a nutrient figure over a threshold (see genera_regole.py)."""


def regole(dati, alimenti):
    return []
