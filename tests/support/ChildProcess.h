#pragma once
// Another program a suite starts, as a user starts a second editor: what it says on
// its standard output, line by line, and its end. One still running when the suite
// is done with it is asked to end and, if it does not, killed, so no test leaves an
// editor behind, nor an X server's socket. What the program does on its side is in
// Started.h.
#include "support/Started.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <unistd.h>

// The first folder on the way to folder, itself included, that other users cannot
// pass; empty where they can pass them all. A suite running as root makes its
// folders passable where it plays another user's starts in them, and a row that
// cannot fails rather than skip.
inline QString closedToOthers(const QString& folder) {
    for (QString on = folder;; on = QFileInfo(on).path()) {
        if (!QFileInfo(on).permissions().testFlag(QFile::ExeOther)) return on;
        if (on == QFileInfo(on).path()) return {};
    }
}

// A folder of a row's own for another user's starts to reach: in the temporary
// folder, which the test command leaves passable for them; but where that lies in a
// folder of one user's alone (as a TMPDIR of one user's is made, or one a tool made
// with mktemp -d), in the system's, which every user passes. Made closed to others;
// the row opens it as far as they need.
inline std::unique_ptr<QTemporaryDir> folderOthersReach() {
    if (closedToOthers(QDir::tempPath()).isEmpty()) return std::make_unique<QTemporaryDir>();
    return std::make_unique<QTemporaryDir>(
        QStringLiteral("/tmp/%1-XXXXXX").arg(QCoreApplication::applicationName()));
}

