// SPDX-License-Identifier: GPL-3.0-or-later
// savefile, openfile, closefile and the questions that guard where a macro may write.
#include "ConsoleFixture.h"

#include "tests/support/TestSupport.h"
#include "workshop/console/ConsoleSafety.h"
#include "workshop/console/FileMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using TestSupport::freshDir;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

// Wraps a path in double quotes so that the whole path reaches savefile or openfile as one
// argument, even when it holds spaces; for example /tmp/a b.htm becomes "/tmp/a b.htm".
QString quoted(const QString &path) { return u"\""_s + path + u"\""_s; }

// copy.htm is new and lies in the page's own folder, so no question is asked. The page's text is
// written byte for byte. The following print still runs, so the run did not end early, and its "!"
// lands in the same page, which still carries its old file name.
TEST_F(ConsoleFixture, SaveFileWritesACopyAndKeepsThePageName)
{
    const QString dir = freshDir(u"savecopy"_s);
    MemoryPage &p = page(u"<p>page</p>"_s, -1, 0, dir + u"index.htm"_s);
    const ConsoleRunResult result =
        run(u"application savefile "_s + quoted(dir + u"copy.htm"_s) + u"\nprint \"!\""_s);
    EXPECT_FALSE(result.endedEarly);
    EXPECT_EQ(readAll(dir + u"copy.htm"_s), QByteArray("<p>page</p>"));
    EXPECT_EQ(p.fileName(), dir + u"index.htm"_s);
    EXPECT_EQ(p.text(), u"<p>page</p>!"_s);
    EXPECT_TRUE(asker.shown.isEmpty());
}

// An empty quoted name means the page's own file, so "old" is replaced. The page's line break \n
// is written to disk as \r\n, so line1\nline2 becomes line1\r\nline2.
TEST_F(ConsoleFixture, SaveFileWithEmptyNameSavesThePageItself)
{
    const QString dir = freshDir(u"saveown"_s);
    writeAll(dir + u"index.htm"_s, "old");
    page(u"line1\nline2"_s, -1, 0, dir + u"index.htm"_s);
    run(u"application savefile \"\""_s);
    EXPECT_EQ(readAll(dir + u"index.htm"_s), QByteArray("line1\r\nline2"));
    EXPECT_TRUE(asker.shown.isEmpty());   // its own file needs no question
}

// Every name below ends the run early without writing and without asking. X.DLL shows that the
// check ignores case. a.bat.htm shows that a program extension in the middle of the name is
// refused as well, not only the last one.
TEST_F(ConsoleFixture, ProgramExtensionsEndTheRunWithoutWriting)
{
    const QString dir = freshDir(u"refuse"_s);
    for (const QString &name : {u"x.exe"_s, u"X.DLL"_s, u"a.bat.htm"_s, u"run.com"_s,
                                u"d.vxd"_s, u"k.sys"_s}) {
        SCOPED_TRACE(name.toStdString());
        MemoryPage &p = page({}, -1, 0, dir + u"index.htm"_s);
        const ConsoleRunResult result =
            run(u"application savefile "_s + quoted(dir + name) + u"\nprint 1"_s);
        EXPECT_TRUE(result.endedEarly);
        EXPECT_FALSE(QFile::exists(dir + name));
        // The page stays empty, which proves that the later print 1 never ran.
        EXPECT_EQ(p.text(), QString());
    }
    EXPECT_TRUE(asker.shown.isEmpty());
}

// No answer is queued for the first run, and the question is refused (see the No below). The
// refusal ends the run early and leaves "keep" on disk. The question's text must match
// FileMessages::overwrite for that path exactly.
TEST_F(ConsoleFixture, SaveFileOverAnExistingFileAsks)
{
    const QString dir = freshDir(u"overwrite"_s);
    writeAll(dir + u"other.htm"_s, "keep");
    page(u"new"_s, -1, 0, dir + u"index.htm"_s);
    const QString program = u"application savefile "_s + quoted(dir + u"other.htm"_s);

    const ConsoleRunResult refused = run(program + u"\nprint 1"_s);   // No
    EXPECT_TRUE(refused.endedEarly);
    EXPECT_EQ(readAll(dir + u"other.htm"_s), QByteArray("keep"));
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_EQ(asker.shown[0].text, FileMessages::overwrite(dir + u"other.htm"_s));

    // With Yes queued, the same program replaces the file with the page's text "new".
    asker.queueAnswer(AskAnswer::Yes);
    run(program);
    EXPECT_EQ(readAll(dir + u"other.htm"_s), QByteArray("new"));
}

