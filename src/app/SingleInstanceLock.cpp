#include "app/SingleInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

SingleInstanceLocks::SingleInstanceLocks() = default;

SingleInstanceLocks::~SingleInstanceLocks() {
    release();
}

#ifdef Q_OS_UNIX
namespace {

bool ownPlainFile(const struct stat& file) {
    return S_ISREG(file.st_mode) && file.st_uid == ::geteuid();
}

// Whether file is one of those open: the same file reached through another path (a
// folder that is another through a link) is one lock, never another holder's.
bool oneOf(const std::vector<int>& open, const struct stat& file) {
    for (const int fd : open) {
        struct stat own {};
        if (::fstat(fd, &own) == 0 && own.st_dev == file.st_dev && own.st_ino == file.st_ino) return true;
    }
    return false;
}

// A descriptor of this file's own, closed as it goes.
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

bool madePrivate(const QString& folder, QString& why) {
    // The deepest folder on the way that is there (through links, as any path is
    // read), and the names below it: each to make, or to say what is in its way.
    QString there = QFileInfo(folder).path();
    QStringList names{QFileInfo(folder).fileName()};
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
        why = whyNoFolder(AT_FDCWD, QFile::encodeName(there), 0, there, error);
        return false;
    }
    // Each name is opened from the descriptor of the folder above it, never by its
    // path again, and without following a link: what is checked is what is made
    // private, however the path is changed meanwhile.
    bool own = ownedHere(at.get()); // the folder names are made in
    for (const QString& name : names) {
        const QByteArray entry = QFile::encodeName(name);
        const QString path = QDir(there).filePath(name);
        constexpr int Folder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        int fd = ::openat(at.get(), entry.constData(), Folder);
        if (fd < 0 && errno == ENOENT) {
            // A start as root with the home of another user would make folders there
            // that the user could never use again.
            if (!own) {
                why = there + QStringLiteral(" is another user's folder, and nothing is made in it");
                return false;
            }
            if (::mkdirat(at.get(), entry.constData(), S_IRWXU) != 0 && errno != EEXIST) {
                why = path + QStringLiteral(" cannot be made: ") + qt_error_string(errno);
                return false;
            }
            fd = ::openat(at.get(), entry.constData(), Folder);
        }
        if (fd < 0) {
            const int error = errno;
            why = whyNoFolder(at.get(), entry, AT_SYMLINK_NOFOLLOW, path, error);
            return false;
        }
        at.reset(fd);
        there = path;
        own = ownedHere(at.get());
        if (!own) {
            why = path + QStringLiteral(" is another user's folder");
            return false;
        }
    }
    struct stat made {};
    if (::fstat(at.get(), &made) != 0 ||
        ((made.st_mode & 07777) != S_IRWXU && ::fchmod(at.get(), S_IRWXU) != 0)) {
        why = folder + QStringLiteral(" cannot be closed to others: ") + qt_error_string(errno);
        return false;
    }
    return true;
}

SingleInstanceLocks::Result SingleInstanceLocks::take(const QString& path, QString& why) {
    const QByteArray name = QFile::encodeName(path);
    // Closed on exec, so that a program the editor starts does not hold the lock
    // after it.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    struct stat file {};
    if (fd < 0) {
        const int error = errno;
        if (::lstat(name.constData(), &file) == 0 && !ownPlainFile(file)) return Result::NotOwn;
        why = path + QStringLiteral(" cannot be opened: ") + qt_error_string(error);
        return Result::Unusable;
    }
    Result result = Result::Taken;
    if (::fstat(fd, &file) != 0 || !ownPlainFile(file)) {
        result = Result::NotOwn;
    } else if (oneOf(m_files, file)) {
        // Locked a second time through a file of its own, this process would be
        // refused, as if another held it.
        result = Result::Ours;
    } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        result = errno == EWOULDBLOCK ? Result::Held : Result::Unusable;
        if (result == Result::Unusable)
            why = path + QStringLiteral(" cannot be locked: ") + qt_error_string(errno);
    }
    if (result == Result::Taken) {
        m_files.push_back(fd);
    } else {
        // Safe while another descriptor of this process locks the same file: a lock
        // taken with flock goes only with the descriptor that took it.
        ::close(fd);
    }
    return result;
}

bool SingleInstanceLocks::heldByAnother(const QString& path) const {
    // Not held up by a pipe at that place.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat file {};
    const bool another = ::fstat(fd, &file) == 0 && ownPlainFile(file) && !oneOf(m_files, file);
    // A shared lock only looks: refused while a holder has the file locked, and let
    // go with the file otherwise.
    const bool held = another && ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

void SingleInstanceLocks::release() {
    for (const int fd : m_files)
        ::close(fd);
    m_files.clear();
}
#else
bool madePrivate(const QString& folder, QString& why) {
    constexpr QFile::Permissions Private = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QString parent = QFileInfo(folder).path();
    if (!QDir().mkpath(parent)) {
        why = parent + QStringLiteral(" cannot be made");
        return false;
    }
    QDir().mkdir(folder, Private);
    const QFileInfo info(folder);
    if (info.isSymLink()) {
        why = folder + QStringLiteral(" is a link");
    } else if (!info.exists()) {
        why = folder + QStringLiteral(" cannot be made");
    } else if (!info.isDir()) {
        why = folder + QStringLiteral(" is not a folder");
    } else if (!QFile::setPermissions(folder, Private)) {
        why = folder + QStringLiteral(" cannot be closed to others");
    }
    return why.isEmpty();
}

namespace {

// Elsewhere the holder keeps the file open and shared only for reading, so only its
// refusal to share the file for writing counts: a file read-only to this user, or
// closed to it, refuses writing with no holder at all, and would otherwise keep every
// start from being the editor.
bool refusedForSharing(const QString& path) {
    const HANDLE handle = ::CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()),
                                        GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        ::CloseHandle(handle);
        return false;
    }
    return ::GetLastError() == ERROR_SHARING_VIOLATION;
}

} // namespace

// A file that can be removed has no holder.
struct SingleInstanceLocks::Held {
    explicit Held(const QString& path) : file(path) { file.setStaleLockTime(0); }
    QLockFile file;
    QString canonicalPath;
};

SingleInstanceLocks::Result SingleInstanceLocks::take(const QString& path, QString& why) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    for (const auto& held : m_files)
        if (!canonical.isEmpty() && held->canonicalPath == canonical) return Result::Ours;
    auto held = std::make_unique<Held>(path);
    bool taken = held->file.tryLock(0);
    if (!taken && held->file.error() == QLockFile::LockFailedError)
        taken = held->file.removeStaleLockFile() && held->file.tryLock(0);
    if (!taken) {
        if (refusedForSharing(path)) return Result::Held;
        why = path + QStringLiteral(" cannot be locked");
        return Result::Unusable;
    }
    held->canonicalPath = QFileInfo(path).canonicalFilePath();
    m_files.push_back(std::move(held));
    return Result::Taken;
}

bool SingleInstanceLocks::heldByAnother(const QString& path) const {
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink()) return false;
    for (const auto& held : m_files)
        if (held->canonicalPath == info.canonicalFilePath()) return false;
    return refusedForSharing(path);
}

void SingleInstanceLocks::release() {
    m_files.clear();
}
#endif
