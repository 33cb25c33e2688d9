// Window titles as the window system sees them: each window is shown on a real X
// server (Xvfb) and its title read back with xprop, the way a window manager reads
// it. Qt may change a title on its way to the window system (it appends the
// application's display name on Linux), which no widget-level check would see.
#include "Fixture.h"

#include "app/App.h"
#include "app/WindowCopy.h"
#include "pages/PageHost.h"
#include "viewer/WindowSecret.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The window's title properties as xprop prints them: "_NET_WM_NAME" and "WM_NAME".
QHash<QString, QString> titleProperties(QWidget& w) {
    QHash<QString, QString> out;
    QProcess p;
    p.start(QStringLiteral("xprop"),
            {QStringLiteral("-id"), QString::number(w.winId()), QStringLiteral("-notype"),
             QStringLiteral("_NET_WM_NAME"), QStringLiteral("WM_NAME")});
    if (!p.waitForFinished(10000) || p.exitCode() != 0) return out;
    static const QRegularExpression line(QStringLiteral("^(\\w+) = \"(.*)\"$"),
                                         QRegularExpression::MultilineOption);
    auto it = line.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out.insert(m.captured(1), m.captured(2));
    }
    return out;
}

void checkTitle(QWidget& w, const QString& title) {
    QCOMPARE(w.windowTitle(), title);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QHash<QString, QString> shown = titleProperties(w);
    QCOMPARE(shown.value(QStringLiteral("_NET_WM_NAME")), title);
    QCOMPARE(shown.value(QStringLiteral("WM_NAME")), title);
}

} // namespace

class TestTitles : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "needs an X server: run through CTest (xvfb-run) or with QT_QPA_PLATFORM=xcb");
    }

    void mainWindow() {
        Main& m = apptest::freshMain();
        checkTitle(m, QStringLiteral("ZQK-35M Editor v1.05"));
    }

    void copyDialog_data() {
        QTest::addColumn<qint64>("what");
        QTest::addColumn<QString>("title");
        QTest::newRow("preset") << CopyKind::Preset << "Copy to Preset";
        QTest::newRow("song") << CopyKind::Song << "Copy to Song";
        QTest::newRow("setlist") << CopyKind::Setlist << "Copy to Setlist";
        QTest::newRow("switch") << CopyKind::Switch << "Copy to Switch";
    }
    void copyDialog() {
        QFETCH(qint64, what);
        QFETCH(QString, title);
        Module1::CopyWhat = what;
        WindowCopy& dialog = WindowCopy::instance();
        checkTitle(dialog, title);
        dialog.done(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!WindowCopy::exists());
    }

    void dataViewer() {
        Main& m = apptest::freshMain();
        m.openDataViewer();
        WindowSecret* viewer = WindowSecret::current();
        QVERIFY(viewer);
        checkTitle(*viewer, QStringLiteral("Data Show"));
    }

    void cleanupTestCase() { Main::destroyInstance(); }
};

// The program's own application object, so the titles pass through its settings.
int main(int argc, char** argv) {
    App::prepareProcess();
    App app(argc, argv);
    TestTitles test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_titles.moc"
