// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Byte <-> text conversion for the charsets sites use. Windows-1251 and UTF-8 are built in;
// other names go through the C library's iconv. Names are compared without regard to case.
namespace Charsets {

QString decodeCp1251(const QByteArray &bytes);
// Characters Windows-1251 cannot hold become '?' and clear *lossless when given.
QByteArray encodeCp1251(const QString &text, bool *lossless = nullptr);
// The Windows-1251 byte of a character, or -1 when it has none.
int cp1251Byte(char16_t ch);

// Only bytes below 0x80.
bool isAscii(QByteArrayView bytes);
bool isValidUtf8(const QByteArray &bytes);
bool isKnown(const QByteArray &charset);
// Unknown charsets decode as Windows-1251 and encode as UTF-8 (nothing is lost).
QString decode(const QByteArray &bytes, const QByteArray &charset);
QByteArray encode(const QString &text, const QByteArray &charset, bool *lossless = nullptr);

} // namespace Charsets
