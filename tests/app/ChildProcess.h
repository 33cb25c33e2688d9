#pragma once
// Another program a suite starts, as a user starts a second editor: what it says on
// its standard output, line by line, and its end. One still running when the suite
// is done with it is asked to end and, if it does not, killed, so no test leaves an
// editor behind, nor an X server's socket.
#include <QProcess>
#include <QStringList>

class ChildProcess {
  public:
    ChildProcess(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, arguments);
    }
    // Started in a mount namespace of its own, where folder is read-only to it alone:
    // the mount goes with it. Needs root.
    struct ReadOnly {
        QString folder;
    };
    ChildProcess(const ReadOnly& readOnly, const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
        : ChildProcess(QStringLiteral("unshare"),
                       QStringList{QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                                   QStringLiteral("mount --bind -o ro \"$0\" \"$0\" && exec \"$@\""),
                                   readOnly.folder, program} +
                           arguments,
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
    static constexpr int EndMs = 15000;
    QProcess m_process;
    QString m_out;
};
