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

QString whyNoHome(const QByteArray& home, const QByteArray& accountHome) {
    const QString variable =
        home.isNull()    ? QStringLiteral("HOME is not set")
        : home.isEmpty() ? QStringLiteral("HOME is empty")
                         : QStringLiteral("HOME (%1) is not an absolute path").arg(QFile::decodeName(home));
    return variable + (accountHome.isNull() ? QStringLiteral(", and this user has no account entry")
                                            : QStringLiteral(", and this user's account entry names no "
                                                             "absolute home"));
}

} // namespace

SharedFolder SharedFolder::of(const QByteArray& cacheHome, const QByteArray& home,
                              const QByteArray& accountHome) {
    QByteArray cache = cacheHome;
    if (!absolute(cache)) {
        const QByteArray& base = absolute(home) ? home : accountHome;
        if (!absolute(base)) return {QString(), whyNoHome(home, accountHome)};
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
    // Asked only where the environment names no home: the accounts may be kept on the
    // network, and slow to answer.
    QByteArray accountHome;
    const passwd* account = absolute(cacheHome) || absolute(home) ? nullptr : ::getpwuid(::geteuid());
    if (account) accountHome = account->pw_dir ? account->pw_dir : "";
    return of(cacheHome, home, accountHome);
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
                m_why = there + QStringLiteral(" is another user's folder, and nothing is made in it");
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
    m_fd = at.release();
}

PrivateFolder::~PrivateFolder() {
    if (m_fd >= 0) ::close(m_fd);
}
#else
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
    }
}

PrivateFolder::~PrivateFolder() = default;
#endif
