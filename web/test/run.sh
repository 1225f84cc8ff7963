#!/usr/bin/env bash
# The browser build's tests: the golden replay under node must give the native hash, and the page
# is played in Debian's headless Chromium (web/test/page.test.mjs).
#   web/test/run.sh BUILD_WEB
set -euo pipefail
build=$(cd "${1:-build-web}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

"$root/scripts/golden.sh" "$build/kilat-node.sh"

# playwright-core, at the version of package-lock.json, without its own browsers.
want=$(node -p "require('$here/package-lock.json').packages['node_modules/playwright-core'].version")
have=$(node -p "require('$here/node_modules/playwright-core/package.json').version" 2> /dev/null || true)
if [ "$want" != "$have" ]; then
  (cd "$here" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
mkdir -p "$build/screenshots"
node "$here/page.test.mjs" "$build"
