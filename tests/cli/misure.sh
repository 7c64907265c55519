#!/usr/bin/env bash
# alvora-cli misure: one real food of each kind of household measure, read from the
# shipped reference database; bad command lines refused, unknown foods reported.
set -u
source "$(dirname "$0")/comune.bash"

# Foods are picked by what they are: codes may change with the data.
primo() {
    local riga; riga="$(sqlite3 -separator '|' "$DIR/ALVORA.MDB" "$1 ORDER BY 1 LIMIT 1")"
    [ -n "$riga" ] || echo "nessun alimento per: $1" >&2
    echo "$riga"
}
misure() { "$CLI" --home "$DIR" misure "$@"; }
atteso() { controlla "$1" "\"GetNormalWeight\": \"$2\""; controlla "$1" "\"GetVisualWeight\": \"$3\""; }

# Pieces: the count and the unit's plural ("3 frutti medi").
IFS='|' read -r codice grammi plurale <<<"$(primo "SELECT CodiceAlimento, 3 * GrammiXUm, UniMisStdP FROM Alimenti
  WHERE GrammiXUm > 0 AND GrammiXUm = CAST(GrammiXUm AS INTEGER)")"
uscita="$(misure "$codice" "${grammi%.0}")" || { echo "misure $codice fallito"; fallito=1; }
atteso "$uscita" "3 $plurale" "3 $plurale"

# A named standard unit: two and a half slices.
IFS='|' read -r codice grammi plurale <<<"$(primo "SELECT CodiceAlimento, 5 * GrammiXUm / 2, UniMisStdP FROM Alimenti
  WHERE UniMisStdS NOT IN ('', 'n°') AND GrammiXUm > 0 AND GrammiXUm = CAST(GrammiXUm AS INTEGER) AND CAST(GrammiXUm AS INTEGER) % 2 = 0")"
uscita="$(misure "$codice" "${grammi%.0}")" || { echo "misure $codice fallito"; fallito=1; }
atteso "$uscita" "2 $plurale e ½" "2 $plurale e ½"

# A household unit in quarters: grams in the weight column.
IFS='|' read -r codice grammi singolare <<<"$(primo "SELECT v.CodiceAlimento, v.QtaUnitaria / 4, v.UniMisSing
  FROM VisualWeight v JOIN Alimenti a USING (CodiceAlimento)
  WHERE ifnull(a.GrammiXUm, 0) = 0 AND v.Mezzo <> 0 AND v.QtaUnitaria = CAST(v.QtaUnitaria AS INTEGER)
  AND CAST(v.QtaUnitaria AS INTEGER) % 4 = 0 AND v.QtaUnitaria / 4 BETWEEN 10 AND 99
  AND substr(v.CodiceAlimento, 1, 2) NOT IN ('LT', 'SF') AND v.CodiceAlimento NOT IN ('BV30', 'BV29', 'SP02', 'SP03', 'BV13')")"
uscita="$(misure "$codice" "${grammi%.0}")" || { echo "misure $codice fallito"; fallito=1; }
atteso "$uscita" "Gr.     ${grammi%.0}" "1/4 di $singolare"

# Milk: whole units and halves only, a quarter more rounds up.
IFS='|' read -r codice grammi plurale <<<"$(primo "SELECT v.CodiceAlimento, 5 * v.QtaUnitaria / 4, v.UniMisPlur
  FROM VisualWeight v JOIN Alimenti a USING (CodiceAlimento)
  WHERE substr(v.CodiceAlimento, 1, 2) = 'LT' AND ifnull(a.GrammiXUm, 0) = 0 AND v.Mezzo <> 0
  AND v.QtaUnitaria = CAST(v.QtaUnitaria AS INTEGER) AND CAST(v.QtaUnitaria AS INTEGER) % 4 = 0
  AND 5 * v.QtaUnitaria / 4 BETWEEN 100 AND 999")"
uscita="$(misure "$codice" "${grammi%.0}")" || { echo "misure $codice fallito"; fallito=1; }
atteso "$uscita" "Gr.   ${grammi%.0}" "2 $plurale"

# Neither unit nor household row: grams in both; nothing at all is a free quantity.
codice="$(primo "SELECT CodiceAlimento FROM Alimenti a WHERE ifnull(GrammiXUm, 0) = 0 AND substr(CodiceAlimento, 3) <> '00'
  AND NOT EXISTS (SELECT 1 FROM VisualWeight v WHERE v.CodiceAlimento = a.CodiceAlimento)")"
uscita="$(misure "$codice" 1200)" || { echo "misure $codice fallito"; fallito=1; }
atteso "$uscita" "Gr. 1200" "Gr. 1200"
uscita="$(misure "$codice" 0)" || { echo "misure $codice 0 fallito"; fallito=1; }
atteso "$uscita" "Q.tà libera" "Q.tà libera"

misure ZZ99 100 >/dev/null 2>"$DIR/err"
[ $? -eq 1 ] && grep -q "alimento sconosciuto: ZZ99" "$DIR/err" || { echo "codice sconosciuto non segnalato"; fallito=1; }
for sbagliati in "$codice" "$codice abc" "$codice -5" "$codice 32768" "$codice 12g" "$codice 10 20"; do
    # shellcheck disable=SC2086
    misure $sbagliati >/dev/null 2>&1; [ $? -eq 2 ] || { echo "accettato: misure $sbagliati"; fallito=1; }
done
exit $fallito
