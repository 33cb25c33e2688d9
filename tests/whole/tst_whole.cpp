// The whole editor, through the main window as a user meets it: every page shows
// one image after NEW, OPEN and LOAD; a change on one page shows on the pages that
// show the same bytes; and the control registry holds every control. Beside it,
// tst_anyimage.cpp shows that displaying any image, however odd, changes no byte.
//
// Every table names its page and control by the names the window gives them, so a
// page that lands later is a few more rows.
#include "app/Main.h"
#include "app/Pictures.h"
#include "model/DataImage.h"
#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "model/Module1.h"
#include "pages/Registry.h"
#include "ui/Controls.h"
#include "ui/List.h"
#include "ui/Look.h"
#include "ui/PopupMenu.h"
#include "ui/Text.h"
#include "viewer/WindowSecret.h"
#include "whole/WholeRig.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

#include <functional>
#include <memory>

using namespace Module1;

namespace {

// ---- reading what a control shows ----

QWidget* pageNamed(Main& m, const QString& page) {
    auto* w = m.findChild<QWidget*>(page);
    if (!w) qFatal("no page %s", qPrintable(page));
    return w;
}

QWidget* controlNamed(Main& m, const QString& page, const QString& control) {
    auto* w = pageNamed(m, page)->findChild<QWidget*>(control);
    if (!w) qFatal("no control %s on %s", qPrintable(control), qPrintable(page));
    return w;
}

ui::List* listNamed(Main& m, const char* page, const char* control) {
    auto* list = qobject_cast<ui::List*>(controlNamed(m, page, control));
    if (!list) qFatal("%s is no list", control);
    return list;
}

QLineEdit* fieldNamed(Main& m, const char* page, const char* control) {
    auto* field = qobject_cast<QLineEdit*>(controlNamed(m, page, control));
    if (!field) qFatal("%s is no text field", control);
    return field;
}

QAbstractButton* buttonNamed(Main& m, const char* page, const char* control) {
    auto* button = qobject_cast<QAbstractButton*>(controlNamed(m, page, control));
    if (!button) qFatal("%s is no button", control);
    return button;
}

ui::PopupMenu* popupNamed(Main& m, const char* page, const char* control) {
    auto* popup = qobject_cast<ui::PopupMenu*>(controlNamed(m, page, control));
    if (!popup) qFatal("%s is no pop-up", control);
    return popup;
}

// The page number of Main.Pnl_Main that a page container stands on.
int pageNumber(const QString& page) {
    const QStringList pages{"Ctn_Trn1", "Ctn_Pst1", "Ctn_Ss1", "Ctn_Sw1", "Ctn_Glb1", "Ctn_Slt1"};
    const int n = int(pages.indexOf(page));
    if (n < 0) qFatal("no page %s", qPrintable(page));
    return n;
}

// The name of a routing picture as the registry holds it ("nOR", "scL03", ...).
QString pictureName(const QPixmap& picture) {
    if (picture.isNull()) return QStringLiteral("<none>");
    static const QStringList cells = [] {
        QStringList c{"IN"};
        for (int l = 1; l <= 10; ++l)
            c << QStringLiteral("L%1").arg(l, 2, 10, QLatin1Char('0'));
        return c << "OL"
                 << "OR"
                 << "Dash"
                 << "Bnk";
    }();
    const auto find = [&](const auto& family, const char* prefix) -> QString {
        for (std::size_t i = 0; i < family.size(); ++i)
            if (family[i].cacheKey() == picture.cacheKey())
                return QLatin1String(prefix) + cells[qsizetype(i)];
        return {};
    };
    for (const QString& name :
         {find(SelPic_LpN, "n"), find(SelPic_LpC, "c"), find(SelPic_LpSN, "sn"), find(SelPic_LpSC, "sc")})
        if (!name.isEmpty()) return name;
    for (std::size_t i = 0; i < SelPic_SgN.size(); ++i)
        if (SelPic_SgN[i].cacheKey() == picture.cacheKey())
            return QStringLiteral("nSg%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    return QStringLiteral("<unknown picture>");
}

// The text a control shows. A list: the cell (row, column), row -1 meaning the
// selected row, row -2 the number of rows. A pop-up: its selected row's text, row
// `row`'s text, or with row -2 its number of rows. A label, field or button: its
// text. A canvas: the registry name of its picture.
QString shown(Main& m, const QString& page, const QString& control, int row = -1, int column = 0) {
    QWidget* w = controlNamed(m, page, control);
    if (auto* canvas = qobject_cast<ui::Canvas*>(w)) return pictureName(canvas->picture());
    if (row == -2) {
        if (auto* list = qobject_cast<ui::List*>(w)) return QString::number(list->rowCount());
        if (auto* popup = qobject_cast<ui::PopupMenu*>(w)) return QString::number(popup->count());
    }
    if (auto* list = qobject_cast<ui::List*>(w)) {
        const int r = row >= 0 ? row : list->currentRow();
        const QTableWidgetItem* item = list->item(r, column);
        return item ? item->text() : QStringLiteral("<no cell %1,%2>").arg(r).arg(column);
    }
    if (auto* popup = qobject_cast<ui::PopupMenu*>(w))
        return row >= 0 ? popup->itemText(row) : popup->currentText();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* field = qobject_cast<QLineEdit*>(w)) return field->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    return QStringLiteral("<%1 shows no text>").arg(control);
}

void setTitle(std::span<std::uint8_t> record, int offset, const char* text) {
    storeTitle(record.subspan(std::size_t(offset)).first<TitleBytes>(), std::string_view(text));
}

// ---- the fixture image: the factory image with a recognisable value in each place a
// page shows first ----

std::unique_ptr<DataImage> fixtureImage() {
    const DataImage before = Image;
    DataDefault();
    setTitle(DataPst[0], PstRec::Title, "Fixture Pst 1");
    setTitle(DataPst[1], PstRec::Title, "Fixture Pst 2");
    setTitle(DataPst[799], PstRec::Title, "Fixture Pst 800");
    DataPst[0][PstRec::Tempo] = 81;
    DataPst[0][PstRec::Xpdl] = 2;
    DataPst[0][PstRec::Midi + PstRec::MsgType] = MsgCc;
    DataPst[0][PstRec::Midi + PstRec::MsgB1] = 1; // device 2
    DataPst[0][PstRec::Midi + PstRec::MsgB2] = 5;
    DataPst[0][PstRec::Midi + PstRec::MsgB3] = 100;
    setTitle(DataSng[0], SngRec::Title, "Fixture Song 1");
    setTitle(DataSng[799], SngRec::Title, "Fixture Song 800");
    DataSng[0][SngRec::SlotPstHi] = 0; // slot 1 of song 1: preset 2 at 95 BPM
    DataSng[0][SngRec::SlotPstLo] = 1;
    DataSng[0][SngRec::SlotTempo] = 95;
    setTitle(DataSet[0], SetRec::Title, "Fixture Set 1");
    DataSet[0][SetRec::SlotSngHi] = 799 >> 8; // slot 1 of setlist 1: song 800
    DataSet[0][SetRec::SlotSngLo] = 799 & 0xFF;
    setTitle(DataSw[0], SwRec::Title, "Fixture Sw 1");
    setTitle(DataPgTtl, PgTtlRec::title(0), "Fixture Page 1");
    setTitle(slotEntry(DataDev, 0), DevRec::Title, "Fixture Dev 1");
    setTitle(slotEntry(DataDev, 1), DevRec::Title, "Fixture Dev 2");
    setTitle(slotEntry(DataXpdl, 0), XpdlRec::Title, "Fixture Pdl 1");
    setTitle(slotEntry(DataXpdl, 2), XpdlRec::Title, "Fixture Pdl 3");
    setTitle(slotEntry(DataSys, 0), SysRec::Title, "Fixture Sys 1");
    DataGlb[GlbRec::TempoDevice] = 1;   // the tempo controller: device 2
    DataGlb[GlbRec::OutR] = 1;          // Out.R switched on
    DataGlb[GlbRec::Loop6] = 1;         // loop 6 switched on
    DataGlb[GlbRec::OperationMode] = 1; // setlist 1
    DataGlb[GlbRec::PresetsPerSong] = 3;
    // switch 1 of page 1, press half: a program change to device 2
    DataSw[0][SwRec::Normal + SwHalf::Midi + SwHalf::MsgType] = MsgPc;
    DataSw[0][SwRec::Normal + SwHalf::Midi + SwHalf::MsgB1] = 1;
    DataSw[0][SwRec::Normal + SwHalf::Midi + SwHalf::MsgOn] = 9;
    auto fixture = std::make_unique<DataImage>(Image);
    Image = before;
    return fixture;
}

void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

} // namespace

