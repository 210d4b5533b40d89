// SPDX-License-Identifier: GPL-3.0-or-later
// The external client's job file and its start.
#include "workshop/publishing/ftpsetup.h"

#include "platform/IniFile.h"
#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WaitUntil.h"
#include "tests/workshop/publishing/PublishFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Gives every field a distinct value so that each key of the job file can be told apart. Both
// passwords contain "secret" so that a leak can be found by searching the whole text. SavePass and
// SaveProxyPass are not set here.
void fillAccount(TFTPInfo &f)
{
    f.Server = u"ftp.site.example"_s;
    f.User = u"bob"_s;
    f.Password = u"ftp-secret"_s;
    f.Port = 2121;
    f.Dir = u"public_html"_s;
    f.Binary = false;
    f.UseProxy = false;
    f.UseProxyLogin = true;
    f.SocksType = 3;
    f.ProxyServer = u"socks.example"_s;
    f.ProxyUser = u"pu"_s;
    f.ProxyPass = u"proxy-secret"_s;
    f.SocksPort = 1080;
}

// Root 1 is used to show that the file describes the given root. SavePass and SaveProxyPass are
// on, so both password keys must appear.
TEST(JobFile, DescribesTheRootsAccount)
{
    TestSite site;
    TFTPInfo &f = site.root(1).FTP;
    fillAccount(f);
    f.SavePass = true;
    f.SaveProxyPass = true;
    const IniFile ini = FtpSetup::jobFile(*site.project, site.root(1));
    const QString main = u"MAIN"_s, proxy = u"PROXY"_s, app = u"APPLICATION"_s;
    EXPECT_EQ(ini.readString(app, u"name"_s), u"Pagekiln"_s);
    EXPECT_EQ(ini.readString(app, u"vendor"_s), u"Tarvo"_s);
    EXPECT_EQ(ini.readInteger(app, u"major_ver"_s), 3);
    EXPECT_EQ(ini.readInteger(app, u"minor_ver"_s), 5);
    EXPECT_EQ(ini.readString(main, u"alias"_s), u"Site (Files)"_s);
    EXPECT_EQ(ini.readString(main, u"URL"_s), u"ftp.site.example"_s);
    EXPECT_EQ(ini.readString(main, u"login"_s), u"bob"_s);
    EXPECT_EQ(ini.readString(main, u"assword"_s), u"ftp-secret"_s);
    EXPECT_EQ(ini.readString(main, u"port"_s), u"2121"_s);
    EXPECT_EQ(ini.readString(main, u"directory"_s), u"public_html"_s);
    // Booleans come out as "0" or "1" and the port as text, which is why they are read with
    // readString.
    EXPECT_EQ(ini.readString(main, u"binarymode"_s), u"0"_s);
    EXPECT_EQ(ini.readString(main, u"savepass"_s), u"1"_s);
    EXPECT_EQ(ini.readString(proxy, u"useproxy"_s), u"0"_s);
    EXPECT_EQ(ini.readString(proxy, u"usesocks"_s), u"1"_s);   // whatever useproxy says
    EXPECT_EQ(ini.readString(proxy, u"type"_s), u"3"_s);
    EXPECT_EQ(ini.readString(proxy, u"alias"_s), u"untitled"_s);
    EXPECT_EQ(ini.readString(proxy, u"URL"_s), u"socks.example"_s);
    EXPECT_EQ(ini.readString(proxy, u"login"_s), u"pu"_s);
    EXPECT_EQ(ini.readString(proxy, u"assword"_s), u"proxy-secret"_s);
    EXPECT_EQ(ini.readString(proxy, u"port"_s), u"1080"_s);
}

// fillAccount leaves both save flags at their defaults. The search of the whole text catches a
// password written under any key, not just under "assword".
TEST(JobFile, LeavesOutPasswordsThatAreNotSaved)
{
    TestSite site;
    fillAccount(site.root(0).FTP);
    const IniFile ini = FtpSetup::jobFile(*site.project, site.root(0));
    EXPECT_FALSE(ini.valueExists(u"MAIN"_s, u"assword"_s));
    EXPECT_FALSE(ini.valueExists(u"PROXY"_s, u"assword"_s));
    EXPECT_FALSE(ini.toText().contains(u"secret"_s));
}

