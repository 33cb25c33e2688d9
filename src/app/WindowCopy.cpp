/*
 * Runs the modal copy-target dialog as one shared instance held in theDialog. instance() builds it
 * and fills it for Module1::CopyWhat; closing it in any way clears theDialog and schedules its
 * deletion. The user's answer leaves only through Module1 globals: CopyDone is 0 while open, 1
 * when cancelled and 2 when a copy was chosen, CopyAdd is the chosen row and CopyArea is the
 * preset part. Radio buttons set CopyArea directly, while clicks on the four labels arrive through
 * the event filter and also check the matching button. CopyWhat must be set before the first
 * instance() call, since the title and list are built only then.
 */
#include "app/WindowCopy.h"

#include "app/CopyLayout.h"
#include "model/Layout.h"
#include "model/Module1.h"
#include "pages/PageHost.h"
#include "ui/Form.h"
#include "ui/List.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

namespace PstRec = Module1::PstRec;

// The open dialog, or null. It is cleared both when a dialog finishes and when one is destroyed,
// so it never points at a deleted dialog.
WindowCopy* theDialog = nullptr;

// Target rows for each kind of record; every row starts with two spaces.
QStringList targetRows(qint64 what) {
    QStringList rows;
    switch (what) {
    // Rows are numbered from 1 with zero padding, so preset 7 shows as "  Preset.007". The two
    // extra rows follow the user presets, at indices UserPresets and UserPresets + 1.
    case CopyKind::Preset:
        for (int i = 1; i <= PstRec::UserPresets; ++i)
            rows << QStringLiteral("  Preset.%1").arg(i, 3, 10, QLatin1Char('0'));
        rows << QStringLiteral("  Preset.GLB") << QStringLiteral("  All Preset");
        break;
    case CopyKind::Song:
        for (int i = 1; i <= Module1::SngRec::Count; ++i)
            rows << QStringLiteral("  Song.%1").arg(i, 3, 10, QLatin1Char('0'));
        break;
    case CopyKind::Setlist:
        for (int i = 1; i <= Module1::SetRec::Count; ++i)
            rows << QStringLiteral("  Setlist.%1").arg(i, 2, 10, QLatin1Char('0'));
        break;
    case CopyKind::Switch:
        // Rows run page by page: with ShownSwitches switches per page, page 2, switch 3 is row
        // ShownSwitches + 2. That 0-based index is what Btn_Copy_Action stores in CopyAdd.
        for (int page = 1; page <= Module1::SwRec::ShownPages; ++page)
            for (int sw = 1; sw <= Module1::SwRec::ShownSwitches; ++sw)
                rows << QStringLiteral("  PG.%1 - SW.%2").arg(page).arg(sw);
        break;
    default:
        break;
    }
    return rows;
}

// Any kind outside the four gets the plain title, matching the empty list that targetRows gives
// it.
QString titleFor(qint64 what) {
    switch (what) {
    case CopyKind::Preset:
        return QStringLiteral("Copy to Preset");
    case CopyKind::Song:
        return QStringLiteral("Copy to Song");
    case CopyKind::Setlist:
        return QStringLiteral("Copy to Setlist");
    case CopyKind::Switch:
        return QStringLiteral("Copy to Switch");
    default:
        return QStringLiteral("Copy");
    }
}

} // namespace

WindowCopy& WindowCopy::instance() {
    // Event_Open runs only when the dialog is created. A second call while one exists leaves its
    // list, selection and CopyDone as they are.
    if (!theDialog) {
        theDialog = new WindowCopy();
        theDialog->Event_Open();
    }
    return *theDialog;
}

bool WindowCopy::exists() {
    return theDialog != nullptr;
}

void WindowCopy::closeIfOpen() {
    // The finished signal then clears theDialog and schedules the deletion.
    if (theDialog) theDialog->close();
}

WindowCopy::WindowCopy(QWidget* parent) : QDialog(parent), m_form(std::make_unique<ui::Form>(this)) {
    setObjectName(QStringLiteral("WindowCopy"));
    setWindowTitle(QStringLiteral("Copy"));
    // Only a title bar and a close button are shown; the close button reaches closeEvent, which
    // records a cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(CopyLayout::DialogWidth, CopyLayout::DialogHeight);
    setModal(true);
    ui::setBackgroundColor(this, ui::colour(ui::Black));

    const auto rows = CopyLayout::rows();
    m_form->build(std::span<const ui::Row>(rows));
    // The accessors below read the control pointers in m_c, so nothing uses them before this bind.
    m_form->bind(m_c);

    ui::List* list = Lbx_Copy();
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setRowPainter([](int, bool selected, bool) { return ui::List::sharedLook(selected); });
    list->setRequiresSelection(true);

    connect(Rb_All(), &QAbstractButton::clicked, this, &WindowCopy::Rb_All_Action);
    connect(Rb_Aud(), &QAbstractButton::clicked, this, &WindowCopy::Rb_Aud_Action);
    connect(Rb_Midi(), &QAbstractButton::clicked, this, &WindowCopy::Rb_Midi_Action);
    connect(Rb_Ttl(), &QAbstractButton::clicked, this, &WindowCopy::Rb_Ttl_Action);
    // Labels have no click signal of their own. Their mouse presses reach eventFilter, which picks
    // the matching copy area.
    for (ui::Label* label : {Label1(), Label2(), Label3(), Label4()})
        label->installEventFilter(this);
    connect(Btn_Copy(), &QAbstractButton::clicked, this, &WindowCopy::Btn_Copy_Action);
    connect(Btn_Cancel(), &QAbstractButton::clicked, this, &WindowCopy::Btn_Cancel_Action);

    // A closed dialog is dropped; the next "Copy to" builds a fresh one.
    connect(this, &QDialog::finished, this, [this] {
        // finished fires for accept, reject and close alike. deleteLater lets exec() return before
        // the object goes, which is why showModal's caller must not touch the dialog afterwards.
        if (theDialog == this) theDialog = nullptr;
        deleteLater();
    });
}

