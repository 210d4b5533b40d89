// SPDX-License-Identifier: GPL-3.0-or-later
// The template store and the New file dialog's finish.
#include "WizardTestHost.h"

#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"
#include "workshop/wizards/TemplateStore.h"
#include "workshop/wizards/newfile.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A template folder for HTML in the test's program folder.
QString htmlFolder()
{
    // The folder is wiped and recreated on every call, so each test sees only the templates it
    // writes itself.
    const QString folder = ProgramDir() + u"templates/HTML/"_s;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

// Writes a page and a description .ini with the same base name. completeBaseName cuts only the
// last extension.
void writeTemplate(const QString &folder, const QString &file, const QByteArray &ini)
{
    TestSupport::writeAll(folder + file, "<HTML></HTML>\r\n");
    TestSupport::writeAll(folder + QFileInfo(file).completeBaseName() + u".ini"_s, ini);
}

TEST(TemplateStore, ListsDescribedTemplatesInNameOrder)
{
    WizardTestHost host;
    const QString folder = htmlFolder();
    // Only files with a matching .ini are listed, so undescribed.htm and notes.txt are skipped and
    // three entries remain. They are sorted by base name, .klw marks a wizard, and the picture is
    // resolved inside the folder.
    writeTemplate(folder, u"b_page.html"_s, "[TEMPLATE]\r\ninfo=Page B\r\nauthor=Tarvo\r\npicture=b.png\r\n");
    writeTemplate(folder, u"a_wizard.klw"_s, "[TEMPLATE]\r\ninfo=Wizard\r\n");
    // A picture path that climbs out of the template folder gives an empty picture and is kept
    // only as refusedPicture.
    writeTemplate(folder, u"c_evil.htm"_s, "[TEMPLATE]\r\npicture=../../../etc/passwd\r\n");
    TestSupport::writeAll(folder + u"undescribed.htm"_s, "x");
    TestSupport::writeAll(folder + u"notes.txt"_s, "x");
    const QList<TemplateEntry> list = TemplateStore::list(host.settings().Owner.FileTypes, 0);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].baseName, u"a_wizard"_s);
    EXPECT_TRUE(list[0].wizard);
    EXPECT_EQ(list[1].info, u"Page B"_s);
    EXPECT_EQ(list[1].author, u"Tarvo"_s);
    EXPECT_EQ(list[1].picture, folder + u"b.png"_s);
    EXPECT_TRUE(list[2].picture.isEmpty());
    EXPECT_EQ(list[2].refusedPicture, u"../../../etc/passwd"_s);
}

TEST(TemplateStore, AssociatedFilesOnlyFromTheTemplateFolder)
{
    WizardTestHost host;
    const QString folder = htmlFolder();
    // Of the four resources, only the one that exists inside the folder is kept. The absolute path
    // is refused, while the empty entry and the missing file are dropped without a report. The
    // count matches the entries, so the file is not damaged.
    writeTemplate(folder, u"logo.htm"_s,
                  "[TEMPLATE]\r\ninfo=x\r\n[RES]\r\nrescount=4\r\nres0=logo.gif\r\nres1=\r\n"
                  "res2=/etc/hostname\r\nres3=missing.gif\r\n");
    TestSupport::writeAll(folder + u"logo.gif"_s, "GIF");
    const TemplateEntry entry = TemplateStore::list(host.settings().Owner.FileTypes, 0).value(0);
    const TemplateStore::Associated assoc = TemplateStore::associatedFiles(entry);
    EXPECT_EQ(assoc.kept, QStringList{folder + u"logo.gif"_s});
    EXPECT_EQ(assoc.refused, QStringList{u"/etc/hostname"_s});
    EXPECT_FALSE(assoc.damaged);
}

