#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <sys/un.h>
#endif

namespace {

// How long a second start tries to reach the running editor. A start made at the
// same moment as the first may find the lock taken a moment before the server
// listens. The editor answers from its event loop, which its own start-up and a
// device exchange hold for a while.
constexpr int ConnectMs = 1000;
constexpr unsigned long RetryMs = 50;
constexpr int AnswerMs = 5000;
// An editor that ends drops its connections a moment before its lock: the system
// lets go of its files one by one.
constexpr int LetGoMs = 1000;

// A start asks in one line, "forward DISPLAY", and is answered in one byte. The
// editor reads no more than a short line, and waits for it no longer than a start
// takes to send it, so a client that sends garbage or nothing holds up nobody.
constexpr char Request[] = "forward ";
constexpr qint64 MaxRequest = 512;
constexpr int RequestMs = 2000;
constexpr char CameForward = 'F';
constexpr char StayedPut = 'N';

const QString LockName = QStringLiteral("zqk35m-editor.lock");
const QString ServerName = QStringLiteral("zqk35m-editor.socket");

void drop(QLocalSocket* socket) {
    socket->abort();
    socket->deleteLater();
}

#ifdef Q_OS_UNIX
// Qt keeps room in a local socket's address for the zero that ends the path and, where
// the system has an abstract namespace for local sockets, for the zero that would
// begin one: it refuses a path a byte shorter than the system would.
#ifdef Q_OS_LINUX
constexpr size_t AddressZeros = 2;
#else
constexpr size_t AddressZeros = 1;
#endif
#endif

// Qt names few of the reasons a server cannot listen ("Unknown error 21" for a folder
// in its way, "Name error" for a path too long): the two a user can mend are said
// plainly. A path too long is met only where the folder is reached by its path.
QString whyNotListening(const QString& address, const QLocalServer& server) {
    const QFileInfo place(address);
    if (place.exists() || place.isSymLink()) return QStringLiteral("something else is at its place");
#ifdef Q_OS_UNIX
    if (size_t(QFile::encodeName(address).size()) + AddressZeros > sizeof(sockaddr_un::sun_path))
        return QStringLiteral("the path is too long for a local socket");
#endif
    return server.errorString();
}

} // namespace

void SingleInstance::ignoreUnfitFolders() {
#ifdef Q_OS_UNIX
    // Said in our words: once a variable is gone, Qt says only that it is not set.
    const auto ignore = [](const char* variable, const char* why) {
        qWarning("%s (%s) is ignored: %s.", variable, qgetenv(variable).constData(), why);
        qunsetenv(variable);
    };
    for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const QByteArray folder = qgetenv(variable);
        if (!folder.isEmpty() && !folder.startsWith('/')) ignore(variable, "it is not an absolute path");
    }
    const QByteArray temp = qgetenv("TMPDIR");
    if (!temp.isEmpty() && !QFileInfo(QFile::decodeName(temp)).isDir())
        ignore("TMPDIR", "it names no folder");
#endif
}

QString SingleInstance::runtimeFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

SingleInstance::SingleInstance(const QString& runtime, const SharedFolder& shared, const QString& display)
    : m_runtime(runtime), m_shared(shared), m_folder(runtime), m_display(startdisplay::canonical(display)) {}

SingleInstance::~SingleInstance() {
    // A server removes its file through the folder it was made in.
    m_servers.clear();
    m_held.clear();
    m_locks.release();
}

QString SingleInstance::lockPath() const {
    return m_folder + u'/' + LockName;
}

QString SingleInstance::serverPath() const {
    return m_folder + u'/' + ServerName;
}

bool SingleInstance::take() {
    if (m_locks.holdsAny()) return true;
    bool placeTaken = false;               // a folder that holds locks has something else at the lock's place
    QString sharedLost = m_shared.whyNone; // why the shared folder holds no lock of this start's
    // The runtime folder is the system's; the shared folder is the program's own to make.
    const std::pair<QString, bool> folders[] = {{m_runtime, false}, {m_shared.path, true}};
    for (const auto& [folder, shared] : folders) {
        if (folder.isEmpty()) continue;
        const QString lock = folder + u'/' + LockName;
        using Result = SingleInstanceLocks::Result;
        QString why;
        Result result = Result::Unusable;
        // The lock is taken, and its server made, in the one folder opened.
        OpenFolder opened;
        if (!shared) {
            opened = OpenFolder(folder);
        } else if (PrivateFolder made(folder); made.isOpen()) {
            opened = std::move(made).kept();
        } else {
            why = made.why();
        }
        if (opened.isOpen()) result = m_locks.take(opened, LockName, why);
        if (result == Result::NotOwn) {
            why = lock + QStringLiteral(" is not a plain file of this user's own");
            qWarning("%s: the guard passes it over.", qUtf8Printable(why));
            placeTaken = true;
        }
        // An editor may hold a lock where this start can hold none: one whose
        // environment let it make the file, or a folder read-only to this start alone.
        // Something not of the user's own at the lock's place is no lock to look at.
        if (result == Result::Unusable && m_locks.heldByAnother(lock)) result = Result::Held;
        if (result == Result::Held) {
            // Not the editor, this start holds nothing while it asks: a lock it kept
            // would turn a start made meanwhile away to a server that never answers,
            // and would make this start an editor too were the editor not to answer.
            m_held.clear();
            m_locks.release();
            m_folder = folder;
            return false;
        }
        // A folder that is the other through a link (Ours) is one lock, answered by
        // one server.
        if (result == Result::Taken) m_held.push_back(std::move(opened));
        if (shared && (result == Result::NotOwn || result == Result::Unusable)) sharedLost = why;
    }
    // Only the shared folder meets a start whose environment names another runtime
    // folder: without it, such a start becomes a second editor.
    if (!sharedLost.isEmpty()) {
        const QString which = m_shared.path.isEmpty() ? QStringLiteral("No folder can")
                                                      : m_shared.path + QStringLiteral(" cannot");
        qWarning("%s hold the lock that every start of this user looks for: %s. A later start whose "
                 "environment names another runtime folder will not find this editor.",
                 qUtf8Printable(which), qUtf8Printable(sharedLost));
    }
    if (m_held.empty()) {
        m_folder = m_runtime;
        if (placeTaken) {
            qWarning("The lock that keeps a second editor from starting has something not of this user's "
                     "own at its place, and no other folder can hold it: this editor runs unguarded.");
        } else {
            qWarning("No folder can hold the lock that keeps a second editor from starting: "
                     "this editor runs unguarded.");
        }
        return true;
    }
    m_folder = m_held.front().path();
    for (const OpenFolder& folder : m_held)
        listen(folder);
    return true;
}

