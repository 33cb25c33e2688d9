// The transfer page as a user drives it: its buttons, boxes, status texts and
// progress display, against the simulated device, scripted dialogs and files in a
// temporary folder.
#include "app/Main.h"
#include "file/DataFile.h"
#include "link/LinkHost.h"
#include "link/OperationGuard.h"
#include "model/Defaults.h"
#include "model/Module1.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/transfer/AdminCodes.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support/SimDevice.h"
#include "ui/Dialogs.h"
#include "viewer/WindowSecret.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using Bytes = std::vector<std::uint8_t>;
// Registers the byte vector with Qt's meta-type system so it can serve as a data column, as
// updateWithoutAck_data does with its "reply" column.
Q_DECLARE_METATYPE(Bytes)

namespace {

// Looks the page up on each call instead of keeping a pointer, because init and cleanup destroy
// and rebuild Main for every test function, and a stored pointer would outlive its page.
Ctn_Trn* page() {
    return Main::instance().Ctn_Trn1();
}

// Payload bytes 1..len of report n.
Bytes head(const sim::SimDevice& sim, std::size_t n, std::size_t len) {
    // Skips byte 0 of the report and copies the next len bytes; for example, head(sim, 0, 3) on
    // the first report of a LOAD gives {F1, 0A, F7}, the Hold bytes.
    const auto& r = sim.received().at(n);
    return Bytes(r.begin() + 1, r.begin() + 1 + static_cast<std::ptrdiff_t>(len));
}

// Counts received reports whose bytes 1 and 2 equal b1 and b2, adding each comparison's bool as 0
// or 1; countWith(sim, 0xF2, 0x0E) is how the LOAD tests count one kind of request.
int countWith(const sim::SimDevice& sim, std::uint8_t b1, std::uint8_t b2) {
    int n = 0;
    for (const auto& r : sim.received())
        n += r[1] == b1 && r[2] == b2;
    return n;
}

// The three control reports, compared against head(..., 3): a transfer begins with Hold and ends
// with Release, and a DUMP sends Reset after its Release, while a LOAD never does.
const Bytes Hold{0xF1, 0x0A, 0xF7};
const Bytes Release{0xF1, 0x0B, 0xF7};
const Bytes Reset{0xF1, 0x7F, 0xF7};

// QVERIFY and QCOMPARE return from this helper on failure, not from the calling test, so the
// failure is recorded and the caller keeps running with whatever was written.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Builds count lines of len bytes each, with ':' first, 0xF7 last and the digit (i % 10) in
// between; for example, firmwareLines(2) is ":" plus nine '0' plus F7, then ":" plus nine '1' plus
// F7, 22 bytes in all.
QByteArray firmwareLines(int count, int len = 11) {
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        QByteArray line(len, char(0x30 + i % 10));
        line[0] = ':';
        line[len - 1] = char(0xF7);
        out += line;
    }
    return out;
}

// A 12-byte line of 'A' with "01" at positions 8 and 9 and F7 at the end; unlike firmwareLines it
// does not start with ':'. The first firmwareOpen row expects the reader to stop after it, so the
// trailing "junk" is never counted.
QByteArray endRecord() {
    QByteArray line(12, 'A');
    line[8] = '0';
    line[9] = '1';
    line[11] = char(0xF7);
    return line;
}

// Style of the i-th message box shown (file dialogs are recorded too, and skipped here).
int boxStyle(const ui::DialogScript& script, int i) {
    // i counts down across message boxes only; for example, with shown = [file dialog, box A, box
    // B] and i = 1, box A takes i from 1 to 0 and box B matches. The result is -1 when fewer than
    // i + 1 boxes were shown.
    for (const auto& shown : script.shown())
        if (shown.kind == ui::DialogScript::Kind::Message && i-- == 0) return shown.style;
    return -1;
}

// init stops the connect timer, so a true result means the code under test restarted the probe
// after its operation.
bool probeRunning() {
    return Main::instance().Tmr_Connect()->isActive();
}
QString status() {
    return Main::instance().Lbl_Status()->text();
}

// True only when all three frames are enabled again; operations are expected to give the frames
// back when they finish or fail.
bool framesEnabled() {
    return page()->controls().Rr_Trans1->isEnabled() && page()->controls().Rr_Trans2->isEnabled() &&
           page()->controls().Rr_Trans3->isEnabled();
}

} // namespace

// Drives the transfer page through clicks and scripted answers; each test function gets a fresh
// Main, simulator and dialog script from init.
class TstTransferPage : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startupLook();
    void buttonFlags_data();
    void buttonFlags();
    void dumpChoice();

    void loadTakesTheWholeMemory();
    void transferPreconditions_data();
    void transferPreconditions();
    void transferMissingReply_data();
    void transferMissingReply();
    void dumpSendsChosenRange_data();
    void dumpSendsChosenRange();
    void secondOperationIsRefused();

    void firmwareOpen_data();
    void firmwareOpen();
    void firmwareOpenOutsideUpdateMode();
    void refusedFirmwareLeavesNothingToSend();
    void updateSendsImage();
    void updatePreconditions_data();
    void updatePreconditions();
    void updateWithoutAck_data();
    void updateWithoutAck();
    void updateStopsWhenClosing();
    void probeTickAfterUpdate_data();
    void probeTickAfterUpdate();

    void adminPanelHiddenUntilDoubleClick();
    void login_data();
    void login();
    void servicePopups();
    void wheelNeedsFocus();
    void adminDumpSendsServiceBlock();

    void newAsksFirst_data();
    void newAsksFirst();
    void newBoxLeavesTheProbeRunning_data();
    void newBoxLeavesTheProbeRunning();
    void saveThenOpenRoundTrip();
    void loadThenSaveGivesDeviceMemory();
    void openRefusesBadFiles_data();
    void openRefusesBadFiles();
    void failureTextOutlivesAGoodOpen();
    void saveFailureKeepsFile_data();
    void saveFailureKeepsFile();

  private:
    // One temporary folder serves the whole run and holds the admin settings file and every
    // written test file; QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir dir;
    // The simulator that install() returns; each init replaces it, and cleanup uninstalls it.
    std::shared_ptr<sim::SimDevice> sim;
    // Scripted answers for the dialogs; it is recreated per test, and cleanup demands that every
    // queued answer was used.
    std::unique_ptr<ui::DialogScript> script;
};

// Points the admin code storage at the temporary folder once, before any test stores a code.
void TstTransferPage::initTestCase() {
    transfer::setAdminSettingsFile(dir.filePath("settings.ini"));
}

// Resets the global flags a previous test may have set, installs a fresh simulator, then rebuilds
// Main, so no page state survives from one test function to the next.
void TstTransferPage::init() {
    Module1::ForceQuit = 0;
    Module1::AddDumpArea = 0;
    sim = sim::SimDevice::install();
    Main::destroyInstance();
    Main::instance();
    // Keeps the probe from ticking on its own; tests call Tmr_Connect_Action themselves when they
    // want a tick, and probeRunning() then shows whether an operation restarted it.
    Main::instance().Tmr_Connect()->stop(); // the tests decide the connection state themselves
    // Starts each test as if a probe had found the device in normal mode, without sending any
    // report.
    Module1::ConnectDevice = devlink::NormalMode;
    script = std::make_unique<ui::DialogScript>();
    // Drops whatever Main's construction sent, so report counts and indexes in each test start at
    // zero.
    sim->clearReceived();
}

void TstTransferPage::cleanup() {
    // A queued answer left over means an expected dialog never appeared, so the check covers
    // missing dialogs as well as unexpected ones.
    if (script) QCOMPARE(script->unusedAnswers(), 0);
    script.reset();
    Main::destroyInstance();
    sim::SimDevice::uninstall();
    // Both codes are cleared so a code stored by login or servicePopups cannot let a later test
    // into the panel.
    transfer::clearAdminCode(transfer::AdminCode::Dump);
    transfer::clearAdminCode(transfer::AdminCode::Service);
    Module1::ForceQuit = 0;
}

