// SPDX-License-Identifier: GPL-3.0-or-later
// Uploads over SFTP to a real OpenSSH server on loopback: the host key check, key log-in,
// folders, permissions, the charset conversion, listing and deleting.
#include "tests/support/TestSupport.h"
#include "tests/workshop/publishing/PublishFixture.h"
#include "workshop/publishing/FtpSync.h"
#include "workshop/publishing/SftpPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::readAll;

namespace {

// Pairs a loopback SSH server with a one-root test site whose account points at it. When the
// server does not start, the constructor returns early and leaves remote empty, so each test must
// call SKIP_WITHOUT_SSHD before it touches the site.
struct SftpSite
{
    SshTestServer server;
    TestSite site;
    QString remote;   // the start folder, an absolute path on this machine

    explicit SftpSite(SshTestServer::Login login = SshTestServer::Login::Key) : server(login)
    {
        if (!server.running())
            return;
        // folder() is joined to "remote/www" with no separator added, and mkpath creates the whole
        // chain so that the account's Dir exists before any upload.
        remote = server.folder() + u"remote/www"_s;
        QDir().mkpath(remote);
        TFTPInfo &f = site.root(0).FTP;
        f.Server = u"sftp://127.0.0.1"_s;
        f.Port = server.port();
        f.User = server.user();
        // The user's own key, with a passphrase that the account's password gives; or the
        // log-in's password and no key.
        QDir().mkpath(QDir::homePath() + u"/.ssh"_s);
        // The old key goes first because QFile::copy does not overwrite an existing file. It also
        // means a Password site leaves no key in ~/.ssh at all.
        QFile::remove(QDir::homePath() + u"/.ssh/id_ed25519"_s);
        const bool byKey = login == SshTestServer::Login::Key;
        if (byKey)
            QFile::copy(server.keyFile(), QDir::homePath() + u"/.ssh/id_ed25519"_s);
        // With key log-in, Password holds the key's passphrase, not a log-in password; SavePass
        // keeps the send from having to ask for it.
        f.Password = byKey ? SshTestServer::keyPassphrase() : SshTestServer::password();
        f.SavePass = true;
        f.Dir = remote;
        site.addFile(0, u"index.html"_s, "<html><head></head><p>home</p></html>");
        // The two arguments after the content name a folder and a subfolder, so this file lands in
        // cgi/ and the gif below in img/small/. The space in "b b.gif" checks that such names
        // reach the server intact.
        site.addFile(0, u"run.pl"_s, "#!/usr/bin/perl\n", u"cgi"_s, {}, 5);
        site.addFile(0, u"b b.gif"_s, "GIF89a", u"img"_s, u"small"_s, 11);
    }

    // The server's key as ssh-keyscan would have written it into the known hosts.
    void knowHostKey() const
    {
        // The known-hosts folder may not exist yet in the test's home, so it is made first.
        QDir().mkpath(QFileInfo(SftpPaths::knownHostsFile()).absolutePath());
        // section(' ', 0, 1) keeps the key type and the base64 key from the .pub file and drops
        // its trailing comment.
        const QString key = QString::fromLatin1(readAll(server.folder() + u"host_key.pub"_s)).section(u' ', 0, 1);
        // A non-standard port is written in OpenSSH's "[host]:port" form; without the brackets the
        // entry would not match this connection.
        TestSupport::writeAll(SftpPaths::knownHostsFile(), u"[127.0.0.1]:%1 %2\n"_s.arg(server.port()).arg(key).toLatin1());
    }

