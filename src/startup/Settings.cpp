/*
 * Reads the start-up switches from the settings file, saves and restores window placements, and
 * decides where that file lives. A placement is stored under the window's caption as 32
 * characters, four fields of eight, written by formatPlacement and checked by readPlacement before
 * it reaches a window. The start-up and placement functions share IniPath, which must name the
 * settings file before they run; the other readers take the file as an argument. For the location,
 * appFolderFrom and folderWritable yield what chooseIniPath needs.
 */
#include "startup/Settings.h"

#include "platform/Log.h"

#include <QRegularExpression>

#include "platform/Profile.h"
#include "startup/StartupValues.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <unistd.h>

namespace dravik {

QString ReadIniValue(const QString& section, const QString& key, const QString& defaultValue, const QString& file)
{
    return GetPrivateProfileString(section, key, defaultValue, file);
}

// Only ever turns ShowQuickStart on: any other value leaves it as it was. A missing key counts as
// "YES".
void LoadStartupSettings()
{
    const QString v = ReadIniValue(QStringLiteral("General"), QStringLiteral("Show Quick Start Information"),
                                   QStringLiteral("YES"), IniPath);
    if (v.toUpper() == QLatin1String("YES"))
        ShowQuickStart = true;
}

// Only "NO" turns the check off, with case and surrounding blanks ignored. A missing key, or a
// value such as "0" or "false", keeps it on.
bool ReadVerifyErase(const QString& file)
{
    const QString v =
        ReadIniValue(QStringLiteral("General"), QStringLiteral("Verify Erase"), QStringLiteral("YES"), file);
    return v.trimmed().toUpper() != QLatin1String("NO");
}

bool ReadPlaySounds(const QString& file)
{
    const QString v =
        ReadIniValue(QStringLiteral("General"), QStringLiteral("Play Sounds"), QStringLiteral("YES"), file);
    return v.trimmed().toUpper() != QLatin1String("NO");
}

QString formatPlacementField(double value)
{
    const long long v = std::llround(value);
    if (v < 0)
        return QLatin1Char('-') + QString::number(-v).rightJustified(7, QLatin1Char('0'));
    return QString::number(v).rightJustified(8, QLatin1Char('0'));
}

QString formatPlacement(double left, double top, double width, double height)
{
    return formatPlacementField(left) + formatPlacementField(top) + formatPlacementField(width) +
           formatPlacementField(height);
}

// Stops at the first character that does not fit: "-1 2.5x" gives -12.5, and "-" or "abc" gives 0.
double readPlacementNumber(const QString& field)
{
    QString s;
    for (QChar c : field)
        if (c != QLatin1Char(' '))
            s += c;
    qsizetype i = 0;
    QString number;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        number += s[i++];
    bool digits = false;
    // QChar::isDigit also accepts digits of other scripts; the limit of 128 keeps to 0 to 9.
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        number += s[i++];
        digits = true;
    }
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        number += s[i++];
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            number += s[i++];
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok ? v : 0.0;
}

// "00001200-00000450000600000004500" gives left 1200, top -45, width 6000 and height 4500. Text
// beyond the 32nd character is ignored, while a shorter value fails the pattern.
std::optional<PlacementRect> readPlacement(const QString& value, double screenWidth, double screenHeight)
{
    // Four fields of eight characters, each digits with a leading minus sign at most.
    static const QRegularExpression field(QStringLiteral("^(?:-[0-9]{7}|[0-9]{8}){4}"));
    const QString v = value.left(32);
    if (!field.match(v).hasMatch())
        return std::nullopt;
    const PlacementRect r{std::floor(readPlacementNumber(v.mid(0, 8))), std::floor(readPlacementNumber(v.mid(8, 8))),
                          std::floor(readPlacementNumber(v.mid(16, 8))), std::floor(readPlacementNumber(v.mid(24, 8)))};
    // A window at least a title bar's grip in size and no larger than the screen by more than a
    // frame, lying at least partly on the screen.  Whether its title bar can still be grabbed is
    // judged once the window manager has drawn its frame (fitToScreen): partly off, it stays.
    constexpr double Grip = 1500, TitleBar = 300, FrameSlack = 600;
    if (r.width < Grip || r.height < TitleBar || r.width > screenWidth + FrameSlack ||
        r.height > screenHeight + FrameSlack)
        return std::nullopt;
    // Touching an edge is not enough: with a width of 6000, a left of -6000 is refused and -5999
    // accepted.
    if (r.left >= screenWidth || r.left + r.width <= 0 || r.top >= screenHeight || r.top + r.height <= 0)
        return std::nullopt;
    return r;
}

