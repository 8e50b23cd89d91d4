#!/usr/bin/env bash
# Installs the Debian packages Dravik needs (only those missing) and builds it in ./build.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev libgl-dev libsimpleini-dev
          libgtest-dev libgmock-dev libxcb1-dev fonts-liberation e2fsprogs btrfs-progs xfsprogs xvfb xdotool coreutils util-linux
          qt6-qpa-plugins openbox x11-utils xclip imagemagick dpkg-dev desktop-file-utils
          appstream man-db dbus at-spi2-core libglib2.0-bin clang-format pkexec python3
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          pulseaudio pulseaudio-utils)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    echo "Installing: ${missing[*]}"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
fi
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$(nproc)"
