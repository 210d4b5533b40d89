// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Conversions between Windows-1251 and the other Cyrillic code pages, the Latin/Russian
// keyboard layouts, and charset names to code-page numbers.
//
// The byte conversions change only the letters (and, for code page 866, a few signs) of
// their code page; every other byte is copied, so a text keeps its length and bytes below
// 0x80 never change. None of them can fail.

QByteArray Koi8RToWin(const QByteArray &bytes);
QByteArray WinToKoi8R(const QByteArray &bytes);
QByteArray Koi8UToWin(const QByteArray &bytes);
QByteArray WinToKoi8U(const QByteArray &bytes);
QByteArray MacToWin(const QByteArray &bytes);
QByteArray WinToMac(const QByteArray &bytes);
QByteArray IsoToWin(const QByteArray &bytes);
QByteArray WinToIso(const QByteArray &bytes);
QByteArray DosToWin(const QByteArray &bytes);
QByteArray WinToDos(const QByteArray &bytes);

// Code-page numbers: 8 KOI8-R, 88 KOI8-U, 111 Mac Cyrillic, 595 ISO-8859-5, 866 code page
// 866. A positive number converts from that code page to Windows-1251, its negative from
// Windows-1251 to it; 1251, 0 and every other number return the input unchanged.
QByteArray ConvertCodePage(const QByteArray &bytes, int codePage);
// The same conversion on text: each character Windows-1251 holds is taken as its byte,
// converted, and read back as Windows-1251; other characters are left untouched.
QString ConvertCodePage(const QString &text, int codePage);

// Retypes text typed with the wrong keyboard layout: the 64 Latin-layout characters to the
// Russian letters on the same keys, and back. Other characters are copied.
QString QwertyToCyrillic(const QString &text);
QString CyrillicToQwerty(const QString &text);

// The code-page number of a charset name from a page's meta tag ("koi8-r" gives 8); a name
// not known gives 1251.
int CharsetToCodePage(const QString &charsetName);
