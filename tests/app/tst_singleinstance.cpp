// The one-editor guard on its own, in folders of the test's making. Other
// editors are played by this same program started again in a mode of its own,
// each with a runtime folder, a shared folder and a display name:
//   --hold ...   takes the guard with a minimised window, says "held", and says
//                "forward" when a later start brings that window forward
//   --stall ...  as --hold, but once asked to come forward says "asked" and hangs
//                before it answers
//   --ask ...    settles its start and says "taken", "forward" or "running"
// and another user's program is played, where the suite runs as root, by
//   --other-user PATH   makes PATH a lock file of the user "nobody" and, as that
//                       user, holds it and says "held"
//   --other-user-takes [SHARED]
//                       as that user, takes the guard with SHARED its shared folder,
//                       or without it the one the start finds, and no runtime
//                       folder, and says "taken" or "refused"
// Each of them says each warning as "warning TEXT". A start may run in a mount
// namespace of its own, with its runtime folder mounted read-only there alone,
// without /proc, or, the other user's that finds its shared folder, with accounts of
// the row's own (as root, where the namespace can be made).
#include "app/SingleInstance.h"
#include "app/SingleInstanceDisplay.h"
#include "app/SingleInstanceFolder.h"
#include "app/SingleInstanceLock.h"
#include "support/ChildProcess.h"

#include <QApplication>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <memory>
#include <pwd.h>
#include <stdio.h> // renameat2
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int WaitMs = 15000;
const QString Here = QStringLiteral("xcb :1");
const QString Elsewhere = QStringLiteral("xcb :2");
const char* const OtherUser = "nobody";

class Window : public QWidget {
  public:
    explicit Window(bool stall) : m_stall(stall) {}

  protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange &&
            static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized) &&
            !windowState().testFlag(Qt::WindowMinimized)) {
            say(m_stall ? "asked" : "forward");
            if (m_stall) {
                // Never answers, as an editor the user ends meanwhile, until it is killed.
                for (;;)
                    QThread::sleep(1);
            }
        }
        QWidget::changeEvent(event);
    }

  private:
    bool m_stall;
};

int hold(SingleInstance& guard, bool stall) {
    if (!guard.take()) return 1;
    Window window(stall);
    window.show();
    window.showMinimized();
    guard.setWindow(window);
    say("held");
    return QApplication::exec();
}

int ask(SingleInstance& guard) {
    switch (guard.claim()) {
    case SingleInstance::Start::Editor:
        say("taken");
        break;
    case SingleInstance::Start::BroughtForward:
        say("forward");
        break;
    case SingleInstance::Start::AlreadyRunning:
        say("running");
        break;
    }
    return 0;
}

