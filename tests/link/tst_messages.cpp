// The bytes of every message, its framing, its wait and how replies are judged.
#include "Hex.h"
#include "link/Messages.h"
#include "support/SimDevice.h"

#include <QtTest>

using namespace devlink;

Q_DECLARE_METATYPE(devlink::Message)

namespace {

// Records what the exchange does with a handle, in order.
struct ScriptedDevice : HidDevice {
    // Names of the handle operations in the order they were made; exchange compares this list with
    // its expected row.
    QStringList calls;
    int answer = 0;   // bytes the read returns (-1: error)
    // 65 is the full report size, so by default every write counts as sent.
    int written = 65; // what the write returns (-1: the transport refused it)
    int lastTimeout = -1;
    void setNonBlocking() override { calls << "nonblocking"; }
    int write(const Report&) override {
        calls << "write";
        return written;
    }
    // Fills at most answer bytes with 1, 2, 3 and so on, and keeps the timeout so a test can check
    // that the message's wait was used.
    int read(std::span<std::uint8_t> buffer, int timeoutMs) override {
        calls << "read";
        lastTimeout = timeoutMs;
        for (int k = 0; k < answer && k < static_cast<int>(buffer.size()); ++k)
            buffer[k] = static_cast<std::uint8_t>(k + 1);
        return answer;
    }
    void close() override {}
};

// The cast wraps past 0xFF, so counting(3, 0xFE) gives FE FF 00.
std::vector<std::uint8_t> counting(int n, int from = 0) {
    std::vector<std::uint8_t> v(n);
    for (int k = 0; k < n; ++k)
        v[k] = static_cast<std::uint8_t>(from + k);
    return v;
}

// A negative length takes the hex text's byte count. A given length can differ from the bytes
// copied (65 with only "F0 06 F7"), so the judges are tested on the length alone.
Reply replyOf(const QString& hex, int length = -1) {
    const auto b = hexBytes(hex);
    Reply r;
    std::copy(b.begin(), b.end(), r.bytes.begin());
    r.length = length < 0 ? static_cast<int>(b.size()) : length;
    return r;
}

} // namespace

class TestMessages : public QObject {
    Q_OBJECT
  private slots:
    void framing_data() {
        QTest::addColumn<Message>("message");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("wait");
        // Each row gives the message, the bytes expected from report byte 1 onward, and its wait
        // in milliseconds. Reset's 0 means no reply is read.
        QTest::newRow("identify") << identifyRequest() << "F1 00 F7" << 100;
        QTest::newRow("hold") << holdRequest() << "F1 0A F7" << 200;
        QTest::newRow("release") << releaseRequest() << "F1 0B F7" << 200;
        QTest::newRow("reset, no reply read") << resetRequest() << "F1 7F F7" << 0;
        // 800 is 0x0320, sent high byte first after the area byte. Area 8, entry 1 gives 08 00 01
        // in the next row.
        QTest::newRow("read global preset") << readRequest(0, 800) << "F2 0E 00 03 20 F7" << 100;
        QTest::newRow("read global block, entry 1") << readRequest(8, 1) << "F2 0E 08 00 01 F7" << 100;
        QTest::newRow("read-next") << readNextRequest() << "F2 06 F7" << 100;
        // 89 is 0x59. Recall 256 is 01 00, and progress 100 is 0x64.
        QTest::newRow("write header switch 89") << writeHeader(3, 89) << "F3 0E 03 00 59 F7" << 100;
        QTest::newRow("recall 256") << recallRequest(256) << "F4 0E 00 01 00 F7" << 200;
        QTest::newRow("recall global preset") << recallRequest(800) << "F4 0E 00 03 20 F7" << 200;
        QTest::newRow("progress 100") << progressReport(100) << "F1 0F 64 F7" << 100;
        const std::uint8_t lone[] = {0xF7};
        QTest::newRow("firmware line of one byte") << firmwareLine(lone) << "F7" << 100;
        // A firmware line is copied as it stands, with no command byte added, so its own closing
        // F7 ends the payload.
        auto line = counting(51, 0x10);
        line.back() = 0xF7;
        QTest::newRow("firmware line of 51 bytes") << firmwareLine(line) << toHex(line) << 100;
    }
    void framing() {
        QFETCH(Message, message);
        QFETCH(QString, payload);
        QFETCH(int, wait);
        const auto bytes = hexBytes(payload);
        // Every message is a 65-byte report: byte 0 is zero, then the payload, then zeros to the
        // end.
        QCOMPARE(message.report.size(), std::size_t{65});
        QCOMPARE(message.report[0], 0);
        QCOMPARE(toHex(std::span(message.report).subspan(1, bytes.size())), toHex(bytes));
        for (std::size_t k = 1 + bytes.size(); k < message.report.size(); ++k)
            QCOMPARE(message.report[k], 0);
        QCOMPARE(message.waitMs, wait);
    }

