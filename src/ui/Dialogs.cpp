/*
 * Sends each modal question either to the newest DialogScript or to a real Qt dialog. Each
 * instance's constructor makes it the current script through a file-level pointer, and its
 * destructor restores the one it replaced. Every public function asks the script first, then
 * refuses under the offscreen platform, then opens the Qt dialog. A scripted call records what was
 * shown, runs any pending whileNextShown action, and then takes the next queued answer, whose kind
 * must fit. Boxes that only offer OK record without taking an answer.
 */
#include "ui/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>

#include <utility>

namespace ui {

namespace {

// The newest live DialogScript, or nullptr when none exists; each instance keeps the one it
// replaced in m_previous.
DialogScript* g_script = nullptr;

// Names a kind for the fatal messages in next(); every enum value has a case.
QString kindName(DialogScript::Kind kind) {
    switch (kind) {
    case DialogScript::Kind::Message:
        return QStringLiteral("message box");
    case DialogScript::Kind::OpenFile:
        return QStringLiteral("open-file dialog");
    case DialogScript::Kind::SaveFile:
        return QStringLiteral("save-file dialog");
    case DialogScript::Kind::Menu:
        return QStringLiteral("menu");
    }
    return {};
}

// Under the offscreen platform nobody can answer a modal window: stop loudly
// instead of hanging the run.
void refuseUnscripted(const QString& what) {
    // qFatal ends the process, so nothing after it runs in a test run; on other platforms this
    // returns and the real dialog opens.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        qFatal("unscripted %s (install a ui::DialogScript)", qPrintable(what));
    }
}

// QApplication::activeWindow() is null when no window of the program is active, and then the
// dialog has no parent.
QWidget* dialogParent(QWidget* parent) {
    return parent ? parent : QApplication::activeWindow();
}

} // namespace

// ---------------------------------------------------------------- real dialogs

