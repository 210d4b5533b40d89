// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

// Reading a site file into a page and writing a page back. The text keeps every character
// of the file (tabs, spaces, NUL characters and each line's own line end); the file is
// written back in the encoding it was read with. Writes are atomic.
struct PageFileText
{
    QString text;            // the file's own line ends
    QByteArray encoding;     // as TextFile::SiteText
    bool bom = false;
    QByteArray bytes;        // the file as read: the content of its opening copy
};

// `wrapWidth` > 1 applies the line-break rule (WrapLongLines) to the whole text.
Result<PageFileText> readPageFile(const QString &path, int wrapWidth = 0);
// Encodes and writes atomically; returns the bytes written (the new opening copy).
Result<QByteArray> writePageFile(const QString &path, const QString &text,
                                 const QByteArray &encoding, bool bom);
