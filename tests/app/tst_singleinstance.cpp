// The one-editor guard on its own, in folders of the test's making. Other
// editors are played by this same program started again in a mode of its own,
// each with a runtime folder, a fallback folder and a display name:
//   --hold ...   takes the guard with a minimised window, says "held", and says
//                "forward" when a later start brings that window forward
//   --stall ...  as --hold, but once asked to come forward says "asked" and hangs
//                before it answers
//   --ask ...    settles its start and says "taken", "forward" or "running"
#include "app/ChildProcess.h"
#include "app/SingleInstance.h"

#include <QApplication>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

constexpr int WaitMs = 15000;
const QString Here = QStringLiteral(":1");
const QString Elsewhere = QStringLiteral(":2");

void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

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

// Another start of this program in one of its modes.
class Other : public ChildProcess {
  public:
    Other(const char* mode, const QString& folder, const QString& fallback = {},
          const QString& display = Here)
        : ChildProcess(QCoreApplication::applicationFilePath(),
                       {QString::fromLatin1(mode), folder, fallback, display}) {}
    void killHard() {
        ChildProcess::killHard();
        QVERIFY(waitForEnd(WaitMs));
    }
    bool holds() {
        return QTest::qWaitFor([this] { return hasSaid(QStringLiteral("held")); }, WaitMs);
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

QString askFromOutside(const QString& folder, const QString& fallback = {}, const QString& display = Here) {
    Other asker("--ask", folder, fallback, display);
    return settled(asker);
}

constexpr QFile::Permissions Private = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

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

    QString path() const { return folder->path(); }
    // A runtime folder that can hold no lock: a path through a plain file.
    QString noFolder() const { return path() + QStringLiteral("/plain/runtime"); }
    QString fallback() const { return path() + QStringLiteral("/cache/editor"); }

  private slots:
    void init() {
        folder.reset(newFolder());
        QVERIFY(folder->isValid());
        writeFile(path() + QStringLiteral("/plain"), "not a folder");
    }
    void cleanup() { folder.reset(); }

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
            holder.killHard();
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
    // can see it; a start on another display is told it stayed put, and says so.
    void comesForwardOnItsOwnDisplayOnly_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("answer");
        QTest::newRow("same display") << Here << QStringLiteral("forward");
        QTest::newRow("other display") << Elsewhere << QStringLiteral("running");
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
        holder.killHard();
        QCOMPARE(settled(asker), QStringLiteral("taken"));
    }

    // Another user, another login: another runtime folder, not blocked.
    void otherFolderIsNotBlocked() {
        Other holder("--hold", path());
        QVERIFY(holder.holds());
        const std::unique_ptr<QTemporaryDir> other(newFolder());
        SingleInstance elsewhere(other->path());
        QVERIFY(elsewhere.take());
    }

    // A runtime folder that can hold no lock sends every start to the program's own
    // folder, made for the user alone, and the guard holds there as well.
    void fallbackFolder_data() {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("openToAll"); // the fallback is there before, open to all; else missing
        QTest::newRow("no runtime folder") << QString() << false;
        QTest::newRow("runtime through a file") << QStringLiteral("/plain/runtime") << false;
        QTest::newRow("fallback open to all") << QStringLiteral("/plain/runtime") << true;
    }
    void fallbackFolder() {
        QFETCH(QString, runtime);
        QFETCH(bool, openToAll);
        if (!runtime.isEmpty()) runtime.prepend(path());
        if (openToAll) {
            QVERIFY(QDir().mkpath(fallback()));
            QVERIFY(QFile::setPermissions(fallback(), Private | QFile::ReadGroup | QFile::ExeGroup |
                                                          QFile::ReadOther | QFile::ExeOther));
        }
        SingleInstance first(runtime, fallback(), Here);
        QVERIFY(first.take());
        QCOMPARE(first.lockPath(), fallback() + QStringLiteral("/zqk35m-editor.lock"));
        QVERIFY(QFile::exists(first.serverPath()));
        QCOMPARE(QFileInfo(fallback()).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 Private);
        QWidget window;
        window.show();
        first.setWindow(window);
        QCOMPARE(askFromOutside(runtime, fallback()), QStringLiteral("forward"));
        SingleInstance second(runtime, fallback(), Here);
        QVERIFY(!second.take());
    }

    // Only where no folder at all can hold a lock does the editor start unguarded.
    void noFolderHoldsALock() {
        SingleInstance guard(noFolder(), noFolder() + QStringLiteral("/cache"), Here);
        QVERIFY(guard.take());
        SingleInstance second(noFolder(), noFolder() + QStringLiteral("/cache"), Here);
        QVERIFY(second.take());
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
        QTest::newRow("as written") << QByteArray("-");
        QTest::newRow("emptied") << QByteArray();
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
    // answered while it is still connected, and it is let go.
    void strayClientHoldsUpNobody_data() {
        QTest::addColumn<QByteArray>("sends");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("garbage line") << QByteArray("garbage\n");
        QTest::newRow("request cut short") << QByteArray("forward :1");
        QTest::newRow("endless line") << QByteArray(4096, 'x');
    }
    void strayClientHoldsUpNobody() {
        QFETCH(QByteArray, sends);
        SingleInstance guard(path(), {}, Here);
        QVERIFY(guard.take());
        QWidget window;
        window.show();
        window.showMinimized();
        guard.setWindow(window);
        QLocalSocket stray;
        stray.connectToServer(guard.serverPath());
        QVERIFY(stray.waitForConnected(WaitMs));
        stray.write(sends);
        stray.flush();
        QCOMPARE(askFromOutside(path()), QStringLiteral("forward"));
        QTRY_COMPARE_WITH_TIMEOUT(stray.state(), QLocalSocket::UnconnectedState, WaitMs);
        QCOMPARE(stray.bytesAvailable(), 0);
    }
};

int main(int argc, char** argv) {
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
