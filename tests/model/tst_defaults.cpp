/*
 * Checks the factory defaults byte by byte. Expected records are built here from small builders
 * and located with recordOf, which walks the table layout directly instead of using the helpers
 * under test. factory() builds one reference image from memory filled with 0xA5. Other cases start
 * from images filled with other patterns and compare whole images, which proves that each default
 * writes all of its record and nothing else. Some cases write the program-wide Image and end by
 * resetting it with DataDefault().
 */
#include "model/Module1.h"
#include "model/TestModel.h"

#include <QTest>

#include <cstring>
#include <functional>
#include <initializer_list>

using namespace Module1;

namespace {

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        b.append(static_cast<char>(v));
    return b;
}
QByteArray rep(int count, int value) {
    return QByteArray(count, static_cast<char>(value));
}
QByteArray title(const char* text) {
    QByteArray b(text);
    // Pads the name with spaces to the 16-byte title field. For example, "Setlist.01" has ten
    // characters and gets six spaces.
    return b + rep(16 - static_cast<int>(b.size()), ' ');
}

// The bytes of a record, found by the table layout itself (row n div 8 for slot entries),
// not through the helpers under test.
template <class Image> auto recordOf(Image& im, int area, int n) {
    using Byte = std::conditional_t<std::is_const_v<Image>, const std::uint8_t, std::uint8_t>;
    const auto i = static_cast<std::size_t>(n);
    // Byte is const when the image is, so the same function reads factory()'s const image and
    // writes scratch images. Slot tables hold eight 32-byte entries per row, so pedal 9 is row 1,
    // bytes 32..63.
    auto slot = [&](auto& table) { return std::span<Byte>(table[i / 8]).subspan(i % 8 * 32, 32); };
    switch (area) {
    case AreaPst:
        return std::span<Byte>(im.DataPst[i]);
    case AreaSng:
        return std::span<Byte>(im.DataSng[i]);
    case AreaSet:
        return std::span<Byte>(im.DataSet[i]);
    case AreaSw:
        return std::span<Byte>(im.DataSw[i]);
    case AreaPgTtl:
        return std::span<Byte>(im.DataPgTtl);
    case AreaDev:
        return slot(im.DataDev);
    case AreaXpdl:
        return slot(im.DataXpdl);
    case AreaSys:
        return slot(im.DataSys);
    case AreaGlb:
        return std::span<Byte>(im.DataGlb);
    // Any area value not listed above, AreaSec included, falls to the service block.
    default:
        return std::span<Byte>(im.DataSec);
    }
}

QByteArray toBytes(std::span<const std::uint8_t> s) {
    return QByteArray(reinterpret_cast<const char*>(s.data()), static_cast<qsizetype>(s.size()));
}

void scribble(DataImage& im, std::uint8_t value) {
    // Sets every byte of the object to one value, so any byte a default leaves alone keeps a known
    // pattern.
    std::memset(static_cast<void*>(&im), value, sizeof im);
}

// The factory image, reset from memory that held something else, so a byte the
// defaults forget to write shows up.
const DataImage& factory() {
    static DataImage im;
    // The lambda runs only on the first call, so all cases share one image built from the 0xA5
    // fill. done exists only to force that one-time run.
    static const bool done = [] {
        scribble(im, 0xA5);
        DataDefault(im);
        return true;
    }();
    Q_UNUSED(done);
    return im;
}

QByteArray preset(int n, const char* name) {
    // The loop-order block is 64 bytes: 16 bytes of value 31, entries 0..11, 15 more bytes of 31,
    // entry 12, then 20 bytes of 31. It sits at bytes 40..103 of the record.
    QByteArray order =
        rep(16, 31) + bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) + rep(15, 31) + bytes({12}) + rep(20, 31);
    // Only presets 0..127 carry a first message, {1, 0, n, 0}, at bytes 112..115. Later presets
    // have four zero bytes there.
    QByteArray msg0 = n < 128 ? bytes({1, 0, n, 0}) : rep(4, 0);
    // The parts sum to 192 bytes (40 + 64 order + 8 + 4 message + 60 + 16 title), so the title
    // starts at byte 176.
    return rep(6, 0) + bytes({5}) + rep(33, 0) + order + bytes({64, 0, 120, 0, 0, 0, 0, 0}) + msg0 +
           rep(60, 0) + title(name);
}

