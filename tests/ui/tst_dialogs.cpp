#include "Suites.h"

#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using Kind = ui::DialogScript::Kind;

class TestDialogs : public QObject {
    Q_OBJECT
  private slots:
    // Message boxes: OK-only styles answer 1 by themselves; 49 takes its answer.
    void messageBoxes_data();
    void messageBoxes();
    // File dialogs and menus take their answers in order and are recorded.
    void filesAndMenus();
    // The type a save dialog adds to a bare name.
    void defaultSuffix_data();
    void defaultSuffix();
    // Scripts nest: the newest answers, the outer one is back when it goes.
    void nestedScripts();
    // An action runs once while the next dialog is open, after it is recorded and
    // before it is answered; one that no dialog took is left over.
    void actionWhileNextShown();
    // Without a script, a box under the offscreen platform stops the run instead of
    // waiting for a click that never comes.
    // A box the program shows with no title carries the program's name.
    void untitledBoxesNameTheProgram();
    void unscriptedFailsLoudly_data();
    void unscriptedFailsLoudly();
};

void TestDialogs::messageBoxes_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("queued"); // "", "ok", "cancel"
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("left"); // answers still queued afterwards
    QTest::newRow("48 warning") << 48 << "" << 1 << 0;
    QTest::newRow("64 information") << 64 << "" << 1 << 0;
    QTest::newRow("plain") << 0 << "" << 1 << 0;
    QTest::newRow("48 leaves a queued answer for a later 49") << 48 << "cancel" << 1 << 1;
    QTest::newRow("49 OK") << 49 << "ok" << 1 << 0;
    QTest::newRow("49 Cancel") << 49 << "cancel" << 2 << 0;
}

void TestDialogs::messageBoxes() {
    QFETCH(int, style);
    QFETCH(QString, queued);
    QFETCH(int, answer);
    QFETCH(int, left);
    ui::DialogScript script;
    if (queued == "ok") script.answerOk();
    if (queued == "cancel") script.answerCancel();
    QCOMPARE(ui::msgBox("Are you sure?", style, "ZQK-35M"), answer);
    QCOMPARE(script.unusedAnswers(), left);
    QCOMPARE(script.shown().size(), 1);
    const auto& shown = script.shown().first();
    QCOMPARE(shown.kind, Kind::Message);
    QCOMPARE(shown.style, style);
    QCOMPARE(shown.text, QString("Are you sure?"));
    QCOMPARE(shown.title, QString("ZQK-35M"));
}

void TestDialogs::filesAndMenus() {
    ui::DialogScript script;
    script.answerFile("/tmp/a.zrd");
    script.answerFileCancel();
    script.answerFile("/tmp/b.zrd");
    script.answerMenu("Copy to");
    script.answerOk();

    QCOMPARE(ui::openFileDialog("Zrd File (*.zrd)"), QString("/tmp/a.zrd"));
    QCOMPARE(ui::openFileDialog("Zrf File (*.zrf)"), QString());
    QCOMPARE(ui::saveFileDialog("Zrd File (*.zrd)", "edit.zrd"), QString("/tmp/b.zrd"));
    QCOMPARE(ui::chooseFromMenu({"Set to Default", "Copy to"}, QPoint()), QString("Copy to"));
    QCOMPARE(ui::chooseFromMenu({}, QPoint()), QString()); // nothing to offer: no menu, no answer taken
    QCOMPARE(ui::msgBox("Invalid number.", ui::MsgWarning), ui::MsgOk);
    QCOMPARE(ui::msgBox("Load all data?", ui::MsgWarningOkCancel), ui::MsgOk);

    QCOMPARE(script.unusedAnswers(), 0);
    const auto& s = script.shown();
    QCOMPARE(s.size(), 6);
    QCOMPARE(s[0].kind, Kind::OpenFile);
    QCOMPARE(s[0].text, QString("Zrd File (*.zrd)"));
    QCOMPARE(s[1].text, QString("Zrf File (*.zrf)"));
    QCOMPARE(s[2].kind, Kind::SaveFile);
    QCOMPARE(s[2].title, QString("edit.zrd"));
    QCOMPARE(s[3].kind, Kind::Menu);
    QCOMPARE(s[3].items, (QStringList{"Set to Default", "Copy to"}));
    QCOMPARE(script.messages(), (QStringList{"Invalid number.", "Load all data?"}));
}

