// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"
#include "platform/ScriptedAsker.h"
#include "setup/SetupStores.h"
#include "setup/ui/BgForm.h"
#include "setup/ui/ProcForm.h"
#include "tests/platform/ui/LanguageFileCheck.h"
#include "tests/setup/RecordingLauncher.h"
#include "tests/setup/SetupTestTools.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

// The script has two tools. One has its archive beside the setup (ToolExists) with DiskUsage 1536
// and is checked by default. Two is unchecked by default, has an upload size of 5000000, and has
// no archive or URL, so installing it fails.
class Wizard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setupDir = freshDir(u"wizard-setup"_s);
        // dest is left uncreated, so the cancel test can check that nothing was made.
        dest = freshDir(u"wizard-dest"_s) + u"App"_s;
        // The archive holds one executable file "prog" whose content is "p".
        SetupTestTools::writeZip(setupDir + u"one.zip"_s, {{u"prog"_s, "p", SetupTestTools::Entry::File, 0755}});
        writeAll(setupDir + u"setwell"_s, "me");
        script.appname = u"App"_s;
        script.baseroot = dest;
        script.ShowReadme = u"readme.txt"_s;
        TSoftUnit one;
        one.ToolName = u"One"_s;
        one.ToolDesc = u"The first tool"_s;
        one.ToolZip = u"one.zip"_s;
        one.ToolExists = true;
        one.DiskUsage = 1536;
        one.items = {u"prog|Prog"_s};
        TSoftUnit two;
        two.ToolName = u"Two"_s;
        two.ToolDesc = u"The second tool"_s;
        two.Default = false;
        two.UploadSize = 5000000;
        script.tools = {one, two};
        // Desktop and user registry go to fresh folders, so the wizard's links and registry
        // entries never reach the real user's.
        places = {setupDir, setupDir + u"setwell"_s, freshDir(u"wizard-desktop"_s),
                  freshDir(u"wizard-user"_s) + u"registry.ini"_s};
        // The stores share the user hive with places, so CheckStr lookups and the installer's
        // writes use one file.
        stores = {places.currentUserHive, setupDir + u"init/machine.ini"_s};
        form = std::make_unique<TProcForm>(script, places, stores, asker, launcher);
        form->show();
    }

    template <typename W>
    W *control(const char *name)
    {
        // A missing control is reported under its object name; the caller still receives null.
        W *widget = form->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QString setupDir, dest;
    TSetupScript script;
    SetupPlaces places;
    SetupStores stores;
    ScriptedAsker asker;
    RecordingLauncher launcher;
    std::unique_ptr<TProcForm> form;
};

} // namespace

TEST_F(Wizard, FirstPageListsToolsAndTheirSizes)
{
    EXPECT_EQ(form->windowTitle(), u"Setup"_s);
    EXPECT_EQ(form->page(), 1);
    auto *list = control<QListWidget>("SoftList");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    list->setCurrentRow(0);
    EXPECT_EQ(control<QLabel>("DescrLbl")->text(), u"The first tool"_s);
    // One's download size is N/A because its archive is present, and 1536 bytes of disk use give
    // "1.5kb". Two shows 4.768Mb to download and no disk-use text.
    EXPECT_EQ(control<QLabel>("DSzLbl")->text(), u"N/A"_s);
    EXPECT_EQ(control<QLabel>("USzLbl")->text(), u"1.5kb"_s);
    list->setCurrentRow(1);
    EXPECT_EQ(control<QLabel>("DescrLbl")->text(), u"The second tool"_s);
    EXPECT_EQ(control<QLabel>("DSzLbl")->text(), u"4.768Mb"_s);
    EXPECT_EQ(control<QLabel>("USzLbl")->text(), QString());
    EXPECT_TRUE(control<QCheckBox>("DChk")->isChecked());
    EXPECT_FALSE(control<QPushButton>("BackBtn")->isEnabled());
}

TEST_F(Wizard, LanguageFileNamesControlsThatExist)
{
    EXPECT_GT(CheckShippedLanguageSection(*form), 5);
}

TEST_F(Wizard, CancelAsksAndNoKeepsTheWizard)
{
    // OkBtn acts as cancel and asks first. No keeps the wizard; Yes closes it as Rejected.
    asker.queueAnswer(AskAnswer::No);
    control<QPushButton>("OkBtn")->click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(asker.texts(), QStringList{u"Installation is not finished.\nExit setup?"_s});
    asker.queueAnswer(AskAnswer::Yes);
    control<QPushButton>("OkBtn")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(QFileInfo::exists(dest));
}

