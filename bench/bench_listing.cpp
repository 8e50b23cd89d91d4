// The main window's file list against `ls`: 100,000 files listed in name order against `ls -l`
// and in date order against `ls -lt`, on the same folder, interleaved round by round, medians;
// the peak memory of that listing; and a folder of 1,000,000 files: the longest time the window
// does not answer (a timer on its thread) while it is listed, and the peak memory meanwhile.
//   bench_listing [file count] [parent folder] [--rounds N] [--big-files N]
#include "BenchArgs.h"
#include "forms/mainwindow/FileListPanel.h"
#include "forms/mainwindow/FolderList.h"
#include "forms/mainwindow/frmMain.h"
#include "startup/StartupValues.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace dravik;

namespace {

const char* const Usage = "bench_listing [file count, 1 to 10000000] [parent folder for the temporary folders] "
                          "[--rounds N, 1 to 100] [--big-files N, 1 to 10000000 (default 1000000)]";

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

// Starts the peak of resident memory afresh from what is resident now; false where the kernel
// cannot (the peak is then the process's whole peak, which is never less).
bool resetPeakMemory()
{
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, "5", 1) == 1;
    ::close(fd);
    return ok;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A mix of what a folder holds: sizes from empty to megabytes (sparse, so cheap to make), times
// over three years, a tenth hidden, a seventh read-only.  Returns how many files were made.
int makeFiles(const QByteArray& folder, int count, bool mixed)
{
    int made = 0;
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> kind(0, 99);
    const time_t now = ::time(nullptr);
    for (int i = 0; i < count; ++i) {
        const QByteArray name = (i % 10 == 3 ? "." : "") + QByteArray("file_") + QByteArray::number(i) + ".dat";
        const QByteArray path = folder + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            continue;
        if (mixed) {
            const int k = kind(rng);
            const off_t size = k < 60 ? k * 17 : k < 90 ? 1000 + k * 5000 : static_cast<off_t>(k) * 3000000;
            if (size > 0 && ::ftruncate(fd, size) != 0) {
                ::close(fd);
                continue;
            }
            struct timespec times[2];
            times[0].tv_sec = now - static_cast<time_t>(rng() % (3 * 365 * 86400));
            times[0].tv_nsec = 0;
            times[1] = times[0];
            ::futimens(fd, times);
            if (i % 7 == 5)
                ::fchmod(fd, 0444);
        }
        ::close(fd);
        ++made;
    }
    return made;
}

// Runs `ls <flag> folder` with its output thrown away; returns seconds, or -1 when ls failed.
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
    const double s = t.nsecsElapsed() / 1e9;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? s : -1;
}

void row(const QString& work, double value, const char* reference, double referenceValue, double goal, const char* unit)
{
    std::printf("ROW\t%s\t%.4g\t%s\t%.4g\t%g\t%s\n", qPrintable(work), value, reference, referenceValue, goal, unit);
}

void unmeasured(const QString& work, const char* reference, double goal, const char* unit)
{
    std::printf("ROW\t%s\t-\t%s\t-\t%g\t%s\n", qPrintable(work), reference, goal, unit);
}

