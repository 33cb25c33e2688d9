/*
 * Implements the picture accessors over one store that is built on first use. byName serves a kept
 * picture or reads name.png from the current folder, and it keeps only successful loads. setFolder
 * empties both the cache and the read counts.
 */
#include "app/Pictures.h"

#include <QDir>
#include <QHash>

namespace Pictures {

namespace {

struct Store {
    QString folder = QStringLiteral(":/pictures");
    QHash<QString, QPixmap> kept;
    QHash<QString, int> reads;
};

Store& store() {
    static Store s;
    return s;
}

} // namespace

QPixmap byName(const QString& name) {
    Store& s = store();
    auto it = s.kept.constFind(name);
    if (it != s.kept.constEnd()) return *it;
    // Counted before the load, so a failed read counts too: two calls for a missing file give a
    // readCount of 2.
    ++s.reads[name];
    QPixmap picture;
    // Only the one file named after the picture is ever asked for.
    if (!picture.load(QDir(s.folder).filePath(name + QStringLiteral(".png")), "PNG")) return QPixmap();
    s.kept.insert(name, picture);
    return picture;
}

#define ZQK_DEFINE_PICTURE(n)                                                                                \
    QPixmap n() {                                                                                            \
        return byName(QStringLiteral(#n));                                                                   \
    }
ZQK_PICTURES(ZQK_DEFINE_PICTURE)
#undef ZQK_DEFINE_PICTURE

const QStringList& names() {
#define ZQK_NAME_PICTURE(n) QStringLiteral(#n),
    static const QStringList all{ZQK_PICTURES(ZQK_NAME_PICTURE)};
#undef ZQK_NAME_PICTURE
    return all;
}

void setFolder(const QString& folder) {
    Store& s = store();
    s.folder = folder;
    // Cleared so that pictures from the old folder are never served after the folder changes.
    s.kept.clear();
    s.reads.clear();
}

QString folder() {
    return store().folder;
}

int readCount(const QString& name) {
    return store().reads.value(name);
}

} // namespace Pictures
