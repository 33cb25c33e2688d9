#include "app/SingleInstanceFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Qt would take a leading ":" for its resources' prefix, and so for an absolute path.
bool absolute(const QByteArray& path) {
#ifdef Q_OS_UNIX
    return path.startsWith('/');
#else
    return !path.startsWith(':') && QDir::isAbsolutePath(QFile::decodeName(path));
#endif
}

QString whyNoHome(const QByteArray& home, const QByteArray& accountHome, int accountError) {
    const QString variable =
        home.isNull()    ? QStringLiteral("HOME is not set")
        : home.isEmpty() ? QStringLiteral("HOME is empty")
                         : QStringLiteral("HOME (%1) is not an absolute path").arg(QFile::decodeName(home));
    const QString account =
        !accountHome.isNull() ? QStringLiteral("this user's account entry names no absolute home")
        : accountError != 0
            ? QStringLiteral("this user's account entry cannot be read: ") + qt_error_string(accountError)
            : QStringLiteral("this user has no account entry");
    return variable + QStringLiteral(", and ") + account;
}

} // namespace

SharedFolder SharedFolder::of(const QByteArray& cacheHome, const QByteArray& home,
                              const QByteArray& accountHome, int accountError) {
    QByteArray cache = cacheHome;
    if (!absolute(cache)) {
        const QByteArray& base = absolute(home) ? home : accountHome;
        if (!absolute(base)) return {QString(), whyNoHome(home, accountHome, accountError)};
        cache = base + "/.cache";
    }
    return {QDir::cleanPath(QFile::decodeName(cache) + QStringLiteral("/zqk35m-editor-") +
                            QSysInfo::machineHostName())};
}

SharedFolder SharedFolder::ofThisStart() {
    const auto variable = [](const char* name) {
        return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
    };
    const QByteArray cacheHome = variable("XDG_CACHE_HOME");
#ifdef Q_OS_UNIX
    const QByteArray home = variable("HOME");
    if (absolute(cacheHome) || absolute(home)) return of(cacheHome, home, {});
    QByteArray accountHome;
    errno = 0;
    const passwd* account = ::getpwuid(::geteuid());
    // An entry that is not there leaves errno as it was, or sets one of these; any
    // other is a lookup that failed.
    const int error = errno;
    const bool notThere = error == 0 || error == ENOENT || error == ESRCH || error == EBADF || error == EPERM;
    if (account) accountHome = account->pw_dir ? account->pw_dir : "";
    return of(cacheHome, home, accountHome, account || notThere ? 0 : error);
#else
    return of(cacheHome, QFile::encodeName(QDir::homePath()), QByteArray());
#endif
}

#ifdef Q_OS_UNIX
namespace {

// A descriptor of this file's own, closed as it goes unless it is given away.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = fd;
    }
    int release() { return std::exchange(m_fd, -1); }

  private:
    int m_fd;
};

// Whether the folder open as fd is reached through its name in /proc/self/fd: not
// where /proc is not mounted, or is another process namespace's.
bool namedInProc(int fd) {
#ifdef Q_OS_LINUX
    struct stat opened {};
    struct stat named {};
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(fd);
    return ::fstat(fd, &opened) == 0 && ::stat(name.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
#else
    Q_UNUSED(fd);
    return false;
#endif
}

bool ownedHere(int fd) {
    struct stat folder {};
    return ::fstat(fd, &folder) == 0 && folder.st_uid == ::geteuid();
}

// Why name, in the folder at, could not be opened as a folder, in words the user can
// act on where there are such: a folder closed to this user is most likely one that a
// start as another user left.
QString whyNoFolder(int at, const QByteArray& name, int flags, const QString& path, int error) {
    struct stat place {};
    if (::fstatat(at, name.constData(), &place, flags) == 0) {
        if (S_ISLNK(place.st_mode)) return path + QStringLiteral(" is a link");
        if (!S_ISDIR(place.st_mode)) return path + QStringLiteral(" is not a folder");
        if (place.st_uid != ::geteuid()) return path + QStringLiteral(" is another user's folder");
    }
    return path + QStringLiteral(" cannot be opened: ") + qt_error_string(error);
}

} // namespace

