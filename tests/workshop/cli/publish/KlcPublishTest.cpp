// SPDX-License-Identifier: GPL-3.0-or-later
// klc publish, run as a user runs it, against a real FTP server.
#include "tests/support/RunProgram.h"
#include "tests/support/TestSupport.h"
#include "tests/workshop/publishing/PublishFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::readAll;

namespace {

using KlcRun = TestSupport::ProgramTextRun;

// With an empty variable name the environment is passed on unchanged. Otherwise the password is
// placed only in the child's environment, never on its command line.
KlcRun klc(const QStringList &args, const QString &passwordVar = {}, const QString &password = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!passwordVar.isEmpty())
        env.insert(passwordVar, password);
    return TestSupport::asText(TestSupport::runProgram(u"klc"_s, args, {}, {}, env));
}

// A saved project with two roots on the server; the FTP password is not saved.
struct SavedSite
{
    // Declared before site, so the server is constructed first and is already listening when the
    // constructor points both roots at it.
    FtpTestServer server;
    TestSite site;
    QString file;

    // mainStartDir sets the server start folder of root 0 only; root 1 keeps the default.
    explicit SavedSite(const QString &mainStartDir = {}, const FtpTestServer::Options &serverOptions = {})
        : server(serverOptions)
    {
        site.pointAt(0, server, mainStartDir);
        site.pointAt(1, server);
        // With SavePass off the saved file holds no password, so every real send must get it
        // through --password-from-env.
        for (int r : {0, 1})
            site.root(r).FTP.SavePass = false;
        site.addFile(0, u"index.html"_s, "<p>home</p>");
        site.addFile(0, u"pic.gif"_s, "GIF89a", u"img"_s, {}, 11);
        site.addFile(1, u"setup.zip"_s, "PK", {}, {}, 15);
        // Dates are stored to the second: changes lie well before the run and its end.
        for (int r : {0, 1})
            for (const auto &unit : site.root(r).Units())
                unit->Modified = DayCount::now() - 1.0 / 24;
        // The last publish is two days back and every change one hour back, so all three files
        // count as changed. Example: at time T, Modified is T − 1/24 and LastFTP is T − 2, so
        // Modified > LastFTP.
        site.project->LastFTP = DayCount::now() - 2;
        file = site.project->FileName;
        // An EXPECT in a constructor records the failure but still yields the object, so the tests
        // go on to check the file.
        EXPECT_TRUE(site.project->SaveToFile());
    }

    // Loads the file anew into a separate project, so checks see what klc wrote and not the
    // in-memory site.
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
    // Three file lines plus the summary. The sizes are the contents' lengths: "<p>home</p>" is 11,
    // "GIF89a" is 6 and "PK" is 2, giving 19 bytes.
    ASSERT_EQ(lines.size(), 4) << run.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"[Main]/\tindex.html\t11\t"_s));
    EXPECT_TRUE(lines[1].startsWith(u"[Main]/img/\tpic.gif\t6\t"_s));
    EXPECT_TRUE(lines[2].endsWith(u"\t?"_s));
    EXPECT_EQ(lines[3], u"3 files, 19 bytes"_s);
    // A dry run must send no command to the server and leave the project file byte-equal.
    EXPECT_TRUE(saved.server.commands().isEmpty());
    EXPECT_EQ(readAll(saved.file), before);

    // A --from date later than every change leaves nothing due.
    const KlcRun later = klc({u"publish"_s, saved.file, u"--dry-run"_s, u"--from"_s, u"2100-01-01"_s});
    EXPECT_EQ(later.out, u"0 files, 0 bytes\n"_s);
    const KlcRun one = klc({u"publish"_s, saved.file, u"--dry-run"_s, u"--root"_s, u"Files"_s});
    // The fourth tab-separated field is copied from the output itself, so only that field is left
    // unchecked; the rest of both lines is exact.
    EXPECT_EQ(one.out, u"[Files]/\tsetup.zip\t2\t"_s + one.out.section(u'\t', 3, 3) + u"\t?\n1 file, 2 bytes\n"_s);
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
    // The password must not be echoed in the progress report.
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

    // Nothing changed since: nothing to send, and the project file stays as it is.
    const QByteArray untouched = readAll(saved.file);
    // No password is given here. With nothing to send the run still succeeds, unlike the same
    // command in RefusesBadArguments, which has files due.
    const KlcRun again = klc({u"publish"_s, saved.file});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, u"0 files, 0 bytes\n"_s);
    EXPECT_EQ(readAll(saved.file), untouched);

    // Another program rewrites one page and only touches another: only the first goes.
    const TUnit &index = *saved.site.root(0).unit(0);
    // The new content is 20 bytes long, which is what the size column and the summary must show.
    TestSupport::writeAll(index.Path, "<p>home, changed</p>");
    const TUnit &pic = *saved.site.root(0).unit(1);
    // Writing the same bytes only changes the file time. The summary of "1 file" shows pic.gif is
    // not sent, so a newer time alone does not make a file due.
    TestSupport::writeAll(pic.Path, "GIF89a");
    const KlcRun changed = klc({u"publish"_s, saved.file, u"--password-from-env"_s, u"SITE_PASS"_s},
                               u"SITE_PASS"_s, saved.server.options().password);
    EXPECT_EQ(changed.exitCode, 0) << changed.err.toStdString();
    EXPECT_TRUE(changed.out.startsWith(u"[Main]/\tindex.html\t20\t"_s)) << changed.out.toStdString();
    EXPECT_TRUE(changed.out.endsWith(u"1 file, 20 bytes\n"_s)) << changed.out.toStdString();
    EXPECT_EQ(readAll(saved.server.home() + u"index.html"_s), "<p>home, changed</p>");
}

