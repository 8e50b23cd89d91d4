// "Delete All Files Shown" on a large folder: the time from the command to its confirmation
// question (every row marked, every marked file counted), with the question answered No by a
// stand-in for the prompts, so nothing is erased.
//   bench_delete_all [file count] [parent folder] [--rounds N]
#include "BenchArgs.h"
#include "DeletionWait.h"
#include "forms/mainwindow/FileListPanel.h"
#include "forms/mainwindow/frmMain.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "startup/StartupValues.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace dravik;

namespace {

// These ranges repeat the ones the checks hold: takeCountOrFolder() has the 1 to 10000000 and the
// argument loop in main() has the 1 to 100, so a changed limit has to be changed here too.
const char* const Usage =
    "bench_delete_all [file count, 1 to 10000000] [parent folder for the temporary folders] [--rounds N, 1 to 100]";

// Answers No to the question and notes when it came and how many rows were marked then.
class TimedNo final : public Prompts {
public:
    QElapsedTimer clock;
    // Seconds on clock when the question came; -1 means it has not come in this round.
    double askedAfter = -1;
    int markedAtQuestion = -1;
    // Has to be set before a question can arrive, because confirm() reads the rows through it.
    const FileListPanel* list = nullptr;

    // Answers with safeAnswer() so that the command is not held up, and prints the text so that an
    // unexpected message shows in the output.
    MsgAnswer message(const MessageRequest& request) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return safeAnswer(request.buttons);
    }
    bool confirm(const ConfirmRequest&) override
    {
        // The time is taken first, so the walk over the rows below, which can be long on a large
        // folder, is not part of the figure.
        askedAfter = clock.nsecsElapsed() / 1e9;
        markedAtQuestion = 0;
        for (int i = 0; i < list->entryCount(); ++i)
            markedAtQuestion += list->entryMarked(i) ? 1 : 0;
        // No ends the command without erasing, which leaves the same files for the next round.
        return false;
    }
};

// Sorts its own copy, so the caller keeps the order of the rounds. An even count gives the mean of
// the middle two: 0.2, 0.4, 0.6, 0.9 gives 0.5. The vector must not be empty; main() runs at least
// one round.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication is built, which reads it to choose the platform plugin. A
    // value already set is kept, so a run on a real display stays possible.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int count = 100000;
    int rounds = 3;
    QString parent;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--rounds") == 0) {
            if (i + 1 >= argc)
                return bench::refuse(Usage, "%s needs a number", a);
            const auto n = bench::wholeNumber(argv[++i], 1, 100);
            if (!n)
                return bench::refuse(Usage, "not a number of rounds from 1 to 100: \"%s\"", argv[i]);
            rounds = static_cast<int>(*n);
        } else if (a[0] == '-' && a[1] == '-') {
            // Two dashes are needed to count as an option. A word such as "-5" goes on to
            // takeCountOrFolder(), which refuses it as a file count because it does not start with
            // a digit.
            return bench::refuse(Usage, "unknown option \"%s\"", a);
        } else if (const int refused = bench::takeCountOrFolder(Usage, a, positional, count, parent)) {
            return refused;
        }
    }
    if (parent.isEmpty())
        parent = QDir::tempPath();
    QApplication app(argc, argv);
    const QString work = QStringLiteral("Delete All Files Shown, %1 files: to the question").arg(bench::grouped(count));

    // The settings get a folder apart from the files: the listing must hold exactly count entries,
    // and a settings file among them would fail the check made in each round.
    QTemporaryDir settings(parent + QStringLiteral("/dravik-bench-ini-XXXXXX"));
    QTemporaryDir dir(parent + QStringLiteral("/dravik-bench-XXXXXX"));
    if (!dir.isValid() || !settings.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    // Ends in a slash because file names are appended to it directly, as in the next line.
    AppFolder = settings.path() + QLatin1Char('/');
    IniPath = AppFolder + QStringLiteral("DRAVIK.INI");
    const QByteArray folder = QFile::encodeName(dir.path());
    // Plain files (no hidden, read-only or special one), so no other question comes first.
    int made = 0;
    for (int i = 0; i < count; ++i) {
        const QByteArray path = folder + "/file_" + QByteArray::number(i) + ".dat";
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // A file that cannot be opened or fully written is left out of made, and the comparison
        // after the loop then stops the run.
        if (fd < 0)
            continue;
        made += ::write(fd, "data", 4) == 4 ? 1 : 0;
        ::close(fd);
    }
    std::printf("made %d files in %s; %d rounds\n", made, folder.constData(), rounds);
    if (made != count) {
        std::fprintf(stderr, "only %d of %d files could be made: nothing measured\n", made, count);
        // The row is still printed, with "-" for the value, so the figure appears as not measured
        // instead of being absent.
        std::printf("ROW\t%s\t-\tlimit\t-\t1\ts\n", qPrintable(work));
        return 1;
    }

    frmMain::setEndProcess([] {});
    // Set before the window is built and loaded, since the later checks expect its list to hold
    // the files just made.
    StartFolder = NativePath::fromDisplay(dir.path());
    frmMain w;
    w.Load();
    ServicesOverride scope;
    TimedNo no;
    no.list = &w.fileList();
    services().prompts = &no;

    {
        // The marking alone, for the record.
        QElapsedTimer t;
        t.start();
        w.fileList().selectAll();
        std::printf("marking every row alone: %.3f s\n", t.nsecsElapsed() / 1e9);
        t.restart();
        int marked = 0;
        for (int i = 0; i < w.fileList().entryCount(); ++i)
            marked += w.fileList().entryMarked(i) ? 1 : 0;
        std::printf("reading every row's mark: %.3f s (%d marked)\n", t.nsecsElapsed() / 1e9, marked);
        w.fileList().clearSelection();
    }
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        // Each round starts with no row marked and both notes back at -1; otherwise a round in
        // which no question came could pass with the answer of the round before.
        w.fileList().clearSelection();
        no.askedAfter = -1;
        no.markedAtQuestion = -1;
        // Started right before the command, so neither clearing the marks nor the previous round
        // is in the time.
        no.clock.start();
        w.MenuFileDeleteAll_Click();
        // The command runs on a thread of its own and asks through the window.
        if (!test::waitForDeletionEnd(w)) {
            std::fprintf(stderr, "round %d: the command did not end in time\n", r + 1);
            std::printf("ROW\t%s\t-\tlimit\t-\t1\ts\n", qPrintable(work));
            return 1;
        }
        // Counted only when the question came with every row marked and nothing was erased.
        if (no.askedAfter < 0 || no.markedAtQuestion != count || w.fileList().entryCount() != count) {
            std::fprintf(stderr, "round %d: question %s, %d of %d rows marked at it, %d rows after it\n", r + 1,
                         no.askedAfter < 0 ? "never asked" : "asked", no.markedAtQuestion, count,
                         w.fileList().entryCount());
            std::printf("ROW\t%s\t-\tlimit\t-\t1\ts\n", qPrintable(work));
            return 1;
        }
        times.push_back(no.askedAfter);
        std::printf("round %d: the question after %.3f s\n", r + 1, no.askedAfter);
    }
    const double m = median(times);
    std::printf("Delete All Files Shown on %d files: the question after %.3f s (median); goal <= 1 s: %s\n", count, m,
                m <= 1.0 ? "met" : "NOT met");
    // The limit takes the place of a reference tool: its value is 1 s and the allowed ratio is 1,
    // so 0.8 s passes and 1.2 s does not.
    std::printf("ROW\t%s\t%.4g\tlimit\t1\t1\ts\n", qPrintable(work), m);
    return 0;
}
