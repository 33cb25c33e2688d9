#pragma once
// Checks of a layout table as a whole that every page's table must pass: each
// control inside the area it may use and inside its frame, frames before what they
// hold, no name twice, and no two controls on top of each other unless one holds
// the other or they lie on different pages of a page panel (one page shows at a
// time); and the look attributes (font size and style, alignment, transparency)
// a table gives its rows.
#include "ui/Form.h"

#include <QHash>
#include <QRect>
#include <QTest>

#include <span>

namespace layoutchecks {

inline QRect rectOf(const ui::Row& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

// Fails the running test at the first row that breaks the rule.
inline void controlsLieInsideTheirFrames(std::span<const ui::Row> rows, const QRect& area) {
    QHash<QString, QRect> placed;
    for (const auto& r : rows) {
        if (r.kind == ui::Kind::Timer) continue;
        QVERIFY2(!placed.contains(r.name), qPrintable(r.name + " twice"));
        QVERIFY2(area.contains(rectOf(r)), qPrintable(r.name + " leaves the area it may use"));
        if (!r.parent.isEmpty()) {
            QVERIFY2(placed.contains(r.parent), qPrintable(r.name + " before its frame"));
            QVERIFY2(placed[r.parent].contains(rectOf(r)), qPrintable(r.name + " leaves " + r.parent));
        }
        placed.insert(r.name, rectOf(r));
    }
}

inline void noTwoControlsOverlap(std::span<const ui::Row> rows) {
    QHash<QString, QString> parentOf;
    QHash<QString, ui::Kind> kindOf;
    for (const auto& r : rows) {
        parentOf.insert(r.name, r.parent);
        kindOf.insert(r.name, r.kind);
    }
    auto onOtherPages = [&](const ui::Row& a, const ui::Row& b) {
        return a.parent == b.parent && kindOf.value(a.parent) == ui::Kind::PagePanel &&
               a.extra.page != b.extra.page;
    };
    auto holds = [&](const QString& frame, QString name) {
        while (!name.isEmpty()) {
            name = parentOf.value(name);
            if (name == frame) return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const auto &a = rows[i], &b = rows[j];
            if (a.kind == ui::Kind::Timer || b.kind == ui::Kind::Timer) continue;
            if (holds(a.name, b.name) || holds(b.name, a.name) || onOtherPages(a, b)) continue;
            QVERIFY2(!rectOf(a).intersects(rectOf(b)), qPrintable(a.name + " overlaps " + b.name));
        }
}

// The look columns of a `_data` table: one row per control, with what the table
// gives it (size 0: the family's default size).
inline void lookColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("transparent");
}

inline void look(const char* name, int size, bool bold, bool italic, ui::Align align, bool transparent) {
    QTest::newRow(name) << QString::fromLatin1(name) << size << bold << italic << int(align) << transparent;
}

// Compares the current `_data` row with the row of that name in `rows`.
inline void rowLooksAsGiven(std::span<const ui::Row> rows) {
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(int, align);
    QFETCH(bool, transparent);
    for (const auto& r : rows) {
        if (r.name != name) continue;
        QCOMPARE(r.font.size, size);
        QCOMPARE(r.font.bold, bold);
        QCOMPARE(r.font.italic, italic);
        QCOMPARE(int(r.align), align);
        QCOMPARE(r.extra.transparent, transparent);
        return;
    }
    QFAIL(qPrintable(name + " is not in the table"));
}

} // namespace layoutchecks