QByteArray song(const char* name) {
    QByteArray b;
    // Nine four-byte slots, numbered 0..8, fill bytes 0..35. Twelve zero bytes follow, then the
    // title at byte 48, for 64 bytes in all.
    for (int s = 0; s <= 8; ++s)
        b += bytes({0, s, 39, 0});
    return b + rep(12, 0) + title(name);
}

QByteArray setlist(const char* name) {
    QByteArray b;
    // 120 two-byte slots take 240 bytes and the title follows at byte 240, which is why slot 119
    // sits at offset 238.
    for (int m = 0; m < 120; ++m)
        b += bytes({0, m});
    return b + title(name);
}

QByteArray swRecord(int type, int param, int led, int audio1, int holdType, const char* name) {
    // Only bytes 0, 1, 3, 8 and 56 of the 112-byte body differ between switches. The title brings
    // the record to 128 bytes.
    QByteArray b = rep(112, 0);
    b[0] = static_cast<char>(type);
    b[1] = static_cast<char>(param);
    b[3] = static_cast<char>(led);
    b[8] = static_cast<char>(audio1);
    b[56] = static_cast<char>(holdType);
    return b + title(name);
}

QByteArray device(int channel, const char* name) {
    // A 32-byte record whose only varying byte is the channel at offset 1, followed by the title
    // at byte 16.
    return bytes({0, channel, 1, 127}) + rep(12, 0) + title(name);
}
QByteArray pedal(const char* name) {
    return bytes({0, 128, 127, 0, 128, 10}) + rep(10, 0) + title(name);
}
QByteArray sysEx(const char* name) {
    return rep(16, 128) + title(name);
}

// Numbers each default function so that data rows can pick one. opInfo pairs each number with the
// area whose record that function writes.
enum Op { OpPst, OpSng, OpSet, OpSw, OpPgTtl, OpDev, OpXpdl, OpSys, OpGlb, OpSec };

struct OpInfo {
    int area;
    std::function<void(DataImage&, int)> run;
};

// The page-title, global and service defaults take no record number, so their wrappers ignore n.
// Any op value not listed falls to the service default.
OpInfo opInfo(int op) {
    switch (op) {
    case OpPst:
        return {AreaPst, [](DataImage& im, int n) { PstDefault(im, n); }};
    case OpSng:
        return {AreaSng, [](DataImage& im, int n) { SngDefault(im, n); }};
    case OpSet:
        return {AreaSet, [](DataImage& im, int n) { SetDefault(im, n); }};
    case OpSw:
        return {AreaSw, [](DataImage& im, int n) { SwDefault(im, n); }};
    case OpPgTtl:
        return {AreaPgTtl, [](DataImage& im, int) { PgTtlDefault(im); }};
    case OpDev:
        return {AreaDev, [](DataImage& im, int n) { DevDefault(im, n); }};
    case OpXpdl:
        return {AreaXpdl, [](DataImage& im, int n) { XpdlDefault(im, n); }};
    case OpSys:
        return {AreaSys, [](DataImage& im, int n) { SysDefault(im, n); }};
    case OpGlb:
        return {AreaGlb, [](DataImage& im, int) { GlbDefault(im); }};
    default:
        return {AreaSec, [](DataImage& im, int) { SecDefault(im); }};
    }
}

} // namespace