// The longest gap between two ticks of a timer on the window's thread while work runs, in ms.
template <typename Work> double longestGapMs(Work work)
{
    QTimer tick;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start(5);
    clock.start();
    work();
    longest = std::max(longest, clock.nsecsElapsed() - last); // the stretch up to the end as well
    tick.stop();
    return longest / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int count = 100000;
    int bigCount = 1000000;
    int rounds = 3;
    QString parent;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--rounds") == 0 || std::strcmp(a, "--big-files") == 0) {
            const bool isRounds = std::strcmp(a, "--rounds") == 0;
            if (i + 1 >= argc)
                return bench::refuse(Usage, "%s needs a number", a);
            const auto n = bench::wholeNumber(argv[++i], 1, isRounds ? 100 : 10000000);
            if (!n)
                return bench::refuse(Usage,
                                     isRounds ? "not a number of rounds from 1 to 100: \"%s\""
                                              : "not a file count from 1 to 10000000: \"%s\"",
                                     argv[i]);
            (isRounds ? rounds : bigCount) = static_cast<int>(*n);
        } else if (a[0] == '-' && a[1] == '-') {
            return bench::refuse(Usage, "unknown option \"%s\"", a);
        } else if (const int refused = bench::takeCountOrFolder(Usage, a, positional, count, parent)) {
            return refused;
        }
    }
    if (parent.isEmpty())
        parent = QDir::tempPath();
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
    const QString nameWork = QStringLiteral("list %1 files, name order").arg(bench::grouped(count));
    const QString dateWork = QStringLiteral("list %1 files, date order").arg(bench::grouped(count));
    const QString memoryWork = QStringLiteral("list %1 files, peak memory").arg(bench::grouped(count));

    QElapsedTimer make;
    make.start();
    const int made = makeFiles(folder, count, true);
    std::printf("made %d files in %s (%.1f s); %d rounds\n", made, folder.constData(), make.nsecsElapsed() / 1e9,
                rounds);
    std::fflush(stdout);
    if (made != count) {
        std::fprintf(stderr, "only %d of %d files could be made: nothing measured\n", made, count);
        unmeasured(nameWork, "ls -l", 0.5, "s");
        unmeasured(dateWork, "ls -lt", 0.5, "s");
        unmeasured(memoryWork, "limit", 1, "MB");
        return 1;
    }

    frmMain::setEndProcess([] {});
    StartFolder = NativePath::fromDisplay(dir.path());
    const bool peakResets = resetPeakMemory();
    auto w = std::make_unique<frmMain>();
    w->Load(); // lists once in name order (warms the caches as ls's first run does)
    timeLs("-l", folder);

    // Refresh (F5): the folder is read again (names, status, subfolders) and the list rebuilt;
    // it returns once the list shows every line.
    const auto refresh = [&] {
        QElapsedTimer t;
        t.start();
        w->MenuFileRefresh_Click();
        return t.nsecsElapsed() / 1e9;
    };
    std::vector<double> dravikName, lsName, dravikDate, lsDate;
    for (int r = 0; r < rounds; ++r) {
        dravikName.push_back(refresh());
        lsName.push_back(timeLs("-l", folder));
    }
    const int nameLines = w->fileList().entryCount();
    w->MenuFileSort_Click(); // to date order (one build, not timed)
    for (int r = 0; r < rounds; ++r) {
        dravikDate.push_back(refresh());
        lsDate.push_back(timeLs("-lt", folder));
    }
    const int dateLines = w->fileList().entryCount();
    const long hwm = statusKb("VmHWM:");
    const bool lsFailed = std::any_of(lsName.begin(), lsName.end(), [](double s) { return s < 0; }) ||
                          std::any_of(lsDate.begin(), lsDate.end(), [](double s) { return s < 0; });

    // A list that does not show every file measured less work than it claims: nothing is judged.
    if (nameLines != count || dateLines != count || lsFailed) {
        std::fprintf(stderr, "the list showed %d lines in name order and %d in date order for %d files%s\n", nameLines,
                     dateLines, count, lsFailed ? "; ls failed" : "");
        unmeasured(nameWork, "ls -l", 0.5, "s");
        unmeasured(dateWork, "ls -lt", 0.5, "s");
        unmeasured(memoryWork, "limit", 1, "MB");
        return 1;
    }
    const double mName = median(dravikName), mLsName = median(lsName);
    const double mDate = median(dravikDate), mLsDate = median(lsDate);
    std::printf("name order: refresh %.3f s (%d lines)   ls -l : %.3f s   ratio %.2f\n", mName, nameLines, mLsName,
                mName / mLsName);
    std::printf("date order: refresh %.3f s (%d lines)   ls -lt: %.3f s   ratio %.2f\n", mDate, dateLines, mLsDate,
                mDate / mLsDate);
    std::printf("peak memory of the listing: %.1f MB%s\n", hwm / 1024.0,
                peakResets ? " (from the window's creation)" : " (whole process)");
    std::printf("goals: ratio <= 0.5 (%s, %s), peak <= 100 MB (%s)\n", mName <= 0.5 * mLsName ? "met" : "NOT met",
                mDate <= 0.5 * mLsDate ? "met" : "NOT met", hwm <= 100 * 1024 ? "met" : "NOT met");
    row(nameWork, mName, "ls -l", mLsName, 0.5, "s");
    row(dateWork, mDate, "ls -lt", mLsDate, 0.5, "s");
    row(memoryWork, hwm / 1024.0, "limit", 100, 1, "MB");
    std::fflush(stdout);

    // The large folder: a window that answers throughout, in bounded memory.
    const QString gapWork =
        QStringLiteral("list %1 files, longest time the window does not answer").arg(bench::grouped(bigCount));
    const QString bigMemoryWork = QStringLiteral("list %1 files, peak memory").arg(bench::grouped(bigCount));
    w.reset();
    dir.remove();
    QTemporaryDir bigDir(parent + QStringLiteral("/dravik-bench-big-XXXXXX"));
    const QByteArray big = QFile::encodeName(bigDir.path());
    make.restart();
    const int bigMade = bigDir.isValid() ? makeFiles(big, bigCount, false) : 0;
    std::printf("made %d empty files in %s (%.1f s)\n", bigMade, big.constData(), make.nsecsElapsed() / 1e9);
    std::fflush(stdout);
    if (bigMade != bigCount) {
        std::fprintf(stderr, "only %d of %d files could be made: nothing measured\n", bigMade, bigCount);
        unmeasured(gapWork, "limit", 1, "ms");
        unmeasured(bigMemoryWork, "limit", 1, "MB");
        return 1;
    }
    StartFolder = NativePath::fromDisplay(settings.path()); // opens on a small folder
    resetPeakMemory();
    w = std::make_unique<frmMain>();
    w->Load();
    std::vector<double> gaps, times;
    bool allListed = true;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        // Opening the folder, then (from the second round) refreshing it.
        gaps.push_back(longestGapMs([&] {
            if (r == 0)
                w->folderList().setPath(NativePath(big));
            else
                w->MenuFileRefresh_Click();
        }));
        times.push_back(t.nsecsElapsed() / 1e9);
        allListed = allListed && w->fileList().entryCount() == bigCount;
    }
    const long bigHwm = statusKb("VmHWM:");
    // The same timer with nothing to do, as long as one listing took: what the machine's own
    // load takes from an answer (other programs on the same processors).
    const double idleGap = longestGapMs([&] {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < static_cast<qint64>(median(times) * 1000))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    if (!allListed) {
        std::fprintf(stderr, "the list showed %d lines for %d files\n", w->fileList().entryCount(), bigCount);
        unmeasured(gapWork, "limit", 1, "ms");
        unmeasured(bigMemoryWork, "limit", 1, "MB");
        return 1;
    }
    std::printf("%d files: listed in %.2f s (median); longest time without an answer %.0f ms (median of the "
                "rounds' longest); peak memory %.1f MB\n",
                bigCount, median(times), median(gaps), bigHwm / 1024.0);
    std::printf("the same timer on an idle window for as long: longest gap %.0f ms (the machine's load)\n", idleGap);
    std::printf("goals: longest gap <= 200 ms (%s), peak <= 1024 MB (%s)\n", median(gaps) <= 200 ? "met" : "NOT met",
                bigHwm <= 1024 * 1024 ? "met" : "NOT met");
    row(gapWork, median(gaps), "limit", 200, 1, "ms");
    row(bigMemoryWork, bigHwm / 1024.0, "limit", 1024, 1, "MB");
    return 0;
}
