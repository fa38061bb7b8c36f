#!/usr/bin/env bash
# Starts the game from the assembled program folder; under a virtual display
# when no display is available.
set -euo pipefail
exe="${1:-build/WordFiesta/wordfiesta}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a "$exe"
fi
exec "$exe"
