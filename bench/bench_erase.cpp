// Speed and memory of the eraser against the usual tools, on the same disk in the same run, each
// tool on its own fresh copy of identical files, the tools taking turns in every round (medians):
//   (a) 5,000 files of 4 KiB marked in one folder, the whole delete command (the real progress
//       window, offscreen) vs the same steps done one file at a time with one flush each (built
//       in below), and vs shred -n 0 -z -u on them all;
//   (b) a tree of 10,000 files of 1 to 64 KiB in 100 folders, the whole folder deletion vs
//       find TREE -type f -exec shred -n 0 -z -u {} + && rm -r TREE, with and without the
//       progress window's closing pause (2.1 s of animation at the end);
//   (c) one 1 GiB file marked alone, the delete command (up to the closing pause) without and
//       with the read-back vs dd (conv=notrunc,fdatasync) + rm, and the peak memory above idle.
// Besides its text it prints one ROW line per figure (work, Dravik, reference, its value, goal,
// unit) for the one-table runner.
// Usage: bench_erase [folder] [--rounds N] [--big-mib N] [--files N] [--tree-files N]
//                    [--tree-folders N] [--in-flight N] [--skip-big] [--skip-files] [--skip-tree]
// The folder defaults to the temp folder, or to a folder beside this program when the temp
// folder is a tmpfs (memory, not a disk).
#include "BenchArgs.h"
#include "deletion/DeletionEngine.h"
#include "deletion/Eraser.h"
#include "forms/deletion/StatusForm.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "startup/StartupValues.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

using namespace dravik;

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock does not jump when the system time is set, so a long run cannot give a wrong or
// negative length.
double since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double seconds(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return since(start);
}

// Ends the whole benchmark with status 1. A tool that did not finish its work would otherwise
// enter the medians with a time that looks good.
[[noreturn]] void die(const std::string& what)
{
    std::fprintf(stderr, "bench_erase: %s\n", what.c_str());
    std::exit(1);
}

// Writes a file of the pattern; without sync: the caller syncs once for a whole set.
void makeFile(const std::string& path, qint64 size, bool sync = false)
{
    // Built once, on the first call, and shared by all files. The text is repeated past 1 MiB and
    // then cut to exactly that, so its last repeat may be incomplete.
    static const std::string block = [] {
        std::string b;
        while (b.size() < (1u << 20))
            b += "DRAVIK-BENCH-";
        b.resize(1u << 20);
        return b;
    }();
    const int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        die(path + ": " + std::strerror(errno));
    for (qint64 done = 0; done < size;) {
        // A 4096-byte file takes one write of 4096 bytes; 1 GiB takes 1024 writes of the whole
        // block. A size of 0 skips the loop and leaves an empty file.
        const qint64 n = std::min<qint64>(static_cast<qint64>(block.size()), size - done);
        if (::write(fd, block.data(), static_cast<size_t>(n)) != n)
            die(path + ": write failed");
        done += n;
    }
    if (sync)
        ::fsync(fd);
    ::close(fd);
}

// True when the command line ended with status 0. The timed commands ignore the result, and their
// callers look at what is left on the disk instead; the search for installed tools relies on it.
bool shell(const std::string& command)
{
    if (std::system(command.c_str()) == 0)
        return true;
    std::fprintf(stderr, "command failed: %s\n", command.c_str());
    return false;
}

// Reads one "Name:   value kB" line of this process's status. The colon is part of the key so that
// a longer name with the same beginning does not match, and atol skips the blanks before the
// number and stops at the unit. Gives -1 when there is no such line.
long statusKiB(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + key.size());
    return -1;
}

// Writing 5 here makes Linux set the peak resident size (VmHWM) back to the present one. Without
// it the peak of an earlier section or round would be reported again. The stream closes on return,
// so the reset is done before the caller reads its idle value.
bool resetPeak()
{
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    return static_cast<bool>(out);
}

