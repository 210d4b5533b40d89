// SPDX-License-Identifier: GPL-3.0-or-later
// Uploads to a real FTP server on loopback: command order, permissions, charsets, Sent
// dates, failed roots, greeting, proxy, TLS, abort.
#include "tests/support/TestSupport.h"
#include "tests/workshop/publishing/PublishFixture.h"
#include "workshop/publishing/FtpSync.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::readAll;

namespace {

// The roots the wizard offers, which are those marked as uploaded.
QList<int> allRoots(const TProject &project) { return FtpWiz::uploadedRoots(project); }

// Lists every changed file of every root, as "&Refresh" with its defaults.
void selectAll(TestSite &site)
{
    FtpWiz::Criteria criteria;
    criteria.from = site.project->LastFTP;
    criteria.to = DayCount::now() + 1;
    criteria.roots = allRoots(*site.project);
    // The returned list is dropped. selectFiles sets each unit's Selected flag, and those flags
    // are what sendSelected then goes by.
    FtpWiz::selectFiles(*site.project, criteria);
}

FtpWiz::SendOutcome sendAll(TestSite &site, RecordingSend &send)
{
    selectAll(site);
    return FtpWiz::sendSelected(*site.project, allRoots(*site.project), send.context());
}

// A project file that is a link planted to lead outside the project is never sent: it is
// named to the user instead.
TEST(FtpUpload, FilesLinkedOutsideTheProjectAreReportedNotListed)
{
    // The planted file is replaced by a link to a file in another fresh folder. With from = 0
    // every file is in the window, yet only index.html is listed, and the link's local path comes
    // back through the out list.
    TestSite site;
    site.addFile(0, u"index.html"_s, "<p>home</p>");
    const TUnit &planted = site.addFile(0, u"secret.html"_s, "<p>x</p>");
    const QString victim = TestSupport::freshDir(u"outside"_s) + u"shadow"_s;
    TestSupport::writeAll(victim, "root:x");
    ASSERT_TRUE(QFile::remove(planted.Path));
    ASSERT_TRUE(QFile::link(victim, planted.Path));

    FtpWiz::Criteria criteria;
    criteria.from = 0;
    criteria.to = DayCount::now() + 1;
    criteria.roots = allRoots(*site.project);
    QStringList linkedOutside;
    const QList<FtpWiz::ListedFile> files = FtpWiz::selectFiles(*site.project, criteria, &linkedOutside);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].name, u"index.html"_s);
    EXPECT_EQ(linkedOutside, QStringList{planted.Path});
}

TEST(FtpUpload, WalksTheFoldersInTheExactOrderAndReusesOneConnection)
{
    FtpTestServer server;
    ASSERT_TRUE(server.running());
    QDir().mkpath(server.home() + u"site"_s);
    TestSite site;
    site.pointAt(0, server, u"site"_s);
    site.addFile(0, u"index.html"_s, "<p>home</p>");
    site.addFile(0, u"a.gif"_s, "GIF89a-a", u"img"_s, {}, 11);
    site.addFile(0, u"b.gif"_s, "GIF89a-b", u"img"_s, u"small"_s, 11);
    site.addFile(0, u"c.html"_s, "<p>docs</p>", u"docs"_s);
    const TDateTime before = DayCount::now();
    const TDateTime lastFtp = site.project->LastFTP;
    site.project->Modified = false;

    RecordingSend send;
    send.options.connections = 1;   // one connection keeps the list order
    const FtpWiz::SendOutcome outcome = sendAll(site, send);

    EXPECT_TRUE(outcome.allSent());
    EXPECT_EQ(outcome.sentFiles, 4);
    EXPECT_EQ(server.commands(),
              (QStringList{u"USER webmaster"_s, u"PASS ***"_s, u"PWD"_s, u"CWD site"_s,
                           u"EPSV"_s, u"TYPE I"_s, u"STOR index.html"_s,
                           u"MKD img"_s, u"CWD img"_s, u"EPSV"_s, u"STOR a.gif"_s,
                           u"MKD small"_s, u"CWD small"_s, u"EPSV"_s, u"STOR b.gif"_s,
                           u"CDUP"_s, u"CDUP"_s, u"MKD docs"_s, u"CWD docs"_s, u"EPSV"_s,
                           u"STOR c.html"_s, u"QUIT"_s}));
    EXPECT_EQ(readAll(server.home() + u"site/index.html"_s), "<p>home</p>");
    EXPECT_EQ(readAll(server.home() + u"site/img/a.gif"_s), "GIF89a-a");
    EXPECT_EQ(readAll(server.home() + u"site/img/small/b.gif"_s), "GIF89a-b");
    EXPECT_EQ(readAll(server.home() + u"site/docs/c.html"_s), "<p>docs</p>");
    for (const auto &unit : site.root(0).Units())
        EXPECT_GE(unit->Sent, before) << unit->Name.toStdString();
    // LastFTP moves forward and the project is flagged as modified, along with the units' new Sent
    // dates.
    EXPECT_GT(site.project->LastFTP, lastFtp);
    EXPECT_TRUE(site.project->Modified);
    // The log has every line, the password never.
    EXPECT_TRUE(send.log.contains(u"PASS ***"_s));
    EXPECT_FALSE(send.log.join(u'\n').contains(server.options().password));
}

