#pragma once
// The program's fixed look: one style and one palette for every window, so that a
// desktop theme can never recolour the editor, and the two font families the
// layout tables name.
#include <QColor>
#include <QFont>
#include <QPalette>

class QApplication;

namespace ui {

// Colour written in the tables as 0xRRGGBB.
inline QColor colour(quint32 rrggbb) {
    return QColor::fromRgb(QRgb(0xFF000000u | (rrggbb & 0xFFFFFFu)));
}

// Colours that several windows share.
inline constexpr quint32 Black = 0x000000;
inline constexpr quint32 White = 0xFFFFFF;
inline constexpr quint32 SelectedGreen =
    0x008000; // selected list row (preset, song, switch pages, copy dialog)
inline constexpr quint32 SelectedBlue = 0x0080FF; // selected list row (global, slots pages, data viewer)
inline constexpr quint32 DragGrey = 0x4F4F4F;     // rows of a list while one of its rows is dragged
inline constexpr quint32 Available = 0x0080FF;    // button background when its action is available
inline constexpr quint32 Unavailable = 0x3F3F3F;  // caption of a button whose action is not available
inline constexpr quint32 NullCaption = 0x222222;  // caption of a pop-up menu that does not apply
// The preset page's IA lamps: border of a lamp that can be clicked and of one that
// cannot, and the fill of a lamp that is on.
inline constexpr quint32 LampBorderOn = 0xAAAAAA;
inline constexpr quint32 LampBorderOff = 0x222222;
inline constexpr quint32 LampLit = 0xFF0000;

// Font families of the layout tables.
enum class Family {
    Default,  // the platform's interface font at its own size (the table gives no font)
    System,   // the platform's interface font
    Consolas, // a fixed-pitch font ("Consolas" where installed, else the platform's fixed font)
    // The fixed-pitch face of pop-up menus: "Consolas" where installed, else the
    // Consolas-like "Inconsolata" (Debian's fonts-inconsolata), else as Consolas. The
    // platform's usual fixed font (DejaVu Sans Mono) is a fifth wider and a tenth
    // taller: it cuts nine-letter entries of the 100-pixel menus and, in the 18-pixel
    // menus, the tails of g, p and y.
    MenuFixed
};

// Sizes in the tables are the heights the controls were laid out for, so they are
// applied as pixel sizes: a size-13 caption then fits its 20-pixel label on any screen.
// Size 0 keeps the family's default size.
QFont makeFont(Family family, int size = 0, bool bold = false, bool italic = false);
inline QFont systemFont(int size = 0, bool bold = false, bool italic = false) {
    return makeFont(Family::System, size, bold, italic);
}

// The open list of a pop-up menu: black entries on white, the highlighted entry
// (under the pointer, or reached with the keys) white on the selection blue. The
// list is a window of its own that Qt gives the platform's menu colours, not the
// menu's: with the black application windows that is black on black, and a dark
// desktop theme would recolour it too. ui::PopupMenu sets these on its list instead.
QPalette popupListPalette();

// Fusion style and a complete palette (every role in every colour group): black
// windows with white text, white text fields and pop-up menus with black text,
// grey text on disabled controls. Call once, right after the QApplication exists.
void applyLook(QApplication& app);

} // namespace ui
