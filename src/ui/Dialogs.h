#pragma once
// Every modal question the editor asks goes through these functions: message
// boxes with the Windows styles, the file dialogs and the context menus. In the
// program they show real Qt dialogs; while a DialogScript exists they are answered
// from its queue and recorded instead, so no test ever blocks on a modal window.
// Under the offscreen platform (the test runs) a box with no script is a fatal
// error, never a hang.
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace ui {

// Message-box styles, with the Windows numbers the program uses.
inline constexpr int MsgPlain = 0;            // text and OK, no icon
inline constexpr int MsgWarning = 48;         // exclamation, OK
inline constexpr int MsgWarningOkCancel = 49; // exclamation, OK and Cancel
inline constexpr int MsgInformation = 64;     // information, OK
// Answers, as the Windows message box gives them.
inline constexpr int MsgOk = 1;
inline constexpr int MsgCancel = 2;

// Shows `text` in a box of `style` (an unknown style is shown as plain) and returns
// MsgOk or MsgCancel. Closing a 49 box any other way answers MsgCancel; the other
// styles always answer MsgOk.
int msgBox(const QString& text, int style = MsgPlain, const QString& title = QString());

// A box shown with no title carries the program's name, as the desktop names the
// program; without one the window system would show the executable's file name.
void setProgramTitle(const QString& name);
QString boxTitle(const QString& title);

// File dialogs with a type filter such as "Zrd File (*.zrd)". They return the chosen
// path, or an empty string when the user cancels.
QString openFileDialog(const QString& filter, QWidget* parent = nullptr);
QString saveFileDialog(const QString& filter, const QString& suggestedName = QString(),
                       QWidget* parent = nullptr);

// The type a save dialog adds to a name typed without one: "zrd" for
// "Zrd File (*.zrd)"; empty when the filter names none.
QString defaultSuffix(const QString& filter);

// Shows a context menu of `items` at `globalPos`; returns the chosen item's text,
// or an empty string when the menu is dismissed.
QString chooseFromMenu(const QStringList& items, const QPoint& globalPos, QWidget* parent = nullptr);

// Scripted answers and a record of everything shown. While an instance exists it
// replaces the real dialogs (instances nest; the newest one answers).
//  - Boxes that only have OK (styles 0, 48, 64) are recorded and answered MsgOk
//    without taking an answer from the queue.
//  - A 49 box, a file dialog or a menu takes the next answer; a missing answer or
//    one of the wrong kind (or a menu pick that the menu does not hold) is a fatal
//    error naming what was shown.
class DialogScript {
  public:
    enum class Kind { Message, OpenFile, SaveFile, Menu };

    struct Shown {
        Kind kind = Kind::Message;
        int style = 0;     // Message
        QString text;      // Message: its text; file dialogs: the filter
        QString title;     // Message: its title; SaveFile: the suggested name
        QStringList items; // Menu
    };

    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // Answers for 49 boxes.
    void answerOk();
    void answerCancel();
    // Answers for the file dialogs: a path, or "cancel".
    void answerFile(const QString& path);
    void answerFileCancel();
    // Answers for menus: the item to pick by its text, or dismiss the menu.
    void answerMenu(const QString& itemText);
    void answerMenuDismiss();
    // Runs `action` once, while the next dialog of any kind is open (before it is
    // answered), where the real dialog's event loop would run timers and other events.
    void whileNextShown(std::function<void()> action);

    const QList<Shown>& shown() const { return m_shown; }
    // Texts of the message boxes shown, in order.
    QStringList messages() const;
    // Answers and a whileNextShown action that no dialog took.
    int unusedAnswers() const { return int(m_answers.size()) + (m_whileShown ? 1 : 0); }
    void clearShown() { m_shown.clear(); }

    // Used by the functions above; not for callers.
    static DialogScript* current();
    int takeMessage(const QString& text, int style, const QString& title);
    QString takeFile(Kind kind, const QString& filter, const QString& suggested);
    QString takeMenu(const QStringList& items);

  private:
    struct Answer {
        Kind kind;
        int button = 0;
        QString value;
        bool cancel = false;
    };
    Answer next(Kind kind, const QString& what);

    void shownNow(const Shown& shown);

    QList<Answer> m_answers;
    QList<Shown> m_shown;
    std::function<void()> m_whileShown;
    DialogScript* m_previous = nullptr;
};

} // namespace ui
