// Displaying any image, however odd, changes no byte: random images and one of
// nothing but 0xFF, each opened as OPEN opens a file and shown on every page, every
// list's first, middle and last rows selected and every pop-up opened after each,
// then what the display put off delivered as the event loop would deliver it.
#include "model/DataImage.h"
#include "model/Layout.h"
#include "model/Module1.h"
#include "support/PutOff.h"
#include "ui/List.h"
#include "ui/Look.h"
#include "ui/PopupMenu.h"
#include "whole/WholeRig.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <memory>
#include <random>
#include <set>

using namespace Module1;

namespace {

// Every byte of the data tables random; put into the image as OPEN does it (the
// file's records with right headers, then the reader's checks and cleaning).
void openRandomImage(std::uint32_t seed, bool allFF) {
    auto image = std::make_unique<DataImage>();
    std::mt19937 rng(seed);
    for (int a = 0; a < AreaCount; ++a)
        for (int e = 0; e < Areas[a].entries; ++e)
            for (std::uint8_t& b : entryBytes(*image, a, e))
                b = allFF ? 0xFF : std::uint8_t(rng());
    const QByteArray bytes = whole::fileOf(*image);
    const auto result = file::FileArrange(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())),
        Image);
    if (!result.ok) qFatal("the file writer's file did not open: %s", result.errorText.c_str());
}

constexpr int RandomImages = 200;
constexpr int ImagesARow = 20;

// What displaying may write, each with why. Everything else must stay as it was.
//  - the shown preset's loop order (bytes 56..87): the routing grid loads the order,
//    puts the elements the global AUDIO settings switch off in their fixed places and
//    stores the arranged order back, so the device gets the order the grid shows.
//  - the highest bank or song (global byte 35) in setlist mode: a setlist holds 120
//    songs, so the global page limits a larger value to 119 when it shows it.
struct ShownPresets {
    std::set<int> presets;
    int rowsSelected = 0;
    int popupsShown = 0;
};

bool equalApartFromClamps(const DataImage& before, const DataImage& after, const ShownPresets& shown,
                          QString* where) {
    for (int a = 0; a < AreaCount; ++a) {
        for (int e = 0; e < Areas[a].entries; ++e) {
            const auto x = entryBytes(before, a, e);
            const auto y = entryBytes(after, a, e);
            for (std::size_t i = 0; i < x.size(); ++i) {
                if (x[i] == y[i]) continue;
                const bool orderOfShownPreset = a == AreaPst && shown.presets.count(e) &&
                                                int(i) >= PstRec::OrderLine0 &&
                                                int(i) < PstRec::OrderLine1 + PstRec::OrderLineCells;
                if (orderOfShownPreset) continue;
                const bool setlistLimit = a == AreaGlb && int(i) == GlbRec::MaxBankSong &&
                                          before.DataGlb[GlbRec::OperationMode] != 0 &&
                                          x[i] > GlbRec::MaxBankSongSetlist &&
                                          y[i] == GlbRec::MaxBankSongSetlist;
                if (setlistLimit) continue;
                *where = QStringLiteral("area %1 entry %2 byte %3: %4 became %5")
                             .arg(a)
                             .arg(e)
                             .arg(i)
                             .arg(x[i])
                             .arg(y[i]);
                return false;
            }
        }
    }
    return true;
}

// What a display wrote, judged as a user who looked and then saved would meet it:
// what it put off delivered first. Empty when the image is as `before` apart from
// the clamps; else the first byte that changed.
QString writtenByDisplay(const DataImage& before, const ShownPresets& shown) {
    if (!putoff::deliver()) return QString::fromLatin1(putoff::StillPosting);
    QString where;
    if (!equalApartFromClamps(before, Image, shown, &where)) return where;
    return {};
}

