// Speed and memory of the eraser against the usual tools, on the same disk in the same run:
//   (a) one 1 GiB file: EraseFile vs dd (bs=204800, conv=notrunc,fdatasync) + rm, and vs
//       shred -n 0 -z -u;
//   (b) 5,000 files of 4 KiB in one folder: EraseFile per file vs shred -n 0 -z -u on them all;
//   (c) peak memory above idle while the 1 GiB file is erased;
//   (d) a tree of 10,000 files of 1 to 64 KiB in 100 folders: the whole DeleteFolder path (the
//       real progress window, offscreen, with its closing pause) vs
//       find TREE -type f -exec shred -n 0 -z -u {} + && rm -r TREE, and its peak memory.
// Usage: bench_erase [folder] [--rounds N] [--big-mib N] [--files N] [--tree-files N]
//                    [--tree-folders N] [--tree-only]
// The folder defaults to the temp folder, or to a folder beside this program when the temp
// folder is a tmpfs (memory, not a disk).
#include "BenchArgs.h"
#include "engine/DeletionEngine.h"
#include "engine/Eraser.h"
#include "forms/deletion/StatusForm.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <sys/vfs.h>
#include <unistd.h>

using namespace dravik;

namespace {

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void makeFile(const std::string& path, qint64 size, bool sync = true)
{
    static const std::string block = [] {
        std::string b;
        while (b.size() < (1u << 20))
            b += "DRAVIK-BENCH-";
        b.resize(1u << 20);
        return b;
    }();
    const int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
    for (qint64 done = 0; done < size;) {
        const qint64 n = std::min<qint64>(static_cast<qint64>(block.size()), size - done);
        if (::write(fd, block.data(), static_cast<size_t>(n)) != n) {
            std::perror("write");
            std::exit(1);
        }
        done += n;
    }
    if (sync)
        ::fsync(fd);
    ::close(fd);
}

void shell(const std::string& command)
{
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "command failed: %s\n", command.c_str());
}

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

bool resetPeak()
{
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    return static_cast<bool>(out);
}

// The main window as DeleteFolder uses it: an open folder and an empty file list.
class BenchMainWindow final : public MainWindowPort {
public:
    explicit BenchMainWindow(NativePath folder) : m_folder(std::move(folder)) {}
    NativePath FolderPath() override { return m_folder; }
    FolderId FolderIdentity() override { return folderIdOf(m_folder); }
    void OpenHighlightedFolder() override {}
    void OpenParentFolder() override { m_folder = m_folder.parent(); }
    void RefreshFolderList() override { ++folderRefreshes; }
    void MenuFileRefresh_Click() override { ++refreshes; }
    void RepaintMainWindow() override {}
    int EntryCount() override { return 0; }
    bool IsMarked(int) override { return false; }
    void MarkAllEntries() override {}
    NativePath EntryName(int) override { return {}; }
    bool SpecialWarningShown() override { return false; }
    void SetSpecialWarningShown(bool) override {}
    long refreshes = 0, folderRefreshes = 0;

private:
    NativePath m_folder;
};

// The same tree twice: folder names d000.., file names f00000.., sizes drawn once.
void makeTree(const std::string& top, const std::vector<qint64>& sizes, int folders)
{
    QDir().mkpath(QString::fromStdString(top));
    for (int d = 0; d < folders; ++d) {
        char name[16];
        std::snprintf(name, sizeof name, "d%03d/", d);
        QDir().mkpath(QString::fromStdString(top + name));
    }
    for (size_t i = 0; i < sizes.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "d%03d/f%05zu", static_cast<int>(i % folders), i);
        makeFile(top + name, sizes[i], false);
    }
}

struct Best {
    double value = 1e300;
    void take(double v) { value = std::min(value, v); }
};

} // namespace

