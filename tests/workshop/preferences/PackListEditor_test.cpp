// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/preferences/PrefFixture.h"

#include "platform/IniFile.h"
#include "workshop/collections/KeyText.h"
#include "workshop/preferences/PackListEditor.h"
#include "tests/support/FileSizeLimit.h"

using namespace Qt::StringLiterals;

// Each test gets a PackListEditor over the fixture's asker and packages folder, with Reload called
// first so the list from disk is in memory. copyOfTools creates the folder if needed and copies
// the test tools.kpk into it as more.kpk. list() opens defpkg.ini anew on each call, so every read
// sees what is on disk at that moment.
class PackListTest : public PrefTest
{
protected:
    void SetUp() override
    {
        PrefTest::SetUp();
        packs = std::make_unique<PackListEditor>(asker, m_packages);
        packs->Reload();
    }

    QString copyOfTools(const QString &folder)
    {
        QDir().mkpath(folder);
        const QString path = folder + u"more.kpk"_s;
        QFile::copy(TestSupport::dataFile(u"preferences/tools.kpk"_s), path);
        return path;
    }

    IniFile list() const { return IniFile(m_packages + u"defpkg.ini"_s); }

    std::unique_ptr<PackListEditor> packs;
};

// Collection 0 shows three components, and the second is a separator named "-". Turning the
// collection off marks the editor changed, hides all its components, and writes inuse=0 to
// defpkg.ini straight away, without a separate save.
TEST_F(PackListTest, ComponentsOfCollectionsInUseOnly)
{
    const QList<int> shown = packs->ComponentsOf(0);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(packs->All().Commands.at(shown[1]).ShortName, u"-"_s);

    packs->SetInUse(0, false);
    EXPECT_TRUE(packs->Changed());
    EXPECT_TRUE(packs->ComponentsOf(0).isEmpty());
    EXPECT_EQ(list().readString(u"PACK1"_s, u"inuse"_s), u"0"_s) << "written at once";
}

// Modifying the separator returns false and leaves Changed false. After a real component is
// modified and the list reloaded from disk, the macro's \n reads back as \r\n, and Caption, which
// ComponentValues does not carry, keeps its old value "B".
TEST_F(PackListTest, ModifyWritesTheComponentButNeverASeparator)
{
    const QList<int> shown = packs->ComponentsOf(0);
    EXPECT_FALSE(packs->Modify(0, shown[1], {{}, u"x"_s, u"y"_s, u"z"_s}));
    EXPECT_FALSE(packs->Changed());

    const ComponentValues values{QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_K),
                                 u"Strong"_s, u"Make it strong"_s, u"print \"<STRONG>\"\nprint \"x\""_s};
    ASSERT_TRUE(packs->Modify(0, shown[0], values));
    EXPECT_TRUE(packs->Changed());
    packs->Reload();
    const TMyCmd &read = packs->All().Commands.at(packs->ComponentsOf(0).at(0));
    EXPECT_EQ(read.ShortName, u"Strong"_s);
    EXPECT_EQ(read.LongName, u"Make it strong"_s);
    EXPECT_EQ(read.HotKey, values.HotKey);
    EXPECT_EQ(read.Macro, u"print \"<STRONG>\"\r\nprint \"x\""_s);
    EXPECT_EQ(read.Caption, u"B"_s) << "keys not edited stay";
}

// The disk is full: nothing reaches the collection, so Modify says so and names the file.
TEST_F(PackListTest, ModifyOnAFullDiskReportsAndKeepsTheCollection)
{
    const QList<int> shown = packs->ComponentsOf(0);
    QString file = packs->All().GetPackFile(0);
    // A pack file may be stored as a bare name, in which case it is joined to the packages folder.
    if (QFileInfo(file).isRelative())
        file = m_packages + file;
    const QByteArray before = TestSupport::readAll(file);
    bool modified = true;
    {
        // The size limit is half of the file's current size and holds only inside this scope, so
        // the checks below run without it. Rewriting the collection must fail under that limit.
        TestSupport::FileSizeLimit limit(before.size() / 2);
        modified = packs->Modify(0, shown[0], {{}, u"Strong"_s, u"Long"_s, QString(100, u'x')});
    }
    EXPECT_FALSE(modified);
    EXPECT_FALSE(packs->Changed());
    // The file on disk is byte for byte unchanged, the single message names the file, and the
    // in-memory component did not take the new ShortName.
    EXPECT_EQ(TestSupport::readAll(file), before);
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_TRUE(asker.shown[0].text.contains(QFileInfo(file).fileName()))
        << asker.shown[0].text.toStdString();
    EXPECT_NE(packs->All().Commands.at(shown[0]).ShortName, u"Strong"_s);
}

