# Shared by the alvora-cli tests: a temporary application folder with the
# generated databases, and a check that prints what is missing.
CLI="$1"; APP="$2"
DIR="$(mktemp -d)"; trap 'rm -rf "$DIR"' EXIT
cp "$APP"/*.MDB "$APP"/*.mdb "$APP"/alvora.conf "$DIR"/
fallito=0
controlla() { if ! grep -q -- "$2" <<<"$1"; then echo "manca: $2"; fallito=1; fi; }
