// SPDX-License-Identifier: GPL-3.0-or-later
// The project wizard's window driven as a user would: five steps, the page header wizard
// for each frame page, then the project on disk and as `klc show` reads it.
#include "../WizardTestHost.h"
#include "WindowDriver.h"

#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"
#include "workshop/publishing/ui/FtpSetupForm.h"
#include "workshop/wizards/ui/TFileWizForm.h"
#include "workshop/wizards/ui/TNewProjForm.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace WindowDriver;

namespace {

// The project is created through all five pages of the wizard, with three extra roots, a frameset
// and an FTP account, and is then checked on disk and through the klc tool.
TEST(NewProjWindow, AllRootsFramesetAndFtpAccount)
{
    WizardTestHost host;
    const QString dir = TestSupport::freshDir(u"window"_s) + u"MySite"_s;
    const QString frags = TestSupport::freshDir(u"wfrags"_s);
    TestSupport::writeAll(frags + u"counter.htm"_s, "<!-- counter -->\r\n");
    QDir().mkpath(ProgramDir() + u"templates"_s);
    TestSupport::writeAll(ProgramDir() + u"templates/noframes.txt"_s, "<p>No frames here.</p>\r\n");

    TNewProjForm form(host);
    form.show();
    EXPECT_EQ(form.windowTitle(), u"Project Wizard - Step 1 of 5"_s);
    // Before anything is typed, the folder field defaults to MySite in the home directory.
    EXPECT_EQ(control<QLineEdit>(&form, u"DirEd"_s)->text(), QDir::homePath() + u"/MySite"_s);
    setText(&form, u"DirEd"_s, dir);
    setText(&form, u"FilenameEd"_s, u"demo"_s);
    setText(&form, u"ProjNameEd"_s, u"Demo"_s);
    // whileModal clicks FTPBtn and fills the FTP setup dialog that opens. Its host must later show
    // up in both the project and klc's output.
    whileModal([&] { click(&form, u"FTPBtn"_s); },
               [&](QWidget *modal) {
                   auto *ftp = qobject_cast<TFtpSetupForm *>(modal);
                   ASSERT_TRUE(ftp);
                   ftp->HostEd->setText(u"ftp.demo.example"_s);
                   ftp->LoginEd->setText(u"demo"_s);
                   ftp->OkBtn->click();
               });
    grab(&form, u"newproj1"_s);
    host.scripted.queueAnswer(AskAnswer::Yes);   // create the folder
    click(&form, u"NextBtn"_s);
    // If the page did not advance, the failure message prints every text the host was asked to
    // show.
    ASSERT_EQ(form.currentPage(), 1) << host.scripted.texts().join(u'|').toStdString();
    // CgiRootChk is disabled when this page first appears. The test picks MultipleDomainsR before
    // checking it and the other two root boxes.
    EXPECT_FALSE(control<QCheckBox>(&form, u"CgiRootChk"_s)->isEnabled());
    control<QRadioButton>(&form, u"MultipleDomainsR"_s)->setChecked(true);
    for (const QString &prefix : {u"Cgi"_s, u"Ftp"_s, u"Img"_s}) {
        check(&form, prefix + u"RootChk"_s, true);
        setText(&form, prefix + u"HostEd"_s, u"http://"_s + prefix.toLower() + u".demo.example/"_s);
    }
    grab(&form, u"newproj2"_s);
    click(&form, u"NextBtn"_s);
    ASSERT_EQ(form.currentPage(), 2);
    grab(&form, u"newproj3"_s);
    click(&form, u"NextBtn"_s);
    ASSERT_EQ(form.currentPage(), 3);
    // The head fragment ends up copied to Template/counter.htm and its text appears in menu.htm.
    // The charset chosen here is written into that page as "Charset=KOI8-R".
    setText(&form, u"ToHeadFnEd"_s, frags + u"counter.htm"_s);
    check(&form, u"ToHeadChk"_s, true);
    control<QComboBox>(&form, u"CharsetNameBox"_s)->setCurrentText(u"KOI8-R"_s);
    grab(&form, u"newproj4"_s);
    click(&form, u"NextBtn"_s);
    ASSERT_EQ(form.currentPage(), 4);
    // On the last page the Next button reads Finish.
    EXPECT_EQ(control<QPushButton>(&form, u"NextBtn"_s)->text(), u"&Finish"_s);
    // Choosing a frame layout with FrameRadio2 also checks UseFramesChk.
    control<QToolButton>(&form, u"FrameRadio2"_s)->click();
    EXPECT_TRUE(control<QCheckBox>(&form, u"UseFramesChk"_s)->isChecked());
    setText(&form, u"ff1Ed"_s, u"menu.htm"_s);
    setText(&form, u"ff2Ed"_s, u"main.htm"_s);
    check(&form, u"HiddenChk"_s, true);
    setText(&form, u"ffHiddenEd"_s, u"hidden.htm"_s);
    grab(&form, u"newproj5"_s);

    // Finishing opens one modal page header wizard for each frame page. Each one is taken through
    // its steps with two clicks on its Next button, and only the first is grabbed.
    int headerWizards = 0;
    whileModal([&] { click(&form, u"NextBtn"_s); },
               [&](QWidget *modal) {
                   auto *wizard = qobject_cast<TFileWizForm *>(modal);
                   ASSERT_TRUE(wizard);
                   if (headerWizards++ == 0)
                       grab(wizard, u"filewiz_from_newproj"_s);
                   click(wizard, u"NextBtn"_s);
                   click(wizard, u"NextBtn"_s);
               });
    EXPECT_EQ(headerWizards, 3);   // menu, main, hidden; the start page is the frameset
    // host.closed shows that the wizard finished. Otherwise the host's message texts are printed.
    ASSERT_TRUE(host.closed) << host.scripted.texts().join(u'|').toStdString();
    ASSERT_TRUE(host.project());
    EXPECT_EQ(host.project()->FTP.Server, u"ftp.demo.example"_s);

    // CgiRoot, FtpRoot and ImgRoot only have to exist, while the pages, the stylesheet and the
    // copied fragment are real files.
    for (const QString &file : {u"demo.klp"_s, u"MainRoot/index.htm"_s, u"MainRoot/menu.htm"_s,
                                u"MainRoot/main.htm"_s, u"MainRoot/hidden.htm"_s,
                                u"MainRoot/default.css"_s, u"CgiRoot"_s, u"FtpRoot"_s,
                                u"ImgRoot"_s, u"Template/counter.htm"_s})
        EXPECT_TRUE(QFileInfo::exists(dir + u'/' + file)) << file.toStdString();
    EXPECT_TRUE(TestSupport::readAll(dir + u"/MainRoot/menu.htm"_s).contains("<!-- counter -->"));
    EXPECT_TRUE(TestSupport::readAll(dir + u"/MainRoot/menu.htm"_s).contains("Charset=KOI8-R"));

    QProcess klc;
    // klc show prints the project as JSON, and the test allows it 30 seconds to finish.
    klc.start(TestSupport::binDir() + u"klc"_s, {u"show"_s, dir + u"/demo.klp"_s});
    ASSERT_TRUE(klc.waitForFinished(30000));
    ASSERT_EQ(klc.exitCode(), 0) << klc.readAllStandardError().toStdString();
    const QJsonObject shown = QJsonDocument::fromJson(klc.readAllStandardOutput()).object();
    EXPECT_EQ(shown[u"FTP"_s].toObject()[u"Server"_s].toString(), u"ftp.demo.example"_s);
    EXPECT_EQ(shown[u"FrameList"_s].toArray().size(), 3);
    EXPECT_EQ(shown[u"Decoration"_s].toObject()[u"HeadIns"_s].toString(), u"counter.htm"_s);
    QStringList files;
    // This builds "Alias/Name" for every unit in every root, so the list can be compared as one
    // sorted set.
    for (const QJsonValue &root : shown[u"Roots"_s].toArray())
        for (const QJsonValue &unit : root[u"Units"_s].toArray())
            files << root[u"Alias"_s].toString() + u'/' + unit[u"Name"_s].toString();
    files.sort();
    EXPECT_EQ(files, (QStringList{u"MainRoot/default.css"_s, u"MainRoot/hidden.htm"_s,
                                  u"MainRoot/index.htm"_s, u"MainRoot/main.htm"_s,
                                  u"MainRoot/menu.htm"_s, u"Template/counter.htm"_s}));
    // There are five roots, but only MainRoot and Template hold units, six in all.
    EXPECT_EQ(shown[u"Roots"_s].toArray().size(), 5);
}

// The preview path is saved before the form is destroyed, so the test can check afterwards that
// the file was deleted.
TEST(NewProjWindow, PreviewFileIsRemovedWhenTheWizardCloses)
{
    WizardTestHost host;
    QString preview;
    {
        TNewProjForm form(host);
        form.show();
        // BrowseBtn writes a sample page and opens PreviewForm modally. Closing the preview does
        // not delete the file; the wizard's destruction does.
        whileModal([&] { click(&form, u"BrowseBtn"_s); },
                   [&](QWidget *modal) {
                       EXPECT_EQ(modal->objectName(), u"PreviewForm"_s);
                       modal->close();
                   });
        preview = form.preview().path();
        ASSERT_FALSE(preview.isEmpty());
        EXPECT_TRUE(TestSupport::readAll(preview).contains("This is a Tarvo Pagekiln sample output."));
    }
    EXPECT_FALSE(QFileInfo::exists(preview));
}

} // namespace
