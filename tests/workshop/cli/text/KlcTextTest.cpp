// SPDX-License-Identifier: GPL-3.0-or-later
// `klc text WORD` as a user runs it: the built program, standard input to standard output.
#include "tests/support/RunProgram.h"


#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::ProgramRun;
using TestSupport::runProgram;

namespace {

ProgramRun klc(const QStringList &args, const QByteArray &input = {})
{
    return runProgram(u"klc"_s, args, input);
}

struct WordCase
{
    const char *word;
    QByteArray input;
    QByteArray expected;
};

void PrintTo(const WordCase &c, std::ostream *os) { *os << c.word; }

class KlcTextWords : public testing::TestWithParam<WordCase>
{
};

TEST_P(KlcTextWords, TransformStandardInput)
{
    const WordCase &c = GetParam();
    const ProgramRun run = klc({u"text"_s, QString::fromLatin1(c.word)}, c.input);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, c.expected);
    EXPECT_TRUE(run.err.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Utf8Text, KlcTextWords, testing::Values(
    WordCase{"toupper", "Привет, world ёж\n", "ПРИВЕТ, WORLD ЁЖ\n"},
    WordCase{"tolower", "ПРИВЕТ, WORLD ЁЖ\n", "привет, world ёж\n"},
    WordCase{"capitalize", "hello wORLD\r\nмир", "Hello WORLD\r\nМир"},
    WordCase{"scapitalize", "hello wORLD\r\nмир", "Hello World\r\nМир"},
    WordCase{"changecase", "Ёлка Tree", "ЁЛКА tREE"},
    WordCase{"tolowerhtml", "<P CLASS=\"X\">TEXT</P>", "<p class=\"X\">TEXT</p>"},
    WordCase{"toupperhtml", "<p class=\"x\">text</p>", "<P CLASS=\"x\">text</P>"},
    WordCase{"symboltohtml", "a < b © AT&T", "a&nbsp;&lt;&nbsp;b&nbsp;&copy;&nbsp;AT&T"},
    WordCase{"htmltosymbol", "&LT;p&gt;&nbsp;&amp;", "<p> &amp;"},
    WordCase{"striphtml", "a<b>c</b>d", "acd"},
    WordCase{"unspace", "a   b  \t  c", "a b \t c"},
    WordCase{"rustolat", "Руддщ, цщкдв", "Hello, world"},
    WordCase{"lattorus", "ghbdtn", "привет"},
    WordCase{"toupper", "", ""}));

// Raw bytes in and out: NUL and bytes that are not UTF-8 pass through.
INSTANTIATE_TEST_SUITE_P(RawBytes, KlcTextWords, testing::Values(
    WordCase{"cpconvwink8r", QByteArray("a\0\xC0\xA8\xB3", 5), QByteArray("a\0\xE1\xB3\xB3", 5)},
    WordCase{"cpconvk8rwin", "\xE1\xB3\xA6", "\xC0\xA8\xA6"},
    WordCase{"cpconvwink8u", "\xC0\xA8\xB3", "\xE1\xA8\xA6"},
    WordCase{"cpconvk8uwin", "\xE1\xB3\xA6", "\xC0\xB3\xB3"},
    WordCase{"cpconvwin866", "\xC0\xF0\xB9", "\x80\xE0\xB9"},
    WordCase{"cpconv866win", "\x80\xE0\xFC", "\xC0\xF0\xB9"},
    WordCase{"cpconvwiniso", "\xC0\xA8", "\xB0\xA1"},
    WordCase{"cpconvisowin", "\xB0\xA1", "\xC0\xA8"},
    WordCase{"cpconvwinmac", "\xC0\xFF\xE0", "\x80\xDF\xE0"},
    WordCase{"cpconvmacwin", "\x80\xDF\xFF", "\xC0\xFF\xFF"}));

TEST(KlcText, LargeInputPassesWhole)
{
    QByteArray page;
    for (int i = 0; i < 20000; ++i)
        page += "<TD CLASS=\"Cell\">Ячейка " + QByteArray::number(i) + "</TD>\r\n";
    const ProgramRun run = klc({u"text"_s, u"tolowerhtml"_s}, page);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, page.replace("<TD CLASS", "<td class").replace("</TD>", "</td>"));
}

TEST(KlcText, TextWordsRefuseInputThatIsNotUtf8)
{
    const ProgramRun run = klc({u"text"_s, u"toupper"_s}, "\xCF\xF0\xE8\xE2\xE5\xF2");   // Windows-1251
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

TEST(KlcText, HelpListsEveryWord)
{
    const ProgramRun run = klc({u"text"_s, u"--help"_s});
    EXPECT_EQ(run.exitCode, 0);
    for (const char *word : {"tolower", "toupper", "capitalize", "scapitalize", "changecase",
                             "tolowerhtml", "toupperhtml", "symboltohtml", "htmltosymbol",
                             "striphtml", "unspace", "rustolat", "lattorus", "cpconvwink8r",
                             "cpconvk8rwin", "cpconvwin866", "cpconv866win", "cpconvwiniso",
                             "cpconvisowin", "cpconvwinmac", "cpconvmacwin", "cpconvwink8u",
                             "cpconvk8uwin"})
        EXPECT_TRUE(run.out.contains(QByteArray("  ") + word + ' ')) << word;

    const ProgramRun all = klc({u"--help"_s});
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_TRUE(all.out.contains("  text "));
}

TEST(KlcText, BadUsageExitsTwoWithOneLine)
{
    const QList<QStringList> bad = {{u"text"_s}, {u"text"_s, u"shout"_s},
                                    {u"text"_s, u"toupper"_s, u"tolower"_s}, {u"text"_s, u"TOUPPER"_s}};
    for (const QStringList &args : bad) {
        const ProgramRun run = klc(args, "input");
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("klc text: ")) << run.err.toStdString();
    }
}

} // namespace