// A huge resource count costs nothing: only the resources the file holds are looked at,
// and the damage is told when the file is made.
TEST(TemplateStore, HugeResourceCountIsBoundedAndReported)
{
    WizardTestHost host;
    const QString folder = htmlFolder();
    // The count is far larger than the entries the file holds. Only res0 is read, and the mismatch
    // marks the file as damaged.
    writeTemplate(folder, u"huge.htm"_s,
                  "[TEMPLATE]\r\ninfo=x\r\n[RES]\r\nrescount=2147483647\r\nres0=logo.gif\r\n");
    TestSupport::writeAll(folder + u"logo.gif"_s, "GIF");
    const TemplateEntry entry = TemplateStore::list(host.settings().Owner.FileTypes, 0).value(0);
    const TemplateStore::Associated assoc = TemplateStore::associatedFiles(entry);
    EXPECT_EQ(assoc.kept, QStringList{folder + u"logo.gif"_s});
    EXPECT_TRUE(assoc.damaged);

    const QString target = TestSupport::freshDir(u"huge-count"_s);
    // The third field is false and a target folder is given, so the file is made on disk outside
    // any project.
    NewFileAnswers a{0, entry, false, -1, -1, {}, target, u"page"_s, u"htm"_s};
    ASSERT_TRUE(FinishNewFile(a, host));
    EXPECT_EQ(TestSupport::readAll(target + u"logo.gif"_s), "GIF");
    const QStringList texts = host.scripted.texts();
    ASSERT_EQ(texts.size(), 1);
    // The single message shown while making the file names the template's .ini path.
    EXPECT_TRUE(texts.first().contains(entry.iniPath)) << texts.first().toStdString();
}

TEST(NewFileName, ExtensionOnlyWhenMissing)
{
    // A name that already has an extension keeps it, even when it differs from the default.
    EXPECT_EQ(NewFileName(u"index.html"_s, u"htm"_s), u"index.html"_s);
    EXPECT_EQ(NewFileName(u"untitled"_s, u"htm"_s), u"untitled.htm"_s);
}

class NewFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = htmlFolder();
        // The second resource leads outside the template folder, so each test here also sees a
        // refusal report.
        writeTemplate(folder, u"page.htm"_s,
                      "[TEMPLATE]\r\ninfo=x\r\n[RES]\r\nrescount=2\r\nres0=logo.gif\r\nres1=../x.gif\r\n");
        TestSupport::writeAll(folder + u"logo.gif"_s, "GIF");
        entry = TemplateStore::list(host.settings().Owner.FileTypes, 0).value(0);
    }
    WizardTestHost host;
    QString folder;
    TemplateEntry entry;
};

TEST_F(NewFileTest, AnywhereAsksBeforeReplacingAndCopiesAssociatedFiles)
{
    const QString target = TestSupport::freshDir(u"anywhere"_s);
    TestSupport::writeAll(target + u"untitled.htm"_s, "mine");
    NewFileAnswers a{0, entry, false, -1, -1, {}, target, u"untitled"_s, u"htm"_s};
    // No to replacing leaves the existing file as it was, and FinishNewFile returns nothing.
    host.scripted.queueAnswer(AskAnswer::No);
    EXPECT_FALSE(FinishNewFile(a, host));
    EXPECT_EQ(TestSupport::readAll(target + u"untitled.htm"_s), "mine");
    host.scripted.queueAnswer(AskAnswer::Yes);
    // Yes overwrites the file with the template, copies the kept resource, reports the refused one
    // and opens the new page.
    ASSERT_TRUE(FinishNewFile(a, host));
    EXPECT_EQ(TestSupport::readAll(target + u"untitled.htm"_s), "<HTML></HTML>\r\n");
    EXPECT_EQ(TestSupport::readAll(target + u"logo.gif"_s), "GIF");
    EXPECT_TRUE(host.scripted.texts().contains(u"Files outside the template's folder are not copied:\n../x.gif"_s));
    EXPECT_EQ(host.openPages, QStringList{target + u"untitled.htm"_s});
    host.scripted.shown.clear();
    // Now the target is open in a page, so it is refused with a message instead of the replace
    // question.
    EXPECT_FALSE(FinishNewFile(a, host));   // open in a page now
    EXPECT_EQ(host.scripted.texts().value(0), u"The file "_s + target + u"untitled.htm is already open."_s);
}

