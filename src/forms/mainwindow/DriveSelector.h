#pragma once
// The main window's drive list: the mounted volumes, each shown by its root and label.  A
// volume that cannot be read is reported and the list goes back to the drive of the folder shown.
#include "platform/FileSystem.h"

#include <QComboBox>

namespace dravik {

class DriveSelector final : public QComboBox {
    Q_OBJECT
public:
    explicit DriveSelector(QWidget* parent = nullptr);

    // The root of the selected entry, ending with "/".
    NativePath selectedRoot() const;
    // Selects the volume with this root (added when the list lacks it); currentIndexChanged
    // fires when the entry changes.
    void select(const NativePath& volumeRoot);

    // The drive test on the selected entry.  When its volume cannot be read: a beep, a message
    // box ("Drive not ready" or the system's reason), and the list goes back, quietly, to the
    // drive of shownFolder; false.
    bool selectedDriveReady(const NativePath& shownFolder);

private:
    void selectQuietly(const NativePath& volumeRoot);
    int indexOfRoot(const NativePath& volumeRoot);
};

} // namespace dravik
