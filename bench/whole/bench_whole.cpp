// Whole-editor figures, each measured against its bare baseline in the same run:
//  1. Main::DisplayLoad with every page built, offscreen, against filling the same
//     number of rows (one bare QListWidget per list and per pop-up of the editor).
//  2. LOAD and DUMP pressed on the transfer page against a device that answers after
//     1 ms, against the same request sequence sent straight through the transport
//     with the link's message builders and nothing of the editor around it. LOAD is
//     also split at its release: from its hold to the release's reply against the
//     same span of the bare sequence, and the check that follows the release on
//     its own.
//  3. Interaction latency: every row of every list and every entry of every pop-up of
//     each page, selected or picked as the user does, until the page has handled it,
//     against the same click in a bare QListWidget of as many rows.
// Prints the figures and the ratios; the goals are 2x for the refresh, 1.05x for
// LOAD from its hold to its release and for DUMP, at most the release's own wait
// for LOAD's check after its release, and for a selection the worst within a 60 Hz
// frame and the median within 2x the bare list. Run: ./build/bench/whole/bench_whole
// [refresh|transfer|latency]
#include "app/Main.h"
#include "link/HidTransport.h"
#include "link/LinkHost.h"
#include "link/Messages.h"
#include "model/DataImage.h"
#include "model/Module1.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/slots/Ctn_Slt.h"
#include "pages/song/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support/ListDriver.h"
#include "support/SimDevice.h"
#include "ui/Dialogs.h"
#include "ui/List.h"
#include "ui/PopupMenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Main& quietMain() {
    Main& m = Main::instance();
    m.Tmr_Open()->stop();
    m.Tmr_Connect()->stop();
    for (int i = 0; i < 30; ++i)
        m.Tmr_Open_Action();
    return m;
}

// Every byte of the data tables random: the refresh then shows different texts in
// every row rather than the factory image's repeats.
void randomImage(unsigned seed) {
    std::mt19937 rng(seed);
    for (int a = 0; a < Module1::AreaCount; ++a)
        for (int e = 0; e < Module1::Areas[a].entries; ++e)
            for (std::uint8_t& b : Module1::entryBytes(Module1::Image, a, e))
                b = std::uint8_t(rng());
}

// Rows the editor holds after a refresh: one count per list and per pop-up.
std::vector<int> rowCounts(Main& m, int* lists, int* popups, long* total) {
    std::vector<int> counts;
    *lists = *popups = 0;
    *total = 0;
    for (ui::List* l : m.findChildren<ui::List*>()) {
        counts.push_back(l->rowCount());
        *total += l->rowCount();
        ++*lists;
    }
    for (ui::PopupMenu* p : m.findChildren<ui::PopupMenu*>()) {
        counts.push_back(p->count());
        *total += p->count();
        ++*popups;
    }
    return counts;
}

