// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Registry.h"
#include "setup/SetupScript.h"
#include "setup/SetupSizes.h"
#include "setup/SetupStores.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

// Each test gets a fresh folder with its own user and machine registry files, so registry lookups
// made by a script see only the keys that SetUp writes.
class ScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = freshDir(u"script"_s);
        stores = {dir + u"user.ini"_s, dir + u"machine.ini"_s};
        Registry machine(stores.localMachineHive);
        // The machine key's Path value is what the "$HKLM\...#Path$" baseroot cases resolve to.
        // The ASSERTs stop the test here if the store cannot be written, because every later
        // expectation depends on these keys.
        ASSERT_TRUE(machine.openKey(u"SOFTWARE\\Tarvo\\KLW3"_s, true));
        ASSERT_TRUE(machine.writeString(u"Path"_s, u"/opt/tarvo"_s));
        Registry user(stores.currentUserHive);
        // The user key is created empty: the CheckStr cases need only that the key exists.
        ASSERT_TRUE(user.openKey(u"Software\\Tarvo\\KLW3"_s, true));
    }

    // Writes `text` as tarvosetup.ini in the test folder and parses it with a fixed home folder,
    // so a default baseroot comes out as "/home/someone/<appname>".
    Result<TSetupScript> read(const QString &text)
    {
        writeAll(dir + u"tarvosetup.ini"_s, text.toUtf8());
        return readSetupScript(dir + u"tarvosetup.ini"_s, stores, u"/home/someone"_s);
    }

    QString dir;
    SetupStores stores;
};

} // namespace

TEST_F(ScriptTest, ReadsEveryKeyWithDefaults)
{
    const auto script = read(u"[INIT]\nappname=Weboria\nintro=\ntoolcount=2\n"
                             "VisitURL=http://example.invalid/\nShowReadme=readme.txt\n"
                             "[TOOL1]\nToolName=Workshop\nToolDesc=Main program\nDDEcount=2\n"
                             "f0=kl|Pagekiln\nf1=no bar here\nf2=bin\\ql|Quillet\n"
                             "ToolURL=http://h/x.zip\nUploadSize=5000000\nDiskUsage=1536\n"
                             "ToolDir=apps\\kl\nToolZip=kl.zip\nToolExists=1\nShortCut=kl|Pagekiln\n"
                             "Default=0\nCheckStr=HKCU\\Software\\Nothing\n"
                             "ToolSHA256=ABCDEF\n"_s);
    // Tool 2 has no [TOOL2] section, yet toolcount=2 still yields two tools, the second built from
    // defaults alone.
    ASSERT_TRUE(script) << script.error().toStdString();
    // An empty intro becomes "<appname> Setup".
    EXPECT_EQ(script->intro, u"Weboria Setup"_s);
    EXPECT_TRUE(script->douninstall);
    EXPECT_EQ(script->baseroot, u"/home/someone/Weboria"_s);
    ASSERT_EQ(script->tools.size(), 2);
    const TSoftUnit &tool = script->tools.at(0);
    // Items run from f0 through f<DDEcount>, so DDEcount=2 reads three. They are kept as written,
    // including the one with no bar.
    EXPECT_EQ(tool.items, (QStringList{u"kl|Pagekiln"_s, u"no bar here"_s, u"bin\\ql|Quillet"_s}));
    // Backslashes in ToolDir come out as slashes.
    EXPECT_EQ(tool.ToolDir, u"apps/kl"_s);
    EXPECT_EQ(tool.UploadSize, 5000000);
    EXPECT_TRUE(tool.ToolExists);
    EXPECT_FALSE(tool.Default);
    // The hash is stored in lower case, the same form that sha256Hex produces.
    EXPECT_EQ(tool.ToolSHA256, u"abcdef"_s);
    const TSoftUnit &bare = script->tools.at(1);
    EXPECT_EQ(bare.caption(), u"?"_s);
    EXPECT_EQ(bare.ToolName, QString());
    EXPECT_EQ(bare.ToolDesc, u"No description"_s);
    EXPECT_TRUE(bare.Default);
    EXPECT_FALSE(bare.ToolExists);
    // With no DDEcount, only f0 is read; it is absent, which leaves one empty item rather than an
    // empty list.
    EXPECT_EQ(bare.items, QStringList{QString()});
}

TEST_F(ScriptTest, IntroAndAppnameDefaults)
{
    // With neither key present, appname is "Unknown" while intro falls back to plain "Setup", not
    // "Unknown Setup".
    const auto script = read(u"[INIT]\ntoolcount=1\n"_s);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->appname, u"Unknown"_s);
    EXPECT_EQ(script->intro, u"Setup"_s);
}

struct BaserootCase
{
    QString baseroot;
    QString expected;   // empty: the script is refused
};

class Baseroot : public ScriptTest, public ::testing::WithParamInterface<BaserootCase>
{
};

