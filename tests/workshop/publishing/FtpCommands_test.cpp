// SPDX-License-Identifier: GPL-3.0-or-later
// The protocol rules without a connection: folder walk, permission, greeting, masking.
#include "workshop/publishing/FtpCommands.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace FtpCommands;

namespace {

// One walk: the remote folder the connection is in, the one it must reach, and the exact commands
// expected between them. Each folder is a top name and a sub name, and {} stands for the starting
// folder.
struct WalkCase
{
    RemoteFolder from;
    RemoteFolder to;
    QStringList commands;
};

class FolderWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(FolderWalk, SendsTheCommandsInOrder)
{
    const WalkCase &c = GetParam();
    EXPECT_EQ(folderWalk(c.from, c.to), c.commands);
}

// The cases expect the walk to climb with one CDUP per level that is not shared, then make and
// enter each new level. From img/a to img/b that is one CDUP, then MKD b and CWD b, since img is
// shared. Equal folders, including two empty ones, give no commands.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderWalk,
    ::testing::Values(
        WalkCase{{}, {}, {}},
        WalkCase{{}, {u"img"_s, {}}, {u"*MKD img"_s, u"CWD img"_s}},
        WalkCase{{u"img"_s, {}}, {u"img"_s, u"small"_s}, {u"*MKD small"_s, u"CWD small"_s}},
        WalkCase{{u"img"_s, u"small"_s}, {u"docs"_s, {}},
                 {u"CDUP"_s, u"CDUP"_s, u"*MKD docs"_s, u"CWD docs"_s}},
        WalkCase{{u"img"_s, u"small"_s}, {}, {u"CDUP"_s, u"CDUP"_s}},
        WalkCase{{u"img"_s, u"small"_s}, {u"img"_s, {}}, {u"CDUP"_s}},
        WalkCase{{u"img"_s, u"a"_s}, {u"img"_s, u"b"_s}, {u"CDUP"_s, u"*MKD b"_s, u"CWD b"_s}},
        WalkCase{{u"img"_s, {}}, {u"docs"_s, u"old"_s},
                 {u"CDUP"_s, u"*MKD docs"_s, u"CWD docs"_s, u"*MKD old"_s, u"CWD old"_s}},
        WalkCase{{u"img"_s, u"a"_s}, {u"img"_s, u"a"_s}, {}}));

// One permission case: the unit's rule text, its type number, and the expected SITE chmod line,
// which is empty when no command should be sent.
struct ChmodCase
{
    QString chmod;
    int type;
    QString command;
};

class Permission : public ::testing::TestWithParam<ChmodCase> {};

TEST_P(Permission, FollowsTheRule)
{
    const ChmodCase &c = GetParam();
    EXPECT_EQ(chmodCommand(c.chmod, c.type, u"run.pl"_s), c.command);
}

// An empty rule gives 755 for type 5 and nothing for type 0, and a set rule wins over the type. A
// rule is taken only when every character is an octal digit. So "778", "888", "abc", "-1", a
// leading space and a rule carrying CR LF and a second command all give no command, while "0" is
// kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, Permission,
    ::testing::Values(ChmodCase{{}, 5, u"SITE chmod 755 run.pl"_s},
                      ChmodCase{{}, 0, {}},
                      ChmodCase{u"644"_s, 0, u"SITE chmod 644 run.pl"_s},
                      ChmodCase{u"644"_s, 5, u"SITE chmod 644 run.pl"_s},
                      ChmodCase{u"0"_s, 0, u"SITE chmod 0 run.pl"_s},
                      ChmodCase{u"777"_s, 0, u"SITE chmod 777 run.pl"_s},
                      ChmodCase{u"778"_s, 0, {}},
                      ChmodCase{u"888"_s, 5, {}},
                      ChmodCase{u"abc"_s, 5, {}},
                      ChmodCase{u"-1"_s, 0, {}},
                      ChmodCase{u"644\r\nDELE x"_s, 0, {}},
                      ChmodCase{u" 644"_s, 0, {}}));

// The command word is matched in any case and rewritten in upper case. "PASSWORD", with no space
// after the word, is left alone.
TEST(MaskedLine, HidesOnlyThePassword)
{
    EXPECT_EQ(maskedLine(u"PASS s3cret"_s), u"PASS ***"_s);
    EXPECT_EQ(maskedLine(u"pass s3cret"_s), u"PASS ***"_s);
    EXPECT_EQ(maskedLine(u"USER bob"_s), u"USER bob"_s);
    EXPECT_EQ(maskedLine(u"PASSWORD"_s), u"PASSWORD"_s);
}

// An empty name counts as unsafe; spaces and non-ASCII letters do not.
TEST(UnsafeName, RefusesLineBreaksAndControlCharacters)
{
    EXPECT_TRUE(unsafeName({}));
    EXPECT_TRUE(unsafeName(u"a\r\nDELE b"_s));
    EXPECT_TRUE(unsafeName(u"a\tb"_s));
    EXPECT_FALSE(unsafeName(u"страница 1.html"_s));
}

// Feeds lines and returns the greeting shown, or nothing.
std::optional<QString> greetingOf(const QStringList &lines)
{
    // Each call uses a fresh collector. The first feed that returns true ends the loop, and the
    // greeting is read at that moment.
    GreetingCollector collector;
    for (const QString &line : lines)
        if (collector.feed(line))
            return collector.greeting();
    return std::nullopt;
}

TEST(Greeting, CollectsTheLinesAfterTheMarker)
{
    // The marker line itself is dropped, and the lines after it are joined with '\n' up to "230
    // Logged in". Feed returns true on the following 257 reply, which is not part of the greeting.
    EXPECT_EQ(greetingOf({u"220 Welcome"_s, u"331 Password required"_s, u"230-Hosting Ltd"_s,
                          u"230--</H|W\\>-"_s, u"230-<b>Maintenance</b> tonight"_s,
                          u"230-Second line"_s, u"230 Logged in"_s, u"257 \"/\" is current"_s}),
              u"230-<b>Maintenance</b> tonight\n230-Second line\n230 Logged in"_s);
    // No marker, or nothing after it: nothing to show.
    EXPECT_EQ(greetingOf({u"220 Hi"_s, u"230 Logged in"_s, u"257 \"/\""_s}), std::nullopt);
    // A marker followed at once by the 257 reply leaves nothing to show.
    EXPECT_EQ(greetingOf({u"230--</H|W\\>-"_s, u"257 \"/\""_s}), std::nullopt);
    // A second marker line is not kept; collecting ends once for the connection.
    GreetingCollector collector;
    for (const QString &line : {u"230--</H|W\\>-"_s, u"230-a"_s, u"230--</H|W\\>-"_s})
        EXPECT_FALSE(collector.feed(line));
    EXPECT_TRUE(collector.feed(u"257 \"/\""_s));
    EXPECT_EQ(collector.greeting(), u"230-a"_s);
    // After the 257 reply has ended it, feed keeps returning false, even for a further 230- line.
    EXPECT_FALSE(collector.feed(u"230-b"_s));
    EXPECT_FALSE(collector.feed(u"200 ok"_s));
}

} // namespace
