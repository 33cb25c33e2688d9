// The data viewer inside the editor: opened by the administrator panel's DATA, its
// Apply refreshing every editing page from the image, and the pages standing up to
// any byte value the viewer can put into the fields they show.
#include "app/Fixture.h"
#include "app/Main.h"
#include "link/LinkHost.h"
#include "model/Module1.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/slots/Ctn_Slt.h"
#include "pages/song/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/AdminCodes.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support/ImageDiff.h"
#include "support/PutOff.h"
#include "ui/Dialogs.h"
#include "ui/List.h"
#include "ui/PopupMenu.h"
#include "viewer/ViewerRecord.h"
#include "viewer/WindowSecret.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Module1;

namespace {

const QString ServiceCode = QStringLiteral("2468");

// The records whose bytes the pages show after Apply and during the visit below:
// the first and last presets, songs and setlists the visit selects, every switch
// record and page title the viewer reaches, every device (the MIDI lists name them by
// stored number), the pedals and SysEx messages the slots page and the name lists
// show, and the two blocks.
struct Record {
    int area;
    int address;
};
const std::vector<Record> ShownRecords = [] {
    std::vector<Record> r{{AreaPst, 0},  {AreaPst, 1},  {AreaPst, 799}, {AreaPst, 800},
                          {AreaSng, 0},  {AreaSng, 1},  {AreaSet, 0},   {AreaSet, 1},
                          {AreaXpdl, 0}, {AreaXpdl, 1}, {AreaXpdl, 63}, {AreaSys, 0},
                          {AreaSys, 1},  {AreaSys, 63}, {AreaGlb, 0},   {AreaSec, 0}};
    for (int a = 0; a < viewer::addressRows(AreaSw); ++a)
        r.push_back({AreaSw, a});
    for (int a = 0; a < viewer::addressRows(AreaPgTtl); ++a)
        r.push_back({AreaPgTtl, a});
    for (int a = 0; a < viewer::addressRows(AreaDev); ++a)
        r.push_back({AreaDev, a});
    return r;
}();

// Byte value for (area, address, offset): one value everywhere, or a mix that differs
// from byte to byte so that out-of-range codes meet each other in one record.
using Pattern = std::function<int(int area, int address, int offset)>;
} // namespace
Q_DECLARE_METATYPE(Pattern)
namespace {

Pattern constant(int v) {
    return [v](int, int, int) { return v; };
}

Pattern mixed(unsigned seed) {
    return [seed](int area, int address, int offset) {
        unsigned x = seed * 2654435761u ^ unsigned(area * 1000003 + address * 257 + offset);
        x ^= x >> 15;
        x *= 2246822519u;
        x ^= x >> 13;
        return int(x & 0xFF);
    };
}

// The writes that displaying may make, as documented for the pages: the global page
// limits the highest bank or song in setlist mode, the routing editor rewrites the
// loop order of a preset it shows, and the switch editor clears the Hold LED of a
// switch whose Normal LED is set. Everything else must be as the viewer left it.
void allowDisplayWrites(const DataImage& before, DataImage& expected, const DataImage& after) {
    if (before.DataGlb[GlbRec::OperationMode] != 0 && before.DataGlb[GlbRec::MaxBankSong] > 119)
        expected.DataGlb[GlbRec::MaxBankSong] = after.DataGlb[GlbRec::MaxBankSong];
    for (std::size_t p = 0; p < expected.DataPst.size(); ++p)
        for (int b = PstRec::OrderLine0; b < PstRec::OrderLine1 + PstRec::OrderLineCells; ++b)
            expected.DataPst[p][std::size_t(b)] = after.DataPst[p][std::size_t(b)];
    constexpr auto holdLed = std::size_t(SwRec::Hold + SwHalf::Led);
    for (std::size_t r = 0; r < expected.DataSw.size(); ++r)
        if (before.DataSw[r][SwRec::Normal + SwHalf::Led] != 0 && after.DataSw[r][holdLed] == 0)
            expected.DataSw[r][holdLed] = 0;
}

} // namespace

class TestViewerApply : public QObject {
    Q_OBJECT