// Folders from host.projectRoots, and sub-folders of the page's folder, count as places a macro
// may write without asking.
TEST_F(ConsoleFixture, SaveFileOutsideThePageAndProjectFoldersAsks)
{
    const QString pages = freshDir(u"pages"_s);
    const QString elsewhere = freshDir(u"elsewhere"_s);
    const QString root = freshDir(u"projectroot"_s);
    host.projectRoots = {root};
    page(u"text"_s, -1, 0, pages + u"index.htm"_s);

    // Inside a project root and inside a sub-folder of the page's folder: no question.
    QDir().mkpath(pages + u"sub"_s);
    run(u"application savefile "_s + quoted(root + u"a.htm"_s));
    run(u"application savefile "_s + quoted(pages + u"sub/b.htm"_s));
    EXPECT_TRUE(QFile::exists(root + u"a.htm"_s));
    EXPECT_TRUE(QFile::exists(pages + u"sub/b.htm"_s));
    EXPECT_TRUE(asker.shown.isEmpty());

    // Climbing out with "..": asks, showing the full resolved path; No refuses.
    const QString sneaky = pages + u"../"_s + QDir(elsewhere).dirName() + u"/c.htm"_s;
    run(u"application savefile "_s + quoted(sneaky));
    EXPECT_FALSE(QFile::exists(elsewhere + u"c.htm"_s));
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_TRUE(asker.shown[0].text.contains(QDir::cleanPath(elsewhere + u"c.htm"_s)))
        << asker.shown[0].text.toStdString();
    EXPECT_EQ(asker.shown[0].icon, AskIcon::Warning);

    // Only an explicit Yes lets the write go outside.
    asker.queueAnswer(AskAnswer::Yes);
    run(u"application savefile "_s + quoted(sneaky));
    EXPECT_TRUE(QFile::exists(elsewhere + u"c.htm"_s));
}

// A link planted at the name in the page's folder, dangling or not, leads the write
// outside: the question names the real place, and No writes nothing anywhere.
TEST_F(ConsoleFixture, SaveFileThroughAPlantedLinkAsksAboutTheRealPlace)
{
    const QString pages = freshDir(u"planted-pages"_s);
    const QString elsewhere = freshDir(u"planted-elsewhere"_s);
    writeAll(elsewhere + u"victim.htm"_s, "victim");
    // dangling.htm points at a file that does not exist yet, and existing.htm points at
    // victim.htm. loop1 and loop2 point at each other through relative names, so that link chain
    // never ends in a real file.
    ASSERT_TRUE(QFile::link(elsewhere + u"planted.htm"_s, pages + u"dangling.htm"_s));
    ASSERT_TRUE(QFile::link(elsewhere + u"victim.htm"_s, pages + u"existing.htm"_s));
    ASSERT_TRUE(QFile::link(u"loop2.htm"_s, pages + u"loop1.htm"_s));
    ASSERT_TRUE(QFile::link(u"loop1.htm"_s, pages + u"loop2.htm"_s));
    page(u"macro text"_s, -1, 0, pages + u"index.htm"_s);

    // The dangling link resolves to elsewhere/planted.htm, so the outside question names that
    // target and not the link in the page's folder.
    run(u"application savefile "_s + quoted(pages + u"dangling.htm"_s));
    EXPECT_FALSE(QFile::exists(elsewhere + u"planted.htm"_s));
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_EQ(asker.shown[0].text, ConsoleSafety::outsideQuestion(elsewhere + u"planted.htm"_s));

    asker.queueAnswer(AskAnswer::Yes);   // outside: yes; overwrite: no
    // Yes answers the outside question. The target then already exists, so an overwrite question
    // follows; no answer is queued for it and it is refused. That makes three questions in all:
    // index 1 is the outside question and index 2 is the overwrite question, which also names the
    // real target.
    run(u"application savefile "_s + quoted(pages + u"existing.htm"_s));
    EXPECT_EQ(readAll(elsewhere + u"victim.htm"_s), QByteArray("victim"));
    ASSERT_EQ(asker.shown.size(), 3);
    EXPECT_EQ(asker.shown[2].text, FileMessages::overwrite(elsewhere + u"victim.htm"_s));

    // A link cycle cannot be resolved. The run ends early and asks nothing, so the count stays at
    // 3.
    const ConsoleRunResult looped = run(u"application savefile "_s + quoted(pages + u"loop1.htm"_s)
                                        + u"\nprint 1"_s);
    EXPECT_TRUE(looped.endedEarly);
    EXPECT_EQ(asker.shown.size(), 3);

    // Agreed to, the write goes to the real place; the planted link stays a link.
    asker.queueAnswer(AskAnswer::Yes);
    run(u"application savefile "_s + quoted(pages + u"dangling.htm"_s));
    EXPECT_EQ(readAll(elsewhere + u"planted.htm"_s), QByteArray("macro text"));
    // The write followed the link: planted.htm was created, and dangling.htm stays a symbolic link
    // and is not replaced by a regular file.
    EXPECT_TRUE(QFileInfo(pages + u"dangling.htm"_s).isSymLink());
}

