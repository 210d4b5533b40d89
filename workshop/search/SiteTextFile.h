// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

// A site file read for a search: its text with CR LF line ends (as pages hold it), and what
// it takes to write a changed text back as the file was: its encoding, byte-order mark and
// line ends. A file with LF line ends only (CGI scripts) keeps them; any other keeps CR LF.
struct SiteTextFile
{
    QString text;
    QByteArray encoding;
    bool bom = false;
    bool lfOnly = false;

    static Result<SiteTextFile> read(const QString &path);
    static SiteTextFile fromBytes(const QByteArray &bytes);
    // Writes `text` (CR LF line ends) atomically in the file's own form; the file keeps its
    // permissions.
    Status write(const QString &path, const QString &newText) const;
};
