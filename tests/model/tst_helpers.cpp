/*
 * Data-driven Qt tests for the Module1 helpers: bit test, set and clear on 64-bit values, clearing
 * the upper nibble of the low byte, splitting a number into decimal digits, looking up slot titles
 * in the device and SysEx tables, and storing and showing 16-byte titles. Each *_data method adds
 * rows that QtTest feeds, one at a time, to the test of the same name without the suffix, which
 * reads them with QFETCH. BcdNum and the DataDev and DataSys tables keep their contents between
 * rows, so the tests that use them write known contents first. The title tests write through fixed
 * 16-byte spans and check the bytes around them.
 */
#include "model/Module1.h"
#include "model/TestModel.h"
#include "ui/Text.h"

#include <QTest>

#include <array>
#include <cstdint>
#include <limits>

using namespace Module1;

namespace {

// Copies the bytes into a QByteArray so QCOMPARE can match them against the expected rows and
// print both on a mismatch.
QByteArray toBytes(std::span<const std::uint8_t> s) {
    return QByteArray(reinterpret_cast<const char*>(s.data()), static_cast<qsizetype>(s.size()));
}

// The extreme qint64 values, used to check that bits are changed without overflow at either end of
// the range.
constexpr qint64 Max = std::numeric_limits<qint64>::max();
constexpr qint64 Min = std::numeric_limits<qint64>::min();

} // namespace

// The rows show that only bits 0 to 11 count: for any other bit, BitTest gives false and BitSet
// and BitClear return the value unchanged. Example: 0x1FF has bit 8 set, so clearing it gives
// 0x0FF.
void TestModel::bits_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("bit");
    QTest::addColumn<bool>("isSet");
    QTest::addColumn<qint64>("afterSet");
    QTest::addColumn<qint64>("afterClear");
    // Switch 8 of an IA word is bit 8, the low bit of the high byte.
    QTest::newRow("0x1FF bit 8") << qint64(0x1FF) << qint64(8) << true << qint64(0x1FF) << qint64(0x0FF);
    QTest::newRow("0x0FF bit 8") << qint64(0x0FF) << qint64(8) << false << qint64(0x1FF) << qint64(0x0FF);
    QTest::newRow("5 bit 0: already set") << qint64(5) << qint64(0) << true << qint64(5) << qint64(4);
    QTest::newRow("4 bit 0: clear") << qint64(4) << qint64(0) << false << qint64(5) << qint64(4);
    QTest::newRow("5 bit 2") << qint64(5) << qint64(2) << true << qint64(5) << qint64(1);
    QTest::newRow("reverse bit 7 of an audio action")
        << qint64(0x8D) << qint64(7) << true << qint64(0x8D) << qint64(0x0D);
    QTest::newRow("bit 9") << qint64(0) << qint64(9) << false << qint64(512) << qint64(0);
    QTest::newRow("bit 10") << qint64(0x7FF) << qint64(10) << true << qint64(0x7FF) << qint64(0x3FF);
    QTest::newRow("bit 11: highest") << qint64(0xFFF) << qint64(11) << true << qint64(0xFFF) << qint64(0x7FF);
    QTest::newRow("bit 11 of 0") << qint64(0) << qint64(11) << false << qint64(2048) << qint64(0);
    // In two's complement, -1 has every bit set, so clearing bit 3 (value 8) leaves -1 - 8 = -9.
    QTest::newRow("negative value") << qint64(-1) << qint64(3) << true << qint64(-1) << qint64(-9);
    // Bit 5 is 32, so clearing it from Max gives Max - 32.
    QTest::newRow("largest value") << Max << qint64(5) << true << Max << Max - 32;
    // Min has only the sign bit set, so setting bit 0 gives Min + 1 and clearing it changes
    // nothing.
    QTest::newRow("smallest value") << Min << qint64(0) << false << Min + 1 << Min;
    QTest::newRow("bit 12: outside") << qint64(0x1000) << qint64(12) << false << qint64(0x1000)
                                     << qint64(0x1000);
    QTest::newRow("bit -1: outside") << qint64(-1) << qint64(-1) << false << qint64(-1) << qint64(-1);
    // Bit 63 is set in -1, yet it reads as false and stays untouched, because it lies outside 0 to
    // 11.
    QTest::newRow("bit 63: outside") << qint64(-1) << qint64(63) << false << qint64(-1) << qint64(-1);
    QTest::newRow("bit 64: outside") << qint64(1) << qint64(64) << false << qint64(1) << qint64(1);
    QTest::newRow("huge bit: outside") << qint64(7) << Max << false << qint64(7) << qint64(7);
}

