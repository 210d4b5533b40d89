// SPDX-License-Identifier: GPL-3.0-or-later
// The four browser commands: what is written, which address is shown, and with what.
#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WaitUntil.h"
#include "tests/text/PrintQString.h"
#include "tests/workshop/search/SearchFixture.h"
#include "workshop/preview/PreviewCommand.h"
#include "workshop/preview/PreviewTempFiles.h"
#include "workshop/project/DayCount.h"
#include "workshop/project/klPclasses.h"
#include "workshop/settings/SysUser.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using TestSupport::readAll;

namespace {

// Stands in for the active editor page. Each accessor returns the public field of the same role,
// so a test sets the file name, unit and root indices, modified flag and text directly.
// writeForPreview only counts its calls and reports success, and setCheckStamp keeps the day count
// it is given, so a test can see whether and when the command saved or stamped the page.
class FakePage : public PreviewPage
{
public:
    QString name;
    // The fixture sets unit and root to 0. The new-page test sets both to -1 for a page with no
    // file and no unit.
    int unit = -1;
    int root = -1;
    bool modified = false;
    QString content = u"<p>new</p>"_s;
    int writes = 0;
    // Stays 0 until setCheckStamp is called. The first test resets it to 0 to show that a run
    // through Other2 leaves it untouched.
    double stamp = 0;
    QString fileName() const override { return name; }
    int unitIndex() const override { return unit; }
    int rootIndex() const override { return root; }
    bool isModified() const override { return modified; }
    QString text() const override { return content; }
    bool writeForPreview() override
    {
        ++writes;
        return true;
    }
    void setCheckStamp(double days) override { stamp = days; }
};

// Records each call the command makes on the host instead of acting on it. It counts change-check
// skips and sends, and collects the addresses handed to the browsing window and the messages.
// sendable and windowWorks let a test choose whether sending is offered and whether the window
// accepts an address.
class FakeHost : public PreviewHost
{
public:
    FakePage *page = nullptr;
    TProject *currentProject = nullptr;
    bool sendable = false;
    int sends = 0;
    int skips = 0;
    bool windowWorks = true;
    QStringList shownInWindow;
    QStringList messages;
    PreviewPage *activePage() const override { return page; }
    TProject *project() const override { return currentProject; }
    // Counted on every call. The first test expects one call per run, including a run with no
    // active page.
    void setSkipChangeCheck() override { ++skips; }
    bool canSendFile() const override { return sendable; }
    bool sendFile() override
    {
        ++sends;
        return true;
    }
    bool showInBrowsingWindow(const QString &address) override
    {
        shownInWindow << address;
        // Returning false makes the command treat the browsing window as failed.
        // BrowsingWindowOrItsFailure relies on this to reach the error message.
        return windowWorks;
    }
    void addMessage(const QString &text) override { messages << text; }
};

// A "browser" that writes the argument it got into a file, whole once it appears.
QString recordingBrowser(const QString &folder, const QString &record)
{
    const QString script = folder + u"browser.sh"_s;
    const QByteArray target = record.toUtf8();
    // printf '%s' writes the argument with no trailing newline, so the record compares byte for
    // byte with the path or address. The rename makes the record appear only after its text is
    // complete.
    TestSupport::writeAll(script, "#!/bin/sh\nprintf '%s' \"$1\" > '" + target + ".part' && mv '" + target
                                      + ".part' '" + target + "'\n");
    // Owner read, write and execute, so the command can start the script directly as the browser
    // program.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
}

QByteArray waitForFile(const QString &path)
{
    // The browser runs as a separate process, so the record is polled for up to ten seconds. On
    // timeout the expectation fails with the path, and readAll reads whatever is there.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return QFileInfo::exists(path); }, 10s)) << path.toStdString();
    return readAll(path);
}

class PreviewTest : public ::testing::Test
{
protected:
    // Every test gets a fresh folder with its settings in hive.ini there. NCPath is the recording
    // script and OB1Path a path that is never created, so a run with Other1 takes the
    // missing-browser route. The page is the site's www/index.html as unit 0 of root 0.
    PreviewTest()
        : folder(TestSupport::freshDir(u"preview"_s)), site(u"previewsite"_s),
          settings(folder + u"hive.ini"_s)
    {
        record = folder + u"shown.txt"_s;
        settings.NCPath = recordingBrowser(folder, record);
        settings.OB1Path = folder + u"no-such-browser"_s;
        page.name = site.path(u"www/index.html"_s);
        page.unit = 0;
        page.root = 0;
        host.page = &page;
        host.currentProject = &site.project();
    }
    QString folder;
    QString record;
    SiteFixture site;
    TSysUser settings;
    FakePage page;
    FakeHost host;
    ScriptedAsker asker;
    // The temporary-file store the command uses. It is a member so that it lives exactly as long
    // as the command.
    PreviewTempFiles temp;
    // Declared last, because members are built in declaration order. Host, asker, settings and
    // temp therefore exist before the command takes them and outlive it.
    PreviewCommand command{host, asker, settings, temp};
};

TEST_F(PreviewTest, OutsideBrowserGetsTheFileWrittenOnlyWhenModified)
{
    // The page is unmodified, so the browser gets the page's own file name and writeForPreview is
    // never called. The run still calls setSkipChangeCheck once and stamps the page with the
    // current day count.
    command.run(PreviewBrowser::Netscape);
    EXPECT_EQ(waitForFile(record), page.name.toUtf8());
    EXPECT_EQ(page.writes, 0);
    EXPECT_EQ(host.skips, 1);
    EXPECT_NEAR(page.stamp, DayCount::now(), 0.001);   // Netscape: the stamp follows

    QFile::remove(record);
    page.modified = true;
    page.stamp = 0;
    settings.OB2Path = settings.NCPath;
    // Now the page is modified, and Other2 points at the same script. The page is written exactly
    // once, its stamp stays 0, and no question is asked.
    command.run(PreviewBrowser::Other2);
    EXPECT_EQ(waitForFile(record), page.name.toUtf8());
    EXPECT_EQ(page.writes, 1);
    EXPECT_EQ(page.stamp, 0);
    EXPECT_TRUE(asker.shown.isEmpty());

    host.page = nullptr;                   // no page: nothing happens
    command.run(PreviewBrowser::Netscape);
    // The skip counter still rises to 2, so setSkipChangeCheck is called even when there is no
    // page.
    EXPECT_EQ(host.skips, 2);
}

TEST_F(PreviewTest, LiveWebModeSendsUploadableFilesOrSaysWhyNot)
{
    settings.FastWeb = true;
    // FastWeb is on, but the host cannot send. The address falls back to the local path, send is
    // false, and why carries a reason.
    EXPECT_EQ(command.address(page).address, page.name);   // sending not available
    EXPECT_FALSE(command.address(page).send);
    EXPECT_FALSE(command.address(page).why.isEmpty());

    host.sendable = true;
    const PreviewCommand::Address live = command.address(page);
    EXPECT_EQ(live.address, u"http://site.example.org/index.html"_s);
    EXPECT_TRUE(live.send);
    // run sends the file once through the host and hands the browser the web address instead of
    // the path.
    command.run(PreviewBrowser::Netscape);
    EXPECT_EQ(host.sends, 1);
    EXPECT_EQ(waitForFile(record), "http://site.example.org/index.html");

    site.project().GetUnit(0, 0)->Uploadable = false;   // not marked for upload: local file
    EXPECT_EQ(command.address(page).address, page.name);
    // A unit not marked for upload falls back to the local path silently, with an empty reason.
    EXPECT_TRUE(command.address(page).why.isEmpty());
    settings.FastWeb = false;
    site.project().GetUnit(0, 0)->Uploadable = true;
    // With FastWeb off, even an uploadable unit is shown from its local path.
    EXPECT_EQ(command.address(page).address, page.name);

    host.sendable = false;
    settings.FastWeb = true;
    host.messages.clear();
    settings.IEint = true;
    command.run(PreviewBrowser::MSIE);
    EXPECT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.shownInWindow, QStringList{u"file://"_s + page.name});
}

