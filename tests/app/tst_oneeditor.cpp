// The program started more than once by one user, each start a process of its own
// (SimEditor: the shipped start with the simulated unit), with a runtime folder and a
// cache, which holds the shared folder, fresh for each row: the same for every start,
// or another runtime folder, or none, as the row has it (a row may give the starts a
// home of its own, or, running as root, start them as another user of the machine). A
// second start must end without a word to the unit and bring the first forward, or
// say that it runs where the first can't be seen; once the first has ended, however,
// a start is the editor again.
//
// The suite also plays, started again as
//   --relay PORT SOCKET   an ssh display forward: each connection to the local host's
//                         TCP port PORT relayed to the X server's local socket SOCKET;
//                         it says "relaying" once it listens
#include "app/SingleInstance.h"
#include "support/ChildProcess.h"
#include "support/Folders.h"

#include <QLocalSocket>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Generous: a start that is not the editor ends as soon as the first answers; a
// start that is shows its window at once and probes the unit after 2 s.
constexpr int EndsMs = 15000;

const QString AlreadyRunning = QStringLiteral("box 48 ZQK-35M Editor is already running.|"
                                              "Only one editor at a time can talk to the ZQK-35M.");

// A start with its runtime folder, and its cache (XDG_CACHE_HOME, which holds the
// shared folder every start of the user meets in), offscreen.
QProcessEnvironment inFolders(const QString& runtime, const QString& cache) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

constexpr QFile::Permissions Closed = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// A folder made, and closed to everyone but its owner, as a runtime folder or a home
// is.
bool madeClosed(const QString& folder) {
    return QDir().mkpath(folder) && QFile::setPermissions(folder, Closed);
}

// The system's account file, written at file with the home of this process's user's
// entry at home. False where that user has no entry there.
bool withHome(const QString& file, const QString& home) {
    QFile system(QStringLiteral("/etc/passwd"));
    if (!system.open(QIODevice::ReadOnly)) return false;
    QByteArray accounts;
    bool found = false;
    const QByteArray uid = QByteArray::number(::geteuid());
    for (QByteArray line : system.readAll().split('\n')) {
        QList<QByteArray> fields = line.split(':');
        if (fields.size() == 7 && fields[2] == uid && !found) {
            fields[5] = QFile::encodeName(home);
            line = fields.join(':');
            found = true;
        }
        if (!line.isEmpty()) accounts += line + '\n';
    }
    QFile copy(file);
    return found && copy.open(QIODevice::WriteOnly) && copy.write(accounts) == accounts.size();
}

// The shared folder in the cache folder cache, and the editor's lock file in it.
QString sharedFolderIn(const QString& cache) {
    return cache + QStringLiteral("/zqk35m-editor-") + QSysInfo::machineHostName();
}
QString lockIn(const QString& cache) {
    return sharedFolderIn(cache) + QStringLiteral("/zqk35m-editor.lock");
}

// Qt's stand-in for the runtime folder of this process's user, where the temporary
// folder is temp.
QString standInIn(const QString& temp) {
    return temp + QStringLiteral("/runtime-") + QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
}

// On an X display rather than offscreen.
QProcessEnvironment onDisplay(QProcessEnvironment env, const QString& display) {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display);
    return env;
}

// An X server of the test's own, as a second seat or a remote desktop of the same
// user is.
class XServer : public ChildProcess {
  public:
    XServer()
        : ChildProcess(QStringLiteral(ZQK_XVFB),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1024x768x24")}) {}
    // Its number once the server is ready; empty when it did not start.
    QString number() {
        if (!QTest::qWaitFor([this] { return !said().isEmpty() || hasEnded(); }, 15000)) return {};
        if (said().isEmpty()) return {};
        const QString number = said().constFirst();
        if (m_socket.isEmpty()) m_socket = identity(socketOf(number));
        return number;
    }
    QString socket() { return socketOf(number()); }
    // Whether it left its socket behind once ended: started with -displayfd, it
    // makes no lock file. A server started since on the same number has made a socket
    // of its own, of another inode or time.
    bool leftItsSocket() {
        const QByteArray now = identity(socket());
        return !now.isEmpty() && now == m_socket;
    }

  private:
    static QString socketOf(const QString& number) { return QStringLiteral("/tmp/.X11-unix/X") + number; }
    // A file's inode and change time; empty when there is none.
    static QByteArray identity(const QString& path) {
        struct stat file {};
        if (::stat(QFile::encodeName(path).constData(), &file) != 0) return {};
        return QByteArray::number(qulonglong(file.st_dev)) + '/' +
               QByteArray::number(qulonglong(file.st_ino)) + '/' +
               QByteArray::number(qlonglong(file.st_ctim.tv_sec)) + '.' +
               QByteArray::number(qlonglong(file.st_ctim.tv_nsec));
    }

    QByteArray m_socket;
};

int relay(quint16 port, const QString& socket) {
    QTcpServer server;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, socket] {
        while (QTcpSocket* tcp = server.nextPendingConnection()) {
            auto* local = new QLocalSocket(tcp);
            const auto pass = [](QIODevice* from, QIODevice* to) { to->write(from->readAll()); };
            QObject::connect(tcp, &QTcpSocket::readyRead, local, [=] {
                if (local->state() == QLocalSocket::ConnectedState) pass(tcp, local);
            });
            QObject::connect(local, &QLocalSocket::connected, tcp, [=] { pass(tcp, local); });
            QObject::connect(local, &QLocalSocket::readyRead, tcp, [=] { pass(local, tcp); });
            QObject::connect(local, &QLocalSocket::disconnected, tcp, &QTcpSocket::disconnectFromHost);
            QObject::connect(tcp, &QTcpSocket::disconnected, tcp, &QObject::deleteLater);
            local->connectToServer(socket);
        }
    });
    if (!server.listen(QHostAddress::LocalHost, port)) return 1;
    say("relaying");
    return QCoreApplication::exec();
}