// Runs all three helpers on one row, then checks that a set or clear always returns to the
// original value.
void TestModel::bits() {
    QFETCH(qint64, value);
    QFETCH(qint64, bit);
    QFETCH(bool, isSet);
    QFETCH(qint64, afterSet);
    QFETCH(qint64, afterClear);
    QCOMPARE(BitTest(value, bit), isSet);
    QCOMPARE(BitSet(value, bit), afterSet);
    QCOMPARE(BitClear(value, bit), afterClear);
    // Setting and clearing give back the value with the bit as it was.
    QCOMPARE(isSet ? BitSet(BitClear(value, bit), bit) : BitClear(BitSet(value, bit), bit), value);
}

// The expected values show that NibCapL clears bits 4 to 7 and keeps every other bit. Example:
// 0x1F3 becomes 0x103, so bit 8 survives.
void TestModel::nibCapL_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("255") << qint64(255) << qint64(15);
    QTest::newRow("0x1F3: bit 8 stays") << qint64(0x1F3) << qint64(0x103);
    QTest::newRow("0x20: only upper nibble") << qint64(0x20) << qint64(0);
    QTest::newRow("0") << qint64(0) << qint64(0);
    // Every bit except 0xF0 stays set in -1.
    QTest::newRow("-1") << qint64(-1) << qint64(~qint64(0xF0));
}

void TestModel::nibCapL() {
    QFETCH(qint64, value);
    QFETCH(qint64, expected);
    QCOMPARE(NibCapL(value), expected);
}

// The rows give hundreds as n / 100, tens as n / 10 % 10 and units as n % 10, with C++ truncation
// toward zero. Example: 1234 gives 12, 3, 4, and -42 gives 0, -4, -2.
void TestModel::bcdConv_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<qint64>("hundreds");
    QTest::addColumn<qint64>("tens");
    QTest::addColumn<qint64>("units");
    QTest::newRow("1") << qint64(1) << qint64(0) << qint64(0) << qint64(1);
    QTest::newRow("64") << qint64(64) << qint64(0) << qint64(6) << qint64(4);
    QTest::newRow("800") << qint64(800) << qint64(8) << qint64(0) << qint64(0);
    QTest::newRow("0") << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("999") << qint64(999) << qint64(9) << qint64(9) << qint64(9);
    QTest::newRow("1234: hundreds run on") << qint64(1234) << qint64(12) << qint64(3) << qint64(4);
    QTest::newRow("-42: truncates") << qint64(-42) << qint64(0) << qint64(-4) << qint64(-2);
}

void TestModel::bcdConv() {
    QFETCH(qint64, n);
    QFETCH(qint64, hundreds);
    QFETCH(qint64, tens);
    QFETCH(qint64, units);
    // Filling with 7, which no row expects, shows whether BcdConv left a digit unwritten.
    BcdNum = {7, 7, 7};
    BcdConv(n);
    QCOMPARE(BcdNum[0], hundreds);
    QCOMPARE(BcdNum[1], tens);
    QCOMPARE(BcdNum[2], units);
}

