// SPDX-License-Identifier: GPL-3.0-or-later
// `klc console PAGE` as a user runs it: the built program, a program on standard input,
// a real page file.
#include "tests/support/RunProgram.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::freshDir;
using TestSupport::ProgramRun;
using TestSupport::readAll;
using TestSupport::runProgram;
using TestSupport::writeAll;

namespace {

// Runs the built klc program with console as its first argument, feeds input on standard input,
// and uses workDir as the current folder when given.
ProgramRun klc(const QStringList &args, const QByteArray &input, const QString &workDir = {})
{
    return runProgram(u"klc"_s, QStringList{u"console"_s} + args, input, workDir);
}

TEST(KlcConsole, InsertsAtTheEndAndWritesThePageBack)
{
    const QString dir = freshDir(u"basic"_s);
    writeAll(dir + u"page.htm"_s, "<p>\r\n");
    // print adds at the end of the page: 2+3*4 prints 14, so * binds tighter than +, and $newstr +
    // "end" prints a CRLF line break and then end.
    const ProgramRun run = klc({dir + u"page.htm"_s}, "print 2+3*4\nprint $newstr + \"end\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(readAll(dir + u"page.htm"_s), QByteArray("<p>\r\n14\r\nend"));
    EXPECT_TRUE(run.err.isEmpty());
}

TEST(KlcConsole, SelectionCaretAndOut)
{
    const QString dir = freshDir(u"select"_s);
    writeAll(dir + u"page.htm"_s, "one two\r\nthree");
    // --select 4:3 selects the three characters from offset 4, "two", which the tag wraps; --out
    // sends the result to another file.
    ProgramRun run = klc({dir + u"page.htm"_s, u"--select"_s, u"4:3"_s, u"--out"_s, dir + u"out.htm"_s},
                         "editor maketag \"<b>\" {$2,0}\n");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(readAll(dir + u"out.htm"_s), QByteArray("one <b>two</b>\r\nthree"));
    EXPECT_EQ(readAll(dir + u"page.htm"_s), QByteArray("one two\r\nthree"));   // untouched

    // The line break counts as one character: offset 8 is the start of "three".
    run = klc({dir + u"page.htm"_s, u"--caret"_s, u"8"_s}, "print \"3=\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(readAll(dir + u"page.htm"_s), QByteArray("one two\r\n3=three"));
}

TEST(KlcConsole, MessagesGoToStandardErrorOneLineEach)
{
    const QString dir = freshDir(u"messages"_s);
    writeAll(dir + u"page.htm"_s, "");
    // A bad string operation is a message, not an error: the run goes on with status 0 and the
    // expression prints 0, with the message expected on two lines.
    const ProgramRun run = klc({dir + u"page.htm"_s}, "print 1 - \"x\"\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QByteArray("Bad string operation\nBad string operation\n"));
    EXPECT_EQ(readAll(dir + u"page.htm"_s), QByteArray("0"));
}

TEST(KlcConsole, QuestionsTakeTheGivenAnswer)
{
    const QString dir = freshDir(u"answer"_s);
    writeAll(dir + u"page.htm"_s, "Hello");
    // With no --answer a question is answered cancel, so the page stays as it was.
    ProgramRun run = klc({dir + u"page.htm"_s}, "seltext toupper\n");   // default cancel
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(readAll(dir + u"page.htm"_s), QByteArray("Hello"));
    EXPECT_EQ(run.err.count('\n'), 1);   // the question, on one line
    EXPECT_TRUE(run.err.contains("cancel"));

    // --answer yes lets the change go through.
    run = klc({dir + u"page.htm"_s, u"--answer"_s, u"yes"_s}, "seltext toupper\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(readAll(dir + u"page.htm"_s), QByteArray("HELLO"));
}

TEST(KlcConsole, ErrorStopsTheRunWithStatusOneAndLeavesThePage)
{
    const QString dir = freshDir(u"error"_s);
    writeAll(dir + u"page.htm"_s, "keep");
    // A runtime error gives status 1 and the page is not written even though print 1 had already
    // run, so the page reaches the file only when a run ends without error.
    const ProgramRun run = klc({dir + u"page.htm"_s}, "print 1\nprint 1/0\nprint 2\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Division by zero"));
    EXPECT_EQ(readAll(dir + u"page.htm"_s), QByteArray("keep"));
}

TEST(KlcConsole, RunawayTextIsAnInterpreterError)
{
    const QString dir = freshDir(u"runaway"_s);
    writeAll(dir + u"page.htm"_s, "keep");
    // Doubling "ab" forty times would need 2^41 characters; the interpreter stops it as too long,
    // with status 1.
    const ProgramRun run = klc({dir + u"page.htm"_s}, "a = \"ab\"\n" + QByteArray("a = a + a\n").repeated(40));
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("too long")) << run.err.toStdString();
    EXPECT_EQ(readAll(dir + u"page.htm"_s), QByteArray("keep"));
}

TEST(KlcConsole, ExitEndsTheRunWithStatusZero)
{
    const QString dir = freshDir(u"exit"_s);
    writeAll(dir + u"page.htm"_s, "");
    // exit ends with status 0, and the page keeps what was printed before it.
    const ProgramRun run = klc({dir + u"page.htm"_s}, "print 1\nexit\nprint 2\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(readAll(dir + u"page.htm"_s), QByteArray("1"));
}

TEST(KlcConsole, SaveFileAndOpenFileWorkRelativeToTheCurrentFolder)
{
    const QString dir = freshDir(u"files"_s);
    writeAll(dir + u"page.htm"_s, "page");
    writeAll(dir + u"other.htm"_s, "other");
    // The page and the files the program saves and opens are named relative to dir. After
    // openfile, print goes to other.htm, which saveall writes; saving as x.exe is refused, and
    // "not run" never reaches other.htm.
    const ProgramRun run = klc({u"page.htm"_s},
                               "application savefile \"copy.htm\"\n"
                               "application openfile \"other.htm\"\n"
                               "print \"+\"\nsaveall\n"
                               "application savefile \"x.exe\"\nprint \"not run\"\n",
                               dir);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(readAll(dir + u"copy.htm"_s), QByteArray("page"));
    EXPECT_EQ(readAll(dir + u"other.htm"_s), QByteArray("other+"));
    EXPECT_FALSE(QFile::exists(dir + u"x.exe"_s));
}

TEST(KlcConsole, WritingOutsideThePageFolderNeedsAYes)
{
    const QString dir = freshDir(u"outside"_s);
    const QString other = freshDir(u"other"_s);
    writeAll(dir + u"page.htm"_s, "page");
    const QByteArray program = "application savefile \"" + other.toUtf8() + "copy.htm\"\nprint \"!\"\n";

    // The default answer refuses: the message names the cleaned target path, and the status stays
    // 0.
    ProgramRun run = klc({dir + u"page.htm"_s}, program);   // the default answer refuses
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(QFile::exists(other + u"copy.htm"_s));
    EXPECT_TRUE(run.err.contains(QDir::cleanPath(other + u"copy.htm"_s).toUtf8())) << run.err.toStdString();
    EXPECT_EQ(readAll(dir + u"page.htm"_s), QByteArray("page"));   // the run ended there

    // With yes the copy is written and the run goes on to print.
    run = klc({dir + u"page.htm"_s, u"--answer"_s, u"yes"_s}, program);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(readAll(other + u"copy.htm"_s), QByteArray("page"));
    EXPECT_EQ(readAll(dir + u"page.htm"_s), QByteArray("page!"));
}

TEST(KlcConsole, BadArgumentsGiveStatusTwo)
{
    const QString dir = freshDir(u"args"_s);
    writeAll(dir + u"page.htm"_s, "abc");
    const QString page = dir + u"page.htm"_s;
    // Each set is bad: no page, an answer not allowed, a selection without a length, a caret (9)
    // or a selection (2+5) past the 3-character page, an unknown option, a missing file, and --out
    // with no file.
    for (const QStringList &args :
         {QStringList{}, QStringList{page, u"--answer"_s, u"maybe"_s},
          QStringList{page, u"--select"_s, u"1"_s}, QStringList{page, u"--caret"_s, u"9"_s},
          QStringList{page, u"--select"_s, u"2:5"_s}, QStringList{page, u"--bogus"_s, u"1"_s},
          QStringList{dir + u"missing.htm"_s}, QStringList{page, u"--out"_s}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const ProgramRun run = klc(args, "print 1\n");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith("klc console: ")) << run.err.toStdString();
    }
    // The page is left untouched by every failed start.
    EXPECT_EQ(readAll(page), QByteArray("abc"));
}

} // namespace
