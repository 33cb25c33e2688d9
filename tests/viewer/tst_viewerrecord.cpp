// Which byte of the image the viewer's (area, address, offset) names, and the texts of
// its address rows and list cells.
#include "model/DataImage.h"
#include "ui/Text.h"
#include "viewer/ViewerRecord.h"

#include <QTest>

#include <memory>

using Module1::DataImage;

namespace {

// Where a byte lies in the image, for comparing against recordByte's pointer.
enum class Table { Pst, Sng, Set, Sw, PgTtl, Dev, Xpdl, Sys, Glb, Sec };

// Returns the address of the byte that recordByte should hand back, taken straight from the
// image's own tables, so the two can be compared as pointers; the caller must pass row and column
// inside the table. The page-title, global and service tables are flat arrays, so row is ignored
// for them and the expected rows give 0.
const std::uint8_t* tableByte(const DataImage& img, Table t, int row, int col) {
    const auto r = std::size_t(row), c = std::size_t(col);
    switch (t) {
    case Table::Pst:
        return &img.DataPst[r][c];
    case Table::Sng:
        return &img.DataSng[r][c];
    case Table::Set:
        return &img.DataSet[r][c];
    case Table::Sw:
        return &img.DataSw[r][c];
    case Table::PgTtl:
        return &img.DataPgTtl[c];
    case Table::Dev:
        return &img.DataDev[r][c];
    case Table::Xpdl:
        return &img.DataXpdl[r][c];
    case Table::Sys:
        return &img.DataSys[r][c];
    case Table::Glb:
        return &img.DataGlb[c];
    case Table::Sec:
        return &img.DataSec[c];
    }
    // Reached only if t holds a value outside the enumerators, since every case above returns.
    return nullptr;
}

} // namespace

// Lets Table serve as a QTest data column type in addressTable_data.
Q_DECLARE_METATYPE(Table)

class TestViewerRecord : public QObject {
    Q_OBJECT
  private slots:
    // The address pop-up's row, the offset, and the table byte they name.
    void addressTable_data() {
        // Each row pairs the viewer's (area, address, offset) with the table, row and column that
        // must hold that byte, and the address pop-up's text for that address.
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("addressText");
        QTest::addColumn<Table>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("preset 1, first byte") << 0 << 0 << 0 << "Preset.001" << Table::Pst << 0 << 0;
        QTest::newRow("preset 800, title end") << 0 << 799 << 191 << "Preset.800" << Table::Pst << 799 << 191;
        // Address 800 is the 801st preset row, listed as "Preset.GLB" and still a row of DataPst.
        QTest::newRow("global preset") << 0 << 800 << 5 << "Preset.GLB" << Table::Pst << 800 << 5;
        QTest::newRow("song 2, title start") << 1 << 1 << 48 << "Song.002" << Table::Sng << 1 << 48;
        QTest::newRow("setlist 64, last byte") << 2 << 63 << 255 << "Setlist.64" << Table::Set << 63 << 255;
        QTest::newRow("page 1 switch 1") << 3 << 0 << 0 << "Pg.1  Sw.01" << Table::Sw << 0 << 0;
        // Switch addresses map one to one onto DataSw rows: page 3 switch 10 is address 29 and row
        // 29.
        QTest::newRow("page 3 switch 10") << 3 << 29 << 3 << "Pg.3  Sw.10" << Table::Sw << 29 << 3;
        QTest::newRow("page 8 switch 10") << 3 << 79 << 127 << "Pg.8  Sw.10" << Table::Sw << 79 << 127;
        QTest::newRow("page title 1") << 4 << 0 << 0 << "Pg.1" << Table::PgTtl << 0 << 0;
        // Page titles share one flat array of 16-byte records: address 7, offset 15 gives column 7
        // * 16 + 15 = 127.
        QTest::newRow("page title 8, offset 15") << 4 << 7 << 15 << "Pg.8" << Table::PgTtl << 0 << 127;
        QTest::newRow("device 1") << 5 << 0 << 0 << "Dev.01" << Table::Dev << 0 << 0;
        // Devices are packed eight per DataDev row of 32-byte records: address 9 gives row 9 / 8 =
        // 1 and column (9 % 8) * 32 + 0 = 32.
        QTest::newRow("device 10") << 5 << 9 << 0 << "Dev.10" << Table::Dev << 1 << 32;
        QTest::newRow("device 16, last byte") << 5 << 15 << 31 << "Dev.16" << Table::Dev << 1 << 255;
        QTest::newRow("pedal 9, name") << 6 << 8 << 16 << "Xpdl.09" << Table::Xpdl << 1 << 16;
        // Pedals follow the same packing: address 63, offset 31 gives row 7 and column 7 * 32 + 31
        // = 255.
        QTest::newRow("pedal 64, last byte") << 6 << 63 << 31 << "Xpdl.64" << Table::Xpdl << 7 << 255;
        QTest::newRow("sysex 64, first byte") << 7 << 63 << 0 << "SysEx.64" << Table::Sys << 7 << 224;
        // Global and service blocks have no addresses: address 0 and the offset index the flat
        // table directly.
        QTest::newRow("global block") << 8 << 0 << 35 << "Null" << Table::Glb << 0 << 35;
        QTest::newRow("global block, last byte") << 8 << 0 << 63 << "Null" << Table::Glb << 0 << 63;
        QTest::newRow("service block") << 9 << 0 << 7 << "Null" << Table::Sec << 0 << 7;
    }
    void addressTable() {
        QFETCH(int, area);
        QFETCH(int, address);
        QFETCH(int, offset);
        QFETCH(QString, addressText);
        QFETCH(Table, table);
        QFETCH(int, row);
        QFETCH(int, column);
        // Zero-initialised image on the heap; only addresses are compared, so the byte values do
        // not matter.
        auto img = std::make_unique<DataImage>();
        QCOMPARE(ui::qs(viewer::addressText(area, address)), addressText);
        // The mutable and the const overload must both name the same byte.
        QCOMPARE(viewer::recordByte(*img, area, address, offset), tableByte(*img, table, row, column));
        const DataImage& constImg = *img;
        QCOMPARE(viewer::recordByte(constImg, area, address, offset),
                 tableByte(constImg, table, row, column));
    }