TEST_F(PreviewTest, BrowsingWindowOrItsFailure)
{
    settings.IEint = true;
    // With IEint set there is no external program for MSIE: program returns an empty string.
    EXPECT_EQ(command.program(PreviewBrowser::MSIE), QString());
    host.windowWorks = false;
    command.run(PreviewBrowser::MSIE);
    // A window that refuses the address ends in exactly this one message through the asker.
    EXPECT_EQ(asker.texts(), QStringList{u"Error on OLE connect to Microsoft Internet Explorer\n"
                                         "Internet Explorer version 4.0 or higer requried!"_s});
    settings.IEint = false;
    settings.IEPath = u"/opt/ie"_s;
    // With IEint off, the MSIE program is IEPath as stored.
    EXPECT_EQ(command.program(PreviewBrowser::MSIE), u"/opt/ie"_s);
}

// One row of the fallback test. name becomes the generated test name through the lambda given at
// instantiation.
struct FallbackCase
{
    const char *name;
    QString program;      // "<missing>": a path that does not exist
    QString reason;       // in the question
    AskAnswer answer;
};

class PreviewFallbackTest : public PreviewTest, public ::testing::WithParamInterface<FallbackCase>
{
};

TEST_P(PreviewFallbackTest, BrowserThatIsNotThereOffersTheInternalOne)
{
    const FallbackCase &c = GetParam();
    // "<missing>" is replaced by a path in this test's fresh folder. The folder differs per test,
    // so it cannot be written into the static case table.
    settings.OB1Path = c.program == u"<missing>"_s ? folder + u"no-such-browser"_s : c.program;
    // Queued before run, which asks its question during the call.
    asker.queueAnswer(c.answer);
    command.run(PreviewBrowser::Other1);
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_EQ(asker.shown[0].icon, AskIcon::Question);
    EXPECT_TRUE(asker.shown[0].text.contains(c.reason)) << asker.shown[0].text.toStdString();
    EXPECT_TRUE(asker.shown[0].text.contains(u"internal browser"_s)) << asker.shown[0].text.toStdString();
    // Yes opens the local file in the browsing window, and No shows nothing at all.
    const QStringList expected = c.answer == AskAnswer::Yes ? QStringList{u"file://"_s + page.name} : QStringList();
    EXPECT_EQ(host.shownInWindow, expected);
    // In every case the recording script is never started, so no record appears.
    EXPECT_FALSE(QFileInfo::exists(record));
}

