// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Every reader of files that come from outside, fed with arbitrary bytes. The same
// readers serve the fuzzers (built with clang, scripts/fuzz) and the replay of their
// corpora under the normal build (tests/data/fuzz/<name>/).
namespace FuzzReaders {

struct Reader
{
    const char *name;
    // Reads `bytes` as that reader's file; false when a promise of the reader broke (a
    // save that loses what was read, an offset outside the text). Crashes and hangs are
    // the other failures.
    bool (*read)(const QByteArray &bytes);
};

const std::vector<Reader> &all();
const Reader *find(const QString &name);

// Points the per-user folders at a private scratch folder below `scratch` and keeps it as
// the readers' working folder. Call once before reading.
void prepare(const QString &scratch);

} // namespace FuzzReaders
