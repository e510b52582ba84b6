#!/usr/bin/env bash
# Installs what is needed, builds Tavigo and starts it; arguments go to `tavigo` (`--headless`, URLs,
# or a client command such as `status`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target tavigo
exec build/default/src/app/tavigo "$@"