TEST_F(Wizard, WalksThroughInstallationAndFinish)
{
    auto *back = control<QPushButton>("BackBtn");
    auto *forward = control<QPushButton>("FwdBtn");
    control<QListWidget>("SoftList")->setCurrentRow(0);
    // Screenshots of each page go to the scratch folder for inspection.
    form->grab().save(scratchDir() + u"procform-page1.png"_s);
    forward->click();
    form->grab().save(scratchDir() + u"procform-page2.png"_s);
    EXPECT_EQ(form->page(), 2);
    EXPECT_TRUE(back->isEnabled());
    EXPECT_EQ(control<QLineEdit>("RootEd")->text(), dest);
    EXPECT_EQ(control<QLineEdit>("ProgManEd")->text(), u"App"_s);
    back->click();
    EXPECT_EQ(form->page(), 1);
    EXPECT_FALSE(back->isEnabled());
    forward->click();
    // The second forward click installs before it returns: page 3 and the unpacked file are
    // checked right after it.
    control<QCheckBox>("ShortCutChk")->setChecked(false);
    forward->click();

    EXPECT_EQ(form->page(), 3);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(control<QLabel>("FinishLbl")->text(), u"Installation finished!"_s);
    // ReadmeChk shows because ShowReadme is set. VisitChk stays hidden because the script has no
    // VisitURL.
    EXPECT_TRUE(control<QCheckBox>("ReadmeChk")->isVisible());
    EXPECT_TRUE(control<QCheckBox>("ReadmeChk")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("VisitChk")->isVisible());
    EXPECT_EQ(forward->text(), u"&Finish!"_s);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(control<QPushButton>("OkBtn")->isEnabled());
    EXPECT_EQ(readAll(dest + u"/prog"_s), "p");
    form->grab().save(scratchDir() + u"procform-page3.png"_s);

    // Finish hands the readme, located in the setup folder, to the launcher, and opens no site.
    // The log records the menu group under DDE progman1.
    forward->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(launcher.readmes, QStringList{setupDir + u"readme.txt"_s});
    EXPECT_TRUE(launcher.opened.isEmpty());
    EXPECT_EQ(IniFile(dest + u"/install.log"_s).readString(u"DDE"_s, u"progman1"_s), u"App"_s);
    EXPECT_TRUE(QFileInfo(dest + u"/inst"_s).isExecutable());
    EXPECT_TRUE(asker.shown.isEmpty());
}

TEST_F(Wizard, FailedToolsAreNamedInsteadOfClaimingSuccess)
{
    // Checking Two, which has neither archive nor URL, makes its installation fail; the finish
    // text must then name it.
    control<QListWidget>("SoftList")->item(1)->setCheckState(Qt::Checked);
    control<QPushButton>("FwdBtn")->click();
    control<QPushButton>("FwdBtn")->click();
    const QString text = control<QLabel>("FinishLbl")->text();
    EXPECT_NE(text, u"Installation finished!"_s);
    EXPECT_TRUE(text.contains(u"Two: "_s)) << text.toStdString();
}

TEST(Background, ShowsTheIntroText)
{
    TBgForm background;
    background.setIntro(u"Weboria Setup"_s);
    background.resize(640, 400);
    background.show();
    EXPECT_EQ(background.windowTitle(), u"Tarvo Setwell"_s);
    EXPECT_EQ(background.findChild<QLabel *>(u"MainLbl"_s)->text(), u"Weboria Setup"_s);
    background.grab().save(scratchDir() + u"bgform.png"_s);
}

// "Abort" in the download window stops the transfer: no archive is left and the tool is
// named as not installed.
TEST_F(Wizard, AbortInTheDownloadWindow)
{
    const QString served = freshDir(u"wizard-served"_s);
    // Eight MiB keeps the transfer running long enough for Abort to land mid-download.
    writeAll(served + u"big.zip"_s, QByteArray(8 * 1024 * 1024, 'z'));
    SetupTestTools::HttpServer server(served);
    ASSERT_TRUE(server.running());
    script.tools[1].ToolZip = u"big.zip"_s;
    script.tools[1].ToolURL = server.url(u"big.zip"_s);
    // The form is rebuilt because the script changed after SetUp built the first one.
    form = std::make_unique<TProcForm>(script, places, stores, asker, launcher);
    form->show();
    control<QListWidget>("SoftList")->item(1)->setCheckState(Qt::Checked);
    control<QPushButton>("FwdBtn")->click();

    bool windowSeen = false;
    // The timer can fire only from an event loop that runs while the click below is still being
    // handled, which is when the download window is up. Button1 is its Abort.
    QTimer::singleShot(0, [&windowSeen] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"DownloadForm"_s && window->isVisible()) {
                windowSeen = true;
                EXPECT_EQ(window->windowTitle(), u"Download component(s). Please wait..."_s);
                window->findChild<QPushButton *>(u"Button1"_s)->click();
            }
        }
    });
    control<QPushButton>("FwdBtn")->click();
    EXPECT_TRUE(windowSeen);
    EXPECT_EQ(form->page(), 3);
    // Aborting leaves no partial archive in the setup folder, names Two as failed, and still
    // installs One.
    EXPECT_FALSE(QFileInfo::exists(setupDir + u"big.zip"_s));
    EXPECT_TRUE(control<QLabel>("FinishLbl")->text().contains(u"Two: "_s));
    EXPECT_EQ(readAll(dest + u"/prog"_s), "p");
}