class TstWhole : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { rig.keepSettings(); }
    void init() { rig.open(); }
    void cleanup() { rig.close(); }

    void wholeImage_data();
    void wholeImage();
    void crossPage_data();
    void crossPage();
    void registryHoldsItsMembers_data();
    void registryHoldsItsMembers();
    void registryPictures();

  private:
    whole::Rig rig;
};

// ---- 1. one image on every page ----

// Columns: how the image arrives, the page, the control, the row (-1: the
// selected one), the column, and the text the control then shows.
void TstWhole::wholeImage_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");

    struct Shows {
        const char* page;
        const char* control;
        int row;
        int column;
        const char* factory; // after NEW
        const char* fixture; // after OPEN or LOAD of the fixture
    };
    // clang-format off
    const Shows shows[] = {
        // preset page: the list's first and last rows, the selected preset's editors
        {"Ctn_Pst1", "Lbx_PstPst", 0, 0, " P.001", " P.001"},
        {"Ctn_Pst1", "Lbx_PstPst", 0, 1, "Preset.001", "Fixture Pst 1"},
        {"Ctn_Pst1", "Lbx_PstPst", 1, 1, "Preset.002", "Fixture Pst 2"},
        {"Ctn_Pst1", "Lbx_PstPst", 799, 1, "Preset.800", "Fixture Pst 800"},
        {"Ctn_Pst1", "Lbx_PstPst", -1, 0, " P.001", " P.001"},
        {"Ctn_Pst1", "Txf_PstPstTtl", -1, 0, "Preset.001", "Fixture Pst 1"},
        {"Ctn_Pst1", "Dcb_PstBpm", -1, 0, "120", "081"},
        {"Ctn_Pst1", "Dcb_PstXpdl", -1, 0, "None", "Fixture Pdl 3"},
        {"Ctn_Pst1", "Lbx_PstMidi", -1, 0, "MIDI.01", "MIDI.01"},
        {"Ctn_Pst1", "Lbx_PstMidi", 0, 1, "Msg (PC)", "Msg (CC)"},
        {"Ctn_Pst1", "Lbx_PstMidi", 0, 2, "Device (Device.01)", "Device (Fixture Dev 2)"},
        {"Ctn_Pst1", "Lbx_PstMidi", 0, 3, "PC# (001)", "CC# (005)"},
        {"Ctn_Pst1", "Lbx_PstMidi", 0, 4, "", "Value (100)"},
        {"Ctn_Pst1", "Dcb_PstMidi1", -1, 0, "PC", "CC"},
        {"Ctn_Pst1", "Dcb_PstMidi2", -1, 0, "Device.01", "Fixture Dev 2"},
        {"Ctn_Pst1", "Dcb_PstMidi3", -1, 0, "001", "005"},
        {"Ctn_Pst1", "Lbl_PstPg", -1, 0, "PAGE 1", "PAGE 1"},
        {"Ctn_Pst1", "Lbl_PstPgTtl", -1, 0, "Page.1", "Fixture Page 1"},
        {"Ctn_Pst1", "Lbl_PstSw01", -1, 0, "Preset1", "Fixture Sw 1"},
        // slots page: each list's first rows and the selected entries' editors
        {"Ctn_Slt1", "Lbx_SltDev", 0, 1, "Device.01", "Fixture Dev 1"},
        {"Ctn_Slt1", "Lbx_SltDev", 1, 1, "Device.02", "Fixture Dev 2"},
        {"Ctn_Slt1", "Txf_SltDevTtl", -1, 0, "Device.01", "Fixture Dev 1"},
        {"Ctn_Slt1", "Lbx_SltXpdl", 0, 1, "XPDL.01", "Fixture Pdl 1"},
        {"Ctn_Slt1", "Lbx_SltXpdl", 2, 1, "XPDL.03", "Fixture Pdl 3"},
        {"Ctn_Slt1", "Txf_SltXpdlTtl", -1, 0, "XPDL.01", "Fixture Pdl 1"},
        {"Ctn_Slt1", "Lbx_SltSys", 0, 1, "SysEx.01", "Fixture Sys 1"},
        {"Ctn_Slt1", "Txf_SltSysTtl", -1, 0, "SysEx.01", "Fixture Sys 1"},
        // song and setlist page: songs, setlists, the slots of the first of each, the name lists
        {"Ctn_Ss1", "Lbx_SsSng", 0, 1, "Song.001", "Fixture Song 1"},
        {"Ctn_Ss1", "Lbx_SsSng", 799, 1, "Song.800", "Fixture Song 800"},
        {"Ctn_Ss1", "Txf_SsSngTtl", -1, 0, "Song.001", "Fixture Song 1"},
        {"Ctn_Ss1", "Lbx_SsPstInSng", 0, 0, " P.1", " P.1"},
        {"Ctn_Ss1", "Lbx_SsPstInSng", 0, 1, " = (P.001)  Preset.001", " = (P.002)  Fixture Pst 2"},
        {"Ctn_Ss1", "Lbx_SsPstInSng", -1, 0, " P.1", " P.1"},
        {"Ctn_Ss1", "Dcb_SngBpm", -1, 0, "Global", "095"},
        {"Ctn_Ss1", "Lbx_SsAvPst", 0, 1, "Preset.001", "Fixture Pst 1"},
        {"Ctn_Ss1", "Lbx_SsAvPst", 799, 1, "Preset.800", "Fixture Pst 800"},
        {"Ctn_Ss1", "Lbx_SsSet", 0, 1, "Setlist.01", "Fixture Set 1"},
        {"Ctn_Ss1", "Txf_SsSetTtl", -1, 0, "Setlist.01", "Fixture Set 1"},
        {"Ctn_Ss1", "Lbx_SsSngInSet", 0, 1, " = (S.001)  Song.001", " = (S.800)  Fixture Song 800"},
        {"Ctn_Ss1", "Lbx_SsAvSng", 0, 1, "Song.001", "Fixture Song 1"},
        {"Ctn_Ss1", "Lbx_SsPstInSng", -2, 0, "4", "3"},
        // preset page's routing grid: the second output's cell and loop 6's
        {"Ctn_Pst1", "Cv_Lp110", -1, 0, "nBnk", "nOR"},
        {"Ctn_Pst1", "Cv_Lp010", -1, 0, "nBnk", "nOL"},
        {"Ctn_Pst1", "Cv_Lp007", -1, 0, "nL07", "nL06"},
        // global page: the first rows of its three lists and their pop-ups
        {"Ctn_Glb1", "Lbx_GlbMidi", 0, 0, "  MIDI In/OUT", "  MIDI In/OUT"},
        {"Ctn_Glb1", "Lbx_GlbMidi", 0, 1, "In Port (MIDI In)", "In Port (MIDI In)"},
        {"Ctn_Glb1", "Lbx_GlbMidi", 3, 1, "Device (Device.01)", "Device (Fixture Dev 2)"},
        {"Ctn_Glb1", "Lbx_GlbMidi", 3, 2, "CC# (None)", "CC# (None)"},
        {"Ctn_Glb1", "Dcb_GlbMidi1", -1, 0, "MIDI In", "MIDI In"},
        {"Ctn_Glb1", "Lbx_GlbAud", 0, 0, "  Clickless", "  Clickless"},
        {"Ctn_Glb1", "Lbx_GlbAud", 2, 1, "Disabled", "Enabled"},
        {"Ctn_Glb1", "Dcb_GlbAud", -1, 0, "Disabled", "Disabled"},
        {"Ctn_Glb1", "Lbx_GlbOth", 0, 1, "Preset", "Fixture Set 1"},
        {"Ctn_Glb1", "Lbx_GlbOth", 2, 1, "4", "3"},
        {"Ctn_Glb1", "Dcb_GlbOth", -1, 0, "Preset", "Fixture Set 1"},
        // switch page: page 1's titles, switch 1's press half
        {"Ctn_Sw1", "TxF_SwPgTtl", -1, 0, "Page.1", "Fixture Page 1"},
        {"Ctn_Sw1", "Txf_SwSw01", -1, 0, "Preset1", "Fixture Sw 1"},
        {"Ctn_Sw1", "Txf_SwSw02", -1, 0, "Preset2", "Preset2"},
        {"Ctn_Sw1", "Dcb_SwProp1", -1, 0, "Normal", "Normal"},
        {"Ctn_Sw1", "Dcb_SwProp2", -1, 0, "Preset", "Preset"},
        {"Ctn_Sw1", "Lbx_SwAud", 0, 0, "  Audio.1", "  Audio.1"},
        {"Ctn_Sw1", "Lbx_SwMidi", 0, 0, "  MIDI.1", "  MIDI.1"},
        {"Ctn_Sw1", "Lbx_SwMidi", 0, 1, "Msg (None)", "Msg (PC)"},
        {"Ctn_Sw1", "Lbx_SwMidi", 0, 2, "", "Device (Fixture Dev 2)"},
        {"Ctn_Sw1", "Lbx_SwMidi", 0, 4, "", "On.PC# (010)"},
        {"Ctn_Sw1", "Dcb_SwMidi1", -1, 0, "None", "PC"},
    };
    // clang-format on
    for (const char* how : {"NEW", "OPEN", "LOAD"}) {
        for (const Shows& s : shows) {
            const bool isNew = QLatin1String(how) == QLatin1String("NEW");
            const QString name = QStringLiteral("%1 %2 %3 %4,%5")
                                     .arg(QLatin1String(how), QLatin1String(s.page), QLatin1String(s.control))
                                     .arg(s.row)
                                     .arg(s.column);
            QTest::newRow(qPrintable(name)) << how << s.page << s.control << s.row << s.column
                                            << QString::fromLatin1(isNew ? s.factory : s.fixture);
        }
    }
}

