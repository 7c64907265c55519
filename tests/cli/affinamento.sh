#!/usr/bin/env bash
# alvora-cli elabora with and without the portion refinement: --senza-affinamento
# and the setting "Affinamento delle porzioni" turned off leave the same balanced days.
set -u
source "$(dirname "$0")/comune.bash"
DIETA="$(dirname "$0")/../../data/esempi/dieta.json"

giorni() { "$CLI" --home "$DIR" elabora --giorni 14 --seme 11 --mese 5 "$@" < "$DIETA" | grep -v '"ms":'; }
con="$(giorni)" || { echo "elabora fallito"; fallito=1; }
senza="$(giorni --senza-affinamento)" || { echo "elabora --senza-affinamento fallito"; fallito=1; }
[ "$con" != "$senza" ] || { echo "l'affinamento non ha cambiato nessuna porzione"; fallito=1; }
sqlite3 "$DIR/ALVORA.MDB" "UPDATE Impostazioni SET AffinamentoPorzioni = 0"
spento="$(giorni)" || { echo "elabora con l'impostazione spenta fallito"; fallito=1; }
[ "$spento" = "$senza" ] || { echo "l'impostazione spenta non ferma l'affinamento"; fallito=1; }
controlla "$("$CLI" --help 2>&1)" "--senza-affinamento"
exit $fallito
