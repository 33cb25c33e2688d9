#pragma once
// The help line's hover rule, shared by every page: while the mouse is over a
// control that has a hint, the help line shows it; leaving the control empties the
// line, whatever text it holds by then.
#include <QString>

class QLabel;
class QWidget;

namespace ui {

// Works for any widget (lists, text fields, ovals, bevel buttons ...). Attaching
// again replaces the control's hint. Nothing happens once either widget is gone.
void attachHint(QWidget* control, QLabel* helpLine, const QString& hint);

} // namespace ui
