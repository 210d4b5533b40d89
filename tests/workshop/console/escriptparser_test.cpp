// SPDX-License-Identifier: GPL-3.0-or-later
// The expression language: precedence, the number and text rules, messages and their
// doubling on print lines, and the errors that stop a run.
#include "ConsoleFixture.h"

#include "workshop/console/escriptparser.h"

using namespace Qt::StringLiterals;

namespace {

// The parser's messages are Latin-1 character arrays, converted once here so tables can list them.
const QString Syntax = QString::fromLatin1(EScriptParser::SyntaxError);
const QString Unclosed = QString::fromLatin1(EScriptParser::UnclosedBrackets);
const QString Input = QString::fromLatin1(EScriptParser::InputError);
const QString BadString = QString::fromLatin1(EScriptParser::BadStringOperation);

struct PrintCase
{
    const char *program;
    // The page starts empty, so every print's output is concatenated in run order.
    const char *inserted;          // what the page holds afterwards (it starts empty)
    QStringList messages = {};     // information boxes, in order
};

void PrintTo(const PrintCase &c, std::ostream *os) { *os << c.program; }

class PrintTable : public ConsoleFixture, public ::testing::WithParamInterface<PrintCase>
{
};

// Each program must run to its end without stopping. The page and the message boxes must match the
// case exactly.
TEST_P(PrintTable, InsertsValueAndShowsMessages)
{
    const PrintCase &c = GetParam();
    MemoryPage &p = page({});
    const ConsoleRunResult result = run(QString::fromUtf8(c.program));
    EXPECT_TRUE(result.ran);
    EXPECT_FALSE(result.stopped) << result.error.toStdString();
    EXPECT_EQ(p.text().toStdString(), std::string(c.inserted));
    EXPECT_EQ(asker.texts(), c.messages);
}

// ^ groups from the right, so 2^3^2 is 2^9 = 512, and -2^2 is 4 because the minus binds first.
// Exponents are not taken as real powers: 2^2.5 gives 4, 2^3.5 gives 16 and 2^-1 gives 2. 1/3
// prints fifteen digits, 10^15 prints as 1E15, and a stray trailing "3" after "1 + 2" is ignored.
INSTANTIATE_TEST_SUITE_P(
    Precedence, PrintTable,
    ::testing::Values(PrintCase{"print 2+3*4", "14"}, PrintCase{"print (2+3)*4", "20"},
                      PrintCase{"print 2^3^2", "512"}, PrintCase{"print 2^0", "1"},
                      PrintCase{"print -3+1", "-2"}, PrintCase{"print 10-4-3", "3"},
                      PrintCase{"print 24/4/2", "3"}, PrintCase{"print -2^2", "4"},
                      PrintCase{"print 2*-3", "-6"}, PrintCase{"print 2^-1", "2"},
                      PrintCase{"print 2^2.5", "4"}, PrintCase{"print 2^3.5", "16"},
                      PrintCase{"print 2.5^2", "6.25"}, PrintCase{"print 7/2", "3.5"},
                      PrintCase{"print 1/3", "0.333333333333333"},
                      PrintCase{"print 10^15", "1E15"}, PrintCase{"print 1 + 2 3", "3"}));

// A numeric text adds as a number ("12"+3 = 15), two texts join, and a non-numeric text joins with
// a number. An unset variable counts as 0. Variables match by first letter in either case: after
// "a = 5", "apple" prints 5, and "Apple" sets what both a and A read.
INSTANTIATE_TEST_SUITE_P(
    TextAndNumberRules, PrintTable,
    ::testing::Values(
        PrintCase{"print 1+2", "3"}, PrintCase{"print \"12\"+3", "15"},
        PrintCase{"print \"12\"+\"3\"", "123"}, PrintCase{"print \"ab\"+3", "ab3"},
        PrintCase{"print 3+\"ab\"", "3ab"}, PrintCase{"print q+\"x\"", "0x"},
        PrintCase{"print q+w", "0"}, PrintCase{"print \"6\"*\"7\"", "0", {BadString, BadString}},
        PrintCase{"print \"Say \\\"hi\\\"\"", "Say \"hi\""},
        PrintCase{"print \"a\" + $dq + \"b\"", "a\"b"}, PrintCase{"print \"a\\b\"", "a\\b"},
        PrintCase{"print \"open", "open"}, PrintCase{"print $tab+\"x\"", "    x"},
        PrintCase{"print \"a\"+$newstr+\"b\"", "a\nb"}, PrintCase{"print $Today", ""},
        PrintCase{"a = 5\nprint a*2\nprint apple", "105"},
        PrintCase{"Apple = \"x\"\nprint a + A", "xx"},
        PrintCase{"n = 2\nn = n * n\nprint n", "4"}));

// A message raised on a print line shows twice, while one from an assignment or an empty program
// shows once. A failed operation counts as 0, so 1 - "x" + 5 prints 5. An empty line between
// prints shows one input message and the run goes on.
INSTANTIATE_TEST_SUITE_P(
    Messages, PrintTable,
    ::testing::Values(
        PrintCase{"print 1 - \"x\"", "0", {BadString, BadString}},
        PrintCase{"print 1 / \"x\"", "0", {BadString, BadString}},
        PrintCase{"print 1 - \"x\" + 5", "5", {BadString, BadString}},
        PrintCase{"print $foo", "0", {Unclosed, Unclosed}},
        PrintCase{"print (1+2", "3", {Unclosed, Unclosed}},
        PrintCase{"print 1+", "1", {Syntax, Syntax}}, PrintCase{"print #", "", {Syntax, Syntax}},
        PrintCase{"print 1\n\nprint 2", "12", {Input}}, PrintCase{"   ", "", {Syntax}},
        PrintCase{"a = $foo", "", {Unclosed}}, PrintCase{"$foo = 1", "", {Syntax}},
        // Command words act only in lower case.
        PrintCase{"PRINT 1\nPrint 1", ""}));

TEST_F(ConsoleFixture, ConversionErrorStopsTheRun)
{
    struct Case
    {
        const char *program;
        const char *messagePart;
    };
    // Text on the left of "-" or "*" stops the run, whereas text on the right only shows a message
    // in the tables above. A comma is not a decimal separator when '.' is given.
    for (const Case &c : {Case{"print \"x\" - 1\nprint 5", "'x'"},
                          Case{"print 12ab\nprint 5", "'12ab'"},
                          Case{"print 1,5\nprint 5", "'1,5'"},
                          Case{"print 1/0\nprint 5", "Division by zero"},
                          Case{"a = \"x\"\nprint a * 2\nprint 5", "'x'"},
                          Case{"print 10^400\nprint 5", "overflow"}}) {
        SCOPED_TRACE(c.program);
        // A fresh asker per case, so exactly one error box belongs to that case.
        ScriptedAsker fresh;
        MemoryHost h(fresh);
        MemoryPage &p = h.addPage(std::make_unique<MemoryPage>());
        ConsoleContext context{h, fresh, &masters, style, user, QChar(u'.'), {}};
        const ConsoleRunResult result = RunConsole(QString::fromUtf8(c.program), context);
        EXPECT_TRUE(result.stopped);
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.messagePart))) << result.error.toStdString();
        EXPECT_EQ(p.text(), QString());   // the later lines never ran
        ASSERT_EQ(fresh.shown.size(), 1);
        EXPECT_EQ(fresh.shown.first().icon, AskIcon::Error);
    }
}