void benchRefresh() {
    Main& m = quietMain();
    randomImage(7);
    m.DisplayLoad(); // warm-up: fonts, first layout
    int lists = 0, popups = 0;
    long total = 0;
    const std::vector<int> counts = rowCounts(m, &lists, &popups, &total);

    constexpr int Runs = 15;
    std::vector<double> editor, bare;
    // Bare widgets parented to a hidden window, like the pages' lists on pages not shown.
    QWidget host;
    std::vector<QListWidget*> widgets;
    for (std::size_t i = 0; i < counts.size(); ++i)
        widgets.push_back(new QListWidget(&host));
    for (int run = 0; run < Runs; ++run) {
        auto start = Clock::now();
        m.DisplayLoad();
        editor.push_back(msSince(start));

        start = Clock::now();
        for (std::size_t i = 0; i < counts.size(); ++i) {
            QListWidget* w = widgets[i];
            w->clear();
            for (int r = 0; r < counts[i]; ++r)
                w->addItem(QStringLiteral("P.%1  Title %2").arg(r + 1, 3, 10, QLatin1Char('0')).arg(r));
            if (counts[i] > 0) w->setCurrentRow(0);
        }
        bare.push_back(msSince(start));
    }
    // Where the refresh spends its time: each step of DisplayLoad alone.
    struct Step {
        const char* name;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"ReadTtl", [&] { m.ReadTtl(); }},
        {"preset page", [&] { m.Ctn_Pst1()->DisplayInitial(0); }},
        {"song page", [&] { m.Ctn_Ss1()->DisplayInitial(); }},
        {"switch page", [&] { m.Ctn_Sw1()->DisplayInitial(); }},
        {"global page", [&] { m.Ctn_Glb1()->DisplayInitial(); }},
        {"slots page", [&] { m.Ctn_Slt1()->DisplayInitial(); }},
    };
    for (const Step& step : steps) {
        std::vector<double> t;
        for (int run = 0; run < Runs; ++run) {
            const auto start = Clock::now();
            step.run();
            t.push_back(msSince(start));
        }
        std::printf("refresh:   %-12s median %.2f ms\n", step.name, median(t));
    }
    // A second baseline for the profile: the editor's lists are tables of two to
    // seventeen columns, so the same cells in bare QTableWidgets.
    std::vector<QTableWidget*> tables;
    std::vector<std::pair<int, int>> shapes;
    long cells = 0;
    for (ui::List* l : m.findChildren<ui::List*>()) {
        shapes.emplace_back(l->rowCount(), l->columnCount());
        cells += long(l->rowCount()) * l->columnCount();
        tables.push_back(new QTableWidget(&host));
    }
    std::vector<double> bareCells;
    for (int run = 0; run < Runs; ++run) {
        const auto start = Clock::now();
        for (std::size_t i = 0; i < tables.size(); ++i) {
            QTableWidget* t = tables[i];
            t->setRowCount(0);
            t->setColumnCount(shapes[i].second);
            t->setRowCount(shapes[i].first);
            for (int r = 0; r < shapes[i].first; ++r)
                for (int c = 0; c < shapes[i].second; ++c)
                    t->setItem(
                        r, c,
                        new QTableWidgetItem(QStringLiteral("P.%1").arg(r + 1, 3, 10, QLatin1Char('0'))));
            if (shapes[i].first > 0) t->setCurrentCell(0, 0);
        }
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (i >= tables.size()) { // the pop-ups, as in the first baseline
                QListWidget* w = widgets[i];
                w->clear();
                for (int r = 0; r < counts[i]; ++r)
                    w->addItem(QStringLiteral("P.%1  Title %2").arg(r + 1, 3, 10, QLatin1Char('0')).arg(r));
            }
        bareCells.push_back(msSince(start));
    }
    std::printf("refresh: the lists hold %ld cells; bare QTableWidgets of the same shapes (pop-ups as lists) "
                "median %.2f ms, editor/that %.2fx\n",
                cells, median(bareCells), median(editor) / median(bareCells));
    const double e = median(editor), b = median(bare);
    std::printf("refresh: %d lists and %d pop-ups, %ld rows in all\n", lists, popups, total);
    std::printf(
        "refresh: DisplayLoad median %.2f ms, bare QListWidget fill median %.2f ms, ratio %.2fx (goal 2x)\n",
        e, b, e / b);
}

// ---- LOAD and DUMP ----

constexpr int ReplyDelayMs = 1;

// When a run's hold and release went out and when its reads ended: the span from
// the hold to the release's reply, and what comes after that reply.
struct Marks {
    std::optional<Clock::time_point> hold, release, releaseRead;
    Clock::time_point lastRead{};
    double holdToReleaseMs() const {
        return std::chrono::duration<double, std::milli>(*releaseRead - *hold).count();
    }
    double afterReleaseMs() const {
        return std::chrono::duration<double, std::milli>(lastRead - *releaseRead).count();
    }
    bool complete() const { return hold && releaseRead; }
};

bool isCommand(const devlink::Report& r, std::uint8_t command) {
    return r[1] == 0xF1 && r[2] == command && r[3] == 0xF7;
}

// A handle of the simulated device that marks the times a run is split at.
class TimedHandle final : public devlink::HidDevice {
  public:
    TimedHandle(std::unique_ptr<devlink::HidDevice> inner, Marks& marks)
        : m_inner(std::move(inner)), m_marks(marks) {}
    void setNonBlocking() override { m_inner->setNonBlocking(); }
    int write(const devlink::Report& report) override {
        const auto now = Clock::now();
        if (!m_marks.hold && isCommand(report, 0x0A)) m_marks.hold = now;
        if (!m_marks.release && isCommand(report, 0x0B)) m_marks.release = now;
        return m_inner->write(report);
    }
    int read(std::span<std::uint8_t> buffer, int timeoutMs) override {
        const int n = m_inner->read(buffer, timeoutMs);
        m_marks.lastRead = Clock::now();
        if (m_marks.release && !m_marks.releaseRead) m_marks.releaseRead = m_marks.lastRead;
        return n;
    }
    void close() override { m_inner->close(); }

