#pragma once
// GoogleTest executables have no application object; letting events run (DoEvents, queued
// presses of Cancel) needs one.  Made once, for the whole executable.
#include <QCoreApplication>

namespace dravik::test {

inline void ensureCoreApplication()
{
    static int argc = 1;
    static char name[] = "dravik-test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

} // namespace dravik::test