TEST_F(ConsoleFixture, DeepNestingStopsTheRunInsteadOfCrashing)
{
    MemoryPage &p = page({});
    // 100000 open brackets, or a chain of 100000 powers, must stop the run before the later print.
    const QString brackets = u"print "_s + QString(100000, u'(') + u"1"_s;
    const QString powers = u"print 1"_s + QString(u"^1"_s).repeated(100000);
    for (const QString &program : {brackets, powers}) {
        const ConsoleRunResult result = run(program + u"\nprint 5"_s);
        EXPECT_TRUE(result.stopped);
        EXPECT_EQ(p.text(), QString());
    }
    // Nesting that a person writes still works.
    EXPECT_FALSE(run(u"print "_s + QString(50, u'(') + u"2"_s + QString(50, u')') + u"*3"_s).stopped);
    EXPECT_EQ(p.text(), u"6"_s);
}

// A line that doubles a text forty times would ask for terabytes: the run stops with an
// interpreter error once the text passes the limit, and the page is untouched.
TEST_F(ConsoleFixture, RunawayTextStopsTheRun)
{
    MemoryPage &p = page({});
    // Forty doublings of "ab" would reach 2 × 2^40 characters.
    const ConsoleRunResult result = run(u"a = \"ab\"\n"_s + QString(u"a = a + a\n"_s).repeated(40)
                                        + u"print a"_s);
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(result.error.contains(u"too long"_s)) << result.error.toStdString();
    EXPECT_EQ(p.text(), QString());
    // A text right at the limit is made; joining a number to it stops the run.
    const QString atLimit = u"a = \"x\"\n"_s + QString(u"a = a + a\n"_s).repeated(24);
    EXPECT_FALSE(run(atLimit).stopped);
    EXPECT_TRUE(run(atLimit + u"a = 1 + a"_s).stopped);
    // Twenty doublings give 1,048,576 characters, well below that, and the print after them still
    // runs.
    EXPECT_FALSE(run(u"a = \"x\"\n"_s + QString(u"a = a + a\n"_s).repeated(20) + u"print \"ok\""_s).stopped);
    EXPECT_EQ(p.text(), u"ok"_s);
}

