#pragma once
// The one line under a confirmation's question that says what a Yes will take away, built from
// the counts the delete command has at hand when it asks.
#include <QString>
#include <QtGlobal>

namespace dravik {

// A byte count in decimal units with one decimal ("4.2 MB"); under 1,000 in bytes ("1 byte",
// "512 bytes").
QString SizeText(qint64 bytes);

// Marked files of one folder: "3 files, 4.2 MB, in /home/me/Old".
QString MarkedFilesLine(qint64 files, qint64 bytes, const QString& folder);

// A whole folder, its subfolders counted at every depth and its files likewise:
// "the folder /home/me/Old with 12 folders and 310 files".
QString WholeFolderLine(const QString& folder, qint64 subfolders, qint64 files);

} // namespace dravik
