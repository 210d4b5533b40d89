// SPDX-License-Identifier: GPL-3.0-or-later
// The project wizard over a site that exists: one step, the folder as it is, nothing
// written into it unless a start page is asked for.
#include "../WizardTestHost.h"
#include "WindowDriver.h"

#include "tests/support/TestSupport.h"
#include "tests/workshop/sitedisk/SiteFixture.h"
#include "workshop/wizards/ui/TNewProjForm.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace WindowDriver;

namespace {

TEST(NewProjAdoptWindow, ExistingFolderWithASecondRootInOneStep)
{
    WizardTestHost host;
    // copySiteFixture gives a parent folder that contains site. A sibling cgi-bin folder with one
    // script is added here to serve as the second root.
    const QString parent = copySiteFixture(u"wizard"_s);
    const QString site = parent + u"site"_s;
    QDir().mkpath(parent + u"cgi-bin"_s);
    TestSupport::writeAll(parent + u"cgi-bin/form.pl"_s, "print 1;\n");
    // Checksums of the whole parent folder are taken before the wizard runs, so any file it writes
    // or changes would show up in the comparison.
    const auto before = checksums(parent);

    TNewProjForm form(host);
    form.show();
    // SecondRootEd appears only once ExistingChk is checked. The same switch disables StorePathChk
    // and turns the wizard into a single step that ends with Finish.
    EXPECT_FALSE(control<QWidget>(&form, u"SecondRootEd"_s)->isVisible());
    check(&form, u"ExistingChk"_s, true);
    EXPECT_TRUE(control<QWidget>(&form, u"SecondRootEd"_s)->isVisible());
    EXPECT_FALSE(control<QCheckBox>(&form, u"StorePathChk"_s)->isEnabled());
    EXPECT_EQ(control<QPushButton>(&form, u"NextBtn"_s)->text(), u"&Finish"_s);
    setText(&form, u"DirEd"_s, site);
    setText(&form, u"SecondRootEd"_s, parent + u"cgi-bin"_s);
    // The placeholder is derived from the folder: site becomes site.klp next to it in the parent
    // folder.
    EXPECT_EQ(control<QLineEdit>(&form, u"FilenameEd"_s)->placeholderText(), parent + u"site.klp"_s);
    grab(&form, u"newproj_existing"_s);
    click(&form, u"NextBtn"_s);

    ASSERT_TRUE(host.openProject_) << host.scripted.texts().join(u'|').toStdString();
    const TProject &project = *host.openProject_;
    EXPECT_EQ(project.FileName, parent + u"site.klp"_s);
    EXPECT_EQ(project.Alias, u"site"_s);
    ASSERT_EQ(project.NumRoots(), 2);
    // The first root holds seven units and the second holds the single cgi-bin script.
    EXPECT_EQ(project.GetRoot(0)->NumUnits(), 7);
    EXPECT_EQ(project.GetRoot(1)->RootType, 2);
    EXPECT_EQ(project.GetRoot(1)->NumUnits(), 1);
    // What was left out was told once, with the reason.
    ASSERT_EQ(host.scripted.texts().size(), 1);
    EXPECT_TRUE(host.scripted.texts().first().contains(u"link-outside.txt"_s));
    // Only the project file was written (and the copy the loader keeps of it), beside the site.
    auto after = checksums(parent);
    EXPECT_TRUE(after.remove(u"site.klp"_s));
    // The backup copy is removed without asserting that it exists, so the checks pass whether or
    // not the loader wrote it.
    after.remove(u"Backup_of_site.klp"_s);
    EXPECT_EQ(after.keys(), before.keys());
    // Besides the project file, every file is unchanged: the same names with the same checksums.
    EXPECT_TRUE(after == before);
}

TEST(NewProjAdoptWindow, StartPageNeverReplacesOneWithoutAsking)
{
    WizardTestHost host;
    const QString parent = copySiteFixture(u"startpage"_s);
    // The folder is given with a trailing slash.
    const QString site = parent + u"site/"_s;
    TestSupport::writeAll(site + u"index.htm"_s, "<p>mine</p>\n");

    TNewProjForm form(host);
    form.show();
    check(&form, u"ExistingChk"_s, true);
    setText(&form, u"DirEd"_s, site);
    setText(&form, u"FilenameEd"_s, u"named"_s);
    check(&form, u"StartPageChk"_s, true);
    host.scripted.queueAnswer(AskAnswer::No);   // keep my index.htm
    click(&form, u"NextBtn"_s);

    ASSERT_TRUE(host.openProject_) << host.scripted.texts().join(u'|').toStdString();
    // The overwrite question names the full path of the existing index.htm.
    EXPECT_EQ(host.scripted.texts().first(), u"Overwrite the existing file "_s + site + u"index.htm?"_s);
    EXPECT_EQ(TestSupport::readAll(site + u"index.htm"_s), "<p>mine</p>\n");
    // A bare name in FilenameEd becomes named.klp in the parent folder, next to the site.
    EXPECT_EQ(host.openProject_->FileName, parent + u"named.klp"_s);
    // The kept index.htm is still registered as a unit of the first root.
    EXPECT_NE(host.openProject_->FindUnit(0, site + u"index.htm"_s), nullptr);
}

TEST(NewProjAdoptWindow, MissingFolderIsNamedAndNeverCreated)
{
    WizardTestHost host;
    // freshDir gives an empty directory, so "nothing" inside it does not exist.
    const QString missing = TestSupport::freshDir(u"missing"_s) + u"nothing"_s;
    TNewProjForm form(host);
    form.show();
    check(&form, u"ExistingChk"_s, true);
    setText(&form, u"DirEd"_s, missing);
    click(&form, u"NextBtn"_s);
    EXPECT_FALSE(host.openProject_);
    // After the error the form stays open so the folder can be corrected.
    EXPECT_TRUE(form.isVisible());
    ASSERT_FALSE(host.scripted.texts().isEmpty());
    EXPECT_TRUE(host.scripted.texts().last().contains(missing));
    EXPECT_FALSE(QFileInfo::exists(missing));
}

} // namespace