    // The part's first byte is report byte 1, even when it looks like a command.
    void dataReportHasNoCommandByte() {
        // The bytes run F1..FF and then wrap to 00..30, so the first byte equals a command start
        // byte yet must still be sent as data.
        auto part = counting(64, 0xF1);
        const auto m = dataReport(part);
        QCOMPARE(toHex(std::span(m.report).subspan(1)), toHex(part));
        QCOMPARE(m.report[0], 0);
        QCOMPARE(m.waitMs, 100);
    }

    void exchange_data() {
        QTest::addColumn<Message>("message");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("sent");
        // Each read is preceded by setting the handle non-blocking. An answered request reads once
        // and returns the reply's length.
        QTest::newRow("hold answered")
            << holdRequest() << 64 << QStringList{"write", "nonblocking", "read"} << 64 << true;
        // A missing reply may still come: one more wait drains it.
        const QStringList drained{"write", "nonblocking", "read", "nonblocking", "read"};
        QTest::newRow("read unanswered") << readNextRequest() << 0 << drained << 0 << true;
        // An error read of -1 is handled like an empty one: a second read follows and the reply
        // length is 0, though the request still counts as sent.
        QTest::newRow("read error") << readNextRequest() << -1 << drained << 0 << true;
        // Reset has a wait of 0, so its reply is never read.
        QTest::newRow("reset is never read") << resetRequest() << 64 << QStringList{"write"} << 0 << true;
        // With the write returning -1, the exchange stops before any read and reports the request
        // as not sent.
        QTest::newRow("write refused: nothing read")
            << holdRequest() << 64 << QStringList{"write"} << 0 << false;
    }
    void exchange() {
        QFETCH(Message, message);
        QFETCH(int, answer);
        QFETCH(QStringList, calls);
        QFETCH(int, length);
        QFETCH(bool, sent);
        ScriptedDevice device;
        device.answer = answer;
        if (!sent) device.written = -1;
        // Qualified because the slot of the same name hides the library function inside this
        // class.
        const auto reply = devlink::exchange(device, message);
        QCOMPARE(device.calls, calls);
        QCOMPARE(reply.length, length);
        QCOMPARE(reply.sent, sent);
        QCOMPARE(reply.received(), length > 0);
        if (calls.contains("read")) QCOMPARE(device.lastTimeout, message.waitMs);
    }

    // How a read ends tells a stream shifted by a stale reply from one in step,
    // whatever the release's reply time within its wait and whichever reply comes
    // first: a report the unit sent before the release, never read, stands for the
    // stale reply the last part's read took instead of its own. Either way nothing
    // is left for the next operation once the unit has sent all it will.
    void readEnding_data() {
        QTest::addColumn<int>("releaseMs");
        QTest::addColumn<QString>("stray"); // the request whose reply is never read; empty: none
        QTest::addColumn<bool>("outOfOrder");
        // Three release delays, in and out of order, each with no stray, a hold stray or an
        // identify stray: 18 rows.
        for (const bool outOfOrder : {false, true})
            for (const int ms : {1, 60, 190}) {
                const char* order = outOfOrder ? "out of order" : "in order";
                QTest::addRow("release after %d ms, %s, in step", ms, order) << ms << QString() << outOfOrder;
                QTest::addRow("release after %d ms, %s, shifted", ms, order)
                    << ms << "F1 0A F7" << outOfOrder;
                QTest::addRow("release after %d ms, %s, shifted by an identify reply", ms, order)
                    << ms << "F1 00 F7" << outOfOrder;
            }
    }
    void readEnding() {
        QFETCH(int, releaseMs);
        QFETCH(QString, stray);
        QFETCH(bool, outOfOrder);
        // Every reply takes 1 ms except the release, whose delay varies by row, so it can arrive
        // before, within or near the end of its wait.
        auto unit = sim::SimDevice::create();
        unit->setReplyDelay(std::chrono::milliseconds(1));
        unit->setReplyDelay(sim::SimDevice::ReplyKind::Release, std::chrono::milliseconds(releaseMs));
        unit->setOutOfOrder(outOfOrder);
        auto handle = unit->open(VendorId, ProductId);
        QVERIFY(devlink::exchange(*handle, holdRequest()).received());
        // Writing the stray request straight to the handle leaves its reply unread in the stream,
        // shifting every later read by one.
        if (!stray.isEmpty()) handle->write(frame(hexBytes(stray)));
        // releaseInStep must report in step exactly when no stray was written.
        QCOMPARE(releaseInStep(*handle), stray.isEmpty());
        // Once the unit has sent everything, a zero-timeout read must find nothing, so any stale
        // reply has been drained.
        QTRY_VERIFY(unit->allArrived());
        Report buffer{};
        QCOMPARE(handle->read(buffer, 0), 0);
    }

