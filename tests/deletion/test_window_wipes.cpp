// File > Wipe Free Space... and File > Erase the Trash... as the window runs them: the question,
// the progress window and its Cancel, and what the disk holds afterwards, on a volume made for
// the test.
#include "core/Plan.h"
#include "deletion/DeletionEngine.h"
#include "platform/Services.h"
#include "wipe/Trash.h"

#include "CoreApplication.h"
#include "FakeViews.h"
#include "PipeRead.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "loop_image_kit.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>

#include <csignal>
#include <cstring>
#include <grp.h>
#include <iostream>
#include <sched.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace dravik;
using namespace dravik::test;
using namespace dravik::test::disk;

namespace {

qint64 freeBlocks(const NativePath& at)
{
    struct statvfs vfs {};
    return ::statvfs(at.constData(), &vfs) == 0 ? static_cast<qint64>(vfs.f_bfree) : -1;
}

class WindowWipes : public testing::Test {
protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(temp.ok());
        const NativePath image = temp.file("disk.img");
        volume = temp.mkdir("vol");
        std::string why;
        mount = mountFreshExt4(image, volume, 64, why);
        if (!mount)
            GTEST_SKIP() << why;
        services().sound = {};
        main = std::make_unique<FakeMainWindow>(volume.withSlash());
        engine = std::make_unique<DeletionEngine>(*main, view);
        before = freeBlocks(volume);
    }

    ServicesOverride servicesScope;
    TempFolder temp;
    NativePath volume;
    std::unique_ptr<LoopMount> mount;
    FakeProgressView view;
    std::unique_ptr<FakeMainWindow> main;
    std::unique_ptr<DeletionEngine> engine;
    ScriptedPrompts prompts;
    qint64 before = 0;
};

TEST_F(WindowWipes, TheFreeSpaceIsWipedUnderTheProgressWindow)
{
    prompts.answerMessages({MsgAnswer::Yes, MsgAnswer::Ok});
    engine->WipeFreeSpace();
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(prompts.messages.at(0).title, QStringLiteral("Wipe Free Space"));
    EXPECT_TRUE(prompts.messages.at(0).text.contains(QStringLiteral("other programs' writes to this volume can fail")))
        << prompts.messages.at(0).text.toStdString();
    // As root nothing but ext4's metadata margin is held back, and the headline says so in the
    // window's units.
    const QString summary = prompts.messages.at(1).text;
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Wiped "))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral(" ext4 keeps for its metadata were not: files removed recently may "
                                                "be there; dravik wipe-free --reach-ext4-margin ")))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral(" MB")) && !summary.contains(QStringLiteral("MiB")))
        << summary.toStdString();
    EXPECT_EQ(prompts.messages.at(1).icon, MsgIcon::Exclamation);
    EXPECT_TRUE(view.log.contains(QStringLiteral("caption Wiping Free Space ...")))
        << view.log.join('\n').toStdString();
    // Every phase shows itself as it begins, the journal's (zeroed by ext4 as root) too.
    const QString log = view.log.join('\n');
    for (const char* phase :
         {"Filling the free space of: ", "Handing the filled space back on: ", "Rewriting the journal of: "})
        EXPECT_TRUE(log.contains(QString::fromUtf8(phase))) << phase << "\n" << log.toStdString();
    EXPECT_FALSE(view.loaded);
    EXPECT_LE(std::llabs(freeBlocks(volume) - before), before / 100);
}

TEST_F(WindowWipes, CancelLetsTheSpaceGoAtOnce)
{
    prompts.answerMessages({MsgAnswer::Yes, MsgAnswer::Ok});
    // Cancel once the first bytes written are shown: in the middle of the fill.
    bool pressed = false;
    view.onUse = [&] {
        if (!pressed &&
            view.texts.value(ProgressLine::lblBytesProcessed).startsWith(QStringLiteral("Bytes Written: "))) {
            pressed = true;
            view.pressCancel();
        }
    };
    engine->WipeFreeSpace();
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages.at(1).text.startsWith(QStringLiteral("Wipe cancelled: the fill was let go at once.")))
        << prompts.messages.at(1).text.toStdString();
    EXPECT_FALSE(view.loaded);
    EXPECT_EQ(freeBlocks(volume), before);
}