// ---- buttons and dump choice -------------------------------------------------------------------

void TstTransferPage::startupLook() {
    // Checks the look straight after construction, with no probe tick: NEW, OPEN and SAVE are
    // painted available, the other four grey, and the dump pop-ups are disabled.
    Ctn_Trn* p = page();
    const QList<ui::BevelButton*> blue{p->controls().Btn_TransNew, p->controls().Btn_TransOpen,
                                       p->controls().Btn_TransSave};
    const QList<ui::BevelButton*> grey{p->controls().Btn_TransOpenF, p->controls().Btn_TransUpdate,
                                       p->controls().Btn_TransLoad, p->controls().Btn_TransDump};
    for (auto* b : blue)
        QCOMPARE(b->backColor(), QColor(0x00, 0x80, 0xFF));
    for (auto* b : grey) {
        QCOMPARE(b->backColor(), QColor(Qt::black));
        QCOMPARE(b->captionColor(), QColor(0x3F, 0x3F, 0x3F));
    }
    QVERIFY(!p->controls().Dcb_Dump1->isEnabled());
    QVERIFY(!p->controls().Dcb_Dump2->isEnabled());
    QVERIFY(!p->controls().Dcb_Dump3->isEnabled());
    // The area list has nine rows, from "All Data" at row 0 to "Global" at row 8; the range
    // pop-ups stay empty until an area with entries is chosen.
    QCOMPARE(p->controls().Dcb_Dump1->rowCount(), 9);
    QCOMPARE(p->controls().Dcb_Dump1->selectedText(), QString("All Data"));
    QCOMPARE(p->controls().Dcb_Dump1->rowText(8), QString("Global"));
    QCOMPARE(p->controls().Dcb_Dump2->rowCount(), 0);
    QVERIFY(!p->HaveFirmware);
    QVERIFY(!p->controls().Tmr_Wait->isActive()); // the wait timer only runs when someone waits
}

// Each row sets what the probe finds, whether a firmware file was accepted, and the chosen dump
// area, then lists which flags must end up on and whether the area and range pop-ups are enabled.
void TstTransferPage::buttonFlags_data() {
    QTest::addColumn<QString>("device");    // what the probe finds: "none", "update", "normal"
    QTest::addColumn<bool>("fileAccepted"); // EnBtnUpdate as a firmware file opening left it
    QTest::addColumn<int>("dumpRow");
    // Digits index the flag order used in buttonFlags: 0 OpenF, 1 Update, 2 New, 3 Open, 4 Load, 5
    // Save, 6 Dump; for example, "235" means only NEW, OPEN and SAVE.
    QTest::addColumn<QString>("blue"); // indexes of the buttons painted available, in flag order
    QTest::addColumn<bool>("areaOn");
    QTest::addColumn<bool>("rangeOn");
    // With no device, the accepted-file flag does not survive the tick: UPDATE stays grey in both
    // rows.
    QTest::newRow("not connected, All Data") << "none" << false << 0 << "235" << false << false;
    QTest::newRow("not connected, Presets, after a file") << "none" << true << 1 << "235" << false << false;
    // In update mode only firmware OPEN is available; UPDATE also lights up in the next row, once
    // a file was accepted.
    QTest::newRow("update mode, Songs") << "update" << false << 2 << "0" << false << false;
    QTest::newRow("update mode, file accepted") << "update" << true << 0 << "01" << false << false;
    QTest::newRow("normal, All Data") << "normal" << false << 0 << "23456" << true << false;
    // The range pop-ups are enabled only for rows 1 to 3 (Presets, Songs, Setlist) and only in
    // normal mode; the area pop-up is enabled for every row in normal mode.
    QTest::newRow("normal, Presets, after a file") << "normal" << true << 1 << "23456" << true << true;
    QTest::newRow("normal, Songs") << "normal" << false << 2 << "23456" << true << true;
    QTest::newRow("normal, Setlist") << "normal" << false << 3 << "23456" << true << true;
    QTest::newRow("normal, Switches") << "normal" << false << 4 << "23456" << true << false;
    QTest::newRow("normal, Global") << "normal" << false << 8 << "23456" << true << false;
}

// Every probe tick hands its state to the page, which sets its seven flags and repaints.
void TstTransferPage::buttonFlags() {
    QFETCH(QString, device);
    QFETCH(bool, fileAccepted);
    QFETCH(int, dumpRow);
    QFETCH(QString, blue);
    QFETCH(bool, areaOn);
    QFETCH(bool, rangeOn);
    Ctn_Trn* p = page();
    const Ctn_Trn::Controls& c = p->controls();
    // The area row and the accepted-file flag are set before the tick, because the tick recomputes
    // all flags from them and from the simulator's state.
    c.Dcb_Dump1->setSelectedRow(dumpRow);
    sim->setPlugged(device != "none");
    sim->setUpdateMode(device == "update");
    p->EnBtnUpdate = fileAccepted;
    Main::instance().Tmr_Connect_Action();

    QCOMPARE(Module1::ConnectDevice, device == "none"     ? devlink::NotConnected
                                     : device == "update" ? devlink::UpdateMode
                                                          : devlink::NormalMode);
    // Listed in the same order as transferButtons() returns the buttons, so flags[i] and
    // buttons[i] describe the same control.
    const bool flags[] = {p->EnBtnOpenF, p->EnBtnUpdate, p->EnBtnNew, p->EnBtnOpen,
                          p->EnBtnLoad,  p->EnBtnSave,   p->EnBtnDump};
    const auto buttons = c.transferButtons();
    for (int i = 0; i < int(buttons.size()); ++i) {
        // For example, i = 4 gives '4', which "23456" contains, so LOAD must be on and painted
        // blue with a white caption.
        const bool on = blue.contains(QChar('0' + i));
        QCOMPARE(flags[i], on);
        QCOMPARE(buttons[std::size_t(i)]->backColor(), on ? QColor(0x00, 0x80, 0xFF) : QColor(Qt::black));
        QCOMPARE(buttons[std::size_t(i)]->captionColor(), on ? QColor(Qt::white) : QColor(0x3F, 0x3F, 0x3F));
        QVERIFY(buttons[std::size_t(i)]->isEnabled()); // only the look changes
    }
    QCOMPARE(c.Dcb_Dump1->isEnabled(), areaOn);
    QCOMPARE(c.Dcb_Dump2->isEnabled(), rangeOn);
    QCOMPARE(c.Dcb_Dump3->isEnabled(), rangeOn);
}

// Checks how the area choice fills the From and To pop-ups, and how the two keep From no higher
// than To.
void TstTransferPage::dumpChoice() {
    Ctn_Trn* p = page();
    auto* area = p->controls().Dcb_Dump1;
    auto* from = p->controls().Dcb_Dump2;
    auto* to = p->controls().Dcb_Dump3;

    area->setSelectedRow(1);
    // 801 rows: presets 001 to 800 at rows 0 to 799, then "Global Pst" at row 800.
    QCOMPARE(from->rowCount(), 801);
    QCOMPARE(to->rowCount(), 801);
    QCOMPARE(from->rowText(0), QString("Preset 001"));
    QCOMPARE(to->rowText(799), QString("Preset 800"));
    QCOMPARE(to->rowText(800), QString("Global Pst"));
    QCOMPARE(from->selectedRow(), 0);
    QCOMPARE(to->selectedRow(), 0);
    QVERIFY(from->isEnabled() && to->isEnabled());

    to->setSelectedRow(50);
    // From is moved above To (100 against 50), so To follows it up to 100.
    from->setSelectedRow(100); // To is pulled up to From
    QCOMPARE(to->selectedRow(), 100);
    from->setSelectedRow(20);
    QCOMPARE(to->selectedRow(), 100); // From below To moves nothing
    // To is moved below From (10 against 20), so From follows it down to 10.
    to->setSelectedRow(10);           // From is pulled down to To
    QCOMPARE(from->selectedRow(), 10);

    // Changing the area refills both lists, 800 songs here, and puts both selections back on row
    // 0.
    area->setSelectedRow(2);
    QCOMPARE(from->rowCount(), 800);
    QCOMPARE(from->rowText(799), QString("Song 800"));
    QCOMPARE(from->selectedRow(), 0);
    QCOMPARE(to->selectedRow(), 0);

    area->setSelectedRow(3);
    QCOMPARE(to->rowCount(), 64);
    QCOMPARE(to->rowText(63), QString("Setlist 64"));

    // Rows 4 to 8 and "All Data" have no range, so both lists are emptied and disabled; row 0
    // comes last to check that returning to it clears the lists as well.
    for (int row : {4, 5, 6, 7, 8, 0}) {
        area->setSelectedRow(row);
        QCOMPARE(from->rowCount(), 0);
        QCOMPARE(to->rowCount(), 0);
        QVERIFY(!from->isEnabled() && !to->isEnabled());
    }
}

