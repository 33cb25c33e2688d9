#pragma once
// The PRESET page on the page rig, with its controls by name.
#include "model/Module1.h"
#include "pages/preset/Ctn_Pst.h"
#include "support/PageRig.h"

namespace psttest {

// The image's preset table, to compare what an action changed.
using PresetTable = Module1::ByteTable<801, 192>;

struct Page : pagerig::Rig<Ctn_Pst> {
    ui::List* presets() const { return list("Lbx_PstPst"); }
    ui::List* messages() const { return list("Lbx_PstMidi"); }
    ui::TextField* title() const { return field("Txf_PstPstTtl"); }

    // Right-click on a row of the preset list and pick `item` by its text.
    QStringList menuPick(int row, const QString& item) { return Rig::menuPick(presets(), row, item); }

    // "Copy to" on the shown preset with the copy dialog answered: `target` row (-1
    // cancels), part radio.
    void copyTo(int target, const char* partButton) {
        answerCopyDialog(target, partButton);
        menuPick(int(page->RowPst), QStringLiteral("Copy to"));
    }

    // Drags row `from` of the preset list through `steps`; the drag ends with `result`.
    void drag(int from, const QStringList& steps, Qt::DropAction result = Qt::MoveAction) {
        listdriver::drag(presets(), from, steps, {}, result);
    }

    static Page open() { return Rig::open<Page>(&Main::Ctn_Pst1); }
};

} // namespace psttest
