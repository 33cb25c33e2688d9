#include "pages/preset/PresetLayout.h"

namespace PresetLayout {

using ui::Align;
using ui::Family;
using ui::Kind;
using ui::NoColour;
using ui::Row;

namespace {

constexpr qint64 Blue = 0x0080FF;

ui::Extra frame(double borderWidth = 1) {
    return {.border = ui::White, .borderWidth = borderWidth, .corner = 16};
}

Row label(const char* name, const char* parent, int x, int y, int w, int h, const QString& text,
          ui::FontSpec font, Align align = Align::Left, const QString& hover = {}) {
    return {Kind::Label,       name, parent, x, y, w, h, text, NoColour, ui::White, font, true, true, align,
            {.toolTip = hover}};
}

Row frameCaption(const char* name, int x, int y, int w, const char* text) {
    return label(name, "", x, y, w, 20, text, {Family::System, 15, true});
}

struct Switch {
    const char* oval;
    int ox, oy;
    const char* label;
    int lx, ly;
    const char* parent;
};
// Footswitches 1..9: 1 to 4 the lower row, 5 to 7 the upper row, 8 and 9 on the right frame.
constexpr Switch Switches[9] = {
    {"Ovl_PstSw01", 329, 605, "Lbl_PstSw01", 291, 576, "Rr_PstSw1"},
    {"Ovl_PstSw02", 507, 605, "Lbl_PstSw02", 469, 576, "Rr_PstSw1"},
    {"Ovl_PstSw03", 685, 605, "Lbl_PstSw03", 647, 576, "Rr_PstSw1"},
    {"Ovl_PstSw04", 863, 605, "Lbl_PstSw04", 825, 576, "Rr_PstSw1"},
    {"Ovl_PstSw05", 507, 515, "Lbl_PstSw05", 469, 486, "Rr_PstSw1"},
    {"Ovl_PstSw06", 685, 515, "Lbl_PstSw06", 647, 486, "Rr_PstSw1"},
    {"Ovl_PstSw07", 863, 515, "Lbl_PstSw07", 825, 486, "Rr_PstSw1"},
    {"Ovl_PstSw08", 1041, 605, "Lbl_PstSw08", 1003, 576, "Rr_PstSw2"},
    {"Ovl_PstSw09", 1041, 515, "Lbl_PstSw09", 1003, 486, "Rr_PstSw2"},
};

Row oval(const Switch& s) {
    return {Kind::Oval, s.oval, s.parent, s.ox,        s.oy,
            40,         40,     {},       ui::Black,   NoColour,
            {},         true,   true,     Align::Left, {.border = ui::White, .borderWidth = 1.5}};
}

Row switchLabel(const Switch& s) {
    return label(s.label, s.parent, s.lx, s.ly, 116, 20, "None", {Family::Consolas, 13}, Align::Centre,
                 "Value");
}

Row bevel(const char* name, const char* parent, int x, int y, int w, int h, const char* text,
          ui::FontSpec font) {
    return {Kind::BevelButton, name, parent, x, y, w, h, text, Blue, ui::White, font};
}

Row popup(const char* name, const char* parent, int x, int y, int w) {
    return {Kind::PopupMenu, name, parent, x, y, w, 18, {}, NoColour, NoColour, {Family::Consolas, 14}};
}

} // namespace

std::vector<Row> rows() {
    std::vector<Row> r;
    r.reserve(130);

    // IA COMBINATION: switches 1 to 7, the switch-page title box, page number and buttons.
    r.push_back({Kind::RoundRect,
                 "Rr_PstSw1",
                 "",
                 260,
                 475,
                 712,
                 185,
                 {},
                 ui::Black,
                 NoColour,
                 {},
                 true,
                 true,
                 Align::Left,
                 frame()});
    for (int s = 0; s < 7; ++s)
        r.push_back(oval(Switches[s]));
    r.push_back({Kind::RoundRect,
                 "Rr_Pst7",
                 "Rr_PstSw1",
                 277,
                 519,
                 179,
                 55,
                 {},
                 ui::Black,
                 NoColour,
                 {},
                 true,
                 true,
                 Align::Left,
                 frame(0.5)});
    r.push_back(label("Lbl_PstPgTtl", "Rr_Pst7", 284, 532, 165, 30, "Page1", {Family::Consolas, 16, true},
                      Align::Centre, "Value"));
    r.push_back(label("Lbl_PstPg", "Rr_PstSw1", 330, 490, 70, 20, "PAGE 1", {Family::Consolas, 16, true},
                      Align::Centre));
    r.push_back(bevel("Btn_PstPgDw", "Rr_PstSw1", 288, 489, 30, 20, "-", {Family::System, 17, true}));
    r.push_back(bevel("Btn_PstPgUp", "Rr_PstSw1", 414, 489, 30, 20, "+", {Family::System, 17, true}));
    for (int s = 0; s < 7; ++s)
        r.push_back(switchLabel(Switches[s]));

    // Switches 8 and 9.
    r.push_back({Kind::RoundRect,
                 "Rr_PstSw2",
                 "",
                 984,
                 475,
                 166,
                 185,
                 {},
                 ui::Black,
                 NoColour,
                 {},
                 true,
                 true,
                 Align::Left,
                 frame()});
    for (int s = 7; s < 9; ++s) {
        r.push_back(oval(Switches[s]));
        r.push_back(switchLabel(Switches[s]));
    }

    // ROUTING: 24 element cells, 22 connectors, seven route buttons.
    r.push_back({Kind::RoundRect,
                 "Rr_Rout",
                 "",
                 260,
                 35,
                 890,
                 190,
                 {},
                 ui::Black,
                 NoColour,
                 {},
                 true,
                 true,
                 Align::Left,
                 frame()});
    static const QStringList cellNames = [] {
        QStringList n;
        for (int line = 0; line < 2; ++line)
            for (int k = 1; k <= 12; ++k)
                n << QStringLiteral("Cv_Lp%1%2").arg(line).arg(k, 2, 10, QLatin1Char('0'));
        for (int line = 0; line < 2; ++line)
            for (int k = 1; k <= 11; ++k)
                n << QStringLiteral("Cv_Sg%1%2").arg(line).arg(k, 2, 10, QLatin1Char('0'));
        return n;
    }();
    for (int line = 0; line < 2; ++line)
        for (int k = 1; k <= 12; ++k)
            r.push_back({Kind::Canvas, cellNames[line * 12 + k - 1], "Rr_Rout", 399 + 52 * (k - 1),
                         line ? 105 : 55, 32, 50});
    for (int line = 0; line < 2; ++line)
        for (int k = 1; k <= 11; ++k)
            r.push_back({Kind::Canvas, cellNames[24 + line * 11 + k - 1], "Rr_Rout", 431 + 52 * (k - 1),
                         line ? 105 : 55, 20, 50});
    const ui::FontSpec route{Family::System, 12, true};
    r.push_back(bevel("Btn_PstRtLeft", "Rr_Rout", 376, 175, 80, 20, "LEFT", route));
    r.push_back(bevel("Btn_PstRtUp", "Rr_Rout", 470, 160, 80, 20, "UP", route));
    r.push_back(bevel("Btn_PstRtDown", "Rr_Rout", 470, 187, 80, 20, "DOWN", route));
    r.push_back(bevel("Btn_PstRtRight", "Rr_Rout", 564, 175, 80, 20, "RIGHT", route));
    r.push_back(bevel("Btn_PstRtSplit", "Rr_Rout", 695, 175, 90, 20, "SPRIT", route));
    r.push_back(bevel("Btn_PstRtCarry", "Rr_Rout", 805, 175, 90, 20, "CARRY-OVER", route));
    r.push_back(bevel("Btn_PstRtDefault", "Rr_Rout", 950, 175, 80, 20, "DEFAULT", route));

    // TITLE / BPM / XPDL.
    r.push_back({Kind::RoundRect,
                 "Rr_BpmVol",
                 "",
                 10,
                 475,
                 228,
                 185,
                 {},
                 ui::Black,
                 NoColour,
                 {},
                 true,
                 true,
                 Align::Left,
                 frame()});
    r.push_back(label("Lbl_PstPstTtl", "Rr_BpmVol", 38, 485, 123, 20, "Preset Title", {Family::System, 13}));
    r.push_back({Kind::TextField,
                 "Txf_PstPstTtl",
                 "Rr_BpmVol",
                 35,
                 506,
                 180,
                 22,
                 {},
                 ui::White,
                 ui::Black,
                 {Family::Consolas, 14},
                 true,
                 true,
                 Align::Centre,
                 {.maxLength = 16, .noTab = true}});
    r.push_back(label("Lbl_PstXpdl1", "Rr_BpmVol", 38, 535, 45, 20, "XPDL", {Family::System, 13}));
    r.push_back(popup("Dcb_PstXpdl", "Rr_BpmVol", 35, 556, 180));
    r.push_back(label("Lbl_PstBpm", "Rr_BpmVol", 38, 590, 45, 20, "BPM", {Family::System, 13}));
    r.push_back(popup("Dcb_PstBpm", "Rr_BpmVol", 35, 611, 100));

    // MIDI: the message list, four captions and four pop-ups.
    r.push_back({Kind::RoundRect,
                 "Rr_PstMidi",
                 "",
                 260,
                 263,
                 890,
                 166,
                 {},
                 ui::Black,
                 NoColour,
                 {},
                 true,
                 true,
                 Align::Left,
                 frame()});
    r.push_back({Kind::List,
                 "Lbx_PstMidi",
                 "Rr_PstMidi",
                 280,
                 276,
                 850,
                 90,
                 {},
                 NoColour,
                 NoColour,
                 {Family::Consolas, 14},
                 true,
                 true,
                 Align::Left,
                 {.columns = 5, .columnWidths = "100,140,230,230,150"}});
    const ui::FontSpec caption{Family::System, 13};
    r.push_back(label("Lbl_PstMidi1", "Rr_PstMidi", 385, 369, 60, 20, "Msg. Type", caption));
    r.push_back(label("Lbl_PstMidi2", "Rr_PstMidi", 525, 369, 60, 20, "Null", caption));
    r.push_back(label("Lbl_PstMidi3", "Rr_PstMidi", 755, 369, 60, 20, "Null", caption));
    r.push_back(label("Lbl_PstMidi4", "Rr_PstMidi", 985, 369, 60, 20, "Null", caption, Align::Left, "Value"));
    r.push_back(popup("Dcb_PstMidi1", "Rr_PstMidi", 382, 390, 100));
    r.push_back(popup("Dcb_PstMidi2", "Rr_PstMidi", 522, 390, 190));
    r.push_back(popup("Dcb_PstMidi3", "Rr_PstMidi", 752, 390, 190));
    r.push_back(popup("Dcb_PstMidi4", "Rr_PstMidi", 982, 390, 100));

    // Frame captions, the preset list and the two check boxes with their labels.
    r.push_back(frameCaption("Lbl_PstBg1", 40, 10, 180, "PRESET LIST"));
    r.push_back(frameCaption("Lbl_PstBg2", 290, 10, 180, "ROUTING"));
    r.push_back(frameCaption("Lbl_PstBg3", 40, 450, 180, "TITLE / BPM / XPDL"));
    r.push_back(frameCaption("Lbl_PstBg4", 290, 238, 180, "MIDI"));
    r.push_back(frameCaption("Lbl_PstBg6", 290, 450, 150, "IA COMBINATION"));
    r.push_back({Kind::List,
                 "Lbx_PstPst",
                 "",
                 10,
                 35,
                 228,
                 393,
                 {},
                 NoColour,
                 NoColour,
                 {Family::Consolas, 14},
                 true,
                 true,
                 Align::Left,
                 {.columns = 2, .columnWidths = "70", .dragRows = true}});
    r.push_back({Kind::CheckBox, "Cbx_PstKeep", "", 480, 455, 20, 15});
    r.push_back(label("Lbl_SwIaOnly", "", 501, 452, 150, 20, "Keep the current page.", {Family::System, 14}));
    r.push_back(label("Lbl_SwIaOnly1", "", 923, 452, 220, 20, "IA Switch Only (Latched and Link/Pst)\r\n",
                      {Family::System, 13, false, true}, Align::Right));
    // Created off: the main window switches it off before anything shows, and a
    // running copy timer would take another page's confirmed copy as a preset copy.
    r.push_back({Kind::Timer,
                 "Tmr_CopyPst",
                 "",
                 0,
                 0,
                 0,
                 0,
                 {},
                 NoColour,
                 NoColour,
                 {},
                 true,
                 true,
                 Align::Left,
                 {.period = 50, .timer = ui::TimerMode::Off}});
    r.push_back({Kind::CheckBox, "Cbx_PstHldSw", "", 670, 455, 20, 15});
    r.push_back(
        label("Lbl_SwIaOnly2", "", 691, 452, 170, 20, "Display the HOLD switches.", {Family::System, 14}));
    return r;
}

} // namespace PresetLayout