TEST_F(WindowWipes, NoToTheQuestionWritesNothing)
{
    prompts.answerMessages({MsgAnswer::No});
    engine->WipeFreeSpace();
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(view.loads, 0);
}

TEST_F(WindowWipes, TheTrashIsErasedAndItsFoldersStay)
{
    const QByteArray trash = "vol/.Trash-" + QByteArray::number(::getuid());
    temp.write(trash + "/files/plan.txt", Marker + Marker);
    temp.write(trash + "/files/old/notes.txt", Marker);
    temp.write(trash + "/info/plan.txt.trashinfo", "[Trash Info]\nPath=/home/me/plan.txt\n");
    temp.write(trash + "/info/old.trashinfo", "[Trash Info]\nPath=/home/me/old\n");
    // Two names of one file, both in the trash: its data goes with them, nothing is left shared.
    ASSERT_EQ(
        ::link(temp.file(trash + "/files/plan.txt").constData(), temp.file(trash + "/files/plan copy.txt").constData()),
        0);
    engine->trashFolders = [&] { return QList<NativePath>{temp.file(trash)}; };

    prompts.answerConfirms({true});
    engine->EraseTrash();
    ASSERT_EQ(prompts.confirms.size(), 1);
    EXPECT_EQ(prompts.confirms.at(0).label1, QStringLiteral("Erase everything in the trash now?"));
    EXPECT_TRUE(prompts.confirms.at(0).whatGoes.startsWith(QStringLiteral("3 items, ")))
        << prompts.confirms.at(0).whatGoes.toStdString();
    EXPECT_TRUE(prompts.leftLists.isEmpty()) << "a name of the linked file was left as shared";
    EXPECT_TRUE(planTrash({temp.file(trash)}, ::getuid()).isEmpty());
    EXPECT_TRUE(folderExists(temp.file(trash + "/files")));
    EXPECT_TRUE(folderExists(temp.file(trash + "/info")));

    prompts.answerMessages({MsgAnswer::Ok});
    engine->EraseTrash();
    ASSERT_FALSE(prompts.messages.isEmpty());
    EXPECT_EQ(prompts.messages.last().text, QStringLiteral("The trash is empty."));
}

// --- A normal user's wipe: what it could not reach, the offer to reach it, and Cancel ---------------

// What the window showed to a wipe run in a child process as nobody, sent back through a pipe.
struct UserRun {
    int status = -1; // the child's exit status: 0 when it ran, 90 when it could not become nobody
    QStringList messages;
    QList<int> icons;
    QStringList viewLog;
    QList<QByteArrayList> administratorCalls; // the commands handed to a test's own runner
};

// The hooks the child sets on its engine, view and prompts before the wipe.
struct UserSetup {
    QList<MsgAnswer> answers;
    std::function<void(DeletionEngine&, FakeProgressView&, UserRun&)> prepare;
};

