// SPDX-License-Identifier: GPL-3.0-or-later
// klc hands the commands it does not carry over to klc-full, which lies beside it.
#include "workshop/cli/KlcCommand.h"

#include <cerrno>
#include <climits>
#include <string>
#include <unistd.h>

namespace {

int runFull(char **argv, QString &program)
{
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path = n > 0 ? std::string(self, size_t(n)) : std::string();
    path.resize(path.rfind('/') + 1);   // npos + 1: no folder known
    path += "klc-full";
    program = QString::fromLocal8Bit(path);
    if (n <= 0)
        return errno;
    ::execv(path.c_str(), argv);
    return errno;
}

const KlcHandOverRegistrar registrar(runFull);

} // namespace
