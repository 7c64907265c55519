#!/usr/bin/env bash
# alvora-cli refuses input it cannot honour: unknown codes, names and keys, quantities that
# are not grams, foods the checks advise against. Each refusal exits 1 with an Italian message
# naming the field and the value, and no diet (nor saved file) comes out of it.
set -u
source "$(dirname "$0")/comune.bash"

colazioni=""
for g in luned marte merco giove vener sabat domen; do
  colazioni+="\"${g}col\": [{\"codicealimento\": \"LT01\", \"quantita\": 200}], "
done
# A diet the planner accepts, with a part of it, an other meal or a patient field added.
dieta() {
  echo "{\"paziente\": {\"Sesso\": \"F\", \"Eta\": 35, \"Altezza\": 165, \"Peso\": 62.5,
    \"TipoDieta\": \"MANTENIMENTO SENZA DIMAGRANTE\"${3:+, $3}},
    \"altripasti\": {${colazioni}\"domenmer\": [{\"codicealimento\": \"SF03\", \"quantita\": 200}]${2:+, $2}}${1:+, $1}}"
}
paziente() { echo "{\"Sesso\": \"F\", \"Eta\": 35, \"Altezza\": 165, \"Peso\": 60, \"TipoDieta\": \"DIMAGRANTE\", $1}"; }

rifiutato() { # description, command, input, what the message must say
  "$CLI" --home "$DIR" $2 <<<"$3" >"$DIR/out" 2>"$DIR/err"
  local rc=$?
  [ $rc -eq 1 ] || { echo "$1: uscita $rc invece di 1"; fallito=1; }
  [ -s "$DIR/out" ] && { echo "$1: risultato stampato"; fallito=1; }
  grep -qF -- "$4" "$DIR/err" || { echo "$1: manca «$4» in: $(cat "$DIR/err")"; fallito=1; }
}

ELABORA="elabora --giorni 1 --seme 11 --mese 5 --store $DIR/RIFIUTO.SLV"
casi=(
  "codice ignoto negli altri pasti||\"lunedmer\": [{\"codicealimento\": \"ZZ99\", \"quantita\": 30}]||altripasti.lunedmer[0].codicealimento \"ZZ99\": Alimento non trovato"
  "quantità negativa||\"lunedmer\": [{\"codicealimento\": \"SF03\", \"quantita\": -5}]||altripasti.lunedmer[0].quantita -5: fuori intervallo"
  "quantità non numerica||\"lunedmer\": [{\"codicealimento\": \"SF03\", \"quantita\": \"200g\"}]||altripasti.lunedmer[0].quantita \"200g\": atteso un numero"
  "quantità assurda||\"lunedmer\": [{\"codicealimento\": \"SF03\", \"quantita\": 99999}]||altripasti.lunedmer[0].quantita 99999: fuori intervallo"
  "alimento ripetuto||\"lunedmer\": [{\"codicealimento\": \"SF03\"}, {\"codicealimento\": \"sf03\"}]||altripasti.lunedmer[1].codicealimento \"sf03\": Alimento già selezionato"
  "tabella ignota||\"lunedcolazione\": []||altripasti.lunedcolazione: tabella sconosciuta"
  "esclusione ignota|\"esclusioni\": [\"ZZ00\"]|||esclusioni[0] \"ZZ00\": alimento sconosciuto"
  "alimento escluso nella colazione|\"esclusioni\": [\"LT01\"]|||altripasti.domencol[0].codicealimento \"LT01\": sconsigliato per questo paziente"
  "preferenza ignota|\"preferenze\": [{\"codicealimento\": \"ZZ01\"}]|||preferenze[0].codicealimento \"ZZ01\": alimento sconosciuto"
  "preferenza esclusa|\"esclusioni\": [\"SF03\"], \"preferenze\": [\"SF03\"]|||preferenze[0] \"SF03\": sconsigliato per questo paziente"
  "cella ignota|\"pianoalimentare\": {\"LunPranzoPrimo\": \"SI\"}|||pianoalimentare.LunPranzoPrimo: cella sconosciuta"
  "codice ignoto nel piano|\"pianoalimentare\": {\"LunPraPrimo\": \"ZZ99\"}|||pianoalimentare.LunPraPrimo \"ZZ99\": Alimento non presente nell'archivio"
  "cella malformata|\"pianoalimentare\": {\"LunPraPrimo\": \"SIX\"}|||pianoalimentare.LunPraPrimo \"SIX\": attesi"
  "giorno libero ignoto|\"pastolibero\": [{\"Giorno\": 8, \"cena\": false}]|||pastolibero[0].Giorno 8: fuori intervallo"
  "pasto libero ignoto|\"pastolibero\": [{\"Giorno\": 2, \"Cena\": false}]|||pastolibero[0].Cena: chiave sconosciuta"
  "correlazione ignota|\"correlazione\": [{\"codiceprincipale\": \"ZZ00\", \"codiceassociato\": \"BV01\"}]|||correlazione[0].codiceprincipale \"ZZ00\""
  "parte ignota|\"Esclusioni\": [\"LT01\"]|||Esclusioni: chiave sconosciuta"
  "patologia ignota|||\"ListaPatologie\": [{\"Patologia\": \"ALLERGIA ALLE NOCI\"}]|ListaPatologie[0].Patologia \"ALLERGIA ALLE NOCI\": patologia sconosciuta"
)
for caso in "${casi[@]}"; do
  IFS='|' read -r nome parte pasto campo attesa <<<"$caso"
  rifiutato "$nome" "$ELABORA" "$(dieta "$parte" "$pasto" "$campo")" "$attesa"