// Restoring moves the window but changes its size only when a stored placement passes
// readPlacement. Windows with the same caption share one entry.
void WindowPosition(TwipsWindow& window, Placement mode)
{
    const QString k = window.caption();
    if (k.trimmed().isEmpty())
        return;
    const QString section = QStringLiteral("Window Position");
    if (mode == Placement::Restore) {
        // The default doubles as a marker for a missing entry, so a first showing is centred
        // without the warning that an unusable value logs.
        QString v = ReadIniValue(section, k, QLatin1String(NotPreviouslyLoaded), IniPath);
        if (v == QLatin1String(NotPreviouslyLoaded)) {
            window.setLeft(window.screenWidth() / 2 - window.Width() / 2);
            window.setTop(window.screenHeight() / 2 - window.Height() / 2);
            return;
        }
        const std::optional<PlacementRect> r = readPlacement(v, window.screenWidth(), window.screenHeight());
        if (!r) {
            // A value that would hide the window, or is no placement at all: centred at its size.
            qCWarning(lcSettings).noquote() << "placement" << k << "=" << v << "ignored: it would not show the window";
            // On a screen 20000 wide, a window 6000 wide gets left 10000 - 3000 = 7000.
            window.setLeft(window.screenWidth() / 2 - window.Width() / 2);
            window.setTop(window.screenHeight() / 2 - window.Height() / 2);
            return;
        }
        window.setLeft(r->left);
        window.setTop(r->top);
        window.setWidth(r->width);
        window.setHeight(r->height);
        return;
    }
    WritePrivateProfileString(section, k, CurrentPlacement(window), IniPath);
}

// A blank caption gives false without a read, matching WindowPosition, which stores nothing under
// one.
bool PlacementSaved(const TwipsWindow& window)
{
    const QString k = window.caption();
    return !k.trimmed().isEmpty() &&
           ReadIniValue(QStringLiteral("Window Position"), k, QLatin1String(NotPreviouslyLoaded), IniPath) !=
               QLatin1String(NotPreviouslyLoaded);
}

QString CurrentPlacement(const TwipsWindow& window)
{
    return formatPlacement(window.Left(), window.Top(), window.Width(), window.Height());
}

// The closing slash matters because chooseIniPath appends the file name directly.
QString appFolderFrom(const QString& executableFolder)
{
    QString f = executableFolder;
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

bool isSystemFolder(const QString& folder)
{
    // Judged by where the folder really is, links resolved.
    const QString real = QFileInfo(folder).canonicalFilePath();
    // canonicalFilePath is empty for a folder that does not exist, so the cleaned path is judged
    // instead. The added slash makes "/usr" itself match "/usr/", while "/usrdata" does not.
    const QString path = (real.isEmpty() ? QDir::cleanPath(folder) : real) + QLatin1Char('/');
    for (const char* top : {"/usr/", "/opt/", "/etc/", "/bin/", "/sbin/", "/boot/", "/srv/"})
        if (path.startsWith(QLatin1String(top)))
            return true;
    // Without a closing slash, so that "/lib64" and its like match along with "/lib".
    return path.startsWith(QLatin1String("/lib"));
}

bool folderWritable(const QString& folder)
{
    // access alone would let root through almost anywhere, hence the second test.
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0 && !isSystemFolder(folder);
}

// Without a per-user folder the program's folder is used even when it is not writable. Only the
// per-user folder is created here, not the settings file.
QString chooseIniPath(const QString& appFolder, const QString& perUserFolder, bool programFolderWritable)
{
    if (programFolderWritable || perUserFolder.isEmpty())
        return appFolder + QStringLiteral("DRAVIK.INI");
    QDir().mkpath(perUserFolder);
    QString f = perUserFolder;
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f + QStringLiteral("DRAVIK.INI");
}

} // namespace dravik
