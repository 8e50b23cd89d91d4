#include "forms/mainwindow/DriveSelector.h"

#include "platform/Prompts.h"
#include "platform/Volumes.h"

#include <QApplication>

#include <cstring>

namespace dravik {

DriveSelector::DriveSelector(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("Drv_DriveList"));
    for (const Volume& v : mountedVolumes())
        addItem(v.entryText(), v.root);
}

NativePath DriveSelector::selectedRoot() const
{
    return currentData().toByteArray();
}

int DriveSelector::indexOfRoot(const NativePath& volumeRoot)
{
    const NativePath root = withSlash(volumeRoot);
    int index = findData(root);
    if (index < 0) {
        addItem(Volume{root, QString()}.entryText(), root);
        index = count() - 1;
    }
    return index;
}

void DriveSelector::select(const NativePath& volumeRoot)
{
    setCurrentIndex(indexOfRoot(volumeRoot));
}

void DriveSelector::selectQuietly(const NativePath& volumeRoot)
{
    const QSignalBlocker block(this);
    setCurrentIndex(indexOfRoot(volumeRoot));
}

bool DriveSelector::selectedDriveReady(const NativePath& shownFolder)
{
    const QString entry = currentText();
    int error = 0;
    if (volumeReadable(selectedRoot(), &error))
        return true;
    QApplication::beep();
    if (isDriveNotReady(error))
        MsgBox(entry + QStringLiteral("\r\r") + QStringLiteral("Drive not ready"), MsgButtons::Ok, MsgIcon::Stop,
               QString());
    else
        MsgBox(entry + QStringLiteral("\r\r") + QString::fromLocal8Bit(std::strerror(error)), MsgButtons::Ok,
               MsgIcon::Stop, QStringLiteral("ERROR: ") + QString::number(error));
    // Back to the drive of the folder still shown.  Set quietly: that folder is unchanged, and a
    // volume that has gone away too must not bring the box up again and again.
    if (!shownFolder.isEmpty())
        selectQuietly(volumeRootOf(shownFolder));
    return false;
}

} // namespace dravik
