#pragma once
// A page's "Copy to": the dialog answers at once, and the page's copy timer (the one
// its layout names) does the copy when it fires, once. The verdict waits here for
// it, so every page takes it one way and a verdict is never another page's.
#include "pages/PageHost.h"

#include <QTimer>

#include <optional>
#include <utility>

class PendingCopy {
  public:
    PendingCopy() = default;
    explicit PendingCopy(QTimer* timer) : m_timer(timer) {}

    // Shows the copy dialog for `what` and starts the timer with its verdict.
    void ask(PageHost& host, qint64 what) {
        m_verdict = host.showCopyDialog(what);
        m_timer->setSingleShot(true);
        m_timer->start();
    }

    // The timer's action: stops it and hands out a confirmed verdict with a target,
    // once; nothing when the dialog was cancelled or nothing waits.
    std::optional<CopyVerdict> take() {
        m_timer->stop();
        const CopyVerdict v = std::exchange(m_verdict, CopyVerdict{});
        if (!v.confirmed || v.target < 0) return std::nullopt;
        return v;
    }

    // The timer stopped before it fired (NEW, OPEN, LOAD): the copy is dropped.
    void drop() {
        m_timer->stop();
        m_verdict = CopyVerdict{};
    }

  private:
    QTimer* m_timer = nullptr;
    CopyVerdict m_verdict;
};