QString defaultSuffix(const QString& filter) {
    // Finds the first "*.ext" with letters or digits after the dot: "Zrd File (*.zrd)" gives
    // "zrd", "*.tar.gz" gives "tar", and "All (*)" gives an empty string.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch m = pattern.match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

namespace {
// The function-local static starts empty, so until setProgramTitle runs, a box shown with no title
// gets an empty one.
QString& programTitle() {
    static QString name;
    return name;
}
} // namespace

void setProgramTitle(const QString& name) {
    programTitle() = name;
}

QString boxTitle(const QString& title) {
    return title.isEmpty() ? programTitle() : title;
}

int msgBox(const QString& text, int style, const QString& title) {
    if (DialogScript* s = DialogScript::current()) return s->takeMessage(text, style, title);
    refuseUnscripted(QStringLiteral("message box: ") + text);

    QMessageBox box(dialogParent(nullptr));
    box.setText(text);
    box.setWindowTitle(boxTitle(title));
    switch (style) {
    case MsgWarning:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgWarningOkCancel:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgInformation:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    // For a 49 box, Cancel, Escape or closing the window all give something other than Ok and map
    // to MsgCancel. For the other styles the result of exec is ignored.
    const int answer = box.exec();
    if (style == MsgWarningOkCancel) return answer == QMessageBox::Ok ? MsgOk : MsgCancel;
    return MsgOk;
}

QString openFileDialog(const QString& filter, QWidget* parent) {
    if (DialogScript* s = DialogScript::current())
        return s->takeFile(DialogScript::Kind::OpenFile, filter, {});
    refuseUnscripted(QStringLiteral("open-file dialog: ") + filter);
    return QFileDialog::getOpenFileName(dialogParent(parent), QString(), QString(), filter);
}

QString saveFileDialog(const QString& filter, const QString& suggestedName, QWidget* parent) {
    if (DialogScript* s = DialogScript::current())
        return s->takeFile(DialogScript::Kind::SaveFile, filter, suggestedName);
    refuseUnscripted(QStringLiteral("save-file dialog: ") + filter);
    QFileDialog dialog(dialogParent(parent), QString(), suggestedName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without its type gets it, as the filter promises.
    const QString suffix = defaultSuffix(filter);
    if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
    // A rejected dialog and an accepted one with no selected file both count as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString chooseFromMenu(const QStringList& items, const QPoint& globalPos, QWidget* parent) {
    // An empty list returns before the script is asked, so it records nothing and takes no queued
    // answer.
    if (items.isEmpty()) return {};
    if (DialogScript* s = DialogScript::current()) return s->takeMenu(items);
    refuseUnscripted(QStringLiteral("menu: ") + items.join(QStringLiteral(", ")));
    QMenu menu(parent);
    for (const QString& item : items)
        menu.addAction(item);
    // exec returns null when the menu is dismissed without a pick.
    QAction* chosen = menu.exec(globalPos);
    return chosen ? chosen->text() : QString();
}

// ---------------------------------------------------------------- DialogScript

DialogScript::DialogScript() : m_previous(g_script) {
    // Nesting works like a stack: the new instance answers until it is destroyed.
    g_script = this;
}

DialogScript::~DialogScript() {
    // Instances nest like scopes; restore whichever was current before this one.
    if (g_script == this) g_script = m_previous;
}

DialogScript* DialogScript::current() {
    return g_script;
}

void DialogScript::answerOk() {
    // The fields are kind, button, value and cancel. Only button matters for messages, so
    // answerCancel yields MsgCancel through takeMessage.
    m_answers.append({Kind::Message, MsgOk, {}, false});
}
void DialogScript::answerCancel() {
    m_answers.append({Kind::Message, MsgCancel, {}, true});
}
// Stored as OpenFile; next() also accepts this kind for a save dialog.
void DialogScript::answerFile(const QString& path) {
    m_answers.append({Kind::OpenFile, 0, path, false});
}
void DialogScript::answerFileCancel() {
    m_answers.append({Kind::OpenFile, 0, {}, true});
}
void DialogScript::answerMenu(const QString& itemText) {
    m_answers.append({Kind::Menu, 0, itemText, false});
}
void DialogScript::answerMenuDismiss() {
    m_answers.append({Kind::Menu, 0, {}, true});
}

QStringList DialogScript::messages() const {
    QStringList out;
    for (const Shown& s : m_shown)
        if (s.kind == Kind::Message) out.append(s.text);
    return out;
}

DialogScript::Answer DialogScript::next(Kind kind, const QString& what) {
    // A file answer serves both file dialogs.
    const auto fits = [kind](Kind answer) {
        if (kind == Kind::SaveFile) return answer == Kind::OpenFile;
        return answer == kind;
    };
    // Answers are taken first in, first out; running out is fatal, never a silent default.
    if (m_answers.isEmpty()) {
        qFatal("DialogScript: no answer queued for the %s \"%s\"", qPrintable(kindName(kind)),
               qPrintable(what));
    }
    if (!fits(m_answers.first().kind)) {
        qFatal("DialogScript: the next answer is for a %s, but a %s was shown: \"%s\"",
               qPrintable(kindName(m_answers.first().kind)), qPrintable(kindName(kind)), qPrintable(what));
    }
    return m_answers.takeFirst();
}

void DialogScript::whileNextShown(std::function<void()> action) {
    m_whileShown = std::move(action);
}

void DialogScript::shownNow(const Shown& shown) {
    m_shown.append(shown);
    // std::exchange clears the slot before the action runs. The action therefore runs once, and it
    // may queue a new action for the following dialog.
    if (auto action = std::exchange(m_whileShown, {})) action();
}

int DialogScript::takeMessage(const QString& text, int style, const QString& title) {
    // Recorded before the style check, so OK-only boxes still show up in shown() and messages().
    shownNow({Kind::Message, style, text, title, {}});
    if (style != MsgWarningOkCancel) return MsgOk;
    return next(Kind::Message, text).button;
}

QString DialogScript::takeFile(Kind kind, const QString& filter, const QString& suggested) {
    // For a save dialog the suggested name goes in the title field, as Shown documents.
    shownNow({kind, 0, filter, suggested, {}});
    const Answer a = next(kind, filter);
    return a.cancel ? QString() : a.value;
}

QString DialogScript::takeMenu(const QStringList& items) {
    shownNow({Kind::Menu, 0, {}, {}, items});
    const Answer a = next(Kind::Menu, items.join(QStringLiteral(", ")));
    if (a.cancel) return {};
    // QStringList::contains compares whole strings, case-sensitive, so the answer must match an
    // item's text exactly.
    if (!items.contains(a.value)) {
        qFatal("DialogScript: the menu [%s] holds no item \"%s\"",
               qPrintable(items.join(QStringLiteral(", "))), qPrintable(a.value));
    }
    return a.value;
}

} // namespace ui
