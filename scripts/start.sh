#!/usr/bin/env bash
# Installs what is missing, builds Dravik and starts it (arguments go to Dravik, e.g. folder=/some/path).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
exec "$here/build/dravik" "$@"