TEST_F(NewFileTest, IntoProjectAddsUnitAndRefusesBadNames)
{
    const QString dir = TestSupport::freshDir(u"proj"_s);
    TProject &project = host.makeProject(dir);
    NewFileAnswers a{0, entry, true, -1, -1, {}, {}, u"page"_s, u"htm"_s};
    // The root index is still -1, so the dialog asks for a valid file name.
    EXPECT_FALSE(FinishNewFile(a, host));
    EXPECT_EQ(host.scripted.texts().last(), u"Enter a valid file name before going on."_s);
    a.rootIndex = 0;
    a.name = u"../../escape"_s;
    // A name that climbs out of the root is refused, and nothing is written outside it.
    EXPECT_FALSE(FinishNewFile(a, host));
    EXPECT_FALSE(QFileInfo::exists(dir + u"escape.htm"_s));
    a.name = u"page"_s;
    // This No answers the question about associated files. The page is still made and added as an
    // open unit in the root's folder.
    host.scripted.queueAnswer(AskAnswer::No);   // associated files
    ASSERT_TRUE(FinishNewFile(a, host));
    ASSERT_EQ(project.GetRoot(0)->NumUnits(), 1);
    const TUnit *unit = project.GetRoot(0)->unit(0);
    EXPECT_EQ(unit->Path, dir + u"MainRoot/page.htm"_s);
    EXPECT_TRUE(unit->IsOpen);
    EXPECT_TRUE(QFileInfo::exists(unit->Path));
    // The project tree gains a node for the new unit.
    EXPECT_EQ(host.treeNodes, QStringList{u"page.htm"_s});
    // A file on disk the project does not list is not replaced without asking.
    TestSupport::writeAll(dir + u"MainRoot/other.htm"_s, "keep");
    a.name = u"other"_s;
    host.scripted.queueAnswer(AskAnswer::No);
    // An unlisted file already on disk triggers the replace question, and No leaves it unchanged.
    EXPECT_FALSE(FinishNewFile(a, host));
    EXPECT_EQ(TestSupport::readAll(dir + u"MainRoot/other.htm"_s), "keep");
}

TEST_F(NewFileTest, ImageIntoProjectOpensNoPage)
{
    const QString dir = TestSupport::freshDir(u"img"_s);
    TProject &project = host.makeProject(dir);
    // With first field 11, the new unit is left closed and no page is opened. The queued No
    // answers the associated-files question.
    NewFileAnswers a{11, entry, true, 0, -1, {}, {}, u"pic.png"_s, u"jpg"_s};
    host.scripted.queueAnswer(AskAnswer::No);
    ASSERT_TRUE(FinishNewFile(a, host));
    EXPECT_FALSE(project.GetRoot(0)->unit(0)->IsOpen);
    EXPECT_TRUE(host.openPages.isEmpty());
}

TEST_F(NewFileTest, WizardTemplateHandsTheJobToTheHeaderWizard)
{
    writeTemplate(folder, u"wiz.klw"_s, "[TEMPLATE]\r\ninfo=w\r\n");
    const TemplateEntry wizard = TemplateStore::describe(folder + u"wiz.klw"_s, folder);
    const QString target = TestSupport::freshDir(u"wiz"_s);
    // A .klw template makes no file. It returns a job for the header wizard whose target joins
    // folder, name and extension.
    const auto outcome = FinishNewFile({0, wizard, false, -1, -1, {}, target, u"a"_s, u"htm"_s}, host);
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(outcome->wizardJob);
    EXPECT_EQ(outcome->wizardJob->target, target + u"a.htm"_s);
    EXPECT_FALSE(QFileInfo::exists(target + u"a.htm"_s));
}

} // namespace