void TestDialogs::defaultSuffix_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("data file") << "Zrd File (*.zrd)"
                               << "zrd";
    QTest::newRow("firmware file") << "Zrf File (*.zrf)"
                                   << "zrf";
    QTest::newRow("no pattern") << "All files (*)"
                                << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDialogs::defaultSuffix() {
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QCOMPARE(ui::defaultSuffix(filter), suffix);
}

void TestDialogs::nestedScripts() {
    ui::DialogScript outer;
    outer.answerCancel();
    {
        ui::DialogScript inner;
        inner.answerOk();
        QCOMPARE(ui::msgBox("inner", 49), ui::MsgOk);
        QCOMPARE(inner.shown().size(), 1);
    }
    QCOMPARE(ui::DialogScript::current(), &outer);
    QCOMPARE(ui::msgBox("outer", 49), ui::MsgCancel);
    QCOMPARE(outer.messages(), QStringList{"outer"});
}

void TestDialogs::actionWhileNextShown() {
    ui::DialogScript script;
    script.answerCancel();
    QStringList seen; // what the action found shown and still queued
    script.whileNextShown(
        [&] { seen << script.shown().last().text << QString::number(script.unusedAnswers()); });
    QCOMPARE(script.unusedAnswers(), 2);
    QCOMPARE(ui::msgBox("Start a new edit with default setting.", ui::MsgWarningOkCancel), ui::MsgCancel);
    QCOMPARE(seen, (QStringList{"Start a new edit with default setting.", "1"}));
    QCOMPARE(ui::msgBox("Data Load completed.", ui::MsgInformation), ui::MsgOk);
    QCOMPARE(seen.size(), 2); // once only
    QCOMPARE(script.unusedAnswers(), 0);

    int menuRuns = 0;
    script.whileNextShown([&] { ++menuRuns; });
    QCOMPARE(script.unusedAnswers(), 1); // left over until a dialog takes it
    script.answerMenuDismiss();
    QCOMPARE(ui::chooseFromMenu({"Copy to"}, QPoint()), QString());
    QCOMPARE(menuRuns, 1);
    QCOMPARE(script.unusedAnswers(), 0);
}

void TestDialogs::unscriptedFailsLoudly_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");
    QTest::newRow("no script") << "unscripted"
                               << "unscripted message box";
    QTest::newRow("no answer queued") << "empty"
                                      << "no answer queued";
    QTest::newRow("answer of another kind") << "wrongkind"
                                            << "the next answer is for a";
    QTest::newRow("menu pick not offered") << "badpick"
                                           << "holds no item";
}

void TestDialogs::unscriptedFailsLoudly() {
    QFETCH(QString, what);
    QFETCH(QString, message);
    // Runs this executable again in the mode that shows the box (see main()).
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZQK_UI_TEST_SHOW_BOX", what);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    QVERIFY2(child.readAllStandardError().contains(message.toUtf8()), qPrintable(message));
}

int runDialogTests(int argc, char** argv) {
    TestDialogs t;
    return QTest::qExec(&t, argc, argv);
}

// The child side of unscriptedFailsLoudly: shows what the parent asked for.
int showBoxForParent(const QString& what) {
    if (what == "unscripted") return ui::msgBox("Nobody answers this.", ui::MsgWarningOkCancel);
    ui::DialogScript script;
    if (what == "wrongkind") script.answerFile("/tmp/x.zrd");
    if (what == "badpick") {
        script.answerMenu("Paste");
        return ui::chooseFromMenu({"Copy to"}, QPoint()).size();
    }
    return ui::msgBox("Nobody answers this.", ui::MsgWarningOkCancel);
}

void TestDialogs::untitledBoxesNameTheProgram() {
    ui::setProgramTitle(QStringLiteral("ZQK-35M Editor"));
    QCOMPARE(ui::boxTitle(QString()), QStringLiteral("ZQK-35M Editor"));
    QCOMPARE(ui::boxTitle(QStringLiteral("Copy to Song")), QStringLiteral("Copy to Song"));
    ui::setProgramTitle(QString());
}

#include "tst_dialogs.moc"