TEST(KlcPublish, AFailedRootExitsOneAndKeepsWhatWentThrough)
{
    // Only root Main gets a start folder the server lacks, so root Files can still go through.
    SavedSite saved(u"no-such-folder"_s);
    ASSERT_TRUE(saved.server.running());
    const TDateTime lastFtp = saved.reload()->LastFTP;
    const KlcRun run = klc({u"publish"_s, saved.file, u"--password-from-env"_s, u"SITE_PASS"_s},
                           u"SITE_PASS"_s, saved.server.options().password);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"[Main] failed"_s)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"the start folder \"no-such-folder\" cannot be entered"_s)) << run.err.toStdString();
    const auto project = saved.reload();
    // One failed root keeps LastFTP where it was. Yet root Files' unit keeps its Sent mark, while
    // Main's unit stays at 0.
    EXPECT_EQ(project->LastFTP, lastFtp);
    EXPECT_EQ(project->GetRoot(0)->unit(0)->Sent, 0);
    EXPECT_GT(project->GetRoot(1)->unit(0)->Sent, 0);
}

// Always supplies the password through SITE_PASS and appends the extra arguments after it.
KlcRun publish(const SavedSite &saved, QStringList extra)
{
    return klc(QStringList{u"publish"_s, saved.file, u"--password-from-env"_s, u"SITE_PASS"_s} + extra,
               u"SITE_PASS"_s, saved.server.options().password);
}

// The server's start folder of root Main holds files the project does not have, and a file
// lies beside that folder.
void plantExtras(const SavedSite &saved, const QStringList &names)
{
    const QString home = saved.server.home();
    // outside.html lies beside Main's start folder, not in it, so --delete must never reach it.
    TestSupport::writeAll(home + u"outside.html"_s, "not ours to delete");
    for (const QString &name : names)
        TestSupport::writeAll(home + u"site/"_s + name, "extra");
}

