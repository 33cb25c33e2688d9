// A suite's own runtime and cache folders (SuiteFolders.cpp), wherever the suite is
// run from and whatever TMPDIR names, as a developer runs one by hand, straight from
// the build; and the folders a process the suite starts inherits. This suite starts
// itself again, as such a suite from a working folder of the row's, with TMPDIR as the
// row names it, or as a process of this suite's, with the marker this suite set;
// started as
//   --report   it says "runtime PATH", "cache PATH", "temp PATH" (Qt's temporary
//              folder) and "marker VALUE" (what the processes it starts are given),
//              and ends
// A TMPDIR that is not an absolute path to a folder is dropped, saying so once, and
// the folders are made in the system's temporary folder: never below the working
// folder, nor in "/". Where they cannot be made, the suite stops before anything of
// its own runs, saying which folder and why, rather than run in the session's; so it
// does where it cannot leave its stamp in its runtime folder. A marker that no suite
// set, exported in a shell or left from a suite that has ended, is dropped in the same
// words, whatever folder of this user's alone it names; a process the suite started
// keeps its folders and makes none. A value a message names is shown on one line, as
// it reads back.
#include "support/ChildProcess.h"
#include "support/Folders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
// The leak check of a sanitizer build reads the threads through /proc as the process
// ends, and fails a start of this suite's without /proc for want of it; its options,
// read through /proc as well, cannot turn it off there. That start goes unchecked.
extern "C" int __lsan_is_turned_off() {
    return ::access("/proc/self", F_OK) != 0 ? 1 : 0;
}
#endif

namespace {

constexpr int EndsMs = 15000;
const QString Marker = QStringLiteral("ZQK_SUITE_FOLDERS");

int report() {
    say(("runtime " + qgetenv("XDG_RUNTIME_DIR")).constData());
    say(("cache " + qgetenv("XDG_CACHE_HOME")).constData());
    say(qPrintable(QStringLiteral("temp ") + QDir::tempPath()));
    say(("marker " + qgetenv("ZQK_SUITE_FOLDERS")).constData());
    return 0;
}

// The suite's value of a "name VALUE" line; null where it said none.
QString valueOf(const QStringList& said, const QString& name) {
    for (const QString& line : said)
        if (line.startsWith(name + QLatin1Char(' '))) return line.mid(name.size() + 1);
    return {};
}

QString lines(const QStringList& said) {
    return said.join(QLatin1Char('\n'));
}

// How a suite says it drops a variable's value.
QString ignored(const QString& variable, const QString& shown, const QString& why) {
    return QStringLiteral("%1 (%2) is ignored: %3.").arg(variable, shown, why);
}

const QString Relative = QStringLiteral("it is not an absolute path");
const QString NoFolder = QStringLiteral("it names no folder");
const QString NotAlone = QStringLiteral("it names a folder that is not this user's alone");
const QString NoSuites = QStringLiteral("it names no folder a suite made");

} // namespace

