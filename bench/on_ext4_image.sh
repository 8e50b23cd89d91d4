#!/usr/bin/env bash
# Runs every benchmark (run_all.sh) with its files on a freshly made ext4 file system as mkfs.ext4
# makes it by default (with its journal), mounted from an image file with the default options.
# Flushes, renames and frees cost very different amounts on different disks: a disk mounted with
# "discard" and no journal makes every freed block wait for the disk, a journal gathers them.
# This gives the second table beside the one for the disk the build folder is on.
# Needs root (mount) and mkfs.ext4.  The image (sparse, --size GiB, default 8) lives in a
# temporary folder made under --parent (default: the build folder) and is removed at the end.
# Usage: on_ext4_image.sh [--size GIB] [--parent FOLDER] [run_all.sh arguments...]
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
usage="on_ext4_image.sh [--size GIB] [--parent FOLDER] [run_all.sh arguments...]"
source "$here/bench/refuse.sh"

size=8
parent=$here/build
while [ $# -gt 0 ]; do
    case $1 in
    --size)
        [ $# -ge 2 ] || refuse "--size needs a number of GiB"
        [[ $2 =~ ^[1-9][0-9]{0,3}$ ]] || refuse "not a size from 1 to 9999 GiB: \"$2\""
        size=$2
        shift 2
        ;;
    --parent)
        [ $# -ge 2 ] || refuse "--parent needs a folder"
        [ -d "$2" ] && [ -w "$2" ] || refuse "not a writable folder: \"$2\""
        parent=$(cd "$2" && pwd)
        shift 2
        ;;
    --folder) refuse "the folder is the image's; give --parent for where the image goes" ;;
    *) break ;;
    esac
done
[ "$(id -u)" -eq 0 ] || refuse "mounting the image needs root"
command -v mkfs.ext4 >/dev/null || refuse "mkfs.ext4 is not installed (apt-get install e2fsprogs)"
[ -d "$parent" ] || refuse "no folder $parent (build the project first, or give --parent)"

work=$(mktemp -d "$parent/bench-ext4-XXXXXX") || refuse "cannot make a folder in $parent"
mnt=$work/mnt
cleanup()
{
    # A benchmark still ending (after Ctrl+C) keeps it busy: detach it then, it goes once free.
    mountpoint -q "$mnt" && { umount "$mnt" 2>/dev/null || umount -l "$mnt"; }
    rm -rf "$work"
}
trap cleanup EXIT
mkdir "$mnt"
truncate -s "${size}G" "$work/ext4.img" || exit 1
# Inodes for the listing benchmark's 1,000,000 files and the rest beside them.
mkfs.ext4 -q -F -N 1300000 "$work/ext4.img" || exit 1
mount -o loop "$work/ext4.img" "$mnt" || exit 1
echo "Image: $work/ext4.img, ${size} GiB, $(findmnt -no FSTYPE,OPTIONS "$mnt" | tr -s " "); journal: $(dumpe2fs -h "$work/ext4.img" 2>/dev/null | grep -q has_journal && echo yes || echo no)"
"$here/bench/run_all.sh" --folder "$mnt" "$@"
