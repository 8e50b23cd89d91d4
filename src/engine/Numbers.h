#pragma once
// Counts as the progress window and the messages show them.
#include <QString>
#include <QtGlobal>

namespace dravik {

// A whole number with thousands grouped by "," ("1,234,567", "0", "-1,234").  The separator is
// fixed rather than taken from the user's locale, so the texts are the same on every desktop.
QString GroupedNumber(qint64 value);

} // namespace dravik
