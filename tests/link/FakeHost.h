#pragma once
// A LinkHost that records what the link shows and asks for, and lets a test run
// code inside the link's waits (where a real window would process events).
#include "link/LinkHost.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct FakeHost : devlink::LinkHost {
    std::optional<std::uint32_t> lamp;
    QStringList statuses; // every text written to the status line, in order
    std::vector<std::pair<int, QString>> boxes;
    std::optional<std::int64_t> hidError;
    std::vector<int> settleWaits;
    int eventPasses = 0;
    int probeStops = 0;
    int probeStarts = 0;
    bool probeRunning = true;
    std::vector<std::int64_t> connections; // every state handed over for the transfer page
    // Runs inside every settle wait and event pass.
    std::function<void()> duringWait;

    QString status() const { return statuses.isEmpty() ? QString() : statuses.back(); }

    void setLamp(std::uint32_t rgb) override { lamp = rgb; }
    void setStatus(const QString& text) override { statuses << text; }
    int showBox(int style, const QString& text) override {
        boxes.emplace_back(style, text);
        return 1;
    }
    void setHidError(std::int64_t value) override { hidError = value; }
    void settleWait(int ms) override {
        settleWaits.push_back(ms);
        if (duringWait) duringWait();
    }
    void processEventsExcludingUserInput() override {
        ++eventPasses;
        if (duringWait) duringWait();
    }
    void stopProbe() override {
        ++probeStops;
        probeRunning = false;
    }
    void startProbe() override {
        ++probeStarts;
        probeRunning = true;
    }
    void showConnection(std::int64_t state) override { connections.push_back(state); }
};
