// The editor as it ships (runEditor, the start main() makes), with the simulated
// unit in place of the USB device and the message boxes answered and recorded, so
// that tst_app_oneeditor can start it several times over and see what each start
// did. It reports on stdout, one line each:
//   window        the main window was shown
//   minimised     the watcher minimised it (so coming forward shows)
//   device        the first report reached the unit
//   forward       the window left the minimised state again
//   warning TEXT  each warning, from the start's first step (it is on stderr too)
// and when the program ends:
//   opens N       device handles opened
//   reports N     reports the unit received
//   box S TEXT    each message box shown: style and text (line breaks as "|")
// Closing its standard input closes the main window, as the user would.
// Where ZQK_SIM_USER names a user, a suite running as root starts it as that user.
// Where ZQK_SIM_TEMP names a folder, a suite running as root makes that folder the
// start's /tmp, in a mount namespace of the start's own, and the start is made from
// ZQK_SIM_WORK, a folder as the start sees it there. The start mounts it itself,
// once it runs: a mount made before would hide the program, and the files the
// sanitizers read as it starts, where those lie in /tmp.
#include "app/Run.h"
#include "support/SimDevice.h"
#include "support/Started.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

std::shared_ptr<sim::SimDevice> theUnit;

void say(const QString& line) {
    ::say(qPrintable(line));
}

class Watcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || !widget->isWindow() || widget->objectName() != QLatin1String("Main")) return false;
        if (event->type() == QEvent::Show && !m_window) {
            m_window = widget;
            say(QStringLiteral("window"));
            watch(widget);
        } else if (event->type() == QEvent::WindowStateChange) {
            const auto* change = static_cast<QWindowStateChangeEvent*>(event);
            const bool was = change->oldState().testFlag(Qt::WindowMinimized);
            const bool is = widget->windowState().testFlag(Qt::WindowMinimized);
            if (!was && is) say(QStringLiteral("minimised"));
            if (was && !is) say(QStringLiteral("forward"));
        }
        return false;
    }

  private:
    void watch(QWidget* window) {
        QTimer::singleShot(0, window, [window] { window->showMinimized(); });
        auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, window);
        QObject::connect(input, &QSocketNotifier::activated, window, [window, input] {
            char buffer[64];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
                input->setEnabled(false);
                window->close();
            }
        });
        auto* poll = new QTimer(window);
        QObject::connect(poll, &QTimer::timeout, window, [poll] {
            if (theUnit->reportCount() > 0) {
                say(QStringLiteral("device"));
                poll->stop();
            }
        });
        poll->start(20);
    }

    QWidget* m_window = nullptr;
};

// Runs as the application object is made, inside runEditor.
void watchTheRun() {
    qApp->installEventFilter(new Watcher(qApp));
}

// The row's folder temp as the start's /tmp, in a mount namespace of its own, and
// the start made from work as it sees it there. False once it has said which step
// failed and why: the row then sees a start that ended before its window.
bool inOwnTemp(const QByteArray& temp, const QByteArray& work) {
    const auto failed = [](const QString& step) {
        const int error = errno;
        std::fprintf(stderr, "zqk_sim_editor: %s failed: %s\n", qPrintable(step), std::strerror(error));
        return false;
    };
    if (::unshare(CLONE_NEWNS) != 0) return failed(QStringLiteral("making a mount namespace of its own"));
    // Else the mount would reach the namespace it came from, where / is shared.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return failed(QStringLiteral("making its mounts its own"));
    if (::mount(temp.constData(), "/tmp", nullptr, MS_BIND, nullptr) != 0)
        return failed(QStringLiteral("mounting %1 on /tmp").arg(QFile::decodeName(temp)));
    if (::chdir(work.constData()) != 0)
        return failed(QStringLiteral("moving to %1").arg(QFile::decodeName(work)));
    return true;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchTheRun)

int main(int argc, char** argv) {
    sayWarnings();
    // Before anything of the start's own.
    const QByteArray temp = qgetenv("ZQK_SIM_TEMP");
    if (!temp.isEmpty() && !inOwnTemp(temp, qgetenv("ZQK_SIM_WORK"))) return 1;
    const QByteArray user = qgetenv("ZQK_SIM_USER");
    errno = 0;
    if (!user.isEmpty() && !becomeUser(user.constData())) {
        const int error = errno; // none where the user has no account entry
        std::fprintf(stderr, "zqk_sim_editor: becoming %s failed: %s\n", user.constData(),
                     error != 0 ? std::strerror(error) : "no such user");
        return 1;
    }
    theUnit = sim::SimDevice::install();
    ui::DialogScript boxes;
    const int code = runEditor(argc, argv);
    say(QStringLiteral("opens %1").arg(theUnit->opens()));
    say(QStringLiteral("reports %1").arg(theUnit->reportCount()));
    for (const ui::DialogScript::Shown& shown : boxes.shown())
        say(QStringLiteral("box %1 %2")
                .arg(shown.style)
                .arg(QString(shown.text).replace(QLatin1Char('\n'), QLatin1Char('|'))));
    return code;
}
