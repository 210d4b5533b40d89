// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>

#include <memory>

class QTemporaryDir;

// Files written only to be shown in a browser (a page that has no file yet). Each gets a
// fresh name in a private folder (mode 0700) made on first use; the folder and every file
// in it are removed when this object goes (a browser may read a file long after the
// command that wrote it).
class PreviewTempFiles
{
public:
    PreviewTempFiles();
    ~PreviewTempFiles();

    // Writes `bytes` into a new file ending in `suffix` (".html"); its full name.
    Result<QString> write(const QByteArray &bytes, const QString &suffix);
    QString folder() const;   // empty before the first file

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    int m_count = 0;
};
