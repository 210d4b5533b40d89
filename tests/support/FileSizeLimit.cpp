// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FileSizeLimit.h"

#include <csignal>
#include <sys/resource.h>

namespace TestSupport {

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    // The default action of SIGXFSZ ends the process; ignoring it turns the oversized write into
    // an ordinary failing call.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is changed and saved. The hard limit is left as it is, so `bytes` must
    // not exceed it for setrlimit to take the new value.
    m_old = qint64(limit.rlim_cur);
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Rereads the limits and puts back only the saved soft limit; SIGXFSZ stays ignored after this.
FileSizeLimit::~FileSizeLimit()
{
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(m_old);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace TestSupport