TEST_F(ConsoleFixture, DecimalSeparatorIsTheOneGiven)
{
    MemoryPage &p = page({});
    // With ',' as the separator, 1,5*2 prints 3 and "2,5"+1 prints 3,5, giving "33,5".
    ConsoleContext context{host, asker, &masters, style, user, QChar(u','), {}};
    EXPECT_FALSE(RunConsole(u"print 1,5*2\nprint \"2,5\"+1"_s, context).stopped);
    EXPECT_EQ(p.text(), u"33,5"_s);
}

TEST_F(ConsoleFixture, RandomValuesStayInTheirRanges)
{
    MemoryPage &p = page({});
    // Fifty runs: $random2 is always two digits (10 to 99), $random6 six digits, and $random lies
    // from 0 up to but not including 1.
    for (int i = 0; i < 50; ++i) {
        p.setText({});
        ASSERT_TRUE(run(u"print $random2\nprint \" \"\nprint $random6\nprint \" \"\nprint $random"_s).ran);
        const QStringList parts = p.text().split(u' ');
        ASSERT_EQ(parts.size(), 3);
        EXPECT_GE(parts[0].toInt(), 10);
        EXPECT_LE(parts[0].toInt(), 99);
        EXPECT_GE(parts[1].toInt(), 100000);
        EXPECT_LE(parts[1].toInt(), 999999);
        EXPECT_GE(parts[2].toDouble(), 0.0);
        EXPECT_LT(parts[2].toDouble(), 1.0);
    }
}

TEST_F(ConsoleFixture, BuiltInVariablesDescribeThePageAndUser)
{
    MemoryPage &p = page({}, -1, 0, u"/site/docs/index.htm"_s);
    user.alias = u"webmaster"_s;
    user.email = u"a@b.c"_s;
    host.clipboard = u"clip"_s;
    run(u"print $currentfilename+\"|\"+$currentfilepath+\"|\"+$username+\"|\"+$usermail+\"|\"+$clipboard"_s);
    // The path is the file name up to and including its last '/'. $username is the alias while no
    // names are set.
    EXPECT_EQ(p.text(), u"/site/docs/index.htm|/site/docs/|webmaster|a@b.c|clip"_s);

    p.setText({});
    // Once a first and last name are set, $username gives them joined by a space, even though the
    // alias is still set.
    user.firstName = u"Ivan"_s;
    user.lastName = u"Petrov"_s;
    run(u"print $username"_s);
    EXPECT_EQ(p.text(), u"Ivan Petrov"_s);
}

TEST_F(ConsoleFixture, VariablesDoNotOutliveARun)
{
    MemoryPage &p = page({});
    run(u"a = 7"_s);
    // Each run starts with no variables, so the unset a counts as 0 and a+1 prints 1.
    run(u"print a+1"_s);
    EXPECT_EQ(p.text(), u"1"_s);
}

TEST_F(ConsoleFixture, NoPageMeansNothingRuns)
{
    // Without a page not even exit takes effect, and nothing is shown.
    const ConsoleRunResult result = run(u"exit"_s);
    EXPECT_FALSE(result.ran);
    EXPECT_FALSE(host.exitRequested);
    EXPECT_TRUE(asker.shown.isEmpty());
}

} // namespace
