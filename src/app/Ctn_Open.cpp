#include "app/Ctn_Open.h"

#include "ui/Form.h"

namespace {

using ui::Kind;

// The dots lie on a circle of radius 20 around (580, 233), one every 30 degrees,
// numbered clockwise from the top.
constexpr int DotLeft[12] = {577, 587, 594, 597, 594, 587, 577, 567, 560, 557, 560, 567};
constexpr int DotTop[12] = {210, 213, 220, 230, 240, 247, 250, 247, 240, 230, 220, 213};

QString dotName(int n) {
    return QStringLiteral("Oval%1").arg(n);
}

} // namespace

Ctn_Open::Ctn_Open(QWidget* parent) : QWidget(parent), m_form(std::make_unique<ui::Form>(this)) {
    setObjectName(QStringLiteral("Ctn_Open1"));
    setFocusPolicy(Qt::NoFocus);
    resize(1160, 665);
    ui::setBackgroundColor(this, ui::colour(ui::Black));

    // The square only carries the dots: its fill and border are the page's black.
    // clang-format off
    m_form->add({.kind = Kind::Rect, .name = "Rectangle1", .left = 548, .top = 200, .width = 64, .height = 64, .back = ui::Black, .extra = {.border = ui::Black, .borderWidth = 1}});
    // clang-format on
    for (int n = 12; n >= 1; --n) {
        // clang-format off
        m_form->add({.kind = Kind::Oval, .name = dotName(n), .parent = "Rectangle1", .left = DotLeft[n - 1], .top = DotTop[n - 1], .width = 6, .height = 6, .back = ui::White, .extra = {.border = ui::White, .borderWidth = 1}});
        // clang-format on
        m_ovals[n - 1] = m_form->get<ui::Oval>(dotName(n));
        // The screen reacts to nothing: no hand cursor over the dots.
        m_ovals[n - 1]->unsetCursor();
    }
    // clang-format off
    m_form->add({.kind = Kind::Canvas, .name = "Velquor_Logo", .left = 480, .top = 520, .width = 200, .height = 30});
    // clang-format on
    m_rectangle = m_form->get<ui::Rect>(QStringLiteral("Rectangle1"));
    m_logo = m_form->get<ui::Canvas>(QStringLiteral("Velquor_Logo"));
}

Ctn_Open::~Ctn_Open() = default;

ui::Rect* Ctn_Open::Rectangle1() const {
    return m_rectangle;
}

ui::Oval* Ctn_Open::Oval(int n) const {
    return (n >= 1 && n <= 12) ? m_ovals[n - 1] : nullptr;
}

ui::Canvas* Ctn_Open::Velquor_Logo() const {
    return m_logo;
}
