#!/bin/sh
# The browser build's game under node, with the machine's files: the golden replay runs it.
# emcc's node runner reads files itself; node's own fetch would take over its loading.
exec node --no-experimental-fetch "$(dirname "$0")/kilat-node.js" "$@"
