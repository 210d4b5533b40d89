// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry of one reader, chosen when built (FUZZ_READER); see scripts/fuzz.
#include "tests/fuzz/FuzzReaders.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
const FuzzReaders::Reader *reader = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static QTemporaryDir scratch;
    FuzzReaders::prepare(scratch.path());
    reader = FuzzReaders::find(QStringLiteral(FUZZ_READER));
    if (!reader)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (!reader->read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
        std::abort();
    return 0;
}
