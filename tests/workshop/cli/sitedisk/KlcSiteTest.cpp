// SPDX-License-Identifier: GPL-3.0-or-later
// klc init and klc sync, run as a user runs them.
#include "tests/support/RunProgram.h"
#include "tests/support/TestSupport.h"
#include "tests/workshop/sitedisk/SiteFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::ProgramRun;
using TestSupport::runProgram;

namespace {

QJsonObject show(const QString &project)
{
    const ProgramRun run = runProgram(u"klc"_s, {u"show"_s, project});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object();
}

TEST(KlcInit, AdoptsTheSiteAndWritesOnlyTheProjectFile)
{
    const QString parent = copySiteFixture(u"init"_s);
    const QString site = parent + u"site"_s;
    const auto before = checksums(site);
    const ProgramRun run = runProgram(u"klc"_s, {u"init"_s, site, parent + u"site.klp"_s, u"--alias"_s,
                                                 u"Мой сайт"_s, u"--ftp"_s, u"ftp://anna@127.0.0.1:2121/htdocs"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(checksums(site), before);
    const QString out = QString::fromUtf8(run.out);
    EXPECT_TRUE(out.contains(u"3 folders and 7 files added, 14 left out (12 of the excluded kinds)"_s)) << run.out.toStdString();
    EXPECT_TRUE(out.contains(u"left out: link-outside.txt: "_s));
    EXPECT_TRUE(out.contains(u"left out: docs/img/deep/: "_s));

    const QJsonObject p = show(parent + u"site.klp"_s);
    EXPECT_EQ(p[u"Alias"_s].toString(), u"Мой сайт"_s);
    EXPECT_TRUE(p[u"PathVirtual"_s].toBool());
    ASSERT_EQ(p[u"NumRoots"_s].toInt(), 1);
    const QJsonObject root = p[u"Roots"_s][0].toObject();
    EXPECT_EQ(root[u"NumUnits"_s].toInt(), 7);
    EXPECT_EQ(root[u"FTP"_s][u"Server"_s].toString(), u"127.0.0.1"_s);
    EXPECT_EQ(root[u"FTP"_s][u"Port"_s].toInt(), 2121);
    EXPECT_EQ(root[u"FTP"_s][u"User"_s].toString(), u"anna"_s);
    EXPECT_EQ(root[u"FTP"_s][u"Dir"_s].toString(), u"/htdocs"_s);

    const ProgramRun doctor = runProgram(u"klc"_s, {u"doctor"_s, parent + u"site.klp"_s, u"--missing"_s});
    EXPECT_EQ(doctor.exitCode, 0) << doctor.out.toStdString();

    // Never over an existing project file.
    const QByteArray written = TestSupport::readAll(parent + u"site.klp"_s);
    const ProgramRun again = runProgram(u"klc"_s, {u"init"_s, site, parent + u"site.klp"_s});
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_TRUE(again.err.contains("exists already"));
    EXPECT_EQ(TestSupport::readAll(parent + u"site.klp"_s), written);
}

TEST(KlcInit, BadUsageIsOneLineAndExitTwo)
{
    const QString parent = copySiteFixture(u"initbad"_s);
    const QString site = parent + u"site"_s;
    for (const QStringList &args : {QStringList{u"init"_s, site},
                                    QStringList{u"init"_s, parent + u"none"_s, parent + u"a.klp"_s},
                                    QStringList{u"init"_s, site, parent + u"a.klp"_s, u"--ftp"_s,
                                                u"ftp://anna:secret@host/x"_s},
                                    QStringList{u"init"_s, site, parent + u"a.klp"_s, u"--bogus"_s}}) {
        const ProgramRun run = runProgram(u"klc"_s, args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("secret"));
        EXPECT_FALSE(QFile::exists(parent + u"a.klp"_s));
    }
}

TEST(KlcSync, DryRunListsThenSyncAddsAndDropsOnlyWhenAsked)
{
    const QString parent = copySiteFixture(u"sync"_s);
    const QString site = parent + u"site/"_s;
    const QString project = parent + u"site.klp"_s;
    ASSERT_EQ(runProgram(u"klc"_s, {u"init"_s, site, project}).exitCode, 0);
    EXPECT_EQ(runProgram(u"klc"_s, {u"sync"_s, project}).exitCode, 0);   // nothing to do

    QDir().mkpath(site + u"news"_s);
    TestSupport::writeAll(site + u"news/today.html"_s, "today");
    TestSupport::writeAll(site + u"news/today.html.~tmp"_s, "opening copy");
    ASSERT_TRUE(QFile::remove(site + u"style.css"_s));
    const QByteArray saved = TestSupport::readAll(project);

    const ProgramRun dry = runProgram(u"klc"_s, {u"sync"_s, project, u"--dry-run"_s});
    EXPECT_EQ(dry.exitCode, 1);
    EXPECT_TRUE(dry.out.contains("new folder: site: news/\n")) << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains("new file: site: news/today.html\n"));
    EXPECT_FALSE(dry.out.contains("~tmp"));
    EXPECT_TRUE(dry.out.contains("vanished: " + (site + u"style.css"_s).toUtf8()));
    EXPECT_EQ(TestSupport::readAll(project), saved);

    const ProgramRun keep = runProgram(u"klc"_s, {u"sync"_s, project});
    EXPECT_EQ(keep.exitCode, 1) << keep.err.toStdString();   // the vanished file is still listed
    EXPECT_TRUE(keep.out.contains("2 added, 0 dropped, 1 vanished kept")) << keep.out.toStdString();

    const ProgramRun drop = runProgram(u"klc"_s, {u"sync"_s, project, u"--drop-missing"_s});
    EXPECT_EQ(drop.exitCode, 0) << drop.err.toStdString();
    EXPECT_TRUE(drop.out.contains("dropped: ")) << drop.out.toStdString();
    EXPECT_EQ(runProgram(u"klc"_s, {u"sync"_s, project, u"--dry-run"_s}).exitCode, 0);
    EXPECT_EQ(show(project)[u"Roots"_s][0][u"NumUnits"_s].toInt(), 7);

    EXPECT_EQ(runProgram(u"klc"_s, {u"sync"_s, parent + u"missing.klp"_s}).exitCode, 2);
}

} // namespace
