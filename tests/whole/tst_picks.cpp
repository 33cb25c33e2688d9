// Every pick of every page stores only the bytes it names: a byte of the same record
// that changed behind the page's back (as the data viewer's Edit changes it, the
// page not told) survives the pick, and nothing else of the image moves. Then the
// viewer's real Edit beside the switch page, editing in both.
#include "app/Main.h"
#include "model/DataImage.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "model/Module1.h"
#include "support/ImageDiff.h"
#include "support/PageRig.h"
#include "ui/Controls.h"
#include "ui/List.h"
#include "ui/PopupMenu.h"
#include "viewer/WindowSecret.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <vector>

using namespace Module1;

namespace {

// Which record a row edits: an area entry, or one entry of a slot table.
enum class Table { Area, Dev, Xpdl, Sys };
struct Record {
    Table table = Table::Area;
    int area = 0;
    int entry = 0;
};

std::span<std::uint8_t> bytesOf(DataImage& image, const Record& r) {
    switch (r.table) {
    case Table::Dev:
        return slotEntry(image.DataDev, r.entry);
    case Table::Xpdl:
        return slotEntry(image.DataXpdl, r.entry);
    case Table::Sys:
        return slotEntry(image.DataSys, r.entry);
    case Table::Area:
        break;
    }
    return entryBytes(image, r.area, r.entry);
}

struct Byte {
    int offset;
    int value;
};

// The 16 bytes a typed title stores.
std::vector<Byte> titleBytes(int at, const char* text) {
    std::vector<Byte> bytes;
    const std::string s(text);
    for (int i = 0; i < TitleBytes; ++i)
        bytes.push_back({at + i, i < int(s.size()) ? s[std::size_t(i)] : TitlePad});
    return bytes;
}

// One pick. `prep` goes into the record before the page shows it (as a file would
// bring it); `steps` select what the pick edits; `behind` is written straight into
// the image after them; `picked` is what the pick stores, every other byte of the
// image stays as it was. Steps and picks, by control name:
//   "Name"         a click (button, check box, lamp, oval)
//   "Name:n"       list row n clicked, or pop-up entry n picked
//   "Name*n"       list row n double-clicked
//   "Name=text"    the field's text replaced by typing `text`
//   "Name@c=text"  cell c of the list's selected row edited to `text`
struct Pick {
    const char* name;
    int page; // the page button
    Record record;
    std::vector<Byte> prep;
    std::vector<const char*> steps;
    const char* pick;
    std::vector<Byte> behind;
    std::vector<Byte> picked;
};

constexpr int PstPage = 1, SsPage = 2, SwPage = 3, GlbPage = 4, SltPage = 5;

// PAGE 2, switch 1: a Link IA switch on Loop.1 with a red LED, its hold half None.
constexpr int SwRow = 10;
const std::vector<const char*> SwSelect{"Btn_SwPgUp", "Ovl_SwSw01"};
std::vector<const char*> swSteps(std::vector<const char*> more) {
    std::vector<const char*> s = SwSelect;
    s.insert(s.end(), more.begin(), more.end());
    return s;
}
constexpr int SwMsg0 = SwHalf::Midi; // message 1 of the press half
constexpr int SwMsg2 = SwHalf::Midi + 2 * SwHalf::MidiBytes;

const std::vector<Pick>& picks() {
    static const std::vector<Pick> table = [] {
        const Record preset{Table::Area, AreaPst, 3};
        const Record song{Table::Area, AreaSng, 4};
        const Record setlist{Table::Area, AreaSet, 6};
        const Record sw{Table::Area, AreaSw, SwRow};
        const Record pageTitles{Table::Area, AreaPgTtl, 0};
        const Record global{Table::Area, AreaGlb, 0};
        const Record device{Table::Dev, 0, 2};
        const Record pedal{Table::Xpdl, 0, 3};
        const Record sysex{Table::Sys, 0, 4};
        const int pstMsg0 = PstRec::midi(0);
        const int pstMsg2 = PstRec::midi(2);
        // clang-format off
        return std::vector<Pick>{
        // PRESET: preset 4
        {"preset title", PstPage, preset, {}, {"Lbx_PstPst:3"}, "Txf_PstPstTtl=Abc",
         {{PstRec::Tempo, 77}}, titleBytes(PstRec::Title, "Abc")},
        {"preset tempo", PstPage, preset, {}, {"Lbx_PstPst:3"}, "Dcb_PstBpm:10",
         {{PstRec::Xpdl, 5}}, {{PstRec::Tempo, 10 + BpmListOffset}}},
        {"preset pedal", PstPage, preset, {}, {"Lbx_PstPst:3"}, "Dcb_PstXpdl:2",
         {{PstRec::Tempo, 77}}, {{PstRec::Xpdl, 2}}},
        // the IA lamp of switch 1 on switch page 2: one bit of its word
        {"preset IA lamp", PstPage, preset, {}, {"Lbx_PstPst:3", "Btn_PstPgUp"}, "Ovl_PstSw01",
         {{PstRec::iaWord(0, 1), 0x40}}, {{PstRec::iaWord(0, 1), 0x41}}},
        {"preset HOLD box", PstPage, preset, {}, {"Lbx_PstPst:3"}, "Cbx_PstHldSw",
         {{PstRec::Tempo, 77}}, {}},
        {"preset keep box", PstPage, preset, {}, {"Lbx_PstPst:3"}, "Cbx_PstKeep",
         {{PstRec::Tempo, 77}}, {}},
        {"preset MIDI type", PstPage, preset, {}, {"Lbx_PstPst:3", "Lbx_PstMidi:2"}, "Dcb_PstMidi1:2",
         {{pstMsg2 + PstRec::MidiBytes + PstRec::MsgB1, 77}},
         {{pstMsg2, MsgCc}, {pstMsg2 + 1, 0}, {pstMsg2 + 2, 0}, {pstMsg2 + 3, 0}}},
        {"preset MIDI program", PstPage, preset, {}, {"Lbx_PstPst:3", "Lbx_PstMidi:0"}, "Dcb_PstMidi3:9",
         {{pstMsg0 + PstRec::MsgB1, 5}}, {{pstMsg0 + PstRec::MsgB2, 9}}},
        // SONG/SETLIST: song 5, its slot 2; setlist 7, its slot 3
        {"song title", SsPage, song, {}, {"Lbx_SsSng:4"}, "Txf_SsSngTtl=Abc",
         {{SngRec::slot(0) + SngRec::SlotReserved, 77}}, titleBytes(SngRec::Title, "Abc")},
        {"song slot tempo", SsPage, song, {}, {"Lbx_SsSng:4", "Lbx_SsPstInSng:1"}, "Dcb_SngBpm:5",
         {{SngRec::slot(1) + SngRec::SlotReserved, 77}}, {{SngRec::slot(1) + SngRec::SlotTempo, 5 + BpmListOffset}}},
        {"song slot preset", SsPage, song, {}, {"Lbx_SsSng:4", "Lbx_SsPstInSng:1"}, "Lbx_SsAvPst*300",
         {{SngRec::slot(1) + SngRec::SlotTempo, 77}},
         {{SngRec::slot(1) + SngRec::SlotPstHi, 300 / 256}, {SngRec::slot(1) + SngRec::SlotPstLo, 300 % 256}}},
        {"setlist title", SsPage, setlist, {}, {"Lbx_SsSet:6"}, "Txf_SsSetTtl=Abc",
         {{SetRec::slot(0) + SetRec::SlotSngLo, 3}}, titleBytes(SetRec::Title, "Abc")},
        {"setlist slot song", SsPage, setlist, {}, {"Lbx_SsSet:6", "Lbx_SsSngInSet:2"}, "Lbx_SsAvSng*700",
         {{SetRec::slot(3) + SetRec::SlotSngLo, 77}},
         {{SetRec::slot(2) + SetRec::SlotSngHi, 700 / 256}, {SetRec::slot(2) + SetRec::SlotSngLo, 700 % 256}}},
        // SWITCH: PAGE 2, switch 1
        {"switch title", SwPage, sw, {}, SwSelect, "Txf_SwSw01=Abc",
         {{SwHalf::Audio + 1, 5}}, titleBytes(SwRec::Title, "Abc")},
        {"page title", SwPage, pageTitles, {}, SwSelect, "TxF_SwPgTtl=Abc",
         {{PgTtlRec::title(0), 'Z'}}, titleBytes(PgTtlRec::title(1), "Abc")},
        {"switch half", SwPage, sw, {}, SwSelect, "Dcb_SwProp1:1",
         {{SwHalf::Audio + 1, 5}}, {}},
        // a new type clears its half, the other half and the title stay
        {"switch type", SwPage, sw, {}, SwSelect, "Dcb_SwProp2:3",
         {{SwRec::Hold + SwHalf::Reserved, 77}},
         {{SwHalf::Type, SwTapTempo}, {SwHalf::TypeMark, SwTypeMarkSet}, {SwHalf::Led, 0}, {SwHalf::Audio, 0}}},
        {"switch LED", SwPage, sw, {}, SwSelect, "Dcb_SwProp3:1",
         {{SwHalf::Audio + 1, 5}}, {{SwHalf::Led, 1}}},
        // the IA fields are bits of one byte: the others keep theirs
        {"switch SW action", SwPage, sw, {}, SwSelect, "Dcb_SwProp4:1",
         {{SwHalf::Param, 0x20}}, {{SwHalf::Param, 0x21}}},
        {"switch Pst Change", SwPage, sw, {}, SwSelect, "Dcb_SwProp5:1",
         {{SwHalf::Param, 0x20}}, {{SwHalf::Param, 0x22}}},
        {"switch group", SwPage, sw, {}, SwSelect, "Dcb_SwProp6:2",
         {{SwHalf::Param, 0x01}}, {{SwHalf::Param, 0x41}}},
        {"audio assign", SwPage, sw, {}, swSteps({"Lbx_SwAud:0"}), "Dcb_SwAud1:6",
         {{SwHalf::Audio + 1, 5}}, {{SwHalf::Audio, 6}}},
        {"audio polarity", SwPage, sw, {}, swSteps({"Lbx_SwAud:0"}), "Dcb_SwAud2:1",
         {{SwHalf::Audio + 1, 5}}, {{SwHalf::Audio, 1 | AudReverse}}},
        {"switch MIDI type", SwPage, sw, {}, swSteps({"Lbx_SwMidi:0"}), "Dcb_SwMidi1:2",
         {{SwHalf::Audio + 1, 5}, {SwMsg2 + SwHalf::MsgOff, 5}},
         {{SwMsg0, MsgCc}, {SwMsg0 + 1, 0}, {SwMsg0 + 2, 0}, {SwMsg0 + 3, 0}, {SwMsg0 + 4, 0}}},
        {"switch MIDI device", SwPage, sw, {{SwMsg0, MsgCc}}, swSteps({"Lbx_SwMidi:0"}), "Dcb_SwMidi2:3",
         {{SwMsg0 + SwHalf::MsgB2, 77}}, {{SwMsg0 + SwHalf::MsgB1, 3}}},
        {"switch MIDI number", SwPage, sw, {{SwMsg0, MsgCc}}, swSteps({"Lbx_SwMidi:0"}), "Dcb_SwMidi3:64",
         {{SwMsg0 + SwHalf::MsgB1, 3}}, {{SwMsg0 + SwHalf::MsgB2, 64}}},
        {"switch MIDI on value", SwPage, sw, {{SwMsg0, MsgCc}}, swSteps({"Lbx_SwMidi:0"}), "Dcb_SwMidi4:100",
         {{SwMsg0 + SwHalf::MsgOff, 5}}, {{SwMsg0 + SwHalf::MsgOn, 100}}},
        {"switch MIDI off value", SwPage, sw, {{SwMsg0, MsgCc}}, swSteps({"Lbx_SwMidi:0"}), "Dcb_SwMidi5:128",
         {{SwMsg0 + SwHalf::MsgOn, 7}}, {{SwMsg0 + SwHalf::MsgOff, ValueNone}}},
        // GLOBAL
        {"global MIDI", GlbPage, global, {}, {"Lbx_GlbMidi:3"}, "Dcb_GlbMidi3:100",
         {{GlbRec::TempoOff, 5}}, {{GlbRec::TempoOn, 100}}},
        {"global AUDIO", GlbPage, global, {}, {"Lbx_GlbAud:1"}, "Dcb_GlbAud:1",
         {{GlbRec::Clickless, 1}}, {{GlbRec::In2, 1}}},
        {"global OTHERS", GlbPage, global, {}, {"Lbx_GlbOth:1"}, "Dcb_GlbOth:1",
         {{GlbRec::LcdBrightness, 3}}, {{GlbRec::SecondPress, 1}}},
        // SLOTS: device 3, pedal 4, SysEx 5
        {"device port", SltPage, device, {}, {"Lbx_SltDev:2"}, "Dcb_SltDev1:1",
         {{DevRec::Reserved, 77}}, {{DevRec::Port, 1}}},
        {"device offset", SltPage, device, {}, {"Lbx_SltDev:2"}, "Dcb_SltDev3:1",
         {{DevRec::Channel, 5}}, {{DevRec::PcOffset, 1}}},
        {"device title", SltPage, device, {}, {"Lbx_SltDev:2"}, "Txf_SltDevTtl=Abc",
         {{DevRec::Port, 1}}, titleBytes(DevRec::Title, "Abc")},
        {"pedal rate", SltPage, pedal, {}, {"Lbx_SltXpdl:3"}, "Dcb_SltXpdl6:7",
         {{XpdlRec::Reserved, 77}}, {{XpdlRec::Rate, 7}}},
        {"pedal title", SltPage, pedal, {}, {"Lbx_SltXpdl:3"}, "Txf_SltXpdlTtl=Abc",
         {{XpdlRec::Rate, 9}}, titleBytes(XpdlRec::Title, "Abc")},
        // list column c shows SysEx byte c - 2
        {"SysEx byte", SltPage, sysex, {}, {"Lbx_SltSys:4"}, "Lbx_SltSys@7=12",
         {{SysRec::Data + 6, 0x33}}, {{SysRec::Data + 5, 0x12}}},
        {"SysEx title", SltPage, sysex, {}, {"Lbx_SltSys:4"}, "Txf_SltSysTtl=Abc",
         {{SysRec::Data, 0x10}}, titleBytes(SysRec::Title, "Abc")},
        };
        // clang-format on
    }();
    return table;
}

} // namespace