bool isEmptyOrGone(const std::string& path)
{
    QDir d(QString::fromStdString(path));
    // Hidden and system entries are asked for by name because a leftover dot file or a dangling
    // link must count as something left behind.
    return !d.exists() || d.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// The figures of one tool, one per round. The median keeps a single slow round from deciding the
// result: 1.0, 1.1, 5.0 gives 1.1.
struct Series {
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    double median() const
    {
        // -1 stands for no figure; row() and limitRow() print "-" for an empty series.
        if (values.empty())
            return -1;
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    bool empty() const { return values.empty(); }
};

constexpr double NoGoal = -1; // a figure only reported

// One line for the one-table runner; a figure without work done is shown as "-", and so is the
// goal of a figure that has none.
void row(const char* work, const Series& dravik, const char* reference, const Series& ref, double goal,
         const char* unit)
{
    // The goal is the largest allowed ratio of Dravik's figure to the reference's: with a goal of
    // 0.5, 1.2 s against 3.0 s is 0.4 and meets it. NoGoal is compared exactly, which works
    // because callers pass that same constant.
    const std::string goalText = goal == NoGoal ? std::string("-") : QString::number(goal).toStdString();
    if (dravik.empty() || ref.empty() || dravik.median() <= 0 || ref.median() <= 0)
        std::printf("ROW\t%s\t-\t%s\t-\t%s\t%s\n", work, reference, goalText.c_str(), unit);
    else
        std::printf("ROW\t%s\t%.3f\t%s\t%.3f\t%s\t%s\n", work, dravik.median(), reference, ref.median(),
                    goalText.c_str(), unit);
}

// For a figure judged against a fixed limit instead of another tool. The limit fills the
// reference's column and the allowed ratio is 1, so 40 against a limit of 64 is 0.625 and passes.
void limitRow(const char* work, const Series& value, double limit, const char* unit)
{
    if (value.empty())
        std::printf("ROW\t%s\t-\tlimit\t%g\t1\t%s\n", work, limit, unit);
    else
        std::printf("ROW\t%s\t%.2f\tlimit\t%g\t1\t%s\n", work, value.median(), limit, unit);
}

// The main window as the delete commands use it: an open folder whose listed entries are all
// marked (none for a folder deletion).
class BenchMainWindow final : public MainWindowPort {
public:
    BenchMainWindow(NativePath folder, QList<NativePath> names) : m_folder(std::move(folder)), m_names(std::move(names))
    {}
    // Gives the present folder, which OpenParentFolder() may have moved up since the window was
    // built.
    NativePath FolderPath() override { return m_folder; }
    FolderId FolderIdentity() override { return folderIdOf(m_folder); }
    void OpenHighlightedFolder() override {}
    void OpenParentFolder() override { m_folder = m_folder.parent(); }
    void RefreshFolderList() override { ++folderRefreshes; }
    void MenuFileRefresh_Click() override { ++refreshes; }
    void RepaintMainWindow() override {}
    int EntryCount() override { return static_cast<int>(m_names.size()); }
    // Every listed entry counts as marked, which makes the delete command take the whole list
    // without MarkAllEntries() having anything to do.
    bool IsMarked(int) override { return true; }
    void MarkAllEntries() override {}
    // QList::value() gives an empty path for an index out of range, where at() would stop the
    // program.
    NativePath EntryName(int index) override { return m_names.value(index); }
    // Reports the warning as already shown.
    bool SpecialWarningShown() override { return true; }
    void SetSpecialWarningShown(bool) override {}
    long refreshes = 0, folderRefreshes = 0;

private:
    NativePath m_folder;
    QList<NativePath> m_names;
};

// Yes to the first confirmation (the deletion), No to any later one (removing the emptied
// folder); any message is counted (a retry question means a file was not erased).
class BenchPrompts final : public Prompts {
public:
    MsgAnswer message(const MessageRequest& request) override
    {
        ++messages;
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        // The answer lets the run go on, but the count stays: main() ends with status 1 if there
        // was any message, even when all figures were printed.
        return safeAnswer(request.buttons);
    }
    // The count goes up with each question, so it has to be set back to 0 before each delete
    // command; otherwise the second command's own confirmation would be answered No and nothing
    // would be erased.
    bool confirm(const ConfirmRequest&) override { return confirms++ == 0; }
    int messages = 0, confirms = 0;
};

// The real progress window, noting when the closing display begins: the last time the
// "Erasing Data in:" line is hidden, which is the first step of the closing animation.
class TimedView final : public ProgressView {
public:
    void setCaption(const QString& c) override { m_view.setCaption(c); }
    QString text(ProgressLine l) override { return m_view.text(l); }
    void setText(ProgressLine l, const QString& t) override { m_view.setText(l, t); }
    bool isVisible(ProgressLine l) override { return m_view.isVisible(l); }
    void setVisible(ProgressLine l, bool v) override
    {
        // Each hiding overwrites the one before, so the last one stands when the command returns.
        // The time is noted before the call is passed on, which keeps the hiding itself out of the
        // figure.
        if (l == ProgressLine::ErasingData && !v)
            closing = Clock::now();
        m_view.setVisible(l, v);
    }
    void repaint(ProgressLine l) override { m_view.repaint(l); }
    int trackWidth() override { return m_view.trackWidth(); }
    int filledWidth() override { return m_view.filledWidth(); }
    void setFilledWidth(int w) override { m_view.setFilledWidth(w); }
    bool flareVisible() override { return m_view.flareVisible(); }
    void setFlareVisible(bool v) override { m_view.setFlareVisible(v); }
    void repaintFlare() override { m_view.repaintFlare(); }
    bool cancelVisible() override { return m_view.cancelVisible(); }
    void hideCancel() override { m_view.hideCancel(); }
    void setCancelHandler(std::function<void()> h) override { m_view.setCancelHandler(std::move(h)); }
    void unload() override { m_view.unload(); }
    bool isLoaded() const override { return m_view.isLoaded(); }
    Clock::time_point closing{};

private:
    StatusFormView m_view;
};

// The reference for many small files: the eraser's steps on one file after another, each with
// its own flush (and read-back), in plain system calls.
class OneAtATime {
public:
    // The filler serves the overwriting and the comparing: 204800 bytes cover one full block, and
    // the longest extra run, 1099 bytes, fits as well.
    explicit OneAtATime(bool verify) : m_verify(verify), m_fill(204800 + 1100, ' ')
    {
        void* p = nullptr;
        // Direct reads need an aligned buffer, which a plain string does not promise. The block
        // length suits them too, as 204800 is 50 times 4096.
        if (::posix_memalign(&p, 4096, 204800) != 0)
            die("out of memory");
        m_read = static_cast<char*>(p);
    }
    ~OneAtATime() { std::free(m_read); }

    // Erases every regular file of the folder; returns how many are gone.
    long eraseFolder(const std::string& folder, const std::vector<std::string>& names)
    {
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (dir < 0)
            die(folder + ": cannot open");
        long gone = 0;
        // The folder is flushed once after the last file, so the renames and removals reach the
        // disk inside the measured time, while each file's data has its own flush in eraseOne().
        for (const std::string& name : names)
            gone += eraseOne(dir, name);
        ::fsync(dir);
        ::close(dir);
        return gone;
    }

private:
    // Overwrites the file in place, writes a run of random length past its end, flushes,
    // optionally reads back, then renames and removes it. Any step that fails before the rename
    // leaves the file under its own name and gives false, so eraseFolder() returns a smaller count
    // and main() stops.
    bool eraseOne(int dir, const std::string& name)
    {
        struct stat st {};
        // A link, folder or device is refused here, without following a link.
        if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            return false;
        const int fd = ::openat(dir, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        // The check is repeated on the opened file, since the name could have come to mean
        // something else after the first look. The size is also taken from here.
        struct stat opened {};
        bool ok = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
        const qint64 size = opened.st_size;
        for (qint64 at = 0; ok && at < size; at += 204800) {
            // The last block is cut to what remains: a file of 300000 bytes is written as 204800
            // and then 95200.
            const size_t n = static_cast<size_t>(std::min<qint64>(204800, size - at));
            ok = ::pwrite(fd, m_fill.data(), n, at) == static_cast<ssize_t>(n);
        }
        // Gives 101 to 1099 bytes. The run starts on the file's last byte, so a 4096-byte file
        // ends up between 4196 and 5194 bytes long. An empty file gets no run.
        const size_t run = 100 + static_cast<size_t>(m_rng() % 999 + 1);
        if (ok && size > 0)
            ok = ::pwrite(fd, m_fill.data(), run, size - 1) == static_cast<ssize_t>(run);
        // Has to come before the read-back: the direct read is meant to see what reached the disk,
        // not what is still waiting in memory.
        ok = ok && ::fdatasync(fd) == 0;
        if (ok && m_verify) {
            // A second descriptor is opened because O_DIRECT goes around the page cache; reading
            // through the first one would mostly return the bytes just written from memory.
            const int rd = ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_DIRECT | O_CLOEXEC);
            ok = rd >= 0;
            for (qint64 at = 0; ok;) {
                const ssize_t n = ::pread(rd, m_read, 204800, at);
                if (n <= 0)
                    break;
                // Compares as many bytes as were read. Blocks and extra run alike consist of
                // blanks, so each read can be held against the start of the filler, whatever its
                // offset.
                ok = std::memcmp(m_read, m_fill.data(), static_cast<size_t>(n)) == 0;
                at += n;
            }
            if (rd >= 0)
                ::close(rd);
        }
        // The close stands first so that it happens even after a failed step; with the operands
        // swapped, a failure would leave the descriptor open.
        ok = ::close(fd) == 0 && ok;
        if (!ok)
            return false;
        // The new name is a number from 1 to 99999999. RENAME_NOREPLACE refuses a name already in
        // use, and another number is then drawn, so no other file of the folder is overwritten by
        // the rename.
        std::string random;
        do
            random = std::to_string(m_rng() % 99999999 + 1);
        while (::renameat2(dir, name.c_str(), dir, random.c_str(), RENAME_NOREPLACE) != 0 && errno == EEXIST);
        ::unlinkat(dir, random.c_str(), 0);
        // Success is judged by the old name being gone, so a rename that failed for another reason
        // than a taken name counts as not erased.
        return ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0;
    }

    bool m_verify;
    std::string m_fill;
    char* m_read = nullptr;
    // The fixed seed gives the same run lengths and names each time an object is built, so the
    // rounds do the same work.
    std::mt19937 m_rng{7};
};

// The same tree for every tool: folder names d000.., file names f00000.., sizes drawn once.
void makeTree(const std::string& top, const std::vector<qint64>& sizes, int folders)
{
    // The top path must end in a slash, because folder and file names are appended to it directly.
    QDir().mkpath(QString::fromStdString(top));
    for (int d = 0; d < folders; ++d) {
        char name[16];
        std::snprintf(name, sizeof name, "d%03d/", d);
        QDir().mkpath(QString::fromStdString(top + name));
    }
    for (size_t i = 0; i < sizes.size(); ++i) {
        char name[32];
        // Files are dealt out to the folders in turn: with 100 folders, file 205 becomes
        // d005/f00205. The folders' file counts therefore differ by at most one.
        std::snprintf(name, sizeof name, "d%03d/f%05zu", static_cast<int>(i % folders), i);
        makeFile(top + name, sizes[i]);
    }
}

// The folder must end in a slash, as names are appended directly. The names are returned without
// it, because both the main window's list and the one-at-a-time reference take them relative to
// the folder.
std::vector<std::string> makeFlat(const std::string& folder, int files, qint64 size)
{
    QDir().mkpath(QString::fromStdString(folder));
    std::vector<std::string> names;
    for (int i = 0; i < files; ++i) {
        names.push_back("f" + std::to_string(i));
        makeFile(folder + names.back(), size);
    }
    return names;
}

// The tools of one section take turns: in round r the order starts at tool r.
void inTurns(int round, const std::vector<std::function<void()>>& tools)
{
    for (size_t i = 0; i < tools.size(); ++i)
        tools[(i + static_cast<size_t>(round)) % tools.size()]();
}

} // namespace

int main(int argc, char** argv)
{
    // The deletions run the real progress window; without a display it draws offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* usage = "bench_erase [folder] [--rounds N] [--big-mib N] [--files N] [--tree-files N] "
                        "[--tree-folders N] [--in-flight N] [--skip-big] [--skip-files] [--skip-tree]";
    QString base;
    int rounds = 3;
    qint64 bigMiB = 1024;
    int smallFiles = 5000;
    int treeFiles = 10000, treeFolders = 100;
    int inFlight = DefaultFilesInFlight;
    bool skipBig = false, skipFiles = false, skipTree = false;
    // One option that takes a number. The lower bound is 1 for all of them, so the table holds
    // just the upper one; set narrows the value, which the bound has already kept within the range
    // of its variable.
    struct Count {
        const char* option;
        long long high;
        std::function<void(long long)> set;
    };
    const Count counts[] = {
        {"--rounds", 1000, [&](long long v) { rounds = static_cast<int>(v); }},
        {"--big-mib", 1 << 20, [&](long long v) { bigMiB = v; }},
        {"--files", 10000000, [&](long long v) { smallFiles = static_cast<int>(v); }},
        {"--tree-files", 10000000, [&](long long v) { treeFiles = static_cast<int>(v); }},
        {"--tree-folders", 100000, [&](long long v) { treeFolders = static_cast<int>(v); }},
        {"--in-flight", 1024, [&](long long v) { inFlight = static_cast<int>(v); }},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Has to come before the test for a leading dash, which would refuse these words as
        // unknown. The nested choice yields the variable itself, so the assignment sets the
        // matching flag.
        if (a == "--skip-big" || a == "--skip-files" || a == "--skip-tree") {
            (a == "--skip-big" ? skipBig : a == "--skip-files" ? skipFiles : skipTree) = true;
            continue;
        }
        const Count* count = nullptr;
        for (const Count& c : counts)
            if (a == c.option)
                count = &c;
        if (count) {
            if (i + 1 >= argc)
                return bench::refuse(usage, "%s needs a number", count->option);
            // Moves on to the option's value, so the loop does not take the number for a folder on
            // its next turn.
            const auto v = bench::wholeNumber(argv[++i], 1, count->high);
            if (!v)
                return bench::refuse(usage, "not a whole number from 1 up: \"%s\"", argv[i]);
            count->set(*v);
        } else if (a.rfind("-", 0) == 0) {
            // The numeric options were matched above, so whatever still starts with a dash is
            // unknown. A folder whose name starts with a dash has to be given as "./-name".
            return bench::refuse(usage, "unknown option \"%s\"", argv[i]);
        } else if (!base.isEmpty()) {
            return bench::refuse(usage, "more than one folder given (\"%s\")", argv[i]);
        } else {
            base = QString::fromLocal8Bit(argv[i]);
            if (!bench::isFolder(base))
                return bench::refuse(usage, "not a writable folder: \"%s\"", argv[i]);
        }
    }
    // Files are dealt out in turn, so with fewer files than folders some folders would stay empty;
    // 3 files in 5 folders would leave two.
    if (treeFolders > treeFiles)
        return bench::refuse(usage, "%s", "--tree-folders may not exceed --tree-files");
    // Asked before any file is made, so a missing tool ends the run at once instead of after a
    // long section.
    for (const char* tool : {"shred", "dd", "find"})
        if (!shell(std::string("command -v ") + tool + " >/dev/null"))
            return bench::refuse(usage, "%s is not installed", tool);

    QApplication app(argc, argv);
    // A folder named on the command line is kept even when it lies in memory; just the default is
    // moved away from a tmpfs.
    if (base.isEmpty()) {
        base = QDir::tempPath();
        struct statfs fs {};
        if (::statfs(QFile::encodeName(base).constData(), &fs) == 0 && fs.f_type == 0x01021994 /* tmpfs */)
            base = QCoreApplication::applicationDirPath();
    }
    QTemporaryDir work(base + "/bench-erase-XXXXXX");
    if (!work.isValid())
        die("cannot make a folder under " + base.toStdString());
    // Ends in a slash, which the paths of all three sections count on.
    const std::string dir = QFile::encodeName(work.path()).toStdString() + "/";
    {
        struct statfs fs {};
        ::statfs(dir.c_str(), &fs);
        std::printf("folder %s (file system magic 0x%lx), %d round(s), medians shown, %d file(s) in flight\n",
                    dir.c_str(), static_cast<unsigned long>(fs.f_type), rounds, inFlight);
        std::fflush(stdout);
    }
    // No sound, and no settings file: the read-back is on, as it is by default.
    services().sound = {};
    // One object serves all sections, so its message count covers the whole run and decides the
    // exit status.
    BenchPrompts prompts;
    services().prompts = &prompts;

    // (a) many small marked files
    if (!skipFiles) {
        Series dravik, dravikPaused, oneByOne, shred;
        const qint64 small = 4096;
        for (int r = 0; r < rounds; ++r) {
            // One folder for each tool, holding files of the same names, sizes and contents.
            const std::string d = dir + "small-d/", o = dir + "small-o/", s = dir + "small-s/";
            QList<NativePath> names;
            for (const std::string& n : makeFlat(d, smallFiles, small))
                names.append(NativePath(n.c_str()));
            const std::vector<std::string> oNames = makeFlat(o, smallFiles, small);
            makeFlat(s, smallFiles, small);
            ::sync();
            // The tools refer to this round's variables. That holds because inTurns() calls them
            // before it returns.
            inTurns(r, {
                           [&] {
                               BenchMainWindow main(NativePath(d.c_str()), names);
                               TimedView view;
                               DeletionEngine engine(main, view);
                               engine.eraser.setFilesInFlight(inFlight);
                               // Without this the confirmation would get Yes in the first round
                               // alone.
                               prompts.confirms = 0;
                               const auto start = Clock::now();
                               engine.MenuFileDelete_Click();
                               // The whole command is taken first, then the part up to the closing
                               // display. The second needs no further clock reading, as the view
                               // noted the moment itself.
                               dravikPaused.add(since(start));
                               dravik.add(std::chrono::duration<double>(view.closing - start).count());
                               // Counter and disk both have to agree: the counter alone would
                               // trust the engine's own word, and the folder alone would not show
                               // a file removed without being counted.
                               if (engine.run.counters.FilesErased != smallFiles || !isEmptyOrGone(d))
                                   die("the delete command erased " + std::to_string(engine.run.counters.FilesErased) +
                                       " of " + std::to_string(smallFiles) + " files");
                           },
                           [&] {
                               // Built outside the timed part, so filling its buffers is not
                               // charged to the reference. It reads back, as the delete command
                               // does in this section.
                               OneAtATime reference(true);
                               long gone = 0;
                               oneByOne.add(seconds([&] { gone = reference.eraseFolder(o, oNames); }));
                               if (gone != smallFiles)
                                   die("the one-at-a-time reference erased " + std::to_string(gone) + " files");
                           },
                           [&] {
                               // The names are expanded by the shell inside the folder, so the
                               // start of the shell and the expansion are part of this time.
                               shred.add(seconds([&] { shell("cd '" + s + "' && shred -n 0 -z -u -- f*"); }));
                               if (!isEmptyOrGone(s))
                                   die("shred left files behind");
                           },
                       });
            // Clears what is left, the emptied folders included, so the next round builds its
            // copies from nothing.
            for (const std::string& f : {d, o, s})
                QDir(QString::fromStdString(f)).removeRecursively();
        }
        std::printf("\n(a) %d files of 4 KiB, all marked, in one folder (read-back on)\n", smallFiles);
        std::printf("  Dravik delete command          %8.3f s  (%8.3f s with the closing pause)\n", dravik.median(),
                    dravikPaused.median());
        std::printf("  the same steps one at a time   %8.3f s\n", oneByOne.median());
        std::printf("  shred -n 0 -z -u               %8.3f s\n", shred.median());
        // A ratio below 1 means Dravik was faster: 0.4 s against 1.0 s gives 0.4, which meets the
        // goal of 0.5.
        std::printf("  Dravik / one at a time         %8.3f   (goal <= 0.5)\n", dravik.median() / oneByOne.median());
        std::printf("  Dravik / shred                 %8.3f   (goal <= 0.125)\n", dravik.median() / shred.median());
        std::fflush(stdout);
        const std::string work = std::to_string(smallFiles) + " x 4 KiB marked files";
        row(work.c_str(), dravik, "same steps one file at a time", oneByOne, 0.5, "s");
        row(work.c_str(), dravik, "shred -n 0 -z -u", shred, 0.125, "s");
        // The pause is the same 2.1 s of animation whatever was erased; only the tree's is judged.
        row((work + ", with the closing pause").c_str(), dravikPaused, "same steps one file at a time", oneByOne,
            NoGoal, "s");
    }

    // (b) a folder tree through the whole folder deletion
    if (!skipTree) {
        // The fixed seed gives the same sizes in every run with the same standard library, so
        // figures of different days can be compared.
        std::mt19937 rng(20240611);
        std::uniform_int_distribution<qint64> size(1024, 64 * 1024);
        std::vector<qint64> sizes(static_cast<size_t>(treeFiles));
        qint64 treeBytes = 0;
        // Draws each size and adds it up in one step. The sum is later compared with the engine's
        // byte counters, so it has to be the exact total of what makeTree() writes.
        for (qint64& s : sizes)
            treeBytes += (s = size(rng));
        Series dravik, dravikPaused, findShred, memory;
        for (int r = 0; r < rounds; ++r) {
            const std::string a = dir + "tree-d/", b = dir + "tree-s/";
            makeTree(a, sizes, treeFolders);
            makeTree(b, sizes, treeFolders);
            ::sync();
            inTurns(r, {
                           [&] {
                               TimedView view;
                               // The list is empty because nothing is marked here; the folder to
                               // delete is passed to DeleteFolder() directly.
                               BenchMainWindow main(NativePath(a.c_str()), {});
                               DeletionEngine engine(main, view);
                               engine.eraser.setFilesInFlight(inFlight);
                               // The folder deletion is called without the menu command around it,
                               // so the run is restarted here and the folders are synced
                               // explicitly after it.
                               engine.run.restart();
                               const bool peakReset = resetPeak();
                               // Read after the window and engine have been built, so their memory
                               // belongs to the idle value and the difference shows what the
                               // deletion itself needed.
                               const long idle = statusKiB("VmRSS");
                               const auto start = Clock::now();
                               engine.DeleteFolder(NativePath(a.c_str()));
                               engine.eraser.SyncFolders();
                               // Taken after SyncFolders(), so the time for the folders to reach
                               // the disk is in this figure.
                               dravikPaused.add(since(start));
                               dravik.add(std::chrono::duration<double>(view.closing - start).count());
                               if (peakReset)
                                   memory.add((statusKiB("VmHWM") - idle) / 1024.0);
                               // The tree must be gone from the disk and the counters must match
                               // what was built: every file, every byte found and erased, and the
                               // folders d000.. without the top one.
                               const DeletionCounters& c = engine.run.counters;
                               if (c.FilesErased != treeFiles || c.TotalBytes != treeBytes ||
                                   c.BytesErased != treeBytes || c.TotalFolders != treeFolders ||
                                   entryExists(NativePath(a.c_str())))
                                   die("the tree was not erased: " + std::to_string(c.FilesErased) + " of " +
                                       std::to_string(treeFiles) + " files, " + std::to_string(c.BytesErased) + " of " +
                                       std::to_string(treeBytes) + " bytes");
                           },
                           [&] {
                               findShred.add(seconds([&] {
                                   // find passes many files to each shred, so the reference is not
                                   // slowed by one process start per file. The && keeps rm from
                                   // removing files that shred failed on, and the check below
                                   // would then see them.
                                   shell("find '" + b + "' -type f -exec shred -n 0 -z -u {} + && rm -r '" + b + "'");
                               }));
                               if (!isEmptyOrGone(b))
                                   die("find + shred left the tree behind");
                           },
                       });
            QDir(QString::fromStdString(a)).removeRecursively();
            QDir(QString::fromStdString(b)).removeRecursively();
        }
        std::printf("\n(b) a tree of %d files (1 to 64 KiB, %.1f MiB) in %d folders\n", treeFiles,
                    treeBytes / 1048576.0, treeFolders);
        std::printf("  Dravik folder deletion         %8.3f s  (%8.3f s with the closing pause)\n", dravik.median(),
                    dravikPaused.median());
        std::printf("  find + shred + rm -r           %8.3f s\n", findShred.median());
        std::printf("  Dravik / find+shred            %8.3f   (goal <= 0.2; %.3f with the pause)\n",
                    dravik.median() / findShred.median(), dravikPaused.median() / findShred.median());
        std::printf("  peak memory above idle         %8.2f MiB (goal <= 64 MiB)\n", memory.median());
        std::fflush(stdout);
        const std::string work =
            std::to_string(treeFiles) + "-file tree in " + std::to_string(treeFolders) + " folders, folder deletion";
        row(work.c_str(), dravik, "find -exec shred -n 0 -z -u + && rm -r", findShred, 0.2, "s");
        row((work + " with the closing pause").c_str(), dravikPaused, "find -exec shred -n 0 -z -u + && rm -r",
            findShred, 0.2, "s");
        limitRow((work + ", peak memory above idle").c_str(), memory, 64, "MB");
    }

    // (c) one big file
    if (!skipBig) {
        // MiB to bytes: 1024 becomes 1073741824. The largest accepted value, 1048576 MiB, gives 2
        // to the power of 40, well inside 64 bits.
        const qint64 big = bigMiB << 20;
        // Both ways of erasing add to the one memory series, so three rounds give six peaks and
        // the median is the mean of the middle two.
        Series plain, verified, ddrm, memory;
        // The file marked alone in its folder and erased by the delete command, as in the window;
        // the read-back is switched by the settings file, as a user would.
        const std::string bigDir = dir + "big/";
        const std::string f = bigDir + "big.bin";
        const QString ini = QString::fromStdString(dir + "DRAVIK.INI");
        // One round of the delete command on a new file. The series to add to is a parameter
        // because the same steps serve both settings; everything before start is preparation and
        // not in the time.
        const auto dravikErase = [&](bool verify, Series& into) {
            QDir().mkpath(QString::fromStdString(bigDir));
            // Synced here because this section has no sync() for a whole set; the file's own
            // writing would otherwise still be going to the disk while the tool is timed.
            makeFile(f, big, true);
            {
                // The inner block closes the stream, so the settings are in the file before the
                // engine is built.
                std::ofstream settings(ini.toStdString());
                settings << "[General]\r\nVerify Erase=" << (verify ? "YES" : "NO") << "\r\n";
            }
            IniPath = ini;
            BenchMainWindow main(NativePath(bigDir.c_str()), {NativePath("big.bin")});
            TimedView timed;
            DeletionEngine engine(main, timed);
            engine.eraser.setFilesInFlight(inFlight);
            prompts.confirms = 0;
            const bool peakReset = resetPeak();
            const long idle = statusKiB("VmRSS");
            const auto start = Clock::now();
            engine.MenuFileDelete_Click();
            // Up to the closing display, so the animation does not blur the comparison with dd,
            // which has none.
            into.add(std::chrono::duration<double>(timed.closing - start).count());
            if (peakReset)
                memory.add((statusKiB("VmHWM") - idle) / 1024.0);
            if (engine.run.counters.FilesErased != 1 || engine.run.counters.BytesErased != big ||
                entryExists(NativePath(f.c_str())))
                die("the delete command did not erase the big file");
            // Back to no settings file, so the choice made for this round does not reach any later
            // deletion.
            IniPath.clear();
        };
        for (int r = 0; r < rounds; ++r) {
            // All three tools use the same path, one after the other: each makes its own file
            // first and has erased it before the next begins, so the disk needs room for one big
            // file at a time.
            inTurns(r, {
                           [&] { dravikErase(false, plain); },
                           [&] { dravikErase(true, verified); },
                           [&] {
                               QDir().mkpath(QString::fromStdString(bigDir));
                               makeFile(f, big, true);
                               ddrm.add(seconds([&] {
                                   // count_bytes makes count a number of bytes, so the length is
                                   // exact even where it is no multiple of the block: 1 GiB is
                                   // 5242 blocks and 180224 bytes. notrunc overwrites the existing
                                   // file in place, and fdatasync makes dd wait for the disk, as
                                   // the eraser does.
                                   shell("dd if=/dev/zero of='" + f + "' bs=204800 count=" + std::to_string(big) +
                                         " iflag=count_bytes conv=notrunc,fdatasync status=none && rm '" + f + "'");
                               }));
                               if (entryExists(NativePath(f.c_str())))
                                   die("dd + rm left the file");
                           },
                       });
        }
        std::printf("\n(c) one file of %lld MiB\n", static_cast<long long>(bigMiB));
        // Speed in units of a million bytes: 1 GiB is 1073.7 of them, so 2 s gives 536.9 MB/s.
        std::printf("  Dravik, no read-back           %8.3f s  %8.1f MB/s\n", plain.median(),
                    big / 1e6 / plain.median());
        std::printf("  Dravik, read back              %8.3f s  %8.1f MB/s\n", verified.median(),
                    big / 1e6 / verified.median());
        std::printf("  dd + rm                        %8.3f s  %8.1f MB/s\n", ddrm.median(), big / 1e6 / ddrm.median());
        std::printf("  no read-back / (dd + rm)       %8.3f   (goal <= 1.0)\n", plain.median() / ddrm.median());
        std::printf("  read back / (dd + rm)          %8.3f   (goal <= 1.6)\n", verified.median() / ddrm.median());
        std::printf("  peak memory above idle         %8.2f MiB (goal <= 32 MiB)\n", memory.median());
        std::fflush(stdout);
        const std::string work = "one " + std::to_string(bigMiB) + " MiB file";
        // Without the read-back Dravik may take no longer than dd and rm. With it the goal is
        // looser, because the file is then read as well, which the reference does not do.
        row((work + ", no read-back").c_str(), plain, "dd + rm", ddrm, 1.0, "s");
        row((work + ", read back").c_str(), verified, "dd + rm", ddrm, 1.6, "s");
        limitRow((work + ", peak memory above idle").c_str(), memory, 32, "MB");
    }
    // The figures are printed whatever messages came, but one message is enough for status 1, so a
    // caller does not take the run for a good one. Missed goals do not change the status.
    return prompts.messages == 0 ? 0 : 1;
}