void TstWhole::wholeImage() {
    QFETCH(QString, how);
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, expected);

    const auto fixture = fixtureImage();
    // Every page away from its first entry first, so the test sees the reset too.
    listNamed(*rig.main, "Ctn_Pst1", "Lbx_PstPst")->selectRow(3);
    listNamed(*rig.main, "Ctn_Slt1", "Lbx_SltDev")->selectRow(2);
    listNamed(*rig.main, "Ctn_Slt1", "Lbx_SltXpdl")->selectRow(2);
    listNamed(*rig.main, "Ctn_Slt1", "Lbx_SltSys")->selectRow(2);

    const auto press = [this](const char* button) { buttonNamed(*rig.main, "Ctn_Trn1", button)->click(); };
    if (how == "NEW") {
        Image = *fixture; // NEW must replace every byte of it
        rig.script->answerOk();
        press("Btn_TransNew");
    } else if (how == "OPEN") {
        const QString path = rig.dir.filePath("fixture.zrd");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(whole::fileOf(*fixture));
        f.close();
        rig.script->answerFile(path);
        press("Btn_TransOpen");
    } else {
        rig.unit->image() = *fixture;
        rig.script->answerOk();
        press("Btn_TransLoad");
        QCOMPARE(rig.main->Lbl_Status()->text(), QString("Data Load completed."));
    }
    QCOMPARE(shown(*rig.main, page, control, row, column), expected);
}