    // Record length and number of address rows of every area.
    void areaShape_data() {
        // The global and service areas still report 8 address rows but no usable addresses, and an
        // area outside 0 to 9 falls back to the same 64-byte, 8-row shape.
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("addresses");
        QTest::addColumn<bool>("hasAddresses");
        QTest::newRow("presets") << 0 << 192 << 801 << true;
        QTest::newRow("songs") << 1 << 64 << 800 << true;
        QTest::newRow("setlists") << 2 << 256 << 64 << true;
        QTest::newRow("switches of pages 1 to 8") << 3 << 128 << 80 << true;
        QTest::newRow("page titles 1 to 8") << 4 << 16 << 8 << true;
        QTest::newRow("devices") << 5 << 32 << 16 << true;
        QTest::newRow("pedals") << 6 << 32 << 64 << true;
        QTest::newRow("sysex") << 7 << 32 << 64 << true;
        QTest::newRow("global") << 8 << 64 << 8 << false;
        QTest::newRow("service") << 9 << 64 << 8 << false;
        QTest::newRow("no area chosen") << -1 << 64 << 8 << false;
        QTest::newRow("beyond the areas") << 10 << 64 << 8 << false;
    }
    void areaShape() {
        QFETCH(int, area);
        QFETCH(int, bytes);
        QFETCH(int, addresses);
        QFETCH(bool, hasAddresses);
        QCOMPARE(viewer::recordBytes(area), bytes);
        QCOMPARE(viewer::addressRows(area), addresses);
        QCOMPARE(viewer::hasAddresses(area), hasAddresses);
        // One row past the last address has no text, while the last row always has some, which
        // pins the row count from both sides.
        QCOMPARE(ui::qs(viewer::addressText(area, addresses)), QString());
        QVERIFY(!viewer::addressText(area, addresses - 1).empty());
    }

    // Nothing outside what the pop-ups offer names a byte: not the ninth switch page,
    // not page titles 9 to 16, not an offset past the record.
    void outsideTheOfferNamesNoByte_data() {
        // Every row names a value one step past a range the pop-ups offer, or a negative one;
        // recordByte must return nullptr for all of them.
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("offset");
        QTest::newRow("preset 802") << 0 << 801 << 0;
        QTest::newRow("preset offset 192") << 0 << 0 << 192;
        QTest::newRow("negative offset") << 0 << 0 << -1;
        QTest::newRow("negative address") << 1 << -1 << 0;
        QTest::newRow("song 801") << 1 << 800 << 0;
        QTest::newRow("song offset 64") << 1 << 0 << 64;
        QTest::newRow("setlist 65") << 2 << 64 << 0;
        QTest::newRow("switch record 80") << 3 << 80 << 0;
        QTest::newRow("switch offset 128") << 3 << 0 << 128;
        // DataPgTtl may hold more titles, but address 8 lies past the eight the viewer offers.
        QTest::newRow("page title 9") << 4 << 8 << 0;
        QTest::newRow("page title offset 16") << 4 << 0 << 16;
        QTest::newRow("device 17") << 5 << 16 << 0;
        QTest::newRow("device offset 32") << 5 << 0 << 32;
        QTest::newRow("pedal 65") << 6 << 64 << 0;
        QTest::newRow("sysex 65") << 7 << 64 << 0;
        QTest::newRow("global offset 64") << 8 << 0 << 64;
        QTest::newRow("service offset 64") << 9 << 0 << 64;
        QTest::newRow("area 10") << 10 << 0 << 0;
        QTest::newRow("no area") << -1 << 0 << 0;
    }
    void outsideTheOfferNamesNoByte() {
        QFETCH(int, area);
        QFETCH(int, address);
        QFETCH(int, offset);
        // The image is only needed so recordByte has tables to bound against; no byte is read.
        auto img = std::make_unique<DataImage>();
        QCOMPARE(viewer::recordByte(*img, area, address, offset), nullptr);
    }

    // Cells show offset and value as three-digit, zero-padded decimals joined by " : ".
    void cellText_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 0 << 0 << "000 : 000";
        QTest::newRow("a space") << 5 << 32 << "005 : 032";
        // The largest preset offset and byte value still fit in three digits.
        QTest::newRow("largest") << 191 << 255 << "191 : 255";
    }
    void cellText() {
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(ui::qs(viewer::cellText(offset, value)), text);
    }
};

// No window is created here, so a GUI-less application suffices.
QTEST_GUILESS_MAIN(TestViewerRecord)
#include "tst_viewerrecord.moc"