// Runs the real connection and, as each file goes through, saves it again: the user's edit
// made while the upload still runs.
class EditingWhileSending : public FtpRootRunner
{
public:
    // Holds a reference to the real runner, which must outlive this wrapper.
    explicit EditingWhileSending(FtpRootRunner &real) : m_real(real) {}
    FtpRootResult run(const FtpRootJob &job, const SentSink &onSent) override
    {
        return m_real.run(job, [&](const SentFile &file) {
            // onSent runs before the file is written again, so the new save always comes after
            // that file's mark.
            onSent(file);
            TestSupport::writeAll(job.items.at(file.item).path, "<p>saved meanwhile</p>");
        });
    }

private:
    FtpRootRunner &m_real;
};

// A page saved while the upload ran, after it went, is listed by the next upload's
// defaults, which run from the last upload on.
TEST(FtpUpload, APageSavedWhileTheUploadRanIsListedNextTime)
{
    FtpTestServer server;
    ASSERT_TRUE(server.running());
    TestSite site;
    site.pointAt(0, server);
    site.addFile(0, u"index.html"_s, "<p>home</p>");
    site.addFile(0, u"about.html"_s, "<p>about</p>");

    RecordingSend send;
    EditingWhileSending editing(send.runner);
    // The context is built by hand so the wrapping runner takes the place of send.runner, while
    // the asker, options and state stay the same.
    const FtpWiz::SendContext context{editing, send.asker, send.options, {}, &send.state};
    selectAll(site);
    ASSERT_TRUE(FtpWiz::sendSelected(*site.project, allRoots(*site.project), context).allSent());

    // Both files were saved again after they were marked, so listing from the new LastFTP with the
    // same state must offer both.
    FtpWiz::Criteria criteria;
    criteria.from = site.project->LastFTP;
    criteria.to = DayCount::now() + 1;
    criteria.roots = allRoots(*site.project);
    criteria.state = &send.state;
    QStringList listed;
    for (const FtpWiz::ListedFile &file : FtpWiz::selectFiles(*site.project, criteria))
        listed << file.name;
    listed.sort();
    EXPECT_EQ(listed, (QStringList{u"about.html"_s, u"index.html"_s}));
}

TEST(FtpUpload, SetsPermissionsByTheRule)
{
    FtpTestServer server;
    ASSERT_TRUE(server.running());
    TestSite site;
    site.pointAt(0, server);
    // run.pl has type 5 and no rule, so it gets 755. odd.pl's "888" and text.pl's "abc" are not
    // valid rules and get nothing, and page.html has type 0 and rule 640.
    site.addFile(0, u"run.pl"_s, "#!/usr/bin/perl\n", u"cgi"_s, {}, 5);
    site.addFile(0, u"odd.pl"_s, "1;\n", u"cgi"_s, {}, 5, u"888"_s);
    site.addFile(0, u"text.pl"_s, "1;\n", u"cgi"_s, {}, 5, u"abc"_s);
    site.addFile(0, u"page.html"_s, "<p>x</p>", u"cgi"_s, {}, 0, u"640"_s);

    RecordingSend send;
    EXPECT_TRUE(sendAll(site, send).allSent());

    // Files go over parallel connections, so only each connection keeps its order: every file
    // gets its own chmod once, after its upload, and files without a valid rule get none.
    const QStringList commands = server.commands();
    const QStringList expected = {u"SITE chmod 640 page.html"_s, u"SITE chmod 755 run.pl"_s};
    // filter keeps every line containing "SITE", and the list is sorted because parallel
    // connections can interleave.
    QStringList chmods = commands.filter(u"SITE"_s);
    chmods.sort();
    EXPECT_EQ(chmods, expected);
    for (const QString &chmod : expected) {
        // section(' ', 3) is the fourth word of "SITE chmod 640 page.html", which is the file
        // name. That file's STOR must come before its chmod.
        const qsizetype stored = commands.indexOf(u"STOR "_s + chmod.section(u' ', 3));
        ASSERT_GE(stored, 0) << chmod.toStdString();
        EXPECT_GT(commands.indexOf(chmod), stored) << chmod.toStdString();
    }
    const QString cgi = server.home() + u"cgi/"_s;
    // QFileDevice keeps a separate hex digit per class (owner, user, group, other), so 0x0777
    // drops the owner digit. 0x0755 then reads as rwx for the user and r-x for group and others.
    EXPECT_EQ(QFile::permissions(cgi + u"run.pl"_s) & 0x0777, QFileDevice::Permissions(0x0755));
    EXPECT_EQ(QFile::permissions(cgi + u"page.html"_s) & 0x0777, QFileDevice::Permissions(0x0640));
}

