#pragma once
// ext4 keeps a number of clusters (2 % of the volume, at most 4096) for its own metadata that no
// write may take, not even root's: the margin that lets it convert unwritten extents at writeback.
// Its sysfs knob (/sys/fs/ext4/<device>/reserved_clusters) lowers it; only root may write it.
//
// The margin is kept unless the user asks for it to be reached.  Then it is lowered for the end of
// the fill only, and the value in force before is put back whatever becomes of the wipe: a small
// watcher process forked before the knob is touched holds the read end of a pipe whose write end
// only the wipe holds; when the pipe closes (the wipe let go, or died, even by kill -9) the watcher
// writes the saved value back and ends.
#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <sys/types.h>

namespace dravik {

// The kernel's path of the margin's knob for the volume of the open file or folder; empty when the
// volume has none (not ext4, or no block device).
QByteArray ext4MarginKnobOf(int fd);
// The margin in clusters as the knob says now; none when it cannot be read.
std::optional<qint64> readExt4Margin(const QByteArray& knob);

class Ext4Margin {
public:
    // Reads the knob's value and forks the watcher; armed() says whether both went well.
    // `keepOpen`: a descriptor the watcher keeps open (and so a lock on it held) until the value is
    // back; -1 for none.
    Ext4Margin(const QByteArray& knob, int keepOpen);
    ~Ext4Margin();
    Ext4Margin(const Ext4Margin&) = delete;
    Ext4Margin& operator=(const Ext4Margin&) = delete;

    bool armed() const { return m_watcher > 0; }
    const QByteArray& savedValue() const { return m_saved; }
    // The errno of the step that kept it from being armed; 0 when armed.
    int error() const { return m_error; }

    // Sets the margin to nothing.  True when the knob took it.
    bool lower();
    // Has the watcher write the saved value back and waits for it; true when it did (or when
    // nothing was ever lowered).  Done by the destructor too.
    bool putBack();

private:
    QByteArray m_knob;
    QByteArray m_saved;
    int m_knobFd = -1;
    int m_pipeWrite = -1;
    pid_t m_watcher = -1;
    bool m_lowered = false;
    int m_error = 0;
};

} // namespace dravik
