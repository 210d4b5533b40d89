// SPDX-License-Identifier: GPL-3.0-or-later
// The settings the programs share keep the names older versions stored.
#include "platform/SuiteSettings.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

// Each row pairs a store with a text or integer key, the header line expected in the hive, and the
// line expected right after it.
struct StoredName
{
    StoreKey store;
    std::variant<TextKey, IntKey> key;
    const char *section;    // the key's line in the file
    const char *valueLine;  // the value written by the test: "v" or 7
};

class SuiteSettingsNames : public ::testing::TestWithParam<StoredName>
{
};

// Each case uses a fresh hive. A value reads as its default before it is written; then a text key
// gets "v" and an integer key gets 7. The header must equal a whole line once the file is split at
// LF, so these lines must carry no CR. Strings appear as "sz:" and integers as "dword:" after the
// '='.
TEST_P(SuiteSettingsNames, WrittenUnderTheNamesOfEarlierVersions)
{
    const StoredName &c = GetParam();
    const QString hive = TestSupport::freshDir(u"suite-names"_s) + u"registry.ini"_s;
    Registry store(hive);
    ASSERT_TRUE(store.openKey(c.store.path(), true));
    // Before it is written, a value reads as its default.
    if (const auto *text = std::get_if<TextKey>(&c.key)) {
        EXPECT_EQ(ReadKey(store, *text), QString::fromUtf16(text->Default));
        ASSERT_TRUE(WriteKey(store, *text, u"v"_s).ok());
    } else {
        const IntKey &number = std::get<IntKey>(c.key);
        EXPECT_EQ(ReadKey(store, number), number.Default);
        ASSERT_TRUE(WriteKey(store, number, 7).ok());
    }

    const QList<QByteArray> lines = TestSupport::readAll(hive).split('\n');
    // indexOf gives -1 when the header is missing, and the assertion then prints the whole file.
    const qsizetype section = lines.indexOf(QByteArray(c.section));
    ASSERT_GE(section, 0) << TestSupport::readAll(hive).toStdString();
    // value() gives an empty array past the last line instead of failing.
    EXPECT_EQ(lines.value(section + 1), QByteArray(c.valueLine));
}

using namespace SuiteSettings;
// Some names repeat across stores ("path"), and the editor keys differ from each other only by a
// trailing T.
INSTANTIATE_TEST_SUITE_P(
    Shared, SuiteSettingsNames,
    ::testing::Values(
        StoredName{Workshop, WorkshopPath, "[Software\\Tarvo\\KLW3]", "Path=sz:v"},
        StoredName{Workshop, Language, "[Software\\Tarvo\\KLW3]", "Language=sz:v"},
        StoredName{Tools, CollectionEditorPath, "[Software\\Tarvo\\KLWSDK]", "path=sz:v"},
        StoredName{Tools, CollectionEditorVersion, "[Software\\Tarvo\\KLWSDK]", "version=dword:7"},
        StoredName{Tools, CollectionEditorSubVersion, "[Software\\Tarvo\\KLWSDK]", "sversion=dword:7"},
        StoredName{Tools, TemplateEditorPath, "[Software\\Tarvo\\KLWSDK]", "pathT=sz:v"},
        StoredName{Tools, TemplateEditorVersion, "[Software\\Tarvo\\KLWSDK]", "versionT=dword:7"},
        StoredName{Tools, TemplateEditorSubVersion, "[Software\\Tarvo\\KLWSDK]", "sversionT=dword:7"},
        StoredName{FtpClient, FtpClientFolder, "[Software\\Tarvo\\TarvoFTP]", "path=sz:v"},
        StoredName{Suite, NewFileLineEnds, "[Software\\Tarvo\\Weboria]", "NewFileLineEnds=dword:7"}));

TEST(SuiteSettings, AppsKeyLiesBelowTheWorkshopKey)
{
    // Apps is the sub-key "Apps" of Workshop.
    EXPECT_EQ(Apps.path(), Workshop.sub(u"Apps"_s));
    EXPECT_EQ(Workshop.path(), u"Software\\Tarvo\\KLW3"_s);
}

} // namespace
