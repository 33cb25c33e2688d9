// The program's own start and end: the application object with its version data,
// the one main window, and the event loop ending when that window closes.
#include "app/App.h"
#include "app/Main.h"
#include "model/Module1.h"

#include <QTimer>
#include <QtTest>

class TestStart : public QObject {
    Q_OBJECT

  private slots:
    // The version data the application object holds; nothing in the program reads
    // them back, so only this check sees a wrong one.
    void versionData() {
        QCOMPARE(App::MajorVersion, 1);
        QCOMPARE(App::MinorVersion, 0);
        QCOMPARE(App::BugVersion, 5);
        QCOMPARE(App::StageCode, 0); // development
        QCOMPARE(App::NonReleaseVersion, 0);
        QCOMPARE(QString::fromLatin1(App::LongVersion), QStringLiteral("VELQUOR LAB"));
        QCOMPARE(QString::fromLatin1(App::ShortVersion), QStringLiteral("1.05"));
        QCOMPARE(QString::fromLatin1(App::PackageInfo), QString());
    }

    void programStartsAndEndsWithItsWindow() {
        int argc = 2;
        char name[] = "zqk35m-editor";
        char dataFile[] = "dropped.zrd";
        char* argv[] = {name, dataFile, nullptr};
        App::prepareProcess();
        App app(argc, argv);
        QCOMPARE(App::instance(), &app);
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.05"));
        // Unset, so the window system is given the window titles as they are.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("VELQUOR LAB"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("zqk35m-editor"));

        // A file named on the command line is not opened: the image is the factory one.
        Module1::TtlPst[0] = "stale";
        Main& window = Main::instance();
        window.Tmr_Open()->stop();
        window.Tmr_Connect()->stop();
        QCOMPARE(Module1::TtlPst[0], std::string("Preset.001"));
        QCOMPARE(&Main::instance(), &window);

        QTimer::singleShot(0, &window, [&window] { window.close(); });
        QCOMPARE(app.exec(), 0);
        QCOMPARE(Module1::ForceQuit, 1);
        Main::destroyInstance();
        QVERIFY(!Main::exists());
    }
};

QTEST_APPLESS_MAIN(TestStart)
#include "tst_start.moc"
