// SPDX-License-Identifier: GPL-3.0-or-later
// The root wizard and the project properties.
#include "WizardTestHost.h"

#include "tests/support/TestSupport.h"
#include "workshop/wizards/projprop.h"
#include "workshop/wizards/rootwiz.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The project made by the host already holds two roots, so the first proposal is Root_2. Each root
// created under the proposed name moves the next proposal on by one.
TEST(RootWizard, AliasProposalSkipsTakenNames)
{
    WizardTestHost host;
    TProject &project = host.makeProject(TestSupport::freshDir(u"alias"_s));
    EXPECT_EQ(ProposeRootAlias(project), u"Root_2"_s);
    RootWizAnswers a = InitialRootAnswers(project, nullptr);
    // Alias and folder get the same name, so the new root's folder matches the proposal that is
    // checked next.
    a.Alias = a.RootDir = u"Root_2"_s;
    ASSERT_TRUE(CreateRoot(project, a, host));
    // Three roots now: Root_3 is free.
    EXPECT_EQ(ProposeRootAlias(project), u"Root_3"_s);
    a.Alias = u"Root_3"_s;
    a.RootDir = u"Root_3"_s;
    ASSERT_TRUE(CreateRoot(project, a, host));
    a = InitialRootAnswers(project, nullptr);
    EXPECT_EQ(a.Alias, u"Root_4"_s);
}

TEST(RootWizard, NewRootGoesBeforeTemplateRootWithItsFolderAndSheet)
{
    WizardTestHost host;
    const QString dir = TestSupport::freshDir(u"newroot"_s);
    TProject &project = host.makeProject(dir);
    project.Decoration.CodePageName = u"KOI8-R"_s;
    RootWizAnswers a = InitialRootAnswers(project, nullptr);
    EXPECT_TRUE(a.NoDecor);
    a.Alias = u"MainRoot"_s;
    // "MainRoot" is the alias of the project's first root, so the first-page check fails and the
    // duplicate message is the last text shown through host.scripted.
    EXPECT_FALSE(CheckRootFirstPage(project, a, true, host.scripted));
    EXPECT_EQ(host.scripted.texts().last(), u"A root named \"MainRoot\" already exists."_s);
    a.Alias = u"Docs"_s;
    a.RootDir = u"../outside"_s;
    EXPECT_FALSE(CreateRoot(project, a, host));
    EXPECT_EQ(project.NumRoots(), 2);
    a.RootDir = u"docs"_s;
    a.NoDecor = false;
    // With the CSS kept in its own file and not exported, creation writes docs.css inside the new
    // root's folder and adds a tree node for it before the root's own node.
    a.decor.UseCSS = true;
    a.decor.CSSinFile = true;
    a.decor.ExportCSS = false;
    a.decor.CSSfilename = u"docs.css"_s;
    a.texts.Charset = u"KOI8-R"_s;
    // The result converts to true on success, and value() gives the new root.
    const auto made = CreateRoot(project, a, host);
    ASSERT_TRUE(made);
    EXPECT_EQ(project.NumRoots(), 3);
    // The new root takes index 1, which pushes the template root "Шаблон" to index 2.
    EXPECT_EQ(project.GetRoot(1)->Alias, u"Docs"_s);
    EXPECT_EQ(project.GetRoot(2)->Alias, u"Шаблон"_s);
    EXPECT_EQ(host.treeNodes, (QStringList{u"docs.css"_s, u"Docs"_s}));
    EXPECT_TRUE(QFileInfo(dir + u"docs"_s).isDir());
    EXPECT_TRUE(QFileInfo::exists(dir + u"docs/docs.css"_s));
    EXPECT_EQ(made.value()->Decoration.CSSFileID, 0);
    // The charset KOI8-R given in the answers is stored on the new root as code page 8.
    EXPECT_EQ(made.value()->Decoration.CodePage, 8);
    EXPECT_FALSE(QFileInfo::exists(dir + u"outside"_s));
}

