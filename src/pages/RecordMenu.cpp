/*
 * Builds the record context menu and runs the chosen item. act compares the chosen text against
 * the same strings items offers, so each item runs exactly its page's action.
 */
#include "pages/RecordMenu.h"

#include "link/LinkHost.h"

namespace RecordMenu {

namespace {

const QString ReadItem = QStringLiteral("Read from ZQK-35M");
const QString WriteItem = QStringLiteral("Write to ZQK-35M");
const QString DefaultItem = QStringLiteral("Set to Default");
const QString CopyItem = QStringLiteral("Copy to");

} // namespace

QStringList items(std::int64_t state) {
    QStringList list;
    // Read and Write come first and appear only in normal mode. Default and Copy are always
    // offered.
    if (state == devlink::NormalMode) list << ReadItem << WriteItem;
    list << DefaultItem << CopyItem;
    return list;
}

void act(const QString& item, const Actions& actions) {
    if (item == CopyItem) {
        actions.copy();
    } else if (item == DefaultItem) {
        actions.setDefault();
    } else if (item == ReadItem) {
        actions.read();
    } else if (item == WriteItem) {
        actions.write();
    }
}

} // namespace RecordMenu
