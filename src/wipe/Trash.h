#pragma once
// The user's trash as the freedesktop.org trash standard lays it out: the home trash
// ($XDG_DATA_HOME/Trash) and, on each mounted volume, $top/.Trash/UID (under a shared, sticky
// .Trash that is not a link) or $top/.Trash-UID.  Each holds files/ (what was deleted), info/
// (a .trashinfo record per item, naming where it came from) and, from some file managers,
// directorysizes and expunged/.  Erasing the trash erases all of those and keeps the folders, so
// that file managers go on using them.
#include "platform/NativePath.h"
#include "platform/VolumeVerdict.h"

#include <QList>

#include <sys/types.h>

namespace dravik {

// The trash folders of user `uid` that exist and are safe to empty: real folders (not links),
// owned by the user.  `dataHome` is $XDG_DATA_HOME (or ~/.local/share); `mounts` the volumes to
// look on.
QList<NativePath> trashFoldersOf(uid_t uid, const NativePath& dataHome, const QList<MountRow>& mounts);

// The user's own: the process's uid, its data home, the mounted volumes.
QList<NativePath> userTrashFolders();

} // namespace dravik
