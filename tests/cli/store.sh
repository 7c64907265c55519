#!/usr/bin/env bash
# alvora-cli elabora --store: a saved-diet file that cannot be written is reported
# in Italian, naming the file, and no temporary copy is left beside it.
set -u
source "$(dirname "$0")/comune.bash"
DIETA="$(dirname "$0")/../../data/esempi/dieta.json"

mkdir -p "$DIR/uscite/CARTELLA.SLV/dentro"
casi=("$DIR/uscite/CARTELLA.SLV|al posto del file c'è una cartella"
      "$DIR/uscite/manca/DIETA.SLV|file o cartella inesistente")
for caso in "${casi[@]}"; do
  bersaglio="${caso%%|*}"; perche="${caso#*|}"
  "$CLI" --home "$DIR" elabora --giorni 1 --seme 11 --mese 5 --store "$bersaglio" < "$DIETA" \
    >"$DIR/out" 2>"$DIR/err"
  rc=$?
  [ $rc -eq 1 ] || { echo "$bersaglio: uscita $rc invece di 1"; fallito=1; }
  [ -s "$DIR/out" ] && { echo "$bersaglio: piano stampato nonostante il file non scritto"; fallito=1; }
  errore="$(cat "$DIR/err")"
  controlla "$errore" "Impossibile scrivere la dieta elaborata nel file '$bersaglio'"
  controlla "$errore" "$perche"
  if grep -qiE "filesystem error|\.tmp|unable to|Is a directory|No such file" <<<"$errore"; then
    echo "messaggio non in italiano o con un file provvisorio: $errore"; fallito=1
  fi
done
provvisori="$(find "$DIR" -name '*.tmp*')"
[ -z "$provvisori" ] || { echo "file provvisori rimasti: $provvisori"; fallito=1; }
exit $fallito