// The file already lies in the packages folder, so no copy question is asked. defpkg.ini stores
// only its bare name as PACK2, while in memory the entry holds the full path. The new pack's
// index, 1, is returned.
TEST_F(PackListTest, AddingFromThePackagesFolderKeepsTheBareName)
{
    const QString path = copyOfTools(m_packages);
    asker.queueFile(path);
    const int added = packs->AddExisting();
    ASSERT_EQ(added, 1);
    EXPECT_TRUE(asker.shown.isEmpty()) << "no copy question for a file already there";
    EXPECT_EQ(list().readString(u"PACK2"_s, u"filename"_s), u"more.kpk"_s);
    EXPECT_EQ(list().readString(u"PACK2"_s, u"inuse"_s), u"1"_s) << "an added collection is in use";
    EXPECT_TRUE(packs->All().IsPackInUse(added));
    EXPECT_EQ(packs->All().GetPackFile(added), path) << "in memory the full path, as when read";
    EXPECT_EQ(packs->All().GetPackName(added), u"Tools"_s);
    EXPECT_TRUE(packs->Changed());
}

// For a file outside the packages folder, Yes to copying puts more.kpk into the packages folder.
// defpkg.ini then records the copy's full path, not a bare name.
TEST_F(PackListTest, AddingFromElsewhereCopiesOnYesAndStopsWhenOverwriteIsRefused)
{
    const QString outside = copyOfTools(m_program + u"elsewhere/"_s);
    asker.queueFile(outside);
    asker.queueAnswer(AskAnswer::Yes);
    ASSERT_EQ(packs->AddExisting(), 1);
    EXPECT_EQ(asker.texts(), QStringList{u"Copy this file to the default folder?"_s});
    const QString copy = m_packages + u"more.kpk"_s;
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(list().readString(u"PACK2"_s, u"filename"_s), copy);

    // Again: the copy exists; refusing to overwrite it abandons the addition.
    asker.shown.clear();
    asker.queueFile(outside);
    asker.queueAnswer(AskAnswer::Yes);
    asker.queueAnswer(AskAnswer::No);
    EXPECT_EQ(packs->AddExisting(), -1);
    ASSERT_EQ(asker.shown.size(), 2);
    EXPECT_EQ(asker.shown[1].text,
              u"Overwrite the existing file "_s + copy + u"?"_s);
    EXPECT_EQ(packs->All().PackCount, 2);

    // No to copying: the file is used where it lies.
    asker.queueFile(outside);
    asker.queueAnswer(AskAnswer::No);
    ASSERT_EQ(packs->AddExisting(), 2);
    EXPECT_EQ(list().readString(u"PACK3"_s, u"filename"_s), outside);
}

// No keeps the pack and returns false. Yes removes it, writes Count=0 to defpkg.ini and marks the
// editor changed, but the .kpk file is not deleted.
TEST_F(PackListTest, RemoveAsksFirst)
{
    asker.queueAnswer(AskAnswer::No);
    EXPECT_FALSE(packs->Remove(0));
    EXPECT_EQ(packs->All().PackCount, 1);
    EXPECT_EQ(asker.texts(), QStringList{u"Remove the collection \"Tools\"\nfrom this list?"_s});

    asker.queueAnswer(AskAnswer::Yes);
    EXPECT_TRUE(packs->Remove(0));
    EXPECT_EQ(packs->All().PackCount, 0);
    EXPECT_EQ(list().readInteger(u"PACKS"_s, u"Count"_s), 0);
    EXPECT_TRUE(QFile::exists(m_packages + u"tools.kpk"_s)) << "the file itself stays";
    EXPECT_TRUE(packs->Changed());
}
