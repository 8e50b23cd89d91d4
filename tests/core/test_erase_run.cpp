// The one run's promises, whichever front end builds it: a chosen file is known by what it is,
// not by its name; every name of one file is one item; a write after the read-back is seen; the
// kernel's file systems are refused; every item ends in one recorded state, and the report
// says which.
#include "core/RunRecord.h"
#include "deletion/DeletionEngine.h"
#include "platform/Services.h"
#include "terminal/ScriptErase.h"

#include "CoreApplication.h"
#include "FakeViews.h"
#include "RecordingConsole.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "test_eraser_kit.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace dravik;
using namespace dravik::test;

namespace {

const ItemRecord* recordFor(const QList<ItemRecord>& records, const NativePath& path)
{
    for (const ItemRecord& r : records)
        if (r.path.withoutSlash() == path.withoutSlash())
            return &r;
    return nullptr;
}

// What happens to the chosen file "f" between the look before the question and the erase.
struct Meddling {
    const char* name;
    // Runs when the eraser first inspects f in its folder; may move or replace it.
    std::function<void(TempFolder& temp)> meddle;
    ItemState state;
    const char* reasonStart;
    QByteArray nowUnder; // what stands under the name afterwards ("" for nothing)
};

class ChosenFileChanges : public testing::TestWithParam<Meddling> {};

TEST_P(ChosenFileChanges, OnlyTheChosenFileIsTouchedAndTheRecordSaysWhatHappened)
{
    const Meddling& c = GetParam();
    TempFolder temp;
    const NativePath f = temp.write("f", "CHOSEN DATA");
    temp.write("keep/elsewhere", "");
    WatchedOps ops;
    bool done = false;
    ops.onInspect = [&](int dirfd, const NativePath& path) {
        // The look before the question is made past this seam: the first one here is the eraser's.
        if (dirfd != AT_FDCWD && path == f && !done) {
            done = true;
            c.meddle(temp);
        }
    };
    RecordingConsole rec;
    ScriptErase erase(erasing({f}), rec.console);
    erase.setFilesInFlight(1);
    EXPECT_EQ(erase.run(), ExitSomethingLeft) << rec.err.toStdString();
    EXPECT_TRUE(done);
    const ItemRecord* r = recordFor(erase.records(), f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->state, c.state) << stateWord(r->state);
    EXPECT_TRUE(r->reason.startsWith(QString::fromUtf8(c.reasonStart))) << r->reason.toStdString();
    EXPECT_EQ(ops.writes, 0) << "nothing was written into a file that was not chosen";
    if (c.nowUnder.isEmpty())
        EXPECT_FALSE(entryExists(f));
    else
        EXPECT_EQ(TempFolder::read(f), c.nowUnder);
    EXPECT_FALSE(rec.err.contains(QStringLiteral("erased 1 file"))) << rec.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChosenFileChanges,
    testing::Values(Meddling{"MovedAwayIsGoneNotErased",
                             [](TempFolder& t) {
                                 ASSERT_EQ(::rename(t.file("f").constData(), t.file("keep/f").constData()), 0);
                             },
                             ItemState::Gone, "Nothing was under the name", ""},
                    Meddling{"ReplacedIsChangedAndTheNewFileStays",
                             [](TempFolder& t) {
                                 const NativePath other = t.write("new", "NOT CHOSEN");
                                 ASSERT_EQ(::rename(other.constData(), t.file("f").constData()), 0);
                             },
                             ItemState::NotTouched, "Changed since it was chosen", "NOT CHOSEN"}),
    [](const testing::TestParamInfo<Meddling>& info) { return std::string(info.param.name); });

// A link or FIFO goes with its folder's other names, once the files beside it are overwritten;
// whatever stands under its name by then was not chosen.
struct LateSwap {
    const char* name;
    bool fifo;    // the chosen entry: a FIFO, else a link
    bool replace; // put a file under its name, else move it away
    int filesInFlight;
    ItemState state;
    const char* reasonStart;
};

class NameOnlyEntrySwapped : public testing::TestWithParam<LateSwap> {};

TEST_P(NameOnlyEntrySwapped, BeforeItsFolderNamesGoTheNewEntryStays)
{
    const LateSwap& c = GetParam();
    TempFolder temp;
    const NativePath entry = temp.file("entry");
    ASSERT_EQ(c.fifo ? ::mkfifo(entry.constData(), 0644) : ::symlink("somewhere", entry.constData()), 0);
    QList<NativePath> chosen{entry};
    for (int i = 0; i < 6; ++i)
        chosen << temp.write("g" + QByteArray::number(i), QByteArray(5000, 'g'));
    temp.write("keep/placeholder", "");
    WatchedOps ops;
    bool swapped = false;
    ops.onRename = [&](const NativePath&, const NativePath&) {
        // The first rename of a held file: every file of the folder is overwritten by now.
        if (!swapped) {
            swapped = true;
            if (c.replace) {
                const NativePath other = temp.write("other", "NOT CHOSEN");
                EXPECT_EQ(::rename(other.constData(), entry.constData()), 0);
            } else {
                EXPECT_EQ(::rename(entry.constData(), temp.file("keep/entry").constData()), 0);
            }
        }
        return true;
    };
    RecordingConsole rec;
    ScriptErase erase(erasing(chosen), rec.console);
    erase.setFilesInFlight(c.filesInFlight);
    EXPECT_EQ(erase.run(), ExitSomethingLeft) << rec.err.toStdString();
    ASSERT_TRUE(swapped);
    const ItemRecord* r = recordFor(erase.records(), entry);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->state, c.state) << stateWord(r->state);
    EXPECT_TRUE(r->reason.startsWith(QString::fromUtf8(c.reasonStart))) << r->reason.toStdString();
    if (c.replace)
        EXPECT_EQ(TempFolder::read(entry), "NOT CHOSEN");
    else
        EXPECT_TRUE(entryExists(temp.file("keep/entry"))) << "what was moved away is left alone";
    for (qsizetype i = 1; i < chosen.size(); ++i)
        EXPECT_FALSE(entryExists(chosen[i]));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameOnlyEntrySwapped,
    testing::Values(LateSwap{"LinkReplacedOneAtATime", false, true, 1, ItemState::NotTouched, "Changed since"},
                    LateSwap{"LinkReplacedManyInFlight", false, true, 4, ItemState::NotTouched, "Changed since"},
                    LateSwap{"FifoReplacedManyInFlight", true, true, 4, ItemState::NotTouched, "Changed since"},
                    LateSwap{"FifoMovedAwayIsGone", true, false, 4, ItemState::Gone, "Nothing was under the name"}),
    [](const testing::TestParamInfo<LateSwap>& info) { return std::string(info.param.name); });