// The rows cover an empty program (no browser set), an absolute path that does not exist, and a
// bare name found nowhere. Only a part of the question text is matched.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewFallbackTest,
    ::testing::Values(FallbackCase{"NoneSetAccepted", QString(), u"No web browser is set"_s, AskAnswer::Yes},
                      FallbackCase{"NoneSetDeclined", QString(), u"No web browser is set"_s, AskAnswer::No},
                      FallbackCase{"MissingAccepted", u"<missing>"_s, u"no-such-browser\" cannot be started: File not found: "_s,
                                   AskAnswer::Yes},
                      FallbackCase{"NotOnPath", u"no-such-browser-anywhere"_s, u"cannot be started"_s, AskAnswer::Yes}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PreviewTest, NewPageIsShownFromAUniqueTemporaryFileRemovedAtTheEnd)
{
    page.name.clear();
    // With no file and no unit, the command has to put the page text in a temporary file.
    page.unit = page.root = -1;
    QString first;
    QString folderOfTemp;
    {
        // A store of its own in an inner block, so the test can check what its destruction
        // removes.
        PreviewTempFiles own;
        PreviewCommand preview(host, asker, settings, own);
        preview.run(PreviewBrowser::Netscape);
        // The browser receives the temporary file's path, read back from the record.
        first = QString::fromUtf8(waitForFile(record));
        QFile::remove(record);
        page.content = u"<p>second</p>"_s;
        preview.run(PreviewBrowser::Netscape);
        const QString second = QString::fromUtf8(waitForFile(record));
        EXPECT_NE(first, second);
        // The second run got a new name, and the first file still holds the earlier text instead
        // of being overwritten.
        EXPECT_EQ(readAll(first), "<p>new</p>");
        EXPECT_EQ(readAll(second), "<p>second</p>");
        folderOfTemp = own.folder();
        EXPECT_TRUE(first.startsWith(folderOfTemp));
        // The temporary folder grants no read permission to group or others.
        EXPECT_EQ(QFileInfo(folderOfTemp).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    }
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(folderOfTemp));
    // The page's own write is never used for a new page: its text goes to the temporary file only.
    EXPECT_EQ(page.writes, 0);
}

} // namespace
