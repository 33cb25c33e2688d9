#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#else
#include <QLockFile>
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

const QString LockName = QStringLiteral("/zqk35m-editor.lock");
const QString ServerName = QStringLiteral("/zqk35m-editor.socket");

void drop(QLocalSocket* socket) {
    socket->abort();
    socket->deleteLater();
}

// The fallback folder, made if missing; fit for the guard only while it is the
// user's own and closed to everyone else.
bool madePrivate(const QString& folder) {
    constexpr QFile::Permissions Private = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!QDir().mkpath(QFileInfo(folder).path())) return false;
    QDir().mkdir(folder, Private);
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir()) return false;
#ifdef Q_OS_UNIX
    if (info.ownerId() != ::geteuid()) return false;
#endif
    return QFile::setPermissions(folder, Private);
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
// plainly.
QString whyNotListening(const QString& path, const QLocalServer& server) {
    const QFileInfo place(path);
    if (place.exists() || place.isSymLink()) return QStringLiteral("something else is at its place");
#ifdef Q_OS_UNIX
    if (size_t(QFile::encodeName(path).size()) + AddressZeros > sizeof(sockaddr_un::sun_path))
        return QStringLiteral("the path is too long for a local socket");
#endif
    return server.errorString();
}

// The display as a start names it, with an X display in the one form that makes two
// names equal only where they surely reach the same server. A start sends it in this
// form, and the editor compares it with its own.
QString canonicalDisplay(const QString& display) {
    const QString xcb = QStringLiteral("xcb ");
    return display.startsWith(xcb) ? xcb + SingleInstance::canonicalXDisplay(display.mid(xcb.size()))
                                   : display;
}

} // namespace

// A lock the operating system keeps while this process has the file open, and lets
// go of however the process ends, a crash or a KILL included. What the file holds
// never counts: a crash while it was written, or a power cut, leaves it anyhow.
#ifdef Q_OS_UNIX
class SingleInstance::Lock {
  public:
    enum class Result { Taken, Held, Unusable, NotOwn };

    explicit Lock(const QString& path) : m_path(QFile::encodeName(path)) {}
    ~Lock() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    Result take() {
        // The file is never removed: removed while another start has it open, that
        // start and a later one could each lock a file of their own. Closed on exec,
        // so that a program the editor starts does not hold the lock after it.
        const int fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        // A folder once open to all may hold another user's file, which they can keep
        // locked for as long as they like: obeyed, it would keep this user's editor
        // from ever starting. A link could lead the lock anywhere.
        struct stat file {};
        if (fd < 0) {
            const bool somethingElse = ::lstat(m_path.constData(), &file) == 0 && !ownPlainFile(file);
            return somethingElse ? Result::NotOwn : Result::Unusable;
        }
        if (::fstat(fd, &file) != 0 || !ownPlainFile(file)) {
            ::close(fd);
            return Result::NotOwn;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            return held ? Result::Held : Result::Unusable;
        }
        m_fd = fd;
        return Result::Taken;
    }

    // Whether another process holds the lock whose file is at path, in a folder this
    // start only looks at: nothing is made there, and as here only a plain file of the
    // user's own counts. This lock's own file, however reached, is no other.
    bool heldElsewhere(const QString& path) const {
        // Not held up by a pipe at that place.
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) return false;
        struct stat file {};
        struct stat own {};
        const bool another = ::fstat(fd, &file) == 0 && ownPlainFile(file) && ::fstat(m_fd, &own) == 0 &&
                             (file.st_dev != own.st_dev || file.st_ino != own.st_ino);
        // A shared lock only looks: refused while a holder has the file locked, and let
        // go with the file otherwise.
        const bool held = another && ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }

  private:
    static bool ownPlainFile(const struct stat& file) {
        return S_ISREG(file.st_mode) && file.st_uid == ::geteuid();
    }

    QByteArray m_path;
    int m_fd = -1;
};
#else
// Elsewhere the holder keeps the file open and unshared, so a file that can be
// removed has no holder.
class SingleInstance::Lock {
  public:
    enum class Result { Taken, Held, Unusable, NotOwn };

    explicit Lock(const QString& path) : m_path(path), m_file(path) { m_file.setStaleLockTime(0); }

    Result take() {
        if (m_file.tryLock(0)) return Result::Taken;
        if (m_file.error() != QLockFile::LockFailedError) return Result::Unusable;
        if (m_file.removeStaleLockFile() && m_file.tryLock(0)) return Result::Taken;
        return m_file.error() == QLockFile::LockFailedError ? Result::Held : Result::Unusable;
    }

