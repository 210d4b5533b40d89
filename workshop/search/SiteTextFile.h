// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

// A site file read whole: its text with CR LF line ends (as pages hold it), its encoding and
// whether it had a byte-order mark.
struct SiteTextFile
{
    QString text;
    QByteArray encoding;
    bool bom = false;

    static Result<SiteTextFile> read(const QString &path);
    static SiteTextFile fromBytes(const QByteArray &bytes);
};