  private:
    std::unique_ptr<devlink::HidDevice> m_inner;
    Marks& m_marks;
};

class TimedTransport final : public devlink::HidTransport {
  public:
    explicit TimedTransport(std::shared_ptr<sim::SimDevice> sim) : m_sim(std::move(sim)) {}
    Marks marks;
    std::vector<std::string> productStrings(std::uint16_t vendor, std::uint16_t product) override {
        return m_sim->productStrings(vendor, product);
    }
    std::unique_ptr<devlink::HidDevice> open(std::uint16_t vendor, std::uint16_t product) override {
        auto inner = m_sim->open(vendor, product);
        if (!inner) return nullptr;
        return std::make_unique<TimedHandle>(std::move(inner), marks);
    }

  private:
    std::shared_ptr<sim::SimDevice> m_sim;
};

// The sequence LOAD sends: hold, every part of every entry of every area, release.
bool bareLoad(devlink::HidDevice& device, Module1::DataImage& into) {
    devlink::exchange(device, devlink::holdRequest());
    bool ok = true;
    for (int a = 0; a < Module1::AreaCount && ok; ++a)
        for (int e = 0; e < Module1::Areas[a].entries && ok; ++e)
            ok = devlink::readEntry(device, a, e, Module1::entryBytes(into, a, e));
    devlink::exchange(device, devlink::releaseRequest());
    return ok;
}

// The sequence DUMP of all data sends: hold, every entry of areas 0 to 8, release, reset.
bool bareDump(devlink::HidDevice& device, const Module1::DataImage& from) {
    devlink::exchange(device, devlink::holdRequest());
    bool ok = true;
    for (int a = Module1::AreaPst; a <= Module1::AreaGlb && ok; ++a)
        for (int e = 0; e < Module1::Areas[a].entries && ok; ++e)
            ok = devlink::writeEntry(device, a, e, Module1::entryBytes(from, a, e)) ==
                 devlink::EntryWrite::Answered;
    devlink::exchange(device, devlink::releaseRequest());
    devlink::exchange(device, devlink::resetRequest());
    return ok;
}

