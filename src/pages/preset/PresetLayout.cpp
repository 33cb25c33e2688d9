/*
 * Describes the PRESET page as data: rows() returns one ui::Row per control, giving its kind,
 * name, parent frame, rectangle in page coordinates, text, colours, font, extras and a
 * pointer-to-member binding into PresetLayout::Controls. The shared font specs, frame and lamp
 * extras and help texts defined first are filled into many rows, so one edit there changes every
 * row that uses them. Most rows are written out literally, but the routing grid's canvases come
 * from two loops over the grid constants, which keeps their names, positions and array slots in
 * step. Row order is creation order, and each frame row sits before the rows that name it as
 * parent.
 */
#include "pages/preset/PresetLayout.h"

namespace PresetLayout {

using ui::Align;
using ui::Family;
using ui::Kind;
using ui::Row;

namespace {

// Shared by the five top-level captions PRESET LIST, ROUTING, TITLE / BPM / XPDL, MIDI and IA
// COMBINATION.
const ui::FontSpec Caption15{Family::System, 15, true}; // frame captions
// Font of the captions over the title field, the XPDL and BPM pop-ups and the four MIDI pop-ups
// (Lbl_PstPstTtl, Lbl_PstXpdl1, Lbl_PstBpm, Lbl_PstMidi1..4).
const ui::FontSpec System13{Family::System, 13};
// Font of the two check-box labels Lbl_SwIaOnly and Lbl_SwIaOnly2; the third label, Lbl_SwIaOnly1,
// builds its own System 13 spec inline with a fourth flag set.
const ui::FontSpec System14{Family::System, 14};
// Font of all seven routing buttons, LEFT through DEFAULT, so changing it changes them together.
const ui::FontSpec Route{Family::System, 12, true};
// Font of the '-' and '+' page buttons on either side of the page number.
const ui::FontSpec PageStep{Family::System, 17, true};
// Font of the nine switch-name labels Lbl_PstSw01..09. Each of those labels is 130 wide and
// centred on its 40-wide lamp: 284 + 65 = 349 = 329 + 20 for switch 1, and 996 + 65 = 1061 = 1041
// + 20 for switch 8.
const ui::FontSpec Fixed13{Family::Consolas, 13};
// Shared by the title text field and both lists, the MIDI list Lbx_PstMidi and the preset list
// Lbx_PstPst.
const ui::FontSpec Fixed14{Family::Consolas, 14};
// Used for the switch-page title inside Rr_Pst7 and for the "PAGE n" label between the step
// buttons.
const ui::FontSpec Fixed16Bold{Family::Consolas, 16, true};
// Font of every pop-up menu: XPDL, BPM and the four MIDI pop-ups.
const ui::FontSpec MenuFont{Family::MenuFixed, 14};
// Outline shared by the five top-level frames Rr_PstSw1, Rr_PstSw2, Rr_Rout, Rr_BpmVol and
// Rr_PstMidi. Rr_Pst7 spells out its own outline with a 0.5-pixel border, which gives the inner
// box a thinner line than the frame around it.
const ui::Extra Frame{.border = ui::White, .borderWidth = 1, .corner = 16};
// The help line's texts while the mouse is over a control.
const QString HelpPresetList =
    QStringLiteral("Click to select a preset. Right-click for copy. Drag and Drop to change the order.");
// Hint of Txf_PstPstTtl. The field's real limit is its maxLength, Module1::TitleBytes, so the
// number in this text has to be kept in step by hand.
const QString HelpTitle = QStringLiteral("Enter the title of the selected preset. Up to 16 characters.");
// Hint of the MIDI message list Lbx_PstMidi.
const QString HelpMidi = QStringLiteral("Click to set MIDI of the selected preset.");
// Copied into Lamp below, which carries it to all nine lamps Ovl_PstSw01..09.
const QString HelpLamp = QStringLiteral("Click to turn this IA switch on/off. IA Switch Only.");
// Hint of Btn_PstPgDw, the '-' button left of the page number.
const QString HelpPageDown = QStringLiteral("Click to decrease page number.");
// Hint of Btn_PstPgUp, the '+' button right of the page number.
const QString HelpPageUp = QStringLiteral("Click to increase page number.");

// Extras of all nine switch lamps. Namespace-scope objects in one source file are initialized in
// definition order, so this definition must stay below HelpLamp; placed above it, it would copy a
// QString that is not yet constructed.
const ui::Extra Lamp{.border = ui::White, .borderWidth = 1.5, .hint = HelpLamp};
// Besides the switch and page titles, Lbl_PstMidi4 carries it as well; the other three MIDI
// captions do not.
const ui::Extra Value{.toolTip = "Value"}; // the hover text of the switch and page titles

// Builds a grid control name from the prefix, the line number, and n padded to two digits with
// '0'. For example, numbered("Cv_Sg", 1, 7) gives "Cv_Sg107" and numbered("Cv_Lp", 0, 12) gives
// "Cv_Lp012". Each .arg() fills the lowest remaining %n marker, which is why the three calls fill
// %1, %2 and %3 in that order.
QString numbered(const char* prefix, int line, int n) {
    return QStringLiteral("%1%2%3").arg(QLatin1String(prefix)).arg(line).arg(n, 2, 10, QLatin1Char('0'));
}

// Routing grid: cell k (1..12) of a line at x = 399 + 52 (k - 1), connector k (1..11)
// between cells k and k + 1; line 0 at y = 55, line 1 at y = 105.
constexpr int CellX = 399, GapX = 431, CellStep = 52, Line0Y = 55, Line1Y = 105;

} // namespace

// Returns a fresh vector on each call, built in three steps: the literal list up to the routing
// frame, then the generated canvases, then the remaining rows appended at the end. Rr_Rout has to
// be in the first list so that it exists before the canvases and routing buttons that name it as
// parent. A bind of the form {&Controls::member, i} targets slot i of an array member, and
// {member, line, k - 1} targets a slot of a two-level array. These indices count from 0, while the
// visible names count from 01.
std::vector<Row> rows() {
    // clang-format off
    std::vector<Row> r = {
        // IA COMBINATION: switches 1 to 7, the switch-page title box, page number and buttons.
        {.kind = Kind::RoundRect,   .name = "Rr_PstSw1",    .parent = "",          .left = 260,  .top = 475, .width = 712, .height = 185, .back = ui::Black, .extra = Frame, .bind = &Controls::Rr_PstSw1},
        {.kind = Kind::Oval,        .name = "Ovl_PstSw01",  .parent = "Rr_PstSw1", .left = 329,  .top = 605, .width = 40,  .height = 40,  .back = ui::Black, .extra = Lamp, .bind = {&Controls::Ovl_PstSw, 0}},
        {.kind = Kind::Oval,        .name = "Ovl_PstSw02",  .parent = "Rr_PstSw1", .left = 507,  .top = 605, .width = 40,  .height = 40,  .back = ui::Black, .extra = Lamp, .bind = {&Controls::Ovl_PstSw, 1}},
        {.kind = Kind::Oval,        .name = "Ovl_PstSw03",  .parent = "Rr_PstSw1", .left = 685,  .top = 605, .width = 40,  .height = 40,  .back = ui::Black, .extra = Lamp, .bind = {&Controls::Ovl_PstSw, 2}},
        {.kind = Kind::Oval,        .name = "Ovl_PstSw04",  .parent = "Rr_PstSw1", .left = 863,  .top = 605, .width = 40,  .height = 40,  .back = ui::Black, .extra = Lamp, .bind = {&Controls::Ovl_PstSw, 3}},
        {.kind = Kind::Oval,        .name = "Ovl_PstSw05",  .parent = "Rr_PstSw1", .left = 507,  .top = 515, .width = 40,  .height = 40,  .back = ui::Black, .extra = Lamp, .bind = {&Controls::Ovl_PstSw, 4}},
        {.kind = Kind::Oval,        .name = "Ovl_PstSw06",  .parent = "Rr_PstSw1", .left = 685,  .top = 515, .width = 40,  .height = 40,  .back = ui::Black, .extra = Lamp, .bind = {&Controls::Ovl_PstSw, 5}},
        {.kind = Kind::Oval,        .name = "Ovl_PstSw07",  .parent = "Rr_PstSw1", .left = 863,  .top = 515, .width = 40,  .height = 40,  .back = ui::Black, .extra = Lamp, .bind = {&Controls::Ovl_PstSw, 6}},
        {.kind = Kind::RoundRect,   .name = "Rr_Pst7",      .parent = "Rr_PstSw1", .left = 277,  .top = 519, .width = 179, .height = 55,  .back = ui::Black, .extra = {.border = ui::White, .borderWidth = 0.5, .corner = 16}, .bind = &Controls::Rr_Pst7},
        {.kind = Kind::Label,       .name = "Lbl_PstPgTtl", .parent = "Rr_Pst7",   .left = 284,  .top = 532, .width = 165, .height = 30,  .text = "Page1",  .fore = ui::White, .font = Fixed16Bold, .align = Align::Centre, .extra = Value, .bind = &Controls::Lbl_PstPgTtl},
        {.kind = Kind::Label,       .name = "Lbl_PstPg",    .parent = "Rr_PstSw1", .left = 330,  .top = 490, .width = 70,  .height = 20,  .text = "PAGE 1", .fore = ui::White, .font = Fixed16Bold, .align = Align::Centre, .bind = &Controls::Lbl_PstPg},
        {.kind = Kind::BevelButton, .name = "Btn_PstPgDw",  .parent = "Rr_PstSw1", .left = 288,  .top = 489, .width = 30,  .height = 20,  .text = "-", .back = ui::Available, .fore = ui::White, .font = PageStep, .extra = {.hint = HelpPageDown}, .bind = &Controls::Btn_PstPgDw},
        {.kind = Kind::BevelButton, .name = "Btn_PstPgUp",  .parent = "Rr_PstSw1", .left = 414,  .top = 489, .width = 30,  .height = 20,  .text = "+", .back = ui::Available, .fore = ui::White, .font = PageStep, .extra = {.hint = HelpPageUp}, .bind = &Controls::Btn_PstPgUp},
        {.kind = Kind::Label,       .name = "Lbl_PstSw01",  .parent = "Rr_PstSw1", .left = 284,  .top = 576, .width = 130, .height = 20,  .text = "None", .fore = ui::White, .font = Fixed13, .align = Align::Centre, .extra = Value, .bind = {&Controls::Lbl_PstSw, 0}},
        {.kind = Kind::Label,       .name = "Lbl_PstSw02",  .parent = "Rr_PstSw1", .left = 462,  .top = 576, .width = 130, .height = 20,  .text = "None", .fore = ui::White, .font = Fixed13, .align = Align::Centre, .extra = Value, .bind = {&Controls::Lbl_PstSw, 1}},
        {.kind = Kind::Label,       .name = "Lbl_PstSw03",  .parent = "Rr_PstSw1", .left = 640,  .top = 576, .width = 130, .height = 20,  .text = "None", .fore = ui::White, .font = Fixed13, .align = Align::Centre, .extra = Value, .bind = {&Controls::Lbl_PstSw, 2}},
        {.kind = Kind::Label,       .name = "Lbl_PstSw04",  .parent = "Rr_PstSw1", .left = 818,  .top = 576, .width = 130, .height = 20,  .text = "None", .fore = ui::White, .font = Fixed13, .align = Align::Centre, .extra = Value, .bind = {&Controls::Lbl_PstSw, 3}},
        {.kind = Kind::Label,       .name = "Lbl_PstSw05",  .parent = "Rr_PstSw1", .left = 462,  .top = 486, .width = 130, .height = 20,  .text = "None", .fore = ui::White, .font = Fixed13, .align = Align::Centre, .extra = Value, .bind = {&Controls::Lbl_PstSw, 4}},
        {.kind = Kind::Label,       .name = "Lbl_PstSw06",  .parent = "Rr_PstSw1", .left = 640,  .top = 486, .width = 130, .height = 20,  .text = "None", .fore = ui::White, .font = Fixed13, .align = Align::Centre, .extra = Value, .bind = {&Controls::Lbl_PstSw, 5}},
        {.kind = Kind::Label,       .name = "Lbl_PstSw07",  .parent = "Rr_PstSw1", .left = 818,  .top = 486, .width = 130, .height = 20,  .text = "None", .fore = ui::White, .font = Fixed13, .align = Align::Centre, .extra = Value, .bind = {&Controls::Lbl_PstSw, 6}},

        // Switches 8 and 9.
        {.kind = Kind::RoundRect,   .name = "Rr_PstSw2",    .parent = "",          .left = 984,  .top = 475, .width = 166, .height = 185, .back = ui::Black, .extra = Frame, .bind = &Controls::Rr_PstSw2},
        {.kind = Kind::Oval,        .name = "Ovl_PstSw08",  .parent = "Rr_PstSw2", .left = 1041, .top = 605, .width = 40,  .height = 40,  .back = ui::Black, .extra = Lamp, .bind = {&Controls::Ovl_PstSw, 7}},
        {.kind = Kind::Label,       .name = "Lbl_PstSw08",  .parent = "Rr_PstSw2", .left = 996, .top = 576, .width = 130, .height = 20,  .text = "None", .fore = ui::White, .font = Fixed13, .align = Align::Centre, .extra = Value, .bind = {&Controls::Lbl_PstSw, 7}},
        {.kind = Kind::Oval,        .name = "Ovl_PstSw09",  .parent = "Rr_PstSw2", .left = 1041, .top = 515, .width = 40,  .height = 40,  .back = ui::Black, .extra = Lamp, .bind = {&Controls::Ovl_PstSw, 8}},
        {.kind = Kind::Label,       .name = "Lbl_PstSw09",  .parent = "Rr_PstSw2", .left = 996, .top = 486, .width = 130, .height = 20,  .text = "None", .fore = ui::White, .font = Fixed13, .align = Align::Centre, .extra = Value, .bind = {&Controls::Lbl_PstSw, 8}},

        // ROUTING: the frame; its 24 cells and 22 connectors follow below.
        {.kind = Kind::RoundRect,   .name = "Rr_Rout",      .parent = "",          .left = 260,  .top = 35,  .width = 890, .height = 190, .back = ui::Black, .extra = Frame, .bind = &Controls::Rr_Rout},
    };
    for (int line = 0; line < 2; ++line)
        for (int k = 1; k <= GridCells; ++k)
            r.push_back({.kind = Kind::Canvas, .name = numbered("Cv_Lp", line, k), .parent = "Rr_Rout", .left = CellX + CellStep * (k - 1), .top = line ? Line1Y : Line0Y, .width = 32, .height = 50, .bind = {&Controls::Cv_Lp, std::size_t(line), std::size_t(k - 1)}});
    // Connector canvases, 20 wide, one fewer per line than cells. GapX 431 is CellX + 32, so gap k
    // starts where cell k ends and stops at 451 + 52 (k - 1), the left edge of cell k + 1. For k =
    // 1 the strip covers 431..451, between cell 1 (399..431) and cell 2 (451..483). Cells and gaps
    // therefore tile each line without overlap, and changing a width means changing GapX or
    // CellStep to match.
    for (int line = 0; line < 2; ++line)
        for (int k = 1; k <= GridGaps; ++k)
            r.push_back({.kind = Kind::Canvas, .name = numbered("Cv_Sg", line, k), .parent = "Rr_Rout", .left = GapX + CellStep * (k - 1), .top = line ? Line1Y : Line0Y, .width = 20, .height = 50, .bind = {&Controls::Cv_Sg, std::size_t(line), std::size_t(k - 1)}});
    // The remaining rows; Rr_BpmVol and Rr_PstMidi again come before their children. The routing
    // buttons form a cross: LEFT (376..456) and RIGHT (564..644) at y 175, with UP at 160 and DOWN
    // at 187 between them at x 470..550. Rr_PstSw2, Rr_Rout and Rr_PstMidi all end at x 1150, and
    // the lowest frames end at 475 + 185 = 660, inside the 1160 by 665 page. Lbx_PstMidi's column
    // widths sum to 100 + 140 + 230 + 230 + 150 = 850, its own width.
    r.insert(r.end(), {
        {.kind = Kind::BevelButton, .name = "Btn_PstRtLeft",    .parent = "Rr_Rout", .left = 376, .top = 175, .width = 80, .height = 20, .text = "LEFT",       .back = ui::Available, .fore = ui::White, .font = Route, .bind = &Controls::Btn_PstRtLeft},
        {.kind = Kind::BevelButton, .name = "Btn_PstRtUp",      .parent = "Rr_Rout", .left = 470, .top = 160, .width = 80, .height = 20, .text = "UP",         .back = ui::Available, .fore = ui::White, .font = Route, .bind = &Controls::Btn_PstRtUp},
        {.kind = Kind::BevelButton, .name = "Btn_PstRtDown",    .parent = "Rr_Rout", .left = 470, .top = 187, .width = 80, .height = 20, .text = "DOWN",       .back = ui::Available, .fore = ui::White, .font = Route, .bind = &Controls::Btn_PstRtDown},
        {.kind = Kind::BevelButton, .name = "Btn_PstRtRight",   .parent = "Rr_Rout", .left = 564, .top = 175, .width = 80, .height = 20, .text = "RIGHT",      .back = ui::Available, .fore = ui::White, .font = Route, .bind = &Controls::Btn_PstRtRight},
        {.kind = Kind::BevelButton, .name = "Btn_PstRtSplit",   .parent = "Rr_Rout", .left = 695, .top = 175, .width = 90, .height = 20, .text = "SPRIT",      .back = ui::Available, .fore = ui::White, .font = Route, .bind = &Controls::Btn_PstRtSplit},
        {.kind = Kind::BevelButton, .name = "Btn_PstRtCarry",   .parent = "Rr_Rout", .left = 805, .top = 175, .width = 90, .height = 20, .text = "CARRY-OVER", .back = ui::Available, .fore = ui::White, .font = Route, .bind = &Controls::Btn_PstRtCarry},
        {.kind = Kind::BevelButton, .name = "Btn_PstRtDefault", .parent = "Rr_Rout", .left = 950, .top = 175, .width = 80, .height = 20, .text = "DEFAULT",    .back = ui::Available, .fore = ui::White, .font = Route, .bind = &Controls::Btn_PstRtDefault},

        // TITLE / BPM / XPDL.
        {.kind = Kind::RoundRect, .name = "Rr_BpmVol",     .parent = "",          .left = 10, .top = 475, .width = 228, .height = 185, .back = ui::Black, .extra = Frame, .bind = &Controls::Rr_BpmVol},
        {.kind = Kind::Label,     .name = "Lbl_PstPstTtl", .parent = "Rr_BpmVol", .left = 38, .top = 485, .width = 123, .height = 20,  .text = "Preset Title", .fore = ui::White, .font = System13, .bind = &Controls::Lbl_PstPstTtl},
        {.kind = Kind::TextField, .name = "Txf_PstPstTtl", .parent = "Rr_BpmVol", .left = 35, .top = 506, .width = 180, .height = 22,  .back = ui::White, .fore = ui::Black, .font = Fixed14, .align = Align::Centre, .extra = {.maxLength = Module1::TitleBytes, .tab = ui::TabStop::No, .hint = HelpTitle}, .bind = &Controls::Txf_PstPstTtl},
        {.kind = Kind::Label,     .name = "Lbl_PstXpdl1",  .parent = "Rr_BpmVol", .left = 38, .top = 535, .width = 45,  .height = 20,  .text = "XPDL", .fore = ui::White, .font = System13, .bind = &Controls::Lbl_PstXpdl1},
        {.kind = Kind::PopupMenu, .name = "Dcb_PstXpdl",   .parent = "Rr_BpmVol", .left = 35, .top = 556, .width = 180, .height = 18,  .font = MenuFont, .bind = &Controls::Dcb_PstXpdl},
        {.kind = Kind::Label,     .name = "Lbl_PstBpm",    .parent = "Rr_BpmVol", .left = 38, .top = 590, .width = 45,  .height = 20,  .text = "BPM", .fore = ui::White, .font = System13, .bind = &Controls::Lbl_PstBpm},
        {.kind = Kind::PopupMenu, .name = "Dcb_PstBpm",    .parent = "Rr_BpmVol", .left = 35, .top = 611, .width = 100, .height = 18,  .font = MenuFont, .bind = &Controls::Dcb_PstBpm},

        // MIDI: the message list, four captions and four pop-ups.
        {.kind = Kind::RoundRect, .name = "Rr_PstMidi",   .parent = "",           .left = 260, .top = 263, .width = 890, .height = 166, .back = ui::Black, .extra = Frame, .bind = &Controls::Rr_PstMidi},
        {.kind = Kind::List,      .name = "Lbx_PstMidi",  .parent = "Rr_PstMidi", .left = 280, .top = 276, .width = 850, .height = 90,  .font = Fixed14, .extra = {.columns = 5, .columnWidths = "100,140,230,230,150", .hint = HelpMidi}, .bind = &Controls::Lbx_PstMidi},
        {.kind = Kind::Label,     .name = "Lbl_PstMidi1", .parent = "Rr_PstMidi", .left = 385, .top = 369, .width = 60,  .height = 20,  .text = "Msg. Type", .fore = ui::White, .font = System13, .bind = {&Controls::Lbl_PstMidi, 0}},
        {.kind = Kind::Label,     .name = "Lbl_PstMidi2", .parent = "Rr_PstMidi", .left = 525, .top = 369, .width = 60,  .height = 20,  .text = "Null", .fore = ui::White, .font = System13, .bind = {&Controls::Lbl_PstMidi, 1}},
        {.kind = Kind::Label,     .name = "Lbl_PstMidi3", .parent = "Rr_PstMidi", .left = 755, .top = 369, .width = 60,  .height = 20,  .text = "Null", .fore = ui::White, .font = System13, .bind = {&Controls::Lbl_PstMidi, 2}},
        {.kind = Kind::Label,     .name = "Lbl_PstMidi4", .parent = "Rr_PstMidi", .left = 985, .top = 369, .width = 60,  .height = 20,  .text = "Null", .fore = ui::White, .font = System13, .extra = Value, .bind = {&Controls::Lbl_PstMidi, 3}},
        {.kind = Kind::PopupMenu, .name = "Dcb_PstMidi1", .parent = "Rr_PstMidi", .left = 382, .top = 390, .width = 100, .height = 18,  .font = MenuFont, .bind = {&Controls::Dcb_PstMidi, 0}},
        {.kind = Kind::PopupMenu, .name = "Dcb_PstMidi2", .parent = "Rr_PstMidi", .left = 522, .top = 390, .width = 190, .height = 18,  .font = MenuFont, .bind = {&Controls::Dcb_PstMidi, 1}},
        {.kind = Kind::PopupMenu, .name = "Dcb_PstMidi3", .parent = "Rr_PstMidi", .left = 752, .top = 390, .width = 190, .height = 18,  .font = MenuFont, .bind = {&Controls::Dcb_PstMidi, 2}},
        {.kind = Kind::PopupMenu, .name = "Dcb_PstMidi4", .parent = "Rr_PstMidi", .left = 982, .top = 390, .width = 100, .height = 18,  .font = MenuFont, .bind = {&Controls::Dcb_PstMidi, 3}},

        // Frame captions, the preset list, the two check boxes with their labels and the copy timer.
        {.kind = Kind::Label,    .name = "Lbl_PstBg1",    .parent = "", .left = 40,  .top = 10,  .width = 180, .height = 20,  .text = "PRESET LIST",        .fore = ui::White, .font = Caption15, .bind = &Controls::Lbl_PstBg1},
        {.kind = Kind::Label,    .name = "Lbl_PstBg2",    .parent = "", .left = 290, .top = 10,  .width = 180, .height = 20,  .text = "ROUTING",            .fore = ui::White, .font = Caption15, .bind = &Controls::Lbl_PstBg2},
        {.kind = Kind::Label,    .name = "Lbl_PstBg3",    .parent = "", .left = 40,  .top = 450, .width = 180, .height = 20,  .text = "TITLE / BPM / XPDL", .fore = ui::White, .font = Caption15, .bind = &Controls::Lbl_PstBg3},
        {.kind = Kind::Label,    .name = "Lbl_PstBg4",    .parent = "", .left = 290, .top = 238, .width = 180, .height = 20,  .text = "MIDI",               .fore = ui::White, .font = Caption15, .bind = &Controls::Lbl_PstBg4},
        {.kind = Kind::Label,    .name = "Lbl_PstBg6",    .parent = "", .left = 290, .top = 450, .width = 150, .height = 20,  .text = "IA COMBINATION",     .fore = ui::White, .font = Caption15, .bind = &Controls::Lbl_PstBg6},
        {.kind = Kind::List,     .name = "Lbx_PstPst",    .parent = "", .left = 10,  .top = 35,  .width = 228, .height = 393, .font = Fixed14, .extra = {.columns = 2, .columnWidths = "70", .dragRows = true, .ring = ui::FocusRing::Shown, .keysOnShow = true, .hint = HelpPresetList}, .bind = &Controls::Lbx_PstPst},
        {.kind = Kind::CheckBox, .name = "Cbx_PstKeep",   .parent = "", .left = 480, .top = 455, .width = 20,  .height = 15, .bind = &Controls::Cbx_PstKeep},
        {.kind = Kind::Label,    .name = "Lbl_SwIaOnly",  .parent = "", .left = 501, .top = 452, .width = 150, .height = 20,  .text = "Keep the current page.", .fore = ui::White, .font = System14, .bind = &Controls::Lbl_SwIaOnly},
        {.kind = Kind::Label,    .name = "Lbl_SwIaOnly1", .parent = "", .left = 923, .top = 452, .width = 220, .height = 20,  .text = "IA Switch Only (Latched and Link/Pst)\r\n", .fore = ui::White, .font = {Family::System, 13, false, true}, .align = Align::Right, .bind = &Controls::Lbl_SwIaOnly1},
        // Created off: the main window switches it off before anything shows, and a
        // running copy timer would take another page's confirmed copy as a preset copy.
        {.kind = Kind::Timer,    .name = "Tmr_CopyPst",   .extra = {.period = CopyTimerMs, .timer = ui::TimerMode::Off}, .bind = &Controls::Tmr_CopyPst},
        {.kind = Kind::CheckBox, .name = "Cbx_PstHldSw",  .parent = "", .left = 670, .top = 455, .width = 20,  .height = 15, .bind = &Controls::Cbx_PstHldSw},
        {.kind = Kind::Label,    .name = "Lbl_SwIaOnly2", .parent = "", .left = 691, .top = 452, .width = 176, .height = 20,  .text = "Display the HOLD switches.", .fore = ui::White, .font = System14, .bind = &Controls::Lbl_SwIaOnly2},
    });
    // clang-format on
    return r;
}

} // namespace PresetLayout
