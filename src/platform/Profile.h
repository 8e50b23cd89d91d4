#pragma once
// The profile (INI) functions: sections and keys matched without regard to case; a write
// creates the file, the section or the key and replaces a value; new sections go at the end.
#include <QString>

namespace dravik {

// The value of section/key in the file, or the default when the file, section or key is
// missing.  Values come back cut to 254 characters.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& file);

// Writes key=value into the section; false when the file could not be written.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value, const QString& file);

} // namespace dravik