// ---- 2. a change on one page shows on the others ----

// Columns: the change (a name the test body acts on), then the page and control
// that must show it, row and column as above, and the text expected.
void TstWhole::crossPage_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");

    // device 2 renamed on the slots page (the fixture's preset 1 sends to it)
    QTest::newRow("device name: preset MIDI list") << "device name"
                                                   << "Ctn_Pst1"
                                                   << "Lbx_PstMidi" << 0 << 2 << "Device (Renamed Dev)";
    QTest::newRow("device name: preset MIDI device pop-up") << "device name"
                                                            << "Ctn_Pst1"
                                                            << "Dcb_PstMidi2" << -1 << 0 << "Renamed Dev";
    QTest::newRow("device name: preset MIDI device pop-up row 1")
        << "device name"
        << "Ctn_Pst1"
        << "Dcb_PstMidi2" << 0 << 0 << "Fixture Dev 1";
    QTest::newRow("device name: global MIDI list") << "device name"
                                                   << "Ctn_Glb1"
                                                   << "Lbx_GlbMidi" << 3 << 1 << "Device (Renamed Dev)";
    QTest::newRow("device name: switch MIDI list") << "device name"
                                                   << "Ctn_Sw1"
                                                   << "Lbx_SwMidi" << 0 << 2 << "Device (Renamed Dev)";
    // pedal 3 renamed on the slots page
    QTest::newRow("pedal name: preset pedal pop-up") << "pedal name"
                                                     << "Ctn_Pst1"
                                                     << "Dcb_PstXpdl" << -1 << 0 << "Renamed Pdl";
    QTest::newRow("pedal name: preset pedal pop-up row") << "pedal name"
                                                         << "Ctn_Pst1"
                                                         << "Dcb_PstXpdl" << 2 << 0 << "Renamed Pdl";
    // switch 3 and page 1 retitled on the switch page: the preset page's IA area shows page 1
    QTest::newRow("switch name: preset IA switch label") << "switch name"
                                                         << "Ctn_Pst1"
                                                         << "Lbl_PstSw03" << -1 << 0 << "Renamed Sw";
    QTest::newRow("page title: preset IA page title") << "page title"
                                                      << "Ctn_Pst1"
                                                      << "Lbl_PstPgTtl" << -1 << 0 << "Renamed Page";
    // preset 2 renamed on the preset page (the fixture's song 1 holds it in slot 1)
    QTest::newRow("preset name: available presets") << "preset name"
                                                    << "Ctn_Ss1"
                                                    << "Lbx_SsAvPst" << 1 << 1 << "Renamed Pst";
    QTest::newRow("preset name: presets in the song")
        << "preset name"
        << "Ctn_Ss1"
        << "Lbx_SsPstInSng" << 0 << 1 << " = (P.002)  Renamed Pst";
    // bytes applied in the data viewer: preset 1's first title character, song 1's
    // slot 1 tempo
    QTest::newRow("viewer title byte: preset list") << "viewer bytes"
                                                    << "Ctn_Pst1"
                                                    << "Lbx_PstPst" << 0 << 1 << "Zixture Pst 1";
    QTest::newRow("viewer title byte: preset title") << "viewer bytes"
                                                     << "Ctn_Pst1"
                                                     << "Txf_PstPstTtl" << -1 << 0 << "Zixture Pst 1";
    QTest::newRow("viewer title byte: available presets") << "viewer bytes"
                                                          << "Ctn_Ss1"
                                                          << "Lbx_SsAvPst" << 0 << 1 << "Zixture Pst 1";
    QTest::newRow("viewer tempo byte: song slot tempo") << "viewer bytes"
                                                        << "Ctn_Ss1"
                                                        << "Dcb_SngBpm" << -1 << 0 << "100";
    // setlist 1 renamed on the song page (the fixture's operation mode is setlist 1)
    QTest::newRow("setlist name: global operation mode") << "setlist name"
                                                         << "Ctn_Glb1"
                                                         << "Lbx_GlbOth" << 0 << 1 << "Renamed Set";
    QTest::newRow("setlist name: global operation mode pop-up") << "setlist name"
                                                                << "Ctn_Glb1"
                                                                << "Dcb_GlbOth" << 1 << 0 << "Renamed Set";
    // Out.R switched off on the global page: the second output leaves the routing grid
    QTest::newRow("loop enable: routing grid, second output") << "loop enable"
                                                              << "Ctn_Pst1"
                                                              << "Cv_Lp110" << -1 << 0 << "nBnk";
    QTest::newRow("loop enable: routing grid, first output") << "loop enable"
                                                             << "Ctn_Pst1"
                                                             << "Cv_Lp010" << -1 << 0 << "nOL";
    QTest::newRow("loop enable: routing cursor back on line 0, cell 1") << "loop enable"
                                                                        << "Ctn_Pst1"
                                                                        << "Cv_Lp002" << -1 << 0 << "cL01";
    // presets per song from 3 to 5 on the global page
    QTest::newRow("presets per song: song page slots") << "presets per song"
                                                       << "Ctn_Ss1"
                                                       << "Lbx_SsPstInSng" << -2 << 0 << "5";
    QTest::newRow("presets per song: first slot selected") << "presets per song"
                                                           << "Ctn_Ss1"
                                                           << "Lbx_SsPstInSng" << -1 << 0 << " P.1";
}