// The missing sub-folder is never created, so the write fails. The failure is shown as a message
// rather than a question, and only the part of the text up to the first line break is checked.
TEST_F(ConsoleFixture, FailedSaveIsReported)
{
    const QString dir = freshDir(u"failsave"_s);
    page(u"x"_s, -1, 0, dir + u"index.htm"_s);
    run(u"application savefile "_s + quoted(dir + u"missing/x.htm"_s) + u"\nprint 2"_s);
    ASSERT_EQ(asker.shown.size(), 1);   // a sub-folder of the page's: no question
    EXPECT_TRUE(asker.shown[0].text.startsWith(u"Could not save the file "_s + dir + u"missing/x.htm\n"_s))
        << asker.shown[0].text.toStdString();
    // host.page(0) is used because no reference to the page was kept. The text "x2" shows that
    // print 2 ran after the failure.
    EXPECT_EQ(host.page(0)->text(), u"x2"_s);   // the run went on
}

// openfile adds a second page, and the later print writes into it, so the new page is the active
// one. The file's \r\n becomes \n in the page's text, so the page reads <p>other</p>\n followed by
// "!". The first page is left untouched.
TEST_F(ConsoleFixture, OpenFileOpensAPageThatBecomesActive)
{
    const QString dir = freshDir(u"open"_s);
    writeAll(dir + u"other.htm"_s, "<p>other</p>\r\n");
    MemoryPage &first = page(u"first"_s);
    run(u"application openfile "_s + quoted(dir + u"other.htm"_s) + u"\nprint \"!\""_s);
    ASSERT_EQ(host.pageCount(), 2);
    EXPECT_EQ(first.text(), u"first"_s);
    EXPECT_EQ(host.page(1)->text(), u"<p>other</p>\n!"_s);
    EXPECT_EQ(host.page(1)->fileName(), dir + u"other.htm"_s);
}

// tool.exe.htm exists, so its refusal comes from the .exe inside the name and not from the file
// being absent. Both runs end early, add no page and show nothing.
TEST_F(ConsoleFixture, OpenFileOfMissingOrProgramFileEndsTheRunSilently)
{
    const QString dir = freshDir(u"openmissing"_s);
    writeAll(dir + u"tool.exe.htm"_s, "x");
    MemoryPage &p = page({});
    for (const QString &name : {dir + u"missing.htm"_s, dir + u"tool.exe.htm"_s}) {
        const ConsoleRunResult result = run(u"application openfile "_s + quoted(name) + u"\nprint 1"_s);
        EXPECT_TRUE(result.endedEarly);
    }
    EXPECT_EQ(host.pageCount(), 1);
    EXPECT_EQ(p.text(), QString());
    EXPECT_TRUE(asker.shown.isEmpty());
}

// The print adds "+", and closefile writes the modified text to index.htm and removes the page.
// The last print finds no page, yet result.stopped stays false. The text has no line break, so the
// file matches the page byte for byte.
TEST_F(ConsoleFixture, CloseFileSavesAModifiedPageAndLaterLinesFindNoPage)
{
    const QString dir = freshDir(u"close"_s);
    MemoryPage &p = page(u"text"_s, -1, 0, dir + u"index.htm"_s);
    const ConsoleRunResult result = run(u"print \"+\"\nclosefile\nprint \"lost\""_s);
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(host.pageCount(), 0);
    EXPECT_EQ(readAll(dir + u"index.htm"_s), QByteArray("text+"));
    EXPECT_EQ(p.text(), u"text+"_s);
}

// Without the application prefix, savefile writes no file.
TEST_F(ConsoleFixture, BareSaveFileWithoutApplicationDoesNothing)
{
    const QString dir = freshDir(u"bare"_s);
    page(u"x"_s, -1, 0, dir + u"index.htm"_s);
    run(u"savefile "_s + quoted(dir + u"y.htm"_s));
    EXPECT_FALSE(QFile::exists(dir + u"y.htm"_s));
}

} // namespace