TEST(FtpUpload, DeclaresAndConvertsTheCharsetInMemory)
{
    FtpTestServer server;
    ASSERT_TRUE(server.running());
    TestSite site;
    site.pointAt(0, server);
    TDecoration &d = site.root(0).Decoration;
    d.AddCharset = 2;
    d.ConvertOnFtp = true;
    d.CodePage = 8;
    d.CodePageName = u"koi8-r"_s;
    const QByteArray page = "<html><head><title>\xCA\xEE\xF2</title></head></html>";   // "Кот"
    site.addFile(0, u"cat.html"_s, page);
    site.addFile(0, u"cat.css"_s, u"/* Кот */"_s.toUtf8(), {}, {}, 1);
    // 19 is the full byte count of the literal.
    const QByteArray picture("\x89PNG<html><head>\xCA\xEE\xF2", 19);
    site.addFile(0, u"cat.png"_s, picture, {}, {}, 11);

    RecordingSend send;
    EXPECT_TRUE(sendAll(site, send).allSent());

    // The expected page gains a meta tag naming koi8-r right after <head>, ending in CR LF, and
    // its title bytes are converted. The CSS, written as UTF-8, is converted too. The PNG arrives
    // unchanged, although it holds "<html><head>" and the same bytes, so it is not treated as a
    // page.
    EXPECT_EQ(readAll(server.home() + u"cat.html"_s),
              "<html><head><meta http-equiv=\"content-type\" content=\"text/html; Charset=koi8-r\">"
              "\r\n<title>\xEB\xCF\xD4</title></head></html>");
    EXPECT_EQ(readAll(server.home() + u"cat.css"_s), "/* \xEB\xCF\xD4 */");
    EXPECT_EQ(readAll(server.home() + u"cat.png"_s), picture);
    // The site's files stay as they were, and no copy is left beside them.
    EXPECT_EQ(readAll(site.root(0).LocalPath + u"/cat.html"_s), page);
    // Hidden files are listed too, so a hidden temporary copy would also fail the check.
    EXPECT_EQ(QDir(site.root(0).LocalPath).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u"cat.css"_s, u"cat.html"_s, u"cat.png"_s}));
}

class FailedRoot : public ::testing::TestWithParam<AskAnswer> {};

// Root 0 points at a folder that does not exist on the server, so that root fails and one warning
// asks whether to go on. The queued answer decides whether root 1's file is uploaded. Either way
// LastFTP stays, since not everything went.
TEST_P(FailedRoot, AsksWhetherToGoOnAndKeepsLastFtp)
{
    FtpTestServer server;
    ASSERT_TRUE(server.running());
    TestSite site;
    site.pointAt(0, server, u"no-such-folder"_s);
    site.pointAt(1, server);
    TUnit &lost = site.addFile(0, u"lost.html"_s, "lost");
    TUnit &next = site.addFile(1, u"next.zip"_s, "PK", {}, {}, 15);
    const TDateTime lastFtp = site.project->LastFTP;

    RecordingSend send;
    send.asker.queueAnswer(GetParam());
    const FtpWiz::SendOutcome outcome = sendAll(site, send);

    ASSERT_EQ(send.asker.shown.size(), 1);
    EXPECT_EQ(send.asker.shown[0].text, u"The connection was lost!\nUpload the next root?"_s);
    EXPECT_EQ(send.asker.shown[0].icon, AskIcon::Warning);
    EXPECT_FALSE(outcome.allSent());
    EXPECT_EQ(site.project->LastFTP, lastFtp);
    EXPECT_EQ(lost.Sent, 0);
    const bool goOn = GetParam() == AskAnswer::Yes;
    EXPECT_EQ(outcome.stopped, !goOn);
    EXPECT_EQ(next.Sent > 0, goOn);
    EXPECT_EQ(QFile::exists(server.home() + u"next.zip"_s), goOn);
}