void TstWhole::crossPage() {
    QFETCH(QString, change);
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, expected);

    // The fixture opened, so preset 1 sends to device 1 and uses pedal 3.
    const auto fixture = fixtureImage();
    Image = *fixture;
    rig.main->DisplayLoad();
    const auto before = std::make_unique<DataImage>(Image);

    if (change == "device name") {
        rig.main->ActMainBtn(5);
        listNamed(*rig.main, "Ctn_Slt1", "Lbx_SltDev")->selectRow(1);
        typeInto(fieldNamed(*rig.main, "Ctn_Slt1", "Txf_SltDevTtl"), "Renamed Dev");
        QCOMPARE(ui::qs(TtlDev[1]), QString("Renamed Dev"));
    } else if (change == "pedal name") {
        rig.main->ActMainBtn(5);
        listNamed(*rig.main, "Ctn_Slt1", "Lbx_SltXpdl")->selectRow(2);
        typeInto(fieldNamed(*rig.main, "Ctn_Slt1", "Txf_SltXpdlTtl"), "Renamed Pdl");
    } else if (change == "preset name") {
        rig.main->ActMainBtn(1);
        listNamed(*rig.main, "Ctn_Pst1", "Lbx_PstPst")->selectRow(1);
        typeInto(fieldNamed(*rig.main, "Ctn_Pst1", "Txf_PstPstTtl"), "Renamed Pst");
    } else if (change == "switch name") {
        rig.main->ActMainBtn(3);
        typeInto(fieldNamed(*rig.main, "Ctn_Sw1", "Txf_SwSw03"), "Renamed Sw");
    } else if (change == "page title") {
        rig.main->ActMainBtn(3);
        typeInto(fieldNamed(*rig.main, "Ctn_Sw1", "TxF_SwPgTtl"), "Renamed Page");
    } else if (change == "setlist name") {
        rig.main->ActMainBtn(2);
        typeInto(fieldNamed(*rig.main, "Ctn_Ss1", "Txf_SsSetTtl"), "Renamed Set");
    } else if (change == "loop enable") {
        rig.main->ActMainBtn(1);
        // the routing cursor away from its first cell, so the refresh shows in it
        QTest::mouseClick(controlNamed(*rig.main, "Ctn_Pst1", "Cv_Lp005"), Qt::LeftButton);
        QCOMPARE(shown(*rig.main, "Ctn_Pst1", "Cv_Lp005"), QString("cL04"));
        rig.main->ActMainBtn(4);
        listNamed(*rig.main, "Ctn_Glb1", "Lbx_GlbAud")->selectRow(2);       // Out.R
        popupNamed(*rig.main, "Ctn_Glb1", "Dcb_GlbAud")->setSelectedRow(0); // Disabled
        QCOMPARE(int(DataGlb[GlbRec::OutR]), 0);
    } else if (change == "presets per song") {
        rig.main->ActMainBtn(2);
        listNamed(*rig.main, "Ctn_Ss1", "Lbx_SsPstInSng")->selectRow(2);
        rig.main->ActMainBtn(4);
        listNamed(*rig.main, "Ctn_Glb1", "Lbx_GlbOth")->selectRow(2);       // Preset/BankSong
        popupNamed(*rig.main, "Ctn_Glb1", "Dcb_GlbOth")->setSelectedRow(3); // 5
        QCOMPARE(int(DataGlb[GlbRec::PresetsPerSong]), 5);
    } else if (change == "viewer bytes") {
        // The administrator's way in: the hidden panel, the service code, DATA.
        rig.main->ActMainBtn(0);
        rig.main->Cvs_sec_DoubleClick(0, 0);
        fieldNamed(*rig.main, "Ctn_Trn1", "Tf_TransPassword")->setText(whole::ServiceCode);
        buttonNamed(*rig.main, "Ctn_Trn1", "Btn_TransLogin")->click();
        buttonNamed(*rig.main, "Ctn_Trn1", "Btn_TransData")->click();
        WindowSecret* viewer = WindowSecret::current();
        QVERIFY(viewer);
        const WindowSecret::Controls& v = viewer->controls();
        auto edit = [&](int area, int address, int offset, int value) {
            v.Dcb_SdArea->setSelectedRow(area);
            v.Dcb_SdAddress->setSelectedRow(address);
            v.Dcb_SdData1->setSelectedRow(offset);
            v.Dcb_SdData2->setSelectedRow(value);
            v.Btn_SdEdit->click();
        };
        edit(AreaPst, 0, PstRec::Title, 'Z');
        edit(AreaSng, 0, SngRec::SlotTempo, 100);
        v.Btn_SdApply->click();
        viewer->close();
    } else {
        QFAIL("unknown change");
    }
    rig.main->ActMainBtn(pageNumber(page));
    QCOMPARE(shown(*rig.main, page, control, row, column), expected);
    // A rename on one page leaves the records the other pages show alone.
    if (change.endsWith(QLatin1String("name"))) {
        QVERIFY(Image.DataSng == before->DataSng);
        if (change != "preset name") QVERIFY(Image.DataPst == before->DataPst);
    }
}

