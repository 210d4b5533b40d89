// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Desktop.h"

#include "platform/ProgramDir.h"
#include "platform/ScriptedAsker.h"
#include "platform/Shell.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a help folder beside the program: a contents page, two topic pages and keywords.txt,
// which maps keywords to pages.
class HelpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString help = ProgramDir() + u"help/"_s;
        QDir().mkpath(help);
        TestSupport::writeAll(help + u"index.html"_s, "<h1>Contents</h1>");
        TestSupport::writeAll(help + u"topic7.html"_s, "<h1>Seven</h1>");
        TestSupport::writeAll(help + u"topic12.html"_s, "<h1>Twelve</h1>");
        // keywords.txt has CRLF line ends, and its three values cover the forms under test: a page
        // file name, a bare number that ends up as topic12.html, and a relative path leading out
        // of the help folder.
        TestSupport::writeAll(help + u"keywords.txt"_s,
                              "Projects=topic7.html\r\n\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB=12\r\nEvil=../secret.html\r\n");
    }
    void TearDown() override
    {
        // Deletes the help window so that the next test's helpWindow cannot find the window this
        // test left behind.
        if (QWidget *help = helpWindow())
            delete help;
    }
    static QWidget *helpWindow()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == u"HelpForm"_s)
                return widget;
        }
        return nullptr;
    }
    // Yields only the file name of the browser's current page, or empty when no help window is
    // visible, so checks compare names such as "topic7.html".
    static QString shownPage()
    {
        QWidget *help = helpWindow();
        if (!help || !help->isVisible())
            return {};
        auto *browser = help->findChild<QTextBrowser *>(u"HelpBrowser"_s);
        return browser ? QFileInfo(browser->source().toLocalFile()).fileName() : QString();
    }
};

TEST_F(HelpTest, TopicsKeywordsAndContentsShareOneWindow)
{
    Desktop::ShowHelpTopic(7);
    EXPECT_EQ(shownPage(), u"topic7.html"_s);
    QWidget *window = helpWindow();
    Desktop::ShowHelpTopic(999);   // no such page: the contents
    EXPECT_EQ(shownPage(), u"index.html"_s);
    // The lookup ignores case: "projects" finds the "Projects" line.
    EXPECT_TRUE(Desktop::HelpKeyword(u"projects"_s));
    EXPECT_EQ(shownPage(), u"topic7.html"_s);
    EXPECT_TRUE(Desktop::HelpKeyword(u"ФАЙЛ"_s));
    EXPECT_EQ(shownPage(), u"topic12.html"_s);
    // An unknown keyword still returns true; it falls back to the contents page.
    EXPECT_TRUE(Desktop::HelpKeyword(u"unknown keyword"_s));
    EXPECT_EQ(shownPage(), u"index.html"_s);
    EXPECT_TRUE(Desktop::HelpKeyword(u"Evil"_s));   // pages outside the help folder are refused
    EXPECT_EQ(shownPage(), u"index.html"_s);
    Desktop::ShowHelpContents();
    EXPECT_EQ(shownPage(), u"index.html"_s);
    // Every call above reused one window: the pointer taken after the first topic is still the
    // top-level HelpForm.
    EXPECT_EQ(helpWindow(), window);
}

TEST_F(HelpTest, NoHelpInstalledIsReported)
{
    QDir(ProgramDir() + u"help/"_s).removeRecursively();
    // With no help folder, HelpKeyword returns false, yet a help window is still created and
    // shown.
    EXPECT_FALSE(Desktop::HelpKeyword(u"Projects"_s));
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_TRUE(helpWindow()->isVisible());
}

// Stands in for the desktop's "open" of local files.
class OpenedFiles : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Named by string in setUrlHandler; QDesktopServices invokes it for file URLs in place of the
    // desktop's handler.
    void open(const QUrl &url) { urls.append(url); }
};

TEST(ShellOpen, ExistingFilesGoToTheDesktop)
{
    const QString file = TestSupport::freshDir(u"open"_s) + u"page one.html"_s;
    TestSupport::writeAll(file, "<p>x</p>");
    OpenedFiles opened;
    QDesktopServices::setUrlHandler(u"file"_s, &opened, "open");
    ScriptedAsker asker;
    const bool ok = Desktop::ShellOpen(file, asker);
    // The handler is removed right after the call and before any check, so every later test
    // reaches the real desktop again.
    QDesktopServices::unsetUrlHandler(u"file"_s);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(asker.shown.isEmpty());
    // The expected URL is also built with fromLocalFile, so the space in "page one.html" is
    // encoded identically on both sides.
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(file)});
}

TEST(ShellOpen, MissingFilesAreTold)
{
    const QString dir = TestSupport::freshDir(u"open"_s);
    ScriptedAsker asker;
    EXPECT_FALSE(Desktop::ShellOpen(dir + u"missing.html"_s, asker));
    // A missing parent folder is reported with the same "File not found" text as a missing file.
    EXPECT_FALSE(Desktop::ShellOpen(dir + u"no-folder/missing.html"_s, asker));
    EXPECT_EQ(asker.texts(), (QStringList{u"File not found: "_s + dir + u"missing.html"_s,
                                          u"File not found: "_s + dir + u"no-folder/missing.html"_s}));
    EXPECT_EQ(asker.shown[0].icon, AskIcon::Error);
}

TEST(ShellOpen, UnreadableFilesAreTold)
{
    // Root can read a file whatever its mode bits, so the access check below could not fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    const QString dir = TestSupport::freshDir(u"open"_s);
    ScriptedAsker asker;
    TestSupport::writeAll(dir + u"locked.html"_s, "x");
    ::chmod(QFile::encodeName(dir + u"locked.html"_s).constData(), 0);
    // Mode 0 leaves the file present but unreadable, so ShellOpen must report "Access denied"
    // rather than "File not found".
    EXPECT_FALSE(Desktop::ShellOpen(dir + u"locked.html"_s, asker));
    EXPECT_EQ(asker.texts().last(), u"Access denied: "_s + dir + u"locked.html"_s);
}

} // namespace

#include "DesktopTest.moc"