// ---- LOAD and DUMP -----------------------------------------------------------------------

void TstTransferPage::loadTakesTheWholeMemory() {
    // Gives the simulated memory a pattern to load. ConnectDeviceOld and RowPst are set to
    // non-zero values so the checks below can see that the load resets them.
    sim->fillPattern(9);
    Module1::ConnectDeviceOld = devlink::NormalMode;
    Main::instance().Ctn_Pst1()->RowPst = 5;
    script->answerOk();
    QList<int> bar;
    qint64 entriesAt100 = -1;
    // Records every progress value, plus the transfer counter at the moment the bar reaches 100.
    connect(Main::instance().ProgressBar1(), &QProgressBar::valueChanged, this, [&](int v) {
        bar << v;
        if (v == 100) entriesAt100 = page()->TxCnt;
    });
    page()->controls().Btn_TransLoad->click();

    QCOMPARE(script->messages(), (QStringList{"Load all data from ZQK-35M.", "Data Load completed."}));
    QCOMPARE(boxStyle(*script, 0), 49);
    QCOMPARE(boxStyle(*script, 1), 64);
    QVERIFY(Module1::Image == sim->image());

    // 3719 reports in all: one Hold, then 1776 requests of one kind plus 1941 of another (3717
    // together), then one Release.
    QCOMPARE(head(*sim, 0, 3), Hold);
    QCOMPARE(countWith(*sim, 0xF2, 0x0E), 1776);
    QCOMPARE(countWith(*sim, 0xF2, 0x06), 1941);
    QCOMPARE(countWith(*sim, 0xF1, 0x7F), 0); // a load never resets the device
    // The release ends it: no identify or any other request follows.
    QCOMPARE(sim->received().size(), std::size_t(1 + 3717 + 1));
    QCOMPARE(head(*sim, sim->received().size() - 1, 3), Release);

    QList<int> expected;
    for (int v = 1; v <= 100; ++v)
        expected << v;
    expected << 0;
    // A leading 0 from resetting the bar at the start is dropped, so the list must read exactly 1,
    // 2, ..., 100, 0.
    if (!bar.isEmpty() && bar.first() == 0) bar.removeFirst();
    QCOMPARE(bar, expected); // each percentage once, then back to 0
    // The bar reaches 100 while the counter stands at 1774, not at the last request.
    QCOMPARE(entriesAt100, qint64(1774));

    QCOMPARE(status(), QString("Data Load completed."));
    QCOMPARE(Main::instance().Ctn_Pst1()->RowPst, qint64(0)); // every page back on its first row
    QCOMPARE(Main::instance().Lbl_percent()->text(), QString());
    QCOMPARE(Module1::ConnectDeviceOld, qint64(0));
    QVERIFY(framesEnabled());
    QVERIFY(Main::instance().Rr_Btn()->isEnabled());
    QVERIFY(probeRunning());
    QCOMPARE(sim->openHandles(), 0);
}

// Six rows: LOAD and DUMP, each with no device, the device in update mode, or the confirmation box
// cancelled.
void TstTransferPage::transferPreconditions_data() {
    QTest::addColumn<bool>("dump");
    QTest::addColumn<QString>("why");
    for (bool dump : {false, true}) {
        const char* name = dump ? "DUMP" : "LOAD";
        QTest::addRow("%s, no device", name) << dump << "unplugged";
        QTest::addRow("%s, update mode", name) << dump << "update";
        QTest::addRow("%s, cancelled", name) << dump << "cancel";
    }
}

void TstTransferPage::transferPreconditions() {
    QFETCH(bool, dump);
    QFETCH(QString, why);
    sim->fillPattern(4);
    // Unplugging and update mode both refuse before any box appears; only "cancel" gets as far as
    // the confirmation box, which is why messages() has size 1 only for that row.
    if (why == "unplugged") sim->setPlugged(false);
    if (why == "update") Module1::ConnectDevice = devlink::UpdateMode;
    if (why == "cancel") script->answerCancel();
    // A known status text and a copy of the image let the checks prove that a refused transfer
    // changes neither.
    Main::instance().Lbl_Status()->setText("before");
    const Module1::DataImage before = Module1::Image;

    (dump ? page()->controls().Btn_TransDump : page()->controls().Btn_TransLoad)->click();

    QVERIFY(sim->received().empty());
    QVERIFY(Module1::Image == before);
    QCOMPARE(status(), QString("before"));
    QCOMPARE(script->messages().size(), why == "cancel" ? 1 : 0);
    QVERIFY(probeRunning());
}

// report is the simulator's reply number to drop; for DUMP, entryEnd is the last report of the
// entry that contains it, because the page finishes that entry before stopping.
void TstTransferPage::transferMissingReply_data() {
    QTest::addColumn<bool>("dump");
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("entryEnd"); // DUMP: the last report of the entry the reply went missing in
    QTest::addColumn<QString>("entry");
    QTest::newRow("LOAD, first reply") << false << 1 << 1 << QString();
    QTest::newRow("LOAD, a middle reply") << false << 2000 << 2000 << QString();
    QTest::newRow("LOAD, last reply") << false << 3717 << 3717 << QString();
    // Dropping report 1 fails preset entry 1, whose reports end at 4, so each preset entry takes
    // four reports; the middle row bears this out, since entry 500 ends at 499 * 4 + 4 = 2000.
    QTest::newRow("DUMP, first header") << true << 1 << 4 << "Presets, entry 1";
    QTest::newRow("DUMP, a middle report") << true << 2000 << 2000 << "Presets, entry 500";
    QTest::newRow("DUMP, last report") << true << 5491 << 5491 << "Global, entry 1";
}

void TstTransferPage::transferMissingReply() {
    QFETCH(bool, dump);
    QFETCH(int, report);
    QFETCH(int, entryEnd);
    QFETCH(QString, entry);
    sim->fillPattern(5);
    sim->dropReply(report);
    script->answerOk();
    // Copied before the click, to show that a LOAD failing part-way leaves the editor's image
    // exactly as it was.
    const Module1::DataImage before = Module1::Image;

    (dump ? page()->controls().Btn_TransDump : page()->controls().Btn_TransLoad)->click();

    QVERIFY(Module1::Image == before); // nothing half-loaded
    QCOMPARE(script->messages().size(), 2);
    // The second box is the failure box; its text must name the failure and must not claim
    // completion.
    QCOMPARE(boxStyle(*script, 1), 48);
    const QString text = script->messages()[1];
    QVERIFY2(text.contains("failed"), qPrintable(text));
    QVERIFY(!text.contains("completed"));
    if (dump)
        QVERIFY2(text.contains(entry) && text.contains("nothing after it was sent"), qPrintable(text));
    else
        QVERIFY2(text.contains("Nothing in the editor was changed"), qPrintable(text));
    QVERIFY(!status().contains("completed"));
    QCOMPARE(Main::instance().HidError, qint64(1));

    const std::size_t n = sim->received().size();
    if (dump) {
        // The entry goes out whole; no later header follows.
        QCOMPARE(n, std::size_t(entryEnd + 3));
        QCOMPARE(head(*sim, n - 2, 3), Release);
        QCOMPARE(head(*sim, n - 1, 3), Reset);
    } else {
        // LOAD stops at the missing reply: Hold, reports 1 to report, then Release; for report
        // 2000 that gives 2002.
        QCOMPARE(n, std::size_t(report + 2));
        QCOMPARE(head(*sim, n - 1, 3), Release);
    }
    QVERIFY(framesEnabled());
    QVERIFY(Main::instance().Rr_Btn()->isEnabled());
    QVERIFY(probeRunning());
    QCOMPARE(Main::instance().Lbl_percent()->text(), QString());
}