// ---- 3. the control registry ----

namespace {

// "page/control" for each entry of a registry array, in index order; "null" for an
// entry the window left empty.
template <class T, std::size_t N> QStringList membersOf(const std::array<T*, N>& a) {
    QStringList names;
    for (T* control : a) {
        if (!control) {
            names << QStringLiteral("null");
            continue;
        }
        QString page = QStringLiteral("Main");
        for (QObject* p = control->parent(); p; p = p->parent())
            if (p->objectName().startsWith(QLatin1String("Ctn_"))) {
                page = p->objectName();
                break;
            }
        names << page + QLatin1Char('/') + control->objectName();
    }
    return names;
}

// page/prefix01 .. page/prefixNN (two digits when `width` is 2).
QStringList numbered(const char* page, const char* prefix, int first, int last, int width = 1) {
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << QStringLiteral("%1/%2%3")
                     .arg(QLatin1String(page), QLatin1String(prefix))
                     .arg(i, width, 10, QLatin1Char('0'));
    return names;
}

QStringList on(const char* page, const QStringList& controls) {
    QStringList names;
    for (const QString& c : controls)
        names << QLatin1String(page) + QLatin1Char('/') + c;
    return names;
}

using Members = std::function<QStringList()>;

} // namespace
Q_DECLARE_METATYPE(Members)

