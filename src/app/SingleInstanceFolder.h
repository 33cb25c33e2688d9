#pragma once
// The one-editor guard's shared folder: a folder of the program's own in the user's
// cache, for this machine alone (a home folder may be shared by several), that every
// start of the user shares whatever runtime folder its environment names (a start
// from su, ssh or a service may name another, or none). Where it is, and how it is
// made and opened so that nothing is made in a folder not the user's own.
#include <QByteArray>
#include <QString>

#include <utility>

// Where a start finds the shared folder: a path, or why it has none.
struct SharedFolder {
    // A folder named by its path, as the guard's own suites name theirs.
    SharedFolder(QString path = {}, QString whyNone = {})
        : path(std::move(path)), whyNone(std::move(whyNone)) {}

    // From what the start's environment and the user's account name: in cacheHome
    // (XDG_CACHE_HOME) where that begins with "/", else in the home's .cache. The
    // home is home (HOME) where that begins with "/", else the account entry's home
    // (accountHome), as systemd takes it: a script, a hook or a service may start the
    // program with no HOME at all. Any other value names a folder under wherever the
    // start was made, which no other start shares. Null values are variables unset,
    // or no account entry: none found, or, where accountError is not 0, none read for
    // that error. The path comes out clean.
    static SharedFolder of(const QByteArray& cacheHome, const QByteArray& home, const QByteArray& accountHome,
                           int accountError = 0);
    // This start's: its environment, and, only where that names no home to use, the
    // effective user's account entry (the accounts may be kept on the network, and
    // slow to answer).
    static SharedFolder ofThisStart();

    QString path;    // empty where there is none
    QString whyNone; // why there is none, in words the user can act on
};

// A folder kept open, and the names in it reached through it: on Linux through its
// descriptor (/proc/self/fd/N/name), so that what is reached is the folder that was
// opened, whatever its path has become since, and however long that path is: a local
// socket's address holds 108 bytes on Linux, fewer than a deep home and a machine name
// of 64 characters (in the shared folder's name) make. Where the descriptor cannot be
// named so (no /proc, or elsewhere than on Linux), a name is reached by its path.
class OpenFolder {
  public:
    OpenFolder() = default;
    // The folder at path, reached as any path is read, through the links on the way.
    explicit OpenFolder(const QString& path);
    ~OpenFolder();
    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    bool isOpen() const;
    const QString& path() const { return m_path; }
    // The path by which name in it is reached, a local socket's included.
    QString reach(const QString& name) const;
#ifdef Q_OS_UNIX
    int descriptor() const {
        return m_fd;
    }
#endif

  private:
    friend class PrivateFolder;
#ifdef Q_OS_UNIX
    OpenFolder(QString path, int fd);
    void close();
#endif

    QString m_path;
#ifdef Q_OS_UNIX
    int m_fd = -1;
    bool m_named = false; // reached through /proc/self/fd
#endif
};

// The shared folder opened for the guard. It is made where missing, as is any missing
// folder above it (closed to others, as the XDG rules ask of the cache), but only
// inside a folder of the user's own: a start as root with another user's HOME would
// make folders there that the user could never use again. It is fit only while it is
// the user's own and closed to everyone else, and it is made so; where it is not,
// why() says what is at fault. On Unix it is checked, closed to others and kept open
// as one descriptor, and the lock file and the server beside it are reached through
// that descriptor: what was checked is what holds the lock and answers, however the
// path is changed meanwhile.
class PrivateFolder {
  public:
    explicit PrivateFolder(const QString& path);

    bool isOpen() const { return m_why.isEmpty(); }
    const QString& path() const { return m_path; }
    // Why it is not fit: "X is another user's folder", "X is missing, and nothing is
    // made in Y, another user's folder", "X is a link", "X is not a folder", "X cannot
    // be made: …", "X cannot be opened: …" or "X cannot be closed to others: …".
    const QString& why() const { return m_why; }
    // The folder as it was checked; open only where it is fit.
    const OpenFolder& folder() const { return m_folder; }
    // The same, for the guard to keep for as long as its server answers there.
    OpenFolder kept() && { return std::move(m_folder); }

  private:
    QString m_path;
    QString m_why;
    OpenFolder m_folder;
};