class ChildProcess {
  public:
    // What it writes on its standard error: passed on to the suite's, or said, read
    // with its standard output, where a row looks at what a start says before anything
    // of its own can run.
    enum class Errors { PassedOn, Said };
    // Started in workingFolder where one is given, else in the suite's own.
    ChildProcess(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                 const QString& workingFolder = {}, Errors errors = Errors::PassedOn) {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(errors == Errors::Said ? QProcess::MergedChannels
                                                               : QProcess::ForwardedErrorChannel);
        if (!workingFolder.isEmpty()) m_process.setWorkingDirectory(workingFolder);
        m_process.start(program, arguments);
    }
    // Started in a namespace of its own, where a change is seen by it alone and goes
    // with it; needs root. In a mount namespace: a folder made read-only to it; a
    // file of the suite's in place of the system's account file; or no /proc. In a
    // namespace of the machine's name: a name of the row's (a machine may be named
    // with up to 64 characters). unshare(1) makes the namespace and a shell the change
    // before the program runs, as none of these changes hides the program or what it
    // reads as it starts. A folder of the row's own on /tmp could hide both, where the
    // build lies in /tmp: a program mounts that one itself once it runs (SimEditor).
    struct ReadOnly {
        QString folder;
    };
    // Where home is given, the program is started only once the account lookup,
    // asked in the namespace as the program asks it, gives home as this user's: the
    // system may ask another source before the file (a caching daemon, whose sockets
    // are hidden there, or another module of its name service), which would give the
    // real home of the user running the suite. Where it does not, the start says
    // AccountsElsewhere and the home the lookup gave, and ends without running the
    // program. Without home nothing is asked, so a file that hangs whoever reads it
    // can be mounted. Where sources is given, a name service configuration of the
    // suite's is mounted in place of the system's, so that the lookup asks only the
    // sources it names (a module after the file, such as systemd's, answers for some
    // users whatever the file says).
    struct Accounts {
        QString file;
        QString home;
        QString sources;
    };
    static constexpr const char* AccountsElsewhere = "accounts answered elsewhere:";
    // In a mount namespace: folder, an empty one on a file system of the start's own
    // with room for this many entries and no more, so that a start can make some of
    // what it makes there and not the rest. The folder goes with the namespace, and
    // with it whatever the program left there: once the program has ended, the start
    // says each entry the folder holds as a line "left NAME", and ends as the program
    // did. The program runs below the shell that says so, which ending the start does
    // not reach; a program that does not end by itself keeps the namespace. As root,
    // or as a user where the system lets one make a namespace of its own (roomAllowed).
    struct Room {
        QString folder;
        int entries;
    };
    static constexpr const char* Left = "left ";
    static constexpr const char* RoomNeedsNamespace =
        "a folder of limited room needs the suite to run as root, or the system to let a user make a "
        "namespace of its own";
    static bool roomAllowed() {
        if (::geteuid() == 0) return true;
        QProcess probe;
        probe.start(QStringLiteral("unshare"), userMounts() + QStringList{QStringLiteral("true")});
        return probe.waitForFinished(EndMs) && probe.exitStatus() == QProcess::NormalExit &&
               probe.exitCode() == 0;
    }
    struct WithoutProc {};
    struct MachineName {
        QString name;
    };
    static constexpr const char* ReadOnlyNeedsRoot =
        "a read-only mount of the suite's own needs the suite to run as root";
    static constexpr const char* AccountsNeedRoot =
        "an account file of the suite's own in place of the system's needs the suite to run as root";
    static constexpr const char* WithoutProcNeedsRoot =
        "a start without /proc needs the suite to run as root";
    static constexpr const char* MachineNameNeedsRoot =
        "a machine name of the suite's own needs the suite to run as root";
    ChildProcess(const ReadOnly& readOnly, const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                 const QString& workingFolder = {}, Errors errors = Errors::PassedOn)
        : ChildProcess(QStringLiteral("unshare"),
                       inOwnMounts(QStringLiteral("mount --bind -o ro \"$0\" \"$0\""), {readOnly.folder},
                                   program, arguments),
                       env, workingFolder, errors) {}
    ChildProcess(const Room& room, const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                 const QString& workingFolder = {}, Errors errors = Errors::PassedOn)
        : ChildProcess(QStringLiteral("unshare"),
                       (::geteuid() == 0 ? ownMounts() : userMounts()) +
                           QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                       QStringLiteral("mount -t tmpfs -o nr_inodes=%1 none \"$0\" && "
                                                      "{ \"$@\"; ended=$?; ls -A \"$0\" | sed 's/^/%2/'; "
                                                      "exit $ended; }")
                                           .arg(room.entries + 1) // the folder itself is one
                                           .arg(QLatin1String(Left)),
                                       room.folder, program} +
                           arguments,
                       env, workingFolder, errors) {}
    ChildProcess(const Accounts& accounts, const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                 const QString& workingFolder = {})
        : ChildProcess(QStringLiteral("unshare"),
                       inOwnMounts(accountsMounted(accounts), accountsNamed(accounts), program, arguments),
                       env, workingFolder) {}
    ChildProcess(const WithoutProc&, const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
        : ChildProcess(QStringLiteral("unshare"),
                       inOwnMounts(QStringLiteral("mount -t tmpfs none /proc"), {QStringLiteral("sh")},
                                   program, arguments),
                       env) {}
    ChildProcess(const MachineName& machine, const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
        : ChildProcess(QStringLiteral("unshare"),
                       unshared(QStringLiteral("--uts"),
                                QStringLiteral("printf %s \"$0\" > /proc/sys/kernel/hostname"),
                                {machine.name}, program, arguments),
                       env) {}
    ~ChildProcess() { end(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Everything it said so far, one line each.
    QStringList said() {
        m_out += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool hasSaid(const QString& line) { return said().contains(line); }

    // Asks it to end, as the system does at shut-down, so that a program that cleans
    // up after itself (an X server removes its socket) does so; killed when it has not
    // ended in time. True when it ended on being asked, or had ended before.
    bool end() {
        if (hasEnded()) return true;
        m_process.terminate();
        if (m_process.waitForFinished(EndMs)) return true;
        killHard();
        return false;
    }
    // Ends it as a crash would: nothing of its own runs on the way out. True once it
    // has ended.
    bool killHard() {
        m_process.kill();
        return m_process.waitForFinished(EndMs);
    }
    bool waitForEnd(int ms) { return m_process.waitForFinished(ms); }
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }
    bool hasEnded() const { return m_process.state() == QProcess::NotRunning; }
    bool endedWell() const {
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    void closeInput() { m_process.closeWriteChannel(); }

  private:
    // unshare's arguments for a mount namespace whose mounts are its own, whatever
    // propagation the system's unshare makes by default.
    static QStringList ownMounts() {
        return {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private")};
    }
    // The same, in a user namespace of its own, in which the user is root and may
    // mount a file system such as tmpfs.
    static QStringList userMounts() {
        return QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user")} + ownMounts();
    }
    static QStringList inOwnMounts(const QString& mount, const QStringList& named, const QString& program,
                                   const QStringList& arguments) {
        return unshared(QStringLiteral("--mount"), mount, named, program, arguments);
    }
    // unshare's arguments for program, started in a namespace of the kind flag names
    // once command, a shell command, has changed what it names as "$0", "$1" and on,
    // given as named. A mount namespace's mounts are its own.
    static QStringList unshared(const QString& flag, const QString& command, const QStringList& named,
                                const QString& program, const QStringList& arguments) {
        const QStringList line = flag == QLatin1String("--mount") ? ownMounts() : QStringList{flag};
        const QString shift =
            named.size() > 1 ? QStringLiteral(" && shift %1").arg(named.size() - 1) : QString();
        return line +
               QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                           command + shift + QStringLiteral(" && exec \"$@\"")} +
               named + QStringList{program} + arguments;
    }
    // The file is "$0", the home "$1" and the sources "$2", either of the last two
    // empty where not given.
    static QString accountsMounted(const Accounts& accounts) {
        QString mount = QStringLiteral("mount --bind \"$0\" /etc/passwd");
        if (!accounts.sources.isEmpty())
            mount += QStringLiteral(" && mount --bind \"$2\" /etc/nsswitch.conf");
        if (accounts.home.isEmpty() && accounts.sources.isEmpty()) return mount;
        mount += QStringLiteral(" && for d in /run/nscd /var/run/nscd /var/lib/sss/pipes; do "
                                "if [ -d \"$d\" ]; then mount -t tmpfs none \"$d\" || exit 1; fi; done");
        if (accounts.home.isEmpty()) return mount;
        return mount + QStringLiteral(" && home=$(getent passwd \"$(id -u)\" | cut -d: -f6)"
                                      " && if [ \"$home\" != \"$1\" ]; then echo \"%1 $home\"; exit 0; fi")
                           .arg(QLatin1String(AccountsElsewhere));
    }
    static QStringList accountsNamed(const Accounts& accounts) {
        return {accounts.file, accounts.home, accounts.sources};
    }

    static constexpr int EndMs = 15000;
    QProcess m_process;
    QString m_out;
};