class TestSuiteFolders : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    QString path() const { return folder->path(); }
    QString work() const { return path() + QStringLiteral("/work"); }
    QString temp() const { return path() + QStringLiteral("/temp"); }

    // A suite started by hand: nothing of this suite's run is passed on but its
    // environment, where TMPDIR is temp (null: unset).
    QProcessEnvironment byHand(const QString& temp) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(Marker);
        env.remove(QStringLiteral("TMPDIR"));
        if (!temp.isNull()) env.insert(QStringLiteral("TMPDIR"), temp);
        return env;
    }

    // A suite started by hand from the row's working folder, with TMPDIR the bytes of
    // temp as they are (null: unset), saying what it reports and its messages. Bytes
    // that are no UTF-8 text are set by a shell, from octal escapes, as the suite
    // starts: an environment of Qt's holds text alone.
    std::unique_ptr<ChildProcess> startedByHand(const QByteArray& temp) const {
        const QString program = QCoreApplication::applicationFilePath();
        const QStringList arguments{QStringLiteral("--report")};
        const QString text = QString::fromUtf8(temp);
        if (temp.isNull() || text.toUtf8() == temp)
            return std::make_unique<ChildProcess>(program, arguments,
                                                  byHand(temp.isNull() ? QString() : text), work(),
                                                  ChildProcess::Errors::Said);
        QString octal;
        for (const char byte : temp)
            octal += QStringLiteral("\\%1").arg(uint(uchar(byte)), 3, 8, QLatin1Char('0'));
        return std::make_unique<ChildProcess>(
            QStringLiteral("sh"),
            QStringList{
                QStringLiteral("-c"),
                QStringLiteral("TMPDIR=$(printf \"$0\"; echo .) && TMPDIR=${TMPDIR%.} && export TMPDIR && "
                               "exec \"$@\""),
                octal, program} +
                arguments,
            byHand({}), work(), ChildProcess::Errors::Said);
    }

    // Whether a folder a suite said it made was gone once it ended. One left is
    // removed here, so that the row fails without leaving it behind; this suite's own
    // folders, which a suite that made none would name, stay.
    static bool gone(const QString& made) {
        const QStringList ours{qEnvironmentVariable("XDG_RUNTIME_DIR"),
                               qEnvironmentVariable("XDG_CACHE_HOME")};
        if (made.isEmpty() || ours.contains(made) || !QFileInfo::exists(made)) return true;
        QDir(made).removeRecursively();
        return false;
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
        QTest::addColumn<QByteArray>("temp"); // TMPDIR; null: unset; "@" the row's folder
        QTest::addColumn<QString>("ignored"); // why it is dropped; empty where it stands
        QTest::addColumn<bool>("stands");     // the folders are made in it, else in the system's
        QTest::addColumn<QString>("shown");   // TMPDIR as the suite says it; null: as it is
        const auto row = [](const char* tag, const char* temp, const QString& ignored, bool stands,
                            const char* shown = nullptr) {
            QTest::newRow(tag) << QByteArray(temp) << ignored << stands << QString::fromUtf8(shown);
        };
        row("a folder", "@/temp", {}, true);
        row("unset", nullptr, {}, false);
        row("empty", "", {}, false);
        row("missing", "@/missing", NoFolder, false);
        row("a file", "@/plain", NoFolder, false);
        row("through a file", "@/plain/temp", NoFolder, false);
        row("relative, a folder below", "below", Relative, false);
        row("relative, the working folder", ".", Relative, false);
        row("relative, a folder above", "../temp", Relative, false);
        row("relative, missing", "gone", Relative, false);
        // Said on one line, each control character and each byte that is no UTF-8 text
        // as an escape, and a backslash doubled, so that the line reads back as the value.
        row("a newline", "@/new\nline", NoFolder, false, "@/new\\nline");
        row("an escape character", "@/\x1b[31mred", NoFolder, false, "@/\\x1b[31mred");
        row("a tab, relative", "a\tb", Relative, false, "a\\tb");
        row("a delete", "@/\x7f", NoFolder, false, "@/\\x7f");
        row("a backslash", "@/back\\nslash", NoFolder, false, "@/back\\\\nslash");
        row("a C1 control",
            "@/\xc2\x9b"
            "31m",
            NoFolder, false, "@/\\xc2\\x9b31m");
        row("UTF-8 text", "@/gr\xc3\xbcn \xe2\x82\xac \xf0\x9f\x8e\xb9", NoFolder, false);
        row("no UTF-8 text",
            "@/\xff"
            "x",
            NoFolder, false, "@/\\xffx");
        row("overlong forms", "@/\xc0\xaf|\xe0\x80\xaf|\xf0\x80\x80\xaf", NoFolder, false,
            "@/\\xc0\\xaf|\\xe0\\x80\\xaf|\\xf0\\x80\\x80\\xaf");
        row("a surrogate", "@/\xed\xa0\x80", NoFolder, false, "@/\\xed\\xa0\\x80");
        row("past U+10FFFF", "@/\xf4\x90\x80\x80", NoFolder, false, "@/\\xf4\\x90\\x80\\x80");
        row("a character cut short", "@/\xe2\x82", NoFolder, false, "@/\\xe2\\x82");
    }
    void foldersAreMadeInAFitTemporaryFolder() {
        QFETCH(QByteArray, temp);
        QFETCH(QString, ignored);
        QFETCH(bool, stands);
        QFETCH(QString, shown);
        temp.replace('@', QFile::encodeName(path()));
        if (shown.isNull()) shown = QString::fromUtf8(temp);
        shown.replace(QLatin1Char('@'), path());
        const QString made =
            stands ? QString::fromUtf8(temp) : QFileInfo(QStringLiteral("/tmp")).canonicalFilePath();

        const std::unique_ptr<ChildProcess> suite = startedByHand(temp);
        QVERIFY(suite->waitForEnd(EndsMs));
        const QStringList said = suite->said();
        const QString runtime = valueOf(said, QStringLiteral("runtime"));
        const QString cache = valueOf(said, QStringLiteral("cache"));
        // What it made, it removes as it ends; what it left, the row removes, and fails.
        const bool runtimeGone = gone(runtime);
        const bool cacheGone = gone(cache);
        QVERIFY2(suite->endedWell(), qPrintable(lines(said)));

        QCOMPARE(valueOf(said, QStringLiteral("temp")), made);
        for (const QString& own : {runtime, cache})
            QVERIFY2(QFileInfo(own).path() == made, qPrintable(own));
        const QStringList warned = ignored.isEmpty()
                                       ? QStringList()
                                       : QStringList{::ignored(QStringLiteral("TMPDIR"), shown, ignored)};
        QCOMPARE(said.filter(QStringLiteral("TMPDIR")), warned);
        QVERIFY(runtime != cache);
        QVERIFY(runtimeGone && cacheGone);
        QVERIFY(holdsBelowAlone(work()));
        if (stands) QVERIFY(holdsNothing(QString::fromUtf8(temp)));
    }

    // A temporary folder in which the suite can make none of its folders, the runtime
    // folder alone, or both but not its stamp in the runtime folder: it stops at the
    // first it cannot make and says that one alone; what it made before, it removes.
    // In no folder: as root, one mounted read-only for the start alone; otherwise, one
    // closed to writing. In one folder or two: a file system of the start's own with
    // room for as many entries, whose contents the start says once the suite has ended
    // (as the row cannot see them once it is gone).
    void suiteStopsWhereItsFoldersCannotBeMade_data() {
        QTest::addColumn<int>("room");        // the entries TMPDIR has room for
        QTest::addColumn<QString>("what");    // what it cannot make, as it names it
        QTest::addColumn<bool>("inMade");     // in the folder it made, else in TMPDIR
        QTest::addColumn<QString>("instead"); // what it stops rather than do
        const QString session = QStringLiteral("run in the session's own");
        const QString ownFolders = QStringLiteral("have the processes it starts make folders of their own");
        QTest::newRow("room for no folder")
            << 0 << QStringLiteral("runtime folder (XDG_RUNTIME_DIR)") << false << session;
        QTest::newRow("room for one folder")
            << 1 << QStringLiteral("cache folder (XDG_CACHE_HOME)") << false << session;
        QTest::newRow("room for both folders")
            << 2 << QStringLiteral("stamp (ZQK_SUITE_FOLDERS)") << true << ownFolders;
    }
    void suiteStopsWhereItsFoldersCannotBeMade() {
        QFETCH(int, room);
        QFETCH(QString, what);
        QFETCH(bool, inMade);
        QFETCH(QString, instead);
        const bool root = ::geteuid() == 0;
        const QString tempFolder = room == 0 ? path() + QStringLiteral("/closed") : temp();
        if (room == 0 && !root)
            QVERIFY(QFile::setPermissions(tempFolder, QFile::ReadOwner | QFile::ExeOwner));
        if (room > 0 && !ChildProcess::roomAllowed()) QSKIP(ChildProcess::RoomNeedsNamespace);
        const QProcessEnvironment env = byHand(tempFolder);
        const QStringList arguments{QStringLiteral("--report")};
        const QString program = QCoreApplication::applicationFilePath();
        const auto errors = ChildProcess::Errors::Said;
        const auto suite = room > 0 ? std::make_unique<ChildProcess>(ChildProcess::Room{tempFolder, room},
                                                                     program, arguments, env, work(), errors)
                           : root   ? std::make_unique<ChildProcess>(ChildProcess::ReadOnly{tempFolder},
                                                                   program, arguments, env, work(), errors)
                                    : std::make_unique<ChildProcess>(program, arguments, env, work(), errors);
        QVERIFY(suite->waitForEnd(EndsMs));
        const QStringList said = suite->said();
        QVERIFY2(!suite->endedWell(), qPrintable(lines(said)));
        const QRegularExpression cannot(
            QStringLiteral("^The suite's %1 cannot be made in %2%3: .+\\. The suite stops rather than %4\\.$")
                .arg(QRegularExpression::escape(what), QRegularExpression::escape(tempFolder),
                     inMade ? QStringLiteral("/[^/]+") : QString(), QRegularExpression::escape(instead)));
        const QStringList why = said.filter(QStringLiteral(" cannot be made in "));
        QCOMPARE(why.size(), 1);
        QVERIFY2(cannot.match(why.front()).hasMatch(), qPrintable(why.front()));
        QVERIFY2(valueOf(said, QStringLiteral("runtime")).isNull(), qPrintable(lines(said)));
        QCOMPARE(said.filter(QRegularExpression(QStringLiteral("^") + QLatin1String(ChildProcess::Left))),
                 QStringList());
        QVERIFY(holdsNothing(tempFolder));
        QVERIFY(holdsBelowAlone(work()));
    }

    // A process this suite started (the suite started again, with the marker this
    // suite set) keeps the folders its environment names, this suite's or those the
    // row gave it, and passes the marker on as it came. It makes no folder of its own,
    // nor settles its TMPDIR, whatever that names: in a namespace of its own as well,
    // where its temporary folder is read-only to it, or there is no /proc. (One
    // started as root that becomes another user has settled this before it changes.)
    void startedProcessKeepsItsSuitesFolders_data() {
        QTest::addColumn<QString>("temp");    // TMPDIR; "@" the row's folder
        QTest::addColumn<QString>("runtime"); // XDG_RUNTIME_DIR; empty: this suite's; "-": unset
        QTest::addColumn<QString>("cache");   // XDG_CACHE_HOME, as runtime
        QTest::addColumn<QString>("start");   // "" as it is; "read-only" or "without /proc" (as root)
        const auto row = [](const char* tag, const char* temp, const char* runtime, const char* cache,
                            const char* start = "") {
            QTest::newRow(tag) << QString::fromUtf8(temp) << QString::fromUtf8(runtime)
                               << QString::fromUtf8(cache) << QString::fromUtf8(start);
        };
        row("TMPDIR a folder", "@/temp", "", "");
        row("TMPDIR relative", "below", "", "");
        row("TMPDIR missing", "@/missing", "", "");
        row("TMPDIR with a newline", "@/new\nline", "", "");
        row("folders of the row's", "@/temp", "@/runtime", "@/cache");
        row("no folders", "@/temp", "-", "-");
        row("read-only to it", "@/temp", "", "", "read-only");
        row("without /proc", "@/temp", "", "", "without /proc");
    }
    void startedProcessKeepsItsSuitesFolders() {
        QFETCH(QString, temp);
        QFETCH(QString, runtime);
        QFETCH(QString, cache);
        QFETCH(QString, start);
        const bool readOnly = start == QLatin1String("read-only");
        const bool withoutProc = start == QLatin1String("without /proc");
        if (readOnly && ::geteuid() != 0) QSKIP(ChildProcess::ReadOnlyNeedsRoot);
        if (withoutProc && ::geteuid() != 0) QSKIP(ChildProcess::WithoutProcNeedsRoot);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QVERIFY2(env.contains(Marker), "this suite set no marker");
        env.insert(QStringLiteral("TMPDIR"), temp.replace(QLatin1Char('@'), path()));
        const auto given = [this, &env](const char* variable, QString& value) {
            if (value.isEmpty()) value = qEnvironmentVariable(variable);
            value.replace(QLatin1Char('@'), path());
            if (value == QLatin1String("-")) {
                env.remove(QLatin1String(variable));
                value.clear();
            } else {
                env.insert(QLatin1String(variable), value);
            }
        };
        given("XDG_RUNTIME_DIR", runtime);
        given("XDG_CACHE_HOME", cache);

        const QString program = QCoreApplication::applicationFilePath();
        const QStringList arguments{QStringLiteral("--report")};
        const auto errors = ChildProcess::Errors::Said;
        // Its messages said where the start lets them be: without /proc, they are
        // passed on to this suite's own.
        const auto suite =
            readOnly ? std::make_unique<ChildProcess>(ChildProcess::ReadOnly{path()}, program, arguments, env,
                                                      work(), errors)
            : withoutProc
                ? std::make_unique<ChildProcess>(ChildProcess::WithoutProc{}, program, arguments, env)
                : std::make_unique<ChildProcess>(program, arguments, env, work(), errors);
        QVERIFY(suite->waitForEnd(EndsMs));
        const QStringList said = suite->said();
        const bool runtimeGone = gone(valueOf(said, QStringLiteral("runtime")));
        const bool cacheGone = gone(valueOf(said, QStringLiteral("cache")));
        QVERIFY2(suite->endedWell(), qPrintable(lines(said)));

        QCOMPARE(valueOf(said, QStringLiteral("runtime")), runtime);
        QCOMPARE(valueOf(said, QStringLiteral("cache")), cache);
        QCOMPARE(valueOf(said, QStringLiteral("marker")), env.value(Marker));
        QCOMPARE(said.filter(QStringLiteral(" is ignored: ")), QStringList());
        QVERIFY(runtimeGone && cacheGone);
        QVERIFY(holdsNothing(this->temp()));
        QVERIFY(holdsBelowAlone(work()));
    }

    // A marker this suite did not set, as a shell that exported it passes it on, or
    // as it is left from a suite that has ended: the suite says once that it ignores
    // it, makes its own folders and removes them as it ends, and passes on a marker
    // that names its own runtime folder; it makes nothing in the folder the marker
    // names. The folder a marker names must be there, this user's alone, as the suite
    // made it, and hold the stamp the suite left there, a plain file naming it: the
    // session's runtime folder and a home are often this user's alone as well, and a
    // link to a live suite's folder names it otherwise than its stamp does.
    void markerNoSuiteSetIsIgnored_data() {
        QTest::addColumn<QString>("marker");  // "@" the row's folder; "%ended": a suite's that has ended
        QTest::addColumn<QString>("ignored"); // why it is dropped
        QTest::addColumn<QString>("shown");   // the marker as the suite says it; null: as it is
        const auto row = [](const char* tag, const char* marker, const QString& ignored,
                            const char* shown = nullptr) {
            QTest::newRow(tag) << QString::fromUtf8(marker) << ignored << QString::fromUtf8(shown);
        };
        row("a flag", "1", Relative);
        row("empty", "", Relative);
        row("relative, a folder below", "below", Relative);
        row("a suite's that has ended", "%ended", NoFolder);
        row("a file", "@/plain", NoFolder);
        row("a folder open to others", "@/open", NotAlone);
        row("a folder of another user's", "@/others", NotAlone);
        row("a newline", "@/new\nline", NoFolder, "@/new\\nline");
        row("the session's runtime folder", "@/session", NoSuites);
        row("the home", "@/home", NoSuites);
        row("a link to the home", "@/to-home", NoSuites);
        row("a link to this suite's runtime folder", "@/to-ours", NoSuites);
        row("a folder whose stamp is a link", "@/linked", NoSuites);
        row("a folder whose stamp is a pipe", "@/piped", NoSuites);
    }
    void markerNoSuiteSetIsIgnored() {
        QFETCH(QString, marker);
        QFETCH(QString, ignored);
        QFETCH(QString, shown);
        const QString program = QCoreApplication::applicationFilePath();
        const QStringList arguments{QStringLiteral("--report")};
        const auto errors = ChildProcess::Errors::Said;
        if (marker == QLatin1String("%ended")) {
            ChildProcess ended(program, arguments, byHand(temp()), work(), errors);
            QVERIFY(ended.waitForEnd(EndsMs));
            QVERIFY2(ended.endedWell(), qPrintable(lines(ended.said())));
            marker = valueOf(ended.said(), QStringLiteral("marker"));
            QVERIFY2(marker.startsWith(temp() + QLatin1Char('/')), qPrintable(marker));
        }
        marker.replace(QLatin1Char('@'), path());
        if (shown.isNull()) shown = marker;
        shown.replace(QLatin1Char('@'), path());
        const QString open = path() + QStringLiteral("/open");
        const QString others = path() + QStringLiteral("/others");
        constexpr QFile::Permissions Closed = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        // Folders of this user's alone, as a suite makes its own, that no suite made: the
        // session's runtime folder; a home, which holds a cache; folders holding at the
        // stamp's place what reads as a stamp naming them but is no plain file; and links,
        // to the home and to this suite's runtime folder, which holds its stamp.
        const QString session = path() + QStringLiteral("/session");
        const QString home = path() + QStringLiteral("/home");
        const QString toHome = path() + QStringLiteral("/to-home");
        const QString toOurs = path() + QStringLiteral("/to-ours");
        const QString linked = path() + QStringLiteral("/linked");
        const QString piped = path() + QStringLiteral("/piped");
        const auto madeClosed = [](const QString& made) {
            return QDir().mkpath(made) && QFile::setPermissions(made, Closed);
        };
        if (marker == session || marker == linked || marker == piped) QVERIFY(madeClosed(marker));
        if (marker == home || marker == toHome)
            QVERIFY(madeClosed(home) && madeClosed(home + QStringLiteral("/.cache")));
        if (marker == toHome) QVERIFY(QFile::link(home, toHome));
        if (marker == toOurs) QVERIFY(QFile::link(qEnvironmentVariable("XDG_RUNTIME_DIR"), toOurs));
        const QString stamp = marker + QLatin1Char('/') + Marker;
        if (marker == linked) {
            QFile held(path() + QStringLiteral("/held"));
            QVERIFY(held.open(QIODevice::WriteOnly) && held.write(QFile::encodeName(linked)) > 0);
            QVERIFY(QFile::link(held.fileName(), stamp));
        }
        if (marker == piped) QCOMPARE(::mkfifo(QFile::encodeName(stamp).constData(), 0600), 0);
        if (marker == open) {
            QVERIFY(QDir().mkpath(open));
            QVERIFY(QFile::setPermissions(open, Closed | QFile::ReadOther | QFile::ExeOther));
        }
        if (marker == others) {
            if (::geteuid() != 0) QSKIP("a folder of another user's needs the suite to run as root to make");
            const passwd* nobody = ::getpwnam("nobody");
            QVERIFY(nobody);
            QVERIFY(QDir().mkpath(others));
            QVERIFY(QFile::setPermissions(others, Closed));
            QVERIFY(::chown(QFile::encodeName(others).constData(), nobody->pw_uid, nobody->pw_gid) == 0);
        }
        QProcessEnvironment env = byHand(temp());
        env.insert(Marker, marker);
        // What the folder the marker names holds, as the suite started in work() finds it.
        const auto named = [this, &marker] {
            return QDir(QDir(work()).absoluteFilePath(marker))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList before = named();

        ChildProcess suite(program, arguments, env, work(), errors);
        QVERIFY(suite.waitForEnd(EndsMs));
        const QStringList said = suite.said();
        const QString runtime = valueOf(said, QStringLiteral("runtime"));
        const QString cache = valueOf(said, QStringLiteral("cache"));
        const bool runtimeGone = gone(runtime);
        const bool cacheGone = gone(cache);
        QVERIFY2(suite.endedWell(), qPrintable(lines(said)));

        QCOMPARE(said.filter(Marker), QStringList{::ignored(Marker, shown, ignored)});
        for (const QString& own : {runtime, cache})
            QVERIFY2(QFileInfo(own).path() == temp(), qPrintable(own));
        QVERIFY(runtime != cache);
        QCOMPARE(valueOf(said, QStringLiteral("marker")), runtime);
        QVERIFY(runtimeGone && cacheGone);
        QVERIFY(holdsNothing(temp()));
        QVERIFY(holdsBelowAlone(work()));
        QCOMPARE(named(), before);
    }
};

int main(int argc, char** argv) {
    if (argc == 2 && qstrcmp(argv[1], "--report") == 0) return report();
    QCoreApplication app(argc, argv);
    TestSuiteFolders suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_suitefolders.moc"
