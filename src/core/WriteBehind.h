#pragma once
// Streams a long write to the disk while it is being written: each whole chunk is handed to the
// disk as soon as its last byte is written, and the writer then waits for the chunk `lag` steps
// back, whose pages are let go.  The data goes out while later chunks are written instead of all
// at the final flush, and little of it sits in memory.  The big-file erase and the free-space
// fill both write this way.
#include "platform/NativePath.h"

#include <QtGlobal>

namespace dravik {

class SysCalls;

class WriteBehind {
public:
    enum class State {
        Going,      // chunks are handed to the disk as they are written
        NotOffered, // the file system refused it: the final flush writes it all
        Failed,     // a write-back failed (error()): the kernel reports that once only, so the
                    // caller must take it as its flush's failure
    };

    // path names the file in the log only.
    WriteBehind(SysCalls& sys, int fd, qint64 chunk, const NativePath& path, qint64 lag = 2);

    // The file is written from its start up to `end`: every whole chunk not yet handed over is.
    State written(qint64 end);
    State state() const { return m_state; }
    int error() const { return m_error; }
    // Bytes from the start that were written back and waited for: they are on the disk.
    qint64 onDisk() const { return m_onDisk; }

private:
    int sync(qint64 index, unsigned flags);

    SysCalls& m_sys;
    int m_fd;
    qint64 m_chunk;
    qint64 m_lag;
    NativePath m_path;
    qint64 m_next = 0; // the next chunk to hand over
    qint64 m_onDisk = 0;
    State m_state = State::Going;
    int m_error = 0;
};

} // namespace dravik