void TstTransferPage::dumpSendsChosenRange_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("area");
    // Area 0 from entry 790 to 800, where row 800 is "Global Pst": 11 entries, so TxTotalCnt must
    // be 11.
    QTest::newRow("Presets 790 to Global") << 1 << 790 << 800 << 0;
    QTest::newRow("Song 1 alone") << 2 << 0 << 0 << 1;
    QTest::newRow("Setlist 61 to 64") << 3 << 60 << 63 << 2;
}

void TstTransferPage::dumpSendsChosenRange() {
    QFETCH(int, row);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, area);
    // Fills every preset part with 0x21 so the sent bytes differ from an empty image.
    for (auto& r : Module1::Image.DataPst)
        r.fill(0x21);
    page()->controls().Dcb_Dump1->setSelectedRow(row);
    // To is set before From; with from <= to in every row, neither setting pulls the other pop-up.
    page()->controls().Dcb_Dump3->setSelectedRow(to);
    page()->controls().Dcb_Dump2->setSelectedRow(from);
    script->answerOk();
    page()->controls().Btn_TransDump->click();

    QCOMPARE(script->messages(), (QStringList{"Dump data to ZQK-35M.", "Data Dump completed."}));
    QCOMPARE(page()->TxTotalCnt, qint64(to - from + 1));
    QCOMPARE(countWith(*sim, 0xF3, 0x0E), to - from + 1);
    const int parts = Module1::Areas[area].parts;
    // The entry number goes out as a high and a low byte; for example, 790 gives 790 / 256 = 3 and
    // 790 % 256 = 22, so the header is F3 0E 00 03 16 F7.
    QCOMPARE(head(*sim, 1, 6), (Bytes{0xF3, 0x0E, std::uint8_t(area), std::uint8_t(from / 256),
                                      std::uint8_t(from % 256), 0xF7}));
    // Each entry takes one header plus parts reports, so the header for `to` sits at index 1 + (to
    // - from) * (parts + 1); index 0 is the Hold.
    const std::size_t lastHeader = 1 + std::size_t(to - from) * (parts + 1);
    QCOMPARE(head(*sim, lastHeader, 6),
             (Bytes{0xF3, 0x0E, std::uint8_t(area), std::uint8_t(to / 256), std::uint8_t(to % 256), 0xF7}));
    // Compares what the simulated device stored with the editor's image, entry by entry over the
    // whole range.
    for (int e = from; e <= to; ++e) {
        const auto want = Module1::entryBytes(Module1::Image, area, e);
        const auto got = Module1::entryBytes(sim->image(), area, e);
        QVERIFY(std::equal(want.begin(), want.end(), got.begin(), got.end()));
    }
    QCOMPARE(status(), QString("Data Dump completed."));
    QVERIFY(probeRunning());
}

void TstTransferPage::secondOperationIsRefused() {
    // The settle wait processes events: clicks that arrive then must not start a second operation
    // (an unscripted dialog would abort the test).
    script->answerOk();
    // A zero-delay timer fires during the first event processing inside the running LOAD.
    // EnBtnOpenF is set so that firmware OPEN would otherwise open a file dialog that the script
    // has no answer for.
    QTimer::singleShot(0, this, [] {
        page()->controls().Btn_TransLoad->click();
        page()->controls().Btn_TransDump->click();
        page()->controls().Btn_TransOpen->click();
        page()->controls().Btn_TransSave->click();
        page()->controls().Btn_TransNew->click();
        page()->EnBtnOpenF = true;
        page()->controls().Btn_TransOpenF->click();
        page()->controls().Btn_TransUpdate->click();
    });
    page()->controls().Btn_TransLoad->click();
    QCOMPARE(script->messages(), (QStringList{"Load all data from ZQK-35M.", "Data Load completed."}));
    // Exactly one Hold and one full set of requests show that the clicks during the load started
    // nothing.
    QCOMPARE(countWith(*sim, 0xF1, 0x0A), 1);
    QCOMPARE(countWith(*sim, 0xF2, 0x0E), 1776);
}

// ---- firmware ------------------------------------------------------------------------------

void TstTransferPage::firmwareOpen_data() {
    // Each row writes a file and gives the expected last line index, whether the file is accepted
    // (UPDATE enabled), and whether a warning box names the file.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("lastLine");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("warned");
    QTest::newRow("three lines with an end record")
        << (firmwareLines(2) + endRecord() + "junk") << qint64(2) << true << false;
    // 18,000 well-formed lines are counted to index 17999, yet refused without a warning.
    QTest::newRow("18,000 lines") << firmwareLines(18000) << qint64(17999) << false << false;
    QTest::newRow("500 lines and a 60-byte tail")
        << (firmwareLines(500) + QByteArray(60, 'A')) << qint64(499) << true << false;
    // The 52-byte fourth line stops the count at index 2 and brings up a warning.
    QTest::newRow("a 52-byte line") << (firmwareLines(3) + firmwareLines(1, 52)) << qint64(2) << false
                                    << true;
    // 20,002 two-byte lines stop the count at 20000, refused with a warning.
    QTest::newRow("20,002 lines") << firmwareLines(20002, 2) << qint64(20000) << false << true;
}

void TstTransferPage::firmwareOpen() {
    QFETCH(QByteArray, content);
    QFETCH(qint64, lastLine);
    QFETCH(bool, accepted);
    QFETCH(bool, warned);
    const QString path = dir.filePath("image.zrf");
    writeFile(path, content);
    page()->EnBtnOpenF = true;
    script->answerFile(path);
    page()->controls().Btn_TransOpenF->click();

    QCOMPARE(page()->FirmwareLine, lastLine);
    QCOMPARE(page()->HaveFirmware, accepted);
    QCOMPARE(page()->EnBtnUpdate, accepted);
    QCOMPARE(page()->controls().Btn_TransUpdate->backColor(),
             accepted ? QColor(0x00, 0x80, 0xFF) : QColor(Qt::black));
    // The status line names the chosen file whether or not it was accepted.
    QCOMPARE(status(), QString("Firmware File : image.zrf"));
    QCOMPARE(script->messages().size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(boxStyle(*script, 0), 48);
        QVERIFY(script->messages()[0].contains("image.zrf"));
    }
    QCOMPARE(Main::instance().ProgressBar1()->value(), 0);
    QCOMPARE(Main::instance().Lbl_percent()->text(), QString());
    QVERIFY(probeRunning());

    // An unreadable choice afterwards keeps the image and its verdict.
    script->answerFile(dir.path()); // a folder exists but is no file
    page()->controls().Btn_TransOpenF->click();
    QCOMPARE(page()->FirmwareLine, lastLine);
    QCOMPARE(page()->HaveFirmware, accepted);
    QCOMPARE(script->shown().last().style, 48);
}

void TstTransferPage::firmwareOpenOutsideUpdateMode() {
    // With firmware OPEN unavailable the click does nothing; since no answer is scripted, any
    // dialog it opened would show up in shown().
    page()->EnBtnOpenF = false;
    page()->controls().Btn_TransOpenF->click(); // no dialog: an unscripted one would abort
    QVERIFY(script->shown().isEmpty());
    QVERIFY(probeRunning());
}

