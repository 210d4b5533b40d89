// SPDX-License-Identifier: GPL-3.0-or-later
// Parallel connections, per-file errors, and an upload cut off by a dying server that the
// next run finishes with exactly the rest.
#include "tests/support/TestSupport.h"
#include "tests/workshop/publishing/PublishFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::readAll;

namespace {

// 48 files in the root, two folders and a sub-folder, of differing sizes.
void fillSite(TestSite &site)
{
    // i % 4 cycles through the root level, img, img/small and docs, giving twelve files each.
    // Sizes run from 1000 bytes (i = 0) to 1000 + 997 * 47 = 47859 bytes, so no two files share a
    // size.
    const QString dirs[][2] = {{}, {u"img"_s, {}}, {u"img"_s, u"small"_s}, {u"docs"_s, {}}};
    for (int i = 0; i < 48; ++i) {
        const auto &[dir, sub] = dirs[i % 4];
        site.addFile(0, u"f%1.html"_s.arg(i), QByteArray(1000 + 997 * i, char('a' + i % 26)), dir, sub);
    }
}


// Lists what "&Refresh" would offer from the project's last upload to just past now. The marks
// kept in the given state count as well as the units' own Sent values.
QStringList listed(TestSite &site, const PublishState &state)
{
    FtpWiz::Criteria criteria;
    criteria.from = site.project->LastFTP;
    criteria.to = DayCount::now() + 1;
    criteria.roots = {0};
    criteria.state = &state;
    QStringList names;
    for (const FtpWiz::ListedFile &file : FtpWiz::selectFiles(*site.project, criteria))
        names << file.name;
    return names;
}

// "STOR " is five characters, so mid(5) leaves the file name as the server log records it.
QStringList stored(const FtpTestServer &server)
{
    QStringList names;
    for (const QString &line : server.commands())
        if (line.startsWith(u"STOR "_s))
            names << line.mid(5);
    return names;
}

// Every file of the site on the server, byte for byte, and nothing else.
void expectMirror(TestSite &site, const QString &home)
{
    // The recursive count catches any stray file on the server. Then each unit is read back from
    // home, its Dir and SubDir (each only when set) and its name.
    int count = 0;
    for (QDirIterator it(home, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++count;
    EXPECT_EQ(count, site.root(0).NumUnits());
    for (const auto &unit : site.root(0).Units()) {
        QString remote = home;
        for (const QString &part : {unit->Dir, unit->SubDir})
            if (!part.isEmpty())
                remote += part + u'/';
        EXPECT_EQ(readAll(remote + unit->Name), readAll(unit->Path)) << unit->Name.toStdString();
    }
}

// The default send uses four connections, and four USER lines show that each one logged in once. A
// file stored twice would pass the first size check but not the one after removeDuplicates.
// Afterwards nothing is listed, because every file was marked.
TEST(FtpResume, ParallelConnectionsSendEveryFileOnceAndMarkIt)
{
    FtpTestServer server;
    ASSERT_TRUE(server.running());
    TestSite site;
    site.pointAt(0, server);
    fillSite(site);
    RecordingSend send;
    ASSERT_EQ(send.options.connections, 4);
    EXPECT_EQ(listed(site, send.state).size(), 48);
    ASSERT_TRUE(FtpWiz::sendSelected(*site.project, {0}, send.context()).allSent());

    expectMirror(site, server.home());
    QStringList sent = stored(server);
    EXPECT_EQ(sent.size(), 48);
    sent.removeDuplicates();
    EXPECT_EQ(sent.size(), 48);
    EXPECT_EQ(server.commands().count(u"USER webmaster"_s), 4);
    EXPECT_TRUE(listed(site, send.state).isEmpty());
}

// Unit 5's local file is removed, so reading it fails. The error reported for it starts with its
// local path, its Sent stays 0, and the other 47 files are still stored.
TEST(FtpResume, AFileThatFailsIsReportedAgainstItAndTheOthersGo)
{
    FtpTestServer server;
    ASSERT_TRUE(server.running());
    TestSite site;
    site.pointAt(0, server);
    fillSite(site);
    TUnit &lost = *site.root(0).unit(5);
    ASSERT_TRUE(QFile::remove(lost.Path));
    RecordingSend send;
    QStringList failures;
    send.runner.onFileFailed = [&](const FtpRootJob &job, int item, const QString &error) {
        failures << job.items.at(item).name + u": "_s + error;
    };
    EXPECT_EQ(listed(site, send.state).size(), 48);
    const FtpWiz::SendOutcome outcome = FtpWiz::sendSelected(*site.project, {0}, send.context());
    EXPECT_FALSE(outcome.allSent());
    EXPECT_EQ(outcome.sentFiles, 47);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].startsWith(lost.Name + u": "_s + lost.Path)) << failures[0].toStdString();
    EXPECT_EQ(lost.Sent, 0);
    EXPECT_EQ(stored(server).size(), 47);
}

// The server is killed after the tenth onFileSent. Files already in flight on other connections
// may also be marked, hence at least 10 and fewer than 48. LastFTP stays where it was because the
// run did not send everything.
TEST(FtpResume, AKilledServerLeavesExactlyTheRestForTheNextRun)
{
    auto server = std::make_unique<FtpTestServer>();
    ASSERT_TRUE(server->running());
    const int port = server->port();
    const QString home = server->home();
    TestSite site;
    site.pointAt(0, *server);
    fillSite(site);
    const TDateTime lastFtp = site.project->LastFTP;
    const QString statePath = PublishState::pathFor(site.project->FileName);

    RecordingSend first;
    first.state = PublishState(statePath);
    int seen = 0;
    first.runner.onFileSent = [&](const FtpRootJob &, int) {
        if (++seen == 10)
            server->kill();
    };
    EXPECT_EQ(listed(site, first.state).size(), 48);
    const FtpWiz::SendOutcome cut = FtpWiz::sendSelected(*site.project, {0}, first.context());
    ASSERT_FALSE(cut.allSent());
    EXPECT_EQ(site.project->LastFTP, lastFtp);
    QStringList marked;
    for (const auto &unit : site.root(0).Units())
        if (unit->Sent > 0)
            marked << unit->Name;
    EXPECT_GE(marked.size(), 10);
    EXPECT_LT(marked.size(), 48);

    // A new process: the marks come from the file alone.
    FtpTestServer::Options again;
    again.port = port;
    again.home = home;
    // The restart reuses the port and the home folder, so the files already stored are still
    // there.
    FtpTestServer restarted(again);
    ASSERT_TRUE(restarted.running());
    // Loaded from the journal path alone, as a new process would. The rest is then expected in the
    // units' own order.
    PublishState reread(statePath);
    ASSERT_TRUE(reread.load());
    for (const auto &unit : site.root(0).Units())
        unit->Sent = 0;   // only the journal tells
    QStringList rest = listed(site, reread);
    QStringList expected;
    for (const auto &unit : site.root(0).Units())
        if (!marked.contains(unit->Name))
            expected << unit->Name;
    EXPECT_EQ(rest, expected);

    RecordingSend second;
    second.state = std::move(reread);
    ASSERT_TRUE(FtpWiz::sendSelected(*site.project, {0}, second.context()).allSent());
    // The restarted server's log holds only the second run, so equal sorted lists show that
    // exactly the unmarked files went, none of them twice.
    QStringList sent = stored(restarted);
    sent.sort();
    expected.sort();
    EXPECT_EQ(sent, expected);
    expectMirror(site, home);
    EXPECT_TRUE(listed(site, second.state).isEmpty());
}

} // namespace