// The forward a remote user's ssh makes: "localhost:N" reaches the server behind
// the socket, whatever this machine's own ":N" is.
class Relay : public ChildProcess {
  public:
    Relay(int displayNumber, const QString& socket)
        : ChildProcess(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--relay"), QString::number(XTcpPort + displayNumber), socket}) {}
    bool relays() {
        return QTest::qWaitFor([this] { return hasSaid(QStringLiteral("relaying")) || hasEnded(); }, 15000) &&
               running();
    }

  private:
    static constexpr int XTcpPort = 6000;
};

class Start : public ChildProcess {
  public:
    explicit Start(const QProcessEnvironment& env, const QStringList& arguments = {},
                   const QString& workingFolder = {})
        : ChildProcess(QStringLiteral(ZQK_SIM_EDITOR), arguments, env, workingFolder) {}
    // One to which readOnly is read-only, one that reads its account entry from
    // accounts, or one on a machine of another name (as root).
    Start(const ReadOnly& readOnly, const QProcessEnvironment& env)
        : ChildProcess(readOnly, QStringLiteral(ZQK_SIM_EDITOR), {}, env) {}
    Start(const Accounts& accounts, const QProcessEnvironment& env, const QString& workingFolder)
        : ChildProcess(accounts, QStringLiteral(ZQK_SIM_EDITOR), {}, env, workingFolder) {}
    Start(const MachineName& machine, const QProcessEnvironment& env)
        : ChildProcess(machine, QStringLiteral(ZQK_SIM_EDITOR), {}, env) {}

    // The value of a "name N" line at the end.
    int count(const QString& name) {
        for (const QString& line : said())
            if (line.startsWith(name + QLatin1Char(' '))) return line.mid(name.size() + 1).toInt();
        return -1;
    }
    QStringList boxes() { return said().filter(QRegularExpression(QStringLiteral("^box "))); }
    // Once ended: it opened no device, sent nothing and showed no window.
    bool leftTheUnitAlone() {
        return count(QStringLiteral("opens")) == 0 && count(QStringLiteral("reports")) == 0 &&
               !hasSaid(QStringLiteral("window"));
    }

    // The user closes the window.
    void close() { closeInput(); }
    bool ends() { return waitForEnd(EndsMs) || hasEnded(); }
    // Closed by the user, it ends with 0.
    bool closesWell() {
        close();
        return ends() && endedWell();
    }
};

} // namespace

class TestOneEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    std::vector<std::unique_ptr<XServer>> servers;

    QString path() const { return folder->path(); }
    // Folders of the row's, named, each made and closed as madeClosed() makes one.
    bool madeClosedHere(std::initializer_list<const char*> names) const {
        return std::all_of(names.begin(), names.end(), [this](const char* name) {
            return madeClosed(path() + u'/' + QLatin1String(name));
        });
    }
    // The user's cache: every start of the user meets in the shared folder in it.
    QString cache() const { return path() + QStringLiteral("/cache"); }

    // A display of an X server of the row's own, ":N"; empty when it did not start.
    QString newDisplay() {
        servers.push_back(std::make_unique<XServer>());
        const QString number = servers.back()->number();
        return number.isEmpty() ? QString() : QLatin1Char(':') + number;
    }

    // The user's editor: its window open and minimised, the unit probed.
    static bool isTheEditor(Start& start) {
        return QTest::qWaitFor(
            [&] {
                return start.hasSaid(QStringLiteral("minimised")) && start.hasSaid(QStringLiteral("device"));
            },
            EndsMs);
    }

    // The later start ended at once with 0, opened no device, sent nothing and
    // showed nothing, and the editor came forward.
    static void metTheEditor(Start& later, Start& editor) {
        QVERIFY(later.ends());
        QVERIFY(later.endedWell());
        QVERIFY(later.leftTheUnitAlone());
        QCOMPARE(later.boxes(), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(editor.hasSaid(QStringLiteral("forward")), EndsMs);
    }
    // The later start met the editor, which the user then closes, and it ends with 0.
    static void metTheEditorThenItCloses(Start& later, Start& editor) {
        metTheEditor(later, editor);
        if (QTest::currentTestFailed()) return;
        QVERIFY(editor.closesWell());
    }

  private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        QVERIFY(QFile::setPermissions(path(), Closed));
    }
    // Every X server ends as asked, and so removes its socket: the suite leaves
    // nothing in the system's X folder.
    void cleanup() {
        const std::vector<std::unique_ptr<XServer>> ended = std::move(servers);
        folder.reset();
        for (const auto& server : ended) {
            QVERIFY(server->end());
            QVERIFY2(!server->leftItsSocket(), qPrintable(server->socket() + QStringLiteral(" left behind")));
        }
    }

    // A second start ends at once with 0, opens no device and shows no window. It
    // brings the first forward, on the first's X display however it names it through
    // the local socket, with DISPLAY or Qt's -display, which counts over it; or, with
    // the first's server gone or unable to listen, the first on another display (a
    // second seat, a remote desktop), or the start on a display over TCP, which can be
    // a forward to another server, it says in a box that the editor is running; the
    // first runs on either way.
    void secondStartLeavesTheUnitAlone_data() {
        QTest::addColumn<QString>("where");
        // The second start's DISPLAY and arguments: ":N" the first's display, "other"
        // another server's.
        QTest::addColumn<QString>("display");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("boxes");
        const QStringList none;
        const QStringList box{AlreadyRunning};
        const QString x = QStringLiteral("X");
        QTest::newRow("first reached") << QStringLiteral("offscreen") << QString() << none << none;
        QTest::newRow("first unreachable") << QStringLiteral("unreachable") << QString() << none << box;
        QTest::newRow("first cannot listen") << QStringLiteral("cannot listen") << QString() << none << box;
        QTest::newRow("same X display") << x << QStringLiteral(":N") << none << none;
        QTest::newRow("same X display, screen written") << x << QStringLiteral(":N.0") << none << none;
        QTest::newRow("same X display, unix host") << x << QStringLiteral("unix:N") << none << none;
        QTest::newRow("same X display, unix protocol") << x << QStringLiteral("unix/:N") << none << none;
        QTest::newRow("other X display") << x << QStringLiteral("other") << none << box;
        QTest::newRow("same X display by -display, DISPLAY another")
            << x << QStringLiteral("other") << QStringList{QStringLiteral("-display"), QStringLiteral(":N")}
            << none;
        QTest::newRow("other X display by -display, DISPLAY the same")
            << x << QStringLiteral(":N") << QStringList{QStringLiteral("-display"), QStringLiteral("other")}
            << box;
        QTest::newRow("local host over TCP, forwarded to another server")
            << QStringLiteral("forward") << QStringLiteral("localhost:N") << none << box;
    }
    void secondStartLeavesTheUnitAlone() {
        QFETCH(QString, where);
        QFETCH(QString, display);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, boxes);
        QProcessEnvironment firstEnv = inFolders(path(), cache());
        QProcessEnvironment secondEnv = inFolders(path(), cache());
        std::unique_ptr<Relay> forward;
        if (where == QLatin1String("X") || where == QLatin1String("forward")) {
            const QString first = newDisplay();
            QString other;
            const auto named = [&](QString name) {
                if (name == QLatin1String("other")) {
                    if (other.isEmpty()) other = newDisplay();
                    return other;
                }
                return name.replace(QLatin1String(":N"), first);
            };
            const QString secondDisplay = named(display);
            for (QString& argument : arguments)
                argument = named(argument);
            if (where == QLatin1String("forward")) {
                named(QStringLiteral("other"));
                forward = std::make_unique<Relay>(first.mid(1).toInt(), servers.back()->socket());
                QVERIFY2(forward->relays(), "the local host's TCP port for the first's display is taken");
            }
            QVERIFY2(!first.isEmpty() && !secondDisplay.isEmpty() && !arguments.contains(QString()),
                     "Xvfb (Debian's xvfb) did not start");
            firstEnv = onDisplay(firstEnv, first);
            secondEnv = onDisplay(secondEnv, secondDisplay);
        }
        if (where == QLatin1String("cannot listen"))
            QVERIFY(QDir().mkdir(SingleInstance(path()).serverPath()));
        Start first(firstEnv);
        QVERIFY(isTheEditor(first));
        if (where == QLatin1String("unreachable"))
            QVERIFY(QFile::remove(SingleInstance(path()).serverPath()));

        Start second(secondEnv, arguments);
        QVERIFY(second.ends());
        QVERIFY(second.endedWell());
        QVERIFY(second.leftTheUnitAlone());
        QCOMPARE(second.boxes(), boxes);

        if (boxes.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(first.hasSaid(QStringLiteral("forward")), EndsMs);
        } else {
            QTest::qWait(200);
            QVERIFY(!first.hasSaid(QStringLiteral("forward")));
        }
        QVERIFY(first.running());
        QVERIFY(first.closesWell());
        QVERIFY(first.count(QStringLiteral("reports")) > 0);
    }

    // The first editor keeps the guard in the shared folder, the runtime folder having
    // held no lock when it started; by the second start the runtime folder holds one.
    // The second start takes the lock there, finds the first in the other folder, and
    // brings it forward.
    void editorInTheOtherFolderIsFound_data() {
        QTest::addColumn<bool>("standIn"); // Qt's stand-in for the runtime folder; else the variable's
        QTest::newRow("a folder of the user's own at the lock's place, removed") << false;
        QTest::newRow("Qt's stand-in another user's folder, removed") << true;
    }
    void editorInTheOtherFolderIsFound() {
        QFETCH(bool, standIn);
        if (standIn && (::geteuid() != 0 || !getpwnam("nobody")))
            QSKIP("another user's folder needs the suite to run as root");
        QProcessEnvironment env = inFolders(path() + QStringLiteral("/run"), cache());
        const QString temp = path() + QStringLiteral("/tmp");
        const QString runtime = standIn ? standInIn(temp) : path() + QStringLiteral("/run");
        const QString inTheWay = standIn ? runtime : SingleInstance(runtime).lockPath();
        QVERIFY(madeClosed(runtime));
        if (standIn) {
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            env.insert(QStringLiteral("TMPDIR"), temp);
            const passwd* other = getpwnam("nobody");
            QCOMPARE(::chown(QFile::encodeName(runtime).constData(), other->pw_uid, other->pw_gid), 0);
        } else {
            QVERIFY(QDir().mkdir(inTheWay));
        }

        Start first(env);
        QVERIFY(isTheEditor(first));
        QVERIFY(!QFileInfo::exists(SingleInstance(runtime).serverPath()));
        QVERIFY(QDir().rmdir(inTheWay));
        Start second(env);
        metTheEditor(second, first);
        if (QTest::currentTestFailed()) return;
        QVERIFY(QFileInfo::exists(SingleInstance(runtime).lockPath()));
        first.close();
        QVERIFY(first.ends());
    }

    // No runtime folder fit for use: the variable unset or naming a file, and the
    // stand-in Qt falls back to open to all, which it refuses. Both starts keep the
    // guard in the shared folder, closed to others.
    void runtimeFolderHoldsNoLock_data() {
        QTest::addColumn<bool>("unset");
        QTest::newRow("variable unset") << true;
        QTest::newRow("variable naming a file") << false;
    }
    void runtimeFolderHoldsNoLock() {
        QFETCH(bool, unset);
        QProcessEnvironment env = inFolders(path() + QStringLiteral("/plain"), cache());
        QFile plain(path() + QStringLiteral("/plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        if (unset) env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        const QString temp = path() + QStringLiteral("/tmp");
        const QString standIn = standInIn(temp);
        QVERIFY(QDir().mkpath(standIn));
        QVERIFY(QFile::setPermissions(standIn, Closed | QFile::ReadGroup | QFile::ExeGroup |
                                                   QFile::ReadOther | QFile::ExeOther));
        env.insert(QStringLiteral("TMPDIR"), temp);

        Start first(env);
        QVERIFY(isTheEditor(first));
        Start second(env);
        metTheEditor(second, first);
        if (QTest::currentTestFailed()) return;

        const QFileInfoList own = QDir(cache()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(own.size(), 1);
        QVERIFY(own.first().fileName().startsWith(QLatin1String("zqk35m-editor-")));
        QCOMPARE(own.first().permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), Closed);
        first.close();
        QVERIFY(first.ends());
    }

    // Another user's editor has a runtime folder and a home of its own: played here
    // by a start with both named otherwise.
    void otherUserIsNotBlocked() {
        Start first(inFolders(path(), cache()));
        QVERIFY(isTheEditor(first));
        QTemporaryDir otherHome;
        QVERIFY(QFile::setPermissions(otherHome.path(), Closed));
        Start other(inFolders(otherHome.path(), otherHome.path() + QStringLiteral("/cache")));
        QVERIFY(isTheEditor(other));
        QVERIFY(!first.hasSaid(QStringLiteral("forward")));
        other.close();
        first.close();
        QVERIFY(other.ends());
        QVERIFY(first.ends());
    }

    // Two starts of the user whose environments name other runtime folders (a start
    // from su -, ssh or a service may name none, and Qt makes its stand-in) meet in
    // the shared folder. A later start that can hold no lock where the editor holds
    // one finds the editor by looking there: in its runtime folder, read-only to it
    // (its shared folder not to be made, so that it holds a lock nowhere), or in the
    // shared folder, read-only to it while it names another runtime folder. A runtime
    // folder that is the shared folder through a link holds one lock. Each time the
    // later start ends at once, sends nothing, shows nothing, and the editor comes
    // forward.
    void everyStartOfTheUserFindsTheEditor_data() {
        QTest::addColumn<QString>("first");  // its runtime folder: "run", "none" or "link"
        QTest::addColumn<QString>("second"); // the later start's, or "read-only" or "shared read-only"
        const auto row = [](const char* tag, const char* first, const char* second) {
            QTest::newRow(tag) << QString::fromLatin1(first) << QString::fromLatin1(second);
        };
        row("a runtime folder, then a start without one", "run", "none");
        row("no runtime folder, then a start with one", "none", "run");
        row("a later start that can hold a lock in neither folder", "run", "read-only");
        row("a later start naming another runtime folder, the shared folder read-only to it", "run",
            "shared read-only");
        row("the runtime folder the shared folder through a link", "link", "link");
    }
    void everyStartOfTheUserFindsTheEditor() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const bool readOnly = second == QLatin1String("read-only");
        const bool sharedReadOnly = second == QLatin1String("shared read-only");
        if ((readOnly || sharedReadOnly) && ::geteuid() != 0) QSKIP(ChildProcess::ReadOnlyNeedsRoot);
        QVERIFY(madeClosed(sharedFolderIn(cache())));
        // Qt takes no runtime folder that is itself a link, but one reached through a
        // link on its path.
        QString run = path() + QStringLiteral("/run");
        if (first == QLatin1String("link")) {
            QVERIFY(QFile::link(cache(), path() + QStringLiteral("/up")));
            run = sharedFolderIn(path() + QStringLiteral("/up"));
        } else {
            QVERIFY(madeClosed(run));
        }
        const auto environment = [&](const QString& kind) {
            QProcessEnvironment env = inFolders(run, cache());
            if (kind == QLatin1String("none")) {
                // Qt then makes its stand-in, "<temp>/runtime-<user>".
                env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
                env.insert(QStringLiteral("TMPDIR"), path() + QStringLiteral("/tmp"));
            }
            // Under the folder that is read-only to it.
            if (kind == QLatin1String("read-only"))
                env.insert(QStringLiteral("XDG_CACHE_HOME"), path() + QStringLiteral("/none"));
            if (kind == QLatin1String("shared read-only"))
                env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path() + QStringLiteral("/other"));
            return env;
        };
        QVERIFY(QDir().mkpath(path() + QStringLiteral("/tmp")));
        QVERIFY(madeClosed(path() + QStringLiteral("/other")));

        Start editor(environment(first));
        QVERIFY(isTheEditor(editor));
        Start later = readOnly         ? Start(ChildProcess::ReadOnly{path()}, environment(second))
                      : sharedReadOnly ? Start(ChildProcess::ReadOnly{cache()}, environment(second))
                                       : Start(environment(second));
        metTheEditor(later, editor);
        if (QTest::currentTestFailed()) return;
        if (readOnly) QVERIFY(!QFileInfo::exists(path() + QStringLiteral("/none")));
        QVERIFY(editor.closesWell());
        QCOMPARE(editor.boxes(), QStringList());
    }

    // An XDG_CACHE_HOME that is not an absolute path names no folder: taken as it
    // stands, it would name one under wherever the start was made (Qt takes a
    // leading ":" for its resources', and so for absolute). The editor keeps its lock
    // in the home's cache instead, makes nothing where it was started, and a later
    // start without the variable, naming another runtime folder, finds it there.
    void relativeCacheHomeIsIgnored_data() {
        QTest::addColumn<QString>("cacheHome");
        QTest::newRow("relative") << QStringLiteral("cache");
        QTest::newRow("a resource path to Qt") << QStringLiteral(":cache");
    }
    void relativeCacheHomeIsIgnored() {
        QFETCH(QString, cacheHome);
        const QString home = path() + QStringLiteral("/home");
        const QString work = path() + QStringLiteral("/work");
        QVERIFY(madeClosedHere({"home", "work", "run", "other"}));
        const auto inHome = [&](const QString& runtime, const QString& value) {
            QProcessEnvironment env = inFolders(path() + runtime, value);
            if (value.isEmpty()) env.remove(QStringLiteral("XDG_CACHE_HOME"));
            env.insert(QStringLiteral("HOME"), home);
            return env;
        };

        Start editor(inHome(QStringLiteral("/run"), cacheHome), {}, work);
        QVERIFY(isTheEditor(editor));
        QVERIFY(holdsNothing(work));
        Start later(inHome(QStringLiteral("/other"), {}));
        metTheEditor(later, editor);
        if (QTest::currentTestFailed()) return;
        editor.close();
        QVERIFY(editor.ends());
        QVERIFY(holdsNothing(work));
    }

    // A start whose environment names no home, or an empty or a relative one (a
    // script, a hook or a service may pass no HOME), takes the home from the user's
    // account entry, meets the editor in its cache, and makes nothing where it was
    // started. The later start reads an account file of the row's own, in a mount
    // namespace of its own, so the real home of the user running the suite is never
    // read or written: where the system's lookup answers from elsewhere there, the
    // start is not made, and the row skips.
    void startWithoutAHomeFindsTheEditor_data() {
        QTest::addColumn<QByteArray>("home"); // null: unset
        QTest::newRow("HOME unset") << QByteArray();
        QTest::newRow("HOME empty") << QByteArray("");
        QTest::newRow("HOME relative") << QByteArray("home");
    }
    void startWithoutAHomeFindsTheEditor() {
        QFETCH(QByteArray, home);
        if (::geteuid() != 0) QSKIP(ChildProcess::AccountsNeedRoot);
        const QString homeFolder = path() + QStringLiteral("/home");
        const QString work = path() + QStringLiteral("/work");
        QVERIFY(madeClosedHere({"home", "work", "run", "tmp"}));
        const QString accounts = path() + QStringLiteral("/passwd");
        QVERIFY2(withHome(accounts, homeFolder), "the system's account file has no entry for this user");

        QProcessEnvironment env = inFolders(path() + QStringLiteral("/run"), {});
        env.remove(QStringLiteral("XDG_CACHE_HOME"));
        env.insert(QStringLiteral("HOME"), homeFolder);
        Start editor(env);
        QVERIFY(isTheEditor(editor));
        // Qt makes its stand-in for the runtime folder in the temporary folder.
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), path() + QStringLiteral("/tmp"));
        env.remove(QStringLiteral("HOME"));
        if (!home.isNull()) env.insert(QStringLiteral("HOME"), QString::fromLatin1(home));
        Start later(ChildProcess::Accounts{accounts, homeFolder, {}}, env, work);
        QVERIFY(later.ends());
        const QStringList elsewhere = later.said().filter(QLatin1String(ChildProcess::AccountsElsewhere));
        // Not the row's home: the real home would have been read and written.
        if (!elsewhere.isEmpty())
            QSKIP(qPrintable(QStringLiteral("the account lookup reads another source before the row's "
                                            "account file (%1)")
                                 .arg(elsewhere.constFirst())));
        metTheEditor(later, editor);
        if (QTest::currentTestFailed()) return;
        QVERIFY(holdsNothing(work));
        QVERIFY(editor.closesWell());
    }

    // A start whose environment names a home to use, HOME or XDG_CACHE_HOME as an
    // absolute path, never asks for the user's account entry: the accounts may be
    // kept on the network, and slow to answer, or never answer. Played by an account
    // file that hangs whoever reads it (a pipe nobody writes to): the later start,
    // naming another runtime folder, still meets the editor at once.
    void accountAskedOnlyWhereNeeded_data() {
        QTest::addColumn<bool>("home"); // HOME names the home; else XDG_CACHE_HOME the cache, HOME unset
        QTest::newRow("HOME absolute") << true;
        QTest::newRow("XDG_CACHE_HOME absolute, HOME unset") << false;
    }
    void accountAskedOnlyWhereNeeded() {
        QFETCH(bool, home);
        if (::geteuid() != 0) QSKIP(ChildProcess::AccountsNeedRoot);
        QVERIFY(madeClosedHere({"home", "run", "other"}));
        const QString homeFolder = path() + QStringLiteral("/home");
        const QString hanging = path() + QStringLiteral("/passwd");
        QCOMPARE(::mkfifo(QFile::encodeName(hanging).constData(), 0600), 0);
        const auto environment = [&](const QString& runtime) {
            QProcessEnvironment env = inFolders(path() + runtime, homeFolder + QStringLiteral("/.cache"));
            env.remove(home ? QStringLiteral("XDG_CACHE_HOME") : QStringLiteral("HOME"));
            if (home) env.insert(QStringLiteral("HOME"), homeFolder);
            return env;
        };

        Start editor(environment(QStringLiteral("/run")));
        QVERIFY(isTheEditor(editor));
        Start later(ChildProcess::Accounts{hanging, {}, {}}, environment(QStringLiteral("/other")), path());
        metTheEditorThenItCloses(later, editor);
    }

    // A runtime folder or a temporary folder named by a relative path is none, and so
    // is a temporary folder that names no folder: taken as they stand, Qt would make
    // the runtime folder, or its stand-in for one, "<temp>/runtime-<user>", under the
    // folder the start was made from (or take that folder itself), or in "/", and the
    // guard would put its lock there. Each start says once which value it drops and
    // why, takes Qt's stand-in in the system's temporary folder, and makes nothing
    // where it was made; the editor and a later start made elsewhere meet. Where the
    // temporary folder is dropped, the starts run with a folder of the row's own as
    // /tmp (as root).
    void unfitFoldersAreIgnored_data() {
        QTest::addColumn<QString>("runtime");  // XDG_RUNTIME_DIR; null: unset
        QTest::addColumn<QString>("temp");     // TMPDIR; null: a folder of the row's own
        QTest::addColumn<QStringList>("said"); // what each start says of them
        const auto row = [](const char* tag, const char* runtime, const char* temp) {
            const auto ignored = [](const char* variable, const char* value) {
                const char* why = value[0] == '/' ? "it names no folder" : "it is not an absolute path";
                return QStringLiteral("warning %1 (%2) is ignored: %3.")
                    .arg(QLatin1String(variable), QLatin1String(value), QLatin1String(why));
            };
            QStringList said;
            if (runtime) said << ignored("XDG_RUNTIME_DIR", runtime);
            if (temp) said << ignored("TMPDIR", temp);
            QTest::newRow(tag) << QString::fromLatin1(runtime) << QString::fromLatin1(temp) << said;
        };
        row("runtime folder a folder below", "run", nullptr);
        row("runtime folder the working folder", ".", nullptr);
        row("temporary folder the working folder", nullptr, ".");
        row("temporary folder a folder below", nullptr, "below");
        row("temporary folder missing", nullptr, "/tmp/missing");
        row("both relative", "run", ".");
    }
    void unfitFoldersAreIgnored() {
        QFETCH(QString, runtime);
        QFETCH(QString, temp);
        QFETCH(QStringList, said);
        const bool ownTemp = !temp.isNull();
        if (ownTemp && ::geteuid() != 0)
            QSKIP("a temporary folder of the row's own in place of the system's needs the suite to run as "
                  "root");
        // The row's folders, where this suite finds them and where the starts do.
        const QString here = ownTemp ? path() + QStringLiteral("/tmp") : path();
        const QString seen = ownTemp ? QStringLiteral("/tmp") : path();
        QVERIFY(madeClosed(here));
        for (const char* folder : {"/work/below", "/later/below", "/cache"})
            QVERIFY(madeClosed(here + QLatin1String(folder)));
        QProcessEnvironment env = inFolders(runtime, seen + QStringLiteral("/cache"));
        if (runtime.isNull()) env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        // Where the starts' temporary folder is not the row's to drop, it is one of the
        // row's own, in place of the system's.
        const QString systemTemp = ownTemp ? here : path() + QStringLiteral("/tmp");
        if (!ownTemp) QVERIFY(madeClosed(systemTemp));
        env.insert(QStringLiteral("TMPDIR"), ownTemp ? temp : systemTemp);
        const auto start = [&](const QString& work) {
            if (!ownTemp) return std::make_unique<Start>(env, QStringList(), here + work);
            QProcessEnvironment own = env;
            own.insert(QStringLiteral("ZQK_SIM_TEMP"), here);
            own.insert(QStringLiteral("ZQK_SIM_WORK"), seen + work);
            return std::make_unique<Start>(own);
        };
        // What a start said of the values it dropped.
        const auto dropped = [](Start& start) {
            return start.said().filter(QStringLiteral(" is ignored: "));
        };
        // Whether nothing was made in the folder a start was made from.
        const auto madeNothingIn = [&](const QString& work) { return holdsBelowAlone(here + work); };

        // Where a start took a TMPDIR that names no folder, Qt's temporary folder is
        // none, and its stand-in lands in "/" itself, outside every folder of the row's:
        // one found there fails the row, and is removed once the starts have ended.
        const QString inRoot = standInIn(QString());
        QVERIFY2(!QFileInfo::exists(inRoot),
                 qPrintable(inRoot + QStringLiteral(" is there before the row, which cannot tell whether its "
                                                    "starts make it: an earlier start left it")));
        const auto removed = qScopeGuard([&] { QDir(inRoot).removeRecursively(); });
        const auto noneInRoot = [&] { return !QFileInfo::exists(inRoot); };

        const auto editor = start(QStringLiteral("/work"));
        QVERIFY(isTheEditor(*editor));
        QCOMPARE(dropped(*editor), said);
        QVERIFY(madeNothingIn(QStringLiteral("/work")));
        QVERIFY2(noneInRoot(), qPrintable(inRoot));
        QVERIFY(QFileInfo::exists(SingleInstance(standInIn(systemTemp)).lockPath()));
        const auto later = start(QStringLiteral("/later"));
        metTheEditorThenItCloses(*later, *editor);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(dropped(*later), said);
        QVERIFY(madeNothingIn(QStringLiteral("/later")));
        QVERIFY(madeNothingIn(QStringLiteral("/work")));
        QVERIFY2(noneInRoot(), qPrintable(inRoot));
    }

    // Two starts meet through a shared folder whose server's path is longer than a
    // local socket's address holds (108 bytes): in a deep home (one on a file server),
    // or with a machine name of 64 characters, as many as Linux allows, in the shared
    // folder's name, played in a namespace of the machine's name of the row's own.
    // The later start names another runtime folder, so they meet there alone.
    void longSharedFolderMeetsTheEditor_data() {
        QTest::addColumn<QString>("home");    // below the row's folder
        QTest::addColumn<QString>("machine"); // empty: this machine's name
        QTest::newRow("a deep home") << QStringLiteral(
                                            "net/fileserver/export/home/users/f/first.last/deep/below")
                                     << QString();
        QTest::newRow("a machine name of 64 characters")
            << QStringLiteral("home")
            << QStringLiteral("workstation-0042.engineering.building-7.campus-north.example.org");
    }
    void longSharedFolderMeetsTheEditor() {
        QFETCH(QString, home);
        QFETCH(QString, machine);
        if (!machine.isEmpty() && ::geteuid() != 0) QSKIP(ChildProcess::MachineNameNeedsRoot);
        home.prepend(path() + u'/');
        QVERIFY(madeClosed(home));
        QVERIFY(madeClosedHere({"run", "other"}));
        const QString shared = home + QStringLiteral("/.cache/zqk35m-editor-") +
                               (machine.isEmpty() ? QSysInfo::machineHostName() : machine);
        const qsizetype length = QFile::encodeName(shared + QStringLiteral("/zqk35m-editor.socket")).size();
        QVERIFY2(length >= 108, qPrintable(QStringLiteral("the server's path is only %1 bytes").arg(length)));
        const auto start = [&](const QString& runtime) {
            QProcessEnvironment env = inFolders(path() + runtime, {});
            env.remove(QStringLiteral("XDG_CACHE_HOME"));
            env.insert(QStringLiteral("HOME"), home);
            return machine.isEmpty() ? std::make_unique<Start>(env)
                                     : std::make_unique<Start>(ChildProcess::MachineName{machine}, env);
        };

        const auto editor = start(QStringLiteral("/run"));
        QVERIFY(isTheEditor(*editor));
        QVERIFY(QFileInfo::exists(shared + QStringLiteral("/zqk35m-editor.lock")));
        const auto later = start(QStringLiteral("/other"));
        metTheEditorThenItCloses(*later, *editor);
    }

    // A cache reached through a link of the user's own (a cache on another disk is
    // often linked into the home), as the home's .cache or as XDG_CACHE_HOME, is the
    // user's cache: the editor holds its lock in the shared folder there, and a later
    // start naming another runtime folder meets it.
    void cacheThroughALinkIsTheUsersOwn_data() {
        QTest::addColumn<bool>("homeCache"); // the home's .cache the link; else XDG_CACHE_HOME
        QTest::newRow("the home's .cache a link") << true;
        QTest::newRow("XDG_CACHE_HOME a link") << false;
    }
    void cacheThroughALinkIsTheUsersOwn() {
        QFETCH(bool, homeCache);
        const QString home = path() + QStringLiteral("/home");
        const QString disk = path() + QStringLiteral("/disk");
        QVERIFY(madeClosedHere({"home", "disk", "run", "other"}));
        const QString link =
            homeCache ? home + QStringLiteral("/.cache") : path() + QStringLiteral("/cache-link");
        QVERIFY(QFile::link(disk, link));
        const auto environment = [&](const QString& runtime) {
            QProcessEnvironment env = inFolders(path() + runtime, link);
            if (homeCache) env.remove(QStringLiteral("XDG_CACHE_HOME"));
            env.insert(QStringLiteral("HOME"), home);
            return env;
        };

        Start editor(environment(QStringLiteral("/run")));
        QVERIFY(isTheEditor(editor));
        QVERIFY(QFileInfo::exists(lockIn(disk)));
        Start later(environment(QStringLiteral("/other")));
        metTheEditorThenItCloses(later, editor);
    }

    // A start as root with the home of another user's (sudo -E keeps the user's HOME)
    // makes nothing there, and is guarded by its runtime folder alone: a shared
    // folder of root's own in that home would keep every editor of the user from
    // holding the lock there, for good. Afterwards that user's editor, with a runtime
    // folder, and a later start of theirs naming none still meet, and only in their
    // home's cache: the editor's lock there is the user's own.
    void startAsRootLeavesTheUsersHomeAlone() {
        const char* const user = "nobody";
        const passwd* account = ::getpwnam(user);
        if (::geteuid() != 0 || !account) QSKIP("another user's starts need the suite to run as root");
        folder = folderOthersReach();
        QVERIFY(folder->isValid());
        // That user reaches the row's folder, and nothing in it but their own.
        QVERIFY(QFile::setPermissions(path(), Closed | QFile::ExeGroup | QFile::ExeOther));
        const QString shut = closedToOthers(path());
        QVERIFY2(shut.isEmpty(), qPrintable(shut + QStringLiteral(" is closed to other users")));
        const auto folder = [&](const QString& name, bool users) {
            const QString made = path() + name;
            if (!madeClosed(made) || (users && ::chown(QFile::encodeName(made).constData(), account->pw_uid,
                                                       account->pw_gid) != 0))
                return QString();
            return made;
        };
        const QString home = folder(QStringLiteral("/home"), true);
        const QString run = folder(QStringLiteral("/run"), true);
        const QString temp = folder(QStringLiteral("/tmp"), true);
        const QString rootsRun = folder(QStringLiteral("/root-run"), false);
        QVERIFY(!home.isEmpty() && !run.isEmpty() && !temp.isEmpty() && !rootsRun.isEmpty());
        const auto inHome = [&](const QString& runtime) {
            QProcessEnvironment env = inFolders(runtime, {});
            env.remove(QStringLiteral("XDG_CACHE_HOME"));
            env.insert(QStringLiteral("HOME"), home);
            env.insert(QStringLiteral("TMPDIR"), temp);
            return env;
        };

        Start asRoot(inHome(rootsRun));
        QVERIFY(isTheEditor(asRoot));
        QVERIFY(holdsNothing(home));
        QVERIFY(asRoot.closesWell());
        QVERIFY(holdsNothing(home));

        QProcessEnvironment users = inHome(run);
        users.insert(QStringLiteral("ZQK_SIM_USER"), QString::fromLatin1(user));
        Start editor(users);
        QVERIFY(isTheEditor(editor));
        const QFileInfo lock(lockIn(home + QStringLiteral("/.cache")));
        QVERIFY2(lock.exists(), "the user's editor holds no lock in their home's cache");
        QCOMPARE(lock.ownerId(), account->pw_uid);
        users.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        Start later(users);
        metTheEditorThenItCloses(later, editor);
    }

    // However the editor before ended, and whatever its lock file was left holding,
    // the next start is the editor, and keeps the user's later starts off in turn.
    void nextStartAfterTheFirstEnds_data() {
        QTest::addColumn<QString>("end");
        QTest::newRow("closed") << QStringLiteral("closed");
        QTest::newRow("killed") << QStringLiteral("killed");
        QTest::newRow("empty lock left") << QString();
        QTest::newRow("garbage lock left") << QStringLiteral("\x01garbage");
    }
    void nextStartAfterTheFirstEnds() {
        QFETCH(QString, end);
        if (end == QLatin1String("closed") || end == QLatin1String("killed")) {
            Start first(inFolders(path(), cache()));
            QVERIFY(isTheEditor(first));
            if (end == QLatin1String("killed")) {
                QVERIFY(first.killHard());
            } else {
                first.close();
                QVERIFY(first.ends());
            }
        } else {
            QFile lock(SingleInstance(path()).lockPath());
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(end.toLatin1());
        }
        Start next(inFolders(path(), cache()));
        QVERIFY(isTheEditor(next));
        Start another(inFolders(path(), cache()));
        metTheEditorThenItCloses(another, next);
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--relay") == 0)
        return relay(quint16(QByteArray(argv[2]).toUInt()), QString::fromLocal8Bit(argv[3]));
    TestOneEditor suite;
    return QTest::qExec(&suite, argc, argv);
}
#include "tst_oneeditor.moc"