void TestModel::factoryImage_data() {
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("expected");

    // Each row gives an area, a record, an offset into that record and the bytes expected from
    // there. A whole-record row uses offset 0.
    QTest::newRow("preset 0") << 0 << 0 << 0 << preset(0, "Preset.001");
    QTest::newRow("preset 127: last with a program change") << 0 << 127 << 0 << preset(127, "Preset.128");
    QTest::newRow("preset 128: no messages") << 0 << 128 << 0 << preset(128, "Preset.129");
    QTest::newRow("preset 799") << 0 << 799 << 0 << preset(799, "Preset.800");
    QTest::newRow("preset 800: global preset") << 0 << 800 << 0 << preset(800, "Global.Pst");
    // Offset 112 is the first message: the four bytes that follow the 40 leading bytes, the
    // 64-byte order block and the next 8 bytes.
    QTest::newRow("preset 0 message 0: PC, device 0, program 0") << 0 << 0 << 112 << bytes({1, 0, 0, 0});
    // The title starts at 176 and "Global.Pst" fills ten bytes, so bytes 186..191 must be spaces.
    QTest::newRow("preset 800 title: six trailing spaces") << 0 << 800 << 186 << rep(6, ' ');

    QTest::newRow("song 0") << 1 << 0 << 0 << song("Song.001");
    QTest::newRow("song 0 slot 8 and the unused slots") << 1 << 0 << 32 << bytes({0, 8, 39, 0}) + rep(12, 0);
    QTest::newRow("song 799") << 1 << 799 << 0 << song("Song.800");

    QTest::newRow("setlist 0") << 2 << 0 << 0 << setlist("Setlist.01");
    QTest::newRow("setlist 63") << 2 << 63 << 0 << setlist("Setlist.64");
    QTest::newRow("setlist 63 slot 119 and title") << 2 << 63 << 238 << bytes({0, 119}) + title("Setlist.64");

    QTest::newRow("switch 0") << 3 << 0 << 0 << swRecord(1, 0, 1, 0, 0, "Preset1");
    QTest::newRow("switch 3") << 3 << 3 << 0 << swRecord(1, 3, 1, 0, 0, "Preset4");
    QTest::newRow("switch 4") << 3 << 4 << 0 << swRecord(6, 0, 3, 0, 4, "PG+/Store");
    QTest::newRow("switch 5") << 3 << 5 << 0 << swRecord(9, 0, 3, 0, 9, "Bank-");
    QTest::newRow("switch 6") << 3 << 6 << 0 << swRecord(8, 0, 3, 0, 8, "Bank+");
    QTest::newRow("switch 9: never shown") << 3 << 9 << 0 << swRecord(0, 0, 0, 0, 0, "Untitled");
    QTest::newRow("switch 10") << 3 << 10 << 0 << swRecord(2, 0, 2, 1, 0, "Loop.1");
    QTest::newRow("switch 16: Loop.7") << 3 << 16 << 0 << swRecord(2, 0, 2, 7, 0, "Loop.7");
    QTest::newRow("switch 19") << 3 << 19 << 0 << swRecord(0, 0, 0, 0, 0, "Untitled");
    QTest::newRow("switch 20") << 3 << 20 << 0 << swRecord(2, 0, 2, 9, 0, "Loop.9");
    QTest::newRow("switch 23") << 3 << 23 << 0 << swRecord(2, 0, 2, 17, 0, "Func.3");
    QTest::newRow("switch 25") << 3 << 25 << 0 << swRecord(2, 0, 2, 18, 0, "Func.4");
    QTest::newRow("switch 26: tap tempo") << 3 << 26 << 0 << swRecord(3, 0, 3, 0, 0, "Tap");
    QTest::newRow("switch 30") << 3 << 30 << 0 << swRecord(2, 0, 2, 13, 0, "Out.L");
    QTest::newRow("switch 31") << 3 << 31 << 0 << swRecord(2, 0, 2, 14, 0, "Out.R");
    QTest::newRow("switch 32: In.Buf") << 3 << 32 << 0 << swRecord(2, 0, 2, 12, 0, "In.Buf");
    QTest::newRow("switch 33") << 3 << 33 << 0 << swRecord(2, 0, 2, 11, 0, "In.2");
    QTest::newRow("switch 35") << 3 << 35 << 0 << swRecord(13, 0, 3, 0, 13, "Pst.BPM-");
    QTest::newRow("switch 36") << 3 << 36 << 0 << swRecord(12, 0, 3, 0, 12, "Pst.BPM+");
    QTest::newRow("switch 39") << 3 << 39 << 0 << swRecord(0, 0, 0, 0, 0, "Untitled");
    QTest::newRow("switch 40") << 3 << 40 << 0 << swRecord(0, 0, 0, 0, 0, "Untitled");
    QTest::newRow("switch 44") << 3 << 44 << 0 << swRecord(6, 0, 3, 0, 4, "PG+/Store");
    QTest::newRow("switch 83") << 3 << 83 << 0 << swRecord(0, 0, 0, 0, 0, "Untitled");
    QTest::newRow("switch 84: page 8") << 3 << 84 << 0 << swRecord(6, 0, 3, 0, 4, "PG+/Store");
    QTest::newRow("switch 89") << 3 << 89 << 0 << swRecord(0, 0, 0, 0, 0, "Untitled");

    QByteArray pages;
    // The bytes 80, 97, 103, 101 and 46 are the ASCII text "Page.", and 49 + p counts up from '1'.
    // Past page 9 the digit runs on, giving ':' for page 10 at byte 9 × 16 + 5 = 149 and '@' for
    // page 16 at byte 15 × 16 + 5 = 245.
    for (int p = 0; p < 16; ++p)
        pages += bytes({80, 97, 103, 101, 46, 49 + p}) + rep(10, ' ');
    QTest::newRow("page titles") << 4 << 0 << 0 << pages;
    QTest::newRow("page title 1") << 4 << 0 << 0 << title("Page.1");
    QTest::newRow("page title 10: colon") << 4 << 0 << 149 << bytes({58});
    QTest::newRow("page title 16: at sign") << 4 << 0 << 245 << bytes({64});

    QTest::newRow("device 0") << 5 << 0 << 0 << device(0, "Device.01");
    QTest::newRow("device 9") << 5 << 9 << 0 << device(16, "Device.10");
    QTest::newRow("device 15") << 5 << 15 << 0 << device(16, "Device.16");
    QTest::newRow("pedal 0") << 6 << 0 << 0 << pedal("XPDL.01");
    QTest::newRow("pedal 9") << 6 << 9 << 0 << pedal("XPDL.10");
    QTest::newRow("pedal 63") << 6 << 63 << 0 << pedal("XPDL.64");
    QTest::newRow("SysEx 0") << 7 << 0 << 0 << sysEx("SysEx.01");
    QTest::newRow("SysEx 9") << 7 << 9 << 0 << sysEx("SysEx.10");
    QTest::newRow("SysEx 63") << 7 << 63 << 0 << sysEx("SysEx.64");

    QTest::newRow("global block") << 8 << 0 << 0
                                  << bytes({0, 16, 0, 0, 0, 0, 0, 0, 128, 127, 0}) + rep(21, 0) +
                                         bytes({0, 1, 4, 199, 3, 3, 0, 0, 5}) + rep(23, 0);
    QTest::newRow("service block") << 9 << 0 << 0 << bytes({80, 0, 14, 0}) + rep(60, 0);
}

