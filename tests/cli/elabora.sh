#!/usr/bin/env bash
# alvora-cli elabora: a week planned from the sample diet, the saved diet written,
# a diet without breakfasts refused.
set -u
source "$(dirname "$0")/comune.bash"
DIETA="$(dirname "$0")/../../data/esempi/dieta.json"

uscita="$("$CLI" --home "$DIR" elabora --giorni 7 --seme 11 --mese 5 --genio --store "$DIR/ROSSI.SLV" < "$DIETA")" \
  || { echo "elabora fallito"; fallito=1; }
controlla "$uscita" '"Giorno": 7'
controlla "$uscita" '"posizione": 10'
controlla "$uscita" '"ms":'
[ "$(grep -c '"Giorno"' <<<"$uscita")" -eq 7 ] || { echo "attesi 7 giorni"; fallito=1; }
[ -s "$DIR/ROSSI.SLV" ] || { echo "manca il file della dieta salvata"; fallito=1; }
righe="$(sqlite3 "$DIR/ROSSI.SLV" 'SELECT count(DISTINCT Giorno) FROM dietastampa' 2>/dev/null)"
[ "$righe" = "7" ] || { echo "la tabella di stampa salvata ha $righe giorni"; fallito=1; }

testo="$("$CLI" --home "$DIR" elabora --giorni 2 --seme 11 --mese 5 --genio --testo --visual < "$DIETA")"
controlla "$testo" "Lunedì 1° Settimana"
controlla "$testo" "Martedì 1° Settimana"
controlla "$testo" "1° Colazione"

"$CLI" --home "$DIR" elabora --giorni 3 <<<'{"paziente": {"Sesso":"F","Eta":35,"Altezza":165,"Peso":60}}' \
  >/dev/null 2>"$DIR/err"
[ $? -eq 1 ] && grep -q "prima colazione incompleta" "$DIR/err" || { echo "dieta senza colazioni accettata"; fallito=1; }
"$CLI" --home "$DIR" elabora --giorni 41 < "$DIETA" >/dev/null 2>&1
[ $? -eq 2 ] || { echo "41 giorni accettati"; fallito=1; }
exit $fallito
