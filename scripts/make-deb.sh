#!/usr/bin/env bash
# Installs what is missing, builds Dravik and makes the Debian package dravik_VERSION_ARCH.deb in ./build.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
cd "$here/build"
cpack -G DEB
deb=$(ls -t "$here"/build/dravik_*.deb | head -n1)
dpkg-deb -I "$deb"
echo "Package: $deb"