TEST_P(Baseroot, ResolvesOrRefuses)
{
    // The parameter's text goes into [INIT] unchanged. A refusal must start with InvalidScriptText
    // and name the key.
    const auto script = read(u"[INIT]\nappname=App\ntoolcount=1\nbaseroot="_s
                             + GetParam().baseroot + u"\n"_s);
    if (GetParam().expected.isEmpty()) {
        ASSERT_FALSE(script);
        EXPECT_TRUE(script.error().startsWith(QString::fromUtf8(InvalidScriptText)));
        EXPECT_TRUE(script.error().contains(u"baseroot"_s)) << script.error().toStdString();
    } else {
        ASSERT_TRUE(script) << script.error().toStdString();
        EXPECT_EQ(script->baseroot, GetParam().expected);
    }
}

// "$ROOT\key#value$rest" becomes the registry value, a slash, then rest. For example, "/opt/tarvo"
// with "sub" gives "/opt/tarvo/sub", and an empty rest still adds the slash. Root and key match
// regardless of case. A missing key, the HKCR root, and a text without the "#value$" part are all
// refused.
INSTANTIATE_TEST_SUITE_P(
    Forms, Baseroot,
    ::testing::Values(BaserootCase{u""_s, u"/home/someone/App"_s},
                      BaserootCase{u"/srv/apps"_s, u"/srv/apps"_s},
                      BaserootCase{u"$HKLM\\SOFTWARE\\Tarvo\\KLW3#Path$sub"_s, u"/opt/tarvo/sub"_s},
                      BaserootCase{u"$hkey_local_machine\\software\\tarvo\\klw3#Path$"_s,
                                   u"/opt/tarvo/"_s},
                      BaserootCase{u"$HKLM\\SOFTWARE\\Missing#Path$sub"_s, QString()},
                      BaserootCase{u"$HKCR\\SOFTWARE\\Tarvo\\KLW3#Path$sub"_s, QString()},
                      BaserootCase{u"$HKLM\\SOFTWARE\\Tarvo\\KLW3 without value"_s, QString()}));

TEST_F(ScriptTest, RefusedScripts)
{
    // Refused: a missing file, an empty appname, and toolcount zero or absent.
    EXPECT_FALSE(readSetupScript(dir + u"absent.ini"_s, stores, u"/h"_s));
    EXPECT_FALSE(read(u"[INIT]\nappname=\ntoolcount=1\n"_s));
    EXPECT_FALSE(read(u"[INIT]\nappname=App\ntoolcount=0\n"_s));
    EXPECT_FALSE(read(u"[INIT]\nappname=App\n"_s));
    // Counts beyond what the file holds: no tools, and no work for each one it lacks.
    EXPECT_FALSE(read(u"[INIT]\nappname=App\ntoolcount=2147483647\n[TOOL1]\n"_s));
}

TEST_F(ScriptTest, ItemCountIsBoundedByTheItemsHeld)
{
    // An enormous DDEcount must not drive a loop or an allocation of that size; at most four items
    // survive, the first two as written.
    const auto script = read(u"[INIT]\nappname=App\ntoolcount=1\n"
                             "[TOOL1]\nDDEcount=2147483647\nf0=a|A\nf1=b|B\n"_s);
    ASSERT_TRUE(script);
    EXPECT_LE(script->tools.at(0).items.size(), 4);
    EXPECT_EQ(script->tools.at(0).items.mid(0, 2), (QStringList{u"a|A"_s, u"b|B"_s}));
}

TEST_F(ScriptTest, CheckStrInvertsTheDefaultWhenTheKeyExists)
{
    const auto script = read(u"[INIT]\nappname=App\ntoolcount=5\n"
                             "[TOOL1]\nCheckStr=HKCU\\Software\\Tarvo\\KLW3\n"
                             "[TOOL2]\nDefault=0\nCheckStr=HKEY_CURRENT_USER\\software\\tarvo\\klw3\n"
                             "[TOOL3]\nCheckStr=HKCU\\Software\\Absent\n"
                             "[TOOL4]\nDefault=0\nCheckStr=NOROOT\\Software\\Tarvo\\KLW3\n"
                             "[TOOL5]\nCheckStr=HKLM\\SOFTWARE\\Tarvo\\KLW3\n"_s);
    ASSERT_TRUE(script);
    // A tool is checked at start when its Default holds, inverted whenever the CheckStr key
    // exists. TOOL1 and TOOL5 find their keys, so Default true gives false. TOOL2 finds its key
    // under the long root name in lower case, so Default 0 gives true. TOOL3's key is absent and
    // TOOL4's root is unknown, so both keep their Default.
    const bool expected[] = {false, true, true, false, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(script->checkedAtStart(i, stores), expected[i]) << "tool " << i + 1;
}

TEST(ToolSizes, ListForm)
{
    // Below 1024 bytes gives no text. 1536/1024 gives "1.5kb". 5000000/1048576 = 4.768… gives
    // "4.768Mb", three decimals.
    EXPECT_EQ(toolSizeText(1023), QString());
    EXPECT_EQ(toolSizeText(1536), u"1.5kb"_s);
    EXPECT_EQ(toolSizeText(5000000), u"4.768Mb"_s);
    // A Russian run writes the Russian decimal sign, whatever the system's locale.
    TestSupport::useLanguage(UiLanguage::Russian);
    // The result is captured before switching back, so a failed expectation cannot leave Russian
    // in force for later tests.
    const QString russian = toolSizeText(5000000);
    TestSupport::useLanguage(UiLanguage::English);
    EXPECT_EQ(russian, u"4,768Mb"_s);
}
