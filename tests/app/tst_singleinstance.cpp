// The one-editor guard on its own, in folders of the test's making. Other
// editors are played by this same program started again in a mode of its own:
//   --hold FOLDER   takes the guard with a minimised window, says "held", and says
//                   "forward" when a later start brings that window forward
//   --ask FOLDER    says "taken" if it gets the guard, else "forward" or
//                   "unreachable" as the holder answered
#include "app/ChildProcess.h"
#include "app/SingleInstance.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

constexpr int WaitMs = 15000;

void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

class Window : public QWidget {
  protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange &&
            static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized) &&
            !windowState().testFlag(Qt::WindowMinimized)) {
            say("forward");
        }
        QWidget::changeEvent(event);
    }
};

int hold(const QString& folder) {
    SingleInstance guard(folder);
    if (!guard.take()) return 1;
    Window window;
    window.show();
    window.showMinimized();
    guard.setWindow(window);
    say("held");
    return QApplication::exec();
}

int ask(const QString& folder) {
    SingleInstance guard(folder);
    if (guard.take()) {
        say("taken");
    } else {
        say(guard.askToComeForward() ? "forward" : "unreachable");
    }
    return 0;
}

// Another start of this program in one of its modes.
class Other : public ChildProcess {
  public:
    Other(const char* mode, const QString& folder)
        : ChildProcess(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), folder}) {}
    void killHard() {
        ChildProcess::killHard();
        QVERIFY(waitForEnd(WaitMs));
    }
};

// Another start asks whoever holds `folder`'s guard; the event loop runs meanwhile,
// so a guard of this process answers too.
QString askFromOutside(const QString& folder) {
    Other asker("--ask", folder);
    QString said;
    const bool ended = QTest::qWaitFor(
        [&] {
            for (const char* answer : {"taken", "forward", "unreachable"}) {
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

QTemporaryDir* newFolder() {
    auto* dir = new QTemporaryDir;
    QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    QString path() const { return folder->path(); }

  private slots:
    void init() {
        folder.reset(newFolder());
        QVERIFY(folder->isValid());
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
            QTRY_VERIFY_WITH_TIMEOUT(holder.hasSaid(QStringLiteral("held")), WaitMs);
            SingleInstance refused(path());
            QVERIFY(!refused.take());
            QCOMPARE(askFromOutside(path()), QStringLiteral("forward"));
            QTRY_VERIFY_WITH_TIMEOUT(holder.hasSaid(QStringLiteral("forward")), WaitMs);
            holder.killHard();
        }
        SingleInstance next(path());
        QVERIFY(QFile::exists(next.lockPath()));
        QVERIFY(QFile::exists(next.serverPath()));
        QVERIFY(next.take());
        QWidget window;
        window.show();
        next.setWindow(window);
        QCOMPARE(askFromOutside(path()), QStringLiteral("forward"));
    }

    // An editor whose window was closed is on its way out: it does not show again,
    // and the start that asked is told nobody came forward.
    void closedWindowStaysClosed() {
        SingleInstance guard(path());
        QVERIFY(guard.take());
        QWidget window;
        window.show();
        window.showMinimized();
        window.close();
        guard.setWindow(window);
        QCOMPARE(askFromOutside(path()), QStringLiteral("unreachable"));
        QVERIFY(!window.isVisible());
    }

    // Another user, another login: another runtime folder, not blocked.
    void otherFolderIsNotBlocked() {
        Other holder("--hold", path());
        QTRY_VERIFY_WITH_TIMEOUT(holder.hasSaid(QStringLiteral("held")), WaitMs);
        const std::unique_ptr<QTemporaryDir> other(newFolder());
        SingleInstance elsewhere(other->path());
        QVERIFY(elsewhere.take());
    }

    // A folder that cannot hold a lock guards nothing, and keeps nobody from editing.
    void folderWithoutLockStillStarts() {
        SingleInstance guard(path() + QStringLiteral("/missing"));
        QVERIFY(guard.take());
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && (qstrcmp(argv[1], "--hold") == 0 || qstrcmp(argv[1], "--ask") == 0)) {
        QApplication app(argc, argv);
        const QString folder = QString::fromLocal8Bit(argv[2]);
        return qstrcmp(argv[1], "--hold") == 0 ? hold(folder) : ask(folder);
    }
    QApplication app(argc, argv);
    TestSingleInstance suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_singleinstance.moc"
