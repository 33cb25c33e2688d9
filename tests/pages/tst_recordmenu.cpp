// The record lists' context menu (presets, songs, setlists, switches): which items
// each connection state offers, and which action a chosen text runs. The song and
// setlist suites never open the menu in update mode; this table holds it for all four.
#include "link/LinkHost.h"
#include "pages/RecordMenu.h"

#include <QTest>

class TestRecordMenu : public QObject {
    Q_OBJECT
  private slots:
    void items_data() {
        QTest::addColumn<qint64>("state");
        QTest::addColumn<QStringList>("items");
        const QStringList local{"Set to Default", "Copy to"};
        QTest::newRow("not connected") << qint64(devlink::NotConnected) << local;
        QTest::newRow("update mode") << qint64(devlink::UpdateMode) << local;
        QTest::newRow("normal mode") << qint64(devlink::NormalMode)
                                     << QStringList{"Read from ZQK-35M", "Write to ZQK-35M", "Set to Default",
                                                    "Copy to"};
    }
    void items() {
        QFETCH(qint64, state);
        QFETCH(QStringList, items);
        QCOMPARE(RecordMenu::items(state), items);
    }

    // Exactly one action for each item, and none for a text no item has, such as
    // another list's device item.
    void act_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("ran");
        QTest::newRow("read") << "Read from ZQK-35M" << QStringList{"read"};
        QTest::newRow("write") << "Write to ZQK-35M" << QStringList{"write"};
        QTest::newRow("default") << "Set to Default" << QStringList{"default"};
        QTest::newRow("copy") << "Copy to" << QStringList{"copy"};
        QTest::newRow("empty text") << "" << QStringList{};
        QTest::newRow("a global list's item") << "Read MIDI from ZQK-35M" << QStringList{};
    }
    void act() {
        QFETCH(QString, item);
        QFETCH(QStringList, ran);
        QStringList log;
        RecordMenu::act(item, {.read = [&] { log << "read"; },
                               .write = [&] { log << "write"; },
                               .setDefault = [&] { log << "default"; },
                               .copy = [&] { log << "copy"; }});
        QCOMPARE(log, ran);
    }
};

QTEST_APPLESS_MAIN(TestRecordMenu)
#include "tst_recordmenu.moc"