// With `delayMs` 0 the device answers at once: what is left of the editor's time
// over the bare sequence is then its own work (settle wait, events, progress, the
// refresh at the end), without the sleeps that dominate the 1 ms figures.
void benchTransfer(int delayMs) {
    auto sim = sim::SimDevice::create();
    auto timed = std::make_shared<TimedTransport>(sim);
    devlink::setTransport(timed);
    sim->fillPattern(3);
    sim->setReplyDelay(std::chrono::milliseconds(delayMs));
    // Reads that find nothing take their whole wait, as on the unit: whatever LOAD
    // waits for after its release costs what it costs there.
    sim->setWaitsOutEmptyReads(true);
    Main& m = quietMain();
    Module1::ConnectDevice = devlink::NormalMode;
    auto staging = std::make_unique<Module1::DataImage>();

    // Editor and bare runs alternate, three of each, so a change of the machine's load
    // falls on both; the medians are compared.
    constexpr int Runs = 3;
    for (const bool dump : {false, true}) {
        const char* what = dump ? "DUMP" : "LOAD";
        std::vector<double> editor, bare;
        std::vector<double> editorSpan, bareSpan, editorAfter, bareAfter; // LOAD split at its release
        std::size_t reports = 0, bareReports = 0;
        bool ok = true;
        for (int run = 0; run < Runs; ++run) {
            // The editor: the page's button, its confirmation answered with OK.
            sim->clearReceived();
            timed->marks = {};
            ui::DialogScript script;
            script.answerOk();
            auto start = Clock::now();
            m.findChild<QAbstractButton*>(dump ? QStringLiteral("Btn_TransDump")
                                               : QStringLiteral("Btn_TransLoad"))
                ->click();
            editor.push_back(msSince(start));
            reports = sim->received().size();
            if (!dump) {
                ok = ok && timed->marks.complete();
                editorSpan.push_back(timed->marks.holdToReleaseMs());
                editorAfter.push_back(timed->marks.afterReleaseMs());
            }

            // The bare sequence on a handle of its own.
            sim->clearReceived();
            timed->marks = {};
            auto device = timed->open(devlink::VendorId, devlink::ProductId);
            start = Clock::now();
            ok = ok && (dump ? bareDump(*device, Module1::Image) : bareLoad(*device, *staging));
            bare.push_back(msSince(start));
            bareReports = sim->received().size();
            if (!dump) {
                ok = ok && timed->marks.complete();
                bareSpan.push_back(timed->marks.holdToReleaseMs());
                bareAfter.push_back(timed->marks.afterReleaseMs());
            }
        }
        const double e = median(editor), b = median(bare);
        const double settle = devlink::SettleWaitMs;
        std::printf("%s, reply after %d ms: editor median %.0f ms (%zu reports), bare median %.0f ms (%zu "
                    "reports%s), ratio %.3fx; "
                    "bare + %d ms settle wait %.0f ms, ratio %.3fx%s\n",
                    what, delayMs, e, reports, b, bareReports, ok ? "" : ", FAILED", e / b,
                    devlink::SettleWaitMs, b + settle, e / (b + settle),
                    dump ? " (goal 1.05x)" : " (the check after the release included)");
        if (!dump && ok) {
            const double es = median(editorSpan), bs = median(bareSpan);
            std::printf(
                "LOAD, reply after %d ms, from the hold to the release's reply: editor median %.0f ms, "
                "bare median %.0f ms, ratio %.3fx%s; after the release's reply: editor "
                "median %.1f ms (goal: at most the release's wait, %d ms), bare median %.1f ms\n",
                delayMs, es, bs, es / bs, delayMs > 0 ? " (goal 1.05x)" : " (the editor's own work)",
                median(editorAfter), devlink::ReleaseWaitMs, median(bareAfter));
        }
        if (delayMs > 0)
            std::printf("%s: floor of %zu reports x %d ms = %zu ms\n", what, bareReports, delayMs,
                        bareReports * std::size_t(delayMs));
    }
    devlink::setTransport(nullptr);
}

// ---- interaction latency ----

constexpr double FrameMs = 1000.0 / 60.0;
// More rows than this (the preset list) are visited evenly spaced rather than all:
// the run stays within a minute or two, and every part of the list is still reached.
constexpr int MaxVisits = 200;

// The rows a user's selections visit: starting after the selected row and wrapping
// round, so each visit changes the selection and thus runs the page's handler.
std::vector<int> visitOrder(int rows, int selected) {
    std::vector<int> order;
    if (rows < 2 && selected == 0) return order;
    const int visits = std::min(rows, MaxVisits);
    const int step = std::max(1, rows / visits);
    for (int k = 0; k < visits; ++k)
        order.push_back((std::max(selected, 0) + 1 + k * step) % rows);
    return order;
}

// Times `select` for each row, up to the moment every event it left pending has been
// handled (repaints included); `prepare` runs untimed before it, as the user's
// scrolling to the row would.
std::vector<double> timeVisits(const std::vector<int>& order, const std::function<void(int)>& prepare,
                               const std::function<void(int)>& select, const std::function<void()>& after) {
    std::vector<double> t;
    for (const int row : order) {
        prepare(row);
        QCoreApplication::processEvents();
        const auto start = Clock::now();
        select(row);
        QCoreApplication::processEvents();
        t.push_back(msSince(start));
        after();
    }
    return t;
}

