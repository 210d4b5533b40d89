// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace TestSupport {

// While it lives, no file of this process can grow past `bytes` (RLIMIT_FSIZE, which holds
// even for root); SIGXFSZ is ignored, so a write past it fails with EFBIG: a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    qint64 m_old;
};

} // namespace TestSupport
