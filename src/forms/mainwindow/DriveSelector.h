#pragma once
// The main window's drive list: the mounted volumes, each shown by its root and label.  The
// list is read again when it is opened and on Refresh, so it follows mounts and unmounts.  A
// volume that cannot be read is reported and the list goes back to the drive of the folder shown.
#include "platform/Volumes.h"

#include <QComboBox>

#include <functional>

namespace dravik {

// Where the list reads the mounted volumes from.
using VolumeLister = std::function<QList<Volume>()>;

class DriveSelector final : public QComboBox {
    Q_OBJECT
public:
    explicit DriveSelector(QWidget* parent = nullptr);

    // Seam for tests: the volumes listed from now on (mountedVolumes by default).
    void setVolumeLister(VolumeLister lister);
    // Reads the volumes again, quietly: new ones appear, those gone leave the list, except the
    // selected entry, which stays selected.  False when the selected volume is no longer listed.
    bool refreshVolumes();
    // Opening the list reads the volumes first.
    void showPopup() override;

    // The root of the selected entry, ending with "/".
    NativePath selectedRoot() const;
    // Selects the volume with this root (added when the list lacks it); currentIndexChanged
    // fires when the entry changes.
    void select(const NativePath& volumeRoot);

    // The drive test on the selected entry.  When its volume cannot be read: a beep, a message
    // box ("Drive not ready" or the system's reason), the list goes back, quietly, to the drive
    // of shownFolder and drops the volumes that went away; false.
    bool selectedDriveReady(const NativePath& shownFolder);

private:
    void selectQuietly(const NativePath& volumeRoot);
    int indexOfRoot(const NativePath& volumeRoot);

    VolumeLister m_lister;
};

} // namespace dravik
