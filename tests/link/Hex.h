#pragma once
// "F2 0E 00 03 20 F7" -> bytes, for tables that read like the wire.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

inline std::vector<std::uint8_t> hexBytes(const QString& text) {
    const QByteArray raw = QByteArray::fromHex(text.toLatin1());
    return {raw.begin(), raw.end()};
}

inline QString toHex(std::span<const std::uint8_t> bytes) {
    QByteArray raw(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    return QString::fromLatin1(raw.toHex(' ').toUpper());
}