    Main* m = nullptr;
    QTemporaryDir settings;
    std::unique_ptr<ui::DialogScript> script;

    WindowSecret& viewer() const {
        WindowSecret* v = WindowSecret::current();
        if (!v) qFatal("no data viewer open");
        return *v;
    }
    const WindowSecret::Controls& c() const { return viewer().controls(); }

    // Administrator login with the service code, then DATA, as the administrator does.
    void pressData() {
        Ctn_Trn* trn = m->Ctn_Trn1();
        m->Btn_MainTrn()->click();
        m->Cvs_sec_DoubleClick(0, 0);
        trn->controls().Tf_TransPassword->setText(ServiceCode);
        trn->controls().Btn_TransLogin->click();
        QVERIFY(trn->controls().Btn_TransData->isVisibleTo(trn));
        trn->controls().Btn_TransData->click();
    }

    void edit(int area, int address, int offset, int value) {
        c().Dcb_SdArea->setSelectedRow(area);
        c().Dcb_SdAddress->setSelectedRow(address);
        c().Dcb_SdData1->setSelectedRow(offset);
        c().Dcb_SdData2->setSelectedRow(value);
        c().Btn_SdEdit->click();
    }

    static void clickRow(ui::List* list, int row) {
        if (row < 0 || row > list->lastRow()) return;
        list->scrollToItem(list->item(row, 0));
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // Clicks the given rows of a page's list (negative rows count from the end; an
    // empty set means every row). A list the page does not have yet is skipped.
    void walkList(QWidget* page, const char* name, const std::vector<int>& rows = {}) {
        auto* list = page->findChild<ui::List*>(QLatin1String(name));
        if (!list) return;
        if (rows.empty()) {
            for (int r = 0; r <= list->lastRow(); ++r)
                clickRow(list, r);
            return;
        }
        for (int r : rows)
            clickRow(list, r < 0 ? list->rowCount() + r : r);
    }

    template <class W> void clickAll(QWidget* page, const char* name, int times = 1) {
        auto* w = page->findChild<W*>(QLatin1String(name));
        if (!w) return;
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(w, Qt::LeftButton);
    }

    // Every page shown, and on each the rows and switches whose showing reads the
    // records the viewer filled; nothing here chooses a value.
    void visitEveryPage() {
        m->Btn_MainPst()->click();
        QWidget* pst = m->Ctn_Pst1();
        walkList(pst, "Lbx_PstMidi");
        walkList(pst, "Lbx_PstPst", {1, -2, -1, 0});
        walkList(pst, "Lbx_PstMidi");
        for (int p = 0; p < PgTtlRec::Shown; ++p)
            clickAll<QAbstractButton>(pst, "Btn_PstPgUp");
        for (int p = 0; p < PgTtlRec::Shown; ++p)
            clickAll<QAbstractButton>(pst, "Btn_PstPgDw");

        m->Btn_MainSs()->click();
        QWidget* ss = m->Ctn_Ss1();
        walkList(ss, "Lbx_SsPstInSng");
        walkList(ss, "Lbx_SsSngInSet", {0, 1, 2, -1});
        walkList(ss, "Lbx_SsSng", {1, 0});
        walkList(ss, "Lbx_SsPstInSng");
        walkList(ss, "Lbx_SsSet", {1, 0});
        walkList(ss, "Lbx_SsSngInSet", {0, 1, 2, -1});

        m->Btn_MainSw()->click();
        QWidget* sw = m->Ctn_Sw1();
        for (int p = 0; p < PgTtlRec::Shown; ++p) {
            for (int s = 1; s <= SwRec::ShownSwitches; ++s) {
                clickAll<QWidget>(sw, qPrintable(QStringLiteral("Ovl_SwSw%1").arg(s, 2, 10, QChar('0'))));
                walkList(sw, "Lbx_SwAud");
                walkList(sw, "Lbx_SwMidi");
            }
            clickAll<QAbstractButton>(sw, "Btn_SwPgUp");
        }

        m->Btn_MainGlb()->click();
        QWidget* glb = m->Ctn_Glb1();
        walkList(glb, "Lbx_GlbMidi");
        walkList(glb, "Lbx_GlbAud");
        walkList(glb, "Lbx_GlbOth");

        m->Btn_MainSlt()->click();
        QWidget* slt = m->Ctn_Slt1();
        walkList(slt, "Lbx_SltDev");
        walkList(slt, "Lbx_SltXpdl", {1, -1, 0});
        walkList(slt, "Lbx_SltSys", {1, -1, 0});

        m->Btn_MainTrn()->click();
        QCoreApplication::processEvents();
    }

  private slots:
    void initTestCase() {
        QVERIFY(settings.isValid());
        transfer::setAdminSettingsFile(settings.filePath(QStringLiteral("admin.ini")));
        transfer::storeAdminCode(transfer::AdminCode::Service, ServiceCode);
    }

    void init() {
        script = std::make_unique<ui::DialogScript>();
        ConnectDevice = devlink::NotConnected;
        ConnectDeviceOld = 0;
        m = &apptest::freshMain();
        apptest::finishOpening(*m);
        m->show();
        pressData();
        QVERIFY(WindowSecret::current());
    }

    void cleanup() {
        Main::destroyInstance();
        QVERIFY(!WindowSecret::current());
        script.reset();
    }

    // DATA shows the one viewer, which keeps its choices; the editor ending, by its
    // close button or by a wrong access code, closes it.
    void dataOpensOneViewerAndTheEditorEndingClosesIt_data() {
        QTest::addColumn<bool>("wrongCode");
        QTest::newRow("main window closed") << false;
        QTest::newRow("wrong access code") << true;
    }
    void dataOpensOneViewerAndTheEditorEndingClosesIt() {
        QFETCH(bool, wrongCode);
        WindowSecret* first = &viewer();
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        QCOMPARE(c().Dcb_SdAddress->selectedText(), QStringLiteral("Preset.001"));
        c().Dcb_SdArea->setSelectedRow(AreaSys);
        m->Ctn_Trn1()->controls().Btn_TransData->click();
        QCOMPARE(&viewer(), first);
        QCOMPARE(first->SdArea, AreaSys);

        if (wrongCode) {
            m->Ctn_Trn1()->controls().Tf_TransPassword->setText(QStringLiteral("0000"));
            m->Ctn_Trn1()->controls().Btn_TransLogin->click();
        } else {
            m->close();
        }
        QVERIFY(!m->isVisible());
        QVERIFY(!WindowSecret::current());
    }

    void editThenApplyRefreshesEveryPageFromItsFirstRow() {
        // Selections made on the preset page, and standing in for the user's on the
        // pages that keep theirs in these properties.
        m->Btn_MainPst()->click();
        Ctn_Pst* pst = m->Ctn_Pst1();
        clickRow(pst->controls().Lbx_PstPst, 5);
        clickRow(pst->controls().Lbx_PstMidi, 3);
        pst->controls().Btn_PstPgUp->click();
        QCOMPARE(pst->RowPst, 5);
        QCOMPARE(pst->NrPgOnPst, 1);
        Ctn_Ss* ss = m->Ctn_Ss1();
        ss->RowSng = ss->RowSet = ss->RowPstInSng = ss->RowSngInSet = ss->RowAvPst = ss->RowAvSng = 2;
        Ctn_Sw* sw = m->Ctn_Sw1();
        sw->NrPgOnSw = sw->RowMidi = sw->RowAud = 2;
        Ctn_Glb* glb = m->Ctn_Glb1();
        glb->RowMidi = glb->RowAud = glb->RowOth = 2;
        Ctn_Slt* slt = m->Ctn_Slt1();
        slt->RowDev = slt->RowXpdl = slt->RowSys = 2;
        const QString status = m->Lbl_Status()->text();

        // Song 2's title begins with "A"; preset 1's with "Z".
        edit(AreaSng, 1, SngRec::Title, 'A');
        edit(AreaPst, 0, PstRec::Title, 'Z');
        QCOMPARE(c().Lbx_ShowData->cell(11, 0), QStringLiteral("176 : 090"));
        QVERIFY(!TtlSng[1].starts_with('A'));
        QCOMPARE(pst->RowPst, 5);

        c().Btn_SdApply->click();
        QVERIFY(TtlSng[1].starts_with('A'));
        QVERIFY(TtlPst[0].starts_with('Z'));
        QCOMPARE(pst->RowPst, 0);
        QCOMPARE(pst->controls().Lbx_PstPst->selectedRow(), 0);
        QVERIFY(pst->controls().Txf_PstPstTtl->text().startsWith('Z'));
        QCOMPARE(pst->RowMidi, 0);
        QCOMPARE(pst->NrPgOnPst, 0);
        for (qint64 row : {ss->RowSng, ss->RowSet, ss->RowPstInSng, ss->RowSngInSet, ss->RowAvPst,
                           ss->RowAvSng, sw->NrPgOnSw, sw->RowMidi, sw->RowAud, glb->RowMidi, glb->RowAud,
                           glb->RowOth, slt->RowDev, slt->RowXpdl, slt->RowSys})
            QCOMPARE(row, 0);
        // The viewer, the transfer page and the status line stay as they were.
        QCOMPARE(c().Lbx_ShowData->cell(11, 0), QStringLiteral("176 : 090"));
        QCOMPARE(viewer().SdArea, AreaPst);
        QCOMPARE(m->Lbl_Status()->text(), status);
    }

    void applyInSetlistModeLimitsTheHighestSong() {
        if (!m->Ctn_Glb1()->findChild<ui::List*>(QStringLiteral("Lbx_GlbOth")))
            QSKIP("the global page does not show its settings yet");
        edit(AreaGlb, 0, GlbRec::OperationMode, 1);
        edit(AreaGlb, 0, GlbRec::MaxBankSong, 200);
        QCOMPARE(c().Lbx_ShowData->cell(2, 3), QStringLiteral("035 : 200"));
        c().Btn_SdApply->click();
        QCOMPARE(DataGlb[GlbRec::MaxBankSong], GlbRec::MaxBankSongSetlist);
        QCOMPARE(c().Lbx_ShowData->cell(2, 3), QStringLiteral("035 : 200"));
        c().Btn_SdShow->click();
        QCOMPARE(c().Lbx_ShowData->cell(2, 3), QStringLiteral("035 : 119"));
    }

    // Any byte value in any field a page shows: Apply and a visit to every page
    // neither fault nor read outside a table, and write back only what the pages
    // document.
    void anyByteValueSurvivesApplyAndEveryPage_data() {
        QTest::addColumn<Pattern>("pattern");
        QTest::newRow("all 255") << constant(255);
        QTest::newRow("all 128") << constant(128);
        QTest::newRow("all 200") << constant(200);
        QTest::newRow("all 123, past the title characters") << constant(123);
        QTest::newRow("mixed 1") << mixed(1);
        QTest::newRow("mixed 2") << mixed(2);
        QTest::newRow("mixed 3") << mixed(3);
    }
    void anyByteValueSurvivesApplyAndEveryPage() {
        QFETCH(Pattern, pattern);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        auto expected = std::make_unique<DataImage>(Image);
        for (const Record& r : ShownRecords) {
            c().Dcb_SdArea->setSelectedRow(r.area);
            c().Dcb_SdAddress->setSelectedRow(r.address);
            for (int offset = 0; offset < c().Dcb_SdData1->rowCount(); ++offset) {
                const int v = pattern(r.area, r.address, offset);
                c().Dcb_SdData1->setSelectedRow(offset);
                c().Dcb_SdData2->setSelectedRow(v);
                c().Btn_SdEdit->click();
                *viewer::recordByte(*expected, r.area, r.address, offset) = std::uint8_t(v);
            }
        }
        QVERIFY2(Image == *expected, qPrintable(imagediff::firstDifference(*expected, Image)));
        const auto written = std::make_unique<DataImage>(Image);

        c().Btn_SdApply->click();
        visitEveryPage();
        QVERIFY2(putoff::deliver(), putoff::StillPosting);

        allowDisplayWrites(*written, *expected, Image);
        QVERIFY2(Image == *expected, qPrintable(imagediff::firstDifference(*expected, Image)));
    }
};

QTEST_MAIN(TestViewerApply)
#include "tst_viewerapply.moc"
