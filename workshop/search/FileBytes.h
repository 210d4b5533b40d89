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
    // `room`, when given, is filled in place of new memory if it is large enough.
    static Result<FileBytes> read(const QString &path, QByteArray room = {});
    // The memory of bytes read (not mapped), for the next read; this object is left empty.
    QByteArray takeRoom();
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
