#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

namespace {

// How long a second start tries to reach the running editor. A start made at the
// same moment as the first may find the lock taken a moment before the server
// listens. The editor answers from its event loop, which its own start-up and a
// device exchange hold for a while.
constexpr int ConnectMs = 1000;
constexpr unsigned long RetryMs = 50;
constexpr int AnswerMs = 5000;
constexpr char Forward = 'F';

} // namespace

QString SingleInstance::sessionFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

SingleInstance::SingleInstance(const QString& folder) : m_folder(folder), m_lock(lockPath()) {
    // An editor runs for hours, so the lock's age says nothing: it is stale only once
    // its process is gone (Qt compares the PID and the process name; a live holder's
    // file lock keeps it besides).
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance() {
    m_server.close();
    m_lock.unlock();
}

QString SingleInstance::lockPath() const {
    return m_folder + QStringLiteral("/zqk35m-editor.lock");
}

QString SingleInstance::serverPath() const {
    return m_folder + QStringLiteral("/zqk35m-editor.socket");
}

bool SingleInstance::take() {
    if (m_folder.isEmpty()) return true;
    if (!m_lock.tryLock(0)) return m_lock.error() != QLockFile::LockFailedError;
    // Holding the lock, a server file still there was left by an editor that was
    // killed; nobody answers behind it.
    QLocalServer::removeServer(serverPath());
    m_server.listen(serverPath());
    return true;
}

bool SingleInstance::askToComeForward() {
    QLocalSocket socket;
    const QDeadlineTimer connecting(ConnectMs);
    for (;;) {
        socket.connectToServer(serverPath());
        if (socket.waitForConnected(int(connecting.remainingTime()))) break;
        if (connecting.hasExpired()) return false;
        QThread::msleep(RetryMs);
    }
    const QDeadlineTimer answering(AnswerMs);
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(int(answering.remainingTime()))) return false;
    }
    char reply = 0;
    return socket.read(&reply, 1) == 1 && reply == Forward;
}

void SingleInstance::setWindow(QWidget& window) {
    m_window = &window;
}

void SingleInstance::answer() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A window that was closed is on its way out and must not show again; the
        // start that asked then says the editor is running.
        if (m_window && m_window->isVisible()) {
            m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
            m_window->raise();
            m_window->activateWindow();
            socket->write(&Forward, 1);
            socket->flush();
        }
        socket->disconnectFromServer();
    }
}
