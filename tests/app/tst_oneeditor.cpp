// The program started more than once in one user session, each start a process of
// its own (SimEditor: the shipped start with the simulated unit), all with the same
// fresh runtime folder. A second start must end without a word to the unit and
// bring the first forward; once the first has ended, however, a start is the
// editor again.
#include "app/ChildProcess.h"
#include "app/SingleInstance.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Generous: a start that is not the editor ends as soon as the first answers; a
// start that is shows its window at once and probes the unit after 2 s.
constexpr int EndsMs = 15000;

QProcessEnvironment inFolder(const QString& folder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

class Start : public ChildProcess {
  public:
    explicit Start(const QString& folder)
        : ChildProcess(QStringLiteral(ZQK_SIM_EDITOR), {}, inFolder(folder)) {}

    // The value of a "name N" line at the end.
    int count(const QString& name) {
        for (const QString& line : said())
            if (line.startsWith(name + QLatin1Char(' '))) return line.mid(name.size() + 1).toInt();
        return -1;
    }
    QStringList boxes() { return said().filter(QRegularExpression(QStringLiteral("^box "))); }

    // The user closes the window.
    void close() { closeInput(); }
    void kill() { killHard(); }
    bool ends() { return waitForEnd(EndsMs); }
};

} // namespace

class TestOneEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    QString path() const { return folder->path(); }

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
    void cleanup() { folder.reset(); }

    // A second start ends at once with 0, opens no device and shows no window. It
    // brings the first forward or, with the first's server gone, says in a box that
    // the editor is running; the first runs on either way.
    void secondStartLeavesTheUnitAlone_data() {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("first reached") << true << QStringList();
        QTest::newRow("first unreachable")
            << false
            << QStringList{QStringLiteral("box 48 ZQK-35M Editor is already running.|"
                                          "Only one editor at a time can talk to the ZQK-35M.")};
    }
    void secondStartLeavesTheUnitAlone() {
        QFETCH(bool, reachable);
        QFETCH(QStringList, boxes);
        Start first(path());
        QVERIFY(isTheEditor(first));
        if (!reachable) QVERIFY(QFile::remove(SingleInstance(path()).serverPath()));

        Start second(path());
        QVERIFY(second.ends());
        QVERIFY(second.endedWell());
        QCOMPARE(second.count(QStringLiteral("opens")), 0);
        QCOMPARE(second.count(QStringLiteral("reports")), 0);
        QVERIFY(!second.hasSaid(QStringLiteral("window")));
        QCOMPARE(second.boxes(), boxes);

        if (reachable)
            QTRY_VERIFY_WITH_TIMEOUT(first.hasSaid(QStringLiteral("forward")), EndsMs);
        else
            QVERIFY(!first.hasSaid(QStringLiteral("forward")));
        QVERIFY(first.running());
        first.close();
        QVERIFY(first.ends());
        QVERIFY(first.endedWell());
        QVERIFY(first.count(QStringLiteral("reports")) > 0);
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

    void nextStartAfterTheFirstEnds_data() {
        QTest::addColumn<bool>("killed");
        QTest::newRow("closed") << false;
        QTest::newRow("killed") << true;
    }
    void nextStartAfterTheFirstEnds() {
        QFETCH(bool, killed);
        {
            Start first(path());
            QVERIFY(isTheEditor(first));
            if (killed) {
                first.kill();
            } else {
                first.close();
            }
            QVERIFY(first.ends());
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