OpenFolder::OpenFolder(const QString& path)
    : OpenFolder(path, ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

OpenFolder::OpenFolder(QString path, int fd)
    : m_path(std::move(path)), m_fd(fd), m_named(fd >= 0 && namedInProc(fd)) {}

OpenFolder::~OpenFolder() {
    close();
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept
    : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1)), m_named(other.m_named) {}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept {
    if (this != &other) {
        close();
        m_path = std::move(other.m_path);
        m_fd = std::exchange(other.m_fd, -1);
        m_named = other.m_named;
    }
    return *this;
}

void OpenFolder::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

bool OpenFolder::isOpen() const {
    return m_fd >= 0;
}

QString OpenFolder::reach(const QString& name) const {
    if (m_named) return QStringLiteral("/proc/self/fd/%1/").arg(m_fd) + name;
    return m_path + u'/' + name;
}

PrivateFolder::PrivateFolder(const QString& path) : m_path(path) {
    // The deepest folder on the way that is there, reached as any path is read, through
    // the links on it (a cache on another disk is often linked into the home), and the
    // names below it: each to make, or to say what is in its way.
    QString there = QFileInfo(path).path();
    QStringList names{QFileInfo(path).fileName()};
    Descriptor at(::open(QFile::encodeName(there).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    while (at.get() < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        const QString up = QFileInfo(there).path();
        if (up == there) break;
        names.prepend(QFileInfo(there).fileName());
        there = up;
        at.reset(::open(QFile::encodeName(there).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (at.get() < 0) {
        const int error = errno;
        m_why = whyNoFolder(AT_FDCWD, QFile::encodeName(there), 0, there, error);
        return;
    }
    // Each name below is opened from the descriptor of the folder above it, never by
    // its path again, and without following a link: what is checked is what is made
    // private, however the path is changed meanwhile.
    bool own = ownedHere(at.get()); // the folder names are made in
    for (const QString& name : names) {
        const QByteArray entry = QFile::encodeName(name);
        const QString below = QDir(there).filePath(name);
        constexpr int Folder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        int fd = ::openat(at.get(), entry.constData(), Folder);
        if (fd < 0 && errno == ENOENT) {
            if (!own) {
                m_why = below + QStringLiteral(" is missing, and nothing is made in ") + there +
                        QStringLiteral(", another user's folder");
                return;
            }
            if (::mkdirat(at.get(), entry.constData(), S_IRWXU) != 0 && errno != EEXIST) {
                m_why = below + QStringLiteral(" cannot be made: ") + qt_error_string(errno);
                return;
            }
            fd = ::openat(at.get(), entry.constData(), Folder);
        }
        if (fd < 0) {
            const int error = errno;
            m_why = whyNoFolder(at.get(), entry, AT_SYMLINK_NOFOLLOW, below, error);
            return;
        }
        at.reset(fd);
        there = below;
        own = ownedHere(at.get());
        if (!own) {
            m_why = below + QStringLiteral(" is another user's folder");
            return;
        }
    }
    struct stat made {};
    if (::fstat(at.get(), &made) != 0 ||
        ((made.st_mode & 07777) != S_IRWXU && ::fchmod(at.get(), S_IRWXU) != 0)) {
        m_why = path + QStringLiteral(" cannot be closed to others: ") + qt_error_string(errno);
        return;
    }
    m_folder = OpenFolder(path, at.release());
}
#else
OpenFolder::OpenFolder(const QString& path) : m_path(path) {}
OpenFolder::~OpenFolder() = default;
OpenFolder::OpenFolder(OpenFolder&& other) noexcept = default;
OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept = default;

bool OpenFolder::isOpen() const {
    return QFileInfo(m_path).isDir();
}

QString OpenFolder::reach(const QString& name) const {
    return m_path + u'/' + name;
}

PrivateFolder::PrivateFolder(const QString& path) : m_path(path) {
    constexpr QFile::Permissions Private = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QString parent = QFileInfo(path).path();
    if (!QDir().mkpath(parent)) {
        m_why = parent + QStringLiteral(" cannot be made");
        return;
    }
    QDir().mkdir(path, Private);
    const QFileInfo info(path);
    if (info.isSymLink()) {
        m_why = path + QStringLiteral(" is a link");
    } else if (!info.exists()) {
        m_why = path + QStringLiteral(" cannot be made");
    } else if (!info.isDir()) {
        m_why = path + QStringLiteral(" is not a folder");
    } else if (!QFile::setPermissions(path, Private)) {
        m_why = path + QStringLiteral(" cannot be closed to others");
    } else {
        m_folder = OpenFolder(path);
    }
}
#endif