// A refused file after an accepted one: UPDATE no longer applies, also after a
// cancelled dialog, and sends nothing.
void TstTransferPage::refusedFirmwareLeavesNothingToSend() {
    // Goes through good, bad and then a cancelled dialog; the good file's 30 lines give index 29,
    // and each later choice must drop the earlier acceptance and reset the count to 0.
    sim->setUpdateMode(true);
    Module1::ConnectDevice = devlink::UpdateMode;
    page()->EnBtnOpenF = true;
    const QString good = dir.filePath("good.zrf");
    const QString bad = dir.filePath("bad.zrf");
    writeFile(good, firmwareLines(30));
    writeFile(bad, firmwareLines(1)); // one line: refused, without a warning
    for (const QString& path : {good, bad, QString()}) {
        path.isEmpty() ? script->answerFileCancel() : script->answerFile(path);
        page()->controls().Btn_TransOpenF->click();
        const bool accepted = path == good;
        QCOMPARE(page()->HaveFirmware, accepted);
        QCOMPARE(page()->EnBtnUpdate, accepted);
        QCOMPARE(page()->FirmwareLine, qint64(accepted ? 29 : 0));
    }
    QVERIFY(script->messages().isEmpty());
    // UPDATE is clicked after the cancel, with no file accepted: nothing is sent, and only the box
    // asking for a firmware file appears.
    page()->controls().Btn_TransUpdate->click();
    QVERIFY(sim->received().empty());
    QCOMPARE(script->messages().size(), 1);
    QVERIFY(script->messages()[0].contains("firmware file"));
}

namespace {
// Loads an image straight into the page, skipping the file dialog; it leaves the EnBtn flags
// alone, so callers set those themselves where they need them.
void giveFirmware(int lines) {
    const QByteArray content = firmwareLines(lines);
    file::readFirmware(
        std::span(reinterpret_cast<const std::uint8_t*>(content.constData()), std::size_t(content.size())),
        page()->Firmware);
    // The last line index, as a file opening sets it: 101 lines give 100.
    page()->FirmwareLine = lines - 1;
    page()->HaveFirmware = true;
}
} // namespace

void TstTransferPage::updateSendsImage() {
    sim->setUpdateMode(true);
    Module1::ConnectDevice = devlink::UpdateMode;
    giveFirmware(101);
    page()->EnBtnOpenF = page()->EnBtnUpdate = true; // as the probe and the file opening left them
    // Repaints the buttons from the flags just set, as a probe tick would.
    page()->ControlBtn();
    script->answerOk();
    page()->controls().Btn_TransUpdate->click();

    QCOMPARE(script->messages(), (QStringList{"Start Updating.", "Firmware Update completed."}));
    QCOMPARE(boxStyle(*script, 1), 64);
    // 101 lines sent and 100 progress reports ending at 100 make the 201 reports received.
    QCOMPARE(int(sim->firmwareLines().size()), 101);
    QCOMPARE(int(sim->progressValues().size()), 100);
    QCOMPARE(sim->progressValues().back(), 100);
    QCOMPARE(sim->received().size(), std::size_t(201));
    QCOMPARE(status(), QString("Firmware Update completed."));
    // After a successful update the connection state is NotConnected, so the next probe tick has
    // to find the device again.
    QCOMPARE(Module1::ConnectDevice, devlink::NotConnected);
    QCOMPARE(Main::instance().ProgressBar1()->value(), 0);
    QVERIFY(framesEnabled());
    QVERIFY(probeRunning());
    QVERIFY(page()->HaveFirmware); // the same image can be sent again
    // The device has left update mode: firmware OPEN and UPDATE are grey at once, not
    // only after the next probe tick.
    QVERIFY(!page()->EnBtnOpenF);
    QVERIFY(!page()->EnBtnUpdate);
    for (auto* b : {page()->controls().Btn_TransOpenF, page()->controls().Btn_TransUpdate}) {
        QCOMPARE(b->backColor(), QColor(Qt::black));
        QCOMPARE(b->captionColor(), QColor(0x3F, 0x3F, 0x3F));
    }
}

// Normal mode and no device both end with "Not Connected" and no box; a missing file and a
// cancelled confirmation each show one box and leave the status alone.
void TstTransferPage::updatePreconditions_data() {
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("statusAfter");
    QTest::addColumn<int>("boxes");
    QTest::newRow("normal mode") << "normal"
                                 << "Not Connected" << 0;
    QTest::newRow("no device") << "unplugged"
                               << "Not Connected" << 0;
    QTest::newRow("no firmware opened") << "nofile"
                                        << "before" << 1;
    QTest::newRow("cancelled") << "cancel"
                               << "before" << 1;
}

void TstTransferPage::updatePreconditions() {
    QFETCH(QString, why);
    QFETCH(QString, statusAfter);
    QFETCH(int, boxes);
    sim->setUpdateMode(why != "normal");
    // Even the "unplugged" row claims update mode here, so it is the device check at click time,
    // not this flag, that refuses.
    Module1::ConnectDevice = why == "normal" ? devlink::NormalMode : devlink::UpdateMode;
    if (why == "unplugged") sim->setPlugged(false);
    if (why != "nofile") giveFirmware(5);
    if (why == "cancel") script->answerCancel();
    Main::instance().Lbl_Status()->setText("before");
    page()->controls().Btn_TransUpdate->click();

    QVERIFY(sim->received().empty());
    QCOMPARE(status(), statusAfter);
    QCOMPARE(script->messages().size(), boxes);
    if (why == "nofile") {
        QCOMPARE(boxStyle(*script, 0), 48);
        QVERIFY(script->messages()[0].contains("firmware file"));
    }
    QVERIFY(probeRunning());
    QVERIFY(framesEnabled());
}

void TstTransferPage::updateWithoutAck_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<Bytes>("reply");
    // The report index to drop or alter: 0 is the first firmware line, 3 gets a wrong reply, and 4
    // is a progress report.
    QTest::newRow("no ack for line 0") << 0 << Bytes{};
    QTest::newRow("wrong ack for a line") << 3 << Bytes{0xF0, 0x06, 0x00};
    QTest::newRow("no ack for a progress report") << 4 << Bytes{};
}

void TstTransferPage::updateWithoutAck() {
    QFETCH(int, report);
    QFETCH(Bytes, reply);
    sim->setUpdateMode(true);
    Module1::ConnectDevice = devlink::UpdateMode;
    if (reply.empty())
        sim->dropReply(report);
    else
        sim->replaceReply(report, reply);
    giveFirmware(101);
    page()->EnBtnOpenF = page()->EnBtnUpdate = true;
    script->answerOk();
    page()->controls().Btn_TransUpdate->click();

    // Sending stops at the failed report, so report + 1 reports arrive; for example, 4 for the
    // wrong ack at report 3.
    QCOMPARE(sim->received().size(), std::size_t(report + 1));
    QCOMPARE(script->messages(), QStringList{"Start Updating."});
    // A failed update ends as if the device were gone: status, black lamp, both firmware buttons
    // off, and NotConnected.
    QCOMPARE(status(), QString("Not Connected"));
    QCOMPARE(Main::instance().Rr_Connect()->fillColor(), QColor(Qt::black));
    QVERIFY(!page()->EnBtnOpenF);
    QVERIFY(!page()->EnBtnUpdate);
    QCOMPARE(Module1::ConnectDevice, devlink::NotConnected);
    QCOMPARE(Main::instance().Lbl_percent()->text(), QString());
    QVERIFY(framesEnabled());
    QVERIFY(probeRunning());
}

void TstTransferPage::updateStopsWhenClosing() {
    sim->setUpdateMode(true);
    Module1::ConnectDevice = devlink::UpdateMode;
    giveFirmware(101);
    script->answerOk();
    // ForceQuit is raised when the progress bar reaches 5, which is how closing the application is
    // simulated in the middle of an update.
    connect(Main::instance().ProgressBar1(), &QProgressBar::valueChanged, this, [](int v) {
        if (v == 5) Module1::ForceQuit = 1;
    });
    page()->controls().Btn_TransUpdate->click();
    QCOMPARE(int(sim->firmwareLines().size()), 6); // lines 0..5, then nothing
    QCOMPARE(script->messages(), QStringList{"Start Updating."});
}

