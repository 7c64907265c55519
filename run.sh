#!/usr/bin/env bash
# Builds Alvora if needed and starts it. Without a display it runs the
# headless job on the bundled sample patient instead.
set -euo pipefail
RADICE="$(cd "$(dirname "$0")" && pwd)"
BUILD="$RADICE/build"
source "$RADICE/cmake/script/prepara.sh"

installa_mancanti
costruisci "$RADICE" "$BUILD" >/dev/null

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$BUILD/alvora/alvora" "$@"
fi

echo "Nessun display disponibile: eseguo il lavoro senza finestre (alvora-cli) sulla dieta di esempio."
LAVORO="$(mktemp -d)"
trap 'rm -rf "$LAVORO"' EXIT
cp "$BUILD"/alvora/*.MDB "$BUILD"/alvora/*.mdb "$BUILD"/alvora/alvora.conf "$LAVORO"/
echo "Fabbisogni della paziente di esempio (data/esempi/paziente.json):"
"$BUILD/alvora/alvora-cli" --home "$LAVORO" fabbisogni < "$RADICE/data/esempi/paziente.json" \
  | grep -E '"(MetabolismoBasale|Energia|GrammiProtidi|GrammiGlucidi|GrammiLipidi|CalorieTotali)"'
echo
echo "Dieta di 14 giorni elaborata da Genio (data/esempi/dieta.json), in misure casalinghe:"
"$BUILD/alvora/alvora-cli" --home "$LAVORO" elabora --giorni 14 --genio --testo --visual \
  --store "$LAVORO/ESEMPIO.SLV" < "$RADICE/data/esempi/dieta.json"
echo
"$BUILD/alvora/alvora-cli" --home "$LAVORO" stampa --store "$LAVORO/ESEMPIO.SLV" --pdf "$BUILD/dieta-esempio.pdf" --visual
echo "La dieta stampata per la paziente: $BUILD/dieta-esempio.pdf"
