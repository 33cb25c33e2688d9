// A suite's own runtime and cache folders (SuiteFolders.cpp), wherever the suite is
// run from and whatever TMPDIR names, as a developer runs one by hand, straight from
// the build. This suite starts itself again as such a suite, from a working folder of
// the row's, with TMPDIR as the row names it; started as
//   --report   it says "runtime PATH", "cache PATH" and "temp PATH" (Qt's temporary
//              folder), and ends
// A TMPDIR that is not an absolute path to a folder is dropped, saying so once, and
// the folders are made in the system's temporary folder: never below the working
// folder, nor in "/". Where they cannot be made, the suite stops before anything of
// its own runs, saying which folder and why, rather than run in the session's.
#include "support/ChildProcess.h"
#include "support/Folders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

constexpr int EndsMs = 15000;

int report() {
    say(("runtime " + qgetenv("XDG_RUNTIME_DIR")).constData());
    say(("cache " + qgetenv("XDG_CACHE_HOME")).constData());
    say(qPrintable(QStringLiteral("temp ") + QDir::tempPath()));
    return 0;
}

// The suite's value of a "name VALUE" line; null where it said none.
QString valueOf(const QStringList& said, const QString& name) {
    for (const QString& line : said)
        if (line.startsWith(name + QLatin1Char(' '))) return line.mid(name.size() + 1);
    return {};
}

} // namespace

class TestSuiteFolders : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    QString path() const { return folder->path(); }
    QString work() const { return path() + QStringLiteral("/work"); }

    // A suite started by hand: nothing of this suite's run is passed on but its
    // environment, where TMPDIR is temp (null: unset).
    QProcessEnvironment byHand(const QString& temp) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("ZQK_SUITE_FOLDERS"));
        env.remove(QStringLiteral("TMPDIR"));
        if (!temp.isNull()) env.insert(QStringLiteral("TMPDIR"), temp);
        return env;
    }

  private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        for (const char* below : {"/work/below", "/temp", "/closed"})
            QVERIFY(QDir().mkpath(path() + QLatin1String(below)));
        QFile plain(path() + QStringLiteral("/plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    void cleanup() {
        QFile::setPermissions(path() + QStringLiteral("/closed"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        folder.reset();
    }

    void foldersAreMadeInAFitTemporaryFolder_data() {
        QTest::addColumn<QString>("temp");    // TMPDIR; null: unset; "@" the row's folder
        QTest::addColumn<QString>("ignored"); // why it is dropped; empty where it stands
        QTest::addColumn<bool>("stands");     // the folders are made in it, else in the system's
        const QString relative = QStringLiteral("it is not an absolute path");
        const QString noFolder = QStringLiteral("it names no folder");
        const auto row = [](const char* tag, const char* temp, const QString& ignored, bool stands) {
            QTest::newRow(tag) << QString::fromLatin1(temp) << ignored << stands;
        };
        row("a folder", "@/temp", {}, true);
        row("unset", nullptr, {}, false);
        row("empty", "", {}, false);
        row("missing", "@/missing", noFolder, false);
        row("a file", "@/plain", noFolder, false);
        row("through a file", "@/plain/temp", noFolder, false);
        row("relative, a folder below", "below", relative, false);
        row("relative, the working folder", ".", relative, false);
        row("relative, a folder above", "../temp", relative, false);
        row("relative, missing", "gone", relative, false);
    }
    void foldersAreMadeInAFitTemporaryFolder() {
        QFETCH(QString, temp);
        QFETCH(QString, ignored);
        QFETCH(bool, stands);
        if (!temp.isNull()) temp.replace(QLatin1Char('@'), path());
        const QString made = stands ? temp : QFileInfo(QStringLiteral("/tmp")).canonicalFilePath();

        ChildProcess suite(QCoreApplication::applicationFilePath(), {QStringLiteral("--report")},
                           byHand(temp), work(), ChildProcess::Errors::Said);
        QVERIFY(suite.waitForEnd(EndsMs));
        const QStringList said = suite.said();
        const QString runtime = valueOf(said, QStringLiteral("runtime"));
        const QString cache = valueOf(said, QStringLiteral("cache"));
        // What it made, it removes as it ends; what it left, the row removes, and fails.
        // This suite's own folders, which it would name had it made none, stay.
        const QStringList ours{qEnvironmentVariable("XDG_RUNTIME_DIR"),
                               qEnvironmentVariable("XDG_CACHE_HOME")};
        const auto gone = [&ours](const QString& folder) {
            if (folder.isEmpty() || ours.contains(folder) || !QFileInfo::exists(folder)) return true;
            QDir(folder).removeRecursively();
            return false;
        };
        const bool runtimeGone = gone(runtime);
        const bool cacheGone = gone(cache);
        QVERIFY2(suite.endedWell(), qPrintable(said.join(QLatin1Char('\n'))));

        QCOMPARE(valueOf(said, QStringLiteral("temp")), made);
        for (const QString& own : {runtime, cache})
            QVERIFY2(QFileInfo(own).path() == made, qPrintable(own));
        const QStringList warned =
            ignored.isEmpty() ? QStringList()
                              : QStringList{QStringLiteral("TMPDIR (%1) is ignored: %2.").arg(temp, ignored)};
        QCOMPARE(said.filter(QStringLiteral("TMPDIR")), warned);
        QVERIFY(runtime != cache);
        QVERIFY(runtimeGone && cacheGone);
        QVERIFY(holdsBelowAlone(work()));
        if (stands) QVERIFY(holdsNothing(temp));
    }

    // A temporary folder in which nothing can be made: as root, one mounted read-only
    // for the start alone; otherwise, one closed to writing.
    void suiteStopsWhereItsFoldersCannotBeMade() {
        const QString closed = path() + QStringLiteral("/closed");
        const bool root = ::geteuid() == 0;
        if (!root) QVERIFY(QFile::setPermissions(closed, QFile::ReadOwner | QFile::ExeOwner));
        const QProcessEnvironment env = byHand(closed);
        const QStringList arguments{QStringLiteral("--report")};
        const QString program = QCoreApplication::applicationFilePath();
        const auto suite =
            root
                ? std::make_unique<ChildProcess>(ChildProcess::ReadOnly{closed}, program, arguments, env,
                                                 work(), ChildProcess::Errors::Said)
                : std::make_unique<ChildProcess>(program, arguments, env, work(), ChildProcess::Errors::Said);
        QVERIFY(suite->waitForEnd(EndsMs));
        const QStringList said = suite->said();
        QVERIFY2(!suite->endedWell(), qPrintable(said.join(QLatin1Char('\n'))));
        const QString stops = QStringLiteral("The suite stops rather than run in the session's own.");
        const QString cannot =
            QStringLiteral("The suite's runtime folder (XDG_RUNTIME_DIR) cannot be made in %1: ").arg(closed);
        const QStringList why = said.filter(cannot);
        QCOMPARE(why.size(), 1);
        QVERIFY2(why.front().endsWith(QStringLiteral(". ") + stops) &&
                     why.front().size() > cannot.size() + stops.size() + 2,
                 qPrintable(why.front()));
        QVERIFY2(valueOf(said, QStringLiteral("runtime")).isNull(), qPrintable(said.join(QLatin1Char('\n'))));
        QVERIFY(holdsNothing(closed));
        QVERIFY(holdsBelowAlone(work()));
    }
};

int main(int argc, char** argv) {
    if (argc == 2 && qstrcmp(argv[1], "--report") == 0) return report();
    QCoreApplication app(argc, argv);
    TestSuiteFolders suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_suitefolders.moc"
