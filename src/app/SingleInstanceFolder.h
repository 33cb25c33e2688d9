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
    // (accountHome; null where the user has none), as systemd and GLib take it: a
    // script, a hook or a service may start the program with no HOME at all. Any
    // other value names a folder under wherever the start was made, which no other
    // start shares. Null values are variables unset; the path comes out clean.
    static SharedFolder of(const QByteArray& cacheHome, const QByteArray& home,
                           const QByteArray& accountHome);
    // This start's: its environment, and the effective user's account entry.
    static SharedFolder ofThisStart();

    QString path;    // empty where there is none
    QString whyNone; // why there is none, in words the user can act on
};

// The shared folder opened for the guard. It is made where missing, as is any missing
// folder above it (closed to others, as the XDG rules ask of the cache), but only
// inside a folder of the user's own: a start as root with another user's HOME would
// make folders there that the user could never use again. It is fit only while it is
// the user's own and closed to everyone else, and it is made so; where it is not,
// why() says what is at fault. On Unix it is checked, closed to others and kept open
// as one descriptor, and the lock file is opened from that descriptor: what was
// checked is what holds the lock, however the path is changed meanwhile.
class PrivateFolder {
  public:
    explicit PrivateFolder(const QString& path);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool isOpen() const { return m_why.isEmpty(); }
    const QString& path() const { return m_path; }
    // Why it is not fit: "X is another user's folder", "X is another user's folder,
    // and nothing is made in it", "X is a link", "X is not a folder", "X cannot be
    // made: …", "X cannot be opened: …" or "X cannot be closed to others: …".
    const QString& why() const { return m_why; }
#ifdef Q_OS_UNIX
    int descriptor() const {
        return m_fd;
    }
#endif

  private:
    QString m_path;
    QString m_why;
#ifdef Q_OS_UNIX
    int m_fd = -1;
#endif
};
