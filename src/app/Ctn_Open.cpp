#include "app/Ctn_Open.h"

#include "ui/Form.h"

Ctn_Open::Ctn_Open(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ctn_Open1"));
    setFocusPolicy(Qt::NoFocus);
    resize(OpenLayout::ScreenWidth, OpenLayout::ScreenHeight);
    ui::setBackgroundColor(this, ui::colour(ui::Black));

    ui::Form form(this);
    const auto rows = OpenLayout::rows();
    form.build(std::span<const ui::Row>(rows));
    form.bind(m_c);
    // The screen reacts to nothing: no hand cursor over the dots.
    for (ui::Oval* dot : m_c.Oval)
        dot->unsetCursor();
}

Ctn_Open::~Ctn_Open() = default;