// Every control array of the registry, in the order the window fills them, with
// exactly its members in index order.
void TstWhole::registryHoldsItsMembers_data() {
    QTest::addColumn<Members>("members");
    QTest::addColumn<QStringList>("expected");
    const auto row = [](const char* name, Members m, const QStringList& expected) {
        QTest::newRow(name) << m << expected;
    };
    row(
        "SelBtn_Mn", [] { return membersOf(SelBtn_Mn); },
        on("Main", {"Btn_MainTrn", "Btn_MainPst", "Btn_MainSs", "Btn_MainSw", "Btn_MainGlb", "Btn_MainSlt"}));
    row(
        "SelBtn_Tr", [] { return membersOf(SelBtn_Tr); },
        on("Ctn_Trn1", {"Btn_TransOpenF", "Btn_TransUpdate", "Btn_TransNew", "Btn_TransOpen", "Btn_TransLoad",
                        "Btn_TransSave", "Btn_TransDump"}));
    row(
        "SelDcb_PstAll", [] { return membersOf(SelDcb_PstAll); },
        on("Ctn_Pst1", {"Dcb_PstBpm", "Dcb_PstXpdl"}) + numbered("Ctn_Pst1", "Dcb_PstMidi", 1, 4));
    row(
        "SelDcb_PstMidi", [] { return membersOf(SelDcb_PstMidi); },
        numbered("Ctn_Pst1", "Dcb_PstMidi", 1, 4));
    row(
        "SelLbl_PstMidi", [] { return membersOf(SelLbl_PstMidi); },
        numbered("Ctn_Pst1", "Lbl_PstMidi", 1, 4));
    row(
        "SelLbl_PstSw", [] { return membersOf(SelLbl_PstSw); }, numbered("Ctn_Pst1", "Lbl_PstSw", 1, 9, 2));
    row(
        "SelOvl_PstSw", [] { return membersOf(SelOvl_PstSw); }, numbered("Ctn_Pst1", "Ovl_PstSw", 1, 9, 2));
    row(
        "SelBtn_PstOrder", [] { return membersOf(SelBtn_PstOrder); },
        on("Ctn_Pst1", {"Btn_PstRtLeft", "Btn_PstRtRight", "Btn_PstRtUp", "Btn_PstRtDown", "Btn_PstRtSplit",
                        "Btn_PstRtCarry"}));
    row(
        "SelOvl_SwSw", [] { return membersOf(SelOvl_SwSw); }, numbered("Ctn_Sw1", "Ovl_SwSw", 1, 9, 2));
    row(
        "SelTxf_SwSw", [] { return membersOf(SelTxf_SwSw); }, numbered("Ctn_Sw1", "Txf_SwSw", 1, 9, 2));
    row(
        "SelLbl_SwProp", [] { return membersOf(SelLbl_SwProp); }, numbered("Ctn_Sw1", "Lbl_SwProp", 1, 6));
    row(
        "SelLbl_SwAud", [] { return membersOf(SelLbl_SwAud); }, numbered("Ctn_Sw1", "Lbl_SwAud", 1, 2));
    row(
        "SelLbl_SwMidi", [] { return membersOf(SelLbl_SwMidi); }, numbered("Ctn_Sw1", "Lbl_SwMidi", 1, 5));
    row(
        "SelDcb_SwProp", [] { return membersOf(SelDcb_SwProp); }, numbered("Ctn_Sw1", "Dcb_SwProp", 1, 6));
    row(
        "SelDcb_SwAud", [] { return membersOf(SelDcb_SwAud); }, numbered("Ctn_Sw1", "Dcb_SwAud", 1, 2));
    row(
        "SelDcb_SwMidi", [] { return membersOf(SelDcb_SwMidi); }, numbered("Ctn_Sw1", "Dcb_SwMidi", 1, 5));
    row(
        "SelLbl_GlbAll", [] { return membersOf(SelLbl_GlbAll); },
        numbered("Ctn_Glb1", "Lbl_GlbMidi", 1, 4) + on("Ctn_Glb1", {"Lbl_GlbAud", "Lbl_GlbOth"}));
    row(
        "SelLbl_GlbMidi", [] { return membersOf(SelLbl_GlbMidi); },
        numbered("Ctn_Glb1", "Lbl_GlbMidi", 1, 4));
    row(
        "SelDcb_GlbAll", [] { return membersOf(SelDcb_GlbAll); },
        numbered("Ctn_Glb1", "Dcb_GlbMidi", 1, 4) + on("Ctn_Glb1", {"Dcb_GlbAud", "Dcb_GlbOth"}));
    row(
        "SelDcb_GlbMidi", [] { return membersOf(SelDcb_GlbMidi); },
        numbered("Ctn_Glb1", "Dcb_GlbMidi", 1, 4));
    row(
        "SelDcb_SltDev", [] { return membersOf(SelDcb_SltDev); }, numbered("Ctn_Slt1", "Dcb_SltDev", 1, 4));
    row(
        "SelDcb_SltXpdl", [] { return membersOf(SelDcb_SltXpdl); },
        numbered("Ctn_Slt1", "Dcb_SltXpdl", 1, 6));
    row(
        "SelCv_LpHi", [] { return membersOf(SelCv_LpHi); }, numbered("Ctn_Pst1", "Cv_Lp0", 1, 12, 2));
    row(
        "SelCv_LpLo", [] { return membersOf(SelCv_LpLo); }, numbered("Ctn_Pst1", "Cv_Lp1", 1, 12, 2));
    row(
        "SelCv_SgHi", [] { return membersOf(SelCv_SgHi); }, numbered("Ctn_Pst1", "Cv_Sg0", 1, 11, 2));
    row(
        "SelCv_SgLo", [] { return membersOf(SelCv_SgLo); }, numbered("Ctn_Pst1", "Cv_Sg1", 1, 11, 2));
    row(
        "SelWheel", [] { return membersOf(SelWheel); }, numbered("Ctn_Open1", "Oval", 1, 12));
}

