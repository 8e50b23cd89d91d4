/*
 * Starts a command through pkexec, gathers what it prints and reports how it ended. runWithPkexec
 * sets up the pipes and the child, then hands the read ends to collect, which closes them and
 * reaps the child before the result is returned. The call blocks until then, including while a
 * password is being asked for. The last two functions supply the parts of such a command.
 */
#include "deletion/Administrator.h"

#include "platform/Log.h"
#include "wipe/FreeSpaceFill.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves it to the program to declare this; it passes our environment on to the child.
extern char** environ;

namespace dravik {

namespace {

// Reads both pipes to their ends, then reaps the child.
void collect(pid_t child, int outFd, int errFd, AdministratorRun& run)
{
    // Both pipes are watched together: reading one to its end first could hang, with the child
    // blocked on the other once that is full.
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    QByteArray* into[2] = {&run.out, &run.err};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            LogLine(QtWarningMsg, lcWipe())
                << "wipe as administrator: poll pkexec's output failed:" << systemReason(errno);
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // Any event leads to a read, not just POLLIN: a closed write end may show as POLLHUP
            // alone, and the read then returns 0.
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, n);
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                // poll skips negative descriptors, so the other pipe can go on alone.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    // Descriptors are left here only after poll failed. Closing them keeps a child that still
    // writes from blocking for ever, which would hang the wait below.
    for (const pollfd& f : fds)
        if (f.fd >= 0)
            ::close(f.fd);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            LogLine(QtWarningMsg, lcWipe()) << "wipe as administrator: wait for pkexec failed:" << systemReason(errno);
            // exitCode stays -1 here, although started is true.
            return;
        }
    }
    // A death by signal is told as shells do: signal 9 gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

AdministratorRun runWithPkexec(const QList<QByteArray>& argv)
{
    AdministratorRun run;
    QList<QByteArray> args{QByteArrayLiteral("pkexec")};
    args += argv;
    std::vector<char*> raw;
    // The pointers lead into the arrays held by args, hence the loop by reference; args must stay
    // unchanged until the spawn is done.
    for (QByteArray& a : args)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    // -1 marks an end not opened, so the failure path closes only what exists.
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        run.error = errno;
        LogLine(QtWarningMsg, lcWipe()) << "wipe as administrator: make a pipe failed:" << systemReason(run.error);
        for (const int fd : {out[0], out[1], err[0], err[1]})
            if (fd >= 0)
                ::close(fd);
        return run;
    }
    // The copies made by dup2 survive the exec, while the close-on-exec originals do not.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    // Our write ends are closed right after the spawn; while one stayed open, collect would never
    // see the end of the output.
    pid_t child = -1;
    // PATH is searched as a shell would, but no shell reads the arguments.
    const int spawned = ::posix_spawnp(&child, "pkexec", &actions, nullptr, raw.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    if (spawned != 0) {
        ::close(out[0]);
        ::close(err[0]);
        // posix_spawnp returns the error number itself, so errno is not consulted.
        run.error = spawned;
        LogLine(QtWarningMsg, lcWipe()) << "wipe as administrator: start pkexec for"
                                        << NativePath(argv.value(0)).quotedText() << "failed:" << systemReason(spawned);
        return run;
    }
    // Says only that pkexec was started: a refused authorisation still arrives as exit code 126.
    run.started = true;
    collect(child, out[0], err[0], run);
    if (run.exitCode == PkexecNotAuthorized || run.exitCode == PkexecFailed)
        LogLine(QtWarningMsg, lcWipe()) << "wipe as administrator: pkexec ended with" << run.exitCode << ":"
                                        << QString::fromUtf8(run.err).trimmed();
    return run;
}

QByteArray runningExecutable()
{
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the array is built from the returned length. An empty
    // result means that the path could not be read.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0)
        return QByteArray(path, n);
    LogLine(QtWarningMsg, lcWipe()) << "wipe as administrator: read /proc/self/exe failed:" << systemReason(errno);
    return {};
}

QList<QByteArray> administratorWipeCommand(const QByteArray& program, const NativePath& folder)
{
    // The leading "pkexec" is missing because runWithPkexec adds it.
    return {program, QByteArrayLiteral("wipe-free"), QByteArrayLiteral("--yes"), folder.withoutSlash().bytes()};
}

} // namespace dravik
