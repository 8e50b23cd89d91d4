#pragma once
// DRAVIK.INI: the start-up setting and the placement of a window.
#include "platform/Window.h"

#include <QString>

#include <optional>

namespace dravik {

inline constexpr const char* NotPreviouslyLoaded = "NOT PREVIOUSLY LOADED";

// WINDOWS module: the profile read with the 255-character buffer (values cut to 254).
QString ReadIniValue(const QString& section, const QString& key, const QString& defaultValue, const QString& file);

// MODULE1: sets ShowQuickStart when the setting reads "YES" in any case.
void LoadStartupSettings();

// "Verify Erase" in section General of the settings file: whether each erased file is read back
// from the disk before it is deleted.  On unless it reads "NO" in any case.
bool ReadVerifyErase(const QString& file);

// "Play Sounds" in section General: whether the windows' clicks and chimes are heard.  On unless it
// reads "NO" in any case.
bool ReadPlaySounds(const QString& file);

// One 8-character placement field: "00001200", or "-0000045" below zero.
QString formatPlacementField(double value);
// The 32-character placement text of left, top, width and height.
QString formatPlacement(double left, double top, double width, double height);
// The number at the start of a field: blanks ignored, optional sign, digits, optional
// decimal part; 0 when there is none.  The caller takes the floor.
double readPlacementNumber(const QString& field);

// Whether WindowPosition reads the saved placement into the window or writes the window's own.
enum class Placement { Restore, Save };

// MODULE1: restores the window's placement from IniPath (or centres it when none is saved), or
// saves it.  A caption of blanks only: nothing is read or written.
// A stored placement that shows the window: 32 characters of four signed fields, a size that
// fits the screen and a title bar on it; nothing otherwise.
struct PlacementRect {
    double left, top, width, height;
};
std::optional<PlacementRect> readPlacement(const QString& value, double screenWidth, double screenHeight);

void WindowPosition(TwipsWindow& window, Placement mode);
// Whether IniPath holds a placement of the window (readable or not).
bool PlacementSaved(const TwipsWindow& window);
// The placement text of the window as it stands.
QString CurrentPlacement(const TwipsWindow& window);

// Where the program folder and the settings file are.
QString appFolderFrom(const QString& executableFolder);
// AppFolder + "DRAVIK.INI" when the program folder is writable, otherwise DRAVIK.INI in the
// per-user configuration folder (created when missing).
QString chooseIniPath(const QString& appFolder, const QString& perUserFolder, bool programFolderWritable);
// Whether the program may keep its settings file in the folder: the user can write it, and it is
// not a folder of the system (the installed program's folder under /usr or /opt, /etc ...), which
// not even root writes settings into.
bool folderWritable(const QString& folder);
// A folder of the installed system: below /usr, /opt, /etc, /bin, /sbin, /lib*, /boot or /srv.
bool isSystemFolder(const QString& folder);

} // namespace dravik
