#include "app/SingleInstanceLock.h"

#include "app/SingleInstanceFolder.h"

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

} // namespace

SingleInstanceLocks::Result SingleInstanceLocks::take(const OpenFolder& folder, const QString& name,
                                                      QString& why) {
    const QByteArray entry = QFile::encodeName(name);
    const QString path = QDir(folder.path()).filePath(name);
    // Closed on exec, so that a program the editor starts does not hold the lock
    // after it.
    const int fd =
        ::openat(folder.descriptor(), entry.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    struct stat file {};
    if (fd < 0) {
        const int error = errno;
        if (::fstatat(folder.descriptor(), entry.constData(), &file, AT_SYMLINK_NOFOLLOW) == 0 &&
            !ownPlainFile(file))
            return Result::NotOwn;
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

SingleInstanceLocks::Result SingleInstanceLocks::take(const OpenFolder& folder, const QString& name,
                                                      QString& why) {
    const QString path = QDir(folder.path()).filePath(name);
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
