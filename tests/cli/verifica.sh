#!/usr/bin/env bash
# alvora-cli verifica: the food check of the plan for a patient read on stdin, with the
# message it would show; foods are picked from the shipped pathology rules by what they are.
set -u
source "$(dirname "$0")/comune.bash"

primo() {
    local riga; riga="$(sqlite3 "$DIR/ALVORA.MDB" "$1 ORDER BY 1 LIMIT 1")"
    [ -n "$riga" ] || echo "nessun alimento per: $1" >&2
    echo "$riga"
}
verifica() { "$CLI" --home "$DIR" verifica "$@"; }
esito() { # output, answer, LoStesso, message, title
    controlla "$1" "\"answer\": $2,"; controlla "$1" "\"LoStesso\": $3,"
    controlla "$1" "\"messaggio\": \"$4\","; controlla "$1" "\"titolo\": \"$5\""
}

paziente='{"Nome":"BIANCHI ADA","Sesso":"F","Eta":52,"Altezza":160,"Peso":70,"StrutturaFisica":"NORMALE",
 "AttivitaFisica":"Leggera","TipoDieta":"DIMAGRANTE","ListaPatologie":[{"Patologia":"DIABETE MELLITO"}]}'
regole="FROM alimentipatologia p JOIN Patologie t USING (codpatologia) WHERE t.Patologia = 'DIABETE MELLITO'"
# A food the diabetes rules name by its own code, and one named only through its category.
dolce="$(primo "SELECT p.CodiceAlimento $regole AND substr(p.CodiceAlimento, 3) <> '00'")"
# (The diabetes rules name every food of the categories they exclude, so that case
# takes the first pathology that leaves a food to its category's rule.)
IFS='|' read -r patologiacat percategoria <<<"$(primo "SELECT t.Patologia, a.CodiceAlimento FROM alimentipatologia p
  JOIN Patologie t USING (codpatologia) JOIN alimenti a ON substr(a.CodiceAlimento, 1, 2) || '00' = p.CodiceAlimento
  WHERE p.tipotrattamento = 'E' AND substr(p.CodiceAlimento, 3) = '00' AND substr(a.CodiceAlimento, 3) <> '00'
  AND t.TipoPatologia = 1 AND coalesce(t.HARDSOFT, '') = '' AND NOT EXISTS (SELECT 1 FROM alimentipatologia q
  WHERE q.codpatologia = p.codpatologia AND q.CodiceAlimento = a.CodiceAlimento)")"
pazientecat="${paziente/DIABETE MELLITO/$patologiacat}"
# A food no rule names at all, neither by code nor by category.
libero="$(primo "SELECT CodiceAlimento FROM alimenti a WHERE substr(CodiceAlimento, 3) <> '00' AND NOT EXISTS
  (SELECT 1 FROM alimentipatologia p WHERE p.CodiceAlimento IN (a.CodiceAlimento, substr(a.CodiceAlimento, 1, 2) || '00'))")"

domanda="Alimento escluso da patologia. Inserire ugualmente?"
uscita="$(verifica "$dolce" <<<"$paziente")" || { echo "verifica $dolce fallita"; fallito=1; }
esito "$uscita" 6 true "$domanda" Tavolario
uscita="$(verifica "${dolce,,}" --modo 2 <<<"$paziente")" || { echo "verifica minuscola fallita"; fallito=1; }
esito "$uscita" 6 true "$domanda" Tavolario
uscita="$(verifica "$percategoria" <<<"$pazientecat")" || { echo "verifica $percategoria fallita"; fallito=1; }
esito "$uscita" 6 true "$domanda" Tavolario
uscita="$(verifica "$dolce" --modo 1 <<<"$paziente")" || { echo "verifica modo 1 fallita"; fallito=1; }
esito "$uscita" 1 false "Alimento escluso da patologia." Tavolario
uscita="$(verifica "$dolce" --modo 3 <<<"$paziente")" || { echo "verifica modo 3 fallita"; fallito=1; }
esito "$uscita" 1 true "" ""
uscita="$(verifica "$libero" <<<"$paziente")" || { echo "verifica $libero fallita"; fallito=1; }
esito "$uscita" 0 false "" ""
# Adding a preference asks the same question but marks nothing.
uscita="$(verifica "$dolce" --modo 0 <<<"$paziente")" || { echo "verifica modo 0 fallita"; fallito=1; }
esito "$uscita" 6 false "$domanda" Tavolario

verifica ZZ99 <<<"$paziente" >/dev/null 2>"$DIR/err"
[ $? -eq 1 ] && grep -q "alimento sconosciuto: ZZ99" "$DIR/err" || { echo "codice sconosciuto non segnalato"; fallito=1; }
verifica "$dolce" <<<'{"Sesso":"X","Eta":35}' >/dev/null 2>"$DIR/err"
[ $? -eq 1 ] && grep -q "Immettere un valore di sesso corretto..." "$DIR/err" || { echo "scheda non valida accettata"; fallito=1; }
verifica "$dolce" <<<'{"Nome": ' >/dev/null 2>"$DIR/err"
[ $? -eq 1 ] && grep -q "JSON del paziente non valido" "$DIR/err" || { echo "JSON rotto non segnalato"; fallito=1; }
for sbagliati in "" "$dolce --modo 4" "$dolce --modo" "$dolce --modo x" "$dolce $libero"; do
    # shellcheck disable=SC2086
    verifica $sbagliati <<<"$paziente" >/dev/null 2>&1; [ $? -eq 2 ] || { echo "accettato: verifica $sbagliati"; fallito=1; }
done
exit $fallito