WindowCopy::~WindowCopy() {
    // Covers deletion by any other path, so theDialog never dangles.
    if (theDialog == this) theDialog = nullptr;
}

void WindowCopy::showModal() {
    exec();
}

ui::List* WindowCopy::Lbx_Copy() const {
    return m_c.Lbx_Copy;
}
ui::RoundRect* WindowCopy::Rr_PstOnly() const {
    return m_c.Rr_PstOnly;
}
ui::RadioButton* WindowCopy::Rb_All() const {
    return m_c.Rb_All;
}
ui::RadioButton* WindowCopy::Rb_Aud() const {
    return m_c.Rb_Aud;
}
ui::RadioButton* WindowCopy::Rb_Midi() const {
    return m_c.Rb_Midi;
}
ui::RadioButton* WindowCopy::Rb_Ttl() const {
    return m_c.Rb_Ttl;
}
ui::Label* WindowCopy::Label1() const {
    return m_c.Label1;
}
ui::Label* WindowCopy::Label2() const {
    return m_c.Label2;
}
ui::Label* WindowCopy::Label3() const {
    return m_c.Label3;
}
ui::Label* WindowCopy::Label4() const {
    return m_c.Label4;
}
ui::BevelButton* WindowCopy::Btn_Copy() const {
    return m_c.Btn_Copy;
}
ui::BevelButton* WindowCopy::Btn_Cancel() const {
    return m_c.Btn_Cancel;
}

void WindowCopy::Event_Open() {
    // Reset so that an answer left by an earlier dialog is not read as this one's.
    Module1::CopyDone = 0;
    setWindowTitle(titleFor(Module1::CopyWhat));
    ui::List* list = Lbx_Copy();
    list->removeAll();
    for (const QString& row : targetRows(Module1::CopyWhat))
        list->addRow({row});
    // Row 0 is preselected, so pressing Copy without a click copies to the first target.
    list->selectRow(0);
    // Only presets have parts to choose, and each open starts at the whole preset. For other kinds
    // CopyArea keeps whatever value it had.
    if (Module1::CopyWhat == CopyKind::Preset) {
        Rr_PstOnly()->show();
        Module1::CopyArea = PstRec::CopyAll;
        Rb_All()->setChecked(true);
    } else {
        Rr_PstOnly()->hide();
    }
}

void WindowCopy::chooseArea(int area) {
    Module1::CopyArea = area;
    // area doubles as an index into this array (0 checks All, 1 Audio, 2 MIDI, 3 Title), so it
    // must lie in 0..3.
    const std::array<ui::RadioButton*, 4> buttons{Rb_All(), Rb_Aud(), Rb_Midi(), Rb_Ttl()};
    buttons[std::size_t(area)]->setChecked(true);
}

// Qt has already checked the clicked radio button, so only the shared area needs setting.
void WindowCopy::Rb_All_Action() {
    Module1::CopyArea = PstRec::CopyAll;
}
void WindowCopy::Rb_Aud_Action() {
    Module1::CopyArea = PstRec::CopyAudio;
}
void WindowCopy::Rb_Midi_Action() {
    Module1::CopyArea = PstRec::CopyMidi;
}
void WindowCopy::Rb_Ttl_Action() {
    Module1::CopyArea = PstRec::CopyTitle;
}
void WindowCopy::Label1_MouseDown() {
    chooseArea(PstRec::CopyAll);
}
void WindowCopy::Label2_MouseDown() {
    chooseArea(PstRec::CopyAudio);
}
void WindowCopy::Label3_MouseDown() {
    chooseArea(PstRec::CopyMidi);
}
void WindowCopy::Label4_MouseDown() {
    chooseArea(PstRec::CopyTitle);
}

void WindowCopy::Btn_Copy_Action() {
    const int row = Lbx_Copy()->selectedRow();
    if (row < 0) {
        // No target chosen: nothing to copy.
        markCancelled();
    } else {
        // CopyAdd is the 0-based row in targetRows order; for example, "  Preset.GLB" is row
        // UserPresets.
        Module1::CopyAdd = row;
        Module1::CopyDone = 2;
    }
    // accept() closes with either answer, and finished then drops the dialog.
    accept();
}

void WindowCopy::Btn_Cancel_Action() {
    // Sets 1 directly and calls the base reject, skipping this class's override.
    Module1::CopyDone = 1;
    QDialog::reject();
}

void WindowCopy::markCancelled() {
    // A chosen copy (2) is never downgraded, so a close or reject arriving after Copy keeps the
    // answer; 0 becomes 1.
    if (Module1::CopyDone != 2) Module1::CopyDone = 1;
}

void WindowCopy::closeEvent(QCloseEvent* event) {
    // A title-bar close counts as a cancel unless Copy has already answered.
    markCancelled();
    QDialog::closeEvent(event);
}

void WindowCopy::reject() {
    // Escape reaches here through QDialog, so it also records a cancel.
    markCancelled();
    QDialog::reject();
}

bool WindowCopy::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Label1())
            Label1_MouseDown();
        else if (watched == Label2())
            Label2_MouseDown();
        else if (watched == Label3())
            Label3_MouseDown();
        else if (watched == Label4())
            Label4_MouseDown();
    }
    // Handing the event on to the base lets the press still reach the label.
    return QDialog::eventFilter(watched, event);
}