// Made as root, so that the file is another user's however the folder is closed to
// them; held once this process has become that user. Hangs until it is ended.
int holdAsOtherUser(const char* path) {
    const passwd* other = ::getpwnam(OtherUser);
    const int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (!other || fd < 0 || ::fchown(fd, other->pw_uid, other->pw_gid) != 0 || ::fchmod(fd, 0666) != 0 ||
        !becomeUser(OtherUser) || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return 1;
    say("held");
    for (;;)
        ::pause();
}

// As that user, with no runtime folder and the shared folder at argv[2], or where
// there is none the one the start finds, takes the guard, and says "taken" or
// "refused".
int takeAsOtherUser(int argc, char** argv) {
    if (!becomeUser(OtherUser)) return 1;
    sayWarnings();
    const QCoreApplication app(argc, argv);
    SingleInstance guard(
        QString(), argc > 2 ? SharedFolder(QString::fromLocal8Bit(argv[2])) : SharedFolder::ofThisStart(),
        Here);
    say(guard.take() ? "taken" : "refused");
    return 0;
}

// Another start of this program in one of its modes.
class Other : public ChildProcess {
  public:
    Other(const char* mode, const QString& folder, const QString& shared = {}, const QString& display = Here)
        : ChildProcess(QCoreApplication::applicationFilePath(),
                       {QString::fromLatin1(mode), folder, shared, display}) {}
    // One to which readOnly is read-only, or one without /proc (as root).
    Other(const ReadOnly& readOnly, const char* mode, const QString& folder, const QString& shared)
        : ChildProcess(readOnly, QCoreApplication::applicationFilePath(),
                       {QString::fromLatin1(mode), folder, shared, Here}) {}
    Other(const WithoutProc& withoutProc, const char* mode, const QString& folder, const QString& shared)
        : ChildProcess(withoutProc, QCoreApplication::applicationFilePath(),
                       {QString::fromLatin1(mode), folder, shared, Here}) {}
    // The other user's start: one that holds a lock file of theirs, or one that takes
    // the guard with no runtime folder and a shared folder as given, or as it finds
    // it with no home in its environment and the accounts as given.
    struct HoldsAsOtherUser {
        QString lock;
    };
    struct TakesAsOtherUser {
        QString shared;
    };
    struct FindsAsOtherUser {
        Accounts accounts;
    };
    explicit Other(const HoldsAsOtherUser& holds)
        : ChildProcess(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--other-user"), holds.lock}) {}
    explicit Other(const TakesAsOtherUser& takes)
        : ChildProcess(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--other-user-takes"), takes.shared}) {}
    explicit Other(const FindsAsOtherUser& finds)
        : ChildProcess(finds.accounts, QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--other-user-takes")}, withoutHome()) {}
    bool holds() {
        return QTest::qWaitFor([this] { return hasSaid(QStringLiteral("held")); }, WaitMs);
    }

  private:
    static QProcessEnvironment withoutHome() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("HOME"));
        env.remove(QStringLiteral("XDG_CACHE_HOME"));
        return env;
    }
};

// What another start says it is, once it has ended; the event loop runs meanwhile,
// so a guard of this process answers too.
QString settled(Other& asker) {
    QString said;
    const bool ended = QTest::qWaitFor(
        [&] {
            for (const char* answer : {"taken", "forward", "running"}) {
                if (asker.hasSaid(QString::fromLatin1(answer))) {
                    said = QString::fromLatin1(answer);
                    return asker.hasEnded();
                }
            }
            return false;
        },
        WaitMs);
    return ended ? said : QStringLiteral("no end");
}

QString askFromOutside(const QString& folder, const QString& shared = {}, const QString& display = Here) {
    Other asker("--ask", folder, shared, display);
    return settled(asker);
}

constexpr QFile::Permissions Private = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions OpenToAll =
    Private | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions Others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
const QString LockFile = QStringLiteral("/zqk35m-editor.lock");
const QString ServerFile = QStringLiteral("/zqk35m-editor.socket");

// Files of another user, and mounts, need root to make; elsewhere a row that needs
// them says so.
bool canMakeOtherUsersFiles() {
    return ::geteuid() == 0 && ::getpwnam(OtherUser);
}
const char* const NeedsRoot = "another user's files need the suite to run as root";

// The warnings of a guard that passes a lock file over, and of one that runs unguarded.
void expectPassedOver(const QString& lock) {
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(lock + QStringLiteral(" is not a plain file of this "
                                                          "user's own: the guard passes it over.")));
}
enum class Unguarded { NoFolderCan, PlaceTaken };
void expectUnguarded(Unguarded why = Unguarded::NoFolderCan) {
    QTest::ignoreMessage(QtWarningMsg,
                         why == Unguarded::NoFolderCan
                             ? "No folder can hold the lock that keeps a second editor from starting: "
                               "this editor runs unguarded."
                             : "The lock that keeps a second editor from starting has something not of "
                               "this user's own at its place, and no other folder can hold it: this "
                               "editor runs unguarded.");
}

// The warning of an editor that holds no lock in the shared folder, or has none, and
// why.
QString sharedLost(const QString& folder, const QString& why) {
    return (folder.isEmpty() ? QStringLiteral("No folder can") : folder + QStringLiteral(" cannot")) +
           QStringLiteral(" hold the lock that every start of this user looks for: ") + why +
           QStringLiteral(". A later start whose environment names another runtime folder will not find this "
                          "editor.");
}
void expectSharedLost(const QString& folder, const QString& why) {
    QTest::ignoreMessage(QtWarningMsg, qPrintable(sharedLost(folder, why)));
}

// The warning of an editor whose server at path cannot listen, and why.
QString cannotListen(const QString& path, const QString& why) {
    return QStringLiteral(
               "A later start cannot reach this editor at %1: %2. It will say that the editor runs "
               "rather than bring this window forward.")
        .arg(path, why);
}

// Whether a process holds the lock whose file is at path, asked as the guard looks:
// a shared lock, refused while another holds it.
bool isHeld(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// The process's file mode mask, for as long as it lives.
class Mask {
  public:
    explicit Mask(mode_t mask) : m_was(::umask(mask)) {}
    ~Mask() { ::umask(m_was); }
    Mask(const Mask&) = delete;
    Mask& operator=(const Mask&) = delete;

  private:
    mode_t m_was;
};

// An environment variable set to value, or unset where value is null.
void putOrUnset(const char* name, const QByteArray& value) {
    if (value.isNull()) {
        qunsetenv(name);
    } else {
        qputenv(name, value);
    }
}

// Environment variables, as they were, once the row is done with them.
class Restored {
  public:
    explicit Restored(std::initializer_list<const char*> names) {
        for (const char* name : names)
            m_was.push_back({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
    }
    ~Restored() {
        for (const auto& [name, value] : m_was)
            putOrUnset(name, value);
    }
    Restored(const Restored&) = delete;
    Restored& operator=(const Restored&) = delete;

  private:
    std::vector<std::pair<const char*, QByteArray>> m_was;
};

// The warnings a call gives, each as often as it gives it, in order.
QStringList warningsOf(void (*call)()) {
    static QStringList given;
    given.clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg) given << text;
        });
    call();
    qInstallMessageHandler(before);
    return given;
}

QTemporaryDir* newFolder() {
    auto* dir = new QTemporaryDir;
    QFile::setPermissions(dir->path(), Private);
    return dir;
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// A lock file naming a live process of this program, in the form the editors before
// this one wrote: process id, program name, machine.
QByteArray namingProcess(qint64 pid) {
    return QByteArray::number(pid) + '\n' +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    // The environment as the row found it, which it leaves so: a runtime or temporary
    // folder left changed would move the later rows, and Qt's stand-in for the runtime
    // folder, somewhere else.
    QStringList environment;

    QString path() const { return folder->path(); }
    // A runtime folder that can hold no lock: a path through a plain file.
    QString noFolder() const { return path() + QStringLiteral("/plain/runtime"); }
    QString sharedFolder() const { return path() + QStringLiteral("/cache/editor"); }

  private slots:
    void init() {
        environment = QProcessEnvironment::systemEnvironment().toStringList();
        folder.reset(newFolder());
        QVERIFY(folder->isValid());
        writeFile(path() + QStringLiteral("/plain"), "not a folder");
    }
    void cleanup() {
        folder.reset();
        const QStringList now = QProcessEnvironment::systemEnvironment().toStringList();
        QStringList changed;
        for (const QString& entry : now)
            if (!environment.contains(entry)) changed << QStringLiteral("now ") + entry;
        for (const QString& entry : std::as_const(environment))
            if (!now.contains(entry)) changed << QStringLiteral("was ") + entry;
        QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("the row left the environment changed: ") +
                                               changed.join(QStringLiteral(", "))));
    }

    void secondGuardIsRefused() {
        SingleInstance first(path());
        QVERIFY(first.take());
        SingleInstance second(path());
        QVERIFY(!second.take());
    }

    // Another process holds the guard: a start is refused, reaches it and brings its
    // window forward. Killed, it leaves its lock and its server's file behind; the
    // next guard takes both over and is reached in turn.
    void killedHolderIsTakenOver() {
        {
            Other holder("--hold", path());
            QVERIFY(holder.holds());
            SingleInstance refused(path());
            QVERIFY(!refused.take());
            QCOMPARE(askFromOutside(path()), QStringLiteral("forward"));
            QTRY_VERIFY_WITH_TIMEOUT(holder.hasSaid(QStringLiteral("forward")), WaitMs);
            QVERIFY(holder.killHard());
        }
        SingleInstance next(path(), {}, Here);
        QVERIFY(QFile::exists(next.lockPath()));
        QVERIFY(QFile::exists(next.serverPath()));
        QVERIFY(next.take());
        QWidget window;
        window.show();
        next.setWindow(window);
        QCOMPARE(askFromOutside(path()), QStringLiteral("forward"));
    }

    // The editor comes forward only for a start on its own display, where the user
    // can see it, however the start names it through the local socket; a start on
    // another display, or one over TCP that may reach any server, is told it stayed
    // put, and says so.
    void comesForwardOnItsOwnDisplayOnly_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("answer");
        QTest::newRow("same display") << Here << QStringLiteral("forward");
        QTest::newRow("screen written") << QStringLiteral("xcb :1.0") << QStringLiteral("forward");
        QTest::newRow("unix host") << QStringLiteral("xcb unix:1") << QStringLiteral("forward");
        QTest::newRow("unix protocol") << QStringLiteral("xcb unix/:1") << QStringLiteral("forward");
        QTest::newRow("local host over TCP")
            << QStringLiteral("xcb localhost:1") << QStringLiteral("running");
        QTest::newRow("other display") << Elsewhere << QStringLiteral("running");
        QTest::newRow("another machine's") << QStringLiteral("xcb remote:1") << QStringLiteral("running");
    }
    void comesForwardOnItsOwnDisplayOnly() {
        QFETCH(QString, display);
        QFETCH(QString, answer);
        Other holder("--hold", path(), {}, Here);
        QVERIFY(holder.holds());
        QCOMPARE(askFromOutside(path(), {}, display), answer);
        const bool forward = answer == QLatin1String("forward");
        if (forward) QTRY_VERIFY_WITH_TIMEOUT(holder.hasSaid(QStringLiteral("forward")), WaitMs);
        QTest::qWait(200);
        QCOMPARE(holder.hasSaid(QStringLiteral("forward")), forward);
        QVERIFY(holder.running());
    }

    // Two X display names are one display only where the X library surely reaches
    // one server with both: through this machine's local socket. A name over TCP can
    // reach any server, and stays its own; one the library cannot read, as written.
    void canonicalXDisplay_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("canonical");
        const auto row = [](const char* tag, const char* name, const char* canonical) {
            QTest::newRow(tag) << QString::fromLatin1(name) << QString::fromLatin1(canonical);
        };
        row("no host", ":1", ":1");
        row("screen written", ":1.0", ":1");
        row("another screen", ":1.2", ":1");
        row("number with a leading zero", ":01", ":1");
        row("unix host", "unix:1", ":1");
        row("unix host, screen written", "unix:1.0", ":1");
        row("unix protocol", "unix/:1", ":1");
        row("unix protocol, any host", "unix/anyname:1.0", ":1");
        row("protocol up to the last slash", "unix/tcp/:1", "unix/tcp/:1");
        row("tcp protocol", "tcp/localhost:1", "tcp/localhost:1");
        row("local host over TCP", "localhost:1", "localhost:1");
        row("local host over TCP, screen written", "localhost:1.0", "localhost:1");
        row("loopback address", "127.0.0.1:1", "127.0.0.1:1");
        row("IPv6 loopback in brackets", "[::1]:1", "[::1]:1");
        row("IPv6 loopback", "::1:1", "::1:1");
        row("upper-case host", "LocalHost:1", "localhost:1");
        row("upper-case unix is a host", "UNIX:1", "unix:1");
        row("another machine", "Remote.example:3.1", "remote.example:3");
        row("DECnet", "node::1", "node::1");
        row("no number", "localhost", "localhost");
        row("number missing", "unix:", "unix:");
        row("number not a number", ":x", ":x");
        row("screen not a number", ":1.x", ":1.x");
        row("screen missing", ":1.", ":1.");
    }
    void canonicalXDisplay() {
        QFETCH(QString, name);
        QFETCH(QString, canonical);
        QCOMPARE(startdisplay::canonicalX(name), canonical);
    }

    // An editor whose window was closed is on its way out: it does not show again,
    // and the start that asked says the editor runs.
    void closedWindowStaysClosed() {
        SingleInstance guard(path(), {}, Here);
        QVERIFY(guard.take());
        QWidget window;
        window.show();
        window.showMinimized();
        window.close();
        guard.setWindow(window);
        QCOMPARE(askFromOutside(path()), QStringLiteral("running"));
        QVERIFY(!window.isVisible());
    }

    // The editor ends while a start waits for its answer: that start takes the guard
    // once more, and is the editor.
    void editorGoneWhileAsked() {
        Other holder("--stall", path());
        QVERIFY(holder.holds());
        Other asker("--ask", path());
        QTRY_VERIFY_WITH_TIMEOUT(holder.hasSaid(QStringLiteral("asked")), WaitMs);
        QVERIFY(asker.running());
        QVERIFY(holder.killHard());
        QCOMPARE(settled(asker), QStringLiteral("taken"));
    }

    // Another user: another runtime folder, and another home with a cache of its own.
    void otherUserIsNotBlocked() {
        Other holder("--hold", path(), sharedFolder());
        QVERIFY(holder.holds());
        const std::unique_ptr<QTemporaryDir> other(newFolder());
        SingleInstance elsewhere(other->path(), other->path() + QStringLiteral("/cache/editor"));
        QVERIFY(elsewhere.take());
    }

    // A runtime folder that can hold no lock sends every start to the shared folder,
    // made for the user alone, as is the folder above it where that was missing, and
    // the guard holds there as well.
    void sharedFolderHoldsTheGuard_data() {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("openToAll"); // the shared folder is there before, open to all; else missing
        QTest::newRow("no runtime folder") << QString() << false;
        QTest::newRow("runtime through a file") << QStringLiteral("/plain/runtime") << false;
        QTest::newRow("shared folder open to all") << QStringLiteral("/plain/runtime") << true;
    }
    void sharedFolderHoldsTheGuard() {
        QFETCH(QString, runtime);
        QFETCH(bool, openToAll);
        if (!runtime.isEmpty()) runtime.prepend(path());
        if (openToAll) {
            QVERIFY(QDir().mkpath(sharedFolder()));
            for (const QString& folder : {sharedFolder(), QFileInfo(sharedFolder()).path()})
                QVERIFY(QFile::setPermissions(folder, OpenToAll));
        }
        // Whatever the user's mask would take away, the folders made are closed.
        const Mask noMask(0);
        SingleInstance first(runtime, sharedFolder(), Here);
        QVERIFY(first.take());
        QCOMPARE(first.lockPath(), sharedFolder() + LockFile);
        QVERIFY(QFile::exists(first.serverPath()));
        const auto othersMay = [](const QString& folder) {
            return QFileInfo(folder).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        };
        QCOMPARE(othersMay(sharedFolder()), Private);
        QCOMPARE(othersMay(QFileInfo(sharedFolder()).path()), openToAll ? OpenToAll : Private);
        QWidget window;
        window.show();
        first.setWindow(window);
        QCOMPARE(askFromOutside(runtime, sharedFolder()), QStringLiteral("forward"));
        SingleInstance second(runtime, sharedFolder(), Here);
        QVERIFY(!second.take());
    }

    // A shared folder that is not the user's own is left as it is, and the editor,
    // guarded by its runtime folder alone, says why it holds no lock there: a link in
    // its place, a folder of another user's, open to the user or closed to them (as a
    // start as root may have left it), or a home of another user's (a start as root
    // from sudo -E keeps the user's HOME), where nothing is made, whether its cache
    // folder is there or not, nor in a folder of another user's where the home is
    // missing; the warning names what is missing. The suite, as root, can open any
    // folder: the closed folder is met by the user's start played by a program that
    // becomes another user, to whom this process's folders are another user's.
    void sharedFolderNotTheUsersOwnIsLeftAlone_data() {
        QTest::addColumn<QString>("place");
        for (const char* place :
             {"a link", "another user's folder", "another user's folder, closed to the user",
              "another user's home", "another user's home with its cache folder",
              "a home missing in another user's folder"})
            QTest::newRow(place) << QString::fromLatin1(place);
    }
    void sharedFolderNotTheUsersOwnIsLeftAlone() {
        QFETCH(QString, place);
        const bool link = place == QLatin1String("a link");
        const bool closed = place.endsWith(QLatin1String("closed to the user"));
        if (!link && !canMakeOtherUsersFiles()) QSKIP(NeedsRoot);
        if (closed) {
            folder = folderOthersReach();
            QVERIFY(folder->isValid());
        }
        const QString home = path() + QStringLiteral("/home");
        QString shared = sharedFolder();
        QString untouched = sharedFolder(); // the folder that is not the user's own
        QString why = sharedFolder() + QStringLiteral(" is another user's folder");
        if (link) {
            untouched = path() + QStringLiteral("/elsewhere");
            why = sharedFolder() + QStringLiteral(" is a link");
        } else if (place.contains(QLatin1String("home"))) {
            const bool homeMissing = place.startsWith(QLatin1String("a home missing"));
            const bool cacheThere = place.endsWith(QLatin1String("cache folder"));
            const QString others = path() + QStringLiteral("/others");
            const QString usersHome = homeMissing ? others + QStringLiteral("/home") : home;
            shared = usersHome + QStringLiteral("/.cache/zqk35m-editor");
            untouched = homeMissing ? others : cacheThere ? home + QStringLiteral("/.cache") : home;
            const QString missing = homeMissing  ? usersHome
                                    : cacheThere ? shared
                                                 : home + QStringLiteral("/.cache");
            why = missing + QStringLiteral(" is missing, and nothing is made in ") + untouched +
                  QStringLiteral(", another user's folder");
        }
        QVERIFY(QDir().mkpath(untouched));
        QVERIFY(QFile::setPermissions(untouched, closed ? Private : OpenToAll));
        const passwd* other = ::getpwnam(OtherUser);
        if (link) {
            QVERIFY(QDir().mkpath(QFileInfo(sharedFolder()).path()));
            QVERIFY(QFile::link(untouched, sharedFolder()));
        } else if (closed) {
            // The other user's cache, in a folder they can pass.
            QVERIFY(QFile::setPermissions(path(), Private | QFile::ExeGroup | QFile::ExeOther));
            const QString shut = closedToOthers(path());
            QVERIFY2(shut.isEmpty(), qPrintable(shut + QStringLiteral(" is closed to other users")));
            const QString cache = QFileInfo(untouched).path();
            QCOMPARE(::chown(QFile::encodeName(cache).constData(), other->pw_uid, other->pw_gid), 0);
        } else {
            // The home is the other user's, whatever is made in it.
            for (const QString& folder : {untouched, untouched.startsWith(home) ? home : untouched})
                QCOMPARE(::chown(QFile::encodeName(folder).constData(), other->pw_uid, other->pw_gid), 0);
        }
        const uint owner = QFileInfo(untouched).ownerId();
        const QFile::Permissions mode = QFileInfo(untouched).permissions();

        if (closed) {
            Other start(Other::TakesAsOtherUser{shared});
            QTRY_VERIFY_WITH_TIMEOUT(start.hasEnded(), WaitMs);
            QCOMPARE(start.said().filter(QStringLiteral(" every start ")),
                     QStringList{QStringLiteral("warning ") + sharedLost(shared, why)});
            QVERIFY(start.hasSaid(QStringLiteral("taken")));
        } else {
            expectSharedLost(shared, why);
            SingleInstance guard(path(), shared, Here);
            QVERIFY(guard.take());
            QCOMPARE(guard.lockPath(), path() + LockFile);
        }
        QCOMPARE(QFileInfo(untouched).permissions(), mode);
        QCOMPARE(QFileInfo(untouched).ownerId(), owner);
        QVERIFY(
            QDir(untouched).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }

    // Only a plain file of the user's own at the lock's place counts: another user's
    // file that they hold, a link, a pipe or a folder decides nothing. The guard
    // passes it over, with a warning, for the shared folder, or runs unguarded; and a
    // later start of this user's is answered by this user's editor alone.
    void onlyTheUsersOwnLockCounts_data() {
        QTest::addColumn<QString>("where"); // whose folder has it: the runtime's or the shared folder's
        QTest::addColumn<QString>("what");
        for (const char* what :
             {"another user's, held", "a link to the user's own file", "a pipe", "a folder"})
            QTest::addRow("runtime: %s", what) << QStringLiteral("runtime") << QString::fromLatin1(what);
        QTest::newRow("shared folder: another user's, held")
            << QStringLiteral("shared") << QStringLiteral("another user's, held");
    }
    void onlyTheUsersOwnLockCounts() {
        QFETCH(QString, where);
        QFETCH(QString, what);
        const bool inRuntime = where == QLatin1String("runtime");
        const QString runtime = inRuntime ? path() : noFolder();
        const QString lock = (inRuntime ? path() : sharedFolder()) + LockFile;
        QVERIFY(QDir().mkpath(sharedFolder()));
        std::unique_ptr<Other> otherUser;
        if (what == QLatin1String("another user's, held")) {
            if (!canMakeOtherUsersFiles()) QSKIP(NeedsRoot);
            otherUser = std::make_unique<Other>(Other::HoldsAsOtherUser{lock});
            QVERIFY(otherUser->holds());
            QVERIFY(QFileInfo(lock).ownerId() != ::geteuid());
        } else if (what.startsWith(QLatin1String("a link"))) {
            writeFile(path() + QStringLiteral("/own"), {});
            QVERIFY(QFile::link(path() + QStringLiteral("/own"), lock));
        } else if (what == QLatin1String("a pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        } else {
            QVERIFY(QDir().mkdir(lock));
        }

        expectPassedOver(lock);
        if (!inRuntime) {
            expectSharedLost(sharedFolder(),
                             lock + QStringLiteral(" is not a plain file of this user's own"));
            expectUnguarded(Unguarded::PlaceTaken);
        }
        SingleInstance guard(runtime, sharedFolder(), Here);
        QVERIFY(guard.take());
        QCOMPARE(guard.lockPath(), inRuntime ? sharedFolder() + LockFile : runtime + LockFile);
        QWidget window;
        window.show();
        guard.setWindow(window);
        // Guarded in the shared folder, a later start reaches this editor; unguarded,
        // it is an editor too. Never does it take the other user's for its own.
        QCOMPARE(askFromOutside(runtime, sharedFolder()),
                 inRuntime ? QStringLiteral("forward") : QStringLiteral("taken"));
    }

    // The editor's lock can be in the shared folder alone: when it started, the
    // runtime folder could hold no lock. By a later start it can: that start takes
    // the lock there, finds the editor in the shared folder, and brings it forward.
    // An editor that holds both is found by a start to which the runtime folder has
    // become read-only, which only looks there.
    void editorInTheOtherFolderIsFound_data() {
        QTest::addColumn<QString>("between");
        QTest::newRow("a folder of the user's own at the runtime lock's place, removed")
            << QStringLiteral("place freed");
        QTest::newRow("no runtime folder, then one") << QStringLiteral("runtime made");
        QTest::newRow("runtime folder read-only to the later start") << QStringLiteral("read-only");
    }
    void editorInTheOtherFolderIsFound() {
        QFETCH(QString, between);
        const QString runtime = path() + QStringLiteral("/run");
        const QString lock = runtime + LockFile;
        QVERIFY(QDir().mkpath(runtime));
        const bool readOnly = between == QLatin1String("read-only");
        if (readOnly && ::geteuid() != 0) QSKIP(ChildProcess::ReadOnlyNeedsRoot);
        if (between == QLatin1String("place freed")) QVERIFY(QDir().mkdir(lock));

        Other holder("--hold", between == QLatin1String("runtime made") ? QString() : runtime,
                     sharedFolder());
        QVERIFY(holder.holds());
        QCOMPARE(isHeld(lock), readOnly);
        QVERIFY(isHeld(sharedFolder() + LockFile));
        if (between == QLatin1String("place freed")) QVERIFY(QDir().rmdir(lock));

        std::unique_ptr<Other> asker =
            readOnly ? std::make_unique<Other>(Other::ReadOnly{runtime}, "--ask", runtime, sharedFolder())
                     : std::make_unique<Other>("--ask", runtime, sharedFolder());
        QCOMPARE(settled(*asker), QStringLiteral("forward"));
        QTRY_VERIFY_WITH_TIMEOUT(holder.hasSaid(QStringLiteral("forward")), WaitMs);
        QVERIFY(holder.running());
    }

    // Starts of one user whose environments name other runtime folders, or none, all
    // meet in the shared folder: the editor holds its lock there as well as in its
    // runtime folder, and answers beside each. A start that can hold no lock where
    // the editor holds one looks there: in its runtime folder, read-only to it (its
    // own shared folder not to be made, so that it holds a lock nowhere), or in the
    // shared folder, read-only to it while it names another runtime folder. A runtime
    // folder that is the shared folder through a link is one lock with one server,
    // never a holder other than the editor itself.
    void everyStartOfTheUserFindsTheEditor_data() {
        QTest::addColumn<QString>("editor");   // its runtime folder: "run", or "link" (to the shared folder)
        QTest::addColumn<QString>("start");    // the later start's: "run", "other", "none" or "link"
        QTest::addColumn<QString>("readOnly"); // to the later start: "runtime", "shared" or none
        const auto row = [](const char* tag, const char* editor, const char* start, const char* readOnly) {
            QTest::newRow(tag) << QString::fromLatin1(editor) << QString::fromLatin1(start)
                               << QString::fromLatin1(readOnly);
        };
        row("start naming another runtime folder", "run", "other", "");
        row("start naming none", "run", "none", "");
        row("start that can hold a lock in neither folder", "run", "run", "runtime");
        row("start naming another runtime folder, the shared folder read-only to it", "run", "other",
            "shared");
        row("runtime folder the shared folder through a link", "link", "link", "");
        row("runtime folder the shared folder through a link, start naming none", "link", "none", "");
    }
    void everyStartOfTheUserFindsTheEditor() {
        QFETCH(QString, editor);
        QFETCH(QString, start);
        QFETCH(QString, readOnly);
        if (!readOnly.isEmpty() && ::geteuid() != 0) QSKIP(ChildProcess::ReadOnlyNeedsRoot);
        const auto runtimeOf = [this](const QString& kind) {
            if (kind == QLatin1String("none")) return QString();
            return path() +
                   (kind == QLatin1String("other") ? QStringLiteral("/other") : QStringLiteral("/run"));
        };
        QVERIFY(QDir().mkpath(runtimeOf(QStringLiteral("other"))));
        if (editor == QLatin1String("link")) {
            QVERIFY(QDir().mkpath(sharedFolder()));
            QVERIFY(QFile::link(sharedFolder(), runtimeOf(editor)));
        } else {
            QVERIFY(QDir().mkpath(runtimeOf(editor)));
        }

        Other holder("--hold", runtimeOf(editor), sharedFolder());
        QVERIFY(holder.holds());
        QVERIFY(isHeld(runtimeOf(editor) + LockFile));
        QVERIFY(isHeld(sharedFolder() + LockFile));

        // Where nothing can be made: under a plain file.
        const bool runtimeReadOnly = readOnly == QLatin1String("runtime");
        const QString startsShared = runtimeReadOnly ? noFolder() + QStringLiteral("/cache") : sharedFolder();
        std::unique_ptr<Other> asker =
            readOnly.isEmpty() ? std::make_unique<Other>("--ask", runtimeOf(start), startsShared)
                               : std::make_unique<Other>(
                                     Other::ReadOnly{runtimeReadOnly ? runtimeOf(start) : sharedFolder()},
                                     "--ask", runtimeOf(start), startsShared);
        QCOMPARE(settled(*asker), QStringLiteral("forward"));
        QTRY_VERIFY_WITH_TIMEOUT(holder.hasSaid(QStringLiteral("forward")), WaitMs);
        QVERIFY(holder.running());
    }

    // A start that took a lock, then finds the editor in the other folder, lets go of
    // its own before it asks, and of the folder it took it in: while the editor does
    // not answer, the lock is free, and once the start has waited for it, it says the
    // editor runs, and is not an editor itself.
    void startHoldsNothingWhileItAsks() {
        const QString runtime = path() + QStringLiteral("/run");
        QVERIFY(QDir().mkpath(runtime));
        Other holder("--stall", noFolder(), sharedFolder());
        QVERIFY(holder.holds());
        Other asker("--ask", runtime, sharedFolder());
        QTRY_VERIFY_WITH_TIMEOUT(holder.hasSaid(QStringLiteral("asked")), WaitMs);
        QVERIFY(asker.running());
        QVERIFY(QFile::exists(runtime + LockFile));
        QVERIFY(!isHeld(runtime + LockFile));
        QStringList open;
        const QString descriptors = QStringLiteral("/proc/%1/fd").arg(asker.pid());
        for (const QString& fd :
             QDir(descriptors).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            open << QFile::symLinkTarget(descriptors + u'/' + fd);
        QVERIFY(!open.isEmpty());
        QVERIFY2(!open.contains(runtime), qPrintable(runtime + QStringLiteral(" is kept open")));
        QCOMPARE(settled(asker), QStringLiteral("running"));
    }

    // In a folder that can hold no lock of its own (here the shared folder, a link,
    // which is no folder of the program's own) a start only looks: it makes nothing
    // there, is not held up by a pipe at the lock's place, and counts only a plain
    // lock file of the user's own, never a link, though it lead to a held lock; its
    // own lock reached through that folder is not another editor's, nor is a look
    // that another start takes at the same moment.
    void otherFolderIsOnlyLookedAt_data() {
        QTest::addColumn<QString>("other");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("without a lock file") << QStringLiteral("empty");
        QTest::newRow("a pipe at the lock's place") << QStringLiteral("pipe");
        QTest::newRow("another user's lock, held") << QStringLiteral("another user's");
        QTest::newRow("a link to another runtime folder's lock, held") << QStringLiteral("link to a lock");
        QTest::newRow("this folder through a link") << QStringLiteral("this folder");
        QTest::newRow("a lock another start looks at") << QStringLiteral("looked at");
    }
    void otherFolderIsOnlyLookedAt() {
        QFETCH(QString, other);
        std::unique_ptr<Other> holder;
        const std::unique_ptr<QTemporaryDir> otherRuntime(newFolder());
        const QString shared =
            other == QLatin1String("this folder") ? path() : path() + QStringLiteral("/shared");
        QFile looking(shared + LockFile);
        QVERIFY(QDir().mkpath(QFileInfo(sharedFolder()).path()));
        QVERIFY(QFile::link(shared, sharedFolder()));
        if (other != QLatin1String("missing") && other != QLatin1String("this folder")) {
            QVERIFY(QDir().mkpath(shared));
            QVERIFY(QFile::setPermissions(shared, OpenToAll | QFile::WriteOther));
        }
        if (other == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(shared + LockFile).constData(), 0600), 0);
        if (other == QLatin1String("another user's")) {
            if (!canMakeOtherUsersFiles()) QSKIP(NeedsRoot);
            holder = std::make_unique<Other>(Other::HoldsAsOtherUser{shared + LockFile});
            QVERIFY(holder->holds());
        }
        if (other == QLatin1String("link to a lock")) {
            holder = std::make_unique<Other>("--hold", otherRuntime->path());
            QVERIFY(holder->holds());
            QVERIFY(QFile::link(otherRuntime->path() + LockFile, shared + LockFile));
        }
        // A look shares the lock it takes, so that two at once see no holder.
        if (other == QLatin1String("looked at")) {
            QVERIFY(looking.open(QIODevice::ReadWrite));
            QCOMPARE(::flock(looking.handle(), LOCK_SH | LOCK_NB), 0);
        }
        const QStringList before = QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        const QFile::Permissions mode = QFileInfo(shared).permissions();

        expectSharedLost(sharedFolder(), sharedFolder() + QStringLiteral(" is a link"));
        SingleInstance guard(path(), sharedFolder(), Here);
        QVERIFY(guard.take());
        QCOMPARE(guard.lockPath(), path() + LockFile);
        QCOMPARE(QFileInfo::exists(shared), other != QLatin1String("missing"));
        QCOMPARE(QFileInfo(shared).permissions(), mode);
        if (other != QLatin1String("this folder"))
            QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
    }

    // The guard is the editor's alone: its files are closed to other users, and a
    // program the editor starts, still running once the editor has ended, holds
    // nothing of it.
    void guardIsTheEditorsAlone() {
        auto guard = std::make_unique<SingleInstance>(path());
        QVERIFY(guard->take());
        QCOMPARE(QFileInfo(guard->lockPath()).permissions() & Others, QFile::Permissions());
        QCOMPARE(QFileInfo(guard->serverPath()).permissions() & Others, QFile::Permissions());
        ChildProcess started(QStringLiteral("sleep"), {QStringLiteral("60")});
        QTRY_VERIFY_WITH_TIMEOUT(started.running(), WaitMs);
        guard.reset();
        SingleInstance next(path());
        QVERIFY(next.take());
    }

    // An editor that ends stops answering before its locks go: its servers' files are
    // gone before a later start can take a lock and listen in their place, so it never
    // removes that start's. The system queues what happens to a folder's files in the
    // order it happened.
    void stopsAnsweringBeforeItsLocksGo() {
        auto guard = std::make_unique<SingleInstance>(path(), sharedFolder(), Here);
        QVERIFY(guard->take());
        const int events = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        QVERIFY(events >= 0);
        // A lock goes as its file, open for writing, is closed.
        for (const QString& folder : {path(), sharedFolder()})
            QVERIFY(::inotify_add_watch(events, QFile::encodeName(folder).constData(),
                                        IN_DELETE | IN_CLOSE_WRITE) >= 0);
        guard.reset();
        alignas(inotify_event) char buffer[4096];
        const ssize_t size = ::read(events, buffer, sizeof buffer);
        ::close(events);
        QStringList seen;
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const QString name = QLatin1Char('/') + QFile::decodeName(event->len > 0 ? event->name : "");
            if ((event->mask & IN_DELETE) && name == ServerFile) seen << QStringLiteral("server gone");
            if ((event->mask & IN_CLOSE_WRITE) && name == LockFile) seen << QStringLiteral("lock let go");
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
        QCOMPARE(seen, (QStringList{QStringLiteral("server gone"), QStringLiteral("server gone"),
                                    QStringLiteral("lock let go"), QStringLiteral("lock let go")}));
    }

    // The shared folder is in XDG_CACHE_HOME where that is an absolute path, and else
    // in the home's .cache: the home is HOME where that is an absolute path, else the
    // home the user's account entry names (a start from a script, a hook or a service
    // may have no HOME). Any other value, which the XDG rules ignore, would name a
    // folder under wherever the start was made, which no other start shares. Where
    // there is no home at all, there is no shared folder, and the editor says why: an
    // account entry that could not be read is told from one that is not there.
    void sharedFolderIsInTheCache_data() {
        QTest::addColumn<QByteArray>("cacheHome"); // XDG_CACHE_HOME; null: unset
        QTest::addColumn<QByteArray>("home");      // HOME; null: unset
        QTest::addColumn<QByteArray>("account");   // the account entry's home; null: no entry
        QTest::addColumn<int>("accountError");     // why no entry was read; 0: none found
        QTest::addColumn<QString>("cache");        // the folder it is in; empty: none
        QTest::addColumn<QString>("whyNone");
        const auto row = [](const char* tag, const char* cacheHome, const char* home, const char* account,
                            const char* cache, const char* whyNone = "", int accountError = 0) {
            QTest::newRow(tag) << QByteArray(cacheHome) << QByteArray(home) << QByteArray(account)
                               << accountError << QString::fromLatin1(cache) << QString::fromLatin1(whyNone);
        };
        row("XDG_CACHE_HOME absolute", "/x/cache", "/h", "/a", "/x/cache");
        row("XDG_CACHE_HOME relative", "cache", "/h", "/a", "/h/.cache");
        row("XDG_CACHE_HOME relative, from here", "./cache", "/h", "/a", "/h/.cache");
        row("XDG_CACHE_HOME a resource path to Qt", ":cache", "/h", "/a", "/h/.cache");
        row("XDG_CACHE_HOME empty", "", "/h", "/a", "/h/.cache");
        row("XDG_CACHE_HOME unset", nullptr, "/h", "/a", "/h/.cache");
        row("HOME unset", nullptr, nullptr, "/a", "/a/.cache");
        row("HOME empty", nullptr, "", "/a", "/a/.cache");
        row("HOME relative", nullptr, "h", "/a", "/a/.cache");
        row("HOME a resource path to Qt", nullptr, ":h", "/a", "/a/.cache");
        row("HOME the root folder", nullptr, "/", "/a", "/.cache");
        row("HOME ending in a slash", nullptr, "/h/", "/a", "/h/.cache");
        row("XDG_CACHE_HOME absolute, no home at all", "/x/cache", nullptr, nullptr, "/x/cache");
        row("HOME unset, no account entry", nullptr, nullptr, nullptr, "",
            "HOME is not set, and this user has no account entry");
        row("HOME empty, no home in the account entry", nullptr, "", "", "",
            "HOME is empty, and this user's account entry names no absolute home");
        row("HOME relative, the account entry's too", nullptr, "h", "a", "",
            "HOME (h) is not an absolute path, and this user's account entry names no absolute home");
        row("HOME unset, the account entry unread", nullptr, nullptr, nullptr, "",
            "HOME is not set, and this user's account entry cannot be read: Input/output error", EIO);
    }
    void sharedFolderIsInTheCache() {
        QFETCH(QByteArray, cacheHome);
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, account);
        QFETCH(int, accountError);
        QFETCH(QString, cache);
        QFETCH(QString, whyNone);
        const SharedFolder shared = SharedFolder::of(cacheHome, home, account, accountError);
        QCOMPARE(shared.path, cache.isEmpty()
                                  ? QString()
                                  : cache + QStringLiteral("/zqk35m-editor-") + QSysInfo::machineHostName());
        QCOMPARE(shared.whyNone, whyNone);
        if (whyNone.isEmpty()) return;
        expectSharedLost({}, whyNone);
        SingleInstance guard(path(), shared, Here);
        QVERIFY(guard.take());
        QCOMPARE(guard.lockPath(), path() + LockFile);
    }

    // A start with no home in its environment whose account entry cannot be read
    // says so with the system's reason, where it holds no lock that every start
    // looks for. Played as another user, to whom the account file is closed: a copy
    // only root may read, mounted in place of the system's, the one source the
    // lookup asks.
    void unreadableAccountEntryIsSaid() {
        if (!canMakeOtherUsersFiles()) QSKIP(NeedsRoot);
        const QString accounts = path() + QStringLiteral("/passwd");
        QVERIFY(QFile::copy(QStringLiteral("/etc/passwd"), accounts));
        QVERIFY(QFile::setPermissions(accounts, QFile::ReadOwner | QFile::WriteOwner));
        const QString sources = path() + QStringLiteral("/nsswitch.conf");
        writeFile(sources, "passwd: files\ngroup: files\n");
        Other start(Other::FindsAsOtherUser{{accounts, {}, sources}});
        QTRY_VERIFY_WITH_TIMEOUT(start.hasEnded(), WaitMs);
        QCOMPARE(start.said().filter(QStringLiteral(" every start ")),
                 QStringList{QStringLiteral("warning ") +
                             sharedLost({}, QStringLiteral("HOME is not set, and this user's account entry "
                                                           "cannot be read: Permission denied"))});
        QVERIFY(start.hasSaid(QStringLiteral("taken")));
    }

    // The runtime folder or the temporary folder named by a relative path, and a
    // temporary folder that names no folder, are dropped before the application
    // object reads them, each said once; values naming folders to use stand.
    void unfitFoldersAreIgnored_data() {
        QTest::addColumn<QByteArray>("runtime");  // XDG_RUNTIME_DIR; null: unset; "@" the row's folder
        QTest::addColumn<QByteArray>("temp");     // TMPDIR, likewise
        QTest::addColumn<QStringList>("ignored"); // why each is dropped, in that order; empty: it stands
        const QString relative = QStringLiteral("it is not an absolute path");
        const QString noFolder = QStringLiteral("it names no folder");
        const auto row = [](const char* tag, const char* runtime, const char* temp,
                            const QStringList& ignored = {}) {
            QTest::newRow(tag) << QByteArray(runtime) << QByteArray(temp) << ignored;
        };
        row("both folders", "@", "@");
        row("both unset", nullptr, nullptr);
        row("both empty", "", "");
        row("runtime folder below", "run", "@", {relative});
        row("runtime folder the working folder", ".", nullptr, {relative});
        row("runtime folder a literal ~", "~", nullptr, {relative});
        row("temporary folder the working folder", nullptr, ".", {{}, relative});
        row("temporary folder below", "@", "tmp", {{}, relative});
        row("temporary folder missing", "@", "@/missing", {{}, noFolder});
        row("temporary folder a file", "@", "@/plain", {{}, noFolder});
        row("temporary folder through a file", nullptr, "@/plain/tmp", {{}, noFolder});
        row("both relative", "run", "tmp", {relative, relative});
    }
    void unfitFoldersAreIgnored() {
        QFETCH(QByteArray, runtime);
        QFETCH(QByteArray, temp);
        QFETCH(QStringList, ignored);
        const auto inRow = [this](QByteArray value) {
            return value.isNull() ? value : value.replace('@', QFile::encodeName(path()));
        };
        const struct {
            const char* name;
            QByteArray value; // null: unset
            QString why;      // why it is dropped; empty where it stands
        } variables[] = {{"XDG_RUNTIME_DIR", inRow(runtime), ignored.value(0)},
                         {"TMPDIR", inRow(temp), ignored.value(1)}};
        const Restored restored({"XDG_RUNTIME_DIR", "TMPDIR"});
        QStringList expected;
        for (const auto& [name, value, why] : variables) {
            putOrUnset(name, value);
            if (!why.isEmpty())
                expected << QStringLiteral("%1 (%2) is ignored: %3.")
                                .arg(QLatin1String(name), QFile::decodeName(value), why);
        }
        QCOMPARE(warningsOf(&SingleInstance::ignoreUnfitFolders), expected);
        for (const auto& [name, value, why] : variables) {
            QCOMPARE(qEnvironmentVariableIsSet(name), !value.isNull() && why.isEmpty());
            if (why.isEmpty() && !value.isNull()) QCOMPARE(qgetenv(name), value);
        }
    }

    // The shared folder is checked, closed to others and given its lock file as the
    // one folder opened: one swapped for a link between the steps, by anyone who can
    // write in the folder above it, leaves the folder the link leads to as it was,
    // however often the swap lands in between.
    void folderSwappedForALinkIsLeftAsItIs() {
        const QString shared = path() + QStringLiteral("/shared");
        const QString swap = path() + QStringLiteral("/swap");
        const QString target = path() + QStringLiteral("/target");
        QVERIFY(QDir().mkdir(shared));
        QVERIFY(QDir().mkdir(target));
        QVERIFY(QFile::setPermissions(target, OpenToAll));
        QVERIFY(QFile::link(target, swap));
        const auto targetIsAsItWas = [&] {
            struct stat folder {};
            return ::stat(QFile::encodeName(target).constData(), &folder) == 0 &&
                   (folder.st_mode & 0777) == 0755 && !QFileInfo::exists(target + LockFile);
        };
        QVERIFY(targetIsAsItWas());
        // Opened up again before every try, so that each has something to close.
        const int own = ::open(QFile::encodeName(shared).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(own >= 0);
        std::atomic<bool> done{false};
        std::atomic<int> swaps{0};
        std::thread swapper([&] {
            const QByteArray one = QFile::encodeName(shared);
            const QByteArray other = QFile::encodeName(swap);
            while (!done &&
                   ::renameat2(AT_FDCWD, one.constData(), AT_FDCWD, other.constData(), RENAME_EXCHANGE) == 0)
                ++swaps;
        });
        constexpr int Tries = 20000;
        int locked = 0;
        SingleInstanceLocks locks;
        for (int tries = 0; tries < Tries && targetIsAsItWas(); ++tries) {
            ::fchmod(own, 0755);
            const PrivateFolder made(shared);
            QString why;
            if (made.isOpen() &&
                locks.take(made.folder(), LockFile.mid(1), why) == SingleInstanceLocks::Result::Taken)
                ++locked;
            locks.release();
        }
        done = true;
        swapper.join();
        ::close(own);
        if (swaps == 0) QSKIP("the temporary folder's file system cannot swap two entries");
        QVERIFY(targetIsAsItWas());
        QVERIFY(locked > 0);
    }

    // Where no folder at all can hold a lock, the editor starts unguarded, and says
    // so.
    void noFolderHoldsALock() {
        const QString shared = noFolder() + QStringLiteral("/cache");
        const QString why = path() + QStringLiteral("/plain is not a folder");
        expectSharedLost(shared, why);
        expectUnguarded();
        SingleInstance guard(noFolder(), shared, Here);
        QVERIFY(guard.take());
        expectSharedLost(shared, why);
        expectUnguarded();
        SingleInstance second(noFolder(), shared, Here);
        QVERIFY(second.take());
    }

    // A server that cannot listen, for a folder at its place, says so with its path.
    // The editor holds the guard all the same; a later start, which cannot reach it,
    // says that the editor runs.
    void serverThatCannotListenSaysSo() {
        SingleInstance guard(path(), {}, Here);
        QVERIFY(QDir().mkdir(guard.serverPath()));
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(cannotListen(guard.serverPath(), QStringLiteral("something else is at its place"))));
        QVERIFY(guard.take());
        QWidget window;
        window.show();
        guard.setWindow(window);
        QCOMPARE(askFromOutside(path()), QStringLiteral("running"));
    }

    // The editor's servers are made and reached through their folders' descriptors,
    // whatever the length of the folders' paths: a local socket's address holds 108
    // bytes, fewer than a deep home and a machine name of 64 characters (in the
    // shared folder's name) make, and Qt takes a byte fewer still. Where no /proc
    // names a descriptor, a server is made and reached by its path: one as long as
    // Qt refuses cannot listen, and says so.
    void serverIsReachedWhateverItsPathsLength_data() {
        QTest::addColumn<QString>("folder"); // "runtime" or "shared": the one whose server's path
        QTest::addColumn<int>("length");     // is this long
        QTest::addColumn<bool>("proc");      // the editor has /proc
        QTest::addColumn<QString>("why");    // why its server cannot listen; empty where it listens
        const QString runtime = QStringLiteral("runtime");
        QTest::newRow("runtime folder, as long as Qt refuses by the path")
            << runtime << 107 << true << QString();
        QTest::newRow("runtime folder, 300 bytes") << runtime << 300 << true << QString();
        QTest::newRow("shared folder, 300 bytes, the start naming another runtime folder")
            << QStringLiteral("shared") << 300 << true << QString();
        QTest::newRow("no /proc, a byte shorter than Qt refuses") << runtime << 106 << false << QString();
        QTest::newRow("no /proc, as long as Qt refuses")
            << runtime << 107 << false << QStringLiteral("the path is too long for a local socket");
    }
    void serverIsReachedWhateverItsPathsLength() {
        QFETCH(QString, folder);
        QFETCH(int, length);
        QFETCH(bool, proc);
        QFETCH(QString, why);
        if (!proc && ::geteuid() != 0) QSKIP(ChildProcess::WithoutProcNeedsRoot);
        const bool inShared = folder == QLatin1String("shared");
        const QString base = inShared ? path() + QStringLiteral("/cache") : path();
        const qsizetype pad = length - QFile::encodeName(base + ServerFile).size() - 1;
        if (pad < 1) QSKIP("the temporary folder's path is too long for this row");
        // No name longer than a file system takes.
        QString names(pad, u'r');
        for (qsizetype at = 100; at < pad - 1; at += 101)
            names[at] = u'/';
        const QString deep = base + u'/' + names;
        QVERIFY(QDir().mkpath(deep));
        QCOMPARE(QFile::encodeName(deep + ServerFile).size(), length);
        const QString runtime = inShared ? path() + QStringLiteral("/run") : deep;
        const QString shared = inShared ? deep : QString();
        QVERIFY(QDir().mkpath(runtime));

        const auto holder =
            proc ? std::make_unique<Other>("--hold", runtime, shared)
                 : std::make_unique<Other>(ChildProcess::WithoutProc{}, "--hold", runtime, shared);
        QVERIFY(holder->holds());
        QCOMPARE(holder->said().filter(QStringLiteral("warning A later start")),
                 why.isEmpty()
                     ? QStringList()
                     : QStringList{QStringLiteral("warning ") + cannotListen(deep + ServerFile, why)});
        // The server lies in the folder, made through its descriptor or by its path.
        QCOMPARE(QFileInfo::exists(deep + ServerFile), why.isEmpty());
        const QString asking = inShared ? path() + QStringLiteral("/other") : runtime;
        QVERIFY(QDir().mkpath(asking));
        QCOMPARE(askFromOutside(asking, shared),
                 why.isEmpty() ? QStringLiteral("forward") : QStringLiteral("running"));
        if (why.isEmpty()) QTRY_VERIFY_WITH_TIMEOUT(holder->hasSaid(QStringLiteral("forward")), WaitMs);
    }

    // A lock file that no process holds is taken over, whatever it says: one a crash
    // left half-written, or one naming a live process that holds no lock on it.
    void unheldLockIsTakenOver_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x7f\xff\x00garbage\n\n", 12);
        QTest::newRow("naming this live process") << namingProcess(QCoreApplication::applicationPid());
    }
    void unheldLockIsTakenOver() {
        QFETCH(QByteArray, content);
        writeFile(SingleInstance(path()).lockPath(), content);
        SingleInstance guard(path());
        QVERIFY(guard.take());
    }

    // The lock names an editor that runs, but in another runtime folder.
    void lockNamingAnotherFoldersEditor() {
        const std::unique_ptr<QTemporaryDir> other(newFolder());
        Other elsewhere("--hold", other->path());
        QVERIFY(elsewhere.holds());
        writeFile(SingleInstance(path()).lockPath(), namingProcess(elsewhere.pid()));
        SingleInstance guard(path());
        QVERIFY(guard.take());
    }

    // A running editor's lock is never taken over, whatever its file says.
    void heldLockIsNeverTakenOver_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("as the editor keeps it, empty") << QByteArray("-");
        QTest::newRow("garbage") << QByteArray("garbage");
        QTest::newRow("naming this live process") << namingProcess(QCoreApplication::applicationPid());
    }
    void heldLockIsNeverTakenOver() {
        QFETCH(QByteArray, content);
        Other holder("--hold", path());
        QVERIFY(holder.holds());
        if (content != "-") writeFile(SingleInstance(path()).lockPath(), content);
        SingleInstance refused(path());
        QVERIFY(!refused.take());
        QCOMPARE(askFromOutside(path()), QStringLiteral("forward"));
    }

    // A client that says nothing, or garbage, holds up nobody: the next start is
    // answered while it is still connected, and it is let go: at once when what it
    // sent can be no request, a line of garbage or one longer than a request can be,
    // else at the time limit.
    void strayClientHoldsUpNobody_data() {
        QTest::addColumn<QByteArray>("sends");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("nothing") << QByteArray() << false;
        QTest::newRow("garbage line") << QByteArray("garbage\n") << true;
        QTest::newRow("request cut short") << QByteArray("forward xcb :1") << false;
        QTest::newRow("endless line") << QByteArray(4096, 'x') << true;
    }
    void strayClientHoldsUpNobody() {
        QFETCH(QByteArray, sends);
        QFETCH(bool, atOnce);
        SingleInstance guard(path(), {}, Here);
        QVERIFY(guard.take());
        QWidget window;
        window.show();
        window.showMinimized();
        guard.setWindow(window);
        // Reached as a start reaches it, through its folder: by its path, a deep
        // temporary folder makes the address too long for a local socket.
        const OpenFolder through(path());
        QLocalSocket stray;
        stray.connectToServer(through.reach(ServerFile.mid(1)));
        QVERIFY(stray.waitForConnected(WaitMs));
        stray.write(sends);
        stray.flush();
        // Half the time limit: let go by then, it was let go for what it sent.
        if (atOnce) QTRY_COMPARE_WITH_TIMEOUT(stray.state(), QLocalSocket::UnconnectedState, 1000);
        QCOMPARE(askFromOutside(path()), QStringLiteral("forward"));
        QTRY_COMPARE_WITH_TIMEOUT(stray.state(), QLocalSocket::UnconnectedState, WaitMs);
        QCOMPARE(stray.bytesAvailable(), 0);
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--other-user") == 0) return holdAsOtherUser(argv[2]);
    if ((argc == 2 || argc == 3) && qstrcmp(argv[1], "--other-user-takes") == 0)
        return takeAsOtherUser(argc, argv);
    if (argc == 5) sayWarnings();
    QApplication app(argc, argv);
    if (argc == 5) {
        const QString mode = QString::fromLocal8Bit(argv[1]);
        SingleInstance guard(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                             QString::fromLocal8Bit(argv[4]));
        if (mode == QLatin1String("--hold") || mode == QLatin1String("--stall"))
            return hold(guard, mode == QLatin1String("--stall"));
        if (mode == QLatin1String("--ask")) return ask(guard);
    }
    TestSingleInstance suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_singleinstance.moc"
