#!/usr/bin/env bash
# Builds Alvora and runs every test (core, windows offscreen, headless front end).
set -euo pipefail
RADICE="$(cd "$(dirname "$0")" && pwd)"
BUILD="$RADICE/build"
source "$RADICE/cmake/script/prepara.sh"

installa_mancanti
costruisci "$RADICE" "$BUILD"
cd "$BUILD"
# CTest's summary line ("100% tests passed, ...") is the last line printed.
set -o pipefail
ctest --output-on-failure --no-tests=error -j "$(nproc)" 2>&1 | grep -v '^Total Test time'