TEST(EraseRun, TheSameFileNamedTwiceIsOneItem)
{
    TempFolder temp;
    const NativePath f = temp.write("f", "once");
    RecordingConsole rec;
    EraseOptions o = erasing({f, f, NativePath(temp.path().bytes() + "./f")});
    o.verbose = true;
    ScriptErase erase(o, rec.console);
    EXPECT_EQ(erase.run(), ExitAllErased);
    EXPECT_EQ(rec.out.count(QStringLiteral("erased ")), 1) << rec.out.toStdString();
    EXPECT_TRUE(rec.out.contains(QStringLiteral("Erased 1 file (4 B)."))) << rec.out.toStdString();
    EXPECT_EQ(erase.records().size(), 1);
}

// A folder swapped for a link to another while the question is open: nothing behind the link
// is touched, and the run says the folder changed instead of "Erased 0 files".
TEST(EraseRun, AFolderReplacedByALinkAfterTheQuestionIsNotEntered)
{
    TempFolder temp;
    temp.write("tree/a", "chosen");
    const NativePath other = temp.write("other/precious", "NOT CHOSEN");
    RecordingConsole rec(true);
    rec.console.readLine = [&]() -> std::optional<QString> {
        EXPECT_EQ(::rename(temp.file("tree").constData(), temp.file("moved").constData()), 0);
        EXPECT_EQ(::symlink(temp.file("other").constData(), temp.file("tree").constData()), 0);
        return QStringLiteral("y");
    };
    EraseOptions asking = erasing({temp.file("tree")}, true);
    asking.yes = false;
    ScriptErase erase(asking, rec.console);
    erase.setFilesInFlight(1);
    EXPECT_EQ(erase.run(), ExitSomethingLeft);
    EXPECT_EQ(TempFolder::read(other), QByteArray("NOT CHOSEN"));
    EXPECT_EQ(TempFolder::read(temp.file("moved/a")), QByteArray("chosen"));
    EXPECT_TRUE(rec.err.contains(QStringLiteral("It changed after it was listed"))) << rec.err.toStdString();
    EXPECT_FALSE(rec.err.contains(QStringLiteral("erased 0 files (0 B)\n"))) << rec.err.toStdString();
}