// UPDATE leaves "Not Connected" on the status line: the next probe tick draws the
// connection state again, though it finds the unit as the tick before did.
void TstTransferPage::probeTickAfterUpdate_data() {
    QTest::addColumn<bool>("updateMode"); // the unit's mode throughout
    QTest::addColumn<QString>("connected");
    QTest::addColumn<QColor>("lamp");
    QTest::newRow("normal mode") << false << "Connected  SN:P010203  FW: 1.05"
                                 << QColor(QRgb(devlink::LampBlue));
    QTest::newRow("failed update") << true << "Connected   SN:P010203  Update Mode"
                                   << QColor(QRgb(devlink::LampRed));
}

// Takes one probe tick first so the status and lamp show the device before the update is tried.
void TstTransferPage::probeTickAfterUpdate() {
    QFETCH(bool, updateMode);
    QFETCH(QString, connected);
    QFETCH(QColor, lamp);
    sim->setUpdateMode(updateMode);
    Main::instance().Tmr_Connect_Action();
    QCOMPARE(status(), connected);
    if (updateMode) {
        giveFirmware(101);
        // Drops one reply a few reports into the update, so the update starts and then fails.
        sim->dropReply(sim->reportCount() + 3);
        script->answerOk();
    }
    // In normal mode the click is refused before sending, because the device is not in update
    // mode; either way the status becomes "Not Connected".
    page()->controls().Btn_TransUpdate->click();
    QCOMPARE(status(), QString("Not Connected"));
    QCOMPARE(Main::instance().Rr_Connect()->fillColor(), QColor(QRgb(devlink::LampBlack)));

    // The unit itself is unchanged, yet this tick must draw the connection text and lamp again.
    Main::instance().Tmr_Connect_Action();
    QCOMPARE(status(), connected);
    QCOMPARE(Main::instance().Rr_Connect()->fillColor(), lamp);
}

// ---- administrator panel -----------------------------------------------------------------

void TstTransferPage::adminPanelHiddenUntilDoubleClick() {
    // The panel frame and its title start hidden; a double click on the secret canvas shows them
    // together with the password field and login button, while the service controls stay hidden.
    Ctn_Trn* p = page();
    QVERIFY(p->controls().Rr_Trans5->isHidden());
    QVERIFY(p->controls().Llb_TransBg5->isHidden());
    Main::instance().Cvs_sec_DoubleClick(5, 5);
    QVERIFY(!p->controls().Rr_Trans5->isHidden());
    QVERIFY(!p->controls().Llb_TransBg5->isHidden());
    // isVisibleTo(p) is used because the page itself need not be on screen in these tests.
    QVERIFY(p->controls().Tf_TransPassword->isVisibleTo(p));
    QVERIFY(p->controls().Btn_TransLogin->isVisibleTo(p));
    QVERIFY(!p->controls().Btn_TransData->isVisibleTo(p));
    QVERIFY(!p->controls().Dcb_TransSerial1->isVisibleTo(p));
    QCOMPARE(p->controls().Tf_TransPassword->echoMode(), QLineEdit::Password);
}

// quits means a failed login sets ForceQuit and hides the main window; serviceShown means the
// service controls end up visible.
void TstTransferPage::login_data() {
    QTest::addColumn<QString>("dumpCode");    // empty: not set
    QTest::addColumn<QString>("serviceCode"); // empty: not set
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("quits");
    QTest::addColumn<bool>("serviceShown");
    QTest::newRow("empty field") << "12345678"
                                 << "1234" << QStringList{""} << true << false;
    QTest::newRow("dump code") << "12345678"
                               << "1234" << QStringList{"12345678"} << false << false;
    QTest::newRow("dump code twice") << "12345678"
                                     << "1234" << QStringList{"12345678", "12345678"} << false << false;
    QTest::newRow("service after dump") << "12345678"
                                        << "1234" << QStringList{"12345678", "1234"} << false << true;
    QTest::newRow("dump after service") << "12345678"
                                        << "1234" << QStringList{"1234", "12345678"} << false << true;
    // A trailing blank is not ignored: "1234 " does not match the code and quits.
    QTest::newRow("code and a blank") << "12345678"
                                      << "1234" << QStringList{"1234 "} << true << false;
    // A wrong code after a good one still quits, though the service controls were already shown.
    QTest::newRow("wrong after success") << "12345678"
                                         << "1234" << QStringList{"1234", "4321"} << true << true;
    QTest::newRow("neither set") << ""
                                 << "" << QStringList{"1234"} << true << false;
    // When both codes are the same, that code opens only the dump side; the service controls stay
    // hidden.
    QTest::newRow("both the same") << "5555"
                                   << "5555" << QStringList{"5555"} << false << false;
}

void TstTransferPage::login() {
    QFETCH(QString, dumpCode);
    QFETCH(QString, serviceCode);
    QFETCH(QStringList, typed);
    QFETCH(bool, quits);
    QFETCH(bool, serviceShown);
    if (!dumpCode.isEmpty()) transfer::storeAdminCode(transfer::AdminCode::Dump, dumpCode);
    if (!serviceCode.isEmpty()) transfer::storeAdminCode(transfer::AdminCode::Service, serviceCode);
    Ctn_Trn* p = page();
    Main::instance().Cvs_sec_DoubleClick(5, 5);
    // Known values placed in the service block, to prove that a login, which refills the service
    // pop-ups, writes nothing into it.
    Module1::DataSec[0] = 80;
    Module1::DataSec[6] = 42;
    const auto serviceBefore = Module1::DataSec;
    for (const QString& text : typed) {
        // A range chosen before each press must be cleared by a good login: area back to row 0,
        // and the range lists emptied and disabled.
        p->controls().Dcb_Dump1->setSelectedRow(1); // a range chosen before the press
        p->controls().Tf_TransPassword->setText(text);
        p->controls().Btn_TransLogin->click();
        if (Module1::ForceQuit) break;
        QCOMPARE(p->controls().Dcb_Dump1->selectedRow(), 0);
        QCOMPARE(p->controls().Dcb_Dump2->rowCount(), 0);
        QVERIFY(!p->controls().Dcb_Dump2->isEnabled() && !p->controls().Dcb_Dump3->isEnabled());
        QCOMPARE(p->controls().Dcb_TransSerial1->rowCount(), 7);
        QCOMPARE(p->controls().Dcb_TransSerial3->rowCount(), 1);
        QCOMPARE(p->controls().Dcb_TransHardware->rowCount(), 100);
        for (auto* m :
             {p->controls().Dcb_TransSerial1, p->controls().Dcb_TransSerial2, p->controls().Dcb_TransData})
            QCOMPARE(m->selectedRow(), -1);
    }
    // A failed login quits without any box, so shown() stays empty on both paths.
    QCOMPARE(Module1::ForceQuit == 1, quits);
    QCOMPARE(Main::instance().isVisible(), !quits);
    QCOMPARE(Module1::DataSec, serviceBefore);
    QVERIFY(script->shown().isEmpty()); // no message, never the code
    if (!quits) {
        // A good login adds a tenth area row, "Admin", and sets Module1::Admin to 1.
        QCOMPARE(p->controls().Dcb_Dump1->rowCount(), 10);
        QCOMPARE(p->controls().Dcb_Dump1->rowText(9), QString("Admin"));
        QCOMPARE(Module1::Admin, qint64(1));
    }
    QCOMPARE(p->controls().Btn_TransData->isVisibleTo(p), serviceShown);
    QCOMPARE(p->controls().Dcb_TransSerial4->isVisibleTo(p), serviceShown);
    QCOMPARE(p->controls().Llb_TransHardware->isVisibleTo(p), serviceShown);
}

