#pragma once
// The MIDI message editor that the preset and switch pages share: a message list (a
// label column, then one column per message byte) and one captioned pop-up per byte,
// over the page's working copy of the messages. The MessageLayout (model/MidiText.h)
// says how many messages and bytes there are and what each byte's pop-up offers.
//
// Usage (the page builds the controls in its form and hands them over once):
//
//   m_midi = new ui::MidiEditor(MidiText::PresetMessages,
//       {c.Lbx_PstMidi, {c.Dcb_PstMidi1, ..., c.Dcb_PstMidi4}, {c.Lbl_PstMidi1, ..., c.Lbl_PstMidi4}},
//       {.displaying = PstDisplaying,               // the page's displaying flag
//        .row = RowMidi,                            // the page's selected message
//        .byte = [this](int k, int j) -> qint64& { return DataPstMidi[k][j]; },
//        .stored = [this](int k, int j) { /* copy DataPstMidi[k][j] into the record */ },
//        .mode = {}},                               // empty: every message always applies
//       this);
//
// The switch page passes MidiText::SwitchMessages, its five pop-ups and captions, and
//   .mode = [this] { return TypeSw == SwNone ? Mode::Off
//                         : TypeSw == SwIa || TypeSw == SwTapTempo ? Mode::WithOffValues
//                                                                   : Mode::Messages; }
// so that a half of type None empties and disables the list and every pop-up, and the
// off value (byte 4) applies only to IA and Tap Tempo halves. Its list has six columns.
//   m_midi->addRows();          // once per whole refill: the list's rows and labels
//   m_midi->fillList();         // FillMidiLbx: every row, then the row `row` selected
//   m_midi->fillPopups();       // FillMidiDcb: the pop-ups for message `row`
//   m_midi->refreshRow(k);      // PartMidiLbx
//   m_midi->refreshPrograms();  // Part2MidiDcb / PartMidiDcb, after a device pick
//
// The fill methods neither set nor test the displaying flag: their callers hold it
// (ui::Refill) around them, as for every refill. The editor handles the list's and
// the pop-ups' own events: a picked row edits that message; a picked value is put
// into the working copy, `stored` is told of every byte it changed (a type pick
// zeroes the data bytes, so it tells of all of them, in byte order), and then, with
// the displaying flag held, the message's row is rewritten and, after a type pick,
// the pop-ups refilled, after a device pick the program lists rebuilt.
#include "model/MidiText.h"
#include "ui/Controls.h"

#include <QObject>

#include <functional>
#include <vector>

namespace ui {

class List;
class PopupMenu;

class MidiEditor : public QObject {
    Q_OBJECT
  public:
    enum class Mode {
        Off,          // no messages apply: list and pop-ups empty and disabled
        Messages,     // every byte but the layout's off byte
        WithOffValues // every byte
    };

    struct Controls {
        List* list = nullptr;
        std::vector<PopupMenu*> popups; // popups[j] edits byte j (0: the type)
        std::vector<Label*> captions;   // captions[j] is popups[j]'s caption
    };

    struct Binding {
        qint64& displaying;                                 // the page's displaying flag
        qint64& row;                                        // the message the pop-ups edit
        std::function<qint64&(int message, int byte)> byte; // the page's working copy
        std::function<void(int message, int byte)> stored;  // that byte changed: write it through
        std::function<Mode()> mode = {};                    // empty: always Messages
    };

    // Fatal when the controls do not match the layout (one pop-up and caption per byte).
    MidiEditor(const MidiText::MessageLayout& layout, Controls controls, Binding binding,
               QObject* parent = nullptr);

    // Where the device titles, offsets and SysEx titles come from (the image by default).
    void setSources(MidiText::Sources sources) { m_sources = std::move(sources); }

    void addRows();
    void fillList();
    void fillPopups();
    void refreshRow(int message);
    void refreshPrograms();

    // The list's and the pop-ups' selection events (connected by the editor).
    void rowPicked();
    void valuePicked(int popup);

  private:
    Mode mode() const;
    bool offValues() const { return mode() == Mode::WithOffValues; }
    std::vector<std::int64_t> message(int k) const;
    void setUp(int j, const MidiText::Field& field, int device);
    void setOff(int j);
    void setCaption(int j, std::string_view text, bool applies);
    void select(int j, qint64 value);

    const MidiText::MessageLayout& m_layout;
    Controls m_c;
    Binding m_b;
    MidiText::Sources m_sources;
    bool m_listOn = true;
};

} // namespace ui
