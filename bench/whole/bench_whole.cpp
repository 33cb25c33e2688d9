// Whole-editor figures, each measured against its bare baseline in the same run:
//  1. Main::DisplayLoad with every page built, offscreen, against filling the same
//     number of rows (one bare QListWidget per list and per pop-up of the editor).
//  2. LOAD and DUMP pressed on the transfer page against a device that answers after
//     1 ms, against the same request sequence sent straight through the transport
//     with the link's message builders and nothing of the editor around it.
// Prints the figures and the ratios; the goals are 2x for the refresh and 1.05x for
// LOAD and DUMP. Run: ./build/bench/whole/bench_whole [refresh|transfer]
#include "app/Main.h"
#include "link/HidTransport.h"
#include "link/Messages.h"
#include "model/DataImage.h"
#include "model/Module1.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/slots/Ctn_Slt.h"
#include "pages/song/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "support/SimDevice.h"
#include "ui/Dialogs.h"
#include "ui/List.h"
#include "ui/PopupMenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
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
    auto sim = sim::SimDevice::install();
    sim->fillPattern(3);
    sim->setReplyDelay(std::chrono::milliseconds(delayMs));
    Main& m = quietMain();
    Module1::ConnectDevice = 2;
    auto staging = std::make_unique<Module1::DataImage>();

    // Editor and bare runs alternate, three of each, so a change of the machine's load
    // falls on both; the medians are compared.
    constexpr int Runs = 3;
    for (const bool dump : {false, true}) {
        const char* what = dump ? "DUMP" : "LOAD";
        std::vector<double> editor, bare;
        std::size_t reports = 0, bareReports = 0;
        bool ok = true;
        for (int run = 0; run < Runs; ++run) {
            // The editor: the page's button, its confirmation answered with OK.
            sim->clearReceived();
            ui::DialogScript script;
            script.answerOk();
            auto start = Clock::now();
            m.findChild<QAbstractButton*>(dump ? QStringLiteral("Btn_TransDump")
                                               : QStringLiteral("Btn_TransLoad"))
                ->click();
            editor.push_back(msSince(start));
            reports = sim->received().size();

            // The bare sequence on a handle of its own.
            sim->clearReceived();
            auto device = sim->open(devlink::VendorId, devlink::ProductId);
            start = Clock::now();
            ok = ok && (dump ? bareDump(*device, Module1::Image) : bareLoad(*device, *staging));
            bare.push_back(msSince(start));
            bareReports = sim->received().size();
        }
        const double e = median(editor), b = median(bare);
        const double settle = devlink::SettleWaitMs;
        std::printf("%s, reply after %d ms: editor median %.0f ms (%zu reports), bare median %.0f ms (%zu "
                    "reports%s), ratio %.3fx; "
                    "bare + %d ms settle wait %.0f ms, ratio %.3fx (goal 1.05x)\n",
                    what, delayMs, e, reports, b, bareReports, ok ? "" : ", FAILED", e / b,
                    devlink::SettleWaitMs, b + settle, e / (b + settle));
        if (delayMs > 0)
            std::printf("%s: floor of %zu reports x %d ms = %zu ms\n", what, bareReports, delayMs,
                        bareReports * std::size_t(delayMs));
    }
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
    std::fflush(stdout);
    Main::destroyInstance();
    return 0;
}