void SingleInstance::listen(const OpenFolder& folder) {
    const QString path = folder.path() + u'/' + ServerName;
    const QString address = folder.reach(ServerName);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server.get(), &QLocalServer::newConnection, this,
            [this, listening = server.get()] { answer(*listening); });
    // Holding the lock, a server file still there was left by an editor that was
    // killed, and nobody answers behind it. Qt documents that listening fails on such
    // a file; that it may bind elsewhere and rename over it is not promised.
    QLocalServer::removeServer(address);
    if (!server->listen(address)) {
        qWarning("A later start cannot reach this editor at %s: %s. It will say that the editor "
                 "runs rather than bring this window forward.",
                 qUtf8Printable(path), qUtf8Printable(whyNotListening(address, *server)));
    }
    m_servers.push_back(std::move(server));
}

SingleInstance::Answer SingleInstance::askToComeForward() {
    // Kept open while connecting: the server is reached through it (by its path where
    // the folder cannot be opened).
    const OpenFolder folder(m_folder);
    const QString address = folder.reach(ServerName);
    QLocalSocket socket;
    const QDeadlineTimer connecting(ConnectMs);
    for (;;) {
        socket.connectToServer(address);
        if (socket.waitForConnected(int(connecting.remainingTime()))) break;
        if (connecting.hasExpired()) return Answer::None;
        QThread::msleep(RetryMs);
    }
    socket.write(Request + m_display.toUtf8() + '\n');
    socket.flush();
    const QDeadlineTimer answering(AnswerMs);
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(int(answering.remainingTime()))) return Answer::None;
    }
    char reply = 0;
    if (socket.read(&reply, 1) != 1) return Answer::None;
    return reply == CameForward ? Answer::CameForward : Answer::StayedPut;
}

SingleInstance::Start SingleInstance::claim() {
    if (take()) return Start::Editor;
    switch (askToComeForward()) {
    case Answer::CameForward:
        return Start::BroughtForward;
    case Answer::StayedPut:
        return Start::AlreadyRunning;
    case Answer::None:
        break;
    }
    // The editor that held the guard may have ended since: then this start is the
    // editor, and the box would say what is no longer so.
    const QDeadlineTimer lettingGo(LetGoMs);
    while (!take()) {
        if (lettingGo.hasExpired()) return Start::AlreadyRunning;
        QThread::msleep(RetryMs);
    }
    return Start::Editor;
}

void SingleInstance::setWindow(QWidget& window) {
    m_window = &window;
}

void SingleInstance::answer(QLocalServer& server) {
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(*socket); });
        auto* limit = new QTimer(socket);
        limit->setSingleShot(true);
        connect(limit, &QTimer::timeout, socket, [socket] { drop(socket); });
        limit->start(RequestMs);
        readRequest(*socket);
    }
}

void SingleInstance::readRequest(QLocalSocket& socket) {
    if (!socket.canReadLine()) {
        if (socket.bytesAvailable() > MaxRequest) drop(&socket);
        return;
    }
    const QByteArray line = socket.readLine(MaxRequest);
    if (!line.startsWith(Request) || !line.endsWith('\n')) {
        drop(&socket);
        return;
    }
    disconnect(&socket, &QLocalSocket::readyRead, this, nullptr);
    // Only a start on this display can see the window come forward; one on another
    // display says in its own box that the editor runs.
    const QString display = QString::fromUtf8(line.mid(qsizetype(sizeof Request) - 1).chopped(1));
    const char reply = display == m_display && comeForward() ? CameForward : StayedPut;
    socket.write(&reply, 1);
    socket.flush();
    socket.disconnectFromServer();
}

bool SingleInstance::comeForward() {
    // A window that was closed is on its way out and must not show again.
    if (!m_window || !m_window->isVisible()) return false;
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->raise();
    m_window->activateWindow();
    return true;
}