// The kernel's file systems are refused by both front ends alike: the window's open folder and a
// path named on the command line.
class KernelFileSystem : public testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }
};

TEST_P(KernelFileSystem, IsRefusedByTheWindowAndTheScriptMode)
{
    const NativePath folder(GetParam());
    {
        ServicesOverride scope;
        ScriptedPrompts prompts;
        FakeProgressView view;
        FakeMainWindow main(folder);
        main.open(folder);
        DeletionEngine engine(main, view);
        engine.MenuFileDelete_Click();
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Nothing Deleted"));
        EXPECT_TRUE(prompts.confirms.isEmpty()) << "asked to erase it";
    }
    RecordingConsole rec;
    ScriptErase erase(erasing({folder}, true), rec.console);
    EXPECT_EQ(erase.run(), ExitSomethingLeft);
    EXPECT_TRUE(rec.err.contains(QStringLiteral("a file system of the kernel's settings"))) << rec.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Folders, KernelFileSystem, testing::Values("/proc/sys/", "/sys/kernel/"));

TEST(EraseRun, TheKernelsFileSystemsAreRefusedOnTheCommandLineToo)
{
    for (const char* path : {"/proc/self/status", "/sys/kernel/"}) {
        RecordingConsole rec;
        ScriptErase erase(erasing({NativePath(path)}, true), rec.console);
        EXPECT_EQ(erase.run(), ExitSomethingLeft) << path;
        EXPECT_TRUE(rec.err.contains(QStringLiteral("a file system of the kernel's settings")))
            << rec.err.toStdString();
        EXPECT_TRUE(rec.err.contains(QStringLiteral("1 path named that could not be erased"))) << rec.err.toStdString();
    }
}

TEST(EraseRun, AWriteAfterTheReadBackKeepsTheNameAndIsSaid)
{
    TempFolder temp;
    const NativePath f = temp.write("f", "secret");
    temp.write("g", "other");
    WatchedOps ops;
    // Another program writes to f once its data has been read back, before its name goes.
    bool written = false;
    ops.onRename = [&](const NativePath&, const NativePath&) { return true; };
    ops.onFstat = [&](int) {};
    std::function<void()> writeLate = [&] {
        if (written)
            return;
        written = true;
        const int fd = ::open(f.constData(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, "NEW DATA", 8, 0), 8);
        ::close(fd);
    };
    ops.onInspect = [&](int dirfd, const NativePath& path) {
        // The held names are looked at again just before they go: by then f was read back.
        if (dirfd != AT_FDCWD && path == f && ops.reads > 0)
            writeLate();
    };
    RecordingConsole rec;
    ScriptErase erase(erasing({f, temp.file("g")}), rec.console);
    erase.setFilesInFlight(1);
    EXPECT_EQ(erase.run(), ExitSomethingLeft);
    ASSERT_TRUE(written);
    const ItemRecord* r = recordFor(erase.records(), f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->state, ItemState::ChangedUnderErase);
    EXPECT_TRUE(r->reason.startsWith(QStringLiteral("Written to by another program"))) << r->reason.toStdString();
    EXPECT_TRUE(TempFolder::read(f).startsWith("NEW DATA")) << "kept under its name, for the user to see";
    EXPECT_FALSE(entryExists(temp.file("g")));
}

