// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Shell.h"

#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WaitUntil.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using TestSupport::freshDir;

namespace {

bool waitForFile(const QString &path)
{
    // The started program may not have run yet when the call returns, so the file is polled for up
    // to 10 seconds.
    return TestSupport::waitUntil([&] { return QFileInfo::exists(path); }, 10s);
}

// Each failure gives a text of the form "kind: program": a missing file, a missing folder on the
// way, a name not found on PATH, an empty name, a file without execute permission, or a folder.
// startProgram returns that text. RunWith returns false and shows the same text once, as an error
// with an Ok button.
TEST(Shell, FailuresMapOntoTheSuiteTexts)
{
    const QString dir = freshDir(u"shell"_s);
    TestSupport::writeAll(dir + u"notes.txt"_s, "not a program");
    ::chmod(QFile::encodeName(dir + u"notes.txt"_s).constData(), 0644);
    const struct
    {
        QString program;
        QString text;
    } cases[] = {
        {dir + u"missing-program"_s, u"File not found: "_s + dir + u"missing-program"_s},
        {dir + u"no-folder/sub/program"_s, u"Path not found: "_s + dir + u"no-folder/sub/program"_s},
        {u"weboria-no-such-program-on-path"_s, u"File not found: weboria-no-such-program-on-path"_s},
        {u""_s, u"File not found: "_s},
        {dir + u"notes.txt"_s, u"Access denied: "_s + dir + u"notes.txt"_s},
        {dir, u"Access denied: "_s + dir},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        EXPECT_EQ(Shell::startProgram(c.program, {u"x"_s}), c.text);
        ScriptedAsker asker;
        EXPECT_FALSE(Shell::RunWith(c.program, dir + u"file.html"_s, asker));
        ASSERT_EQ(asker.shown.size(), 1);
        EXPECT_EQ(asker.shown[0].text, c.text);
        EXPECT_EQ(asker.shown[0].icon, AskIcon::Error);
        EXPECT_EQ(asker.shown[0].buttons, AskButtons::Ok);
    }
}

TEST(Shell, ProgramGetsItsArgumentUntouchedByAnyShell)
{
    const QString dir = freshDir(u"shell-run"_s);
    // Characters a shell would act on must arrive as one plain file name.
    const QString marker = dir + u"page $(echo no) ; 'quoted' `x` & *.html"_s;
    ScriptedAsker asker;
    ASSERT_TRUE(Shell::RunWith(u"/usr/bin/touch"_s, marker, asker));
    EXPECT_TRUE(asker.shown.isEmpty());
    EXPECT_TRUE(waitForFile(marker));

    // A bare name is looked up on PATH.
    const QString second = dir + u"second marker"_s;
    // An empty string from startProgram means the program started.
    EXPECT_EQ(Shell::startProgram(u"touch"_s, {second}), QString());
    EXPECT_TRUE(waitForFile(second));
}

} // namespace
