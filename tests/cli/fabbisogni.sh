#!/usr/bin/env bash
# alvora-cli fabbisogni: the needs of a patient as the diet-plan window computes them;
# bad input refused with a message and a non-zero exit, never a crash.
set -u
source "$(dirname "$0")/comune.bash"

paziente='{"Nome":"ROSSI ANNA","Sesso":"F","Eta":35,"Altezza":165,"Peso":60,"StrutturaFisica":"NORMALE",
 "AttivitaFisica":"Leggera","TipoDieta":"DIMAGRANTE","ListaPatologie":[{"Patologia":"IPOTIROIDISMO"}]}'
uscita="$("$CLI" --home "$DIR" fabbisogni <<<"$paziente")" || { echo "fabbisogni fallito"; fallito=1; }
controlla "$uscita" '"MetabolismoBasale": 1351.0'
controlla "$uscita" '"EnergiaMantenimento": 1918.4'
controlla "$uscita" '"Energia": 1239.208'
controlla "$uscita" '"GrammiProtidi": 61.0'
controlla "$uscita" '"CodiceTipoDieta": 1'
controlla "$uscita" '"codice": 201'
controlla "$uscita" '"codice": 205'
controlla "$uscita" '"Bmi": "22,04"'

"$CLI" --home "$DIR" fabbisogni <<<'{"Sesso":"X","Eta":35}' >/dev/null 2>"$DIR/err"
[ $? -eq 1 ] || { echo "scheda non valida accettata"; fallito=1; }
grep -q "Immettere un valore di sesso corretto..." "$DIR/err" || { echo "manca il messaggio della scheda"; fallito=1; }
"$CLI" --home "$DIR" fabbisogni <<<'{"Nome": ' >/dev/null 2>"$DIR/err"
[ $? -eq 1 ] && grep -q "JSON del paziente non valido" "$DIR/err" || { echo "JSON rotto non segnalato"; fallito=1; }
"$CLI" --home "$DIR" fabbisogni <<<'{"Eta": [1]}' >/dev/null 2>"$DIR/err"
[ $? -eq 1 ] && grep -q "chiave Eta" "$DIR/err" || { echo "tipo sbagliato non segnalato"; fallito=1; }
exit $fallito
