#include "ui/Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStyleFactory>

namespace ui {

QFont makeFont(Family family, int size, bool bold, bool italic) {
    QFont f;
    switch (family) {
    case Family::Default:
    case Family::System: {
        // The layouts were measured with a narrow sans-serif; the usual desktop default
        // (DejaVu Sans) is wide enough to cut captions off at their fixed widths, so a
        // face with those metrics is preferred where it is installed.
        static const bool hasNarrowSans =
            QFontDatabase::families().contains(QStringLiteral("Liberation Sans"));
        f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        if (hasNarrowSans) {
            f.setFamilies({QStringLiteral("Liberation Sans")});
            f.setStyleHint(QFont::SansSerif);
        }
        break;
    }
    case Family::Consolas:
    case Family::MenuFixed: {
        static const QStringList installed = QFontDatabase::families();
        static const bool hasConsolas = installed.contains(QStringLiteral("Consolas"));
        static const bool hasLookAlike = installed.contains(QStringLiteral("Inconsolata"));
        if (hasConsolas) {
            f = QFont(QStringLiteral("Consolas"));
        } else if (family == Family::MenuFixed && hasLookAlike) {
            f = QFont(QStringLiteral("Inconsolata"));
        } else {
            f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        }
        f.setStyleHint(QFont::Monospace);
        f.setFixedPitch(true);
        break;
    }
    }
    if (size > 0) f.setPixelSize(size);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

namespace {

// Every role in every colour group: black windows with white text, white text fields
// and pop-up menus with black text, grey text on disabled controls.
QPalette lookPalette() {
    const QColor black = colour(Black);
    const QColor white = colour(White);
    const QColor grey = colour(0x7F7F7F);
    const QColor buttonFace = colour(0xE0E0E0);

    QPalette p;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, black);
        p.setColor(group, QPalette::WindowText, disabled ? grey : white);
        p.setColor(group, QPalette::Base, white);
        p.setColor(group, QPalette::AlternateBase, colour(0xF0F0F0));
        p.setColor(group, QPalette::Text, disabled ? grey : black);
        p.setColor(group, QPalette::PlaceholderText, grey);
        p.setColor(group, QPalette::Button, buttonFace);
        p.setColor(group, QPalette::ButtonText, disabled ? grey : black);
        p.setColor(group, QPalette::BrightText, white);
        p.setColor(group, QPalette::Highlight, colour(SelectedBlue));
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::Link, colour(SelectedBlue));
        p.setColor(group, QPalette::LinkVisited, colour(SelectedBlue));
        p.setColor(group, QPalette::ToolTipBase, white);
        p.setColor(group, QPalette::ToolTipText, black);
        p.setColor(group, QPalette::Light, colour(0xFFFFFF));
        p.setColor(group, QPalette::Midlight, colour(0xC0C0C0));
        p.setColor(group, QPalette::Mid, colour(0x808080));
        p.setColor(group, QPalette::Dark, colour(0x404040));
        p.setColor(group, QPalette::Shadow, black);
    }
    return p;
}

} // namespace

QPalette popupListPalette() {
    // Depending on the style the rows are drawn as menu items, on the window roles, or
    // as view items, on the text-field roles: the window roles take the field's colours.
    QPalette p = lookPalette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, p.color(group, QPalette::Base));
        p.setColor(group, QPalette::WindowText, p.color(group, QPalette::Text));
    }
    return p;
}

void applyLook(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(lookPalette());
}

} // namespace ui
