#!/usr/bin/env bash
# alvora-cli focus: the nutrient averages of a saved diet and, with --riepilogo,
# the summary against the references; files that are not an elaborated diet refused.
set -u
source "$(dirname "$0")/comune.bash"
DIETA="$(dirname "$0")/../../data/esempi/dieta.json"

"$CLI" --home "$DIR" elabora --giorni 7 --seme 11 --mese 5 --genio --store "$DIR/ROSSI.SLV" < "$DIETA" >/dev/null \
  || { echo "elabora fallito"; fallito=1; }
uscita="$("$CLI" --home "$DIR" focus --store "$DIR/ROSSI.SLV")" || { echo "focus fallito"; fallito=1; }
controlla "$uscita" '"Day_Focus": 7'
for chiave in RisCalcio RisFerro RisACGPI_ACGS RisVitaminaB6 RisCisteina RisSodio RisValina; do
  controlla "$uscita" "\"$chiave\":"
done
[ "$(grep -c '"Ris' <<<"$uscita")" -eq 55 ] || { echo "attesi 55 risultati"; fallito=1; }

# The week's calcium counted again from the saved tables, dishes through their
# components at the portion's level (the first whose grams are not below it).
calcio="$(sed -n 's/.*"RisCalcio": \([0-9.e+-]*\).*/\1/p' <<<"$uscita")"
awk -v c="$calcio" 'BEGIN { exit !(c > 0) }' || { echo "RisCalcio non positivo: $calcio"; fallito=1; }
livello="CASE"; grammi="CASE l.k"
for k in $(seq 1 11); do livello+=" WHEN d.g <= p.grammi$k THEN $k"; grammi+=" WHEN $k THEN x.grammi$k"; done
livello+=" ELSE 12 END"; grammi+=" ELSE x.grammi12 END"
porzioni="ATTACH '$DIR/ALVORA.MDB' AS r;
  WITH d AS (SELECT Progre, CodiceAlimento c, grammiassegnati g FROM dietastampa),
  l AS (SELECT d.Progre, $livello k FROM d JOIN r.AlimentiComposti p ON p.CodiceComposto = d.c AND p.prgcomp = 1),
  porzioni AS (SELECT c codice, g grammi FROM d WHERE c NOT IN (SELECT CodiceComposto FROM r.AlimentiComposti)
    UNION ALL SELECT x.CodiceComponente, CASE WHEN x.prgcomp = 1 THEN d.g ELSE $grammi END
    FROM d JOIN l ON l.Progre = d.Progre JOIN r.AlimentiComposti x ON x.CodiceComposto = d.c)"
atteso="$(sqlite3 "$DIR/ROSSI.SLV" "$porzioni
  SELECT sum(grammi * a.Calcio / 100) / 7 FROM porzioni JOIN r.alimenti a ON a.CodiceAlimento = codice
  WHERE a.Calcio <> 9999")"
awk -v c="$calcio" -v a="$atteso" 'BEGIN { d = c - a; exit !(a > 0 && d < 1e-6 && d > -1e-6) }' \
  || { echo "RisCalcio $calcio, dalle tabelle $atteso"; fallito=1; }

# --riepilogo: one row per nutrient, the same averages; the JSON read back with sqlite3.
"$CLI" --home "$DIR" focus --store "$DIR/ROSSI.SLV" --riepilogo > "$DIR/riepilogo.json" \
  || { echo "riepilogo fallito"; fallito=1; }
voce() { sqlite3 -separator '|' :memory: "SELECT $2 FROM json_each(readfile('$DIR/riepilogo.json'))
  WHERE json_extract(value, '\$.nome') = '$1'"; }
campi="json_extract(value, '\$.media'), json_extract(value, '\$.larn'), json_extract(value, '\$.rda'),
  json_extract(value, '\$.percentuale'), json_extract(value, '\$.classe'), json_extract(value, '\$.alimenti'),
  json_extract(value, '\$.alimentiSenzaDato'), json_extract(value, '\$.completa')"
voci="$(sqlite3 :memory: "SELECT count(*), count(DISTINCT json_extract(value, '\$.nome'))
  FROM json_each(readfile('$DIR/riepilogo.json'))")"
[ "$voci" = "55|55" ] || { echo "attese 55 voci nel riepilogo, sono $voci"; fallito=1; }
# Calcium of a 35-year-old woman: L.A.R.N. 800 mg; a food of the week without the figure
# makes the verdict uncertain.
senzaCa="$(sqlite3 "$DIR/ROSSI.SLV" "$porzioni
  SELECT count(DISTINCT CASE WHEN a.CodiceAlimento IS NULL OR a.Calcio IS NULL OR a.Calcio = 9999 THEN upper(codice) END)
  FROM porzioni LEFT JOIN r.alimenti a ON a.CodiceAlimento = codice WHERE grammi > 0")"
IFS='|' read -r media larn rda perc classe alimenti senza completa <<<"$(voce Calcio "$campi")"
awk -v m="$media" -v a="$atteso" 'BEGIN { d = m - a; exit !(d < 1e-6 && d > -1e-6) }' \
  || { echo "media del calcio $media, dalle tabelle $atteso"; fallito=1; }
attesa="$(awk -v m="$media" -v s="$senzaCa" 'BEGIN { p = m / 800 * 100
  print (s > 0 ? "incerto" : p < 70 ? "sotto" : p > 200 ? "sopra" : "adeguato") }')"
interi=$([ "$senzaCa" -eq 0 ] && echo 1 || echo 0)
[ "$larn|$rda|$classe|$senza|$completa" = "800 mg||$attesa|$senzaCa|$interi" ] \
  || { echo "calcio: $larn|$rda|$classe|$senza|$completa, atteso 800 mg||$attesa|$senzaCa|$interi"; fallito=1; }
awk -v m="$media" -v p="$perc" 'BEGIN { d = p - m / 8; exit !(d < 1e-6 && d > -1e-6) }' \
  || { echo "percentuale del calcio $perc per $media mg"; fallito=1; }
# The foods eaten and those without vitamin K, counted from the tables.
IFS='|' read -r cibi senzaK <<<"$(sqlite3 "$DIR/ROSSI.SLV" "$porzioni
  SELECT count(DISTINCT upper(codice)), count(DISTINCT CASE WHEN a.CodiceAlimento IS NULL OR a.VitaminaK IS NULL
    OR a.VitaminaK = 9999 THEN upper(codice) END)
  FROM porzioni LEFT JOIN r.alimenti a ON a.CodiceAlimento = codice WHERE grammi > 0")"
IFS='|' read -r media larn rda perc classe alimenti senza completa <<<"$(voce VitaminaK "$campi")"
[ "$alimenti|$senza|$rda|$completa" = "$cibi|$senzaK|65 µg|0" ] && [ "$senzaK" -gt 0 ] \
  || { echo "vitamina K: $alimenti|$senza|$rda|$completa, dalle tabelle $cibi|$senzaK|65 µg|0"; fallito=1; }
# Chromium: no food has the figure, so no average and no percentage.
IFS='|' read -r media larn rda perc classe alimenti senza completa <<<"$(voce Cromo "$campi")"
[ "$media|$larn|$perc|$classe|$senza" = "|0,05-0,2 mg||incerto|$cibi" ] \
  || { echo "cromo: $media|$larn|$perc|$classe|$senza"; fallito=1; }
# Iodine: only some foods have the figure; the average counts those, the others are told apart.
IFS='|' read -r senzaI mediaI <<<"$(sqlite3 "$DIR/ROSSI.SLV" "$porzioni
  SELECT count(DISTINCT CASE WHEN a.CodiceAlimento IS NULL OR a.Iodio IS NULL OR a.Iodio = 9999 THEN upper(codice) END),
    sum(CASE WHEN a.Iodio <> 9999 THEN grammi * a.Iodio / 100 END) / 7
  FROM porzioni LEFT JOIN r.alimenti a ON a.CodiceAlimento = codice WHERE grammi > 0")"
IFS='|' read -r media larn rda perc classe alimenti senza completa <<<"$(voce Iodio "$campi")"
[ "$larn|$senza|$completa" = "150 µg|$senzaI|$([ "$senzaI" -eq 0 ] && echo 1 || echo 0)" ] \
  && awk -v m="$media" -v a="$mediaI" 'BEGIN { d = m - a; exit !(m == a || (a != "" && d < 1e-6 && d > -1e-6)) }' \
  || { echo "iodio: $media|$larn|$senza|$completa, dalle tabelle $mediaI|$senzaI"; fallito=1; }
grep -q '"nutriente"' <<<"$uscita" && { echo "riepilogo senza --riepilogo"; fallito=1; }

"$CLI" --home "$DIR" focus --store "$DIR/ASSENTE.SLV" >/dev/null 2>"$DIR/err"
[ $? -eq 1 ] && grep -q "non trovato" "$DIR/err" || { echo "file assente accettato"; fallito=1; }
echo "non un archivio" > "$DIR/TESTO.SLV"
"$CLI" --home "$DIR" focus --store "$DIR/TESTO.SLV" >/dev/null 2>"$DIR/err"
[ $? -eq 1 ] && grep -q "non è una dieta salvata" "$DIR/err" || { echo "file di testo accettato"; fallito=1; }
"$CLI" --home "$DIR" focus --store "$DIR/Sport.mdb" >/dev/null 2>"$DIR/err"
[ $? -eq 1 ] && grep -q "non è una dieta salvata" "$DIR/err" || { echo "archivio senza dieta accettato"; fallito=1; }
cp "$DIR/default.mdb" "$DIR/VUOTA.SLV"
"$CLI" --home "$DIR" focus --store "$DIR/VUOTA.SLV" >/dev/null 2>"$DIR/err"
[ $? -eq 1 ] && grep -q "non ha un piano elaborato" "$DIR/err" || { echo "dieta non elaborata accettata"; fallito=1; }
"$CLI" --home "$DIR" focus >/dev/null 2>&1
[ $? -eq 2 ] || { echo "focus senza --store accettato"; fallito=1; }
"$CLI" --home "$DIR" focus --riepilogo >/dev/null 2>&1
[ $? -eq 2 ] || { echo "focus --riepilogo senza --store accettato"; fallito=1; }
exit $fallito
