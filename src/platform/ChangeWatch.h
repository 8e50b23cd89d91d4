#pragma once
// Tells whether any other process wrote to, cut or grew one open file while it was watched
// (fanotify: each change is reported with the process that made it, so another program's write
// made at the same moment as one of ours is still told apart).  One file at a time.
namespace dravik {

class ChangeWatch {
public:
    ChangeWatch() = default;
    ~ChangeWatch();
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    // Starts watching the file open as FD; false where the system cannot watch it (then nothing
    // is known, and the caller relies on its other checks).
    bool begin(int fd);
    // True when another process changed the file since begin() (or so many changes came that
    // some were lost).  Ends the watch.
    bool end();

private:
    int m_group = -1;
    int m_watched = -1; // the descriptor marked, while a watch runs
    bool m_unavailable = false;
};

} // namespace dravik
