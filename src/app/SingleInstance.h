#pragma once
// Knows whether another copy of the program runs for this user, and lets a new start ask a
// running copy to bring its main window forward.  Every running copy holds a shared lock on one
// lock file, so the file stays locked while any copy runs, whichever started first; and every
// running copy listens on a local socket of its own.  No keystrokes are involved.
#include <QLocalServer>
#include <QObject>

namespace dravik {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The key names the lock and the sockets; by default one per user.
    explicit SingleInstance(QString key = QString(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another copy holds the lock now.  When none does, this copy takes its share of
    // the lock at once, so that a start at the same moment sees it.
    bool anotherInstanceRunning();
    // Counts this copy as running (its share of the lock, taken if it has none yet) and listens
    // for activation requests.  Every copy that goes on running calls it.
    bool listen();
    // Asks a running copy to restore, raise and activate its main window; true on its reply.
    bool askRunningInstanceToActivate(int timeoutMs = 3000);
    // The same, and hands it absolute paths to open (a folder) or mark (files).
    bool askRunningInstanceToOpen(const QList<QByteArray>& paths, int timeoutMs = 3000);

    // Stops answering and removes this copy's socket: the program ends without destructors.
    void stopListening() { m_server.close(); }

    QString socketName() const { return m_server.fullServerName(); }
    // Where the lock and the sockets live; empty when no private folder could be had.
    QString folder() const { return m_folder; }

signals:
    void activateRequested();
    // After activateRequested, once the asking instance has its reply.
    void openRequested(const QList<QByteArray>& paths);

private:
    bool openLockFile();
    bool lockShared();
    QStringList socketFiles() const;
    void removeSocketsOfEndedCopies();
    void handleConnection();
    bool ask(const QByteArray& request, int timeoutMs);
    QString m_key;
    QString m_folder;
    QString m_lockPath;
    int m_lockFd = -1;
    bool m_sharing = false;
    QLocalServer m_server;
};

} // namespace dravik
