#pragma once
// The one-editor guard's locks: one file in each folder that can hold one, each
// locked by the operating system for as long as this process has it open, and let
// go of however the process ends, a crash or a KILL included. What a file holds
// never counts: a crash while it was written, or a power cut, leaves it anyhow. Nor
// does anything but a plain file of the user's own: a folder once open to all may
// hold another user's file, which they can keep locked for as long as they like, and
// a link could lead the lock anywhere.
#include <QString>

#include <memory>
#include <vector>

class OpenFolder;

class SingleInstanceLocks {
  public:
    enum class Result {
        Taken,    // this process holds it now
        Held,     // another process holds it: that process is the editor
        Ours,     // the file of a lock this process holds already, reached another way
        NotOwn,   // at its place is something not a plain file of the user's own
        Unusable, // its folder can hold no lock of this process's
    };

    SingleInstanceLocks();
    ~SingleInstanceLocks();
    SingleInstanceLocks(const SingleInstanceLocks&) = delete;
    SingleInstanceLocks& operator=(const SingleInstanceLocks&) = delete;

    // Takes the lock whose file is name in folder, opened from the folder as it was
    // opened (and checked), making the file where it is missing. On Unix the file is
    // never removed: removed while another start has it open, that start and a later
    // one could each lock a file of their own. Where the result is Unusable, why says
    // what failed.
    Result take(const OpenFolder& folder, const QString& name, QString& why);
    // Whether another process holds the lock whose file is at path, in a folder that
    // can hold none of this process's: nothing is made or changed there.
    bool heldByAnother(const QString& path) const;

    bool holdsAny() const { return !m_files.empty(); }
    void release();

  private:
#ifdef Q_OS_UNIX
    std::vector<int> m_files; // open, each with its lock
#else
    struct Held;
    std::vector<std::unique_ptr<Held>> m_files;
#endif
};