INSTANTIATE_TEST_SUITE_P(Answers, FailedRoot, ::testing::Values(AskAnswer::Yes, AskAnswer::No));

TEST(FtpUpload, ShowsTheGreetingBetweenTheMarkersAsText)
{
    FtpTestServer::Options options;
    // Only the lines after the marker line are shown. The expected text ends in "230 " because the
    // closing reply line carries no text of its own.
    options.greeting = {u"Welcome to the hosting service of the test suite"_s, u"-</H|W\\>-"_s,
                        u"<b>Maintenance</b> tonight"_s, u"Second line"_s};
    FtpTestServer server(options);
    ASSERT_TRUE(server.running());
    TestSite site;
    site.pointAt(0, server);
    site.addFile(0, u"a.html"_s, "a");

    RecordingSend send;
    EXPECT_TRUE(sendAll(site, send).allSent());
    ASSERT_EQ(send.greetings.size(), 1);
    EXPECT_EQ(send.greetings[0], u"230-<b>Maintenance</b> tonight\n230-Second line\n230 "_s);
}

TEST(FtpUpload, UploadsEmptyFiles)
{
    FtpTestServer server;
    ASSERT_TRUE(server.running());
    TestSite site;
    site.pointAt(0, server);
    // The empty file goes into docs, so that folder is made as well, and the file is marked sent
    // like any other.
    TUnit &empty = site.addFile(0, u"empty.txt"_s, {}, u"docs"_s, {}, 10);

    RecordingSend send;
    EXPECT_TRUE(sendAll(site, send).allSent());
    EXPECT_TRUE(QFile::exists(server.home() + u"docs/empty.txt"_s));
    EXPECT_EQ(QFileInfo(server.home() + u"docs/empty.txt"_s).size(), 0);
    EXPECT_GT(empty.Sent, 0);
}

TEST(FtpUpload, UsesAsciiModeWhenTheAccountIsNotBinary)
{
    FtpTestServer server;
    ASSERT_TRUE(server.running());
    TestSite site;
    site.pointAt(0, server);
    site.root(0).FTP.Binary = false;
    site.addFile(0, u"notes.txt"_s, "line\r\n", {}, {}, 10);

    RecordingSend send;
    EXPECT_TRUE(sendAll(site, send).allSent());
    EXPECT_TRUE(server.commands().contains(u"TYPE A"_s));
    EXPECT_FALSE(server.commands().contains(u"TYPE I"_s));
    EXPECT_TRUE(QFile::exists(server.home() + u"notes.txt"_s));
}

TEST(FtpUpload, GoesThroughASocks5ProxyWithLogin)
{
    FtpTestServer server;
    ASSERT_TRUE(server.running());
    SocksTestProxy proxy(u"proxyuser"_s, u"proxypass"_s);
    ASSERT_NE(proxy.port(), 0);
    TestSite site;
    site.pointAt(0, server);
    TFTPInfo &f = site.root(0).FTP;
    f.UseProxy = true;
    f.SocksType = 3;
    f.ProxyServer = u"127.0.0.1"_s;
    f.SocksPort = proxy.port();
    f.UseProxyLogin = true;
    f.ProxyUser = u"proxyuser"_s;
    // The first run uses a wrong proxy password. The queued No answers the question the failure
    // raises, and nothing reaches the server. The second run, with the right password, goes
    // through.
    f.ProxyPass = u"wrong"_s;
    site.addFile(0, u"via.html"_s, "via proxy", u"p"_s);

    RecordingSend refused;
    refused.asker.queueAnswer(AskAnswer::No);
    EXPECT_FALSE(sendAll(site, refused).allSent());
    EXPECT_FALSE(QFile::exists(server.home() + u"p/via.html"_s));

    f.ProxyPass = u"proxypass"_s;
    RecordingSend send;
    EXPECT_TRUE(sendAll(site, send).allSent());
    EXPECT_EQ(readAll(server.home() + u"p/via.html"_s), "via proxy");
}

TEST(FtpUpload, RequiresTlsWithACheckedCertificate)
{
    FtpTestServer::Options options;
    options.tls = true;
    FtpTestServer server(options);
    ASSERT_TRUE(server.running());
    TestSite site;
    site.pointAt(0, server);
    site.addFile(0, u"secure.html"_s, "over TLS");

    // The server's own certificate is not trusted by the system.
    RecordingSend untrusted;
    untrusted.options.tls = true;
    // The queued No answers the question after the failed root, so the run stops without the file.
    untrusted.asker.queueAnswer(AskAnswer::No);
    EXPECT_FALSE(sendAll(site, untrusted).allSent());
    EXPECT_FALSE(QFile::exists(server.home() + u"secure.html"_s));

    RecordingSend send;
    send.options.tls = true;
    send.options.caFile = server.caFile();
    EXPECT_TRUE(sendAll(site, send).allSent()) << send.log.join(u'\n').toStdString();
    EXPECT_EQ(readAll(server.home() + u"secure.html"_s), "over TLS");
    const QStringList commands = server.commands();
    // AUTH TLS must be the very first command, before USER, so the log-in is already encrypted.
    // PROT P asks for protected data connections too.
    EXPECT_EQ(commands.mid(0, 1), QStringList{u"AUTH TLS"_s});
    EXPECT_TRUE(commands.contains(u"PROT P"_s));
}

