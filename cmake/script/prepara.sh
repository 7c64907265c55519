# Shared by run.sh and test.sh: install what a fresh Debian 12 machine lacks,
# then configure and build. Sourced, not run.
set -euo pipefail

PACCHETTI=(g++ make cmake ninja-build qt6-base-dev libqt6opengl6-dev qt6-charts-dev
  qt6-translations-l10n libsqlitecpp-dev libsqlite3-dev sqlite3 libgtest-dev libgmock-dev
  libbenchmark-dev nlohmann-json3-dev xvfb xauth poppler-utils fonts-dejavu-core file dpkg-dev
  coinor-libcbc-dev pkg-config)

installa_mancanti() {
  local mancanti=()
  for p in "${PACCHETTI[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
  done
  [ ${#mancanti[@]} -eq 0 ] && return 0
  echo "Installazione dei pacchetti mancanti: ${mancanti[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${mancanti[@]}" >/dev/null
}

costruisci() {
  local radice="$1" build="$2"
  cmake -S "$radice" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$(nproc)"
}