    void identify_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("length"); // -1: the whole text
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("compatible");
        using F = Identify::Form;
        // Normal form: header F0 0E, form byte 01, serial at offsets 3 to 6, version 01 05 at
        // offsets 7 and 8, and F7 at offset 12.
        const QString normal105 = "F0 0E 01 50 01 02 03 01 05 00 00 00 F7";
        // Only 1.05 and 1.09 pass here. 1.10 (0A), 2.00 and 0.09 all fail.
        QTest::newRow("normal 1.05") << normal105 << -1 << int(F::Normal) << "50 01 02 03" << true;
        QTest::newRow("normal 1.09") << "F0 0E 01 50 01 02 03 01 09 00 00 00 F7" << -1 << int(F::Normal)
                                     << "50 01 02 03" << true;
        QTest::newRow("normal 1.10") << "F0 0E 01 50 01 02 03 01 0A 00 00 00 F7" << -1 << int(F::Normal)
                                     << "50 01 02 03" << false;
        QTest::newRow("normal 2.00") << "F0 0E 01 50 01 02 03 02 00 00 00 00 F7" << -1 << int(F::Normal)
                                     << "50 01 02 03" << false;
        QTest::newRow("normal 0.09") << "F0 0E 01 50 01 02 03 00 09 00 00 00 F7" << -1 << int(F::Normal)
                                     << "50 01 02 03" << false;
        // Update form 00 has the serial at offsets 3 to 6 and F7 at offset 7; bytes after that are
        // ignored.
        QTest::newRow("update, any bytes after F7")
            << "F0 0E 00 41 09 08 07 F7 AA BB CC DD EE" << -1 << int(F::Update) << "41 09 08 07" << true;
        QTest::newRow("normal without F7 at 12")
            << "F0 0E 01 50 01 02 03 01 05 00 00 00 00" << -1 << int(F::None) << "00 00 00 00" << false;
        // A length of 12 stops before the F7 at offset 12, so parsing fails even though the byte
        // is in the buffer.
        QTest::newRow("normal cut before offset 12")
            << normal105 << 12 << int(F::None) << "00 00 00 00" << false;
        QTest::newRow("update cut before offset 7")
            << "F0 0E 00 41 09 08 07 F7" << 7 << int(F::None) << "00 00 00 00" << false;
        QTest::newRow("other form byte")
            << "F0 0E 02 50 01 02 03 F7 00 00 00 00 F7" << -1 << int(F::None) << "00 00 00 00" << false;
        QTest::newRow("wrong header")
            << "F0 0F 01 50 01 02 03 01 05 00 00 00 F7" << -1 << int(F::None) << "00 00 00 00" << false;
        // A failed parse gives form None and a zero serial, and it is never compatible.
        QTest::newRow("nothing") << "" << 0 << int(F::None) << "00 00 00 00" << false;
    }
    void identify() {
        QFETCH(QString, reply);
        QFETCH(int, length);
        QFETCH(int, form);
        QFETCH(QString, serial);
        QFETCH(bool, compatible);
        const auto id = parseIdentify(replyOf(reply, length));
        QCOMPARE(int(id.form), form);
        const std::uint8_t s[] = {id.s3, id.s4, id.s5, id.s6};
        QCOMPARE(toHex(s), serial);
        QCOMPARE(firmwareCompatible(id), compatible);
    }

    void replies_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<bool>("areaReply");
        QTest::addColumn<bool>("updateAck");
        // An area reply depends only on length: 64 or more passes whatever the bytes are. An
        // update acknowledge needs F0 06 F7 within the length, so 3 bytes pass and 2 do not.
        QTest::newRow("full report") << 64 << "F0 06 F7" << true << true;
        QTest::newRow("65 bytes") << 65 << "F0 06 F7" << true << true;
        QTest::newRow("63 bytes") << 63 << "00 00 00" << false << false;
        QTest::newRow("bare acknowledge") << 3 << "F0 06 F7" << false << true;
        QTest::newRow("acknowledge cut") << 2 << "F0 06 F7" << false << false;
        QTest::newRow("not an acknowledge") << 64 << "F0 06 00" << true << false;
        QTest::newRow("nothing") << 0 << "F0 06 F7" << false << false;
    }
    void replies() {
        QFETCH(int, length);
        QFETCH(QString, bytes);
        QFETCH(bool, areaReply);
        QFETCH(bool, updateAck);
        const auto r = replyOf(bytes, length);
        QCOMPARE(isAreaReply(r), areaReply);
        QCOMPARE(isUpdateAck(r), updateAck);
    }
};

// Returns the result of QTest::qExec, which is 0 when every test in the class passes.
int runMessageTests(int argc, char** argv) {
    TestMessages t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_messages.moc"