class TstPicks : public QObject {
    Q_OBJECT

    using Rig = pagerig::Rig<Ctn_Pst>;
    Rig p;

    template <class T> T* control(const QString& name) const {
        T* t = qobject_cast<T*>(p.main->findChild<QWidget*>(name));
        if (!t) qFatal("no control %s of that kind", qPrintable(name));
        return t;
    }
    // The field's text replaced by the typed `text`, one key at a time.
    static void typeInto(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        Rig::type(field, text);
    }
    // One step or pick as the user makes it (the forms are listed beside Pick).
    void act(const QString& step) {
        const qsizetype at = step.indexOf(QRegularExpression(QStringLiteral("[:*=@]")));
        const QString name = step.left(at);
        if (at < 0) {
            QWidget* w = p.main->findChild<QWidget*>(name);
            if (!w) qFatal("no control %s", qPrintable(name));
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                button->click();
            else
                QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
            return;
        }
        const QChar how = step[at];
        const QString arg = step.mid(at + 1);
        if (how == ':') {
            QWidget* w = p.main->findChild<QWidget*>(name);
            if (auto* list = qobject_cast<ui::List*>(w))
                Rig::clickRow(list, arg.toInt());
            else
                control<ui::PopupMenu>(name)->setSelectedRow(arg.toInt());
        } else if (how == '*') {
            Rig::doubleClickRow(control<ui::List>(name), arg.toInt());
        } else if (how == '=') {
            typeInto(control<QLineEdit>(name), arg);
        } else {
            auto* list = control<ui::List>(name);
            const QStringList cell = arg.split('=');
            Rig::clickCell(list, list->selectedRow(), cell[0].toInt());
            QLineEdit* editor = Rig::editor(list);
            QVERIFY(editor);
            typeInto(editor, cell[1]);
            QPointer<QLineEdit> typedInto(editor);
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_VERIFY(!typedInto || !typedInto->isVisible());
        }
    }