class UserWindowWipes : public testing::Test {
protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }

    // A fresh ext4 image of `sizeMiB` (5 % of it kept for root, as mkfs.ext4 keeps by default)
    // mounted at vol/, which anyone may write to.
    void mountImage(int sizeMiB, const std::string& mkfsOptions = {})
    {
        ASSERT_TRUE(temp.ok());
        ASSERT_EQ(::chmod(temp.path().constData(), 0755), 0);
        volume = temp.mkdir("vol");
        std::string why;
        mount = mountFreshExt4(temp.file("disk.img"), volume, sizeMiB, why, mkfsOptions);
        if (!mount)
            GTEST_SKIP() << why;
        if (::geteuid() != 0)
            GTEST_SKIP() << "the user's wipe is run as nobody, which only root can become";
        ASSERT_EQ(::chmod(volume.constData(), 0777), 0);
    }

    // Runs File > Wipe Free Space... on vol/ in a child process that has become nobody.
    UserRun wipeAsNobody(const UserSetup& setup)
    {
        int channel[2];
        EXPECT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(channel[0]);
            if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                ::setresuid(65534, 65534, 65534) != 0)
                ::_exit(90);
            UserRun run;
            {
                ServicesOverride scope;
                services().sound = {};
                ScriptedPrompts prompts;
                for (const MsgAnswer a : setup.answers)
                    prompts.answerMessages({a});
                FakeProgressView view;
                FakeMainWindow main(volume.withSlash());
                DeletionEngine engine(main, view);
                if (setup.prepare)
                    setup.prepare(engine, view, run);
                engine.WipeFreeSpace();
                for (const MessageRequest& m : std::as_const(prompts.messages)) {
                    run.messages.append(m.text);
                    run.icons.append(static_cast<int>(m.icon));
                }
                run.viewLog = view.log;
            }
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << run.messages << run.icons << run.viewLog << run.administratorCalls;
            for (qsizetype at = 0; at < bytes.size();) {
                const ssize_t n = ::write(channel[1], bytes.constData() + at, static_cast<size_t>(bytes.size() - at));
                if (n <= 0)
                    ::_exit(91);
                at += n;
            }
            ::_exit(0);
        }
        ::close(channel[1]);
        const QByteArray bytes = readToEnd(channel[0]);
        UserRun run;
        int status = 0;
        if (child > 0 && ::waitpid(child, &status, 0) == child)
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        QDataStream in(bytes);
        in >> run.messages >> run.icons >> run.viewLog >> run.administratorCalls;
        return run;
    }

    // A stand-in for pkexec in a folder of its own: a shell script that ends as `body` says.
    NativePath fakePkexec(const QByteArray& body)
    {
        const NativePath folder = temp.mkdir("bin");
        const NativePath script = temp.write("bin/pkexec", "#!/bin/sh\n" + body + "\n");
        EXPECT_EQ(::chmod(folder.constData(), 0755), 0);
        EXPECT_EQ(::chmod(script.constData(), 0755), 0);
        return folder;
    }

    ServicesOverride servicesScope;
    TempFolder temp;
    NativePath volume;
    std::unique_ptr<LoopMount> mount;
};

