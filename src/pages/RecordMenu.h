#pragma once
// The context menu of the lists whose rows are whole records: presets, songs,
// setlists and switches. Each offers the same four items and each item does the same
// kind of thing on its record, so the items and which action an item runs are
// decided here once; a page says only what its four actions are.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace RecordMenu {

// The items for connection state `state` (ConnectDevice), in menu order. Reading or
// writing one record needs a unit in normal mode, so only then are they offered.
QStringList items(std::int64_t state);

// What the items do to the page's record.
struct Actions {
    std::function<void()> read;
    std::function<void()> write;
    std::function<void()> setDefault;
    std::function<void()> copy;
};

// Runs the action of the chosen item; a text that is none of the four runs nothing.
void act(const QString& item, const Actions& actions);

} // namespace RecordMenu
