// The program started more than once in one user session, each start a process of
// its own (SimEditor: the shipped start with the simulated unit), all with the same
// fresh runtime folder. A second start must end without a word to the unit and
// bring the first forward, or say that it runs where the first can't be seen; once
// the first has ended, however, a start is the editor again.
#include "app/ChildProcess.h"
#include "app/SingleInstance.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

// Generous: a start that is not the editor ends as soon as the first answers; a
// start that is shows its window at once and probes the unit after 2 s.
constexpr int EndsMs = 15000;

const QString AlreadyRunning = QStringLiteral("box 48 ZQK-35M Editor is already running.|"
                                              "Only one editor at a time can talk to the ZQK-35M.");

QProcessEnvironment inFolder(const QString& folder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// On an X display rather than offscreen.
QProcessEnvironment onDisplay(const QString& folder, const QString& display) {
    QProcessEnvironment env = inFolder(folder);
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
        return said().isEmpty() ? QString() : said().constFirst();
    }
    // What it makes in the system's folders while it runs.
    QStringList files() {
        return {QStringLiteral("/tmp/.X11-unix/X") + number(),
                QStringLiteral("/tmp/.X%1-lock").arg(number())};
    }
};

class Start : public ChildProcess {
  public:
    explicit Start(const QString& folder) : Start(inFolder(folder)) {}
    explicit Start(const QProcessEnvironment& env) : ChildProcess(QStringLiteral(ZQK_SIM_EDITOR), {}, env) {}

    // The value of a "name N" line at the end.
    int count(const QString& name) {
        for (const QString& line : said())
            if (line.startsWith(name + QLatin1Char(' '))) return line.mid(name.size() + 1).toInt();
        return -1;
    }
    QStringList boxes() { return said().filter(QRegularExpression(QStringLiteral("^box "))); }

    // The user closes the window.
    void close() { closeInput(); }
    bool ends() { return waitForEnd(EndsMs); }
};

} // namespace

class TestOneEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    std::vector<std::unique_ptr<XServer>> servers;

    QString path() const { return folder->path(); }

    // A display of an X server of the row's own, ":N"; empty when it did not start.
    QString newDisplay() {
        servers.push_back(std::make_unique<XServer>());
        const QString number = servers.back()->number();
        return number.isEmpty() ? QString() : QLatin1Char(':') + number;
    }

    // The session's editor: its window open and minimised, the unit probed.
    static bool isTheEditor(Start& start) {
        return QTest::qWaitFor(
            [&] {
                return start.hasSaid(QStringLiteral("minimised")) && start.hasSaid(QStringLiteral("device"));
            },
            EndsMs);
    }

  private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // Every X server ends as asked, and so removes its socket and its lock: the
    // suite leaves nothing in the system's X folders.
    void cleanup() {
        const std::vector<std::unique_ptr<XServer>> ended = std::move(servers);
        folder.reset();
        for (const auto& server : ended) {
            QVERIFY(server->end());
            for (const QString& file : server->files())
                QVERIFY2(!QFileInfo::exists(file), qPrintable(file + QStringLiteral(" left behind")));
        }
    }

    // A second start ends at once with 0, opens no device and shows no window. It
    // brings the first forward, on the first's X display however its DISPLAY names
    // it, or, with the first's server gone or unable to listen, or the first on
    // another display (a second seat, a remote desktop), says in a box that the
    // editor is running; the first runs on either way.
    void secondStartLeavesTheUnitAlone_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("display"); // the second start's DISPLAY, N for the first's number
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("first reached") << QStringLiteral("offscreen") << QString() << QStringList();
        QTest::newRow("first unreachable")
            << QStringLiteral("unreachable") << QString() << QStringList{AlreadyRunning};
        QTest::newRow("first cannot listen")
            << QStringLiteral("cannot listen") << QString() << QStringList{AlreadyRunning};
        QTest::newRow("same X display") << QStringLiteral("X") << QStringLiteral(":N") << QStringList();
        QTest::newRow("same X display, screen written")
            << QStringLiteral("X") << QStringLiteral(":N.0") << QStringList();
        QTest::newRow("same X display, unix host")
            << QStringLiteral("X") << QStringLiteral("unix:N") << QStringList();
        QTest::newRow("other X display")
            << QStringLiteral("X") << QStringLiteral("other") << QStringList{AlreadyRunning};
    }
    void secondStartLeavesTheUnitAlone() {
        QFETCH(QString, where);
        QFETCH(QString, display);
        QFETCH(QStringList, boxes);
        QProcessEnvironment firstEnv = inFolder(path());
        QProcessEnvironment secondEnv = inFolder(path());
        if (where == QLatin1String("X")) {
            const QString first = newDisplay();
            const QString secondDisplay = display == QLatin1String("other")
                                              ? newDisplay()
                                              : QString(display).replace(QLatin1String(":N"), first);
            QVERIFY2(!first.isEmpty() && !secondDisplay.isEmpty(), "Xvfb (Debian's xvfb) did not start");
            firstEnv = onDisplay(path(), first);
            secondEnv = onDisplay(path(), secondDisplay);
        }
        if (where == QLatin1String("cannot listen"))
            QVERIFY(QDir().mkdir(SingleInstance(path()).serverPath()));
        Start first(firstEnv);
        QVERIFY(isTheEditor(first));
        if (where == QLatin1String("unreachable"))
            QVERIFY(QFile::remove(SingleInstance(path()).serverPath()));

        Start second(secondEnv);
        QVERIFY(second.ends());
        QVERIFY(second.endedWell());
        QCOMPARE(second.count(QStringLiteral("opens")), 0);
        QCOMPARE(second.count(QStringLiteral("reports")), 0);
        QVERIFY(!second.hasSaid(QStringLiteral("window")));
        QCOMPARE(second.boxes(), boxes);

        if (boxes.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(first.hasSaid(QStringLiteral("forward")), EndsMs);
        } else {
            QTest::qWait(200);
            QVERIFY(!first.hasSaid(QStringLiteral("forward")));
        }
        QVERIFY(first.running());
        first.close();
        QVERIFY(first.ends());
        QVERIFY(first.endedWell());
        QVERIFY(first.count(QStringLiteral("reports")) > 0);
    }

    // No runtime folder fit for use: the variable unset or naming a file, and the
    // stand-in Qt falls back to open to all, which it refuses. Both starts keep the
    // guard in the program's own folder in the user's cache, closed to others.
    void runtimeFolderHoldsNoLock_data() {
        QTest::addColumn<bool>("unset");
        QTest::newRow("variable unset") << true;
        QTest::newRow("variable naming a file") << false;
    }
    void runtimeFolderHoldsNoLock() {
        QFETCH(bool, unset);
        QProcessEnvironment env = inFolder(path() + QStringLiteral("/plain"));
        QFile plain(path() + QStringLiteral("/plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        if (unset) env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        const QString temp = path() + QStringLiteral("/tmp");
        const QString standIn =
            temp + QStringLiteral("/runtime-") + QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
        QVERIFY(QDir().mkpath(standIn));
        QVERIFY(QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                   QFile::ExeOther));
        env.insert(QStringLiteral("TMPDIR"), temp);
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path() + QStringLiteral("/cache"));

        Start first(env);
        QVERIFY(isTheEditor(first));
        Start second(env);
        QVERIFY(second.ends());
        QCOMPARE(second.count(QStringLiteral("opens")), 0);
        QCOMPARE(second.count(QStringLiteral("reports")), 0);
        QCOMPARE(second.boxes(), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(first.hasSaid(QStringLiteral("forward")), EndsMs);

        const QFileInfoList own =
            QDir(path() + QStringLiteral("/cache")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(own.size(), 1);
        QVERIFY(own.first().fileName().startsWith(QLatin1String("zqk35m-editor-")));
        QCOMPARE(own.first().permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        first.close();
        QVERIFY(first.ends());
    }

    // Another user's or another login's editor has a runtime folder of its own.
    void otherSessionIsNotBlocked() {
        Start first(path());
        QVERIFY(isTheEditor(first));
        QTemporaryDir otherFolder;
        QVERIFY(QFile::setPermissions(otherFolder.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Start other(otherFolder.path());
        QVERIFY(isTheEditor(other));
        QVERIFY(!first.hasSaid(QStringLiteral("forward")));
        other.close();
        first.close();
        QVERIFY(other.ends());
        QVERIFY(first.ends());
    }

    // However the editor before ended, and whatever its lock file was left holding,
    // the next start is the editor, and guards the session in turn.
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
            Start first(path());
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
        Start next(path());
        QVERIFY(isTheEditor(next));
        Start another(path());
        QVERIFY(another.ends());
        QCOMPARE(another.count(QStringLiteral("reports")), 0);
        QTRY_VERIFY_WITH_TIMEOUT(next.hasSaid(QStringLiteral("forward")), EndsMs);
        next.close();
        QVERIFY(next.ends());
        QVERIFY(next.endedWell());
    }
};

QTEST_GUILESS_MAIN(TestOneEditor)
#include "tst_oneeditor.moc"
