/*
 * Lays out every control of the SWITCH page as a table of ui::Row records, giving each one's kind,
 * name, parent, position, size, text, colours, font, alignment, extra settings and the Controls
 * member it binds to. A bind with an index fills one slot of an array member:
 * {&Controls::Ovl_SwSw, 4} is the fifth switch oval, so a name's number is its index plus one.
 * Positions are page coordinates even for children: Ovl_SwSw08 at left 1013 lies inside Rr_SwSw2,
 * which starts at 920 and is 230 wide. Frames, help texts and fonts shared by several rows are
 * defined once above the table.
 */
#include "pages/switch/SwitchLayout.h"

namespace SwitchLayout {

using ui::Align;
using ui::Family;
using ui::Kind;
using ui::NoColour;
using ui::Row;

namespace {

// Settings shared by every control of a kind; each row gives what differs.
const ui::Extra GroupFrame{.border = ui::White, .borderWidth = 1, .corner = 16};
// Same white border and corner 16 as GroupFrame but half its width; only Rr_SwLcd, the frame
// around the page title field, uses it.
const ui::Extra LcdFrame{.border = ui::White, .borderWidth = 0.5, .corner = 16};
// Transparent with corner 5, so the black field inside shows through. Each of the nine 134 by 28
// Rr_Sw frames uses it and holds a 130 by 22 title field placed 2 right and 5 down from the
// frame's corner.
const ui::Extra TitleFrame{.border = ui::White, .borderWidth = 0.5, .corner = 5, .transparent = true};
// Sets transparency alone, so a row using it keeps every other Extra field at the default Extra
// declares. The pop-ups, the page number label and the headings Lbl_SwBg2 to Lbl_SwBg4 use it.
const ui::Extra Transparent{.transparent = true};
// The help line's texts while the mouse is over a control.
const QString HelpMidi = QStringLiteral("Click to set MIDI for this switch.");
// Reaches all nine ovals through OvalLook.
const QString HelpOval = QStringLiteral("Click to selelct a switch.");
// The 16 characters in this text and the next match the maxLength of SwitchTitleField and
// PageTitleField; a change to one must be made to both.
const QString HelpTitle = QStringLiteral("Enter the title of this switch. Up to 16 characters.");
const QString HelpPageTitle = QStringLiteral("Enter the title of the current page. Up to 16 characters.");
// Hints of Btn_SwPgDw and Btn_SwPgUp, the two buttons on either side of the page number label.
const QString HelpPageDown = QStringLiteral("Click to decrease page number.");
const QString HelpPageUp = QStringLiteral("Click to increase page number.");

// Border width 2, twice GroupFrame's, on each of the nine switch ovals, all 44 by 44 on black.
const ui::Extra OvalLook{.border = OvalBorder, .borderWidth = 2, .hint = HelpOval};
// Shared by the nine switch title fields: at most 16 characters, no border of their own because
// the TitleFrame around them draws one, and not a tab stop.
const ui::Extra SwitchTitleField{
    .maxLength = 16, .border = ui::NoColour, .tab = ui::TabStop::No, .hint = HelpTitle};
// Differs from SwitchTitleField only in its hint; TxF_SwPgTtl inside Rr_SwLcd is its only user.
const ui::Extra PageTitleField{
    .maxLength = 16, .border = ui::NoColour, .tab = ui::TabStop::No, .hint = HelpPageTitle};
// For the nine switch titles; the page title field and the page number label set Consolas 18
// inline instead.
const ui::FontSpec TitleFont{Family::Consolas, 13};
// For the #1 to #9, (RS) and (TS) labels in NumberGrey. Each is aligned toward its oval: #7 is
// right-aligned and ends at 739, six short of its oval at 745, while (RS) is left-aligned from
// 1068, eleven past the end of its oval at 1057.
const ui::FontSpec NumberFont{Family::System, 13};
// The largest shared size, for the one-character labels of the two 30 by 25 page buttons.
const ui::FontSpec PageButtonFont{Family::System, 17, true};
// Used by the four section headings Lbl_SwBg1 to Lbl_SwBg4.
const ui::FontSpec HeadingFont{Family::System, 15, true};
// Used by every pop-up of the property, audio and MIDI panels, each 18 high.
const ui::FontSpec PopupFont{Family::MenuFixed, 14};
// Used by the pop-up captions. Property and MIDI captions start as Null and are rewritten by the
// editor; the audio captions start as Assign and Polarity.
const ui::FontSpec CaptionFont{Family::System, 13};
// Used by the audio list and the MIDI list alike.
const ui::FontSpec ListFont{Family::Consolas, 14};

} // namespace

// Built afresh on each call and returned by value. Every named parent comes earlier in the list
// than its children, for example Rr_Sw01 before Txf_SwSw01 and Rr_SwMidi before its pop-ups. The
// property pop-ups sit in two columns at left 108 and 330 and rows 40 apart at tops 315, 355 and
// 395; each right-aligned 70-wide caption ends 13 before its pop-up (25 + 70 = 95 against 108).
// The MIDI list's column widths 100, 140, 230, 160, 230 and 230 add up to 1090, its full width.
// Tmr_CopySw is the only row without a position, repeating every 50.
std::vector<Row> rows() {
    // clang-format off
    return {
        // ---- switch area: switches 1 to 7 and the page display ----
        {.kind = Kind::RoundRect, .name = "Rr_SwSw1", .left = 10, .top = 35, .width = 879, .height = 219, .back = ui::Black, .extra = GroupFrame, .bind = &Controls::Rr_SwSw1},
        {.kind = Kind::Oval, .name = "Ovl_SwSw01", .parent = "Rr_SwSw1", .left = 109, .top = 192, .width = 44, .height = 44, .back = ui::Black, .extra = OvalLook, .bind = {&Controls::Ovl_SwSw, 0}},
        {.kind = Kind::Oval, .name = "Ovl_SwSw02", .parent = "Rr_SwSw1", .left = 321, .top = 192, .width = 44, .height = 44, .back = ui::Black, .extra = OvalLook, .bind = {&Controls::Ovl_SwSw, 1}},
        {.kind = Kind::Oval, .name = "Ovl_SwSw03", .parent = "Rr_SwSw1", .left = 533, .top = 192, .width = 44, .height = 44, .back = ui::Black, .extra = OvalLook, .bind = {&Controls::Ovl_SwSw, 2}},
        {.kind = Kind::Oval, .name = "Ovl_SwSw04", .parent = "Rr_SwSw1", .left = 745, .top = 192, .width = 44, .height = 44, .back = ui::Black, .extra = OvalLook, .bind = {&Controls::Ovl_SwSw, 3}},
        {.kind = Kind::Oval, .name = "Ovl_SwSw05", .parent = "Rr_SwSw1", .left = 321, .top = 87, .width = 44, .height = 44, .back = ui::Black, .extra = OvalLook, .bind = {&Controls::Ovl_SwSw, 4}},
        {.kind = Kind::Oval, .name = "Ovl_SwSw06", .parent = "Rr_SwSw1", .left = 533, .top = 87, .width = 44, .height = 44, .back = ui::Black, .extra = OvalLook, .bind = {&Controls::Ovl_SwSw, 5}},
        {.kind = Kind::Oval, .name = "Ovl_SwSw07", .parent = "Rr_SwSw1", .left = 745, .top = 87, .width = 44, .height = 44, .back = ui::Black, .extra = OvalLook, .bind = {&Controls::Ovl_SwSw, 6}},
        {.kind = Kind::RoundRect, .name = "Rr_SwLcd", .parent = "Rr_SwSw1", .left = 30, .top = 81, .width = 200, .height = 50, .back = ui::Black, .extra = LcdFrame, .bind = &Controls::Rr_SwLcd},
        {.kind = Kind::TextField, .name = "TxF_SwPgTtl", .parent = "Rr_SwLcd", .left = 40, .top = 95, .width = 180, .height = 30, .back = ui::Black, .fore = ui::White, .font = {Family::Consolas, 18, true}, .align = Align::Centre, .extra = PageTitleField, .bind = &Controls::TxF_SwPgTtl},
        {.kind = Kind::BevelButton, .name = "Btn_SwPgDw", .parent = "Rr_SwSw1", .left = 55, .top = 48, .width = 30, .height = 25, .text = "-", .back = PageButtonBack, .fore = ui::White, .font = PageButtonFont, .align = Align::Centre, .extra = {.hint = HelpPageDown}, .bind = &Controls::Btn_SwPgDw},
        {.kind = Kind::BevelButton, .name = "Btn_SwPgUp", .parent = "Rr_SwSw1", .left = 175, .top = 48, .width = 30, .height = 25, .text = "+", .back = PageButtonBack, .fore = ui::White, .font = PageButtonFont, .align = Align::Centre, .extra = {.hint = HelpPageUp}, .bind = &Controls::Btn_SwPgUp},
        {.kind = Kind::Label, .name = "Lbl_SwPgTtl", .parent = "Rr_SwSw1", .left = 88, .top = 52, .width = 84, .height = 20, .text = "PAGE1", .fore = ui::White, .font = {Family::Consolas, 18, true}, .align = Align::Centre, .extra = Transparent, .bind = &Controls::Lbl_SwPgTtl},
        {.kind = Kind::RoundRect, .name = "Rr_Sw01", .parent = "Rr_SwSw1", .left = 64, .top = 155, .width = 134, .height = 28, .extra = TitleFrame, .bind = {&Controls::Rr_Sw, 0}},
        {.kind = Kind::TextField, .name = "Txf_SwSw01", .parent = "Rr_Sw01", .left = 66, .top = 160, .width = 130, .height = 22, .back = ui::Black, .fore = ui::White, .font = TitleFont, .align = Align::Centre, .extra = SwitchTitleField, .bind = {&Controls::Txf_SwSw, 0}},
        {.kind = Kind::RoundRect, .name = "Rr_Sw02", .parent = "Rr_SwSw1", .left = 276, .top = 155, .width = 134, .height = 28, .extra = TitleFrame, .bind = {&Controls::Rr_Sw, 1}},
        {.kind = Kind::TextField, .name = "Txf_SwSw02", .parent = "Rr_Sw02", .left = 278, .top = 160, .width = 130, .height = 22, .back = ui::Black, .fore = ui::White, .font = TitleFont, .align = Align::Centre, .extra = SwitchTitleField, .bind = {&Controls::Txf_SwSw, 1}},
        {.kind = Kind::RoundRect, .name = "Rr_Sw03", .parent = "Rr_SwSw1", .left = 488, .top = 155, .width = 134, .height = 28, .extra = TitleFrame, .bind = {&Controls::Rr_Sw, 2}},
        {.kind = Kind::TextField, .name = "Txf_SwSw03", .parent = "Rr_Sw03", .left = 490, .top = 160, .width = 130, .height = 22, .back = ui::Black, .fore = ui::White, .font = TitleFont, .align = Align::Centre, .extra = SwitchTitleField, .bind = {&Controls::Txf_SwSw, 2}},
        {.kind = Kind::RoundRect, .name = "Rr_Sw04", .parent = "Rr_SwSw1", .left = 700, .top = 155, .width = 134, .height = 28, .extra = TitleFrame, .bind = {&Controls::Rr_Sw, 3}},
        {.kind = Kind::TextField, .name = "Txf_SwSw04", .parent = "Rr_Sw04", .left = 702, .top = 160, .width = 130, .height = 22, .back = ui::Black, .fore = ui::White, .font = TitleFont, .align = Align::Centre, .extra = SwitchTitleField, .bind = {&Controls::Txf_SwSw, 3}},
        {.kind = Kind::RoundRect, .name = "Rr_Sw05", .parent = "Rr_SwSw1", .left = 276, .top = 50, .width = 134, .height = 28, .extra = TitleFrame, .bind = {&Controls::Rr_Sw, 4}},
        {.kind = Kind::TextField, .name = "Txf_SwSw05", .parent = "Rr_Sw05", .left = 278, .top = 55, .width = 130, .height = 22, .back = ui::Black, .fore = ui::White, .font = TitleFont, .align = Align::Centre, .extra = SwitchTitleField, .bind = {&Controls::Txf_SwSw, 4}},
        {.kind = Kind::RoundRect, .name = "Rr_Sw06", .parent = "Rr_SwSw1", .left = 488, .top = 50, .width = 134, .height = 28, .extra = TitleFrame, .bind = {&Controls::Rr_Sw, 5}},
        {.kind = Kind::TextField, .name = "Txf_SwSw06", .parent = "Rr_Sw06", .left = 490, .top = 55, .width = 130, .height = 22, .back = ui::Black, .fore = ui::White, .font = TitleFont, .align = Align::Centre, .extra = SwitchTitleField, .bind = {&Controls::Txf_SwSw, 5}},
        {.kind = Kind::RoundRect, .name = "Rr_Sw07", .parent = "Rr_SwSw1", .left = 700, .top = 50, .width = 134, .height = 28, .extra = TitleFrame, .bind = {&Controls::Rr_Sw, 6}},
        {.kind = Kind::TextField, .name = "Txf_SwSw07", .parent = "Rr_Sw07", .left = 702, .top = 55, .width = 130, .height = 22, .back = ui::Black, .fore = ui::White, .font = TitleFont, .align = Align::Centre, .extra = SwitchTitleField, .bind = {&Controls::Txf_SwSw, 6}},
        {.kind = Kind::Label, .name = "Label07", .parent = "Rr_SwSw1", .left = 707, .top = 110, .width = 32, .height = 20, .text = "#7", .back = ui::Black, .fore = NumberGrey, .font = NumberFont, .align = Align::Right},
        {.kind = Kind::Label, .name = "Label06", .parent = "Rr_SwSw1", .left = 495, .top = 110, .width = 32, .height = 20, .text = "#6", .back = ui::Black, .fore = NumberGrey, .font = NumberFont, .align = Align::Right},
        {.kind = Kind::Label, .name = "Label05", .parent = "Rr_SwSw1", .left = 283, .top = 110, .width = 32, .height = 20, .text = "#5", .back = ui::Black, .fore = NumberGrey, .font = NumberFont, .align = Align::Right},
        {.kind = Kind::Label, .name = "Label04", .parent = "Rr_SwSw1", .left = 707, .top = 215, .width = 32, .height = 20, .text = "#4", .back = ui::Black, .fore = NumberGrey, .font = NumberFont, .align = Align::Right},
        {.kind = Kind::Label, .name = "Label03", .parent = "Rr_SwSw1", .left = 495, .top = 215, .width = 32, .height = 20, .text = "#3", .back = ui::Black, .fore = NumberGrey, .font = NumberFont, .align = Align::Right},
        {.kind = Kind::Label, .name = "Label02", .parent = "Rr_SwSw1", .left = 283, .top = 215, .width = 32, .height = 20, .text = "#2", .back = ui::Black, .fore = NumberGrey, .font = NumberFont, .align = Align::Right},
        {.kind = Kind::Label, .name = "Label01", .parent = "Rr_SwSw1", .left = 71, .top = 215, .width = 32, .height = 20, .text = "#1", .back = ui::Black, .fore = NumberGrey, .font = NumberFont, .align = Align::Right},

        // ---- switches 8 and 9 ----
        {.kind = Kind::RoundRect, .name = "Rr_SwSw2", .left = 920, .top = 35, .width = 230, .height = 219, .back = ui::Black, .extra = GroupFrame, .bind = &Controls::Rr_SwSw2},
        {.kind = Kind::Oval, .name = "Ovl_SwSw08", .parent = "Rr_SwSw2", .left = 1013, .top = 192, .width = 44, .height = 44, .back = ui::Black, .extra = OvalLook, .bind = {&Controls::Ovl_SwSw, 7}},
        {.kind = Kind::RoundRect, .name = "Rr_Sw08", .parent = "Rr_SwSw2", .left = 968, .top = 155, .width = 134, .height = 28, .extra = TitleFrame, .bind = {&Controls::Rr_Sw, 7}},
        {.kind = Kind::TextField, .name = "Txf_SwSw08", .parent = "Rr_Sw08", .left = 970, .top = 160, .width = 130, .height = 22, .back = ui::Black, .fore = ui::White, .font = TitleFont, .align = Align::Centre, .extra = SwitchTitleField, .bind = {&Controls::Txf_SwSw, 7}},
        {.kind = Kind::RoundRect, .name = "Rr_Sw09", .parent = "Rr_SwSw2", .left = 968, .top = 50, .width = 134, .height = 28, .extra = TitleFrame, .bind = {&Controls::Rr_Sw, 8}},
        {.kind = Kind::TextField, .name = "Txf_SwSw09", .parent = "Rr_Sw09", .left = 970, .top = 55, .width = 130, .height = 22, .back = ui::Black, .fore = ui::White, .font = TitleFont, .align = Align::Centre, .extra = SwitchTitleField, .bind = {&Controls::Txf_SwSw, 8}},
        {.kind = Kind::Label, .name = "Label9", .parent = "Rr_SwSw2", .left = 975, .top = 110, .width = 32, .height = 20, .text = "#9", .back = ui::Black, .fore = NumberGrey, .font = NumberFont, .align = Align::Right},
        {.kind = Kind::Label, .name = "Label11", .parent = "Rr_SwSw2", .left = 1068, .top = 110, .width = 32, .height = 20, .text = "(RS)", .back = ui::Black, .fore = NumberGrey, .font = NumberFont, .align = Align::Left},
        {.kind = Kind::Label, .name = "Label10", .parent = "Rr_SwSw2", .left = 1068, .top = 215, .width = 32, .height = 20, .text = "(TS)", .back = ui::Black, .fore = NumberGrey, .font = NumberFont, .align = Align::Left},
        {.kind = Kind::Label, .name = "Label8", .parent = "Rr_SwSw2", .left = 975, .top = 215, .width = 32, .height = 20, .text = "#8", .back = ui::Black, .fore = NumberGrey, .font = NumberFont, .align = Align::Right},
        {.kind = Kind::Oval, .name = "Ovl_SwSw09", .parent = "Rr_SwSw2", .left = 1013, .top = 87, .width = 44, .height = 44, .back = ui::Black, .extra = OvalLook, .bind = {&Controls::Ovl_SwSw, 8}},
        {.kind = Kind::Label, .name = "Lbl_SwBg1", .left = 40, .top = 10, .width = 224, .height = 20, .text = "PAGE TITLE / SWITCH TITLE", .back = ui::Black, .fore = ui::White, .font = HeadingFont, .align = Align::Left, .bind = &Controls::Lbl_SwBg1},

        // ---- property panel ----
        {.kind = Kind::RoundRect, .name = "Rr_SwMain", .left = 10, .top = 292, .width = 454, .height = 149, .back = ui::Black, .extra = GroupFrame, .bind = &Controls::Rr_SwMain},
        {.kind = Kind::PopupMenu, .name = "Dcb_SwProp1", .parent = "Rr_SwMain", .left = 108, .top = 315, .width = 100, .height = 18, .font = PopupFont, .extra = Transparent, .bind = {&Controls::Dcb_SwProp, 0}},
        {.kind = Kind::PopupMenu, .name = "Dcb_SwProp4", .parent = "Rr_SwMain", .left = 330, .top = 315, .width = 100, .height = 18, .font = PopupFont, .extra = Transparent, .bind = {&Controls::Dcb_SwProp, 3}},
        {.kind = Kind::PopupMenu, .name = "Dcb_SwProp2", .parent = "Rr_SwMain", .left = 108, .top = 355, .width = 100, .height = 18, .font = PopupFont, .extra = Transparent, .bind = {&Controls::Dcb_SwProp, 1}},
        {.kind = Kind::PopupMenu, .name = "Dcb_SwProp5", .parent = "Rr_SwMain", .left = 330, .top = 355, .width = 100, .height = 18, .font = PopupFont, .extra = Transparent, .bind = {&Controls::Dcb_SwProp, 4}},
        {.kind = Kind::PopupMenu, .name = "Dcb_SwProp3", .parent = "Rr_SwMain", .left = 108, .top = 395, .width = 100, .height = 18, .font = PopupFont, .extra = Transparent, .bind = {&Controls::Dcb_SwProp, 2}},
        {.kind = Kind::PopupMenu, .name = "Dcb_SwProp6", .parent = "Rr_SwMain", .left = 330, .top = 395, .width = 100, .height = 18, .font = PopupFont, .extra = Transparent, .bind = {&Controls::Dcb_SwProp, 5}},
        {.kind = Kind::Label, .name = "Lbl_SwProp1", .parent = "Rr_SwMain", .left = 25, .top = 315, .width = 70, .height = 20, .text = "Null", .back = ui::Black, .fore = ui::White, .font = CaptionFont, .align = Align::Right, .bind = {&Controls::Lbl_SwProp, 0}},
        {.kind = Kind::Label, .name = "Lbl_SwProp4", .parent = "Rr_SwMain", .left = 244, .top = 315, .width = 70, .height = 20, .text = "Null", .back = ui::Black, .fore = ui::White, .font = CaptionFont, .align = Align::Right, .bind = {&Controls::Lbl_SwProp, 3}},
        {.kind = Kind::Label, .name = "Lbl_SwProp2", .parent = "Rr_SwMain", .left = 25, .top = 355, .width = 70, .height = 20, .text = "Null", .back = ui::Black, .fore = ui::White, .font = CaptionFont, .align = Align::Right, .bind = {&Controls::Lbl_SwProp, 1}},
        {.kind = Kind::Label, .name = "Lbl_SwProp5", .parent = "Rr_SwMain", .left = 244, .top = 355, .width = 70, .height = 20, .text = "Null", .back = ui::Black, .fore = ui::White, .font = CaptionFont, .align = Align::Right, .bind = {&Controls::Lbl_SwProp, 4}},
        {.kind = Kind::Label, .name = "Lbl_SwProp3", .parent = "Rr_SwMain", .left = 25, .top = 395, .width = 70, .height = 20, .text = "Null", .back = ui::Black, .fore = ui::White, .font = CaptionFont, .align = Align::Right, .bind = {&Controls::Lbl_SwProp, 2}},
        {.kind = Kind::Label, .name = "Lbl_SwProp6", .parent = "Rr_SwMain", .left = 244, .top = 395, .width = 70, .height = 20, .text = "Null", .back = ui::Black, .fore = ui::White, .font = CaptionFont, .align = Align::Right, .bind = {&Controls::Lbl_SwProp, 5}},

        // ---- audio panel ----
        {.kind = Kind::RoundRect, .name = "Rr_SwAud", .left = 496, .top = 292, .width = 654, .height = 149, .back = ui::Black, .extra = GroupFrame, .bind = &Controls::Rr_SwAud},
        {.kind = Kind::List, .name = "Lbx_SwAud", .parent = "Rr_SwAud", .left = 531, .top = 315, .width = 390, .height = 106, .font = ListFont, .extra = {.columns = 3}, .bind = &Controls::Lbx_SwAud},
        {.kind = Kind::PopupMenu, .name = "Dcb_SwAud1", .parent = "Rr_SwAud", .left = 1019, .top = 339, .width = 100, .height = 18, .font = PopupFont, .extra = Transparent, .bind = {&Controls::Dcb_SwAud, 0}},
        {.kind = Kind::PopupMenu, .name = "Dcb_SwAud2", .parent = "Rr_SwAud", .left = 1019, .top = 385, .width = 100, .height = 18, .font = PopupFont, .extra = Transparent, .bind = {&Controls::Dcb_SwAud, 1}},
        {.kind = Kind::Label, .name = "Lbl_SwAud1", .parent = "Rr_SwAud", .left = 946, .top = 339, .width = 60, .height = 20, .text = "Assign", .back = ui::Black, .fore = ui::White, .font = CaptionFont, .align = Align::Right, .bind = {&Controls::Lbl_SwAud, 0}},
        {.kind = Kind::Label, .name = "Lbl_SwAud2", .parent = "Rr_SwAud", .left = 946, .top = 385, .width = 60, .height = 20, .text = "Polarity", .back = ui::Black, .fore = ui::White, .font = CaptionFont, .align = Align::Right, .bind = {&Controls::Lbl_SwAud, 1}},
        {.kind = Kind::Label, .name = "Lbl_SwBg2", .left = 40, .top = 267, .width = 180, .height = 20, .text = "MAIN  ATTRIBUTION", .fore = ui::White, .font = HeadingFont, .align = Align::Left, .extra = Transparent, .bind = &Controls::Lbl_SwBg2},
        {.kind = Kind::Label, .name = "Lbl_SwBg3", .left = 533, .top = 267, .width = 69, .height = 20, .text = "AUDIO", .fore = ui::White, .font = HeadingFont, .align = Align::Left, .extra = Transparent, .bind = &Controls::Lbl_SwBg3},

        // ---- MIDI panel ----
        {.kind = Kind::RoundRect, .name = "Rr_SwMidi", .left = 10, .top = 477, .width = 1140, .height = 183, .back = ui::Black, .extra = GroupFrame, .bind = &Controls::Rr_SwMidi},
        {.kind = Kind::List, .name = "Lbx_SwMidi", .parent = "Rr_SwMidi", .left = 35, .top = 497, .width = 1090, .height = 90, .font = ListFont, .extra = {.columns = 6, .columnWidths = "100,140,230,160,230,230", .hint = HelpMidi}, .bind = &Controls::Lbx_SwMidi},
        {.kind = Kind::PopupMenu, .name = "Dcb_SwMidi1", .parent = "Rr_SwMidi", .left = 137, .top = 615, .width = 100, .height = 18, .font = PopupFont, .extra = Transparent, .bind = {&Controls::Dcb_SwMidi, 0}},
        {.kind = Kind::PopupMenu, .name = "Dcb_SwMidi2", .parent = "Rr_SwMidi", .left = 277, .top = 615, .width = 190, .height = 18, .font = PopupFont, .extra = Transparent, .bind = {&Controls::Dcb_SwMidi, 1}},
        {.kind = Kind::PopupMenu, .name = "Dcb_SwMidi3", .parent = "Rr_SwMidi", .left = 507, .top = 615, .width = 120, .height = 18, .font = PopupFont, .extra = Transparent, .bind = {&Controls::Dcb_SwMidi, 2}},
        {.kind = Kind::PopupMenu, .name = "Dcb_SwMidi4", .parent = "Rr_SwMidi", .left = 667, .top = 615, .width = 190, .height = 18, .font = PopupFont, .extra = Transparent, .bind = {&Controls::Dcb_SwMidi, 3}},
        {.kind = Kind::Label, .name = "Lbl_SwMidi1", .parent = "Rr_SwMidi", .left = 140, .top = 594, .width = 130, .height = 20, .text = "Null", .back = ui::Black, .fore = ui::White, .font = CaptionFont, .align = Align::Left, .bind = {&Controls::Lbl_SwMidi, 0}},
        {.kind = Kind::Label, .name = "Lbl_SwMidi2", .parent = "Rr_SwMidi", .left = 280, .top = 594, .width = 130, .height = 20, .text = "Null", .back = ui::Black, .fore = ui::White, .font = CaptionFont, .align = Align::Left, .bind = {&Controls::Lbl_SwMidi, 1}},
        {.kind = Kind::Label, .name = "Lbl_SwMidi3", .parent = "Rr_SwMidi", .left = 510, .top = 594, .width = 130, .height = 20, .text = "Null", .back = ui::Black, .fore = ui::White, .font = CaptionFont, .align = Align::Left, .bind = {&Controls::Lbl_SwMidi, 2}},
        {.kind = Kind::Label, .name = "Lbl_SwMidi4", .parent = "Rr_SwMidi", .left = 670, .top = 594, .width = 130, .height = 20, .text = "Null", .back = ui::Black, .fore = ui::White, .font = CaptionFont, .align = Align::Left, .extra = {.toolTip = "Value"}, .bind = {&Controls::Lbl_SwMidi, 3}},
        {.kind = Kind::PopupMenu, .name = "Dcb_SwMidi5", .parent = "Rr_SwMidi", .left = 897, .top = 615, .width = 190, .height = 18, .font = PopupFont, .extra = Transparent, .bind = {&Controls::Dcb_SwMidi, 4}},
        {.kind = Kind::Label, .name = "Lbl_SwMidi5", .parent = "Rr_SwMidi", .left = 900, .top = 594, .width = 130, .height = 20, .text = "Null", .back = ui::Black, .fore = ui::White, .font = CaptionFont, .align = Align::Left, .extra = {.toolTip = "Value"}, .bind = {&Controls::Lbl_SwMidi, 4}},
        {.kind = Kind::Label, .name = "Lbl_SwBg4", .left = 40, .top = 453, .width = 180, .height = 20, .text = "MIDI", .fore = ui::White, .font = HeadingFont, .align = Align::Left, .extra = Transparent, .bind = &Controls::Lbl_SwBg4},
        {.kind = Kind::Label, .name = "Lbl_SwIaOnly", .left = 604, .top = 267, .width = 96, .height = 20, .text = "IA Switch Only", .back = ui::Black, .fore = ui::White, .font = {Family::System, 14, false, true}, .align = Align::Right, .bind = &Controls::Lbl_SwIaOnly},
        {.kind = Kind::Timer, .name = "Tmr_CopySw", .extra = {.period = 50, .timer = ui::TimerMode::Repeating}, .bind = &Controls::Tmr_CopySw},
    };
    // clang-format on
}

} // namespace SwitchLayout
