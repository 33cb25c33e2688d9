// The SLOTS page's text rules: what a typed SysEx byte stores, and what the lists
// and pop-ups show for every stored byte, out-of-range ones included.
#include "Suites.h"
#include "pages/slots/SlotText.h"
#include "ui/Text.h"

#include <QTest>

using namespace SlotText;

using ui::qs;

// Each private slot runs as one test, in the order declared, and a slot ending in _data fills the
// table that the slot of the same name without the suffix reads row by row through QFETCH.
class TestSlotText : public QObject {
    Q_OBJECT
  private slots:
    // Only two upper-case hex digits from 00 to 7F are accepted, plus "--", which stores 128 as
    // the empty position; lower case, values above 7F, any other length, blanks and non-hex
    // characters are all rejected.
    void sysExInput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("value");
        QTest::newRow("7F") << "7F" << true << 127;
        QTest::newRow("00") << "00" << true << 0;
        QTest::newRow("0A") << "0A" << true << 10;
        QTest::newRow("79") << "79" << true << 0x79;
        QTest::newRow("empty position") << "--" << true << 128;
        QTest::newRow("small letters") << "7f" << false << 0;
        QTest::newRow("small a") << "0a" << false << 0;
        QTest::newRow("above 7F") << "80" << false << 0;
        QTest::newRow("FF") << "FF" << false << 0;
        QTest::newRow("one digit") << "8" << false << 0;
        QTest::newRow("three digits") << "123" << false << 0;
        QTest::newRow("leading blank") << " 5" << false << 0;
        QTest::newRow("trailing blank") << "5 " << false << 0;
        QTest::newRow("nothing") << "" << false << 0;
        QTest::newRow("G") << "0G" << false << 0;
        QTest::newRow("one dash") << "-" << false << 0;
        // After toStdString this one character arrives as two bytes, so it has the right length
        // and has to be rejected because of its byte values.
        QTest::newRow("accented letter") << QString::fromUtf8("\xC3\xA9") << false << 0;
    }
    void sysExInput() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(int, value);
        // toStdString hands the parser UTF-8 bytes, and the result is tested for presence before
        // it is dereferenced.
        const auto got = parseSysExByte(typed.toStdString());
        QCOMPARE(got.has_value(), accepted);
        // Rejected rows carry 0 only as filler, so the value is compared just for accepted input.
        if (accepted) QCOMPARE(int(*got), value);
    }

    // Bytes 0 to 127 are shown as two upper-case hex digits, for example 10 gives "0A", and 128
    // and every byte above it are shown as "--".
    void sysExShown_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0 << "00";
        QTest::newRow("10") << 10 << "0A";
        QTest::newRow("127") << 127 << "7F";
        QTest::newRow("empty") << 128 << "--";
        QTest::newRow("200") << 200 << "--";
        QTest::newRow("255") << 255 << "--";
    }
    void sysExShown() {
        QFETCH(int, byte);
        QFETCH(QString, shown);
        // The round trip below stops at 128 because 200 and 255 also show "--", which parses back
        // to 128, not to the byte shown.
        QCOMPARE(qs(sysExByteText(std::uint8_t(byte))), shown);
        // Whatever the list shows for a byte it can store, typing it back stores the same.
        if (byte <= 128) QCOMPARE(int(*parseSysExByte(sysExByteText(std::uint8_t(byte)))), byte);
    }

    // Ports and offsets name only bytes 0 and 1 and show "---" for the rest; the channel shows
    // byte plus one in two digits for 0 to 15, "None" for 16, and "---" above that.
    void deviceTexts_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("offset");
        QTest::newRow("0") << 0 << "MIDI OUT"
                           << "01"
                           << "0";
        QTest::newRow("1") << 1 << "USB"
                           << "02"
                           << "1";
        QTest::newRow("15") << 15 << "---"
                            << "16"
                            << "---";
        QTest::newRow("16") << 16 << "---"
                            << "None"
                            << "---";
        QTest::newRow("255") << 255 << "---"
                             << "---"
                             << "---";
    }
    void deviceTexts() {
        QFETCH(int, byte);
        QFETCH(QString, port);
        QFETCH(QString, channel);
        QFETCH(QString, offset);
        const auto b = std::uint8_t(byte);
        QCOMPARE(qs(portText(b)), port);
        QCOMPARE(qs(channelText(b)), channel);
        QCOMPARE(qs(offsetText(b)), offset);
    }

    // The listed text is the byte plus one when the offset is non-zero, in three digits, so 9 with
    // offset 7 gives "010"; rows run from byte 1 at row 0 to byte 127 at row 126, and bytes 0 and
    // 128 have no row (-1).
    void maxScroll_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<int>("row");
        QTest::newRow("5 from 0") << 5 << 0 << "005" << 4;
        QTest::newRow("127 from 1") << 127 << 1 << "128" << 126;
        QTest::newRow("1 from 1") << 1 << 1 << "002" << 0;
        QTest::newRow("0 from 0") << 0 << 0 << "000" << -1;
        QTest::newRow("0 from 1") << 0 << 1 << "001" << -1;
        QTest::newRow("128") << 128 << 0 << "128" << -1;
        QTest::newRow("odd offset counts from 1") << 9 << 7 << "010" << 8;
    }
    void maxScroll() {
        QFETCH(int, byte);
        QFETCH(int, offset);
        QFETCH(QString, listed);
        QFETCH(int, row);
        QCOMPARE(qs(maxScrollText(std::uint8_t(byte), std::uint8_t(offset))), listed);
        QCOMPARE(maxScrollRowOf(std::uint8_t(byte)), row);
        // maxScrollOfRow undoes maxScrollRowOf, so it is checked only where a row exists.
        if (row >= 0) QCOMPARE(int(maxScrollOfRow(row)), byte);
    }

    // The pop-ups hold 2 ports, 17 channels with "None" last, 2 offsets, 127 max-scroll rows, 129
    // CC rows with "None" after 127, 128 numbers and 50 rates.
    void popupRows() {
        QCOMPARE(portRows().size(), std::size_t(2));
        const Rows channels = channelRows();
        QCOMPARE(channels.size(), std::size_t(17));
        QCOMPARE(qs(channels.front()), "01");
        QCOMPARE(qs(channels[15]), "16");
        QCOMPARE(qs(channels.back()), "None");
        QCOMPARE(offsetRows().size(), std::size_t(2));
        // Unlike maxScrollText, these rows carry no leading zeros: "1" to "127" from offset 0 and
        // "2" to "128" from offset 1.
        const Rows from0 = maxScrollRows(0);
        const Rows from1 = maxScrollRows(1);
        QCOMPARE(from0.size(), std::size_t(127));
        QCOMPARE(from1.size(), std::size_t(127));
        QCOMPARE(qs(from0.front()), "1");
        QCOMPARE(qs(from0.back()), "127");
        QCOMPARE(qs(from1.front()), "2");
        QCOMPARE(qs(from1.back()), "128");
        const Rows cc = ccRows();
        QCOMPARE(cc.size(), std::size_t(129));
        QCOMPARE(qs(cc[0]), "000");
        QCOMPARE(qs(cc[127]), "127");
        QCOMPARE(qs(cc[128]), "None");
        QCOMPARE(numberRows().size(), std::size_t(128));
        // Rates in the pop-up stop at 49 ms, padded to two digits, while rateText below formats
        // any byte.
        const Rows rates = rateRows();
        QCOMPARE(rates.size(), std::size_t(50));
        QCOMPARE(qs(rates[5]), "05 msec");
        QCOMPARE(qs(rates[49]), "49 msec");
    }

    // ccText shows 128 and above as "None"; numberText pads any byte to three digits, and rateText
    // pads it to at least two and adds " msec", so 200 stays a number in both.
    void pedalTexts_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("cc");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("rate");
        QTest::newRow("0") << 0 << "000"
                           << "000"
                           << "00 msec";
        QTest::newRow("5") << 5 << "005"
                           << "005"
                           << "05 msec";
        QTest::newRow("127") << 127 << "127"
                             << "127"
                             << "127 msec";
        QTest::newRow("none") << 128 << "None"
                              << "128"
                              << "128 msec";
        QTest::newRow("200") << 200 << "None"
                             << "200"
                             << "200 msec";
    }
    void pedalTexts() {
        QFETCH(int, byte);
        QFETCH(QString, cc);
        QFETCH(QString, number);
        QFETCH(QString, rate);
        const auto b = std::uint8_t(byte);
        QCOMPARE(qs(ccText(b)), cc);
        QCOMPARE(qs(numberText(b)), number);
        QCOMPARE(qs(rateText(b)), rate);
    }

    // A label is two blanks, the prefix, a dot and the index plus one in two digits, so XPDL index
    // 63 reads "XPDL.64".
    void rowLabels() {
        QCOMPARE(qs(rowLabel(DevLabel, 0)), "  Dev.01");
        QCOMPARE(qs(rowLabel(DevLabel, 15)), "  Dev.16");
        QCOMPARE(qs(rowLabel(XpdlLabel, 63)), "  XPDL.64");
        QCOMPARE(qs(rowLabel(SysLabel, 6)), "  Syx.07");
    }
};

// The test object lives on the stack for the whole run, and the qExec result, which is zero when
// every test passed, is handed back to the caller.
int runSlotTextTests(int argc, char** argv) {
    TestSlotText t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_slottext.moc"
