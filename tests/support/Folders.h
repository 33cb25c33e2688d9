#pragma once
// What a start left in a folder of the row's: the rows that give a start a relative
// runtime or temporary folder make it a working folder holding one empty folder,
// "below", for the value to name, and look that nothing else appears there.
#include <QDir>
#include <QString>
#include <QStringList>

inline bool holdsNothing(const QString& folder) {
    return QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Whether the working folder still holds "below" alone, and that empty.
inline bool holdsBelowAlone(const QString& work) {
    return QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) ==
               QStringList{QStringLiteral("below")} &&
           holdsNothing(work + QStringLiteral("/below"));
}