// The same visits on a bare QListWidget of `rows` rows, shown at `size`: a click on
// the row where the editor's control took a click, else the selection a pick makes.
std::vector<double> bareVisits(int rows, int selected, const std::vector<int>& order, QSize size,
                               bool click) {
    QListWidget bare;
    bare.resize(size);
    for (int r = 0; r < rows; ++r)
        bare.addItem(QStringLiteral("Row %1").arg(r + 1));
    if (selected >= 0) bare.setCurrentRow(selected);
    bare.show();
    QCoreApplication::processEvents();
    QPoint at;
    return timeVisits(
        order,
        [&](int row) {
            bare.scrollToItem(bare.item(row));
            at = bare.visualItemRect(bare.item(row)).center();
        },
        [&](int row) {
            if (click)
                QTest::mouseClick(bare.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            else
                bare.setCurrentRow(row);
        },
        [] {});
}

struct LatencyRow {
    QString page, control, note;
    int rows = 0, visits = 0;
    double median = 0, worst = 0, bareMedian = 0;
};

void printLatencyTable(const std::vector<LatencyRow>& rows) {
    std::printf("| page | control | rows | median ms | worst ms | bare median ms | ratio | goal met? |\n");
    std::printf("|---|---|---:|---:|---:|---:|---:|---|\n");
    for (const LatencyRow& r : rows) {
        const QString rowsText = r.visits < r.rows && r.visits > 0
                                     ? QStringLiteral("%1 (%2 sampled)").arg(r.rows).arg(r.visits)
                                     : QString::number(r.rows);
        if (r.visits == 0) {
            std::printf("| %s | %s | %s | - | - | - | - | not measured: %s |\n", qPrintable(r.page),
                        qPrintable(r.control), qPrintable(rowsText), qPrintable(r.note));
            continue;
        }
        const double ratio = r.median / r.bareMedian;
        const bool frame = r.worst <= FrameMs, twice = ratio <= 2.0;
        const QString verdict = frame && twice ? QStringLiteral("yes")
                                : frame        ? QStringLiteral("no (median over 2x)")
                                : twice        ? QStringLiteral("no (worst over 16 ms)")
                                               : QStringLiteral("no (both)");
        std::printf("| %s | %s%s | %s | %.3f | %.3f | %.3f | %.2fx | %s |\n", qPrintable(r.page),
                    qPrintable(r.control),
                    r.note.isEmpty() ? "" : qPrintable(QStringLiteral(" (") + r.note + ')'),
                    qPrintable(rowsText), r.median, r.worst, r.bareMedian, ratio, qPrintable(verdict));
    }
}

// Why a control cannot be measured as a user would reach it; empty when it can.
QString unreachable(QWidget* w, int rows, const std::vector<int>& order) {
    if (rows == 0) return QStringLiteral("no rows");
    if (order.empty()) return QStringLiteral("one row, already selected");
    if (!w->isVisible()) return QStringLiteral("hidden");
    if (!w->isEnabled()) return QStringLiteral("disabled");
    return {};
}

void benchLatency() {
    // The simulated device plugged in and found, as a user's session has it: preset
    // selections then recall the preset on it.
    auto sim = sim::SimDevice::install();
    Module1::ConnectDevice = devlink::NotConnected;
    Module1::ConnectDeviceOld = 0;
    Main& m = quietMain();
    m.show();
    m.Tmr_Connect_Action();
    m.Tmr_Connect()->stop();
    // Selections ask no question today; a box that did ask is cancelled, so that no
    // exchange it would start runs and nothing waits on a window.
    ui::DialogScript script;
    const auto holdStill = [&] {
        m.Tmr_Connect()->stop();
        if (script.unusedAnswers() == 0) script.answerCancel();
    };
    holdStill();

    struct Page {
        const char* name;
        ui::BevelButton* (Main::*button)() const;
        QWidget* (*container)(Main&);
    };
    const Page pages[] = {
        {"preset", &Main::Btn_MainPst, [](Main& w) -> QWidget* { return w.Ctn_Pst1(); }},
        {"song/setlist", &Main::Btn_MainSs, [](Main& w) -> QWidget* { return w.Ctn_Ss1(); }},
        {"switch", &Main::Btn_MainSw, [](Main& w) -> QWidget* { return w.Ctn_Sw1(); }},
        {"global", &Main::Btn_MainGlb, [](Main& w) -> QWidget* { return w.Ctn_Glb1(); }},
        {"slots", &Main::Btn_MainSlt, [](Main& w) -> QWidget* { return w.Ctn_Slt1(); }},
        {"transfer", &Main::Btn_MainTrn, [](Main& w) -> QWidget* { return w.Ctn_Trn1(); }},
    };
    // A list row is clicked; a pop-up entry is picked the way the pop-up's own list
    // makes its choice (the tests' pick), its baseline list shown as the pop-up opens.
    struct Control {
        QWidget* widget;
        std::function<int()> rows, selected;
        std::function<void(int)> prepare, select;
        QSize bareSize;
        bool click;
    };
    std::vector<LatencyRow> table;
    std::size_t presetRecalls = 0;
    // Fills `r` with the control's figures; false when it cannot be reached now.
    const auto measure = [&](const Control& c, LatencyRow& r) {
        r.rows = c.rows();
        const int selected = c.selected();
        const std::vector<int> order = visitOrder(r.rows, selected);
        r.note = unreachable(c.widget, r.rows, order);
        if (!r.note.isEmpty()) return false;
        const std::size_t recallsBefore = sim->recalls().size();
        const std::vector<double> t = timeVisits(order, c.prepare, c.select, holdStill);
        r.visits = int(t.size());
        r.median = median(t);
        r.worst = *std::max_element(t.begin(), t.end());
        r.bareMedian = median(bareVisits(r.rows, selected, order, c.bareSize, c.click));
        if (sim->recalls().size() > recallsBefore) {
            presetRecalls += sim->recalls().size() - recallsBefore;
            r.note = QStringLiteral("recalls on device");
        }
        return true;
    };
    for (const Page& page : pages) {
        (m.*page.button)()->click();
        holdStill();
        QCoreApplication::processEvents();
        QWidget* container = page.container(m);
        std::vector<Control> controls;
        for (ui::List* list : container->findChildren<ui::List*>()) {
            auto at = std::make_shared<QPoint>();
            controls.push_back({list, [list] { return list->rowCount(); },
                                [list] { return list->selectedRow(); },
                                [list, at](int row) { *at = listdriver::rowCentre(list, row); },
                                [list, at](int) {
                                    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, *at);
                                },
                                list->size(), true});
        }
        for (ui::PopupMenu* menu : container->findChildren<ui::PopupMenu*>())
            controls.push_back(
                {menu, [menu] { return menu->rowCount(); }, [menu] { return menu->selectedRow(); },
                 [](int) {}, [menu](int row) { menu->setSelectedRow(row); },
                 QSize(menu->width(), menu->fontMetrics().height() * (menu->maxVisibleItems() + 1)), false});
        std::vector<LatencyRow> rows(controls.size());
        std::vector<bool> done(controls.size());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            rows[i].page = QString::fromLatin1(page.name);
            rows[i].control = controls[i].widget->objectName();
            done[i] = measure(controls[i], rows[i]);
        }
        // A control that is empty, hidden or disabled until another one's choice (a
        // message type filling its data pop-ups, say) is measured once a choice on
        // the page makes it reachable: untimed selections of the small controls' rows
        // until it is.
        constexpr int MaxTries = 64;
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = 0; j < controls.size() && !done[i]; ++j) {
                if (j == i || controls[j].rows() > MaxTries || !controls[j].widget->isEnabled()) continue;
                for (int row = 0; row < controls[j].rows() && !done[i]; ++row) {
                    controls[j].prepare(row);
                    controls[j].select(row);
                    QCoreApplication::processEvents();
                    holdStill();
                    if (unreachable(controls[i].widget, controls[i].rows(),
                                    visitOrder(controls[i].rows(), controls[i].selected()))
                            .isEmpty()) {
                        done[i] = measure(controls[i], rows[i]);
                        rows[i].note =
                            QStringLiteral("after a choice in %1").arg(controls[j].widget->objectName()) +
                            (rows[i].note.isEmpty() ? QString() : QStringLiteral(", ") + rows[i].note);
                    }
                }
            }
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (!done[i]) rows[i].note += QStringLiteral(" (no choice on the page changes that)");
        table.insert(table.end(), rows.begin(), rows.end());
    }
    std::printf("Interaction latency, offscreen, from the click on a list row (or the pick of a pop-up "
                "entry) to the page's handler returned and every pending event handled. Goal: worst "
                "<= 16.7 ms (one 60 Hz frame), median <= 2x the same click on a bare QListWidget of as many "
                "rows (a pop-up's baseline: the same selection made on the bare list). Simulated device "
                "connected, answering at once; rows marked \"recalls on device\" "
                "include the preset recall sent to it (%zu in all). Lists over %d rows are visited at %d "
                "evenly spaced rows.\n\n",
                presetRecalls, MaxVisits, MaxVisits);
    printLatencyTable(table);
    sim::SimDevice::uninstall();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only.isEmpty() || only == QLatin1String("refresh")) benchRefresh();
    if (only.isEmpty() || only == QLatin1String("transfer")) {
        benchTransfer(ReplyDelayMs);
        benchTransfer(0);
    }
    if (only.isEmpty() || only == QLatin1String("latency")) benchLatency();
    std::fflush(stdout);
    Main::destroyInstance();
    return 0;
}
