#pragma once
// A temporary folder standing in for the program folder of a window test.
#include <QString>
#include <QStringList>

namespace dravik::test {

// Points AppFolder and IniPath (no settings file yet) into the folder and puts empty stand-in
// "ClickBg.wav" and "message2.wav" there, so that the sounds an effect asks for can be seen.
// False when a file could not be made.
bool useProgramFolder(const QString& folder);

// Puts a sound player into the services object that records the names of the files played (without the folder).
void recordSounds(QStringList& played);

} // namespace dravik::test
