#pragma once
// Another program a suite starts, as a user starts a second editor: what it says on
// its standard output, line by line, and its end. One still running when the suite
// is done with it is killed, so no test leaves an editor behind.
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
    ~ChildProcess() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Everything it said so far, one line each.
    QStringList said() {
        m_out += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool hasSaid(const QString& line) { return said().contains(line); }

    // Ends it as a crash would: nothing of its own runs on the way out.
    void killHard() { m_process.kill(); }
    bool waitForEnd(int ms) { return m_process.waitForFinished(ms); }
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }
    bool hasEnded() const { return m_process.state() == QProcess::NotRunning; }
    bool endedWell() const {
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    void closeInput() { m_process.closeWriteChannel(); }

  private:
    QProcess m_process;
    QString m_out;
};