class HardLinkPair : public testing::Test {
protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }
    ServicesOverride scope;
};

// Pairs of names of one file, both chosen, many in flight at once: each file's data is
// overwritten once and both names go; in the window (marked, and the whole open folder) and in
// the script mode alike.
TEST_F(HardLinkPair, BothNamesChosenOverwriteTheDataOnceAndRemoveBoth)
{
    constexpr int Pairs = 40;
    for (const char* front : {"marked", "folder", "script"}) {
        TempFolder temp;
        QList<int> data;
        QList<NativePath> names;
        for (int i = 0; i < Pairs; ++i) {
            const NativePath a = temp.write("d/a" + QByteArray::number(i), QByteArray(3000 + i, 'x'));
            const NativePath b = temp.file("d/b" + QByteArray::number(i));
            ASSERT_EQ(::link(a.constData(), b.constData()), 0);
            data << ::open(a.constData(), O_RDONLY | O_CLOEXEC);
            names << a << b;
        }
        services().clock = [t = 0.0]() mutable { return t += 0.2; };
        services().sound = {};
        ScriptedPrompts prompts;
        FakeProgressView view;
        if (QByteArray(front) == "script") {
            RecordingConsole rec;
            EXPECT_EQ(ScriptErase(erasing(names), rec.console).run(), ExitAllErased) << rec.err.toStdString();
        } else {
            FakeMainWindow main(temp.file("d/"));
            DeletionEngine engine(main, view);
            main.open(temp.file("d/"));
            prompts.answerMessages({MsgAnswer::Yes}); // the special-files warning
            prompts.answerConfirms({true, false});    // the question; No to removing the emptied folder
            if (QByteArray(front) == "marked")
                for (const NativePath& n : names)
                    main.mark(n.fileName().bytes());
            engine.MenuFileDelete_Click();
            EXPECT_TRUE(engine.eraser.left().isEmpty())
                << front << ": " << engine.eraser.left().value(0).reason.toStdString();
        }
        for (int i = 0; i < Pairs; ++i) {
            char seen[64] = {};
            const ssize_t n = ::pread(data[i], seen, sizeof seen, 0);
            ::close(data[i]);
            EXPECT_EQ(QByteArray(seen, static_cast<qsizetype>(std::max<ssize_t>(n, 0))), QByteArray(n, ' '))
                << front << ": the data of pair " << i << " survives";
        }
        for (const NativePath& n : names)
            EXPECT_FALSE(entryExists(n)) << front << ": " << n.displayText().toStdString();
    }
}

// Each held name keeps its file open until the folder's names go: a process allowed few open
// files holds fewer names at a time rather than failing to open the next file.
TEST(EraseRun, HeldNamesStayWithinTheOpenFilesAllowed)
{
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    struct rlimit low = saved;
    low.rlim_cur = 400;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    TempFolder temp;
    QList<NativePath> names;
    for (int i = 0; i < 1000; ++i)
        names << temp.write("f" + QByteArray::number(i), "x");
    RecordingConsole rec;
    const int status = ScriptErase(erasing({temp.path()}, true), rec.console).run();
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(status, ExitAllErased) << rec.err.left(400).toStdString();
    EXPECT_FALSE(entryExists(temp.path()));
}