TEST(KlcPublish, DeleteMirrorsOnlyInsideTheRemoteFolderAndShowsThePlanFirst)
{
    SavedSite saved(u"site"_s);
    ASSERT_TRUE(saved.server.running());
    // .git/config stands for a name the project leaves out; it must survive the mirror.
    plantExtras(saved, {u"old.html"_s, u"img/old.gif"_s, u"gone/deeper/x.html"_s, u".git/config"_s});
    const QString home = saved.server.home();

    const KlcRun plan = publish(saved, {u"--delete"_s, u"--dry-run"_s, u"--root"_s, u"Main"_s});
    ASSERT_EQ(plan.exitCode, 0) << plan.err.toStdString();
    EXPECT_TRUE(plan.out.contains(u"[Main]/\tindex.html\t"_s)) << plan.out.toStdString();
    // Folders emptied by the mirror are planned for deletion as well as their files. Only presence
    // is checked here, not order.
    for (const QString &line : {u"delete\t[Main]/old.html\n"_s, u"delete\t[Main]/img/old.gif\n"_s,
                                u"delete\t[Main]/gone/deeper/x.html\n"_s, u"delete\t[Main]/gone/deeper/\n"_s,
                                u"delete\t[Main]/gone/\n"_s})
        EXPECT_TRUE(plan.out.contains(line)) << line.toStdString() << plan.out.toStdString();
    EXPECT_FALSE(plan.out.contains(u"outside"_s));
    EXPECT_FALSE(plan.out.contains(u".git"_s)) << "what the project leaves out is not its to delete";
    EXPECT_FALSE(plan.out.contains(u"delete\t[Main]/img/\n"_s)) << "img holds a file of the project";
    // 17 bytes is index.html (11) plus pic.gif (6). The 5 deletions are old.html, img/old.gif,
    // gone/deeper/x.html, gone/deeper/ and gone/.
    EXPECT_TRUE(plan.out.endsWith(u"2 files, 17 bytes, 5 deletions\n"_s)) << plan.out.toStdString();
    // The plan was only shown: the extra file is still there and nothing was uploaded.
    EXPECT_TRUE(QFileInfo::exists(home + u"site/old.html"_s));
    EXPECT_FALSE(QFileInfo::exists(home + u"site/index.html"_s));

    const KlcRun run = publish(saved, {u"--delete"_s, u"--root"_s, u"Main"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(readAll(home + u"site/index.html"_s), "<p>home</p>");
    EXPECT_EQ(readAll(home + u"site/img/pic.gif"_s), "GIF89a");
    EXPECT_FALSE(QFileInfo::exists(home + u"site/old.html"_s));
    EXPECT_FALSE(QFileInfo::exists(home + u"site/img/old.gif"_s));
    EXPECT_FALSE(QFileInfo::exists(home + u"site/gone"_s));
    EXPECT_EQ(readAll(home + u"outside.html"_s), "not ours to delete");
    EXPECT_TRUE(QFileInfo::exists(home + u"site/.git/config"_s));

    // In step now: nothing to send, nothing to delete.
    const KlcRun again = publish(saved, {u"--delete"_s, u"--root"_s, u"Main"_s, u"--dry-run"_s});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    // With --delete the summary line also counts deletions, here none.
    EXPECT_EQ(again.out, u"0 files, 0 bytes, 0 deletions\n"_s);
}

TEST(KlcPublish, DeleteReportsRefusalsAndNamesItLeavesAlone)
{
    FtpTestServer::Options noDelete;
    // The server refuses every delete, so the mirror's deletions fail while uploads still work.
    noDelete.noDelete = true;
    SavedSite saved(u"site"_s, noDelete);
    ASSERT_TRUE(saved.server.running());
    // A name with a bell control character tests how such names are printed; the report shows it
    // escaped as \x07.
    plantExtras(saved, {u"old.html"_s, u"bell\a.html"_s});
    const KlcRun run = publish(saved, {u"--delete"_s, u"--root"_s, u"Main"_s});
    // The refused deletions alone make the status 1, even though the upload of index.html went
    // through.
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"old.html not deleted: "_s)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"bell\\x07.html"_s)) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(saved.server.home() + u"site/old.html"_s));
    EXPECT_TRUE(QFileInfo::exists(saved.server.home() + u"site/bell\a.html"_s));
    EXPECT_EQ(readAll(saved.server.home() + u"site/index.html"_s), "<p>home</p>");
}

TEST(KlcPublish, AFileChangedOnTheServerIsLeftAloneUnlessOverwriteIsAsked)
{
    SavedSite saved;
    ASSERT_TRUE(saved.server.running());
    // A first full publish puts the server in step, so the next edits start from sent files.
    ASSERT_EQ(publish(saved, {}).exitCode, 0);
    const QString remote = saved.server.home() + u"index.html"_s;
    TestSupport::writeAll(remote, "<p>edited on the server</p>");
    TestSupport::writeAll(saved.site.root(0).unit(0)->Path, "<p>home, new</p>");
    TestSupport::writeAll(saved.site.root(0).unit(1)->Path, "GIF89a-new");

    const KlcRun kept = publish(saved, {});
    // index.html changed both locally and on the server, so it is kept and the run ends with 1.
    // pic.gif, changed only locally, is still sent.
    EXPECT_EQ(kept.exitCode, 1) << kept.err.toStdString();
    EXPECT_TRUE(kept.err.contains(u"[Main] index.html changed on the server"_s)) << kept.err.toStdString();
    EXPECT_EQ(readAll(remote), "<p>edited on the server</p>");
    EXPECT_EQ(readAll(saved.server.home() + u"img/pic.gif"_s), "GIF89a-new");

    const KlcRun overwritten = publish(saved, {u"--overwrite-changed"_s});
    EXPECT_EQ(overwritten.exitCode, 0) << overwritten.err.toStdString();
    EXPECT_EQ(readAll(remote), "<p>home, new</p>");
    // After the overwrite, a dry run finds nothing left to do.
    EXPECT_EQ(publish(saved, {u"--dry-run"_s}).out, u"0 files, 0 bytes\n"_s);
}

TEST(KlcPublish, RefusesBadArguments)
{
    SavedSite saved;
    const QByteArray before = readAll(saved.file);
    // Every case is a usage error with status 2. The cases include a password given as a plain
    // option, and runs where no password can be found.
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
    // The server is running but none of the refused runs contacted it or rewrote the project.
    EXPECT_TRUE(saved.server.commands().isEmpty());
    EXPECT_EQ(readAll(saved.file), before);
}

} // namespace
