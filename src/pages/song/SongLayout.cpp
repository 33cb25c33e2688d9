/*
 * Builds the song/setlist page's control table: a vector of ui::Row descriptors, one per control,
 * each giving its kind, name, owning frame, page position and size, text, colours, font and
 * extras, and binding it to a member of SongLayout::Controls through a pointer-to-member. The
 * file-local fonts, frame style, help texts and title-field extras are shared by many rows. Rows
 * come in creation order, and each frame's row comes before the rows that name it as parent, so
 * the frame exists when its children are created.
 */
#include "pages/song/SongLayout.h"

namespace SongLayout {

using ui::Align;
using ui::Family;
using ui::Kind;
using ui::NoColour;
using ui::Row;

namespace {

// Caption labels each list column and title field; Heading differs only in its third field, which
// is set true, and serves the two big SONG and SETLIST labels above the frames.
const ui::FontSpec Caption{Family::System, 15};
const ui::FontSpec Heading{Family::System, 15, true};
// Note is used only by the two "Double-click" labels, and Fixed by all six lists and both title
// fields.
const ui::FontSpec Note{Family::System, 14, false, true};
const ui::FontSpec Fixed{Family::Consolas, 14};
// MenuFont is used only by the Dcb_SngBpm pop-up.
const ui::FontSpec MenuFont{Family::MenuFixed, 14};

// Both round-rect frames use this style: a 1-pixel white border with 16-pixel corners.
const ui::Extra Frame{.border = ui::White, .borderWidth = 1, .corner = 16};
// The help line's texts while the mouse is over a control.
const QString HelpSongs =
    QStringLiteral("Click to select a song. Right-click for copy. Drag and Drop to change the order.");
// Each help text goes into the hint extra of one list or title field.
const QString HelpPresetSlots =
    QStringLiteral("Click to select a preset in song. Drag and Drop to change the order.");
// The two available lists have only a double-click hint because their rows, unlike the other four
// lists, do not set dragRows.
const QString HelpAvailablePresets = QStringLiteral("Double-click to select a preset.");
const QString HelpSongTitle = QStringLiteral("Enter the title of the selected song. Up to 16 characters.");
const QString HelpSetlists =
    QStringLiteral("Click to select a setlist. Right-click for copy. Drag and Drop to change the order.");
const QString HelpSongSlots =
    QStringLiteral("Click to select a song in setlist. Drag and Drop to change the order.");
const QString HelpAvailableSongs = QStringLiteral("Double-click to select a song.");
const QString HelpSetlistTitle =
    QStringLiteral("Enter the title of the selected setlist. Up to 16 characters.");
// maxLength 16 enforces the limit that the title help text states, and TabStop::No leaves both
// title fields out of the tab order.
const ui::Extra SongTitleField{.maxLength = 16, .tab = ui::TabStop::No, .hint = HelpSongTitle};
const ui::Extra SetlistTitleField{.maxLength = 16, .tab = ui::TabStop::No, .hint = HelpSetlistTitle};

} // namespace

// Positions are in page coordinates, not relative to the frame. For example, Rr_Comm2 spans tops
// 370 to 660, and its children sit between 380 and 606. Exactly four lists set dragRows: songs,
// preset slots, setlists and song slots. This matches the four drag states Ctn_Ss holds, so adding
// or removing dragRows here changes how many lists need one. The available lists are 225 high like
// the song and setlist lists. The preset-slot list is 121 high and the song-slot list 174, leaving
// room for the BPM pop-up at top 210 and the title field under them. Dcb_SngBpm starts showing
// BpmPlaceholder until the page fills it. The two copy timers tick every 50 ms once switched on.
std::vector<Row> rows() {
    // One row per control, in creation order.
    // clang-format off
    return {
        {.kind = Kind::Label, .name = "Llb_SsBg1", .left = 40, .top = 10, .width = 100, .height = 20, .text = "SONG", .fore = ui::White, .font = Heading, .bind = &Controls::Llb_SsBg1},
        {.kind = Kind::Label, .name = "Llb_SsBg2", .left = 40, .top = 346, .width = 100, .height = 20, .text = "SETLIST", .fore = ui::White, .font = Heading, .bind = &Controls::Llb_SsBg2},

        // The song half.
        {.kind = Kind::RoundRect, .name = "Rr_Comm1", .left = 10, .top = 35, .width = 1140, .height = 290, .back = ui::Black, .extra = Frame, .bind = &Controls::Rr_Comm1},
        {.kind = Kind::Label, .name = "Llb_SsMd1", .parent = "Rr_Comm1", .left = 70, .top = 45, .width = 100, .height = 20, .text = "Song List", .fore = ui::White, .font = Caption, .bind = &Controls::Llb_SsMd1},
        {.kind = Kind::Label, .name = "Llb_SsMd2", .parent = "Rr_Comm1", .left = 440, .top = 45, .width = 141, .height = 20, .text = "Presets In Song", .fore = ui::White, .font = Caption, .bind = &Controls::Llb_SsMd2},
        {.kind = Kind::Label, .name = "Llb_SsMd3", .parent = "Rr_Comm1", .left = 810, .top = 45, .width = 149, .height = 20, .text = "Avaiable Presets\r\n", .fore = ui::White, .font = Caption, .bind = &Controls::Llb_SsMd3},
        {.kind = Kind::Label, .name = "Llb_SsSm1", .parent = "Rr_Comm1", .left = 446, .top = 210, .width = 140, .height = 20, .text = "Preset BPM In Song", .fore = ui::White, .font = Caption, .bind = &Controls::Llb_SsSm1},
        {.kind = Kind::Label, .name = "Llb_SsSm2", .parent = "Rr_Comm1", .left = 428, .top = 271, .width = 80, .height = 20, .text = "Song Title", .fore = ui::White, .font = Caption, .align = Align::Right, .bind = &Controls::Llb_SsSm2},
        {.kind = Kind::List, .name = "Lbx_SsSng", .parent = "Rr_Comm1", .left = 40, .top = 70, .width = 340, .height = 225, .font = Fixed, .extra = {.columns = 2, .columnWidths = "100", .dragRows = true, .hint = HelpSongs}, .bind = &Controls::Lbx_SsSng},
        {.kind = Kind::List, .name = "Lbx_SsPstInSng", .parent = "Rr_Comm1", .left = 410, .top = 70, .width = 340, .height = 121, .font = Fixed, .extra = {.columns = 2, .columnWidths = "60", .dragRows = true, .hint = HelpPresetSlots}, .bind = &Controls::Lbx_SsPstInSng},
        {.kind = Kind::List, .name = "Lbx_SsAvPst", .parent = "Rr_Comm1", .left = 780, .top = 70, .width = 340, .height = 225, .font = Fixed, .extra = {.columns = 2, .columnWidths = "100", .hint = HelpAvailablePresets}, .bind = &Controls::Lbx_SsAvPst},
        {.kind = Kind::PopupMenu, .name = "Dcb_SngBpm", .parent = "Rr_Comm1", .left = 607, .top = 210, .width = 100, .height = 18, .text = BpmPlaceholder, .font = MenuFont, .extra = {.transparent = true}, .bind = &Controls::Dcb_SngBpm},
        {.kind = Kind::Label, .name = "Label1", .parent = "Rr_Comm1", .left = 1004, .top = 46, .width = 100, .height = 20, .text = "Double-click", .fore = ui::White, .font = Note, .align = Align::Right, .bind = &Controls::Label1},
        {.kind = Kind::TextField, .name = "Txf_SsSngTtl", .parent = "Rr_Comm1", .left = 527, .top = 271, .width = 184, .height = 22, .back = ui::White, .fore = ui::Black, .font = Fixed, .align = Align::Centre, .extra = SongTitleField, .bind = &Controls::Txf_SsSngTtl},

        // The setlist half.
        {.kind = Kind::RoundRect, .name = "Rr_Comm2", .left = 10, .top = 370, .width = 1140, .height = 290, .back = ui::Black, .extra = Frame, .bind = &Controls::Rr_Comm2},
        {.kind = Kind::Label, .name = "Llb_SsMd4", .parent = "Rr_Comm2", .left = 70, .top = 380, .width = 100, .height = 20, .text = "Setlists", .fore = ui::White, .font = Caption, .bind = &Controls::Llb_SsMd4},
        {.kind = Kind::Label, .name = "Llb_SsMd5", .parent = "Rr_Comm2", .left = 440, .top = 380, .width = 154, .height = 20, .text = "Songs In Setlist", .fore = ui::White, .font = Caption, .bind = &Controls::Llb_SsMd5},
        {.kind = Kind::Label, .name = "Llb_SsMd6", .parent = "Rr_Comm2", .left = 810, .top = 380, .width = 148, .height = 20, .text = "Available Songs", .fore = ui::White, .font = Caption, .bind = &Controls::Llb_SsMd6},
        {.kind = Kind::Label, .name = "Llb_SsSm3", .parent = "Rr_Comm2", .left = 428, .top = 606, .width = 80, .height = 20, .text = "Setlist Title", .fore = ui::White, .font = Caption, .align = Align::Right, .bind = &Controls::Llb_SsSm3},
        {.kind = Kind::List, .name = "Lbx_SsSet", .parent = "Rr_Comm2", .left = 40, .top = 405, .width = 340, .height = 225, .font = Fixed, .extra = {.columns = 2, .columnWidths = "100", .dragRows = true, .hint = HelpSetlists}, .bind = &Controls::Lbx_SsSet},
        {.kind = Kind::List, .name = "Lbx_SsSngInSet", .parent = "Rr_Comm2", .left = 410, .top = 405, .width = 340, .height = 174, .font = Fixed, .extra = {.columns = 2, .columnWidths = "75", .dragRows = true, .hint = HelpSongSlots}, .bind = &Controls::Lbx_SsSngInSet},
        {.kind = Kind::List, .name = "Lbx_SsAvSng", .parent = "Rr_Comm2", .left = 780, .top = 405, .width = 340, .height = 225, .font = Fixed, .extra = {.columns = 2, .columnWidths = "100", .hint = HelpAvailableSongs}, .bind = &Controls::Lbx_SsAvSng},
        {.kind = Kind::Label, .name = "Label2", .parent = "Rr_Comm2", .left = 1004, .top = 380, .width = 100, .height = 20, .text = "Double-click", .fore = ui::White, .font = Note, .align = Align::Right, .bind = &Controls::Label2},
        {.kind = Kind::TextField, .name = "Txf_SsSetTtl", .parent = "Rr_Comm2", .left = 527, .top = 606, .width = 184, .height = 22, .back = ui::White, .fore = ui::Black, .font = Fixed, .align = Align::Centre, .extra = SetlistTitleField, .bind = &Controls::Txf_SsSetTtl},

        // Created off: the main window switches them off before anything shows, and a
        // running copy timer must not wait on a copy nobody asked for.
        {.kind = Kind::Timer, .name = "Tmr_CopySng", .extra = {.period = 50, .timer = ui::TimerMode::Off}, .bind = &Controls::Tmr_CopySng},
        {.kind = Kind::Timer, .name = "Tmr_CopySet", .extra = {.period = 50, .timer = ui::TimerMode::Off}, .bind = &Controls::Tmr_CopySet},
    };
    // clang-format on
}

} // namespace SongLayout
