// The firmware image reader: which files become an image UPDATE may send, that a
// refused file leaves the image held before untouched, and that no file, however
// shaped, writes outside the line buffer.
#include "file/FirmwareImage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <vector>

using file::FirmwareImage;
using file::FirmwareOverflow;
using Bytes = std::vector<std::uint8_t>;

Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(file::FirmwareOverflow)

namespace {

// A data line ":10..." of `len` bytes, F7 included; bytes 8 and 9 are "00".
Bytes dataLine(int len = 20) {
    Bytes line(static_cast<std::size_t>(len), 0x41);
    line[0] = 0x3A;
    if (len > 9) {
        line[8] = 0x30;
        line[9] = 0x30;
    }
    line.back() = 0xF7;
    return line;
}

Bytes endRecord() {
    Bytes line = dataLine(12);
    line[8] = 0x30;
    line[9] = 0x31;
    return line;
}

Bytes lines(int count, int len = 20) {
    Bytes out;
    for (int i = 0; i < count; ++i) {
        Bytes l = dataLine(len);
        out.insert(out.end(), l.begin(), l.end());
    }
    return out;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every line k of `file` sits in row k with its F7 at the recorded column.
void checkLines(const FirmwareImage& image, const Bytes& file, qint64 lastLine) {
    QCOMPARE(image.FirmwareLine, lastLine);
    std::size_t at = 0;
    for (qint64 k = 0; k <= lastLine; ++k) {
        const auto len = static_cast<std::size_t>((*image.FirmwareRow)[k] + 1);
        QVERIFY(len <= file::FirmwareColumns);
        QCOMPARE(image.line(k).size(), len);
        for (std::size_t p = 0; p < len; ++p)
            QCOMPARE((*image.FirmwareBuffer)[k][p], file[at + p]);
        QCOMPARE((*image.FirmwareBuffer)[k][len - 1], std::uint8_t(0xF7));
        at += len;
    }
}

// An input the fuzzer kept, from fuzz/regressions/.
Bytes regression(const char* name) {
    QFile f(QStringLiteral(ZQK_FUZZ_REGRESSIONS "/") + QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read fuzz regression %s", name);
    const QByteArray data = f.readAll();
    return Bytes(data.begin(), data.end());
}

// 11,421 lone F7 lines, a 123-byte line, then more lone F7s: as many lines as a
// file of this length can hold, which once made the fuzzer flag the reader as slow.
constexpr const char* DenseLineEnds = "firmware-long-line-after-lone-line-ends.zrf";

bool sameImage(const FirmwareImage& a, const FirmwareImage& b) {
    return a.FirmwareLine == b.FirmwareLine && *a.FirmwareBuffer == *b.FirmwareBuffer &&
           *a.FirmwareRow == *b.FirmwareRow;
}

} // namespace

class TstFirmware : public QObject {
    Q_OBJECT
  private slots:
    void reads_data();
    void reads();
    void piecesReadLikeTheWhole_data();
    void piecesReadLikeTheWhole();
    void endRecordStopsReading();
    void tailIsStoredButNotCounted();
    void rereadClearsPreviousImage();
    void progressSteps_data();
    void progressSteps();
    void denseLineEndsReadQuickly();
};

void TstFirmware::reads_data() {
    QTest::addColumn<Bytes>("file");
    QTest::addColumn<qint64>("lastLine");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<FirmwareOverflow>("overflow");

    QTest::newRow("three lines, end record")
        << (lines(2) + endRecord()) << qint64(2) << true << FirmwareOverflow::None;
    QTest::newRow("500 lines, no end record") << lines(500) << qint64(499) << true << FirmwareOverflow::None;
    QTest::newRow("17,999 lines") << lines(17999, 11) << qint64(17998) << true << FirmwareOverflow::None;
    QTest::newRow("18,000 lines") << lines(18000, 11) << qint64(17999) << false << FirmwareOverflow::None;
    QTest::newRow("20,001 lines fill the buffer")
        << lines(20001, 3) << qint64(20000) << false << FirmwareOverflow::None;
    QTest::newRow("20,002 lines") << lines(20002, 3) << qint64(20000) << false
                                  << FirmwareOverflow::TooManyLines;
    QTest::newRow("no F7") << Bytes(30, 0x41) << qint64(-1) << false << FirmwareOverflow::None;
    QTest::newRow("no F7, longer than a line")
        << Bytes(300, 0x41) << qint64(-1) << false << FirmwareOverflow::None; // a tail, not a line
    QTest::newRow("empty file") << Bytes{} << qint64(-1) << false << FirmwareOverflow::None;
    QTest::newRow("one line") << lines(1) << qint64(0) << false << FirmwareOverflow::None;
    QTest::newRow("two lone F7") << Bytes{0xF7, 0xF7} << qint64(1) << true << FirmwareOverflow::None;
    QTest::newRow("unfinished tail") << (lines(3) + Bytes{0x3A, 0x31, 0x32}) << qint64(2) << true
                                     << FirmwareOverflow::None;
    QTest::newRow("51-byte line fits")
        << (lines(1) + dataLine(51)) << qint64(1) << true << FirmwareOverflow::None;
    QTest::newRow("52-byte line") << (lines(1) + dataLine(52) + lines(3)) << qint64(0) << false
                                  << FirmwareOverflow::LineTooLong;
    QTest::newRow("52-byte unfinished tail is no line")
        << (lines(4) + Bytes(52, 0x41)) << qint64(3) << true << FirmwareOverflow::None;
    QTest::newRow("500 lines and a 60-byte tail")
        << (lines(500) + Bytes(60, 0x41)) << qint64(499) << true << FirmwareOverflow::None;
    QTest::newRow("a 60-byte tail that ends in F7 is a line")
        << (lines(500) + Bytes(59, 0x41) + Bytes{0xF7}) << qint64(499) << false
        << FirmwareOverflow::LineTooLong;
    QTest::newRow("20,001 lines and a tail")
        << (lines(20001, 3) + Bytes(80, 0x41)) << qint64(20000) << false << FirmwareOverflow::None;
    QTest::newRow("end record after a long tail-like run")
        << (lines(2) + Bytes(70, 0x41) + endRecord()) << qint64(1) << false << FirmwareOverflow::LineTooLong;
    QTest::newRow("fuzzer input: thousands of lone F7 lines, then a long line")
        << regression(DenseLineEnds) << qint64(11420) << false << FirmwareOverflow::LineTooLong;
}

void TstFirmware::reads() {
    QFETCH(Bytes, file);
    QFETCH(qint64, lastLine);
    QFETCH(bool, accepted);
    QFETCH(FirmwareOverflow, overflow);

    // The image already holds an accepted file: a refused one must leave it as it was.
    const Bytes earlier = lines(6, 30) + endRecord();
    FirmwareImage image;
    QVERIFY(file::readFirmware(earlier, image).accepted);
    FirmwareImage before;
    file::readFirmware(earlier, before);

    const auto result = file::readFirmware(file, image);
    QCOMPARE(result.lastLine, lastLine);
    QCOMPARE(result.accepted, accepted);
    QCOMPARE(result.overflow, overflow);
    if (overflow != FirmwareOverflow::None) QVERIFY(!file::overflowText(overflow, "x.zrf").empty());
    if (accepted)
        checkLines(image, file, lastLine);
    else
        QVERIFY(sameImage(image, before));
}

// The page feeds the file in pieces as it reads it; where a piece ends changes nothing.
void TstFirmware::piecesReadLikeTheWhole_data() {
    QTest::addColumn<Bytes>("file");
    QTest::addColumn<int>("piece");
    QTest::newRow("lines and a tail, 7-byte pieces") << (lines(40) + Bytes(70, 0x41)) << 7;
    QTest::newRow("end record split, 5-byte pieces") << (lines(3) + endRecord() + lines(2)) << 5;
    QTest::newRow("a long line, 1-byte pieces") << (lines(2) + dataLine(60) + lines(2)) << 1;
    QTest::newRow("20,002 lines, 4,096-byte pieces") << lines(20002, 3) << 4096;
    QTest::newRow("fuzzer input, 56-byte pieces") << regression(DenseLineEnds) << 56;
}

void TstFirmware::piecesReadLikeTheWhole() {
    QFETCH(Bytes, file);
    QFETCH(int, piece);
    FirmwareImage whole;
    const auto expected = file::readFirmware(file, whole);

    FirmwareImage pieces;
    file::FirmwareReader reader;
    bool more = true;
    for (std::size_t at = 0; at < file.size() && more; at += std::size_t(piece))
        more = reader.feed(std::span(file).subspan(at, std::min(std::size_t(piece), file.size() - at)));
    const auto result = reader.finish(pieces);
    QCOMPARE(result.lastLine, expected.lastLine);
    QCOMPARE(result.accepted, expected.accepted);
    QCOMPARE(result.overflow, expected.overflow);
    QVERIFY(sameImage(pieces, whole));
}

void TstFirmware::endRecordStopsReading() {
    // Bytes after the end record are garbage that would not even fit the buffer.
    FirmwareImage image;
    const auto result = file::readFirmware(lines(2) + endRecord() + Bytes(200, 0x55), image);
    QVERIFY(result.accepted);
    QCOMPARE(result.lastLine, qint64(2));
    QCOMPARE((*image.FirmwareBuffer)[3][0], std::uint8_t(0));
}

void TstFirmware::tailIsStoredButNotCounted() {
    FirmwareImage image;
    const auto result = file::readFirmware(lines(2) + Bytes{0x3A, 0x42}, image);
    QCOMPARE(result.lastLine, qint64(1));
    QCOMPARE((*image.FirmwareBuffer)[2][0], std::uint8_t(0x3A));
    QCOMPARE((*image.FirmwareBuffer)[2][1], std::uint8_t(0x42));
}

void TstFirmware::rereadClearsPreviousImage() {
    FirmwareImage image;
    file::readFirmware(lines(2) + endRecord(), image);
    // A later file of lone F7 lines must not inherit the earlier "01" at positions 8 and 9.
    const auto result = file::readFirmware(Bytes(5, 0xF7), image);
    QCOMPARE(result.lastLine, qint64(4));
    QCOMPARE((*image.FirmwareBuffer)[2][8], std::uint8_t(0));
    QCOMPARE((*image.FirmwareRow)[2], qint64(0));
}

void TstFirmware::progressSteps_data() {
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("279 lines") << 279 << QList<int>{};
    QTest::newRow("300 lines") << 300 << QList<int>{2};
    QTest::newRow("700 lines") << 700 << QList<int>{2, 4};
    QList<int> all;
    for (int c = 2; c <= 100; c += 2)
        all << c;
    QTest::newRow("14,000 lines") << 14000 << all;
    QTest::newRow("17,000 lines") << 17000 << all;
}

void TstFirmware::progressSteps() {
    QFETCH(int, lineCount);
    QFETCH(QList<int>, shown);
    QList<int> seen;
    FirmwareImage image;
    file::readFirmware(lines(lineCount, 11), image, [&](int c) { seen << c; });
    QCOMPARE(seen, shown);
}

// One line per byte is the most work a file of its size can ask for; reading it must
// stay far below what a user notices (the bound leaves room for sanitizer builds).
void TstFirmware::denseLineEndsReadQuickly() {
    const Bytes file = regression(DenseLineEnds);
    FirmwareImage image;
    QElapsedTimer clock;
    clock.start();
    QList<int> seen;
    const auto result = file::readFirmware(file, image, [&](int c) { seen << c; });
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    QCOMPARE(result.overflow, FirmwareOverflow::LineTooLong);
    QCOMPARE(seen.size(), 40); // 2 % .. 80 %: the long line ends reading at line 11,421
    QCOMPARE(seen.last(), 80);
}

int runFirmwareTests(int argc, char** argv) {
    TstFirmware t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_firmware.moc"
