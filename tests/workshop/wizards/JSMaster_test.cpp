// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"
#include "tests/text/PrintQString.h"
#include "workshop/wizards/JSMaster.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct FunctionCase
{
    const char *name;
    std::function<void(JsFunctionAnswers &)> fill;
    QString expected;
};

const FunctionCase functionCases[] = {
    {"ForLoop", [](JsFunctionAnswers &a) {
         a.name = u"f"_s;
         a.arguments = u"a, b"_s;
         a.loopOn = true;
         a.loopType = 0;
         a.loopCondition = u"i=0; i<a; i++"_s;
     },
     u"function f(a, b) {\n\nfor (i=0; i<a; i++) {\n} //End of for\n\n} //end of f"_s},
    {"StartIfElse", [](auto &a) {
         a.ifOn = true;
         a.ifs[JsFunctionAnswers::Start] = {true, u"x"_s, true, {}};
     },
     u"\n if (x) {\n  \n } else {\n  \n } //End of if..else\n"_s},
    {"ElseIf", [](auto &a) {
         a.ifOn = true;
         a.ifs[JsFunctionAnswers::Start] = {true, u"x"_s, true, u"y"_s};
     },
     u"\n if (x) {\n  \n } else if (y) {\n  \n } //End of if..else\n"_s},
    {"SwitchNoDefault", [](auto &a) {
         a.switchOn = true;
         a.switches[JsFunctionAnswers::Start] = {true, u"k"_s, 2, false};
     },
     u"\n switch (k) {\n  case :\n  case :\n }\n"_s},
    // Positions keep their own condition, selector, count and default box.
    {"InsideIfEndSwitch", [](auto &a) {
         a.name = u"g"_s;
         a.loopOn = true;
         a.loopType = 2;
         a.loopCondition = u"n > 0"_s;
         a.ifOn = a.switchOn = true;
         a.ifs[JsFunctionAnswers::Inside] = {true, u"n == 3"_s, false, {}};
         a.ifs[JsFunctionAnswers::End] = {false, u"unused"_s, true, {}};
         a.switches[JsFunctionAnswers::End] = {true, u"m"_s, 1, true};
         a.switches[JsFunctionAnswers::Start] = {false, u"s"_s, 5, true};
     },
     u"function g() {\n\nwhile (n > 0) {\n if (n == 3) {\n  \n }\n} //End of while\n switch (m) {\n"
     u"  case :\n  default :\n} //End of switch\n\n} //end of g"_s},
    // Without "Add if" the positions count for nothing.
    {"PositionsNeedTheirSwitch", [](auto &a) {
         a.ifs[JsFunctionAnswers::Start] = {true, u"x"_s, false, {}};
         a.switches[JsFunctionAnswers::Start] = {true, u"k"_s, 1, false};
     },
     u"\n"_s},
    {"DoWhileAndVariables", [](auto &a) {
         a.name = u"h"_s;
         a.variables = u"a; b=2;"_s;
         a.loopOn = true;
         a.loopType = 1;
         a.loopCondition = u"a < 3"_s;
     },
     u"function h() {\nvar a, b=2;\ndo {\n} while (a < 3) \n\n} //end of h"_s},
};