TEST(EraseRun, TheReportHasOneLineForEveryItemWithItsState)
{
    TempFolder temp;
    const NativePath erased = temp.write("erased", "abc");
    const NativePath kept = temp.write("kept", "def");                           // cannot be opened
    const NativePath nameKept = temp.write("name-kept", "jkl");                  // its rename is refused
    const NativePath partly = temp.write("partly", QByteArray(3 * 204800, 'p')); // its 2nd block fails
    const NativePath vanishing = temp.write("vanishing", "mno");                 // moved away after the look
    const NativePath missing = temp.file("missing");
    const NativePath odd = temp.write(QByteArray("odd\xff name"), "ghi");
    const NativePath report = temp.file("report.jsonl");
    WatchedOps ops;
    ops.failError = EACCES;
    ops.onOpen = [&](const NativePath& path) { return path != kept; };
    ops.onRename = [&](const NativePath& from, const NativePath&) { return from != nameKept; };
    int partlyWrites = 0;
    ops.onFileCall = [&](const NativePath& file, const char* call) {
        return !(file == partly && QByteArray(call) == "write" && ++partlyWrites == 2);
    };
    bool moved = false;
    ops.onInspect = [&](int dirfd, const NativePath& path) {
        if (dirfd != AT_FDCWD && path == vanishing && !moved) {
            moved = true;
            ASSERT_EQ(::rename(vanishing.constData(), temp.file("elsewhere").constData()), 0);
        }
    };
    RecordingConsole rec;
    EraseOptions o = erasing({erased, kept, nameKept, partly, vanishing, missing, odd});
    o.report = report;
    ScriptErase erase(o, rec.console);
    erase.setFilesInFlight(1);
    EXPECT_EQ(erase.run(), ExitSomethingLeft);

    QFile file(QString::fromLocal8Bit(report.bytes()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QMap<QByteArray, QJsonObject> byPath;
    QJsonObject summary;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        ASSERT_TRUE(summary.isEmpty()) << "a line after the summary: " << line.constData();
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        ASSERT_FALSE(o.isEmpty()) << line.constData();
        if (o.contains(QStringLiteral("summary"))) {
            summary = o.value(QStringLiteral("summary")).toObject();
            continue;
        }
        const QByteArray path =
            o.contains(QStringLiteral("pathBase64"))
                ? QByteArray::fromBase64(o.value(QStringLiteral("pathBase64")).toString().toLatin1())
                : o.value(QStringLiteral("path")).toString().toUtf8();
        EXPECT_FALSE(byPath.contains(path)) << "two lines for " << path.constData();
        byPath.insert(path, o);
    }
    ASSERT_EQ(byPath.size(), 7) << QStringList(byPath.keys().begin(), byPath.keys().end()).join(',').toStdString();
    const auto field = [&](const NativePath& p, const char* key) { return byPath.value(p.bytes()).value(key); };
    const auto state = [&](const NativePath& p) { return field(p, "state").toString(); };
    EXPECT_EQ(state(erased), QStringLiteral("erased"));
    EXPECT_EQ(field(erased, "bytesOverwritten").toInt(), 3);
    EXPECT_TRUE(field(erased, "readBack").toBool());
    EXPECT_EQ(state(kept), QStringLiteral("not-touched"));
    EXPECT_EQ(field(kept, "reason").toString(), QStringLiteral("Permission denied"));
    EXPECT_EQ(state(nameKept), QStringLiteral("name-kept"));
    EXPECT_EQ(field(nameKept, "bytesOverwritten").toInt(), 3);
    EXPECT_EQ(state(partly), QStringLiteral("partly-overwritten"));
    EXPECT_EQ(field(partly, "bytesOverwritten").toInt(), 204800);
    EXPECT_EQ(field(partly, "length").toInt(), 3 * 204800);
    EXPECT_EQ(state(vanishing), QStringLiteral("gone"));
    EXPECT_EQ(state(missing), QStringLiteral("not-touched"));
    EXPECT_EQ(state(odd), QStringLiteral("erased")) << "a name that is not UTF-8 comes back byte for byte";
    EXPECT_FALSE(field(erased, "pathBase64").isString());
    EXPECT_EQ(TempFolder::read(temp.file("elsewhere")), QByteArray("mno")) << "what moved away is not followed";
    // The summary closes the report and counts what the lines say.
    EXPECT_EQ(summary.value("filesErased").toInt(), 2);
    EXPECT_EQ(summary.value("bytesOverwritten").toInt(), 6);
    EXPECT_EQ(summary.value("gone").toInt(), 1);
    EXPECT_EQ(summary.value("refused").toInt(), 1);
    EXPECT_EQ(summary.value("filesLeft").toInt(), 3);
    EXPECT_EQ(summary.value("exitStatus").toInt(), ExitSomethingLeft);
    EXPECT_EQ(QFileInfo(file).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions())
        << "the report names what was erased: only its owner reads it";
}

} // namespace
