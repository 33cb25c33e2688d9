// Every device exchange a user can start, against a unit that loses or delays one
// reply. Whatever goes wrong, the unit ends up holding for each entry either its
// old bytes or the editor's, never a mix with stray requests; a failed read leaves
// the editor's image as it was; the probe afterwards meets a unit that answers its
// identify normally; and the status line and the box say what really happened.
#include "app/Fixture.h"
#include "app/Main.h"
#include "link/DeviceLink.h"
#include "model/DataImage.h"
#include "model/Module1.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/slots/Ctn_Slt.h"
#include "pages/song/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support/SimDevice.h"
#include "ui/Dialogs.h"
#include "ui/PopupMenu.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Module1;

namespace {

enum class Kind { Read, Write };
enum class Fault { DropFirst, DropMiddle, DropLast, LateMiddle };

struct Exchange {
    const char* name;
    Kind kind;
    std::function<void(Main&, ui::DialogScript&)> start;
};

// The menu items and buttons a user picks, by the handlers they run.
const QString ReadItem = QStringLiteral("Read from ZQK-35M");
const QString WriteItem = QStringLiteral("Write to ZQK-35M");

void dump(Main& m, ui::DialogScript& script, int row, int from, int to) {
    const auto& c = m.Ctn_Trn1()->controls();
    c.Dcb_Dump1->setSelectedRow(row);
    if (from >= 0) {
        c.Dcb_Dump2->setSelectedRow(from);
        c.Dcb_Dump3->setSelectedRow(to);
    }
    script.answerOk();
    m.Ctn_Trn1()->Btn_TransDump_Action();
}

const std::vector<Exchange>& exchanges() {
    static const std::vector<Exchange> all{
        {"preset read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Pst1()->Lbx_PstPst_ContextualMenuAction(ReadItem); }},
        {"preset write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Pst1()->Lbx_PstPst_ContextualMenuAction(WriteItem); }},
        {"song read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Ss1()->Lbx_SsSng_ContextualMenuAction(ReadItem); }},
        {"song write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Ss1()->Lbx_SsSng_ContextualMenuAction(WriteItem); }},
        {"setlist read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Ss1()->Lbx_SsSet_ContextualMenuAction(ReadItem); }},
        {"setlist write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Ss1()->Lbx_SsSet_ContextualMenuAction(WriteItem); }},
        {"switch read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Sw1()->Ovl_SwSw_ContextualMenuAction(2, ReadItem); }},
        {"switch write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Sw1()->Ovl_SwSw_ContextualMenuAction(2, WriteItem); }},
        {"global MIDI read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Glb1()->Lbx_GlbMidi_ContextualMenuAction("Read MIDI from ZQK-35M"); }},
        {"global MIDI write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Glb1()->Lbx_GlbMidi_ContextualMenuAction("Write MIDI to ZQK-35M"); }},
        {"global AUDIO read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Glb1()->Lbx_GlbAud_ContextualMenuAction("Read AUDIO from ZQK-35M"); }},
        {"global AUDIO write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Glb1()->Lbx_GlbAud_ContextualMenuAction("Write AUDIO to ZQK-35M"); }},
        {"global OTHERS read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Glb1()->Lbx_GlbOth_ContextualMenuAction("Read OTHERS from ZQK-35M"); }},
        {"global OTHERS write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Glb1()->Lbx_GlbOth_ContextualMenuAction("Write OTHERS to ZQK-35M"); }},
        {"device table read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Slt1()->Lbx_SltDev_ContextualMenuAction("Read DEVICE from ZQK-35M"); }},
        {"device table write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Slt1()->Lbx_SltDev_ContextualMenuAction("Write DEVICE to ZQK-35M"); }},
        {"pedal table read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Slt1()->Lbx_SltXpdl_ContextualMenuAction("Read XPDL from ZQK-35M"); }},
        {"pedal table write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Slt1()->Lbx_SltXpdl_ContextualMenuAction("Write XPDL to ZQK-35M"); }},
        {"SysEx table read", Kind::Read,
         [](Main& m, auto&) {
             m.Ctn_Slt1()->Lbx_SltSys_ContextualMenuAction("Read MIDI SYSEX from ZQK-35M");
         }},
        {"SysEx table write", Kind::Write,
         [](Main& m, auto&) {
             m.Ctn_Slt1()->Lbx_SltSys_ContextualMenuAction("Write MIDI SYSEX to ZQK-35M");
         }},
        {"LOAD", Kind::Read,
         [](Main& m, ui::DialogScript& script) {
             script.answerOk();
             m.Ctn_Trn1()->Btn_TransLoad_Action();
         }},
        {"DUMP of the device area", Kind::Write, [](Main& m, ui::DialogScript& s) { dump(m, s, 5, -1, -1); }},
        {"DUMP of setlists 2 to 4", Kind::Write, [](Main& m, ui::DialogScript& s) { dump(m, s, 3, 1, 3); }},
    };
    return all;
}

bool isFramingRequest(const std::vector<std::uint8_t>& p) {
    return p.size() == 3 && p[0] == 0xF1 && (p[1] == 0x0A || p[1] == 0x0B || p[1] == 0x7F);
}
bool isReadRequest(const std::vector<std::uint8_t>& p) {
    return !p.empty() && p[0] == 0xF2;
}
bool isWriteHeader(const std::vector<std::uint8_t>& p) {
    return p.size() == 6 && p[0] == 0xF3 && p[1] == 0x0E;
}

} // namespace

class TestFaults : public QObject {
    Q_OBJECT

    Main* main = nullptr;
    std::shared_ptr<sim::SimDevice> unit;
    std::unique_ptr<ui::DialogScript> script;
    // The settle waits end as soon as they start: what a test needs is their effect
    // (the wait timer's action), not 300 ms of each.
    QTimer quickSettle;
    DataImage unitBefore{};
    DataImage editorBefore{};

    // A fresh unit holding one pattern and an editor holding another, shown.
    void arrange() {
        unit = sim::SimDevice::install();
        unit->fillPattern(1);
        unitBefore = unit->image();
        auto other = sim::SimDevice::create();
        other->fillPattern(101);
        Image = other->image();
        // Displaying stores its few documented write-backs (the loop order, the
        // setlist-mode limit); the image as shown is the one a failed read must keep.
        main->DisplayLoad();
        editorBefore = Image;
        main->Tmr_Connect_Action();
        main->Tmr_Connect()->stop();
        QCOMPARE(ConnectDevice, std::int64_t(2));
        script = std::make_unique<ui::DialogScript>();
        unit->clearReceived();
    }

  private slots:
    void initTestCase() {
        main = &apptest::openOn();
        auto* wait = main->Ctn_Trn1()->controls().Tmr_Wait;
        quickSettle.callOnTimeout([wait] {
            if (wait->isActive() && wait->interval() > 0) wait->start(0);
        });
        quickSettle.start(1);
    }
    void cleanupTestCase() {
        quickSettle.stop();
        script.reset();
        sim::SimDevice::uninstall();
        Main::destroyInstance();
    }

    void faults_data() {
        QTest::addColumn<int>("exchange");
        QTest::addColumn<int>("fault");
        const char* faultNames[] = {"first reply dropped", "middle reply dropped", "last reply dropped",
                                    "middle reply late"};
        for (int e = 0; e < int(exchanges().size()); ++e)
            for (int f = 0; f < 4; ++f)
                QTest::addRow("%s, %s", exchanges()[std::size_t(e)].name, faultNames[f]) << e << f;
    }

    void faults() {
        QFETCH(int, exchange);
        QFETCH(int, fault);
        const Exchange& x = exchanges()[std::size_t(exchange)];

        // Once without a fault, to learn which reports carry the exchange's data.
        arrange();
        x.start(*main, *script);
        main->Tmr_Connect()->stop();
        std::vector<int> dataReports;
        for (std::size_t n = 0; n < unit->received().size(); ++n)
            if (!isFramingRequest(unit->payload(n))) dataReports.push_back(int(n));
        QVERIFY(!dataReports.empty()); // a song or global read has only one: first, middle and last
        const int at = dataReports[fault == int(Fault::DropFirst)  ? 0
                                   : fault == int(Fault::DropLast) ? dataReports.size() - 1
                                                                   : dataReports.size() / 2];

        arrange();
        const int first = unit->reportCount();
        if (fault == int(Fault::LateMiddle))
            unit->delayReply(first + at);
        else
            unit->dropReply(first + at);
        x.start(*main, *script);
        main->Tmr_Connect()->stop();
        QVERIFY(int(unit->received().size()) > at);
        const auto faulted = unit->payload(std::size_t(at));
        const QString status = main->Lbl_Status()->text();
        const QStringList boxes = script->messages();
        QVERIFY2(!boxes.isEmpty(), "a failure shows a box");
        const QString box = boxes.back();

        if (x.kind == Kind::Read) {
            QVERIFY(Image == editorBefore);
            QVERIFY(status == devlink::ReadingFailedText || status == QStringLiteral("Data Load failed."));
            QVERIFY2(box.contains(QStringLiteral("Nothing in the editor was changed"), Qt::CaseInsensitive),
                     qPrintable(box));
        } else if (isReadRequest(faulted)) {
            // The read of the unit's copy that a write merges into: nothing was written.
            QCOMPARE(status, devlink::WritingFailedText);
            QCOMPARE(box, devlink::NothingWrittenBoxText);
            QVERIFY(unit->image() == unitBefore);
            QVERIFY(Image == editorBefore);
            for (std::size_t n = 0; n < unit->received().size(); ++n)
                QVERIFY(!isWriteHeader(unit->payload(n)));
        } else {
            QVERIFY(status == devlink::WritingFailedText || status == QStringLiteral("Data Dump failed."));
            // Every entry is the unit's old one or the editor's, whole.
            for (const auto& info : Areas)
                for (int e = 0; e < info.entries; ++e) {
                    const auto now = entryBytes(unit->image(), info.code, e);
                    const auto old = entryBytes(unitBefore, info.code, e);
                    const auto mine = entryBytes(Image, info.code, e);
                    QVERIFY2(std::equal(now.begin(), now.end(), old.begin()) ||
                                 std::equal(now.begin(), now.end(), mine.begin()),
                             qPrintable(QStringLiteral("area %1 entry %2").arg(info.code).arg(e)));
                }
            // The entry the reply went missing in was sent whole and no later one was begun.
            int header = at;
            while (!isWriteHeader(unit->payload(std::size_t(header))))
                --header;
            const auto h = unit->payload(std::size_t(header));
            const int area = h[2], entry = h[3] * 256 + h[4];
            const auto sent = entryBytes(unit->image(), area, entry);
            const auto mine = entryBytes(Image, area, entry);
            QVERIFY(std::equal(sent.begin(), sent.end(), mine.begin()));
            for (std::size_t n = std::size_t(header) + 1; n < unit->received().size(); ++n)
                QVERIFY(!isWriteHeader(unit->payload(n)));
            if (status == devlink::WritingFailedText) {
                QCOMPARE(box, devlink::WriteFailedBoxText);
            } else {
                QVERIFY2(box.contains(QStringLiteral("entry %1").arg(entry + 1)), qPrintable(box));
                QVERIFY2(box.contains(QStringLiteral("nothing after it was sent")), qPrintable(box));
            }
        }

        // The next probe tick meets a unit that answers its identify as usual.
        main->Tmr_Connect_Action();
        main->Tmr_Connect()->stop();
        QCOMPARE(ConnectDevice, std::int64_t(2));
        QVERIFY(main->Lbl_Status()->text().startsWith(QStringLiteral("Connected")));
        QCOMPARE(unit->openHandles(), 0);
    }
};

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