void TestModel::factoryImage() {
    QFETCH(int, area);
    QFETCH(int, record);
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);
    const auto rec = recordOf(factory(), area, record);
    // The guard stops subspan from reading past the record when a row's offset or length is too
    // large.
    QVERIFY(offset + expected.size() <= static_cast<qsizetype>(rec.size()));
    QCOMPARE(
        toBytes(rec.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(expected.size()))),
        expected);
}

void TestModel::defaultsOverwriteEveryByte() {
    // One image starts zeroed and one starts all 0xFF. If they match after DataDefault, no byte
    // kept its old value, and matching factory() rules out its 0xA5 start as well.
    DataImage fromZero{};
    DataDefault(fromZero);
    DataImage fromOnes;
    scribble(fromOnes, 0xFF);
    DataDefault(fromOnes);
    QVERIFY(fromZero == fromOnes);
    QVERIFY(fromZero == factory());
}

void TestModel::defaultTouchesOnlyItsRecord_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("record");
    QTest::newRow("preset 0") << int(OpPst) << 0;
    QTest::newRow("preset 800") << int(OpPst) << 800;
    QTest::newRow("song 799") << int(OpSng) << 799;
    QTest::newRow("setlist 63") << int(OpSet) << 63;
    QTest::newRow("switch 0") << int(OpSw) << 0;
    QTest::newRow("switch 44") << int(OpSw) << 44;
    QTest::newRow("switch 89") << int(OpSw) << 89;
    QTest::newRow("page titles") << int(OpPgTtl) << 0;
    QTest::newRow("device 0") << int(OpDev) << 0;
    QTest::newRow("device 15") << int(OpDev) << 15;
    QTest::newRow("pedal 9") << int(OpXpdl) << 9;
    QTest::newRow("pedal 63") << int(OpXpdl) << 63;
    QTest::newRow("SysEx 0") << int(OpSys) << 0;
    QTest::newRow("SysEx 63") << int(OpSys) << 63;
    QTest::newRow("global block") << int(OpGlb) << 0;
    QTest::newRow("service block") << int(OpSec) << 0;
}

