#pragma once
// What the device link needs of the main window and the transfer page. Main
// implements it; the link's tests implement it with a recording fake.
#include <QString>

#include <cstdint>

namespace devlink {

// Fill colours of the connection lamp, as 0xRRGGBB.
inline constexpr std::uint32_t LampBlack = 0x000000;
inline constexpr std::uint32_t LampRed = 0xFF0000;
inline constexpr std::uint32_t LampBlue = 0x0080FF;

// The connection state the probe decides (ConnectDevice).
enum ConnectState : std::int64_t {
    NotConnected = 0,
    UpdateMode = 1,
    NormalMode = 2,
};

class LinkHost {
  public:
    virtual ~LinkHost() = default;

    // Main.Rr_Connect's fill colour (LampBlack, LampRed, LampBlue).
    virtual void setLamp(std::uint32_t rgb) = 0;
    // Main.Lbl_Status's text.
    virtual void setStatus(const QString& text) = 0;
    // A message box with a Windows style (48 exclamation/OK ...); returns the answer (OK is 1).
    virtual int showBox(int style, const QString& text) = 0;
    // Main.HidError.
    virtual void setHidError(std::int64_t value) = 0;

    // The settle wait: Ctn_Trn.TimeOut = 0, Ctn_Trn.Tmr_Wait single-shot with `ms`,
    // then process events until TimeOut is 1. User input waits until the exchange
    // ends (events are processed excluding user input), so a click cannot change
    // which record a read lands in.
    virtual void settleWait(int ms) = 0;
    // Processes pending events once, excluding user input (the once-per-step
    // processing of an area read or write).
    virtual void processEventsExcludingUserInput() = 0;

    // Main.Tmr_Connect: off, and back on repeating.
    virtual void stopProbe() = 0;
    virtual void startProbe() = 0;

    // Every tick's state (NotConnected, UpdateMode, NormalMode), once it is shown on
    // the lamp and the status line: the transfer page paints its buttons from it.
    virtual void showConnection(std::int64_t state) = 0;
};

} // namespace devlink
