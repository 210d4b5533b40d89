// SPDX-License-Identifier: GPL-3.0-or-later
// klc publish, run as a user runs it, against a real FTP server.
#include "tests/support/TestSupport.h"
#include "tests/workshop/publishing/PublishFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::readAll;

namespace {

struct KlcRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

KlcRun klc(const QStringList &args, const QString &passwordVar = {}, const QString &password = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!passwordVar.isEmpty())
        env.insert(passwordVar, password);
    process.setProcessEnvironment(env);
    process.start(TestSupport::binDir() + u"klc"_s, args);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A saved project with two roots on the server; the FTP password is not saved.
struct SavedSite
{
    FtpTestServer server;
    TestSite site;
    QString file;

    explicit SavedSite(const QString &mainStartDir = {})
    {
        site.pointAt(0, server, mainStartDir);
        site.pointAt(1, server);
        for (int r : {0, 1})
            site.root(r).FTP.SavePass = false;
        site.addFile(0, u"index.html"_s, "<p>home</p>");
        site.addFile(0, u"pic.gif"_s, "GIF89a", u"img"_s, {}, 11);
        site.addFile(1, u"setup.zip"_s, "PK", {}, {}, 15);
        // Dates are stored to the second: changes lie well before the run and its end.
        for (int r : {0, 1})
            for (const auto &unit : site.root(r).Units())
                unit->Modified = DayCount::now() - 1.0 / 24;
        site.project->LastFTP = DayCount::now() - 2;
        file = site.project->FileName;
        EXPECT_TRUE(site.project->SaveToFile());
    }

    std::unique_ptr<TProject> reload() const
    {
        auto project = std::make_unique<TProject>(QString(), true, QString(), QString(), QString());
        EXPECT_TRUE(project->LoadFromFile(file));
        return project;
    }
};

TEST(KlcPublish, DryRunListsTheFilesAndTouchesNothing)
{
    SavedSite saved;
    ASSERT_TRUE(saved.server.running());
    const QByteArray before = readAll(saved.file);
    const KlcRun run = klc({u"publish"_s, saved.file, u"--dry-run"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << run.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"[Main]/\tindex.html\t11\t"_s));
    EXPECT_TRUE(lines[1].startsWith(u"[Main]/img/\tpic.gif\t6\t"_s));
    EXPECT_TRUE(lines[2].endsWith(u"\t?"_s));
    EXPECT_EQ(lines[3], u"3 files, 19 bytes"_s);
    EXPECT_TRUE(saved.server.commands().isEmpty());
    EXPECT_EQ(readAll(saved.file), before);

    const KlcRun later = klc({u"publish"_s, saved.file, u"--dry-run"_s, u"--from"_s, u"2100-01-01"_s});
    EXPECT_EQ(later.out, u"0 files, 0 bytes\n"_s);
    const KlcRun one = klc({u"publish"_s, saved.file, u"--dry-run"_s, u"--root"_s, u"Files"_s});
    EXPECT_EQ(one.out, u"[Files]/\tsetup.zip\t2\t"_s + one.out.section(u'\t', 3, 3) + u"\t?\n1 files, 2 bytes\n"_s);
}

TEST(KlcPublish, SendsEverythingAndAdvancesLastFtp)
{
    SavedSite saved;
    ASSERT_TRUE(saved.server.running());
    const TDateTime lastFtp = saved.site.project->LastFTP;
    const KlcRun run = klc({u"publish"_s, saved.file, u"--password-from-env"_s, u"SITE_PASS"_s},
                           u"SITE_PASS"_s, saved.server.options().password);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"[Main] img/pic.gif sent"_s)) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(saved.server.options().password));
    EXPECT_EQ(readAll(saved.server.home() + u"img/pic.gif"_s), "GIF89a");
    EXPECT_EQ(readAll(saved.server.home() + u"setup.zip"_s), "PK");

    const auto project = saved.reload();
    EXPECT_GT(project->LastFTP, lastFtp);
    for (int r : {0, 1})
        for (const auto &unit : project->GetRoot(r)->Units())
            EXPECT_GT(unit->Sent, 0) << unit->Name.toStdString();
    // The typed password was not written into the project.
    EXPECT_FALSE(QString::fromUtf8(readAll(saved.file)).contains(saved.server.options().password));

    // Nothing changed since: nothing to send.
    const KlcRun again = klc({u"publish"_s, saved.file});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, u"0 files, 0 bytes\n"_s);
}

// A file of the project replaced by a link to a private file elsewhere is never sent; it
// is named, and the rest goes.
TEST(KlcPublish, LinksOutOfTheProjectAreNotSent)
{
    SavedSite saved;
    ASSERT_TRUE(saved.server.running());
    const QString secret = TestSupport::freshDir(u"publish-secret"_s) + u"id_rsa"_s;
    TestSupport::writeAll(secret, "PRIVATE KEY");
    const QString picture = saved.site.root(0).unit(1)->Path;
    ASSERT_TRUE(QFile::remove(picture));
    ASSERT_TRUE(QFile::link(secret, picture));

    const KlcRun run = klc({u"publish"_s, saved.file, u"--password-from-env"_s, u"SITE_PASS"_s},
                           u"SITE_PASS"_s, saved.server.options().password);
    EXPECT_TRUE(run.err.contains(picture)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"outside the project"_s)) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(saved.server.home() + u"img/pic.gif"_s));
    EXPECT_EQ(readAll(saved.server.home() + u"index.html"_s), "<p>home</p>");
    EXPECT_EQ(saved.reload()->GetRoot(0)->unit(1)->Sent, 0);
}

TEST(KlcPublish, AFailedRootExitsOneAndKeepsWhatWentThrough)
{
    SavedSite saved(u"no-such-folder"_s);
    ASSERT_TRUE(saved.server.running());
    const TDateTime lastFtp = saved.reload()->LastFTP;
    const KlcRun run = klc({u"publish"_s, saved.file, u"--password-from-env"_s, u"SITE_PASS"_s},
                           u"SITE_PASS"_s, saved.server.options().password);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"[Main] failed"_s)) << run.err.toStdString();
    const auto project = saved.reload();
    EXPECT_EQ(project->LastFTP, lastFtp);
    EXPECT_EQ(project->GetRoot(0)->unit(0)->Sent, 0);
    EXPECT_GT(project->GetRoot(1)->unit(0)->Sent, 0);
}

TEST(KlcPublish, RefusesBadArguments)
{
    SavedSite saved;
    const QByteArray before = readAll(saved.file);
    const QList<QStringList> cases = {
        {u"publish"_s},
        {u"publish"_s, saved.file, u"--from"_s, u"yesterday"_s},
        {u"publish"_s, saved.file, u"--root"_s},
        {u"publish"_s, saved.file, u"--root"_s, u"Nope"_s},
        {u"publish"_s, saved.file, u"--password"_s, u"x"_s},
        {u"publish"_s, saved.file + u".missing"_s},
        // The password is saved nowhere and no variable holds it.
        {u"publish"_s, saved.file},
        {u"publish"_s, saved.file, u"--password-from-env"_s, u"UNSET_VARIABLE_FOR_TEST"_s},
    };
    for (const QStringList &args : cases) {
        const KlcRun run = klc(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString() << "\n" << run.err.toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    EXPECT_TRUE(saved.server.commands().isEmpty());
    EXPECT_EQ(readAll(saved.file), before);
}

} // namespace
