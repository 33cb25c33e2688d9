#pragma once
// A fresh main window per test, with its two timers held still: tests run the
// timer actions themselves, so no tick can arrive in the middle of a check.
#include "app/Main.h"
#include "link/LinkHost.h"
#include "model/Module1.h"

#include <QTimer>

namespace apptest {

inline Main& freshMain() {
    Main::destroyInstance();
    Module1::ForceQuit = 0;
    Main& m = Main::instance();
    m.Tmr_Open()->stop();
    m.Tmr_Connect()->stop();
    return m;
}

// Runs the opening screen to its end, as its 30 ticks would.
inline void finishOpening(Main& m) {
    for (int i = 0; i < 30; ++i)
        m.Tmr_Open_Action();
}

// A page test's window: no device drawn yet (so the first probe tick redraws), a
// fresh window past its opening screen, shown, and switched to the page of `button`
// (none: the preset page, where the opening screen ends).
inline Main& openOn(ui::BevelButton* (Main::*button)() const = nullptr) {
    Module1::ConnectDevice = devlink::NotConnected;
    Module1::ConnectDeviceOld = 0;
    Main& m = freshMain();
    finishOpening(m);
    m.show();
    if (button) (m.*button)()->click();
    return m;
}

inline QRgb rgb(const QColor& c) {
    return c.rgb() & 0xFFFFFF;
}

} // namespace apptest
