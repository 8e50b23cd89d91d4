#pragma once
// Shared by the tests that prove an erase on a real disk: a small ext4 image mounted through a loop
// device, files full of a marker written to it, and a count of the marker in the raw image.
#include "TempFolder.h"
#include "platform/NativePath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

namespace dravik::test::disk {

inline const QByteArray Marker = "DRAVIK-MARKER-";

inline int run(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str());
}

inline std::string quoted(const NativePath& path)
{
    return "'" + path.toStdString() + "'";
}

// Mounts the image for the life of the object; unmounts (the loop device goes with it) even when
// the test fails half-way.
class LoopMount {
public:
    LoopMount(const NativePath& image, const NativePath& at, bool readOnly = false) : m_at(at)
    {
        m_mounted =
            run(std::string("mount -o loop") + (readOnly ? ",ro " : " ") + quoted(image) + " " + quoted(at)) == 0;
    }
    // A small tmpfs instead of an image: another file system to put inside a tree.
    static LoopMount tmpfs(const NativePath& at) { return LoopMount(at); }
    LoopMount(LoopMount&& other) noexcept : m_at(other.m_at), m_mounted(std::exchange(other.m_mounted, false)) {}
    ~LoopMount() { unmount(); }
    bool mounted() const { return m_mounted; }
    bool unmount()
    {
        if (!m_mounted)
            return true;
        ::sync();
        if (run("umount " + quoted(m_at)) != 0 && run("umount -l " + quoted(m_at)) != 0)
            return false;
        m_mounted = false;
        return true;
    }

private:
    explicit LoopMount(const NativePath& at) : m_at(at)
    {
        m_mounted = run("mount -t tmpfs -o size=1m dravik-test " + quoted(at)) == 0;
    }
    NativePath m_at;
    bool m_mounted = false;
};

// A fresh ext4 image of sizeMiB at `image`, mounted at `at`; null, with the reason in `why`, where
// this machine cannot make or mount one (the caller skips).
// mkfsOptions: more options for mkfs.ext4 ("-m 0": no blocks kept for root).
inline std::unique_ptr<LoopMount> mountFreshExt4(const NativePath& image, const NativePath& at, int sizeMiB,
                                                 std::string& why, const std::string& mkfsOptions = {})
{
    if (run("truncate -s " + std::to_string(sizeMiB) + "M " + quoted(image)) != 0 ||
        run("mkfs.ext4 -q -F " + mkfsOptions + " " + quoted(image)) != 0) {
        why = "cannot make an ext4 image here (truncate or mkfs.ext4 failed)";
        return nullptr;
    }
    auto mount = std::make_unique<LoopMount>(image, at);
    if (!mount->mounted()) {
        why = "mounting a loop device is not possible here (needs root and /dev/loop*)";
        return nullptr;
    }
    return mount;
}

inline qint64 countMarkers(const QByteArray& image)
{
    qint64 n = 0;
    for (qsizetype at = image.indexOf(Marker); at >= 0; at = image.indexOf(Marker, at + 1))
        ++n;
    return n;
}

inline void writeSynced(const NativePath& path, qint64 size, const QByteArray& marker = Marker)
{
    QByteArray data;
    data.reserve(size + marker.size());
    while (data.size() < size)
        data += marker;
    data.truncate(size);
    const int fd = ::open(path.constData(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, data.constData(), static_cast<size_t>(size)), size);
    ASSERT_EQ(::fsync(fd), 0);
    ::close(fd);
}

} // namespace dravik::test::disk