TEST(FtpUpload, AbortEndsTheRootAsAFailure)
{
    FtpTestServer server;
    ASSERT_TRUE(server.running());
    TestSite site;
    site.pointAt(0, server);
    // 8 << 20 bytes is 8 MiB.
    TUnit &unit = site.addFile(0, u"big.bin"_s, QByteArray(8 << 20, 'x'), {}, {}, 17);

    RecordingSend send;
    // onStarted aborts the worker as soon as it starts. The root then counts as failed, the queued
    // No stops the run, and the unit stays unsent.
    send.runner.onStarted = [](FtpWorker &worker) { worker.abort(); };
    send.asker.queueAnswer(AskAnswer::No);
    const FtpWiz::SendOutcome outcome = sendAll(site, send);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(unit.Sent, 0);
}

TEST(FtpUpload, SendFileUsesTheRootsAccountAndReportsErrors)
{
    FtpTestServer server;
    ASSERT_TRUE(server.running());
    TestSite site;
    site.pointAt(1, server);
    TUnit &unit = site.addFile(1, u"one.html"_s, "one", u"d"_s);
    RecordingSend send;
    // Only root 1 points at the server; sendFile uses that root's account and the unit's index.
    EXPECT_TRUE(FtpWiz::sendFile(*site.project, 1, unit.Index, send.context()));
    EXPECT_GT(unit.Sent, 0);
    EXPECT_EQ(readAll(server.home() + u"d/one.html"_s), "one");

    site.root(1).FTP.Password = u"wrong"_s;
    const Status failed = FtpWiz::sendFile(*site.project, 1, unit.Index, send.context());
    ASSERT_FALSE(failed);
    // A wrong password gets the server's 530 reply, and the error text carries that code.
    EXPECT_TRUE(failed.error().contains(u"530"_s)) << failed.error().toStdString();
}

// "Send file..." asks before it overwrites a server copy someone changed since our upload,
// as "&Send" does: kept on No, overwritten on Yes.
TEST(FtpUpload, SendFileAsksBeforeOverwritingAServerCopyChangedSince)
{
    FtpTestServer server;
    ASSERT_TRUE(server.running());
    TestSite site;
    site.pointAt(0, server);
    TUnit &unit = site.addFile(0, u"page.html"_s, "ours", u"d"_s);
    RecordingSend send;
    QStringList asked;
    bool overwrite = false;
    // Each call builds a fresh context with the server check on. The callback records the path it
    // is asked about and answers with the current value of overwrite.
    const auto context = [&] {
        FtpWiz::SendContext c = send.context();
        c.checkServer = true;
        c.overwriteChanged = [&](int, const FtpSync::Conflict &conflict) {
            asked << conflict.path;
            return overwrite;
        };
        return c;
    };
    ASSERT_TRUE(FtpWiz::sendFile(*site.project, 0, unit.Index, context()));
    // The first upload finds no server copy, so nothing is asked.
    EXPECT_TRUE(asked.isEmpty());

    const QString remote = server.home() + u"d/page.html"_s;
    // After our upload, the server copy is replaced with different, longer content, and the local
    // file is saved again.
    TestSupport::writeAll(remote, "theirs, longer");
    TestSupport::writeAll(unit.Path, "ours, again");
    const TDateTime sent = unit.Sent;
    // With No, the server copy stays, Sent stays, and sendFile still reports success.
    EXPECT_TRUE(FtpWiz::sendFile(*site.project, 0, unit.Index, context()));
    EXPECT_EQ(asked, QStringList{u"d/page.html"_s});
    EXPECT_EQ(readAll(remote), "theirs, longer");
    EXPECT_EQ(unit.Sent, sent);

    overwrite = true;
    // With Yes, the local copy replaces the server's and Sent moves on. The question is asked
    // again, which makes two.
    EXPECT_TRUE(FtpWiz::sendFile(*site.project, 0, unit.Index, context()));
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(readAll(remote), "ours, again");
    EXPECT_GT(unit.Sent, sent);
}

} // namespace