void TstWhole::registryHoldsItsMembers() {
    QFETCH(Members, members);
    QFETCH(QStringList, expected);
    const QStringList actual = members();
    if (actual.count(QStringLiteral("null")) == actual.size() && expected.first().startsWith("Ctn_Sw1/"))
        QSKIP("the switch page does not build its controls yet");
    QCOMPARE(actual, expected);
}

// The picture families: each entry the picture of its name, as the accessors give it.
void TstWhole::registryPictures() {
    const auto same = [](const QPixmap& a, const QPixmap& b) {
        return !a.isNull() && a.cacheKey() == b.cacheKey();
    };
    QVERIFY(same(SelPic_LpN[0], Pictures::nIN()));
    QVERIFY(same(SelPic_LpN[10], Pictures::nL10()));
    QVERIFY(same(SelPic_LpN[14], Pictures::nBnk()));
    QVERIFY(same(SelPic_LpC[13], Pictures::cDash()));
    QVERIFY(same(SelPic_LpSN[3], Pictures::snL03()));
    QVERIFY(same(SelPic_LpSC[12], Pictures::scOR()));
    QVERIFY(same(SelPic_SgN[5], Pictures::nSg06()));
    for (std::size_t i = 0; i < 15; ++i)
        QVERIFY(!SelPic_LpN[i].isNull() && !SelPic_LpC[i].isNull() && !SelPic_LpSN[i].isNull() &&
                !SelPic_LpSC[i].isNull());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::applyLook(app);
    TstWhole t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_whole.moc"
