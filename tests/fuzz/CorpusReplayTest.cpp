// SPDX-License-Identifier: GPL-3.0-or-later
// Every corpus of tests/data/fuzz/ through its reader: no crash, no hang, no broken promise.
#include "tests/fuzz/FuzzReaders.h"
#include "tests/support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each instance of this fixture is bound through GetParam() to one entry of FuzzReaders::all(). It
// has no state of its own.
class CorpusReplay : public ::testing::TestWithParam<FuzzReaders::Reader>
{
};

TEST_P(CorpusReplay, EveryInputReadsSafely)
{
    const FuzzReaders::Reader &reader = GetParam();
    // prepare() must come before any read, because it sets the working folder into which the
    // readers write their input files. A fresh folder per reader keeps the instances apart.
    FuzzReaders::prepare(TestSupport::freshDir(QString::fromLatin1(reader.name)));
    const QDir corpus(TestSupport::dataFile(u"fuzz/"_s + QString::fromLatin1(reader.name)));
    const QStringList inputs = corpus.entryList(QDir::Files, QDir::Name);
    // A missing or empty corpus folder fails here instead of passing with nothing read.
    ASSERT_FALSE(inputs.isEmpty()) << corpus.path().toStdString();
    for (const QString &input : inputs) {
        SCOPED_TRACE(input.toStdString());
        EXPECT_TRUE(reader.read(TestSupport::readAll(corpus.filePath(input))));
    }
}

// Each instance is named after its reader, for example
// Readers/CorpusReplay.EveryInputReadsSafely/ini.
INSTANTIATE_TEST_SUITE_P(Readers, CorpusReplay, ::testing::ValuesIn(FuzzReaders::all()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