// The summary and the offer that every user's wipe of a volume with blocks kept for root shows.
void expectTheOffer(const UserRun& run, const NativePath& volume)
{
    ASSERT_GE(run.messages.size(), 3) << run.messages.join("\n---\n").toStdString();
    const QString& question = run.messages.at(0);
    EXPECT_FALSE(question.contains(QStringLiteral("MiB"))) << "the window's own units: " << question.toStdString();
    EXPECT_TRUE(question.contains(
        QStringLiteral(" kept for the administrator are not reached; a wipe as administrator is offered after.")))
        << question.toStdString();
    const QString& summary = run.messages.at(1);
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Wiped "))) << summary.toStdString();
    EXPECT_FALSE(summary.startsWith(QStringLiteral("Wiped the free space"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral(" free on volume ") + volume.withSlash().quotedText()))
        << summary.toStdString();
    EXPECT_TRUE(summary.section(QLatin1Char('\r'), 0, 0)
                    .contains(QStringLiteral(" reachable only as root were not: files removed recently may be there; "
                                             "a wipe as administrator reaches them.")))
        << summary.toStdString();
    EXPECT_FALSE(summary.contains(QStringLiteral("MiB"))) << "the window's own units: " << summary.toStdString();
    EXPECT_EQ(run.icons.at(1), static_cast<int>(MsgIcon::Exclamation));
    EXPECT_TRUE(run.messages.at(2).contains(QStringLiteral(" are kept for the administrator and were not reached")))
        << run.messages.at(2).toStdString();
    EXPECT_TRUE(run.messages.at(2).contains(QStringLiteral("Wipe the free space again as administrator")))
        << run.messages.at(2).toStdString();
}

// The open folder is one the user cannot write to (a volume's root, say): the window says to
// open one that can be written to, and writes nothing.
TEST_F(UserWindowWipes, AFolderTheUserCannotWriteToIsRefusedInTheWindowsWords)
{
    mountImage(64);
    ASSERT_EQ(::chmod(volume.constData(), 0755), 0);
    const UserRun run = wipeAsNobody({});
    ASSERT_EQ(run.status, 0) << "90: could not become nobody";
    ASSERT_EQ(run.messages.size(), 1) << run.messages.join("\n---\n").toStdString();
    EXPECT_EQ(run.messages.first(), QStringLiteral("The free space cannot be wiped: ") +
                                        volume.withSlash().quotedText() +
                                        QStringLiteral(": Permission denied: open a folder of this volume that you "
                                                       "can write to, and wipe from there."));
    EXPECT_TRUE(listFileNames(volume).isEmpty()) << "nothing was written";
}

struct OfferCase {
    const char* name;
    MsgAnswer answer;   // to the offer
    const char* pkexec; // the stand-in's body; "missing": none on PATH
    const char* says;   // in the last message; empty: no message after the offer
};

std::ostream& operator<<(std::ostream& os, const OfferCase& c)
{
    return os << c.name;
}

class AdministratorOffer : public UserWindowWipes, public testing::WithParamInterface<OfferCase> {};

TEST_P(AdministratorOffer, TheUsersOwnWipeStandsAndTheWindowSaysWhatBecameOfTheRest)
{
    mountImage(64);
    if (IsSkipped() || HasFatalFailure())
        return;
    const OfferCase& c = GetParam();
    const QByteArray pkexec = c.pkexec;
    const NativePath bin = pkexec == "missing" ? temp.mkdir("empty") : fakePkexec(pkexec);
    ASSERT_EQ(::chmod(bin.constData(), 0755), 0);
    const qint64 before = freeBlocks(volume);
    const UserRun run = wipeAsNobody({{MsgAnswer::Yes, MsgAnswer::Ok, c.answer, MsgAnswer::Ok},
                                      [&](DeletionEngine& engine, FakeProgressView&, UserRun&) {
                                          // Only the stand-in (or nothing) can be found as pkexec.
                                          ::setenv("PATH", bin.constData(), 1);
                                          engine.administratorProgram = "/opt/dravik test/dravik";
                                      }});
    ASSERT_EQ(run.status, 0) << "90: could not become nobody";
    expectTheOffer(run, volume);
    if (QByteArray(c.says).isEmpty()) {
        EXPECT_EQ(run.messages.size(), 3) << run.messages.join("\n---\n").toStdString();
    } else {
        ASSERT_EQ(run.messages.size(), 4) << run.messages.join("\n---\n").toStdString();
        EXPECT_TRUE(run.messages.at(3).contains(QString::fromUtf8(c.says))) << run.messages.at(3).toStdString();
    }
    EXPECT_LE(std::llabs(freeBlocks(volume) - before), before / 100) << "the space was not given back";
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdministratorOffer,
    testing::Values(
        OfferCase{"declined", MsgAnswer::No, "exit 0", ""},
        OfferCase{"pkexec_missing", MsgAnswer::Yes, "missing",
                  "The free space kept for the administrator was not wiped: pkexec, which asks for an administrator's "
                  "password, is not installed.  Your own wipe of volume "},
        OfferCase{"refused", MsgAnswer::Yes,
                  "echo 'Error executing command as another user: Not authorized' >&2; exit 126",
                  "was not wiped: the administrator's authorisation was refused or dismissed.  Your own wipe of "
                  "volume "},
        OfferCase{"no_agent", MsgAnswer::Yes,
                  "echo 'Error executing command as another user: No authentication agent "
                  "found.' >&2; exit 127",
                  "was not wiped: polkit could not ask for an administrator's authorisation (Error executing command "
                  "as another user: No authentication agent found.)."},
        // The arguments arrive one by one, never split by a shell: the space stays in the program's path.
        OfferCase{"ran", MsgAnswer::Yes, "printf '%s\\n' \"$@\"; exit 0",
                  "As administrator:\r/opt/dravik test/dravik\rwipe-free\r--yes\r"}),
    [](const testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

// Runs a command as it is (no shell) and returns its exit status, its standard output kept.
int runCommand(const QByteArrayList& argv, QByteArray& out)
{
    QByteArrayList args = argv;
    std::vector<char*> raw;
    for (QByteArray& a : args)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t child = -1;
    const int spawned = ::posix_spawnp(&child, raw[0], &actions, nullptr, raw.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    char buffer[4096];
    for (ssize_t n; spawned == 0 && (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

pid_t startProgram(QByteArrayList argv)
{
    std::vector<char*> raw;
    for (QByteArray& a : argv)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    pid_t child = -1;
    return ::posix_spawnp(&child, raw[0], nullptr, nullptr, raw.data(), environ) == 0 ? child : -1;
}

void stopProgram(pid_t pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

// The child's side of a private polkit: in a mount namespace of its own, a system bus of the
// test's own is laid over /run/dbus (pkexec finds the bus there only), polkitd joins it, and
// pkexec runs the command as it would for the window.  77: no private polkit can be had here.
int throughPrivatePolkit(const QByteArrayList& command, const NativePath& work, int channel)
{
    const auto say = [&](const QByteArray& text) {
        return ::write(channel, text.constData(), static_cast<size_t>(text.size())) == text.size();
    };
    const auto cannot = [&](const QByteArray& why) {
        say(why);
        return 77;
    };
    struct stat st {};
    if (::access("/usr/lib/polkit-1/polkitd", X_OK) != 0 || ::stat("/run/dbus", &st) != 0 || !S_ISDIR(st.st_mode))
        return cannot("polkitd or /run/dbus is missing");
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return cannot(QByteArray("no mount namespace of its own: ") + std::strerror(errno));
    const NativePath run = work / NativePath("run");
    const NativePath config = work / NativePath("bus.conf");
    QFile file(config.displayText());
    if (::mkdir(run.constData(), 0755) != 0 || !file.open(QIODevice::WriteOnly) ||
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>system</type><listen>unix:path=/run/dbus/system_bus_socket</listen>"
                   "<auth>EXTERNAL</auth><policy context=\"default\"><allow user=\"*\"/><allow own=\"*\"/>"
                   "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/></policy></busconfig>\n") < 0)
        return cannot("cannot write the bus's configuration");
    file.close();
    if (::mount(run.constData(), "/run/dbus", nullptr, MS_BIND, nullptr) != 0)
        return cannot(QByteArray("cannot lay a folder over /run/dbus: ") + std::strerror(errno));
    const pid_t bus = startProgram({"dbus-daemon", "--nofork", "--config-file=" + config.bytes()});
    for (int i = 0; i < 500 && ::access("/run/dbus/system_bus_socket", F_OK) != 0; ++i)
        ::usleep(10000);
    const pid_t polkit = startProgram({"/usr/lib/polkit-1/polkitd", "--no-debug"});
    bool up = false;
    for (int i = 0; i < 100 && !up && bus > 0 && polkit > 0; ++i) {
        QByteArray reply;
        runCommand({"dbus-send", "--system", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                    "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.PolicyKit1"},
                   reply);
        up = reply.contains("boolean true");
        if (!up)
            ::usleep(50000);
    }
    if (!up) {
        stopProgram(polkit);
        stopProgram(bus);
        return cannot("the private bus or polkitd did not come up");
    }
    const AdministratorRun ran = runWithPkexec(command);
    stopProgram(polkit);
    stopProgram(bus);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << ran.started << ran.exitCode << ran.out << ran.err;
    return say(bytes) ? 0 : 91;
}

// Runs the window's command as root: through pkexec and a private polkit where one can be had,
// else directly, as pkexec does once authorised; `how` says which.
AdministratorRun runAsRoot(const QByteArrayList& command, const NativePath& work, std::string& how)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::_exit(throughPrivatePolkit(command, work, channel[1]));
    }
    ::close(channel[1]);
    const QByteArray bytes = readToEnd(channel[0]);
    int status = 0;
    AdministratorRun ran;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        QDataStream in(bytes);
        in >> ran.started >> ran.exitCode >> ran.out >> ran.err;
        how = "through pkexec and a private polkit";
        return ran;
    }
    how = "directly, as pkexec runs it once authorised (no private polkit here: " + bytes.toStdString() + ")";
    ran.started = true;
    ran.exitCode = runCommand(command, ran.out);
    return ran;
}

// A kept file takes all but 8 MiB of what a user may write; then a file of markers is written to
// the last block (root may take the blocks kept for it), synced and removed.  Its data lies in
// every free block: the 8 MiB a user's wipe reaches, and the blocks kept for root.
void fillWithMarkersAndRemove(const NativePath& at)
{
    struct statvfs vfs {};
    ASSERT_EQ(::statvfs(at.constData(), &vfs), 0);
    const qint64 kept = static_cast<qint64>(vfs.f_bavail) * static_cast<qint64>(vfs.f_frsize) - (qint64(8) << 20);
    ASSERT_GT(kept, 0);
    const NativePath keptFile = at / NativePath("kept");
    const int keptFd = ::open(keptFile.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(keptFd, 0);
    ASSERT_EQ(::posix_fallocate(keptFd, 0, kept), 0);
    ::fsync(keptFd);
    ::close(keptFd);

    const NativePath file = at / NativePath("old");
    const int fd = ::open(file.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    QByteArray chunk;
    while (chunk.size() < (1 << 16))
        chunk += Marker;
    // Smaller writes once the volume says it is full take what delayed allocation held back.
    for (qsizetype size = chunk.size(); size >= 1024; size /= 4) {
        while (::write(fd, chunk.constData(), static_cast<size_t>(size)) > 0) {
        }
        ::fsync(fd);
    }
    ::close(fd);
    ::sync();
    ASSERT_EQ(::unlink(file.constData()), 0);
    ::sync();
}

// The privileged path itself: the command the window hands to pkexec, run here as root (which
// is what pkexec does once authorised), reaches the blocks kept for root that the user's wipe
// could not.  Where a private polkit cannot be had, pkexec itself is left out.
TEST_F(UserWindowWipes, TheAdministratorsCommandReachesWhatTheUsersWipeCouldNot)
{
    mountImage(64);
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_NO_FATAL_FAILURE(fillWithMarkersAndRemove(volume));
    const NativePath image = temp.file("disk.img");
    const UserRun run = wipeAsNobody({{MsgAnswer::Yes, MsgAnswer::Ok, MsgAnswer::Yes, MsgAnswer::Ok},
                                      [](DeletionEngine& engine, FakeProgressView&, UserRun& run) {
                                          engine.administratorProgram = DRAVIK_EXECUTABLE;
                                          engine.runAsAdministrator = [&run](const QList<QByteArray>& argv) {
                                              run.administratorCalls.append(argv);
                                              AdministratorRun refused;
                                              refused.started = true;
                                              refused.exitCode = PkexecNotAuthorized;
                                              return refused;
                                          };
                                      }});
    ASSERT_EQ(run.status, 0) << "90: could not become nobody";
    expectTheOffer(run, volume);
    ASSERT_EQ(run.administratorCalls.size(), 1);
    const QByteArrayList command = run.administratorCalls.at(0);
    EXPECT_EQ(command, (QByteArrayList{DRAVIK_EXECUTABLE, "wipe-free", "--yes", volume.withoutSlash().bytes()}));

    struct statvfs vfs {};
    ASSERT_EQ(::statvfs(volume.constData(), &vfs), 0);
    const qint64 reserved = static_cast<qint64>(vfs.f_bfree - vfs.f_bavail) * static_cast<qint64>(vfs.f_frsize);
    // The image is read unmounted: the loop device may write past the page cache its file is read through.
    ASSERT_TRUE(mount->unmount());
    const qint64 leftByTheUser = countMarkers(TempFolder::read(image));
    mount = std::make_unique<LoopMount>(image, volume);
    ASSERT_TRUE(mount->mounted());
    // What was kept for root still holds the removed file's data.
    EXPECT_GT(leftByTheUser * Marker.size(), reserved / 8) << leftByTheUser << " markers, " << reserved << " kept";

    std::string how;
    const AdministratorRun ran = runAsRoot(command, temp.path(), how);
    std::cout << "the administrator's command was run " << how << std::endl;
    const QByteArray& out = ran.out;
    // 1: ext4's metadata margin is kept, as the headline says.
    EXPECT_TRUE(ran.exitCode == 0 || ran.exitCode == 1) << ran.exitCode << "\n"
                                                        << out.toStdString() << ran.err.toStdString();
    EXPECT_TRUE(out.startsWith("Wiped ")) << out.toStdString();
    EXPECT_FALSE(out.contains("reachable only as root")) << out.toStdString();
    ASSERT_TRUE(mount->unmount());
    const qint64 leftByRoot = countMarkers(TempFolder::read(image));
    // Only ext4's metadata margin (a part of what was kept back) may still hold some.
    EXPECT_LT(leftByRoot * 2, leftByTheUser)
        << leftByRoot << " markers after root's wipe, " << leftByTheUser << " after the user's";
    EXPECT_LT(leftByRoot * Marker.size(), reserved / 2) << leftByRoot << " markers, " << reserved << " kept";
}

// The journal's turn shows itself in the progress window, and Cancel there stops it: the free
// space stays wiped, the message says the journal was not, and the churn's folder is gone.
TEST_F(UserWindowWipes, CancelDuringTheJournalStopsItAndSaysWhatWasDone)
{
    // A journal much larger than the free space: its turn goes on long after the fill.
    mountImage(48, "-J size=20");
    if (IsSkipped() || HasFatalFailure())
        return;
    const qint64 before = freeBlocks(volume);
    const UserRun run = wipeAsNobody(
        {{MsgAnswer::Yes, MsgAnswer::Ok}, [](DeletionEngine&, FakeProgressView& view, UserRun&) {
             view.onUse = [&view, pressed = false]() mutable {
                 if (!pressed &&
                     view.texts.value(ProgressLine::ErasingData).startsWith(QStringLiteral("Rewriting the journal"))) {
                     pressed = true;
                     view.pressCancel();
                 }
             };
         }});
    ASSERT_EQ(run.status, 0) << "90: could not become nobody";
    ASSERT_EQ(run.messages.size(), 2) << run.messages.join("\n---\n").toStdString();
    EXPECT_EQ(run.messages.at(1), QStringLiteral("Wipe cancelled: the free space was wiped, but the journal was not "
                                                 "yet rewritten, so old copies of names may remain in it."));
    const QString log = run.viewLog.join('\n');
    EXPECT_TRUE(log.contains(QStringLiteral("Filling the free space of: "))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Handing the filled space back on: "))) << log.toStdString();
    // The fill's end is shown as its end, not as a phase begun from nothing.
    const qsizetype handBack = log.indexOf(QStringLiteral("Handing the filled space back on: "));
    const qsizetype percent = log.indexOf(QStringLiteral("TotalComplete="), handBack);
    ASSERT_GE(percent, 0) << log.toStdString();
    EXPECT_FALSE(log.mid(percent).startsWith(QStringLiteral("TotalComplete=0%"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Rewriting the journal of: "))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Journal Bytes Rewritten: "))) << log.toStdString();
    // Nothing of the journal's turn is left, and the space is back.
    EXPECT_EQ(QDir(volume.displayText()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("lost+found")});
    EXPECT_LE(std::llabs(freeBlocks(volume) - before), before / 100);
}

} // namespace
