// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

// The bytes of one file, read whole: small files into memory, large ones mapped (so a
// search touches only the pages it reads and copies nothing). Move-only.
class FileBytes
{
public:
    FileBytes() = default;
    FileBytes(FileBytes &&other) noexcept;
    FileBytes &operator=(FileBytes &&other) noexcept;
    ~FileBytes();

    // A path that does not exist or is no regular file gives `missing`; one that cannot be
    // read fails with a message naming it.
    static Result<FileBytes> read(const QString &path);
    bool missing() const { return m_missing; }
    // Valid while this object lives.
    const QByteArray &bytes() const { return m_bytes; }

private:
    void release();

    QByteArray m_bytes;
    void *m_map = nullptr;
    qsizetype m_mapSize = 0;
    bool m_missing = false;
};