    // Selects the files of root 0 changed since the project's LastFTP and up to a point past now,
    // so that files written a moment ago count. It then sends them with the context of the given
    // RecordingSend, which keeps the options later calls reuse, such as send.options.
    FtpWiz::SendOutcome send(RecordingSend &send)
    {
        FtpWiz::Criteria criteria;
        criteria.from = site.project->LastFTP;
        criteria.to = DayCount::now() + 1;
        criteria.roots = {0};
        FtpWiz::selectFiles(*site.project, criteria);
        return FtpWiz::sendSelected(*site.project, {0}, send.context());
    }
};

// Expands to an if statement with no trailing semicolon, so each use reads as an ordinary
// statement and skips the test with the server's own reason.
#define SKIP_WITHOUT_SSHD(s)                                                  \
    if (!(s).server.running())                                                \
        GTEST_SKIP() << (s).server.skipReason().toStdString()

TEST(SftpUpload, AnUnknownHostKeyGoesOnlyOnTheUsersWordAndThenIsKnown)
{
    SftpSite s;
    SKIP_WITHOUT_SSHD(s);
    RecordingSend refused;
    // The default context from RecordingSend does not accept unknown host keys, so this first
    // attempt must fail with a single error that names the fingerprint and write nothing.
    const FtpWiz::SendOutcome no = s.send(refused);
    EXPECT_FALSE(no.allSent());
    ASSERT_EQ(no.errors.size(), 1);
    EXPECT_TRUE(no.errors[0].contains(s.server.hostKeyFingerprint())) << no.errors[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(s.remote + u"/index.html"_s));

    RecordingSend accepted;
    QStringList shown;
    FtpWiz::SendContext context = accepted.context();
    // The callback records each fingerprint it is shown and accepts it; the test later checks that
    // it was asked exactly once.
    context.acceptHostKey = [&](const TProjectRoot &, const QString &fingerprint) {
        shown << fingerprint;
        return true;
    };
    FtpWiz::Criteria criteria;
    // from = 0 selects every file whatever LastFTP holds after the refused attempt.
    criteria.from = 0;
    criteria.to = DayCount::now() + 1;
    criteria.roots = {0};
    FtpWiz::selectFiles(*s.site.project, criteria);
    const FtpWiz::SendOutcome yes = FtpWiz::sendSelected(*s.site.project, {0}, context);
    ASSERT_TRUE(yes.allSent()) << yes.errors.join(u'\n').toStdString();
    EXPECT_EQ(shown, QStringList{s.server.hostKeyFingerprint()});
    // Accepting the key must also store it under the bracketed host and port form, which the third
    // send below relies on.
    EXPECT_TRUE(QString::fromLatin1(readAll(SftpPaths::knownHostsFile())).contains(u"[127.0.0.1]:%1"_s.arg(s.server.port())))
        << readAll(SftpPaths::knownHostsFile()).constData();
    EXPECT_EQ(readAll(s.remote + u"/index.html"_s), "<html><head></head><p>home</p></html>");
    EXPECT_EQ(readAll(s.remote + u"/img/small/b b.gif"_s), "GIF89a");
    // A Perl script gets 755 over SFTP as over FTP.
    EXPECT_TRUE(QFileInfo(s.remote + u"/cgi/run.pl"_s).permissions() & QFileDevice::ExeOther);

    // Known now: the next upload asks nothing.
    RecordingSend later;
    shown.clear();
    // Rewriting unit 0 (index.html) gives the third send something to upload; the criteria object
    // is reused, so from is still 0.
    TestSupport::writeAll(s.site.root(0).unit(0)->Path, "<p>changed</p>");
    FtpWiz::SendContext again = later.context();
    again.acceptHostKey = context.acceptHostKey;
    FtpWiz::selectFiles(*s.site.project, criteria);
    EXPECT_TRUE(FtpWiz::sendSelected(*s.site.project, {0}, again).allSent());
    // The key is now in the known-hosts file, so the callback must not be called again.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(readAll(s.remote + u"/index.html"_s), "<p>changed</p>");
}

TEST(SftpUpload, AChangedHostKeyIsAlwaysRefused)
{
    SftpSite s;
    SKIP_WITHOUT_SSHD(s);
    QDir().mkpath(QFileInfo(SftpPaths::knownHostsFile()).absolutePath());
    // The known-hosts file holds a different key for this address before anything is sent.
    TestSupport::writeAll(SftpPaths::knownHostsFile(), s.server.otherKnownHostsLine().toLatin1());
    RecordingSend send;
    bool asked = false;
    FtpWiz::SendContext context = send.context();
    // return asked = true both records the call and accepts, so if the check consulted the user
    // the upload would go through; the test needs the mismatch to be refused without any question.
    context.acceptHostKey = [&](const TProjectRoot &, const QString &) { return asked = true; };
    FtpWiz::Criteria criteria;
    criteria.to = DayCount::now() + 1;
    criteria.roots = {0};
    FtpWiz::selectFiles(*s.site.project, criteria);
    const FtpWiz::SendOutcome outcome = FtpWiz::sendSelected(*s.site.project, {0}, context);
    EXPECT_FALSE(outcome.allSent());
    EXPECT_FALSE(asked);
    ASSERT_EQ(outcome.errors.size(), 1);
    EXPECT_TRUE(outcome.errors[0].contains(u"changed"_s)) << outcome.errors[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(s.remote + u"/index.html"_s));
}

TEST(SftpUpload, ConvertsTheCharsetAndMirrorsLikeFtp)
{
    SftpSite s;
    SKIP_WITHOUT_SSHD(s);
    // The key is made known beforehand because the default context refuses unknown keys.
    s.knowHostKey();
    TDecoration &d = s.site.root(0).Decoration;
    d.ConvertOnFtp = true;
    // The expected bytes below are the result of converting the UTF-8 page to code page 866 on
    // upload.
    d.CodePage = 866;
    s.site.addFile(0, u"ru.html"_s, QStringLiteral(u"Привет").toUtf8());
    // These two files exist only on the server, so a mirror of the site must plan to delete them
    // and the emptied folder.
    TestSupport::writeAll(s.remote + u"/old.html"_s, "extra");
    TestSupport::writeAll(s.remote + u"/gone/x.html"_s, "extra");

    RecordingSend send;
    ASSERT_TRUE(s.send(send).allSent());
    EXPECT_EQ(readAll(s.remote + u"/ru.html"_s), QByteArray("\x8f\xe0\xa8\xa2\xa5\xe2"));

    // planDeletions uses the same options as the send. It lists files in sorted order and folders
    // separately, by path relative to the start folder.
    const Result<FtpSync::MirrorPlan> plan = FtpSync::planDeletions(*s.site.project, 0, send.options);
    ASSERT_TRUE(plan) << plan.error().toStdString();
    EXPECT_EQ(plan->deletions.files, (QStringList{u"gone/x.html"_s, u"old.html"_s}));
    EXPECT_EQ(plan->deletions.folders, QStringList{u"gone"_s});
    QStringList done;
    // The callback receives the path and the error text for each item; every error is empty here,
    // so done holds bare paths. Files come before folders, and folders carry a trailing slash.
    EXPECT_EQ(FtpSync::applyDeletions(*s.site.project, 0, *plan, send.options, nullptr,
                                      [&](const QString &path, const QString &error) { done << path + error; }),
              0);
    EXPECT_EQ(done, (QStringList{u"gone/x.html"_s, u"old.html"_s, u"gone/"_s}));
    EXPECT_FALSE(QFileInfo::exists(s.remote + u"/old.html"_s));
    EXPECT_FALSE(QFileInfo::exists(s.remote + u"/gone"_s));
    EXPECT_TRUE(QFileInfo::exists(s.remote + u"/index.html"_s));
}

TEST(SftpUpload, LogsInWithThePasswordAlone)
{
    SftpSite s(SshTestServer::Login::Password);
    SKIP_WITHOUT_SSHD(s);
    // The constructor removed any key from ~/.ssh and copied none for Password log-in, so only the
    // password can get in.
    s.knowHostKey();
    RecordingSend send;
    const FtpWiz::SendOutcome outcome = s.send(send);
    ASSERT_TRUE(outcome.allSent()) << outcome.errors.join(u'\n').toStdString();
    EXPECT_EQ(readAll(s.remote + u"/index.html"_s), "<html><head></head><p>home</p></html>");
    EXPECT_EQ(readAll(s.remote + u"/img/small/b b.gif"_s), "GIF89a");

    // A wrong password is refused, and says so.
    TestSupport::writeAll(s.site.root(0).unit(0)->Path, "<p>changed</p>");
    s.site.root(0).FTP.Password = u"wrong"_s;
    RecordingSend refused;
    const FtpWiz::SendOutcome wrong = s.send(refused);
    EXPECT_FALSE(wrong.allSent());
    ASSERT_FALSE(wrong.errors.isEmpty());
    EXPECT_EQ(readAll(s.remote + u"/index.html"_s), "<html><head></head><p>home</p></html>");
}

// An account's own key file: its passphrase is the password, which never goes to the server
// as a password (a server that takes passwords only refuses such an account).
TEST(SftpUpload, LogsInWithTheAccountsKeyFileAndNeverSendsThePassphrase)
{
    SftpSite s;
    SKIP_WITHOUT_SSHD(s);
    s.knowHostKey();
    // The default key is removed so that only KeyFile can authenticate.
    QFile::remove(QDir::homePath() + u"/.ssh/id_ed25519"_s);
    TFTPInfo &f = s.site.root(0).FTP;
    f.KeyFile = s.server.keyFile();
    // The server's key is locked, which makes f.Password (the passphrase) necessary.
    EXPECT_TRUE(SftpPaths::keyHasPassphrase(f.KeyFile));
    RecordingSend send;
    const FtpWiz::SendOutcome outcome = s.send(send);
    ASSERT_TRUE(outcome.allSent()) << outcome.errors.join(u'\n').toStdString();
    EXPECT_EQ(readAll(s.remote + u"/index.html"_s), "<html><head></head><p>home</p></html>");

    // A key file that does not exist must fail with an error that names its path.
    f.KeyFile = s.server.folder() + u"missing_key"_s;
    TestSupport::writeAll(s.site.root(0).unit(0)->Path, "<p>changed</p>");
    RecordingSend missing;
    const FtpWiz::SendOutcome noKey = s.send(missing);
    ASSERT_FALSE(noKey.errors.isEmpty());
    EXPECT_TRUE(noKey.errors[0].contains(f.KeyFile)) << noKey.errors[0].toStdString();

    // A second server that accepts only passwords; its account gets the locked key with the log-in
    // password as passphrase.
    SftpSite byPassword(SshTestServer::Login::Password);
    SKIP_WITHOUT_SSHD(byPassword);
    byPassword.knowHostKey();
    TFTPInfo &g = byPassword.site.root(0).FTP;
    g.KeyFile = s.server.keyFile();
    g.Password = SshTestServer::password();   // right as a password, but here the key's passphrase
    RecordingSend refused;
    EXPECT_FALSE(byPassword.send(refused).allSent());
    EXPECT_FALSE(QFileInfo::exists(byPassword.remote + u"/index.html"_s));
}

// Whether the wizard must ask for a key's passphrase: only when the key has one.
TEST(SftpPaths, TellsWhetherAKeyFileHasAPassphrase)
{
    const QString folder = TestSupport::freshDir(u"keys"_s);
    // Four keys: ssh-keygen -N with an empty phrase writes an unlocked key. The -open or -locked
    // suffix keeps the two ed25519 files apart.
    for (const auto &[type, phrase] : {std::pair{u"ed25519"_s, u"p w"_s}, std::pair{u"ed25519"_s, QString()},
                                       std::pair{u"rsa"_s, u"p w"_s}, std::pair{u"ecdsa"_s, QString()}}) {
        const QString key = folder + type + (phrase.isEmpty() ? u"-open"_s : u"-locked"_s);
        QProcess keygen;
        keygen.start(u"ssh-keygen"_s, {u"-q"_s, u"-t"_s, type, u"-N"_s, phrase, u"-f"_s, key});
        // ssh-keygen that is missing, that fails, or that runs longer than 60 s skips the whole
        // test, including the later checks.
        if (!keygen.waitForFinished(60000) || keygen.exitCode() != 0)
            GTEST_SKIP() << "ssh-keygen is not installed";
        EXPECT_EQ(SftpPaths::keyHasPassphrase(key), !phrase.isEmpty()) << key.toStdString();
    }
    TFTPInfo account;
    account.Server = u"sftp://host"_s;
    account.User = u"me"_s;
    account.KeyFile = folder + u"ed25519-open"_s;
    // needsPassword follows the key: false for the unlocked key, true for the locked one.
    EXPECT_FALSE(FtpWiz::needsPassword(account));
    account.KeyFile = folder + u"ed25519-locked"_s;
    EXPECT_TRUE(FtpWiz::needsPassword(account));
    // A path with no file behind it reports no passphrase.
    EXPECT_FALSE(SftpPaths::keyHasPassphrase(folder + u"none"_s));
}

} // namespace