// Each service pop-up stores its chosen row into one byte of DataSec: row 6 of Serial1 puts 82
// into byte 0, and the others store the row number itself into bytes 1, 3, 6 and 7.
void TstTransferPage::servicePopups() {
    transfer::storeAdminCode(transfer::AdminCode::Service, "2468");
    Ctn_Trn* p = page();
    Main::instance().Cvs_sec_DoubleClick(5, 5);
    p->controls().Tf_TransPassword->setText("2468");
    p->controls().Btn_TransLogin->click();
    Module1::DataSec[2] = 33;
    p->controls().Dcb_TransSerial1->setSelectedRow(6); // "R"
    p->controls().Dcb_TransSerial2->setSelectedRow(12);
    // Selecting row 0 of Serial3 leaves byte 2 at 33, the value placed just before.
    p->controls().Dcb_TransSerial3->setSelectedRow(0); // "14": stores nothing
    p->controls().Dcb_TransSerial4->setSelectedRow(99);
    p->controls().Dcb_TransData->setSelectedRow(7);
    p->controls().Dcb_TransHardware->setSelectedRow(3);
    QCOMPARE(int(Module1::DataSec[0]), 82);
    QCOMPARE(int(Module1::DataSec[1]), 12);
    QCOMPARE(int(Module1::DataSec[2]), 33);
    QCOMPARE(int(Module1::DataSec[3]), 99);
    QCOMPARE(int(Module1::DataSec[6]), 7);
    QCOMPARE(int(Module1::DataSec[7]), 3);
    p->controls().Btn_TransData->click();
    QVERIFY(WindowSecret::current() && WindowSecret::current()->isVisible()); // the data viewer
    // Closes the viewer so no window survives into the next test.
    WindowSecret::destroyIfOpen();
}

// One wheel notch over a pop-up that does not have the focus changes neither its
// row nor the image; over the focused one it steps and stores.
void TstTransferPage::wheelNeedsFocus() {
    transfer::storeAdminCode(transfer::AdminCode::Service, "2468");
    Main& m = Main::instance();
    const Ctn_Trn::Controls& c = page()->controls();
    // The main window must be active for setFocus and hasFocus to hold, which is why the test
    // waits for activation before sending any wheel events.
    m.ActMainBtn(0);
    m.Cvs_sec_DoubleClick(5, 5);
    c.Tf_TransPassword->setText("2468");
    c.Btn_TransLogin->click();
    page()->showConnection(devlink::NormalMode); // the dump choices usable
    c.Dcb_TransData->setSelectedRow(7);
    m.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    // Sends one wheel event at the pop-up's centre with an angle delta of -120, Qt's size of one
    // standard notch, scrolling down.
    auto notchDown = [](QWidget* w) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
    };

    c.Tf_TransPassword->setFocus();
    QVERIFY(c.Tf_TransPassword->hasFocus());
    // With focus in the password field, neither pop-up may change its row, and the service byte
    // and the dump range stay as they were.
    notchDown(c.Dcb_TransData);
    notchDown(c.Dcb_Dump1);
    QCOMPARE(c.Dcb_TransData->selectedRow(), 7);
    QCOMPARE(int(Module1::DataSec[6]), 7);
    QCOMPARE(c.Dcb_Dump1->selectedRow(), 0);
    QCOMPARE(c.Dcb_Dump2->rowCount(), 0);

    c.Dcb_TransData->setFocus();
    QVERIFY(c.Dcb_TransData->hasFocus());
    // Once focused, one notch down steps row 7 to row 8, and the row is stored into DataSec[6] at
    // once.
    notchDown(c.Dcb_TransData);
    QCOMPARE(c.Dcb_TransData->selectedRow(), 8);
    QCOMPARE(int(Module1::DataSec[6]), 8);
}

void TstTransferPage::adminDumpSendsServiceBlock() {
    transfer::storeAdminCode(transfer::AdminCode::Dump, "13572468");
    Main::instance().Cvs_sec_DoubleClick(5, 5);
    page()->controls().Tf_TransPassword->setText("13572468");
    page()->controls().Btn_TransLogin->click();
    // Values 200 down to 137 make every byte of the service block distinct, so a misplaced byte
    // would show in the comparison.
    for (int i = 0; i < 64; ++i)
        Module1::DataSec[i] = std::uint8_t(200 - i);
    page()->controls().Dcb_Dump1->setSelectedRow(9);
    script->answerOk();
    page()->controls().Btn_TransDump->click();
    QCOMPARE(sim->received().size(), std::size_t(5)); // hold, header, one part, release, reset
    // Area 9 and entry 0 in the header: the Admin row sends the service block as a single entry.
    QCOMPARE(head(*sim, 1, 6), (Bytes{0xF3, 0x0E, 0x09, 0x00, 0x00, 0xF7}));
    QCOMPARE(sim->image().DataSec, Module1::DataSec);
    QCOMPARE(head(*sim, 4, 3), Reset);
}

// ---- data file ------------------------------------------------------------------------------

void TstTransferPage::newAsksFirst_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TstTransferPage::newAsksFirst() {
    QFETCH(bool, ok);
    // Changes to a preset and to the service block, so both the OK case (defaults) and the Cancel
    // case (unchanged) can be told apart.
    Module1::DataPst[3][10] = 99;
    Module1::DataSec[16] = 7;
    const Module1::DataImage before = Module1::Image;
    Module1::DataImage defaults{};
    Module1::DataDefault(defaults);
    ok ? script->answerOk() : script->answerCancel();
    page()->controls().Btn_TransNew->click();
    QCOMPARE(script->messages(), QStringList{"Start a new edit with default setting."});
    QCOMPARE(boxStyle(*script, 0), 49);
    QVERIFY(Module1::Image == (ok ? defaults : before));
}

// NEW's box holds no operation: a probe tick while it is open still finds that the
// device was unplugged.
void TstTransferPage::newBoxLeavesTheProbeRunning_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TstTransferPage::newBoxLeavesTheProbeRunning() {
    QFETCH(bool, ok);
    // One tick finds the device in normal mode; the script then unplugs it and runs a second tick
    // while NEW's box is open.
    Main::instance().Tmr_Connect_Action(); // the device is there: normal mode
    QCOMPARE(Module1::ConnectDevice, devlink::NormalMode);
    sim->setPlugged(false);
    ok ? script->answerOk() : script->answerCancel();
    script->whileNextShown([] { Main::instance().Tmr_Connect_Action(); });
    page()->controls().Btn_TransNew->click();

    QCOMPARE(status(), QString("Not Connected"));
    QCOMPARE(Main::instance().Rr_Connect()->fillColor(), QColor(Qt::black));
    QCOMPARE(Module1::ConnectDevice, devlink::NotConnected);
    QVERIFY(!page()->EnBtnLoad);
    QCOMPARE(page()->controls().Btn_TransLoad->backColor(), QColor(Qt::black));
    // No operation is left marked as running, so the tick inside the box was free to update the
    // connection state.
    QVERIFY(!devlink::OperationGuard::busy());
}

void TstTransferPage::saveThenOpenRoundTrip() {
    // A 300,000-byte file of the same name exists first; after the save the file must have exactly
    // file::FileSize bytes.
    const QString path = dir.filePath("round.zrd");
    writeFile(path, QByteArray(300000, 'x')); // an older, longer file of that name is replaced whole
    // A cancelled save writes nothing and still clears the version bytes, whatever they held.
    Module1::DataSec[16] = 9;
    Main::instance().Lbl_Status()->setText("before");
    script->answerFileCancel();
    page()->controls().Btn_TransSave->click();
    QCOMPARE(status(), QString("before"));
    // A cancelled save still zeroes DataSec[16] in memory and leaves the existing file untouched.
    QCOMPARE(int(Module1::DataSec[16]), 0);
    QCOMPARE(QFileInfo(path).size(), qint64(300000));
    QVERIFY(probeRunning());
    Main::instance().Tmr_Connect()->stop();

    Module1::DataPst[12][176] = 'Z';
    Module1::DataSng[4][3] = 77;
    Module1::DataSec[16] = 0;
    script->answerFile(path);
    page()->controls().Btn_TransSave->click();
    QCOMPARE(status(), QString("Data file saved successfully."));
    // The saved file holds 1 and 5 in service bytes 16 and 17, while the image in memory keeps 0
    // there; the open that follows reads the 1 and 5 back.
    QCOMPARE(QFileInfo(path).size(), qint64(file::FileSize));
    QCOMPARE(int(Module1::DataSec[16]), 0);
    QCOMPARE(int(Module1::DataSec[17]), 0);
    QVERIFY(probeRunning());
    Module1::DataImage saved = Module1::Image;
    saved.DataSec[16] = 1;
    saved.DataSec[17] = 5;

    // The image is reset to defaults before the open, so matching `saved` proves the file's
    // contents were read.
    Module1::DataDefault();
    Main::instance().Tmr_Connect()->stop();
    script->answerFile(path);
    page()->controls().Btn_TransOpen->click();
    QCOMPARE(status(), QString("Data file opened successfully."));
    QVERIFY(script->messages().isEmpty());
    QVERIFY(Module1::Image == saved);
    QCOMPARE(Module1::ChkBitError, qint64(0));
    QCOMPARE(Module1::ConnectDeviceOld, qint64(0));
    QVERIFY(probeRunning());
}