done
[ -e "$DIR/RIFIUTO.SLV" ] && { echo "dieta salvata da un input rifiutato"; fallito=1; }

casi=(
  "patologia ignota|\"ListaPatologie\": [{\"Patologia\": \"ALLERGIA ALLE NOCI\"}]|ListaPatologie[0].Patologia \"ALLERGIA ALLE NOCI\": patologia sconosciuta al catalogo delle patologie"
  "grado mancante|\"ListaPatologie\": [\"GASTRITE\"]|ListaPatologie[0].HARDSOFT \"\": per \"GASTRITE\" indicare il grado"
  "grado di troppo|\"ListaPatologie\": [{\"Patologia\": \"CELIACHIA\", \"HARDSOFT\": \"H\"}]|ListaPatologie[0].HARDSOFT \"H\": \"CELIACHIA\" non ha gradi"
  "patologia ripetuta|\"ListaPatologie\": [\"CELIACHIA\", \"celiachia\"]|ListaPatologie[1] \"celiachia\": patologia già indicata"
  "stato ignoto|\"ListaFisiologie\": [\"MENOPAUSA\"]|ListaFisiologie[0] \"MENOPAUSA\": stato fisiologico sconosciuto"
  "gravidanza senza mese|\"ListaFisiologie\": [\"GRAVIDANZA\"], \"TipoDieta\": \"MANTENIMENTO SENZA DIMAGRANTE\"|MeseGravidanza 0: per \"GRAVIDANZA\" va indicato il mese"
  "gravidanza con dieta dimagrante|\"ListaFisiologie\": [\"GRAVIDANZA\"], \"MeseGravidanza\": 3|ListaFisiologie[0] \"GRAVIDANZA\": Gravidanza e allattamento richiedono"
  "chiave sbagliata|\"ListaPatologia\": [\"CELIACHIA\"]|ListaPatologia: chiave sconosciuta"
  "tipo dieta ignoto|\"TipoDieta\": \"DIMAGRANTX\"|TipoDieta \"DIMAGRANTX\": non è tra le voci dell'elenco"
  "opzione illeggibile|\"VisualWeight\": \"si\"|VisualWeight \"si\": attesi"
  "valore clinico negativo|\"Glicemia\": -3|Glicemia -3: fuori intervallo"
)
for caso in "${casi[@]}"; do
  IFS='|' read -r nome campo attesa <<<"$caso"
  rifiutato "$nome" fabbisogni "$(paziente "$campo")" "$attesa"
done

# What the windows accept is accepted: names and codes in any case, a grade, a preference.
uscita="$("$CLI" --home "$DIR" fabbisogni <<<"$(paziente '"ListaPatologie": ["ipotiroidismo", {"Patologia": "gastrite", "HARDSOFT": "s"}], "TipoDieta": "dimagrante"')")" \
  || { echo "patologie in minuscolo rifiutate"; fallito=1; }
controlla "$uscita" '"codice": 205'
"$CLI" --home "$DIR" elabora --giorni 1 --seme 11 --mese 5 \
  <<<"$(dieta '"preferenze": ["sf03"], "esclusioni": ["BV06"], "pianoalimentare": {"lunpraprimo": "si"}')" >/dev/null \
  || { echo "dieta valida rifiutata"; fallito=1; }
exit $fallito
