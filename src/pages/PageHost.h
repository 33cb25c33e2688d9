#pragma once
// What a page may ask of the shell. Main implements it and hands it to every page it
// builds; a page reaches the main window, the device link, the copy dialog and the
// other pages only through this, so a page never includes app/ or another page.
#include "link/DeviceLink.h"

#include <QString>

#include <QtGlobal>
#include <cstdint>
#include <initializer_list>

// What a "Copy to" copies: the kind a page hands to showCopyDialog, which the dialog
// reads as CopyWhat to choose its title and its target rows.
namespace CopyKind {
inline constexpr qint64 Preset = 0;
inline constexpr qint64 Song = 1;
inline constexpr qint64 Setlist = 2;
inline constexpr qint64 Switch = 3;
} // namespace CopyKind

// What the copy dialog decided. Anything but a COPY with a target row chosen
// (Cancel, closing the dialog, COPY with no row) copies nothing.
struct CopyVerdict {
    bool confirmed = false;
    qint64 target = -1; // CopyAdd: the chosen row of the dialog's list
    qint64 part = 0;    // CopyArea: for a preset, 0 all, 1 audio, 2 MIDI, 3 title
};

class PageHost {
  public:
    virtual ~PageHost() = default;

    // ---- status, help and progress lines ----
    // Main.Lbl_Status's text (the result of the last operation until the next probe tick).
    virtual void setStatus(const QString& text) = 0;
    // Main.Lbl_Help's text; an empty text clears it.
    virtual void setHelp(const QString& text) = 0;
    // Main.ProgressBar1's value (0..100) and Main.Lbl_percent's text.
    virtual void setProgress(int value) = 0;
    virtual void setPercentText(const QString& text) = 0;
    // Main.Rr_Connect's fill colour, 0xRRGGBB.
    virtual void setLamp(std::uint32_t rgb) = 0;
    // Main.HidError.
    virtual void setHidError(qint64 value) = 0;

    // ---- connection probe ----
    // Main.Tmr_Connect off, and back on repeating.
    virtual void stopProbe() = 0;
    virtual void startProbe() = 0;
    // ConnectDeviceOld = 3 (so the next tick rewrites the status line) and the probe
    // restarted: what a finished copy does.
    virtual void ResetConnect() = 0;

    // ---- device link ----
    // One area entry from the device. True when the exchange completed; a failed
    // one has told the user and changed nothing in the image.
    virtual bool DeviceRead(qint64 area, qint64 index) = 0;
    // One area entry to the device (devlink::deviceWrite). A write that sends what the
    // page merged from its read for writing says so (the global and switch writes):
    // it ends OutOfStep, having sent nothing, when it finds that read out of step, and
    // the page puts back what it merged from it.
    virtual devlink::Written DeviceWrite(qint64 area, qint64 index,
                                         devlink::WriteAfter after = devlink::WriteAfter::Nothing) = 0;
    // The page-title block's write that ends a switch write: the unit took the switch
    // already, so a failure says the switch went out and its page titles did not.
    virtual bool DeviceWritePgTtl() = 0;
    // Several reads as one operation, all or nothing (devlink::deviceRead): the
    // switch read with its page titles, and the reads a write merges into.
    virtual bool DeviceReadAll(std::initializer_list<devlink::EntryRef> entries,
                               devlink::ReadFor purpose) = 0;
    virtual void RecallPst(qint64 preset) = 0;

    // ---- copy dialog ----
    // Sets CopyWhat to `what` (a CopyKind) and shows the copy dialog modally; returns
    // what the user decided once it has closed.
    virtual CopyVerdict showCopyDialog(qint64 what) = 0;

    // ---- the shell's refreshes of other pages ----
    virtual void ReadTtl() = 0;                    // every title cache and DevOffSet
    virtual void ChangePstTtl(qint64 preset) = 0;  // song page's preset lists
    virtual void ChangeSetTtl(qint64 setlist) = 0; // global page's operation mode
    virtual void ChangeSwTtl(qint64 row) = 0;      // preset page's IA area
    virtual void ChangePgTtl() = 0;                // preset page's IA titles, its HOLD box kept
    virtual void ChangeSngPis(qint64 slot) = 0;    // song page's preset slots
    virtual void ChangePstOdr() = 0;               // preset page's routing grid
    virtual void ChangeXpdl(qint64 pedal) = 0;     // preset page's pedal pop-up
    virtual void ChangeDev(qint64 device) = 0;     // MIDI editors of preset, switch, global
    // Whole-image refreshes: NEW (selections reset, defaults, caches, every editing
    // page), LOAD/OPEN/DUMP (the same without defaults), the data viewer's Apply
    // (the same as LOAD: every page back to its first rows).
    virtual void DisplayNew() = 0;
    virtual void DisplayLoad() = 0;
    virtual void DisplayApply() = 0;
    // The page buttons on (1) or off (0) while a load, dump or update runs.
    virtual void EnBtnRr(qint64 flag) = 0;

    // ---- windows ----
    // Opens the data viewer (administrator panel's DATA).
    virtual void openDataViewer() = 0;
    // Closes the main window, which ends the program (a wrong access code).
    virtual void closeMain() = 0;
};
