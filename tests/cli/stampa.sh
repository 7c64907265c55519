#!/usr/bin/env bash
# alvora-cli stampa: two weeks elaborated from the sample diet and saved, printed as an
# A4 PDF in grams and in household measures; files that are no saved diet refused.
set -u
source "$(dirname "$0")/comune.bash"
DIETA="$(dirname "$0")/../../data/esempi/dieta.json"
SLV="$DIR/ROSSI.SLV"

"$CLI" --home "$DIR" elabora --giorni 14 --seme 11 --mese 5 --genio --store "$SLV" < "$DIETA" >/dev/null \
  || { echo "elabora fallito"; exit 1; }
stampa() { "$CLI" --home "$DIR" stampa "$@"; }
stampa --store "$SLV" --pdf "$DIR/grammi.pdf" 2>"$DIR/err" || { echo "stampa fallita: $(cat "$DIR/err")"; exit 1; }
stampa --store "$SLV" --pdf "$DIR/visual.pdf" --visual || { echo "stampa --visual fallita"; exit 1; }

info="$(pdfinfo "$DIR/grammi.pdf")"
controlla "$info" "595 x 842 pts (A4)"
pagine="$(sed -n 's/^Pages: *//p' <<<"$info")"
[ "${pagine:-0}" -ge 15 ] || { echo "attese almeno 15 pagine, sono ${pagine:-0}"; fallito=1; }

# Blanks collapsed: the texts pad numbers for the viewer's columns.
testo() { pdftotext "$1" - | tr -s ' \n' ' '; }
grammi="$(testo "$DIR/grammi.pdf")"; visual="$(testo "$DIR/visual.pdf")"
controlla "$grammi" "$(sqlite3 "$SLV" 'SELECT trim(nomecognome) FROM dietastampa LIMIT 1')"
controlla "$grammi" "Piano dietetico"
controlla "$grammi" "Pagina 1 di $pagine"
for settimana in 1 2; do
  for giorno in LUNEDÌ MARTEDÌ MERCOLEDÌ GIOVEDÌ VENERDÌ SABATO DOMENICA; do
    controlla "$grammi" "$giorno $settimana° Settimana"
  done
done
for pasto in "1° Colazione" "Pranzo" "Cena" "Nell'arco della giornata" "Apporti della giornata" "Consigli"; do
  controlla "$grammi" "$pasto"
done
# The advice of the first food that has one is printed with its day.
cad="$(sqlite3 "$SLV" "ATTACH '$DIR/ALVORA.MDB' AS r; SELECT substr(replace(replace(c.Descrizione, char(13), ''),
  char(10), ' '), 1, 40) FROM dietastampa d JOIN r.CAD c ON c.Codice = d.CAD ORDER BY d.Progre LIMIT 1")"
[ -n "$cad" ] && controlla "$grammi" "$cad" || { echo "nessun consiglio nella dieta"; fallito=1; }

# A planned food with a household unit: its two texts, each in its own print.
IFS='|' read -r codice quantita <<<"$(sqlite3 "$SLV" "ATTACH '$DIR/ALVORA.MDB' AS r;
  SELECT CodiceAlimento, CAST(grammiassegnati AS INTEGER) FROM dietastampa
  WHERE grammiassegnati = CAST(grammiassegnati AS INTEGER) AND grammiassegnati > 0
    AND CodiceAlimento NOT IN (SELECT CodiceComposto FROM r.AlimentiComposti)
    AND CodiceAlimento IN (SELECT CodiceAlimento FROM r.VisualWeight WHERE QtaUnitaria > 0)
    AND CodiceAlimento IN (SELECT CodiceAlimento FROM r.Alimenti WHERE GrammiXUm = 0)
  ORDER BY Progre LIMIT 1")"
misure="$("$CLI" --home "$DIR" misure "$codice" "$quantita")"
campo() { sed -n "s/.*\"$1\": \"\(.*\)\".*/\1/p" <<<"$misure" | tr -s ' '; }
peso="$(campo GetNormalWeight)"; casalinga="$(campo GetVisualWeight)"
[ -n "$peso" ] && [ -n "$casalinga" ] && [ "$peso" != "$casalinga" ] \
  || { echo "nessun alimento in misure casalinghe ($codice $quantita)"; fallito=1; }
controlla "$grammi" "$peso"
controlla "$visual" "$casalinga"
controlla "$visual" "quantità in misure casalinghe"
[ "$grammi" != "$visual" ] || { echo "--visual non cambia la stampa"; fallito=1; }

# The sample's free Saturday dinner, and a composite dish opened into its components.
controlla "$grammi" "Pasto libero"
componente="$(sqlite3 "$SLV" "ATTACH '$DIR/ALVORA.MDB' AS r; SELECT trim(a.DescrAlimento) FROM dietastampa d
  JOIN r.AlimentiComposti c ON c.CodiceComposto = d.CodiceAlimento JOIN r.Alimenti a ON a.CodiceAlimento =
  c.CodiceComponente ORDER BY d.Progre, c.prgcomp LIMIT 1")"
[ -n "$componente" ] && controlla "$grammi" "– $componente" || { echo "nessun piatto composto nella dieta"; fallito=1; }

# Sunday made a free day in a copy of the saved diet.
cp "$SLV" "$DIR/LIBERA.SLV"
sqlite3 "$DIR/LIBERA.SLV" 'UPDATE pastolibero SET PrimaColazione = 0, SecondaColazione = 0, pranzo = 0,
  Merenda = 0, cena = 0, ArcoGiornata = 0 WHERE Giorno = 7'
stampa --store "$DIR/LIBERA.SLV" --pdf "$DIR/libera.pdf" 2>/dev/null || { echo "stampa con giorno libero fallita"; fallito=1; }
libera="$(testo "$DIR/libera.pdf")"
[ "$(grep -o "Giorno di dieta libera" <<<"$libera" | wc -l)" -eq 2 ] || { echo "attese due domeniche libere"; fallito=1; }
controlla "$libera" "DOMENICA 2° Settimana"

pdftoppm -r 40 -f 2 -l 2 -png "$DIR/grammi.pdf" "$DIR/pagina" && [ -s "$DIR/pagina-02.png" ] \
  || { echo "la pagina 2 non si disegna"; fallito=1; }

# Files that are no saved diet: one line on stderr, no PDF.
printf 'non sono una dieta' > "$DIR/testo.SLV"
sqlite3 "$DIR/vuota.SLV" 'CREATE TABLE dietastampa (Giorno INTEGER)'
for caso in "manca.SLV|non trovata" "testo.SLV|non è una dieta salvata" "vuota.SLV|nessuna dieta elaborata"; do
  IFS='|' read -r file messaggio <<<"$caso"
  stampa --store "$DIR/$file" --pdf "$DIR/no.pdf" >/dev/null 2>"$DIR/err"
  esito=$?
  [ $esito -eq 1 ] && grep -q "$messaggio" "$DIR/err" && [ "$(wc -l <"$DIR/err")" -eq 1 ] \
    || { echo "$file: uscita $esito, $(cat "$DIR/err")"; fallito=1; }
  [ ! -e "$DIR/no.pdf" ] || { echo "$file: PDF scritto"; fallito=1; }
done
stampa --store "$SLV" >/dev/null 2>&1
[ $? -eq 2 ] || { echo "stampa senza --pdf accettata"; fallito=1; }
stampa --store "$SLV" --pdf "$DIR/manca/x.pdf" >/dev/null 2>"$DIR/err"
[ $? -eq 1 ] && grep -q "PDF non scritto" "$DIR/err" || { echo "cartella mancante non segnalata"; fallito=1; }
exit $fallito
