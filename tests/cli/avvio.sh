#!/usr/bin/env bash
# alvora-cli avvio: a hand-off file read into the patient, the store rebuilt,
# bad command lines refused with a non-zero exit.
set -u
source "$(dirname "$0")/comune.bash"

printf '"NERI LUCA",40,180.5,"M",85,"R",3,0,""\n' > "$DIR/scambio.dat"
uscita="$("$CLI" --home "$DIR" avvio --scambio "$DIR/scambio.dat")" || { echo "avvio fallito"; fallito=1; }
controlla "$uscita" '"Nome": "NERI LUCA"'
controlla "$uscita" '"Altezza": "180,5"'
controlla "$uscita" '"StrutturaFisica": "ROBUSTA"'
controlla "$uscita" '"AttivitaFisica": "Moderata"'
controlla "$uscita" '"FileScambio": true'
controlla "$uscita" '"lunedcol"'
[ -e "$DIR/scambio.dat" ] && { echo "il file di scambio doveva essere cancellato"; fallito=1; }

"$CLI" --home "$DIR" sconosciuto >/dev/null 2>&1; [ $? -eq 2 ] || { echo "comando sconosciuto accettato"; fallito=1; }
"$CLI" --home "$DIR" avvio --scambio >/dev/null 2>&1; [ $? -eq 2 ] || { echo "opzione senza valore accettata"; fallito=1; }
"$CLI" --help | grep -q "Uso: alvora-cli" || { echo "manca l'aiuto"; fallito=1; }
exit $fallito