// Device entries 0 to 15 live in DataDev and SysEx entries 0 to 63 in DataSys. In these rows,
// entry e sits in table row e / 8 at byte 16 + 32 * (e % 8). Example: device 9 is row 1, byte 48.
// Entries outside the table return an empty string.
void TestModel::slotTitles_data() {
    QTest::addColumn<bool>("sysEx");
    QTest::addColumn<qint64>("entry");
    QTest::addColumn<int>("row");    // where the title is written, by the table layout
    QTest::addColumn<int>("column"); // -1: nothing written
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("device 0") << false << qint64(0) << 0 << 16 << QByteArray("Bass Amp        ")
                              << "Bass Amp";
    QTest::newRow("device 9: row 1 bytes 48..63")
        << false << qint64(9) << 1 << 48 << QByteArray("  Two  Words    ") << "Two  Words";
    QTest::newRow("device 15") << false << qint64(15) << 1 << 240 << QByteArray("Synth.Last      ")
                               << "Synth.Last";
    QTest::newRow("all spaces") << false << qint64(3) << 0 << 112 << QByteArray(16, ' ') << "";
    QTest::newRow("SysEx 63: row 7 bytes 240..255")
        << true << qint64(63) << 7 << 240 << QByteArray("Tuner On        ") << "Tuner On";
    QTest::newRow("SysEx 0") << true << qint64(0) << 0 << 16 << QByteArray("0123456789abcdef")
                             << "0123456789abcdef";
    // Column -1 leaves the tables at their defaults, so only the range check can give the empty
    // result.
    QTest::newRow("device -1") << false << qint64(-1) << 0 << -1 << QByteArray() << "";
    QTest::newRow("device 16") << false << qint64(16) << 0 << -1 << QByteArray() << "";
    QTest::newRow("device 255") << false << qint64(255) << 0 << -1 << QByteArray() << "";
    QTest::newRow("SysEx 64") << true << qint64(64) << 0 << -1 << QByteArray() << "";
    QTest::newRow("SysEx -1 from a stored 0") << true << qint64(-1) << 0 << -1 << QByteArray() << "";
    QTest::newRow("SysEx 255") << true << qint64(255) << 0 << -1 << QByteArray() << "";
}

void TestModel::slotTitles() {
    QFETCH(bool, sysEx);
    QFETCH(qint64, entry);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    // Resets the tables so one row's bytes cannot show up in the next.
    DataDefault();
    // For the out-of-range rows, row 0 is picked only to bind the reference, and nothing is
    // written to it.
    auto& table = sysEx ? DataSys[static_cast<std::size_t>(row)] : DataDev[static_cast<std::size_t>(row)];
    if (column >= 0) std::copy(stored.begin(), stored.end(), table.begin() + column);
    // The lookup trims the padding spaces, so the stored bytes and the expected text differ.
    const std::string got = sysEx ? SysTtlRtn(entry) : DevTtlRtn(entry);
    QCOMPARE(ui::qs(got), expected);
    // The overload that takes Image must return exactly the same bytes as the one that reads the
    // tables directly.
    const std::string fromCopy = sysEx ? SysTtlRtn(Image, entry) : DevTtlRtn(Image, entry);
    QCOMPARE(fromCopy, got);
}

// The rows show the storing rule: the first 16 characters are kept and the rest padded with
// spaces. Each code point counts as one character, however many UTF-8 bytes it takes, and any
// character outside space to 'z' becomes '*'. The shown text drops leading and trailing spaces.
void TestModel::titleRule_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short") << "Crunch" << QByteArray("Crunch          ") << "Crunch";
    QTest::newRow("20 characters keep 16")
        << "ABCDEFGHIJKLMNOPQRST" << QByteArray("ABCDEFGHIJKLMNOP") << "ABCDEFGHIJKLMNOP";
    QTest::newRow("accented letter is one character")
        << QString::fromUtf8("Caf\u00e9 au lait") << QByteArray("Caf* au lait    ") << "Caf* au lait";
    QTest::newRow("accents count one each")
        << QString::fromUtf8("\u00e9\u00e8\u00ea\u00eb\u00e0\u00e2\u00e4\u00f4\u00f6\u00fb\u00fc\u00e7\u00ee"
                             "\u00ef\u00f1\u00e5XYZ")
        << QByteArray(16, '*') << QString(16, '*');
    QTest::newRow("three-byte characters")
        << QString::fromUtf8("\u65e5\u672c") << QByteArray("**              ") << "**";
    // The guitar emoji is a surrogate pair in QString and four bytes in UTF-8, yet it takes one
    // slot and becomes one '*'.
    QTest::newRow("character outside the basic plane")
        << QString::fromUtf8("\U0001F3B8 Solo") << QByteArray("* Solo          ") << "* Solo";
    // '{' lies just above 'z', so it is replaced even though it is printable ASCII.
    QTest::newRow("brace above z") << "{" << QByteArray("*               ") << "*";
    QTest::newRow("z and space are kept") << "z z" << QByteArray("z z             ") << "z z";
    // Both '~' and the tab character fall outside space to 'z'.
    QTest::newRow("tilde and tab") << "~\tA" << QByteArray("**A             ") << "**A";
    QTest::newRow("empty text") << "" << QByteArray(16, ' ') << "";
    QTest::newRow("leading spaces are stored, not shown")
        << "   Lead" << QByteArray("   Lead         ") << "Lead";
    QTest::newRow("16 spaces") << QString(16, ' ') << QByteArray(16, ' ') << "";
}

