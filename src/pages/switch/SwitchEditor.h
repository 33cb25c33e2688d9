#pragma once
// The switch action editor under the SWITCH page's switch area: the property panel
// (edited half, type, LED colour, parameter), the audio actions under the clash
// rule and the MIDI messages of the selected switch. The page owns it and keeps the
// state it edits (AddSw, NorHld, TypeSw, the working copy DataSwAud and DataSwMidi,
// RowAud, RowMidi, SwDisplaying); the editor loads the working copy from the record
// and shows it. A pick stores only the bytes it changed, never the half from the
// working copy: a byte set behind the page's back (the data viewer's Edit) stays.
#include "pages/switch/Ctn_Sw.h"

#include <QObject>

#include <cstdint>

class PageHost;

namespace ui {
class MidiEditor;
} // namespace ui

class SwitchEditor : public QObject {
  public:
    SwitchEditor(Ctn_Sw& page, PageHost& host);

    // The edited half of AddSw into the working copy (type, audio actions, MIDI).
    void load();
    // The three panels of the working copy (callers hold the displaying flag).
    void display();
    // Before the first display: every pop-up out of use, the fixed rows and captions.
    void clear();
    // Device names or SysEx titles changed: the MIDI panel shows them again.
    void refreshMidi();

    void DisplayProp(qint64 n);
    void DisplayAud(qint64 n);
    void DisplayMidi(qint64 n);
    void FillAudLbx();
    void FillAudDcb(qint64 row);
    void FillMidiDcb();
    void FillMidiLbx();
    void PartMidiLbx(qint64 row);
    void PartMidiDcb();
    qint64 CheckAud(qint64 assign) const;

    void Dcb_SwProp1_SelectionChanged();
    void Dcb_SwProp2_SelectionChanged();
    void Dcb_SwProp3_SelectionChanged();
    void Dcb_SwProp4_SelectionChanged();
    void Dcb_SwProp5_SelectionChanged();
    void Dcb_SwProp6_SelectionChanged();
    void Lbx_SwAud_Change();
    void Dcb_SwAud1_SelectionChanged();
    void Dcb_SwAud2_SelectionChanged();
    // The MIDI list's and pop-ups' own events are the shared MIDI editor's.

  private:
    void wire();
    void wireMidi();
    std::uint8_t& halfByte(int n);
    // Audio action `r` and byte `j` of MIDI message `k`: from the working copy into
    // the edited half, that byte alone.
    void storeAudio(int r);
    void storeMidi(int k, int j);

    Ctn_Sw& m_page;
    PageHost& m_host;
    const Ctn_Sw::Controls& m_c;
    ui::MidiEditor* m_midi = nullptr; // the MIDI list and its five pop-ups
};
