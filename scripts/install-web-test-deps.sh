#!/usr/bin/env bash
# Installs what the web page's browser test and benchmark need: Node.js and
# npm (Debian's, and only when there is no npm at all, as another Node.js
# may be installed) and the npm packages pinned in tests/web/package-lock.json
# into tests/web/node_modules. Fails when any of them cannot be had.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v npm >/dev/null 2>&1; then
  scripts/install-deps.sh nodejs npm
fi
npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
