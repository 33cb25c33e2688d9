#pragma once
// The help line's hover rule, shared by every page: while the mouse is over a
// control that has a hint, the help line shows it; leaving the control empties the
// line, whatever text it holds by then. The pointer leaves it by any way: moved off,
// a dialog opened over it, its window deactivated, or the control hidden.
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace ui {

// Where a hint goes: the help line's text is set to it (an empty text clears the line).
using HintLine = std::function<void(const QString&)>;

// Works for any widget (lists, text fields, ovals, bevel buttons ...). Attaching
// again replaces the control's hint. Nothing happens once the control is gone.
void attachHint(QWidget* control, HintLine helpLine, const QString& hint);
// The same for a help line that is a label; nothing happens once it is gone.
void attachHint(QWidget* control, QLabel* helpLine, const QString& hint);

} // namespace ui
