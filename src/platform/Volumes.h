#pragma once
// Mounted volumes stand in for drives; the platform keeps one current folder per volume.
#include "platform/FileSystem.h"

#include <QList>
#include <QString>

namespace dravik {

struct Volume {
    NativePath root; // ends with "/"
    QString label;   // may be empty
    // The drive list's entry text: the root path and, where there is one, the label in brackets.
    QString entryText() const;
};

// The volumes a user browses, as a file manager lists them: the root, the volume of the home
// folder, and what was plugged in or mounted by a user (see listedAsVolume).
QList<Volume> mountedVolumes();

// Whether a mount at MOUNTPOINT of file system TYPE is listed: "/" always; the volume that holds
// the home folder (HOMEROOT); mounts under /media/, /run/media/USER/, /mnt/ and the home folder
// (HOME).  Never pseudo file systems, snap and container layers, or the system's own mounts
// elsewhere (/boot, /var, /run, files it binds in).
bool listedAsVolume(const QByteArray& mountPoint, const QByteArray& type, const QByteArray& home,
                    const QByteArray& homeRoot, const QByteArray& user);

// The root of the volume on which the path lies (the longest mounted root that holds it);
// "/" when nothing better is known.
NativePath volumeRootOf(const NativePath& path);

// The volume root named by a drive list entry text (its part before a blank and a bracket).
NativePath rootFromEntryText(const QString& entryText);

// The per-volume current folder: the folder last opened on that volume, or its root.
NativePath currentFolderOf(const NativePath& volumeRoot);
void setCurrentFolder(const NativePath& folder);

// Whether the volume's root can be read now (the drive test).  On failure errnoOut is set.
bool volumeReadable(const NativePath& volumeRoot, int* errnoOut);

// Failures that mean the volume is not there to be read ("Drive not ready"): no longer
// mounted, no medium, an I/O error.
bool isDriveNotReady(int error);

} // namespace dravik