TEST(RootWizard, TurningUploadOnAsksAboutFilesAndCancelStays)
{
    WizardTestHost host;
    const QString dir = TestSupport::freshDir(u"upload"_s);
    TProject &project = host.makeProject(dir);
    TProjectRoot *root = project.GetRoot(0);
    // Upload starts off, so setting a.Upload later is a real change that triggers the question
    // about existing files.
    root->Uploaded = false;
    TestSupport::writeAll(dir + u"MainRoot/a.htm"_s, "a");
    // The file is added while root 0 is not uploaded, so its unit starts as not Uploadable.
    TUnit *unit = AddFileDirectly(project, 0, {}, {}, dir + u"MainRoot/a.htm"_s, 0);
    ASSERT_TRUE(unit);
    EXPECT_FALSE(unit->Uploadable);
    RootWizAnswers a = InitialRootAnswers(project, root);
    a.Upload = true;
    // Cancel abandons the whole update: UpdateRoot returns false and the root keeps Uploaded off.
    host.scripted.queueAnswer(AskAnswer::Cancel);
    EXPECT_FALSE(UpdateRoot(project, *root, a, host));
    EXPECT_FALSE(root->Uploaded);
    // Yes both turns the root's upload on and marks the unit that already exists as Uploadable.
    host.scripted.queueAnswer(AskAnswer::Yes);
    ASSERT_TRUE(UpdateRoot(project, *root, a, host));
    EXPECT_TRUE(root->Uploaded);
    EXPECT_TRUE(unit->Uploadable);
    EXPECT_EQ(host.scripted.texts().last(), u"Mark every file of the root \""_s + root->Alias + u"\" for uploading?"_s);
}

TEST(ProjectProperties, StoresAddressFragmentsAndCharsetCodePage)
{
    WizardTestHost host;
    const QString dir = TestSupport::freshDir(u"props"_s);
    TProject &project = host.makeProject(dir);
    // The head fragment already sits in the template root's folder. The body fragment lies in a
    // separate folder outside the project.
    TestSupport::writeAll(dir + u"Шаблон/head.htm"_s, "<META>");
    const QString body = TestSupport::freshDir(u"bodyfrag"_s) + u"body.htm"_s;
    TestSupport::writeAll(body, "<P>");
    ProjPropAnswers a = InitialProjProp(project);
    a.WWW = u"http://new.example/"_s;
    // With KeyChk off, the Key text is dropped and Keywords stays empty.
    a.texts.KeyChk = false;
    a.texts.Key = u"ignored"_s;
    a.texts.DescrChk = true;
    a.texts.Descr = u"About"_s;
    a.texts.ToHead = true;
    a.texts.HeadFile = u"head.htm"_s;
    a.texts.ToBody = true;
    // The body fragment is given as a full outside path. Applying copies it into the template root
    // folder and stores only its file name in BodyIns.
    a.texts.BodyFile = body;
    a.texts.Lang = u"English"_s;
    a.texts.Charset = u"KOI8-R"_s;
    // AddCharset and CharsetOnFtp both on are stored together as AddCharset 2.
    a.texts.AddCharset = true;
    a.texts.CharsetOnFtp = true;
    ASSERT_TRUE(ApplyProjProp(project, a, host));
    EXPECT_EQ(project.ProjUrl, u"http://new.example/"_s);
    EXPECT_TRUE(project.Decoration.Keywords.isEmpty());
    EXPECT_EQ(project.Decoration.Description, u"About"_s);
    EXPECT_EQ(project.Decoration.CodePage, 8);
    EXPECT_EQ(project.Decoration.AddCharset, 2);
    EXPECT_EQ(project.Decoration.HeadIns, u"head.htm"_s);
    EXPECT_EQ(project.Decoration.BodyIns, u"body.htm"_s);
    EXPECT_EQ(TestSupport::readAll(dir + u"Шаблон/body.htm"_s), "<P>");
    EXPECT_EQ(project.GetRoot(1)->NumUnits(), 2);
    // Applying again adds no second copy of a fragment already in the template root.
    ASSERT_TRUE(ApplyProjProp(project, a, host));
    EXPECT_EQ(project.GetRoot(1)->NumUnits(), 2);
}

TEST(ProjectProperties, ApplyToAllAsksAndCancelChangesNothing)
{
    WizardTestHost host;
    TProject &project = host.makeProject(TestSupport::freshDir(u"toall"_s));
    ProjPropAnswers a = InitialProjProp(project);
    a.ProjName = u"Renamed"_s;
    a.texts.Charset = u"Windows-1251"_s;
    a.FTP.Server = u"ftp.example"_s;
    // With no answer queued, the confirmation is not granted, so nothing is applied and the alias
    // stays "Site".
    EXPECT_FALSE(ApplyProjPropToAll(project, a, host));
    EXPECT_EQ(project.Alias, u"Site"_s);
    EXPECT_EQ(host.scripted.texts().last(), u"Apply the changes to every root of the project?"_s);
    host.scripted.queueAnswer(AskAnswer::Yes);
    ASSERT_TRUE(ApplyProjPropToAll(project, a, host));
    EXPECT_EQ(project.Alias, u"Renamed"_s);
    // Once confirmed, the FTP server and charset reach every root, and the charset is kept there
    // as CodePageName.
    for (const auto &root : project.Roots()) {
        EXPECT_EQ(root->FTP.Server, u"ftp.example"_s);
        EXPECT_EQ(root->Decoration.CodePageName, u"Windows-1251"_s);
    }
}

} // namespace
