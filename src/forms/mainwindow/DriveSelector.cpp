#include "forms/mainwindow/DriveSelector.h"

#include "platform/Prompts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

#include <cstring>

namespace dravik {

namespace {

// Qt names a drop-down list on Linux by the entry it shows ("/"); a screen reader is told what
// the list is for instead, and the entry as its value.
class AccessibleDriveList final : public QAccessibleWidget {
public:
    explicit AccessibleDriveList(QWidget* w) : QAccessibleWidget(w, QAccessible::ComboBox) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return combo()->currentText();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* driveListAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(DriveSelector::staticMetaObject.className()) && object && object->isWidgetType())
        return new AccessibleDriveList(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

DriveSelector::DriveSelector(QWidget* parent) : QComboBox(parent), m_lister(mountedVolumes)
{
    static const bool accessible = [] {
        QAccessible::installFactory(driveListAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("Drv_DriveList"));
    refreshVolumes();
}

void DriveSelector::setVolumeLister(VolumeLister lister)
{
    m_lister = lister ? std::move(lister) : VolumeLister(mountedVolumes);
}

bool DriveSelector::refreshVolumes()
{
    const NativePath selected = selectedRoot();
    const QString selectedText = currentText();
    const QList<Volume> volumes = m_lister();
    const QSignalBlocker block(this); // the drive chosen does not change
    clear();
    bool listed = selected.isEmpty();
    for (const Volume& v : volumes) {
        addItem(v.entryText(), v.root.bytes());
        listed = listed || v.root == selected;
    }
    if (selected.isEmpty())
        return true;
    // The drive of the folder shown stays in the list even when it went away: the list shows
    // where the folder lies until another drive is chosen.
    int index = findData(selected.bytes());
    if (index < 0) {
        addItem(selectedText, selected.bytes());
        index = count() - 1;
    }
    setCurrentIndex(index);
    return listed;
}

void DriveSelector::showPopup()
{
    refreshVolumes();
    QComboBox::showPopup();
}

NativePath DriveSelector::selectedRoot() const
{
    return currentData().toByteArray();
}

int DriveSelector::indexOfRoot(const NativePath& volumeRoot)
{
    const NativePath root = volumeRoot.withSlash();
    int index = findData(root.bytes());
    if (index < 0) {
        addItem(Volume{root, QString()}.entryText(), root.bytes());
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
        MsgBox(entry + QStringLiteral("\r\r") + tr("Drive not ready"), MsgButtons::Ok, MsgIcon::Stop, QString());
    else
        MsgBox(entry + QStringLiteral("\r\r") + QString::fromLocal8Bit(std::strerror(error)), MsgButtons::Ok,
               MsgIcon::Stop, tr("ERROR: %1").arg(error));
    // Back to the drive of the folder still shown.  Set quietly: that folder is unchanged, and a
    // volume that has gone away too must not bring the box up again and again.
    if (!shownFolder.isEmpty())
        selectQuietly(volumeRootOf(shownFolder));
    refreshVolumes();
    return false;
}

} // namespace dravik