class Function : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(Function, ExactText)
{
    JsFunctionAnswers answers;
    GetParam().fill(answers);
    const auto text = JsFunctionText(answers);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(JavaScriptBuilder, Function, ::testing::ValuesIn(functionCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(JavaScriptBuilder, LoopWithoutTypeCannotBeBuilt)
{
    JsFunctionAnswers a;
    a.loopOn = true;
    EXPECT_FALSE(JsFunctionBody(a));
    EXPECT_FALSE(JsFunctionText(a));
}

TEST(JavaScriptBuilder, ScriptElement)
{
    EXPECT_EQ(JsScriptElement(u"lib.js"_s), u"<SCRIPT SRC=\"lib.js\" TYPE=\"text/JavaScript\"></SCRIPT>"_s);
}

TEST(JavaScriptBuilder, TemplateFiles)
{
    const QString dir = TestSupport::freshDir(u"jst"_s);
    TestSupport::writeAll(dir + u"b.first.js"_s,
                          "/*\r\nSwaps two\r\nvalues.\r\nCopyright nobody\r\n*/\r\nfunction b() {}\r\n");
    TestSupport::writeAll(dir + u"a.js"_s, "/*\nNo end of comment\n");
    TestSupport::writeAll(dir + u"notes.txt"_s, "ignored");
    const auto list = ListJsTemplates(dir);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ(list->at(0).name, u"a"_s);
    EXPECT_EQ(list->at(0).code, QString());
    EXPECT_EQ(list->at(1).name, u"b"_s);
    EXPECT_EQ(list->at(1).description, u"Swaps two values. \nCopyright nobody "_s);
    EXPECT_EQ(list->at(1).code, u"function b() {}"_s);
    EXPECT_EQ(JsTemplateCode({list->at(1), list->at(1)}), u"\nfunction b() {}\nfunction b() {}"_s);
    EXPECT_FALSE(ListJsTemplates(dir + u"missing/"_s));
}

// The shipped templates: at least ten, each with a description and code that a JavaScript
// engine accepts (checked with node when it is installed).
TEST(JavaScriptBuilder, ShippedTemplates)
{
    const QString folder = QDir(TestSupport::binDir()).filePath(u"templates/JavaScript/"_s);
    const auto list = ListJsTemplates(folder);
    ASSERT_TRUE(list) << folder.toStdString();
    EXPECT_GE(list->size(), 10);
    const QString node = QStandardPaths::findExecutable(u"node"_s);
    for (const JsTemplate &t : *list) {
        EXPECT_FALSE(t.description.trimmed().isEmpty()) << t.name.toStdString();
        EXPECT_FALSE(t.code.trimmed().isEmpty()) << t.name.toStdString();
        if (node.isEmpty())
            continue;
        QProcess check;
        check.start(node, {u"--check"_s, t.path});
        ASSERT_TRUE(check.waitForFinished(20000));
        EXPECT_EQ(check.exitCode(), 0) << t.name.toStdString() << check.readAllStandardError().toStdString();
    }
}

// A shipped script's description is shown in the run's language, its copyright line as it
// stands; a description the user wrote is shown as stored.
class ScriptDescriptionLanguage : public testing::Test
{
protected:
    void TearDown() override { TestSupport::useLanguage(UiLanguage::English); }
};

TEST_F(ScriptDescriptionLanguage, ShippedOnesFollowTheLanguage)
{
    const QString folder = TestSupport::freshDir(u"scripts"_s) + u"JavaScript/"_s;
    QDir().mkpath(folder);
    const QString shipped = qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/templates/JavaScript/"_s;
    TestSupport::writeAll(folder + u"deleteCookie.js"_s, TestSupport::readAll(shipped + u"deleteCookie.js"_s));
    TestSupport::writeAll(folder + u"mine.js"_s, "/*\nRemoves a cookie of the site by its name.\n*/\nfunction mine() {}\n");
    const auto read = [&folder](const QString &name) { return ReadJsTemplate(folder + name).value(); };
    TestSupport::useLanguage(UiLanguage::Russian);
    const QString shown = ShownDescription(read(u"deleteCookie.js"_s));
    EXPECT_TRUE(shown.startsWith(u"Удаляет cookie сайта по его имени.\nCopyright"_s)) << shown.toStdString();
    EXPECT_EQ(ShownDescription(read(u"mine.js"_s)), read(u"mine.js"_s).description);
    TestSupport::useLanguage(UiLanguage::English);
    EXPECT_EQ(ShownDescription(read(u"deleteCookie.js"_s)), read(u"deleteCookie.js"_s).description);
}

} // namespace