// Two writes give different paths with the same file name, so each job file has its own folder.
TEST(JobFile, IsPrivateAndUniquelyNamed)
{
    TestSite site;
    const Result<QString> first = FtpSetup::writeJobFile(*site.project, site.root(0));
    const Result<QString> second = FtpSetup::writeJobFile(*site.project, site.root(0));
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(QFileInfo(*first).fileName(), u"~klw_ftp_tmp.ftp"_s);
    // The QFileDevice flags are hex with four bits per class. 0x0777 masks the user, group and
    // other bits and leaves out the owner bits, and 0x0600 is read and write for the user only.
    EXPECT_EQ(QFile::permissions(*first) & 0x0777, QFileDevice::Permissions(0x0600));
    const QString folder = QFileInfo(*first).absolutePath();
    // 0x0077 covers the group and other bits; the folder must grant none of them.
    EXPECT_EQ(QFile::permissions(folder) & 0x0077, QFileDevice::Permissions());
    for (const QString &path : {*first, *second}) {
        // removeJobFile must take the job file's folder away with it.
        FtpSetup::removeJobFile(path);
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).absolutePath()));
    }
}

// A client that records its arguments and a copy of the job file it was given.
QString fakeClient(const QString &folder)
{
    const QString path = folder + u"ferry"_s;
    TestSupport::writeAll(path, ("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + folder.toUtf8()
                                 + "args.txt'\ncp \"$1\" '" + folder.toUtf8() + "job.part' && mv '"
                                 + folder.toUtf8() + "job.part' '" + folder.toUtf8() + "job.ini'\n"));
    // Only the owner may run the script, which is enough for the test process to start it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

TEST(ExternalClient, StartsWithTheJobFileAndRemovesItLater)
{
    TestSite site;
    fillAccount(site.root(0).FTP);
    const QString folder = TestSupport::freshDir(u"client"_s);
    ScriptedAsker asker;
    ASSERT_TRUE(FtpSetup::connectWithClient(*site.project, site.root(0), fakeClient(folder),
                                            FtpSetup::StartedFrom::ProjectTree, asker, {}));
    // The client runs on its own, so the test waits up to 10 s for the copy rather than checking
    // at once.
    TestSupport::waitUntil([&] { return QFile::exists(folder + u"job.ini"_s); }, 10s);
    const QStringList args = QString::fromUtf8(TestSupport::readAll(folder + u"args.txt"_s)).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(args.size(), 2);
    EXPECT_TRUE(args[0].endsWith(u"/~klw_ftp_tmp.ftp"_s));
    EXPECT_EQ(args[1], u"-run"_s);
    EXPECT_EQ(IniFile(folder + u"job.ini"_s).readString(u"MAIN"_s, u"URL"_s), u"ftp.site.example"_s);
    EXPECT_TRUE(asker.shown.isEmpty());
    // Removed at the latest when the program's timers go (here: their owner is deleted).
    EXPECT_TRUE(QFile::exists(args[0]));
    // findChildren searches recursively, so every QTimer under the application object is deleted,
    // the job file's cleanup timer among them.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTimer *>());
    EXPECT_FALSE(QFile::exists(args[0]));
}

TEST(ExternalClient, OffersTheVendorSiteWhenNotInstalled)
{
    TestSite site;
    // Runs once for each answer. The missing-client question must come up each time, but the
    // vendor-site opener may run only on Yes.
    for (AskAnswer answer : {AskAnswer::Yes, AskAnswer::No}) {
        ScriptedAsker asker;
        asker.queueAnswer(answer);
        bool opened = false;
        // An empty client path counts as not installed; connectWithClient returns false whatever
        // the user answers.
        EXPECT_FALSE(FtpSetup::connectWithClient(*site.project, site.root(0), {},
                                                 FtpSetup::StartedFrom::Wizard, asker,
                                                 [&] { opened = true; }));
        ASSERT_EQ(asker.shown.size(), 1);
        EXPECT_EQ(asker.shown[0].text, FtpSetup::clientMissingText());
        EXPECT_EQ(asker.shown[0].icon, AskIcon::Warning);
        EXPECT_EQ(opened, answer == AskAnswer::Yes);
    }
}

TEST(ExternalClient, ReportsAClientThatCannotStart)
{
    TestSite site;
    ScriptedAsker asker;
    // A path with no program behind it fails with one message that names the path, and no
    // vendor-site question follows.
    EXPECT_FALSE(FtpSetup::connectWithClient(*site.project, site.root(0), u"/no/such/ferry"_s,
                                             FtpSetup::StartedFrom::Wizard, asker, {}));
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_EQ(asker.shown[0].text, u"Path not found: /no/such/ferry"_s);
}

} // namespace
