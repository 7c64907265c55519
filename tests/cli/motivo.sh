#!/usr/bin/env bash
# alvora-cli elabora: every day's targets, totals, refinement flag and reason in the JSON, the
# reason naming exactly the nutrients more than 5 % from their target (by the JSON's own
# figures); the reason printed under the day's totals; a diet saved before it still prints.
set -u
source "$(dirname "$0")/comune.bash"
DIETA="$(dirname "$0")/../../data/esempi/dieta.json"
SLV="$DIR/ROSSI.SLV"

uscita="$("$CLI" --home "$DIR" elabora --giorni 14 --seme 11 --mese 5 --genio --store "$SLV" < "$DIETA")" \
  || { echo "elabora fallito"; exit 1; }

# Keys of their type on every day; the energies from the grams (4, 3.9, 9 kcal per gram).
difetti="$(jq -r '.giorni[] | . as $g
  | ([ "ProtidiBilanciati", "GlucidiBilanciati", "LipidiBilanciati", "CalorieBilanciate",
       "protidicalcolati", "glucidicalcolati", "lipidicalcolati", "caloriecalcolate" ]
     | map(select(($g[.] | type) != "number")))
    + (if ($g.affinato | type) != "boolean" then ["affinato"] else [] end)
    + (if ($g.motivo | type) != "string" then ["motivo"] else [] end)
    + (if ((4 * $g.ProtidiBilanciati + 3.9 * $g.GlucidiBilanciati + 9 * $g.LipidiBilanciati)
           - $g.CalorieBilanciate | fabs) > 0.5 then ["CalorieBilanciate"] else [] end)
    + (if ((4 * $g.protidicalcolati + 3.9 * $g.glucidicalcolati + 9 * $g.lipidicalcolati)
           - $g.caloriecalcolate | fabs) > 1e-6 then ["caloriecalcolate"] else [] end)
  | select(length > 0) | "giorno \($g.Giorno): \(join(" "))"' <<<"$uscita")"
[ -z "$difetti" ] || { echo "chiavi mancanti o errate: $difetti"; fallito=1; }

# A nutrient more than 5 % away is named in the reason with its signed per cent; one within is not.
sbagliati="$(jq -r '.giorni[] | . as $g
  | [ ["Proteine", "ProtidiBilanciati", "protidicalcolati"], ["Carboidrati", "GlucidiBilanciati", "glucidicalcolati"],
      ["Grassi", "LipidiBilanciati", "lipidicalcolati"] ][]
  | (100 * ($g[.[2]] - $g[.[1]]) / $g[.[1]]) as $s
  | (($s | fabs) > 5) as $fuori
  | ($g.motivo | contains(.[0] + " " + (if $s >= 0 then "+" else "-" end))) as $nominato
  | select($fuori != $nominato) | "giorno \($g.Giorno) \(.[0]) \($s): \($g.motivo)"' <<<"$uscita")"
[ -z "$sbagliati" ] || { echo "motivo non coerente con i totali: $sbagliati"; fallito=1; }
conMotivo="$(jq '[.giorni[] | select(.motivo != "")] | length' <<<"$uscita")"
[ "$conMotivo" -ge 2 ] || { echo "attesi almeno i due sabati con motivo, sono $conMotivo"; fallito=1; }
# The sample's free Saturday dinner is the reason of those days.
for sabato in 6 13; do
  motivo="$(jq -r ".giorni[] | select(.Giorno == $sabato) | .motivo" <<<"$uscita")"
  controlla "$motivo" "pasto libero a cena"
done

# The saved print table carries the reasons; the PDF prints them under the day's totals.
salvati="$(sqlite3 "$SLV" "SELECT count(DISTINCT Giorno) FROM dietastampa WHERE motivo <> ''")"
[ "$salvati" = "$conMotivo" ] || { echo "giorni con motivo salvati: $salvati, attesi $conMotivo"; fallito=1; }
testo() { pdftotext "$1" - | tr -s ' \n' ' '; }
"$CLI" --home "$DIR" stampa --store "$SLV" --pdf "$DIR/dieta.pdf" || { echo "stampa fallita"; fallito=1; }
stampato="$(testo "$DIR/dieta.pdf")"
controlla "$stampato" "Apporti della giornata .* Scarto dagli obiettivi .* pasto libero a cena"

# Saved before the column existed: it prints its days, without any reason.
cp "$SLV" "$DIR/VECCHIA.SLV"
sqlite3 "$DIR/VECCHIA.SLV" 'ALTER TABLE dietastampa DROP COLUMN motivo'
"$CLI" --home "$DIR" stampa --store "$DIR/VECCHIA.SLV" --pdf "$DIR/vecchia.pdf" 2>"$DIR/err" \
  || { echo "dieta vecchia non stampata: $(cat "$DIR/err")"; fallito=1; }
vecchia="$(testo "$DIR/vecchia.pdf")"
controlla "$vecchia" "SABATO 2° Settimana"
controlla "$vecchia" "Apporti della giornata"
! grep -q "Scarto dagli obiettivi" <<<"$vecchia" || { echo "motivo stampato da una dieta che non lo ha"; fallito=1; }
[ ! -s "$DIR/err" ] || { echo "messaggi stampando la dieta vecchia: $(cat "$DIR/err")"; fallito=1; }
exit $fallito