    // A held file is open and shared only for reading: it cannot be opened to write.
    // Looking makes nothing.
    bool heldElsewhere(const QString& path) const {
        QFile file(path);
        if (!file.exists() || QFileInfo(path).canonicalFilePath() == QFileInfo(m_path).canonicalFilePath())
            return false;
        return !file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
    }

  private:
    QString m_path;
    QLockFile m_file;
};
#endif

QString SingleInstance::sessionFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString SingleInstance::ownFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) return {};
    return cache + QStringLiteral("/zqk35m-editor-") + QSysInfo::machineHostName();
}

QString SingleInstance::thisDisplay() {
    QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) return platform + QLatin1Char(' ') + connectedXDisplay();
    if (platform.startsWith(QLatin1String("wayland"))) {
        return QStringLiteral("wayland ") +
               qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    }
    return platform;
}

QString SingleInstance::canonicalXDisplay(const QString& name) {
    // Read as the X library reads it: "[protocol/][host]:number[.screen]", the
    // protocol up to the last "/" and the host up to the last ":". A name that does
    // not read so reaches no server, and stays as written.
    static const QRegularExpression xName(QStringLiteral("^(?:(.*)/)?([^/]*):([0-9]+)(?:\\.[0-9]+)?$"));
    const QRegularExpressionMatch read = xName.match(name);
    bool isNumber = false;
    const uint number = read.captured(3).toUInt(&isNumber);
    if (!isNumber) return name;
    const bool hasProtocol = read.capturedStart(1) >= 0;
    const QString protocol = read.captured(1);
    const QString host = read.captured(2);
    // Through this machine's local socket: no host or the host "unix", or the protocol
    // "unix" whatever the host.
    const bool localSocket =
        hasProtocol ? protocol == QLatin1String("unix") : host.isEmpty() || host == QLatin1String("unix");
    if (localSocket) return QLatin1Char(':') + QString::number(number);
    // Any other host, a DECnet node ("node::number", the host "node:") among them, is
    // reached by the network, which can lead anywhere.
    return (hasProtocol ? protocol + QLatin1Char('/') : QString()) + host.toLower() + QLatin1Char(':') +
           QString::number(number);
}

SingleInstance::SingleInstance(const QString& folder, const QString& fallback, const QString& display)
    : m_runtime(folder), m_fallback(fallback), m_folder(folder), m_display(canonicalDisplay(display)) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance() {
    m_server.close();
    m_lock.reset();
}

QString SingleInstance::lockPath() const {
    return m_folder + LockName;
}

QString SingleInstance::serverPath() const {
    return m_folder + ServerName;
}

bool SingleInstance::take() {
    if (m_lock) return true;
    bool placeTaken = false; // a folder that holds locks has something else at the lock's place
    for (const QString& folder : {m_runtime, m_fallback}) {
        if (folder.isEmpty() || (folder == m_fallback && !madePrivate(folder))) continue;
        auto lock = std::make_unique<Lock>(folder + LockName);
        const Lock::Result result = lock->take();
        if (result == Lock::Result::NotOwn) {
            qWarning("%s is not a plain file of this user's own: the guard passes it over.",
                     qUtf8Printable(folder + LockName));
            placeTaken = true;
        }
        if (result == Lock::Result::Unusable || result == Lock::Result::NotOwn) continue;
        m_folder = folder;
        if (result == Lock::Result::Held) return false;
        // An editor started while this folder could hold no lock holds it in the
        // other, and is asked there.
        const QString other = folder == m_runtime ? m_fallback : m_runtime;
        if (!other.isEmpty() && lock->heldElsewhere(other + LockName)) {
            m_folder = other;
            return false;
        }
        m_lock = std::move(lock);
        // Holding the lock, a server file still there was left by an editor that was
        // killed, and nobody answers behind it. Qt documents that listening fails on
        // such a file; that it may bind elsewhere and rename over it is not promised.
        QLocalServer::removeServer(serverPath());
        if (!m_server.listen(serverPath())) {
            qWarning("A later start cannot reach this editor at %s: %s. It will say that the editor "
                     "runs rather than bring this window forward.",
                     qUtf8Printable(serverPath()), qUtf8Printable(whyNotListening(serverPath(), m_server)));
        }
        return true;
    }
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

SingleInstance::Answer SingleInstance::askToComeForward() {
    QLocalSocket socket;
    const QDeadlineTimer connecting(ConnectMs);
    for (;;) {
        socket.connectToServer(serverPath());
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

void SingleInstance::answer() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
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