int main(int argc, char** argv)
{
    // The tree section runs the real progress window; without a display it draws offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* usage = "bench_erase [folder] [--rounds N] [--big-mib N] [--files N] [--tree-files N] "
                        "[--tree-folders N] [--tree-only]";
    QString base;
    int rounds = 1;
    qint64 bigMiB = 1024;
    int smallFiles = 5000;
    int treeFiles = 10000, treeFolders = 100;
    bool treeOnly = false;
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
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--tree-only") {
            treeOnly = true;
            continue;
        }
        const Count* count = nullptr;
        for (const Count& c : counts)
            if (a == c.option)
                count = &c;
        if (count) {
            if (i + 1 >= argc)
                return bench::refuse(usage, "%s needs a number", count->option);
            const auto v = bench::wholeNumber(argv[++i], 1, count->high);
            if (!v)
                return bench::refuse(usage, "not a whole number from 1 up: \"%s\"", argv[i]);
            count->set(*v);
        } else if (a.rfind("-", 0) == 0) {
            return bench::refuse(usage, "unknown option \"%s\"", argv[i]);
        } else if (!base.isEmpty()) {
            return bench::refuse(usage, "more than one folder given (\"%s\")", argv[i]);
        } else {
            base = QString::fromLocal8Bit(argv[i]);
            if (!bench::isFolder(base))
                return bench::refuse(usage, "not a writable folder: \"%s\"", argv[i]);
        }
    }
    QApplication app(argc, argv);
    if (base.isEmpty()) {
        base = QDir::tempPath();
        struct statfs fs {};
        if (::statfs(QFile::encodeName(base).constData(), &fs) == 0 && fs.f_type == 0x01021994 /* tmpfs */)
            base = QCoreApplication::applicationDirPath();
    }
    QTemporaryDir work(base + "/bench-erase-XXXXXX");
    if (!work.isValid()) {
        std::fprintf(stderr, "cannot make a folder under %s\n", qPrintable(base));
        return 1;
    }
    const std::string dir = QFile::encodeName(work.path()).toStdString() + "/";
    {
        struct statfs fs {};
        ::statfs(dir.c_str(), &fs);
        std::printf("folder %s (file system magic 0x%lx), %d round(s), best of rounds shown\n", dir.c_str(),
                    static_cast<unsigned long>(fs.f_type), rounds);
    }

    DeletionRun run;
    DeletionCounters& counters = run.counters;
    // The real progress window (offscreen), as the delete command drives it.
    StatusFormView view;
    Eraser eraser(run, view);
    const qint64 big = bigMiB << 20;

    if (!treeOnly) {
        // (a) one big file
        Best dravik, ddrm, shred;
        long peakAboveIdle = 0;
        for (int r = 0; r < rounds; ++r) {
            const std::string f = dir + "big.bin";
            makeFile(f, big);
            shell("sync");
            run.restart();
            counters.TotalBytes = big;
            const bool peakReset = resetPeak();
            const long idle = statusKiB("VmRSS");
            dravik.take(seconds([&] {
                eraser.EraseFile(NativePath(f.c_str()));
                eraser.SyncFolders();
            }));
            const long peak = statusKiB("VmHWM");
            if (!peakReset)
                std::printf("note: the peak could not be reset; it includes the start-up\n");
            peakAboveIdle = std::max(peakAboveIdle, peak - idle);
            if (counters.FilesErased != 1 || counters.BytesErased != big || entryExists(NativePath(f.c_str()))) {
                std::fprintf(stderr, "the eraser did not erase the file\n");
                return 1;
            }

            makeFile(f, big);
            shell("sync");
            ddrm.take(seconds([&] {
                shell("dd if=/dev/zero of='" + f + "' bs=204800 count=" + std::to_string(big) +
                      " iflag=count_bytes conv=notrunc,fdatasync status=none && rm '" + f + "'");
            }));

            makeFile(f, big);
            shell("sync");
            shred.take(seconds([&] { shell("shred -n 0 -z -u '" + f + "'"); }));
        }
        const double mib = static_cast<double>(big) / (1 << 20);
        std::printf("\n(a) one file of %lld MiB\n", static_cast<long long>(bigMiB));
        std::printf("  Dravik EraseFile      %8.3f s  %8.1f MB/s\n", dravik.value, big / 1e6 / dravik.value);
        std::printf("  dd + rm               %8.3f s  %8.1f MB/s\n", ddrm.value, big / 1e6 / ddrm.value);
        std::printf("  shred -n 0 -z -u      %8.3f s  %8.1f MB/s\n", shred.value, big / 1e6 / shred.value);
        std::printf("  Dravik / (dd + rm)    %8.3f   (goal <= 1.10)\n", dravik.value / ddrm.value);
        std::printf("  Dravik / shred        %8.3f   (goal < 1)\n", dravik.value / shred.value);
        std::printf("  (%.0f MiB overwritten)\n", mib);

        // (b) many small files
        Best dravikSmall, shredSmall;
        const qint64 small = 4096;
        for (int r = 0; r < rounds; ++r) {
            const std::string a = dir + "small-a/", b = dir + "small-b/";
            QDir().mkpath(QString::fromStdString(a));
            QDir().mkpath(QString::fromStdString(b));
            QList<NativePath> names;
            for (int i = 0; i < smallFiles; ++i) {
                const std::string name = "f" + std::to_string(i);
                makeFile(a + name, small);
                makeFile(b + name, small);
                names.append(NativePath((a + name).c_str()));
            }
            shell("sync");
            run.restart();
            counters.TotalBytes = small * smallFiles;
            dravikSmall.take(seconds([&] {
                for (const NativePath& n : names)
                    eraser.EraseFile(n);
                eraser.SyncFolders();
            }));
            if (counters.FilesErased != smallFiles) {
                std::fprintf(stderr, "the eraser erased %lld of %d files\n",
                             static_cast<long long>(counters.FilesErased), smallFiles);
                return 1;
            }
            shredSmall.take(seconds([&] { shell("cd '" + b + "' && shred -n 0 -z -u -- f*"); }));
            QDir(QString::fromStdString(a)).removeRecursively();
            QDir(QString::fromStdString(b)).removeRecursively();
        }
        std::printf("\n(b) %d files of 4 KiB in one folder\n", smallFiles);
        std::printf("  Dravik EraseFile      %8.3f s  %8.1f files/s\n", dravikSmall.value,
                    smallFiles / dravikSmall.value);
        std::printf("  shred -n 0 -z -u      %8.3f s  %8.1f files/s\n", shredSmall.value,
                    smallFiles / shredSmall.value);
        std::printf("  shred / Dravik        %8.2f   (goal >= 3)\n", shredSmall.value / dravikSmall.value);

        std::printf("\n(c) peak memory above idle while erasing the big file: %.2f MiB (goal <= 32 MiB)\n",
                    peakAboveIdle / 1024.0);
    }

    // (d) a folder tree through the whole DeleteFolder path
    {
        std::mt19937 rng(20240611);
        std::uniform_int_distribution<qint64> size(1024, 64 * 1024);
        std::vector<qint64> sizes(static_cast<size_t>(treeFiles));
        qint64 treeBytes = 0;
        for (qint64& s : sizes)
            treeBytes += (s = size(rng));
        Best dravikTree, shredTree;
        long treePeak = 0;
        long folderRefreshes = 0;
        for (int r = 0; r < rounds; ++r) {
            const std::string a = dir + "tree-a/", b = dir + "tree-b/";
            makeTree(a, sizes, treeFolders);
            makeTree(b, sizes, treeFolders);
            shell("sync");

            StatusFormView statusView;
            BenchMainWindow mainWindow{NativePath(a.c_str())};
            DeletionEngine engine(mainWindow, statusView);
            engine.run.restart();
            const bool peakReset = resetPeak();
            const long idle = statusKiB("VmRSS");
            dravikTree.take(seconds([&] {
                engine.DeleteFolder(NativePath(a.c_str()));
                engine.eraser.SyncFolders();
            }));
            const long peak = statusKiB("VmHWM");
            if (!peakReset)
                std::printf("note: the peak could not be reset; it includes the start-up\n");
            treePeak = std::max(treePeak, peak - idle);
            folderRefreshes = mainWindow.folderRefreshes;
            if (engine.run.counters.FilesErased != treeFiles || engine.run.counters.TotalBytes != treeBytes ||
                engine.run.counters.TotalFolders != treeFolders || entryExists(NativePath(a.c_str()))) {
                std::fprintf(stderr, "the tree was not erased: %lld of %d files, %lld of %lld bytes counted\n",
                             static_cast<long long>(engine.run.counters.FilesErased), treeFiles,
                             static_cast<long long>(engine.run.counters.TotalBytes), static_cast<long long>(treeBytes));
                return 1;
            }
            shredTree.take(
                seconds([&] { shell("find '" + b + "' -type f -exec shred -n 0 -z -u {} + && rm -r '" + b + "'"); }));
        }
        std::printf("\n(d) a tree of %d files (1 to 64 KiB, %.1f MiB) in %d folders\n", treeFiles,
                    treeBytes / 1048576.0, treeFolders);
        std::printf("  Dravik DeleteFolder   %8.3f s  %8.1f files/s  (includes the 2.1 s closing pause)\n",
                    dravikTree.value, treeFiles / dravikTree.value);
        std::printf("  find + shred + rm -r  %8.3f s  %8.1f files/s\n", shredTree.value, treeFiles / shredTree.value);
        std::printf("  shred / Dravik        %8.2f   (goal >= 3)\n", shredTree.value / dravikTree.value);
        std::printf("  peak memory above idle %7.2f MiB (goal <= 64 MiB); %ld folder refreshes\n", treePeak / 1024.0,
                    folderRefreshes);
    }
    return 0;
}