void TestModel::titleRule() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    // Guard bytes on both sides: the rule writes exactly the 16 bytes of its field.
    std::array<std::uint8_t, 18> buffer;
    // 0xEE marks the guard bytes, so a write outside the field would show at front or back.
    buffer.fill(0xEE);
    // toStdString encodes as UTF-8, which is the byte form that storeTitle counts by code point.
    const std::string text = typed.toStdString();
    // The compile-time subspan fixes the extent at 16, the field size storeTitle writes, and
    // leaves byte 0 and byte 17 as guards.
    const std::string back = Module1::storeTitle(std::span(buffer).subspan<1, 16>(), text);
    QCOMPARE(toBytes(std::span(buffer).subspan<1, 16>()), stored);
    QCOMPARE(buffer.front(), 0xEE);
    QCOMPARE(buffer.back(), 0xEE);
    QCOMPARE(ui::qs(back), shown);
    // Reading the stored bytes back with showTitle must give the same text that storeTitle
    // returned.
    QCOMPARE(ui::qs(Module1::showTitle(std::span(buffer).subspan<1, 16>())), shown);
}

// The UTF-32 overload follows the same rule: É and à lie outside space to 'z' and each becomes one
// '*'.
void TestModel::titleRuleFromUtf32() {
    std::array<std::uint8_t, 16> field;
    QCOMPARE(Module1::storeTitle(field, std::u32string_view(U"\u00c9tage 2 \u00e0 droite")),
             "*tage 2 * droite");
    // The text is exactly 16 characters, so no padding is added.
    QCOMPARE(toBytes(field), QByteArray("*tage 2 * droite"));
    // Malformed UTF-8 counts one character per stray byte.
    QCOMPARE(Module1::storeTitle(field, std::string_view("\xff\xfe"
                                                         "A\xe2\x82")),
             "**A**");
}

// showTitle trims spaces and NUL padding at the ends and replaces each byte outside space to '~'
// with '*'. So it keeps '{' to '~', which storeTitle would have replaced.
void TestModel::titleShown_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("shown");
    QTest::newRow("padded") << QByteArray("Preset.001      ") << "Preset.001";
    QTest::newRow("inner spaces stay") << QByteArray(" A  B           ") << "A  B";
    // The NULs are appended as a separate QByteArray, since a literal would be cut short at its
    // first NUL.
    QTest::newRow("zero padding from a device") << QByteArray("Amp") + QByteArray(13, '\0') << "Amp";
    QTest::newRow("erased memory") << QByteArray(16, '\xff') << QString(16, '*');
    // The literal is split because a hex escape swallows every hex digit that follows: "\xe9B"
    // would become one out-of-range value instead of é followed by 'B'.
    QTest::newRow("high and control bytes inside") << QByteArray("A\xe9"
                                                                 "B\x01"
                                                                 "C") +
                                                          QByteArray(11, ' ')
                                                   << "A*B*C";
    QTest::newRow("printable above z") << QByteArray("{|}~            ") << "{|}~";
    QTest::newRow("delete") << QByteArray("\x7f"
                                          "               ")
                            << "*";
}

void TestModel::titleShown() {
    QFETCH(QByteArray, field);
    QFETCH(QString, shown);
    // Checks the row itself, since the copy below assumes exactly 16 bytes.
    QCOMPARE(field.size(), 16);
    std::array<std::uint8_t, 16> bytes;
    std::copy(field.begin(), field.end(), bytes.begin());
    QCOMPARE(ui::qs(Module1::showTitle(bytes)), shown);
}