void TestModel::defaultTouchesOnlyItsRecord() {
    QFETCH(int, op);
    QFETCH(int, record);
    const OpInfo info = opInfo(op);
    DataImage image;
    scribble(image, 0x5A);
    // expected is the scribbled image with only the target record replaced by the factory bytes.
    // The final whole-image compare therefore catches any write to a neighbouring record or
    // another area.
    DataImage expected = image;
    const auto want = recordOf(factory(), info.area, record);
    std::ranges::copy(want, recordOf(expected, info.area, record).begin());

    info.run(image, record);
    // Compares the record first so that a wrong value shows its bytes before the broader
    // whole-image check runs.
    QCOMPARE(toBytes(recordOf(image, info.area, record)), toBytes(want));
    QVERIFY2(image == expected, "a byte outside the record changed");
}

void TestModel::defaultOutsideTableChangesNothing_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("record");
    QTest::newRow("preset -1") << int(OpPst) << -1;
    QTest::newRow("preset 801") << int(OpPst) << 801;
    QTest::newRow("song 800") << int(OpSng) << 800;
    QTest::newRow("setlist 64") << int(OpSet) << 64;
    QTest::newRow("switch -1") << int(OpSw) << -1;
    QTest::newRow("switch 90") << int(OpSw) << 90;
    QTest::newRow("device 16") << int(OpDev) << 16;
    QTest::newRow("pedal 64") << int(OpXpdl) << 64;
    QTest::newRow("SysEx 255") << int(OpSys) << 255;
}

void TestModel::defaultOutsideTableChangesNothing() {
    QFETCH(int, op);
    QFETCH(int, record);
    DataImage image;
    scribble(image, 0x5A);
    const DataImage before = image;
    // Records past either end of the table, negative ones included, must leave the 0x5A image
    // untouched rather than being written at some other position.
    opInfo(op).run(image, record);
    QVERIFY(image == before);
}

void TestModel::globalFormsWriteTheProgramImage() {
    // The forms without an image argument write the program-wide Image, whose tables the
    // unqualified DataPst, DataSw, DataDev and DataGlb name. DevDefault(9) must fill row 1, bytes
    // 32..63.
    scribble(Image, 0x33);
    PstDefault(800);
    SwDefault(84);
    DevDefault(9);
    GlbDefault();
    QCOMPARE(toBytes(DataPst[800]), toBytes(factory().DataPst[800]));
    QCOMPARE(toBytes(DataSw[84]), toBytes(factory().DataSw[84]));
    QCOMPARE(toBytes(std::span(DataDev[1]).subspan(32, 32)),
             toBytes(std::span(factory().DataDev[1]).subspan(32, 32)));
    QCOMPARE(toBytes(DataGlb), toBytes(factory().DataGlb));
    QCOMPARE(DataPst[799][0], 0x33); // its neighbour stays as it was

    // Resetting all of Image must reproduce factory(), and it leaves the shared Image in its
    // factory state.
    DataDefault();
    QVERIFY(Image == factory());
}

void TestModel::defaultLoopOrderWritesOnlyTheOrderArea() {
    // The buffer is the size of one preset record. The 0x77 fill shows any byte outside the order
    // area that gets written.
    std::array<std::uint8_t, 192> rec;
    rec.fill(0x77);
    defaultLoopOrder(rec);
    const QByteArray all = toBytes(rec);
    const QByteArray want = toBytes(factory().DataPst[5]);
    // Preset 5 works as the reference because preset() builds the same order block for every
    // preset.
    QCOMPARE(all.mid(40, 64), want.mid(40, 64));
    QCOMPARE(all.left(40), rep(40, 0x77));
    QCOMPARE(all.mid(104), rep(88, 0x77));
}
