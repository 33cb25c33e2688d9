// Every device exchange a user can start, against a unit that loses or delays one
// reply, or sends one so late that it is taken for a later request's, the latter
// from a unit that answers in 1 ms, from one that answers 80 ms late, and from one
// whose hold, area or release replies come just inside their waits, answering in
// the order it was asked or each reply at its own time. Whatever goes wrong, the
// unit ends up holding for each entry either its old bytes or the editor's, never a
// mix with stray requests; a failed read leaves the editor's image as it was and no
// read that took a stale reply reports success; the probe afterwards meets a unit
// that answers its identify normally, the same exchange then goes through, and the
// status line and the box say what really happened.
#include "app/Fixture.h"
#include "app/Main.h"
#include "link/DeviceLink.h"
#include "model/DataImage.h"
#include "model/Module1.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/slots/Ctn_Slt.h"
#include "pages/song/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support/SimDevice.h"
#include "ui/Dialogs.h"
#include "ui/PopupMenu.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

using namespace Module1;

namespace {

enum class Kind { Read, Write };

// What goes wrong, and at which report of the exchange (as a run without faults sent them).
enum class Inject {
    Drop,          // the reply never comes
    Late,          // the reply comes just after its read gave up
    StaleIdentify, // the reply to the probe tick before the exchange, lost by that tick, comes here
    LateRelease,   // the first release's reply comes here
};
enum class Where {
    FirstData,   // the first report that is not a hold, release or reset
    MiddleData,  // the middle one of those
    LastData,    // the last one
    FirstHold,   // the exchange's first hold request
    SecondPart,  // the first report after the hold that follows the first release
    MergeRead,   // a write's read of the unit's copy: its first read request
    MiddleRead,  // the middle one of the read and read-next requests
    LastRelease, // the release that ends the last read exchange
};

struct Fault {
    const char* name;
    Inject what;
    Where where;
};

bool isStale(const Fault& f) {
    return f.what == Inject::StaleIdentify || f.what == Inject::LateRelease;
}

// The stale rows run against a unit that answers in 1 ms and against one that
// answers every request 80 ms later, still inside every wait: a slow unit leaves
// the reply a stale one pushed back still on its way when the read ends. The
// other rows run against a unit that answers at once.
constexpr int QuickReplyMs = 1;
constexpr int SlowReplyMs = 80;

// A whole LOAD is thousands of replies, minutes at 80 ms each, and the pedal and
// SysEx tables run the device table's sequence four times over: against the slow
// unit the device table stands for them, and the link suite runs LOAD's sequence
// over a few entries.
bool slowRowsFor(const char* exchange) {
    const QLatin1String name(exchange);
    return name != QLatin1String("LOAD") && !name.startsWith(QLatin1String("pedal")) &&
           !name.startsWith(QLatin1String("SysEx"));
}

// A stale reply at the first, a middle and the last report of the reads, against a
// unit that answers one kind of request just inside its wait and the rest in 1 ms.
// A slow release leaves its own reply still on its way long after the last part's,
// a slow hold holds back every reply behind it (in order) or lets the later ones
// pass it (out of order), slow area replies stretch the read.
const Fault StaleInSlowRead[] = {
    {"stale identify at the hold", Inject::StaleIdentify, Where::FirstHold},
    {"stale identify mid-way", Inject::StaleIdentify, Where::MiddleRead},
    {"stale identify at the last release", Inject::StaleIdentify, Where::LastRelease},
};
using ReplyKind = sim::SimDevice::ReplyKind;
struct SlowKind {
    const char* name;
    ReplyKind kind;
    int ms;
    bool lastOnly = false; // only the reply to the exchange's last read or read-next request
};
const SlowKind SlowKinds[] = {
    {"hold", ReplyKind::Hold, 190},
    {"area replies", ReplyKind::Area, 95},
    {"release", ReplyKind::Release, 190},
    {"last area reply", ReplyKind::Area, 95, true},
};
// A whole LOAD with every area reply at 95 ms takes minutes: its slow area reply is
// its last one, which a shifted stream leaves on its way past the release's.
bool slowKindFor(const SlowKind& slow, bool load) {
    return slow.kind != ReplyKind::Area || slow.lastOnly == load;
}
// The reads these rows run over: a record, the two reads of the switch page, a
// global group read and the read a global write merges into, and a table of eight
// rows in one exchange.
bool slowKindRowsFor(const char* exchange) {
    static const QStringList names{"preset read", "switch read", "global MIDI read", "global MIDI write",
                                   "pedal table read"};
    return names.contains(QLatin1String(exchange));
}
// The reads that run those rows again against a unit that gives each reply at its
// own time, in whatever order that makes: a record, the switch page's two reads,
// and the read a global write merges into. Their check needs no order.
bool outOfOrderRowsFor(const char* exchange) {
    static const QStringList names{"preset read", "switch read", "global MIDI write"};
    return names.contains(QLatin1String(exchange));
}
// LOAD against that unit: a stale reply mid-way, with the slow kinds of reply, at
// 1 and at 5 ms a reply. A whole LOAD at 5 ms a reply takes some 19 s, so the LOAD
// that follows such a row meets a unit that answers at once again; the rows at 1 ms
// show a LOAD at the same slow replies going through.
constexpr int LoadSlowerReplyMs = 5;
constexpr int LoadReplyMs[] = {QuickReplyMs, LoadSlowerReplyMs};

// Each row runs against every exchange it has a place in.
const Fault Faults[] = {
    {"first reply dropped", Inject::Drop, Where::FirstData},
    {"middle reply dropped", Inject::Drop, Where::MiddleData},
    {"last reply dropped", Inject::Drop, Where::LastData},
    {"middle reply late", Inject::Late, Where::MiddleData},
    {"stale identify at the hold", Inject::StaleIdentify, Where::FirstHold},
    {"stale identify mid-way", Inject::StaleIdentify, Where::MiddleData},
    {"first release's reply in the second half", Inject::LateRelease, Where::SecondPart},
    {"stale identify at the merge read's first part", Inject::StaleIdentify, Where::MergeRead},
};

struct Exchange {
    const char* name;
    Kind kind;
    std::function<void(Main&, ui::DialogScript&)> start;
};

// The menu items and buttons a user picks, by the handlers they run.
const QString ReadItem = QStringLiteral("Read from ZQK-35M");
const QString WriteItem = QStringLiteral("Write to ZQK-35M");

void dump(Main& m, ui::DialogScript& script, int row, int from, int to) {
    const auto& c = m.Ctn_Trn1()->controls();
    c.Dcb_Dump1->setSelectedRow(row);
    if (from >= 0) {
        c.Dcb_Dump2->setSelectedRow(from);
        c.Dcb_Dump3->setSelectedRow(to);
    }
    script.answerOk();
    m.Ctn_Trn1()->Btn_TransDump_Action();
}

const std::vector<Exchange>& exchanges() {
    static const std::vector<Exchange> all{
        {"preset read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Pst1()->Lbx_PstPst_ContextualMenuAction(ReadItem); }},
        {"preset write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Pst1()->Lbx_PstPst_ContextualMenuAction(WriteItem); }},
        {"song read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Ss1()->Lbx_SsSng_ContextualMenuAction(ReadItem); }},
        {"song write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Ss1()->Lbx_SsSng_ContextualMenuAction(WriteItem); }},
        {"setlist read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Ss1()->Lbx_SsSet_ContextualMenuAction(ReadItem); }},
        {"setlist write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Ss1()->Lbx_SsSet_ContextualMenuAction(WriteItem); }},
        {"switch read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Sw1()->Ovl_SwSw_ContextualMenuAction(2, ReadItem); }},
        {"switch write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Sw1()->Ovl_SwSw_ContextualMenuAction(2, WriteItem); }},
        {"global MIDI read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Glb1()->Lbx_GlbMidi_ContextualMenuAction("Read MIDI from ZQK-35M"); }},
        {"global MIDI write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Glb1()->Lbx_GlbMidi_ContextualMenuAction("Write MIDI to ZQK-35M"); }},
        {"global AUDIO read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Glb1()->Lbx_GlbAud_ContextualMenuAction("Read AUDIO from ZQK-35M"); }},
        {"global AUDIO write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Glb1()->Lbx_GlbAud_ContextualMenuAction("Write AUDIO to ZQK-35M"); }},
        {"global OTHERS read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Glb1()->Lbx_GlbOth_ContextualMenuAction("Read OTHERS from ZQK-35M"); }},
        {"global OTHERS write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Glb1()->Lbx_GlbOth_ContextualMenuAction("Write OTHERS to ZQK-35M"); }},
        {"device table read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Slt1()->Lbx_SltDev_ContextualMenuAction("Read DEVICE from ZQK-35M"); }},
        {"device table write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Slt1()->Lbx_SltDev_ContextualMenuAction("Write DEVICE to ZQK-35M"); }},
        {"pedal table read", Kind::Read,
         [](Main& m, auto&) { m.Ctn_Slt1()->Lbx_SltXpdl_ContextualMenuAction("Read XPDL from ZQK-35M"); }},
        {"pedal table write", Kind::Write,
         [](Main& m, auto&) { m.Ctn_Slt1()->Lbx_SltXpdl_ContextualMenuAction("Write XPDL to ZQK-35M"); }},
        {"SysEx table read", Kind::Read,
         [](Main& m, auto&) {
             m.Ctn_Slt1()->Lbx_SltSys_ContextualMenuAction("Read MIDI SYSEX from ZQK-35M");
         }},
        {"SysEx table write", Kind::Write,
         [](Main& m, auto&) {
             m.Ctn_Slt1()->Lbx_SltSys_ContextualMenuAction("Write MIDI SYSEX to ZQK-35M");
         }},
        {"LOAD", Kind::Read,
         [](Main& m, ui::DialogScript& script) {
             script.answerOk();
             m.Ctn_Trn1()->Btn_TransLoad_Action();
         }},
        {"DUMP of the device area", Kind::Write, [](Main& m, ui::DialogScript& s) { dump(m, s, 5, -1, -1); }},
        {"DUMP of setlists 2 to 4", Kind::Write, [](Main& m, ui::DialogScript& s) { dump(m, s, 3, 1, 3); }},
    };
    return all;
}

// Hold, release and reset.
bool isFramingRequest(const std::vector<std::uint8_t>& p) {
    return p.size() == 3 && p[0] == 0xF1 && (p[1] == 0x0A || p[1] == 0x0B || p[1] == 0x7F);
}
bool isHold(const std::vector<std::uint8_t>& p) {
    return p == std::vector<std::uint8_t>{0xF1, 0x0A, 0xF7};
}
bool isRelease(const std::vector<std::uint8_t>& p) {
    return p == std::vector<std::uint8_t>{0xF1, 0x0B, 0xF7};
}
bool isReadRequest(const std::vector<std::uint8_t>& p) {
    return !p.empty() && p[0] == 0xF2;
}
bool isWriteHeader(const std::vector<std::uint8_t>& p) {
    return p.size() == 6 && p[0] == 0xF3 && p[1] == 0x0E;
}

// The status line after the exchange went through.
QString doneText(const Exchange& x) {
    const QString name = QLatin1String(x.name);
    if (name == QLatin1String("LOAD")) return QStringLiteral("Data Load completed.");
    if (name.startsWith(QLatin1String("DUMP"))) return QStringLiteral("Data Dump completed.");
    return x.kind == Kind::Read ? devlink::ReadingCompletedText : devlink::WritingCompletedText;
}

// The boxes of an exchange that went through: LOAD and DUMP ask first and tell at the end.
QStringList doneBoxes(const Exchange& x) {
    const QString name = QLatin1String(x.name);
    if (name == QLatin1String("LOAD")) return {QStringLiteral("Load all data from ZQK-35M."), doneText(x)};
    if (name.startsWith(QLatin1String("DUMP"))) return {QStringLiteral("Dump data to ZQK-35M."), doneText(x)};
    return {};
}

// The areas as a failed dump's box names them.
const char* const DumpAreaNames[] = {"Presets", "Songs", "Setlist", "Switches", "Page titles",
                                     "Devices", "XPDL",  "SysEx",   "Global",   "Admin"};

// What a run without faults sent: every report's payload and the reads made before it.
struct Learned {
    std::vector<std::vector<std::uint8_t>> payloads;
    std::vector<int> readsBefore;
};

// Two probe ticks come before every exchange: the first may lose its identify's reply.
constexpr int Ticks = 2;

// Whether report `at` belongs to a read exchange (a hold followed by read requests).
bool inReadExchange(const Learned& learned, int at) {
    int hold = at;
    while (hold > 0 && !isHold(learned.payloads[std::size_t(hold)]))
        --hold;
    return hold + 1 < int(learned.payloads.size()) && isReadRequest(learned.payloads[std::size_t(hold) + 1]);
}

// The report of `learned` that `where` names, or -1 when the exchange has none.
int reportAt(const Learned& learned, Where where) {
    const auto& p = learned.payloads;
    std::vector<int> data;
    for (int n = Ticks; n < int(p.size()); ++n)
        if (!isFramingRequest(p[std::size_t(n)])) data.push_back(n);
    switch (where) {
    case Where::FirstData:
        return data.empty() ? -1 : data.front();
    case Where::MiddleData: // a song or global read has only one: first, middle and last
        return data.empty() ? -1 : data[data.size() / 2];
    case Where::LastData:
        return data.empty() ? -1 : data.back();
    case Where::FirstHold:
        return Ticks < int(p.size()) && isHold(p[Ticks]) ? Ticks : -1;
    case Where::SecondPart: {
        int n = Ticks;
        while (n < int(p.size()) && !isRelease(p[std::size_t(n)]))
            ++n;
        while (n < int(p.size()) && !isHold(p[std::size_t(n)]))
            ++n;
        return n + 1 < int(p.size()) ? n + 1 : -1;
    }
    case Where::MergeRead: {
        if (std::none_of(p.begin(), p.end(), isWriteHeader)) return -1;
        const auto read = std::find_if(p.begin() + Ticks, p.end(), isReadRequest);
        return read == p.end() ? -1 : int(read - p.begin());
    }
    case Where::MiddleRead: {
        std::vector<int> reads;
        for (int n = Ticks; n < int(p.size()); ++n)
            if (isReadRequest(p[std::size_t(n)])) reads.push_back(n);
        return reads.empty() ? -1 : reads[reads.size() / 2];
    }
    case Where::LastRelease: {
        int last = -1;
        for (int n = Ticks; n < int(p.size()); ++n)
            if (isRelease(p[std::size_t(n)]) && inReadExchange(learned, n)) last = n;
        return last;
    }
    }
    return -1;
}

// What a read took, as a failure message says it.
QString tookText(const sim::SimDevice& unit, const std::optional<sim::SimDevice::Taken>& read) {
    if (!read) return QStringLiteral("nothing: no read came before the next report");
    if (!read->reply) return QStringLiteral("nothing: it gave up");
    const int n = *read->reply;
    QString bytes = QStringLiteral("sent before the exchange");
    if (n >= 0 && n < int(unit.received().size())) {
        bytes.clear();
        for (const std::uint8_t b : unit.payload(std::size_t(n)))
            bytes += QStringLiteral("%1 ").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        bytes.chop(1);
    }
    return QStringLiteral("the reply to report %1 (%2)").arg(n).arg(bytes);
}

// The exchange's last read or read-next request.
int lastRead(const Learned& learned) {
    const auto& p = learned.payloads;
    const auto last = std::find_if(p.rbegin(), p.rend(), isReadRequest);
    return last == p.rend() ? -1 : int(p.rend() - last) - 1;
}

// The report whose reply is held back, and by how many reads, so that the report
// at `at` is the one whose read takes it. The held reply's own read and the drain
// after it come on top of the reads a run without faults made in between.
std::pair<int, int> heldReply(const Learned& learned, Inject what, int at) {
    int source = 0; // the first tick's identify
    if (what == Inject::LateRelease) {
        source = Ticks;
        while (!isRelease(learned.payloads[std::size_t(source)]))
            ++source;
    }
    return {source, learned.readsBefore[std::size_t(at)] - learned.readsBefore[std::size_t(source)] + 1};
}

} // namespace

class TestFaults : public QObject {
    Q_OBJECT

    Main* main = nullptr;
    std::shared_ptr<sim::SimDevice> unit;
    std::unique_ptr<ui::DialogScript> script;
    // The settle waits end as soon as they start: what a test needs is their effect
    // (the wait timer's action), not 300 ms of each.
    QTimer quickSettle;
    DataImage unitBefore{};
    DataImage editorBefore{};

    std::vector<Learned> learned;

    // A fresh unit holding one pattern and an editor holding another, shown, and
    // two probe ticks before the exchange; `inject` sets the unit's fault first.
    void arrange(const std::function<void()>& inject = {}) {
        unit = sim::SimDevice::install();
        unit->fillPattern(1);
        unitBefore = unit->image();
        auto other = sim::SimDevice::create();
        other->fillPattern(101);
        Image = other->image();
        // Displaying stores its few documented write-backs (the loop order, the
        // setlist-mode limit); the image as shown is the one a failed read must keep.
        main->DisplayLoad();
        editorBefore = Image;
        unit->clearReceived();
        if (inject) inject();
        for (int t = 0; t < Ticks; ++t)
            main->Tmr_Connect_Action();
        main->Tmr_Connect()->stop();
        QCOMPARE(ConnectDevice, devlink::NormalMode);
        script = std::make_unique<ui::DialogScript>();
    }

    // The first of the unit's entries that holds neither its old bytes nor the
    // editor's, whole; empty when there is none.
    QString mixedEntry() const {
        for (const auto& info : Areas)
            for (int e = 0; e < info.entries; ++e) {
                const auto now = entryBytes(unit->image(), info.code, e);
                const auto old = entryBytes(unitBefore, info.code, e);
                const auto mine = entryBytes(Image, info.code, e);
                if (!std::equal(now.begin(), now.end(), old.begin()) &&
                    !std::equal(now.begin(), now.end(), mine.begin()))
                    return QStringLiteral("area %1 entry %2").arg(info.code).arg(e);
            }
        return {};
    }

    // The exchange run once without a fault; what it sent places the faults.
    Learned learn(const Exchange& x) {
        arrange();
        x.start(*main, *script);
        main->Tmr_Connect()->stop();
        Learned out;
        for (std::size_t n = 0; n < unit->received().size(); ++n) {
            out.payloads.push_back(unit->payload(n));
            out.readsBefore.push_back(unit->readsBefore(n));
        }
        return out;
    }

  private slots:
    void initTestCase() {
        main = &apptest::openOn();
        auto* wait = main->Ctn_Trn1()->controls().Tmr_Wait;
        quickSettle.callOnTimeout([wait] {
            if (wait->isActive() && wait->interval() > 0) wait->start(0);
        });
        quickSettle.start(1);
    }
    void cleanupTestCase() {
        quickSettle.stop();
        script.reset();
        sim::SimDevice::uninstall();
        Main::destroyInstance();
    }

    void faults_data() {
        QTest::addColumn<int>("exchange");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("at");          // the report the fault is placed at
        QTest::addColumn<int>("replyMs");     // how long the unit takes to answer
        QTest::addColumn<int>("slow");        // >= 0: the SlowKinds row; `fault` then counts StaleInSlowRead
        QTest::addColumn<bool>("outOfOrder"); // each reply at its own time, in whatever order that makes
        learned.clear();
        for (const Exchange& x : exchanges())
            learned.push_back(learn(x));
        for (int e = 0; e < int(exchanges().size()); ++e)
            for (int f = 0; f < int(std::size(Faults)); ++f) {
                const Exchange& x = exchanges()[std::size_t(e)];
                const int at = reportAt(learned[std::size_t(e)], Faults[f].where);
                if (at < 0) continue;
                if (!isStale(Faults[f])) {
                    QTest::addRow("%s, %s", x.name, Faults[f].name) << e << f << at << 0 << -1 << false;
                    continue;
                }
                QTest::addRow("%s, %s, %d ms", x.name, Faults[f].name, QuickReplyMs)
                    << e << f << at << QuickReplyMs << -1 << false;
                if (slowRowsFor(x.name))
                    QTest::addRow("%s, %s, %d ms", x.name, Faults[f].name, SlowReplyMs)
                        << e << f << at << SlowReplyMs << -1 << false;
            }
        for (const bool outOfOrder : {false, true})
            for (int e = 0; e < int(exchanges().size()); ++e) {
                const Exchange& x = exchanges()[std::size_t(e)];
                if (!(outOfOrder ? outOfOrderRowsFor(x.name) : slowKindRowsFor(x.name))) continue;
                for (int k = 0; k < int(std::size(SlowKinds)); ++k)
                    for (int f = 0; f < int(std::size(StaleInSlowRead)); ++f) {
                        if (!slowKindFor(SlowKinds[k], false)) continue;
                        const int at = reportAt(learned[std::size_t(e)], StaleInSlowRead[f].where);
                        QVERIFY(at >= 0);
                        QTest::addRow("%s, %s, %s %d ms%s", x.name, StaleInSlowRead[f].name,
                                      SlowKinds[k].name, SlowKinds[k].ms, outOfOrder ? ", out of order" : "")
                            << e << f << at << QuickReplyMs << k << outOfOrder;
                    }
            }
        const auto load = std::find_if(exchanges().begin(), exchanges().end(), [](const Exchange& x) {
            return QLatin1String(x.name) == QLatin1String("LOAD");
        });
        const int e = int(load - exchanges().begin());
        const int midway = 1; // StaleInSlowRead's middle read
        const int at = reportAt(learned[std::size_t(e)], StaleInSlowRead[midway].where);
        QVERIFY(at >= 0);
        for (const int ms : LoadReplyMs)
            for (int k = 0; k < int(std::size(SlowKinds)); ++k)
                if (slowKindFor(SlowKinds[k], true))
                    QTest::addRow("LOAD, %s, %s %d ms, %d ms a reply, out of order",
                                  StaleInSlowRead[midway].name, SlowKinds[k].name, SlowKinds[k].ms, ms)
                        << e << midway << at << ms << k << true;
    }

    void faults() {
        QFETCH(int, exchange);
        QFETCH(int, fault);
        QFETCH(int, at);
        QFETCH(int, replyMs);
        QFETCH(int, slow);
        QFETCH(bool, outOfOrder);
        const Exchange& x = exchanges()[std::size_t(exchange)];
        const Learned& run = learned[std::size_t(exchange)];
        const Fault& what = slow >= 0 ? StaleInSlowRead[fault] : Faults[fault];
        const bool stale = isStale(what);
        // A stale reply taken for a slow hold's leaves the first part's reply behind
        // the hold's when the unit answers in order (out of order the part's passes
        // it). The first part's read then gives up before the hold's reply comes: the
        // unit did not answer. But where the process was held up before that read
        // long enough for the hold's reply to come, the read takes it for the part's,
        // every later part is one behind and the release finds a reply too many: the
        // replies were out of step. Which of the two happened is what the read took,
        // and the box must tell that one.
        const bool behindSlowHold = slow >= 0 && SlowKinds[slow].kind == ReplyKind::Hold &&
                                    what.where == Where::FirstHold && !outOfOrder;
        // The slow replies, for a run whose first report is `first`.
        const auto slowReplies = [&](int first) {
            if (slow < 0) return;
            const SlowKind& k = SlowKinds[slow];
            if (k.lastOnly)
                unit->delayReplyFor(first + lastRead(run) - Ticks, std::chrono::milliseconds(k.ms));
            else
                unit->setReplyDelay(k.kind, std::chrono::milliseconds(k.ms));
        };

        arrange([&] {
            unit->setReplyDelay(std::chrono::milliseconds(replyMs));
            unit->setOutOfOrder(outOfOrder);
            const int first = unit->reportCount();
            slowReplies(first + Ticks);
            if (what.what == Inject::Drop) {
                unit->dropReply(first + at);
            } else if (what.what == Inject::Late) {
                unit->delayReply(first + at);
            } else {
                const auto [source, reads] = heldReply(run, what.what, at);
                unit->delayReplyReads(first + source, reads);
            }
        });
        x.start(*main, *script);
        main->Tmr_Connect()->stop();
        QVERIFY(int(unit->received().size()) > at);
        QCOMPARE(unit->payload(std::size_t(at)), run.payloads[std::size_t(at)]);
        const auto faulted = unit->payload(std::size_t(at));
        const QString status = main->Lbl_Status()->text();
        const QStringList boxes = script->messages();
        const QString box = boxes.isEmpty() ? QString() : boxes.back();
        // What the checks below say when they fail: what the user was told and, behind
        // a slow hold, what the first part's read took, which decides what to tell.
        QString told = QStringLiteral("the status line said \"%1\" and the box \"%2\"").arg(status, box);
        bool tookHold = false;
        if (behindSlowHold) {
            const std::size_t firstPart = std::size_t(at) + 1;
            QVERIFY(isReadRequest(unit->payload(firstPart)));
            const auto holdRead = unit->firstReadAfter(std::size_t(at));
            const auto read = unit->firstReadAfter(firstPart);
            QVERIFY2(holdRead && holdRead->reply == 0,
                     qPrintable(QStringLiteral("the hold's read took ") + tookText(*unit, holdRead)));
            QString took = QStringLiteral("the first part's read took ") + tookText(*unit, read);
            if (read)
                took += QStringLiteral(", %1 ms after the hold's read")
                            .arg(std::chrono::duration_cast<std::chrono::milliseconds>(read->ended -
                                                                                       holdRead->ended)
                                     .count());
            told = took + QStringLiteral("; ") + told;
            tookHold = read && read->reply == at;
            QVERIFY2(read && (!read->reply || tookHold), qPrintable(told));
        }

        if (stale && !inReadExchange(run, at)) {
            // A write sends every report whatever the replies; one reply too many
            // changes nothing it sends, and hides no missing one.
            QCOMPARE(status, doneText(x));
            QCOMPARE(boxes, doneBoxes(x));
            QVERIFY2(mixedEntry().isEmpty(), qPrintable(mixedEntry()));
            for (int n = 0; n < int(run.payloads.size()); ++n)
                if (isWriteHeader(run.payloads[std::size_t(n)])) {
                    const auto& h = run.payloads[std::size_t(n)];
                    const auto sent = entryBytes(unit->image(), h[2], h[3] * 256 + h[4]);
                    const auto mine = entryBytes(Image, h[2], h[3] * 256 + h[4]);
                    QVERIFY(std::equal(sent.begin(), sent.end(), mine.begin()));
                }
        } else if (x.kind == Kind::Read) {
            QVERIFY2(Image == editorBefore, qPrintable(told));
            QVERIFY2(unit->image() == unitBefore, qPrintable(told));
            QVERIFY2(status == devlink::ReadingFailedText || status == QStringLiteral("Data Load failed."),
                     qPrintable(told));
            QVERIFY2(!boxes.isEmpty(), "a failure shows a box");
            if (behindSlowHold)
                QVERIFY2(box == (tookHold ? devlink::ReadOutOfStepBoxText : devlink::ReadFailedBoxText),
                         qPrintable(told));
            else if (stale)
                QCOMPARE(box, status == devlink::ReadingFailedText ? devlink::ReadOutOfStepBoxText
                                                                   : devlink::LoadOutOfStepBoxText);
            QVERIFY2(box.contains(QStringLiteral("Nothing in the editor was changed"), Qt::CaseInsensitive),
                     qPrintable(box));
        } else if (stale || isReadRequest(faulted)) {
            // The read of the unit's copy that a write merges into: nothing was written.
            QVERIFY2(status == devlink::WritingFailedText, qPrintable(told));
            if (behindSlowHold)
                QVERIFY2(box == (tookHold ? devlink::NothingWrittenOutOfStepBoxText
                                          : devlink::NothingWrittenBoxText),
                         qPrintable(told));
            else
                QCOMPARE(box,
                         stale ? devlink::NothingWrittenOutOfStepBoxText : devlink::NothingWrittenBoxText);
            QVERIFY2(unit->image() == unitBefore, qPrintable(told));
            QVERIFY2(Image == editorBefore, qPrintable(told));
            for (std::size_t n = 0; n < unit->received().size(); ++n)
                QVERIFY(!isWriteHeader(unit->payload(n)));
        } else {
            QVERIFY(status == devlink::WritingFailedText || status == QStringLiteral("Data Dump failed."));
            QVERIFY2(!boxes.isEmpty(), "a failure shows a box");
            // Every entry is the unit's old one or the editor's, whole.
            QVERIFY2(mixedEntry().isEmpty(), qPrintable(mixedEntry()));
            // The entry the reply went missing in was sent whole and no later one was begun.
            int header = at;
            while (!isWriteHeader(unit->payload(std::size_t(header))))
                --header;
            const auto h = unit->payload(std::size_t(header));
            const int area = h[2], entry = h[3] * 256 + h[4];
            const auto sent = entryBytes(unit->image(), area, entry);
            const auto mine = entryBytes(Image, area, entry);
            QVERIFY(std::equal(sent.begin(), sent.end(), mine.begin()));
            for (std::size_t n = std::size_t(header) + 1; n < unit->received().size(); ++n)
                QVERIFY(!isWriteHeader(unit->payload(n)));
            if (status == devlink::WritingFailedText) {
                // The page titles that end a switch write: the unit took the switch.
                QCOMPARE(box, area == AreaPgTtl ? devlink::SwitchTitlesNotWrittenBoxText
                                                : devlink::WriteFailedBoxText);
            } else {
                // The box names the area and the entry (counted from 1) the dump stopped in.
                const QString stoppedIn =
                    QStringLiteral("of %1, entry %2.").arg(QLatin1String(DumpAreaNames[area])).arg(entry + 1);
                QVERIFY2(box.contains(stoppedIn), qPrintable(box));
                QVERIFY2(box.contains(QStringLiteral("nothing after it was sent")), qPrintable(box));
            }
        }

        // The next probe tick, two seconds on, meets a unit that has sent all it
        // will send and answers its identify as usual.
        QTRY_VERIFY(unit->allArrived());
        main->Tmr_Connect_Action();
        main->Tmr_Connect()->stop();
        QCOMPARE(ConnectDevice, devlink::NormalMode);
        QVERIFY(main->Lbl_Status()->text().startsWith(QStringLiteral("Connected")));
        QCOMPARE(unit->openHandles(), 0);

        // And the same exchange goes through, at the same reply times.
        const int shown = int(script->messages().size());
        if (replyMs == LoadSlowerReplyMs)
            unit->clearFaults();
        else
            slowReplies(unit->reportCount());
        x.start(*main, *script);
        main->Tmr_Connect()->stop();
        QCOMPARE(main->Lbl_Status()->text(), doneText(x));
        const QStringList after = script->messages().mid(shown);
        QCOMPARE(after, doneBoxes(x));
        if (QLatin1String(x.name) == QLatin1String("LOAD")) QVERIFY(Image == unit->image());
    }
};

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
