#pragma once
// One instance per user: a lock file tells whether an earlier instance runs, and a local socket
// lets a later instance ask it to bring its main window forward.  No keystrokes are involved.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <memory>

namespace dravik {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The key names the lock and the socket; by default one per user.
    explicit SingleInstance(QString key = QString(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Tries to take the per-user lock; true when an earlier instance holds it.
    bool anotherInstanceRunning();
    // The instance that holds the lock listens for activation requests.
    bool listen();
    // Asks the running instance to restore, raise and activate its main window; true on its reply.
    bool askRunningInstanceToActivate(int timeoutMs = 3000);
    // The same, and hands it absolute paths to open (a folder) or mark (files).
    bool askRunningInstanceToOpen(const QList<QByteArray>& paths, int timeoutMs = 3000);

    QString socketName() const { return m_socketPath; }

signals:
    void activateRequested();
    // After activateRequested, once the asking instance has its reply.
    void openRequested(const QList<QByteArray>& paths);

private:
    void handleConnection();
    bool ask(const QByteArray& request, int timeoutMs);
    QString m_key;
    QString m_lockPath;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    bool m_holdsLock = false;
    QLocalServer m_server;
};

} // namespace dravik
