// Times the main window's file list build on 100,000 files, in name order and in date order,
// against `ls -l` and `ls -lt` on the same folder, and reports peak memory.
//   bench_listing [file count] [parent folder for the temporary folder]
#include "BenchArgs.h"
#include "browser/FileList.h"
#include "forms/mainwindow/FileListPanel.h"
#include "forms/mainwindow/frmMain.h"
#include "platform/Events.h"
#include "startup/StartupValues.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dravik;

namespace {

long statusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    return -1;
}

// Returns how many files were made.
int makeFiles(const QByteArray& folder, int count)
{
    int made = 0;
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> kind(0, 99);
    const time_t now = ::time(nullptr);
    for (int i = 0; i < count; ++i) {
        QByteArray name = (i % 10 == 3 ? "." : "") + QByteArray("file_") + QByteArray::number(i) + ".dat";
        const QByteArray path = folder + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            continue;
        // A mix of sizes: mostly small, some of kilobytes and megabytes (sparse, so cheap to make).
        const int k = kind(rng);
        off_t size = k < 60 ? k * 17 : k < 90 ? 1000 + k * 5000 : static_cast<off_t>(k) * 3000000;
        if (size > 0 && ::ftruncate(fd, size) != 0)
            size = 0;
        ::close(fd);
        struct timespec times[2];
        times[0].tv_sec = now - static_cast<time_t>(rng() % (3 * 365 * 86400));
        times[0].tv_nsec = 0;
        times[1] = times[0];
        ::utimensat(AT_FDCWD, path.constData(), times, 0);
        if (i % 7 == 5)
            ::chmod(path.constData(), 0444);
        ++made;
    }
    return made;
}

// Runs `ls <flag> folder` with its output thrown away; returns seconds.
double timeLs(const char* flag, const QByteArray& folder)
{
    QElapsedTimer t;
    t.start();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::execlp("ls", "ls", flag, folder.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return t.nsecsElapsed() / 1e9;
}

template <typename F> double best(int runs, F f)
{
    double b = 1e30;
    for (int i = 0; i < runs; ++i)
        b = std::min(b, f());
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* usage = "bench_listing [file count, 1 to 10000000] [parent folder for the temporary folder]";
    if (argc > 3)
        return bench::refuse(usage, "too many arguments (%s ...)", argv[3]);
    int count = 100000;
    if (argc > 1) {
        const auto n = bench::wholeNumber(argv[1], 1, 10000000);
        if (!n)
            return bench::refuse(usage, "not a file count from 1 to 10000000: \"%s\"", argv[1]);
        count = static_cast<int>(*n);
    }
    const QString parent = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath();
    if (!bench::isFolder(parent))
        return bench::refuse(usage, "not a writable folder: \"%s\"", qPrintable(parent));
    QApplication app(argc, argv);

    QTemporaryDir settings(parent + QStringLiteral("/dravik-bench-ini-XXXXXX"));
    QTemporaryDir dir(parent + QStringLiteral("/dravik-bench-XXXXXX"));
    if (!dir.isValid() || !settings.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    AppFolder = settings.path() + QLatin1Char('/');
    IniPath = AppFolder + QStringLiteral("DRAVIK.INI");
    const QByteArray folder = QFile::encodeName(dir.path());

    QElapsedTimer make;
    make.start();
    const int made = makeFiles(folder, count);
    std::printf("made %d files in %s (%.1f s)\n", made, folder.constData(), make.nsecsElapsed() / 1e9);
    if (made != count) {
        std::fprintf(stderr, "only %d of %d files could be made: nothing measured\n", made, count);
        return 1;
    }
    const long baseHwm = statusKb("VmHWM:");

    // The core build alone, without letting events run, for comparison.
    const QList<NativePath> names = listFileNames(folder);
    QElapsedTimer core;
    core.start();
    FileListResult r = buildFileList(folder, names, SortOrder::ByName);
    const double coreName = core.nsecsElapsed() / 1e9;
    r = FileListResult();

    // What letting events run once per file costs on its own.
    QElapsedTimer ev;
    ev.start();
    for (int i = 0; i < count; ++i)
        DoEvents();
    const double eventsTime = ev.nsecsElapsed() / 1e9;

    frmMain::setEndProcess([] {});
    StartFolder = NativePath::fromDisplay(dir.path());
    frmMain w;
    w.Load(); // builds once in name order (warms the caches as ls's first run does)
    const int runs = 3;

    // Refresh: the folder is read again (names, subfolders) and the list rebuilt.
    const double nameTime = best(runs, [&] {
        QElapsedTimer t;
        t.start();
        w.MenuFileRefresh_Click();
        return t.nsecsElapsed() / 1e9;
    });
    const int nameLines = w.fileList().entryCount();
    w.MenuFileSort_Click(); // to date order (one build, not timed)
    const double dateTime = best(runs, [&] {
        QElapsedTimer t;
        t.start();
        w.MenuFileRefresh_Click();
        return t.nsecsElapsed() / 1e9;
    });
    const int dateLines = w.fileList().entryCount();
    const long hwm = statusKb("VmHWM:");

    const double lsName = best(runs, [&] { return timeLs("-l", folder); });
    const double lsDate = best(runs, [&] { return timeLs("-lt", folder); });
    struct rusage children {};
    ::getrusage(RUSAGE_CHILDREN, &children);

    // A list that does not show every file measured less work than it claims: no goal is judged.
    if (nameLines != count || dateLines != count) {
        std::fprintf(stderr, "the list showed %d lines in name order and %d in date order for %d files\n", nameLines,
                     dateLines, count);
        return 1;
    }
    std::printf("core build, name order, no events: %.3f s; %d DoEvents alone: %.3f s\n", coreName, count, eventsTime);
    std::printf("FillFileList (refresh) name order: %.3f s  (%d lines)   ls -l : %.3f s   ratio %.2f\n", nameTime,
                nameLines, lsName, nameTime / lsName);
    std::printf("FillFileList (refresh) date order: %.3f s  (%d lines)   ls -lt: %.3f s   ratio %.2f\n", dateTime,
                dateLines, lsDate, dateTime / lsDate);
    std::printf("peak memory: listing process VmHWM %.1f MB (%.1f MB before the window), ls max RSS %.1f MB\n",
                hwm / 1024.0, baseHwm / 1024.0, children.ru_maxrss / 1024.0);
    std::printf("goals: ratio <= 1.5 (%s, %s), listing peak <= 150 MB (%s)\n",
                nameTime <= 1.5 * lsName ? "met" : "NOT met", dateTime <= 1.5 * lsDate ? "met" : "NOT met",
                hwm <= 150 * 1024 ? "met" : "NOT met");
    return 0;
}
