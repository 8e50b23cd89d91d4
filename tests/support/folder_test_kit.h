#pragma once
// Shared by the folder deletion tests: a picture of a folder tree (to prove that nothing outside
// what was chosen changed), a record of the tree's file-system events (to see in which order
// entries went, and whether a folder was ever opened), and a tmpfs mounted inside a temporary
// folder (a volume root that a test may erase).
#include "platform/FileSystem.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <map>
#include <string>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik::test {

// Every entry below root by relative path: a file's bytes, a link's target, or "dir".  Links
// are not followed; mounted file systems are entered (their contents belong to the picture).
using TreePicture = std::map<std::string, std::string>;

inline void pictureInto(const std::string& root, const std::string& rel, TreePicture& out)
{
    DIR* d = ::opendir((root + rel).c_str());
    if (!d)
        return;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string r = rel + name;
        const std::string full = root + r;
        struct stat st {};
        if (::lstat(full.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            out[r] = "dir";
            pictureInto(root, r + "/", out);
        } else if (S_ISLNK(st.st_mode)) {
            char target[4096];
            const ssize_t n = ::readlink(full.c_str(), target, sizeof target);
            out[r] = "link:" + std::string(target, n > 0 ? static_cast<size_t>(n) : 0);
        } else {
            std::string bytes;
            if (FILE* fp = std::fopen(full.c_str(), "rb")) {
                char buf[65536];
                size_t k;
                while ((k = std::fread(buf, 1, sizeof buf, fp)) > 0)
                    bytes.append(buf, k);
                std::fclose(fp);
            }
            out[r] = "file:" + bytes;
        }
    }
    ::closedir(d);
}

inline TreePicture picture(const NativePath& root)
{
    TreePicture out;
    pictureInto(root.withSlash().toStdString(), "", out);
    return out;
}

// Records removals and renames in a tree ("erase top/sub/a.txt" when a file is renamed away,
// "rmdir top/sub" when a folder goes, "unlink top/link" when an entry goes under its own name)
// and every opening of the folders it was told to guard.  The kernel queues the events of all
// watches in one order, so the record is the true order of the walk.
class TreeEvents {
public:
    TreeEvents() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~TreeEvents()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TreeEvents(const TreeEvents&) = delete;
    TreeEvents& operator=(const TreeEvents&) = delete;
    bool ok() const { return m_fd >= 0; }

    // Watches base and every real folder below it; names in the record are relative to base.
    void watchTree(const NativePath& base) { watchFolder(base.withSlash(), QByteArray()); }
    // Any opening of the folder or of an entry in it counts as touching it.
    void guard(const NativePath& folder)
    {
        const int wd = ::inotify_add_watch(m_fd, folder.constData(), IN_OPEN | IN_ACCESS);
        if (wd >= 0)
            m_guarded.insert(wd, folder);
    }

    // Reads what has arrived: the order of the tree's changes, and the guarded openings.
    void collect()
    {
        alignas(struct inotify_event) char buf[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n <= 0)
                return;
            for (char* p = buf; p < buf + n;) {
                const auto* ev = reinterpret_cast<const struct inotify_event*>(p);
                p += sizeof(struct inotify_event) + ev->len;
                const QByteArray name = ev->len ? QByteArray(ev->name) : QByteArray();
                if (m_guarded.contains(ev->wd) && (ev->mask & (IN_OPEN | IN_ACCESS))) {
                    touched << QString::fromLocal8Bit(m_guarded.value(ev->wd).bytes() + name);
                    continue;
                }
                if (!m_folders.contains(ev->wd))
                    continue;
                const QByteArray rel = m_folders.value(ev->wd) + name;
                if (ev->mask & IN_MOVED_FROM)
                    order << QStringLiteral("erase ") + QString::fromLocal8Bit(rel);
                else if ((ev->mask & IN_DELETE) && (ev->mask & IN_ISDIR))
                    order << QStringLiteral("rmdir ") + QString::fromLocal8Bit(rel);
                else if ((ev->mask & IN_DELETE) && !isRandomName(name))
                    order << QStringLiteral("unlink ") + QString::fromLocal8Bit(rel);
            }
        }
    }

    QStringList order;
    QStringList touched;

private:
    // The eraser's random names are plain numbers; their deletion is part of "erase".
    static bool isRandomName(const QByteArray& name)
    {
        if (name.isEmpty())
            return false;
        for (char c : name)
            if (c < '0' || c > '9')
                return false;
        return true;
    }

    void watchFolder(const NativePath& folder, const QByteArray& rel)
    {
        const int wd = ::inotify_add_watch(m_fd, folder.constData(), IN_MOVED_FROM | IN_DELETE | IN_ONLYDIR);
        if (wd < 0)
            return;
        m_folders.insert(wd, rel);
        DIR* d = ::opendir(folder.constData());
        if (!d)
            return;
        QList<QByteArray> subs;
        while (dirent* e = ::readdir(d)) {
            const QByteArray name = e->d_name;
            if (name == "." || name == "..")
                continue;
            struct stat st {};
            if (::lstat((folder + name).constData(), &st) == 0 && S_ISDIR(st.st_mode))
                subs << name;
        }
        ::closedir(d);
        for (const QByteArray& s : subs)
            watchFolder(folder + s + '/', rel + s + '/');
    }

    int m_fd;
    QHash<int, QByteArray> m_folders;
    QHash<int, NativePath> m_guarded;
};

// A small tmpfs mounted on a folder for the life of the object.
class TmpfsMount {
public:
    explicit TmpfsMount(const NativePath& folder) : m_folder(folder)
    {
        ::mkdir(folder.constData(), 0755);
        if (::mount("dravik-test", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4m,mode=0755") == 0)
            m_mounted = true;
        else
            error = std::strerror(errno);
    }
    ~TmpfsMount()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;
    bool ok() const { return m_mounted; }
    std::string error;

private:
    NativePath m_folder;
    bool m_mounted = false;
};

// Binds a file (or folder) over another inside the temporary folder for the life of the object.
class BindMount {
public:
    BindMount(const NativePath& source, const NativePath& target) : m_target(target)
    {
        if (::mount(source.constData(), target.constData(), nullptr, MS_BIND, nullptr) == 0)
            m_mounted = true;
        else
            error = std::strerror(errno);
    }
    ~BindMount()
    {
        if (m_mounted)
            ::umount2(m_target.constData(), MNT_DETACH);
    }
    BindMount(const BindMount&) = delete;
    BindMount& operator=(const BindMount&) = delete;
    bool ok() const { return m_mounted; }
    std::string error;

private:
    NativePath m_target;
    bool m_mounted = false;
};

} // namespace dravik::test
