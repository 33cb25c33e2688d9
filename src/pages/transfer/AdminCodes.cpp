/*
 * Checks, stores and clears the two administrator codes in an INI settings file. Each call opens a
 * fresh QSettings through openSettings. That uses the path given to setAdminSettingsFile if one
 * was set, otherwise the user-scope file named by the application's organisation and name. Each
 * code has two keys, its prefix followed by Salt or Hash. A check hashes the stored salt followed
 * by the typed text and compares the hex result with the stored hash through sameBytes.
 */
#include "pages/transfer/AdminCodes.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSettings>

#include <memory>

namespace transfer {

namespace {

// An empty path means the default user-scope location is used.
QString& overridePath() {
    static QString path;
    return path;
}

QSettings* openSettings() {
    // The caller owns the returned object, and each caller here holds it in a unique_ptr.
    if (!overridePath().isEmpty()) return new QSettings(overridePath(), QSettings::IniFormat);
    // The program's own organisation and application names, as the application object sets them.
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                         QCoreApplication::applicationName());
}

QString prefix(AdminCode which) {
    return which == AdminCode::Dump ? QStringLiteral("admin/dumpCode") : QStringLiteral("admin/serviceCode");
}

QByteArray hashOf(const QString& salt, const QString& code) {
    return QCryptographicHash::hash((salt + code).toUtf8(), QCryptographicHash::Sha256).toHex();
}

// Compares every byte so the time taken says nothing about where two hashes differ.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    // Hashes of different lengths are rejected at once. The equal-length loop ORs every byte's XOR
    // into diff, so diff stays 0 only when all bytes match.
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

void setAdminSettingsFile(const QString& path) {
    overridePath() = path;
}

QString adminSettingsFile() {
    std::unique_ptr<QSettings> s(openSettings());
    return s->fileName();
}

bool adminCodeMatches(AdminCode which, const QString& text) {
    std::unique_ptr<QSettings> s(openSettings());
    const QString salt = s->value(prefix(which) + QStringLiteral("Salt")).toString();
    // Trimming and lower-casing let a hand-edited hash with spaces or upper-case hex still compare
    // equal to the lower-case hex that toHex gives.
    const QByteArray stored =
        s->value(prefix(which) + QStringLiteral("Hash")).toString().trimmed().toLower().toLatin1();
    // A SHA-256 written in hex is 64 characters, so a missing or empty key fails here before any
    // hashing.
    if (stored.size() != 64) return false; // not set (or not a SHA-256): matches no text
    return sameBytes(hashOf(salt, text), stored);
}

void storeAdminCode(AdminCode which, const QString& code) {
    std::unique_ptr<QSettings> s(openSettings());
    QByteArray saltBytes;
    // Sixteen bytes from the system random generator become a 32-character hex salt. That text is
    // stored and hashed exactly as adminCodeMatches later reads it back.
    for (int i = 0; i < 16; ++i)
        saltBytes.append(static_cast<char>(QRandomGenerator::system()->bounded(256)));
    const QString salt = QString::fromLatin1(saltBytes.toHex());
    s->setValue(prefix(which) + QStringLiteral("Salt"), salt);
    s->setValue(prefix(which) + QStringLiteral("Hash"), QString::fromLatin1(hashOf(salt, code)));
    // Writing at once lets the next call, which opens its own QSettings, see the new keys.
    s->sync();
}

void clearAdminCode(AdminCode which) {
    std::unique_ptr<QSettings> s(openSettings());
    s->remove(prefix(which) + QStringLiteral("Salt"));
    // Both keys go, so the length test in adminCodeMatches fails and no text matches until a code
    // is stored again.
    s->remove(prefix(which) + QStringLiteral("Hash"));
    s->sync();
}

} // namespace transfer
