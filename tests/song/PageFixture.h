#pragma once
// The SONG/SETLIST page as a user meets it: a fresh main window on that page, a
// simulated unit plugged in, dialogs and menus answered from a script.
#include "app/Fixture.h"
#include "app/Main.h"
#include "app/WindowCopy.h"
#include "model/Module1.h"
#include "pages/song/Ctn_Ss.h"
#include "support/ListDriver.h"
#include "support/SimDevice.h"
#include "ui/Dialogs.h"
#include "ui/List.h"
#include "ui/PopupMenu.h"

#include <QTimer>

#include <functional>
#include <memory>

namespace sstest {

struct Page {
    Main* main = nullptr;
    Ctn_Ss* page = nullptr;
    std::shared_ptr<sim::SimDevice> unit;
    std::unique_ptr<ui::DialogScript> script;

    template <class T> T* find(const char* name) const {
        T* t = main->findChild<T*>(QString::fromLatin1(name));
        if (!t) qFatal("no control %s", name);
        return t;
    }
    ui::List* list(const char* name) const { return find<ui::List>(name); }
    ui::List* songs() const { return list("Lbx_SsSng"); }
    ui::List* presetSlots() const { return list("Lbx_SsPstInSng"); }
    ui::List* availablePresets() const { return list("Lbx_SsAvPst"); }
    ui::List* setlists() const { return list("Lbx_SsSet"); }
    ui::List* songSlots() const { return list("Lbx_SsSngInSet"); }
    ui::List* availableSongs() const { return list("Lbx_SsAvSng"); }
    ui::PopupMenu* bpm() const { return find<ui::PopupMenu>("Dcb_SngBpm"); }
    ui::TextField* songTitle() const { return find<ui::TextField>("Txf_SsSngTtl"); }
    ui::TextField* setlistTitle() const { return find<ui::TextField>("Txf_SsSetTtl"); }
    QString status() const { return main->Lbl_Status()->text(); }
    QString help() const { return main->Lbl_Help()->text(); }
    const std::vector<int>& recalls() const { return unit->recalls(); }

    // The probe's tick, as the running timer would give it.
    void probe() {
        main->Tmr_Connect_Action();
        main->Tmr_Connect()->stop();
    }

    static void clickRow(ui::List* list, int row) { listdriver::clickRow(list, row); }
    static void doubleClickRow(ui::List* list, int row) { listdriver::doubleClickRow(list, row); }
    QStringList menuPick(ui::List* list, int row, const QString& item) {
        return listdriver::menuPick(*script, list, row, item);
    }

    // "Copy to" from `list`'s menu with the copy dialog answered: `target` row, -1
    // cancels, -2 leaves no row selected and presses COPY.
    void copyTo(ui::List* list, int target) {
        QTimer::singleShot(0, [target] {
            if (!WindowCopy::exists()) qFatal("the copy dialog did not open");
            auto& dialog = WindowCopy::instance();
            if (target == -1) {
                dialog.Btn_Cancel()->click();
                return;
            }
            if (target == -2)
                dialog.Lbx_Copy()->clearSelection();
            else
                dialog.Lbx_Copy()->selectRow(target);
            dialog.Btn_Copy()->click();
        });
        menuPick(list, list->selectedRow(), QStringLiteral("Copy to"));
    }

    static void drag(ui::List* list, int from, const QStringList& steps,
                     const std::function<void()>& during = {}) {
        listdriver::drag(list, from, steps, during);
    }

    // Opens the main window on the SONG/SETLIST page.
    static Page open() {
        Page p;
        p.script = std::make_unique<ui::DialogScript>();
        p.unit = sim::SimDevice::install();
        Main& m = apptest::openOn(&Main::Btn_MainSs);
        p.main = &m;
        p.page = m.Ctn_Ss1();
        p.probe();
        p.unit->clearReceived();
        return p;
    }
};

} // namespace sstest