    WindowSecret& openViewer() {
        p.main->openDataViewer();
        WindowSecret* viewer = WindowSecret::current();
        if (!viewer) qFatal("the data viewer did not open");
        return *viewer;
    }
    // The viewer's Edit: one value into one byte of the chosen record.
    static void viewerEdit(WindowSecret& viewer, int area, int address, int offset, int value) {
        const WindowSecret::Controls& v = viewer.controls();
        v.Dcb_SdArea->setSelectedRow(area);
        v.Dcb_SdAddress->setSelectedRow(address);
        v.Dcb_SdData1->setSelectedRow(offset);
        v.Dcb_SdData2->setSelectedRow(value);
        v.Btn_SdEdit->click();
    }
    // What the viewer's list shows for byte `offset` of its record.
    static QString viewerCell(WindowSecret& viewer, int offset) {
        return viewer.controls().Lbx_ShowData->cell(offset / 16, offset % 16);
    }

  private slots:
    void init() { p = Rig::open<Rig>(&Main::Ctn_Pst1); }
    void cleanup() { p.close(); }

    void pickStoresOnlyItsBytes_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < picks().size(); ++i)
            QTest::newRow(picks()[i].name) << int(i);
    }
    void pickStoresOnlyItsBytes() {
        QFETCH(int, index);
        const Pick& pick = picks()[std::size_t(index)];
        if (!pick.prep.empty()) {
            for (const Byte& b : pick.prep)
                bytesOf(Image, pick.record)[std::size_t(b.offset)] = std::uint8_t(b.value);
            p.main->DisplayLoad();
        }
        p.main->ActMainBtn(pick.page);
        for (const char* step : pick.steps)
            act(QString::fromLatin1(step));
        for (const Byte& b : pick.behind)
            bytesOf(Image, pick.record)[std::size_t(b.offset)] = std::uint8_t(b.value);
        auto want = std::make_unique<DataImage>(Image);
        for (const Byte& b : pick.picked)
            bytesOf(*want, pick.record)[std::size_t(b.offset)] = std::uint8_t(b.value);

        act(QString::fromLatin1(pick.pick));

        QVERIFY2(Image == *want, qPrintable(imagediff::firstDifference(*want, Image)));
        QVERIFY(p.script->messages().isEmpty());
    }

    // The viewer open beside the SWITCH page, editing the record the page shows:
    // each side's bytes stay, and a write sends both.
    void viewerBesideTheSwitchPage() {
        p.main->ActMainBtn(SwPage);
        for (const char* step : SwSelect)
            act(QString::fromLatin1(step));
        WindowSecret& viewer = openViewer();
        viewerEdit(viewer, AreaSw, SwRow, SwHalf::Audio + 1, 5);
        viewerEdit(viewer, AreaSw, SwRow, SwMsg2 + SwHalf::MsgOff, 5);
        auto& rec = DataSw[SwRow];

        act(QStringLiteral("Lbx_SwAud:0"));
        Rig::choose(control<ui::PopupMenu>("Dcb_SwAud2"), QStringLiteral("Reverse"));
        QCOMPARE(int(rec[SwHalf::Audio]), 1 | AudReverse);
        QCOMPARE(int(rec[SwHalf::Audio + 1]), 5);

        act(QStringLiteral("Lbx_SwMidi:0"));
        Rig::choose(control<ui::PopupMenu>("Dcb_SwMidi1"), QStringLiteral("CC"));
        QCOMPARE(int(rec[SwMsg0]), MsgCc);
        QCOMPARE(int(rec[SwHalf::Audio + 1]), 5);
        QCOMPARE(int(rec[SwMsg2 + SwHalf::MsgOff]), 5);

        // The viewer, shown again, lists the page's bytes and its own.
        viewer.controls().Btn_SdShow->click();
        QCOMPARE(viewerCell(viewer, SwHalf::Audio), QStringLiteral("008 : 129"));
        QCOMPARE(viewerCell(viewer, SwHalf::Audio + 1), QStringLiteral("009 : 005"));
        QCOMPARE(viewerCell(viewer, SwMsg0), QStringLiteral("016 : 002"));

        // Once more the other way round: the viewer names a device, the page picks a value.
        viewerEdit(viewer, AreaSw, SwRow, SwMsg0 + SwHalf::MsgB1, 3);
        Rig::choose(control<ui::PopupMenu>("Dcb_SwMidi4"), QStringLiteral("100"));
        QCOMPARE(int(rec[SwMsg0 + SwHalf::MsgOn]), 100);
        QCOMPARE(int(rec[SwMsg0 + SwHalf::MsgB1]), 3);

        // A write carries both sides' bytes to the unit.
        const auto record = rec;
        ui::Oval* oval = control<ui::Oval>("Ovl_SwSw01");
        const QPoint centre = oval->rect().center();
        listdriver::pickFromMenu(*p.script, QStringLiteral("Write to ZQK-35M"), [oval, centre] {
            QTest::mousePress(oval, Qt::RightButton, Qt::NoModifier, centre);
            QContextMenuEvent e(QContextMenuEvent::Mouse, centre, oval->mapToGlobal(centre));
            QApplication::sendEvent(oval, &e);
            QTest::mouseRelease(oval, Qt::RightButton, Qt::NoModifier, centre);
        });
        p.holdProbe();
        QCOMPARE(p.status(), QStringLiteral("Writing completed."));
        QVERIFY(p.unit->image().DataSw[SwRow] == record);
        viewer.close();
    }
};

QTEST_MAIN(TstPicks)
#include "tst_picks.moc"
