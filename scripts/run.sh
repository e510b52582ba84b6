#!/usr/bin/env bash
# Installs what is needed, builds Tavigo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
app=build/default/src/app/tavigo
if [ -x "$app" ]; then
  exec "$app" "$@"
fi
echo "Tavigo's application is not built yet: so far the core library and its tests are in place."
echo "Run 'bash scripts/test.sh' to build and test them."
