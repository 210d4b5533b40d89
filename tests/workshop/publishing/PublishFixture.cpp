// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/publishing/PublishFixture.h"

#include "tests/support/TestSupport.h"

using namespace Qt::StringLiterals;

// Makes a fresh folder with a project file path inside it, then adds two roots: "Main" in www and
// "Files" in files, at indexes 0 and 1 in that order, since tests pick roots by index.
TestSite::TestSite()
{
    folder = TestSupport::freshDir(u"site"_s);
    project = std::make_unique<TProject>(u"Site"_s, false, u"http://site.example"_s,
                                         folder + u"site.klp"_s, u"Author"_s);
    project->SetRootDir(folder);
    for (const auto &[alias, dir] : {std::pair{u"Main"_s, u"www"_s}, std::pair{u"Files"_s, u"files"_s}}) {
        auto root = std::make_unique<TProjectRoot>();
        root->Alias = alias;
        root->RootDir = dir;
        (void)project->AddRoot(std::move(root), true);
    }
    // Puts the last upload a day before now, earlier than any file addFile writes afterwards.
    project->LastFTP = DayCount::now() - 1;
}

TUnit &TestSite::addFile(int rootIndex, const QString &name, const QByteArray &bytes,
                         const QString &dir, const QString &subDir, int type, const QString &chmod)
{
    TProjectRoot &r = root(rootIndex);
    auto unit = std::make_unique<TUnit>();
    unit->Name = name;
    unit->Dir = dir;
    unit->SubDir = subDir;
    unit->RootIndex = rootIndex;
    // The unit's index is the root's unit count before it is added, i.e. the position it takes.
    unit->Index = r.NumUnits();
    unit->UnitType.TypeIndex = type;
    unit->Chmod = chmod;
    unit->Sent = 0;
    // Builds the local path from the root folder and the non-empty parts: dir "docs" and no subDir
    // give LocalPath/docs/name, with no doubled slash.
    QString path = r.LocalPath + u'/';
    for (const QString &part : {dir, subDir})
        if (!part.isEmpty())
            path += part + u'/';
    unit->Path = path + name;
    TestSupport::writeAll(unit->Path, bytes);
    // The pointer is taken before the move empties the unique_ptr; the returned reference is to
    // the unit the project now owns.
    TUnit *added = unit.get();
    (void)project->AddUnit(std::move(unit), &r);
    return *added;
}

void TestSite::pointAt(int rootIndex, const FtpTestServer &server, const QString &startDir)
{
    TFTPInfo &f = root(rootIndex).FTP;
    f.Server = u"127.0.0.1"_s;
    f.Port = server.port();
    f.User = server.options().user;
    f.Password = server.options().password;
    f.SavePass = true;
    f.Dir = startDir;
}

RecordingSend::RecordingSend()
{
    // Both callbacks capture this, so what they collect goes to the object they were made in.
    runner.onLog = [this](const QString &line) { log << line; };
    runner.onGreeting = [this](const QString &text) { greetings << text; };
}