// Every page shown; in each, every list's first, middle and last rows selected, and
// after each, every pop-up of the page opened and closed.
void visitEverything(Main& m, ShownPresets& shown) {
    for (int page = 0; page <= 5; ++page) {
        m.ActMainBtn(page);
        QWidget* container = m.Pnl_Main();
        const auto lists = container->findChildren<ui::List*>();
        const auto popups = container->findChildren<ui::PopupMenu*>();
        for (ui::List* list : lists) {
            if (!list->isVisibleTo(&m)) continue;
            const int n = list->rowCount();
            if (n == 0) continue;
            for (int row : {0, n / 2, n - 1}) {
                list->selectRow(row);
                ++shown.rowsSelected;
                if (list->objectName() == QLatin1String("Lbx_PstPst")) shown.presets.insert(row);
                for (ui::PopupMenu* popup : popups) {
                    if (!popup->isVisibleTo(&m) || !popup->isEnabled()) continue;
                    popup->showPopup();
                    popup->hidePopup();
                    ++shown.popupsShown;
                }
            }
        }
    }
}

} // namespace

class TstAnyImage : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { rig.keepSettings(); }
    void init() { rig.open(); }
    void cleanup() { rig.close(); }

    void anyImageDisplaysWithoutWriting_data();
    void anyImageDisplaysWithoutWriting();
    void aWriteThatADisplayPutsOffIsSeen();

  private:
    whole::Rig rig;
};

// Random images in runs of 20, and one of nothing but 0xFF. Each run is a row, on a
// fresh window, so an image that fails ends only its own run and the others still
// report what they find. Delivering what each display put off keeps an image's time
// flat as well: without it the events a window puts off pile up, and Qt looks
// through them all as it posts or sends each new one, so each image takes longer
// than the last.
void TstAnyImage::anyImageDisplaysWithoutWriting_data() {
    QTest::addColumn<int>("first"); // the first image's seed, counted from 0
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("allFF");
    for (int first = 0; first < RandomImages; first += ImagesARow)
        QTest::addRow("random images %d to %d", first, first + ImagesARow - 1)
            << first << ImagesARow << false;
    QTest::newRow("all 0xFF") << RandomImages << 1 << true;
}

void TstAnyImage::anyImageDisplaysWithoutWriting() {
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(bool, allFF);
    for (int k = first; k < first + count; ++k) {
        // The window's opening and the image before settle first: this image is
        // judged by its own display alone.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        openRandomImage(std::uint32_t(1000 + k), allFF);
        const auto before = std::make_unique<DataImage>(Image);
        rig.main->DisplayLoad();
        ShownPresets shown;
        shown.presets.insert(0); // DisplayLoad shows preset 1
        visitEverything(*rig.main, shown);
        // Preset and slots pages: five lists, three rows each, pop-ups after each.
        QVERIFY(shown.rowsSelected >= 15);
        QVERIFY(shown.popupsShown >= shown.rowsSelected);
        const QString where = writtenByDisplay(*before, shown);
        if (!where.isEmpty())
            QFAIL(qPrintable(
                QStringLiteral("image %1 (%2): %3").arg(k).arg(allFF ? "all 0xFF" : "random").arg(where)));
    }
}

// The judging above sees a write that lands only when the event loop runs: a song's
// title byte, which no clamp excuses, changed by a zero-time single shot after the
// image was shown, as a display would change it that put its write off.
void TstAnyImage::aWriteThatADisplayPutsOffIsSeen() {
    QVERIFY2(putoff::deliver(), putoff::StillPosting);
    openRandomImage(1000, false);
    const auto before = std::make_unique<DataImage>(Image);
    rig.main->DisplayLoad();
    ShownPresets shown;
    shown.presets.insert(0);
    constexpr int Song = 5;
    const std::uint8_t was = DataSng[Song][SngRec::Title];
    const std::uint8_t put = std::uint8_t(was ^ 0xFF);
    // Gone with the window, should the row end before the loop delivers it.
    QTimer::singleShot(0, rig.main, [put] { DataSng[Song][SngRec::Title] = put; });
    QCOMPARE(DataSng[Song][SngRec::Title], was);
    QCOMPARE(writtenByDisplay(*before, shown), QStringLiteral("area %1 entry %2 byte %3: %4 became %5")
                                                   .arg(AreaSng)
                                                   .arg(Song)
                                                   .arg(SngRec::Title)
                                                   .arg(was)
                                                   .arg(put));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::applyLook(app);
    TstAnyImage t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_anyimage.moc"