void TstTransferPage::loadThenSaveGivesDeviceMemory() {
    sim->fillPattern(11);
    const QString path = dir.filePath("device.zrd");
    script->answerOk();
    page()->controls().Btn_TransLoad->click();
    script->answerFile(path);
    page()->controls().Btn_TransSave->click();

    // The saved file must carry the device's memory, part by part, at each record's data offset.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(bytes.size(), qsizetype(file::FileSize));
    for (int a = 0; a < Module1::AreaCount; ++a)
        for (int e = 0; e < Module1::Areas[a].entries; ++e)
            for (int j = 0; j < Module1::Areas[a].parts; ++j) {
                const auto part = Module1::partBytes(sim->image(), a, e, j);
                const char* record = bytes.constData() + file::recordOffset(a, e, j) + file::RecordDataOffset;
                for (int i = 0; i < Module1::PartBytes; ++i) {
                    // The service block carries the editor's version digits in the file.
                    const bool version = a == Module1::AreaSec && (i == 16 || i == 17);
                    // Service bytes 16 and 17 must hold 1 and 5, the version digits; every other
                    // byte must equal the device's part.
                    const int want = version ? (i == 16 ? 1 : 5) : part[i];
                    if (std::uint8_t(record[i]) != want)
                        QFAIL(qPrintable(
                            QString("area %1 entry %2 part %3 byte %4").arg(a).arg(e).arg(j).arg(i)));
                }
            }
}

void TstTransferPage::openRefusesBadFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mustSay"); // empty: no box at all
    // "short" is one byte under a valid file and "long" one byte over, so file::FileSize is
    // 263,907; both are refused with a box giving the size.
    QTest::newRow("263,906 bytes") << "short"
                                   << "263,906 bytes";
    QTest::newRow("263,908 bytes") << "long"
                                   << "263,908 bytes";
    QTest::newRow("a folder") << "folder"
                              << "could not be opened";
    // A missing file and a cancelled dialog are both refused without any box.
    QTest::newRow("no such file") << "missing"
                                  << "";
    QTest::newRow("dialog cancelled") << "cancel"
                                      << "";
}

void TstTransferPage::openRefusesBadFiles() {
    QFETCH(QString, kind);
    QFETCH(QString, mustSay);
    // A valid file's bytes are already in BufferIn: they must never pass for the new file's.
    Ctn_Trn* p = page();
    // Builds a valid file image in BufferOut and copies it into BufferIn, so a reader that failed
    // to refill BufferIn would find good data there.
    p->FileMake();
    std::copy(Module1::BufferOut.begin(), Module1::BufferOut.end(), Module1::BufferIn.begin());
    Module1::DataSec[16] = Module1::DataSec[17] = 0;
    Module1::DataPst[0][0] = 123;
    const Module1::DataImage before = Module1::Image;

    QString path = dir.filePath("bad.zrd");
    const QByteArray valid(reinterpret_cast<const char*>(Module1::BufferOut.data()),
                           qsizetype(file::FileSize));
    if (kind == "short") writeFile(path, valid.left(valid.size() - 1));
    if (kind == "long") writeFile(path, valid + 'x');
    if (kind == "folder") path = dir.path();
    if (kind == "missing") path = dir.filePath("none.zrd");
    kind == "cancel" ? script->answerFileCancel() : script->answerFile(path);
    Main::instance().Lbl_Status()->setText("before");

    p->controls().Btn_TransOpen->click();

    // On every path the image and the status stay as they were, and ChkBitError is 1 only where a
    // box was shown.
    QVERIFY(Module1::Image == before);
    QCOMPARE(status(), QString("before"));
    if (mustSay.isEmpty()) {
        QVERIFY(script->messages().isEmpty());
    } else {
        QCOMPARE(script->messages().size(), 1);
        QVERIFY2(script->messages()[0].contains(mustSay), qPrintable(script->messages()[0]));
        QCOMPARE(Module1::ChkBitError, qint64(1));
    }
    QCOMPARE(Module1::ConnectDeviceOld, qint64(0));
    QVERIFY(probeRunning());
}

void TstTransferPage::failureTextOutlivesAGoodOpen() {
    Ctn_Trn* p = page();
    // Builds a valid file, then a copy with one header byte changed, so only the damaged copy
    // fails.
    p->FileMake();
    Module1::DataSec[16] = Module1::DataSec[17] = 0;
    const QByteArray valid(reinterpret_cast<const char*>(Module1::BufferOut.data()),
                           qsizetype(file::FileSize));
    QByteArray damaged = valid;
    damaged[file::recordOffset(Module1::AreaPst, 800, 2)] = 0x55; // a header byte of preset 800 part 2
    const QString good = dir.filePath("good.zrd");
    const QString bad = dir.filePath("damaged.zrd");
    writeFile(good, valid);
    writeFile(bad, damaged);

    script->answerFile(bad);
    p->controls().Btn_TransOpen->click();
    QCOMPARE(Module1::ChkBitError, qint64(1));
    // The failure text is both shown in the box and kept in ErrorString.
    const QString failure = p->ErrorString;
    QVERIFY(!failure.isEmpty());
    QCOMPARE(script->messages().size(), 1);
    QCOMPARE(script->messages()[0], failure);

    script->answerFile(good);
    p->controls().Btn_TransOpen->click();
    QCOMPARE(Module1::ChkBitError, qint64(0));
    QCOMPARE(status(), QString("Data file opened successfully."));
    // A later good open clears ChkBitError but leaves ErrorString as the failure set it.
    QCOMPARE(p->ErrorString, failure);
}

void TstTransferPage::saveFailureKeepsFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder does not exist") << "nofolder";
    QTest::newRow("the name is a folder") << "folder";
}

void TstTransferPage::saveFailureKeepsFile() {
    QFETCH(QString, kind);
    QString path;
    // Two paths that cannot be written as a file: one under folders that do not exist, one naming
    // an existing folder.
    if (kind == "nofolder") path = dir.filePath("missing/sub/out.zrd");
    if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkpath("taken.zrd"));
        path = dir.filePath("taken.zrd");
    }
    Main::instance().Lbl_Status()->setText("before");
    script->answerFile(path);
    page()->controls().Btn_TransSave->click();

    QCOMPARE(status(), QString("before"));
    QCOMPARE(script->messages().size(), 1);
    QCOMPARE(boxStyle(*script, 0), 48);
    // The single warning box names the file; no file is created, the status and version bytes stay
    // unchanged, and the probe is restarted.
    QVERIFY2(script->messages()[0].contains(QFileInfo(path).fileName()), qPrintable(script->messages()[0]));
    QVERIFY(!QFileInfo(path).isFile());
    QCOMPARE(int(Module1::DataSec[16]), 0);
    QCOMPARE(int(Module1::DataSec[17]), 0);
    QVERIFY(probeRunning());
}

QTEST_MAIN(TstTransferPage)
#include "tst_transferpage.moc"
