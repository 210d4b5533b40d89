// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectTestSupport.h"

#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "workshop/project/SecretBox.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace ProjectTest;
using TestSupport::dataFile;
using TestSupport::freshDir;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

// Turns a calendar date and time into the day count that TDateTime fields hold, going through
// QDateTime.
TDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return DayCount::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
}

// The project written to expected_layout.klp.
std::unique_ptr<TProject> layoutProject(const QString &file)
{
    // Every value set here appears in expected_layout.klp, so changing one means changing that
    // data file too.
    auto project = std::make_unique<TProject>(u"Layout"_s, false, u"http://layout.example"_s,
                                              file, u"Ann"_s);
    project->SetRootDir(u"/srv/layout"_s);
    project->DateOfBegin = at(2024, 1, 15);
    project->LastFTP = at(2024, 1, 16);
    project->FrameList = {u"left"_s, u"main"_s};
    project->FTP.Server = u"ftp.layout.example"_s;
    project->FTP.Dir = u"/htdocs"_s;
    project->FTP.User = u"ann"_s;
    // FTP.SavePass is never switched on here, so this value must not appear in the saved file.
    project->FTP.Password = u"not written without its switch"_s;
    project->Decoration.BGColor = u"#FFFFFF"_s;
    project->Decoration.StyleFile = u"/srv/layout/www/site.css"_s;

    auto main = makeRoot(u"Main"_s, u"www"_s);
    main->RootURL = u"http://layout.example"_s;
    (void)project->AddRoot(std::move(main), true);
    auto templates = makeRoot(u"Шаблон"_s, u"tpl"_s, 4, false);
    templates->FullPath = true;
    templates->Decoration.IMGFileID = -1;
    (void)project->AddRoot(std::move(templates), true);
    // Marks the second root added above as the template root.
    project->TemplateRootId = 1;

    TProjectRoot *root = project->GetRoot(0);
    auto dir = std::make_unique<TDir>(u"img"_s);
    dir->SubDirs << u"small"_s;
    (void)project->AddDir(std::move(dir), root);
    // Two units, one at the root and one in img/small. Both get the same fixed times, so the
    // expected file can hold them literally.
    for (const auto &[name, dir, sub] : {std::tuple{u"index.html"_s, QString(), QString()},
                                         std::tuple{u"logo.gif"_s, u"img"_s, u"small"_s}}) {
        auto unit = makeUnit(*root, name, dir, sub);
        unit->Created = at(2024, 2, 1, 10, 0, 0);
        unit->Modified = at(2024, 2, 2, 11, 30, 0);
        unit->Sent = at(2024, 2, 3, 12, 45, 30);
        (void)project->AddUnit(std::move(unit), root);
    }
    // unit(1) is logo.gif, the second unit added by the loop.
    root->unit(1)->UnitType.TypeIndex = 11;
    root->unit(1)->Chmod = u"644"_s;
    return project;
}

TEST(ProjectFile, SavedFileIsLaidOutExactly)
{
    const QString file = freshDir(u"layout"_s) + u"layout.klp"_s;
    RecordingObserver observer;
    auto project = layoutProject(file);
    TProjectEnvironment env;
    env.observer = &observer;
    project->setEnvironment(env);
    ASSERT_TRUE(project->SaveToFile());
    QByteArray expected = readAll(dataFile(u"project/expected_layout.klp"_s));
    // The save writes the current date, so the data file's @TODAY@ marker is replaced with today
    // in dd.MM.yyyy form.
    expected.replace("@TODAY@", QDate::currentDate().toString(u"dd.MM.yyyy"_s).toUtf8());
    // Compared as std::string so that a mismatch prints both texts in readable form.
    EXPECT_EQ(readAll(file).toStdString(), expected.toStdString());
    // A save raises ProjectVersion by one, writes it, and clears Modified.
    EXPECT_EQ(project->ProjectVersion, 1);
    EXPECT_FALSE(project->Modified);
    // A successful save reports exactly one message to the observer.
    EXPECT_EQ(observer.events, QStringList{u"message Project save - Ok."_s});

    // A second save changes nothing but the version.
    ASSERT_TRUE(project->SaveToFile());
    // Everything else in the file is unchanged, including the @TODAY@ date already filled in.
    expected.replace("Project_Version=1", "Project_Version=2");
    EXPECT_EQ(readAll(file).toStdString(), expected.toStdString());
}

// Every field set away from its default, so that a field the file forgets shows.
void fillFtp(TFTPInfo &ftp, const QString &tag)
{
    // Positional initialisation, so the values follow TFTPInfo's field order. The tag makes the
    // project's block and each root's block differ, so a value read from the wrong section would
    // show. The value with ';', '=', a non-ASCII letter and spaces checks that such characters
    // survive a line of the file.
    ftp = {u"ftp."_s + tag, u"/dir-"_s + tag, u"user-"_s + tag, u"pass ;=é "_s + tag,
           u"acct-"_s + tag, 2121, true, false, true, u"proxy."_s + tag, 3, 1080, true, true,
           u"ppass-"_s + tag, u"puser-"_s + tag, false, QString()};
}

void fillDecoration(TDecoration &d, const QString &folder, const QString &tag)
{
    d.BGColor = u"#0A0B0C"_s;
    // Paths lie under the given folder. Roots pass their own LocalPath, so each root's files sit
    // inside that root.
    d.BGImage = folder + u"bg-"_s + tag + u".gif"_s;
    d.DefBGPosX = 1;
    d.DefBGPosY = 2;
    d.DefBGRepeat = 3;
    d.DefBgNoScroll = true;
    d.DefFontName = u"Verdana"_s;
    d.DefFontSize = 14;
    d.DefFontSzType = u"px"_s;
    d.TextStyle = u"#111111"_s;
    d.LinkStyle = u"#222222"_s;
    d.VLinkStyle = u"#333333"_s;
    d.ALinkStyle = u"#444444"_s;
    d.HLinkStyle = u"#555555"_s;
    d.DefLinkUnderline = true;
    d.DefHLinkRev = true;
    d.UseCSS = true;
    d.StyleFile = folder + u"style-"_s + tag + u".css"_s;
    d.CSSFileID = 2;
    d.IMGFileID = 5;
    d.HeadIns = u"head.txt"_s;
    d.BodyIns = u"body.txt"_s;
    // Cyrillic text checks that non-ASCII values round-trip.
    d.Keywords = u"ключи, "_s + tag;
    d.Description = u"Описание "_s + tag;
    d.CodePage = 866;
    d.CodePageName = u"KOI8-R"_s;
    d.AddCharset = 2;
    d.ConvertOnFtp = true;
}

TEST(ProjectFile, EveryFieldSurvivesSaveAndLoad)
{
    const QString folder = freshDir(u"roundtrip"_s);
    const QString file = folder + u"full.klp"_s;
    auto saved = makeProject(folder);
    saved->Alias = u"Полный проект"_s;
    saved->Author = u"Anna K"_s;
    saved->DefRoot = 1;
    saved->DateOfBegin = at(2020, 3, 4);
    saved->LastFTP = at(2021, 5, 6);
    // One below the value expected after the load, because the save raises it by one.
    saved->ProjectVersion = 41;
    saved->ProjUrlOne = true;
    saved->FrameList = {u"top"_s, u"menu"_s, u"body"_s};
    fillFtp(saved->FTP, u"p"_s);
    fillDecoration(saved->Decoration, folder, u"p"_s);
    for (int r = 0; r < 2; ++r) {
        TProjectRoot *root = saved->GetRoot(r);
        root->RootURL = u"http://r%1.example"_s.arg(r);
        // FullPath is set only on root 1, so a value mixed up between roots would show.
        root->FullPath = r == 1;
        fillFtp(root->FTP, u"r%1"_s.arg(r));
        fillDecoration(root->Decoration, root->LocalPath + u'/', u"r%1"_s.arg(r));
    }
    TProjectRoot *main = saved->GetRoot(0);
    auto dir = std::make_unique<TDir>(u"docs"_s);
    dir->SubDirs = {u"a"_s, u"b c"_s};
    ASSERT_TRUE(saved->AddDir(std::move(dir), main));
    ASSERT_TRUE(saved->AddDir(std::make_unique<TDir>(u"empty"_s), main));
    // A name with a space, in a subfolder whose name also holds a space.
    auto unit = makeUnit(*main, u"page one.html"_s, u"docs"_s, u"b c"_s);
    unit->IsOpen = true;
    unit->Created = at(2001, 2, 3, 4, 5, 6);
    unit->Modified = at(2002, 3, 4, 5, 6, 7);
    unit->Sent = at(2003, 4, 5, 6, 7, 8);
    unit->Uploadable = false;
    unit->UnitType.TypeIndex = 17;
    unit->Chmod = u"755"_s;
    ASSERT_TRUE(saved->AddUnit(std::move(unit), main));
    ASSERT_TRUE(saved->AddUnit(makeUnit(*saved->GetRoot(1), u"head.txt"_s), saved->GetRoot(1)));
    saved->FTP.SavePass = true;
    saved->FTP.SaveProxyPass = true;
    saved->GetRoot(1)->FTP.UseTls = true;
    saved->GetRoot(1)->FTP.Server = u"sftp://host.example"_s;
    saved->GetRoot(1)->FTP.KeyFile = u"/home/me/.ssh/site key"_s;
    // Switched on so that the Upload_On_Save line, written only when set, is present.
    saved->UploadOnSave = true;
    ASSERT_TRUE(saved->SaveToFile(file));

    // Saved passwords are sealed, never in the clear.
    const QByteArray bytes = readAll(file);
    EXPECT_FALSE(bytes.contains("pass ;=")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("ppass-p"));
    // sbx2: opens the sealed form of a password.
    EXPECT_TRUE(bytes.contains("FTPpass=sbx2:"));
    // The TLS switch is written only where it is on.
    EXPECT_EQ(bytes.count("FTPtls="), 1);
    // Only root 1 has UseTls on, so this is its line.
    EXPECT_TRUE(bytes.contains("FTPtls=1"));
    // So are the key file and "Upload pages when saved", added later.
    EXPECT_EQ(bytes.count("FTPkeyfile="), 1);
    EXPECT_EQ(bytes.count("Upload_On_Save="), 1);

    RecordingObserver observer;
    TProjectEnvironment env;
    env.observer = &observer;
    // Loaded into a fresh project, so every value compared below must have come from the file.
    TProject loaded(QString(), true, QString(), QString(), QString(), env);
    ASSERT_TRUE(loaded.LoadFromFile(file));
    EXPECT_TRUE(loaded.loadWarnings().isEmpty()) << loaded.loadWarnings().join(u'\n').toStdString();
    EXPECT_FALSE(loaded.Modified);
    EXPECT_EQ(loaded.Alias, saved->Alias);
    EXPECT_EQ(loaded.Author, saved->Author);
    EXPECT_EQ(loaded.DefRoot, 1);
    EXPECT_EQ(loaded.DateOfBegin, saved->DateOfBegin);
    // DateOfFinish is expected to be today; comparing formatted dates leaves the time of day out.
    EXPECT_EQ(DayCount::formatDate(loaded.DateOfFinish), DayCount::formatDate(DayCount::now()));
    EXPECT_EQ(loaded.LastFTP, saved->LastFTP);
    // The saved value 41 plus the one added by SaveToFile.
    EXPECT_EQ(loaded.ProjectVersion, 42);
    EXPECT_EQ(loaded.PathVirtual, false);
    EXPECT_EQ(loaded.GetRootDir(), folder);
    EXPECT_EQ(loaded.ProjUrl, saved->ProjUrl);
    EXPECT_TRUE(loaded.ProjUrlOne);
    EXPECT_EQ(loaded.FrameList, saved->FrameList);
    EXPECT_EQ(loaded.TemplateRootId, 1);
    EXPECT_TRUE(loaded.UploadOnSave);
    // TFTPInfo and TDecoration compare with ==, so one check covers every field that fillFtp and
    // fillDecoration set.
    EXPECT_EQ(loaded.FTP, saved->FTP);
    EXPECT_EQ(loaded.Decoration, saved->Decoration);
    ASSERT_EQ(loaded.NumRoots(), 2);
    for (int r = 0; r < 2; ++r) {
        const TProjectRoot &a = *loaded.GetRoot(r);
        const TProjectRoot &b = *saved->GetRoot(r);
        EXPECT_EQ(a.Alias, b.Alias);
        // RootID follows each root's position in the file.
        EXPECT_EQ(a.RootID, r);
        EXPECT_EQ(a.RootType, b.RootType);
        EXPECT_EQ(a.Uploaded, b.Uploaded);
        EXPECT_EQ(a.RootURL, b.RootURL);
        EXPECT_EQ(a.RootDir, b.RootDir);
        EXPECT_EQ(a.LocalPath, b.LocalPath);
        EXPECT_EQ(a.FullPath, b.FullPath);
        EXPECT_EQ(a.NumUnits(), b.NumUnits());
        EXPECT_EQ(a.NumDirs(), b.NumDirs());
        EXPECT_EQ(a.FTP, b.FTP);
        EXPECT_EQ(a.Decoration, b.Decoration);
    }
    const TDir *docs = loaded.GetDir(0, 0);
    EXPECT_EQ(docs->Name, u"docs"_s);
    EXPECT_EQ(docs->SubDirs, (QStringList{u"a"_s, u"b c"_s}));
    const TUnit &a = *loaded.GetUnit(0, 0);
    const TUnit &b = *saved->GetUnit(0, 0);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Dir, b.Dir);
    EXPECT_EQ(a.SubDir, b.SubDir);
    EXPECT_EQ(a.Path, b.Path);
    EXPECT_TRUE(a.IsOpen);
    EXPECT_EQ(a.Created, b.Created);
    EXPECT_EQ(a.Modified, b.Modified);
    EXPECT_EQ(a.Sent, b.Sent);
    EXPECT_FALSE(a.Uploadable);
    EXPECT_EQ(a.UnitType.TypeIndex, 17);
    EXPECT_EQ(a.Chmod, u"755"_s);
    // A unit loaded under root 1 records that root's index.
    EXPECT_EQ(loaded.GetUnit(1, 0)->RootIndex, 1);

    // The observer hears of each root, then its folders, each folder followed by its subfolders,
    // then its units, with an open event after a unit whose IsOpen is set.
    EXPECT_EQ(observer.events,
              (QStringList{u"root Main"_s, u"dir docs"_s, u"subdir docs/a"_s, u"subdir docs/b c"_s,
                           u"dir empty"_s, u"unit page one.html"_s, u"open "_s + b.Path,
                           u"root Шаблон"_s, u"unit head.txt"_s}));
}

TEST(ProjectFile, AWindowsMadeRelocatableProjectLoadsFromItsNewFolder)
{
    const QString folder = freshDir(u"windows"_s);
    const QString file = folder + u"dom.klp"_s;
    // A data file stored with Windows paths is copied into a new folder, and the project is loaded
    // from there.
    QFile::copy(dataFile(u"project/windows_project.klp"_s), file);
    TProject project(QString(), true, QString(), QString(), QString());
    ASSERT_TRUE(project.LoadFromFile(file));
    EXPECT_TRUE(project.loadWarnings().isEmpty()) << project.loadWarnings().join(u'\n').toStdString();
    EXPECT_EQ(project.Alias, u"Домашняя страница"_s);
    EXPECT_EQ(project.Author, u"Иван Петров"_s);
    // The root folder follows the file's new location rather than the path stored in it.
    EXPECT_EQ(project.GetRootDir(), folder);
    EXPECT_EQ(project.FTP.Password, u"секрет"_s);   // a plain password of an older file
    // The project's style file takes the stored root folder, before the move.
    EXPECT_EQ(project.Decoration.StyleFile, u"C:/Мои сайты/Дом/стиль.css"_s);
    EXPECT_EQ(project.FrameList, (QStringList{u"left"_s, u"main"_s}));
    EXPECT_EQ(project.DateOfBegin, at(2003, 2, 1));
    ASSERT_EQ(project.NumRoots(), 2);
    const TProjectRoot &main = *project.GetRoot(0);
    // Root folders, root style files and unit paths are rebuilt under the new folder.
    EXPECT_EQ(main.LocalPath, folder + u"Главная"_s);
    EXPECT_EQ(main.Decoration.StyleFile, folder + u"Главная/стиль.css"_s);
    ASSERT_EQ(main.NumUnits(), 3);
    EXPECT_EQ(main.unit(2)->Path, folder + u"Главная/Картинки/Мелкие/кот.jpg"_s);
    // Index matches the unit's position after loading.
    EXPECT_EQ(main.unit(2)->Index, 2);
    EXPECT_EQ(main.unit(2)->Modified, at(2006, 5, 4, 13, 14, 15));
    EXPECT_TRUE(main.unit(0)->IsOpen);
    EXPECT_EQ(main.unit(1)->Chmod, u"644"_s);
    EXPECT_EQ(project.GetRoot(1)->Alias, u"Шаблон"_s);
    EXPECT_EQ(project.GetRoot(1)->RootType, 4);
}

TEST(ProjectFile, SaveReplacesTheFileOnlyWhenComplete)
{
    const QString folder = freshDir(u"cut-short"_s);
    const QString file = folder + u"p.klp"_s;
    auto project = makeProject(folder);
    ASSERT_TRUE(project->SaveToFile(file));
    const QByteArray before = readAll(file);
    TProjectRoot *root = project->GetRoot(0);
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(project->AddUnit(makeUnit(*root, u"page%1.html"_s.arg(i)), root));

    // The disk fills up in the middle of the new file.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // The limit is the old file's size plus 100 bytes. A file of that size fits, but the one with
    // 200 more units does not.
    small.rlim_cur = rlim_t(before.size() + 100);
    setrlimit(RLIMIT_FSIZE, &small);
    const Status saved = project->SaveToFile();
    // Restored before any ASSERT can return from the test, so later tests in the same process
    // write without the limit.
    setrlimit(RLIMIT_FSIZE, &old);

    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().startsWith(u"Error on write file data"_s)) << saved.error().toStdString();
    // The failed save leaves the old file byte for byte. The version is not raised, Modified stays
    // set, and no partly written file stays in the folder.
    EXPECT_EQ(readAll(file), before);
    EXPECT_EQ(project->ProjectVersion, 1);
    EXPECT_TRUE(project->Modified);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{u"p.klp"_s});   // no leftovers
}

TEST(ProjectFile, AKeptFileKeepsItsOwnLinesAndGetsMissingSectionsBeforeOverPart)
{
    const QString file = freshDir(u"kept"_s) + u"k.klp"_s;
    // A hand-made file with a comment line, a custom key, an unknown section, an OverPart section
    // and stale raw data.
    writeAll(file, "@KLP2\r\n; my notes\r\n[ProjMainInfo]\r\nCustom=1\r\nproject_alias=Old\r\n"
                   "[Mine]\r\nx=y\r\n[OverPart]\r\nfoo=Tarvo\r\n[RootDirData0]\r\nstale\r\n");
    TProject project(u"New"_s, false, QString(), file, QString());
    // A project with no roots, so the save writes no root data.
    ASSERT_FALSE(project.RootsChanged());
    ASSERT_TRUE(project.SaveToFile());
    const QString text = QString::fromUtf8(readAll(file));
    // The file's own first lines, comment and custom key stay in place, while project_alias is
    // rewritten in place with the new name.
    EXPECT_TRUE(text.startsWith(u"@KLP2\r\n; my notes\r\n[ProjMainInfo]\r\nCustom=1\r\nproject_alias=New\r\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"[Mine]\r\nx=y\r\n"_s));
    EXPECT_TRUE(text.endsWith(u"[OverPart]\r\nfoo=Tarvo\r\n"_s)) << text.toStdString();   // no roots, no raw part
    // Sections the file lacked are added before OverPart, which stays last.
    EXPECT_LT(text.indexOf(u"[FileMainInfo]"_s), text.indexOf(u"[OverPart]"_s));
    // The stale raw data after OverPart is dropped, because this project has nothing to write
    // there.
    EXPECT_FALSE(text.contains(u"stale"_s));
}

TEST(ProjectFile, BackupCopyIsMadeOnlyWhenSwitchedOn)
{
    const QString folder = freshDir(u"backups"_s);
    const QString file = folder + u"b.klp"_s;
    ASSERT_TRUE(makeProject(folder)->SaveToFile(file));
    // A backup is named Backup_of_ followed by the project file's name, in the same folder.
    const QString backup = folder + u"Backup_of_b.klp"_s;
    writeAll(backup, "old backup");
    TProjectEnvironment env;
    env.backups = false;
    TProject first(QString(), true, QString(), QString(), QString(), env);
    ASSERT_TRUE(first.LoadFromFile(file));
    // With backups off, loading leaves the existing backup alone.
    EXPECT_EQ(readAll(backup), QByteArray("old backup"));
    env.backups = true;
    TProject second(QString(), true, QString(), QString(), QString(), env);
    ASSERT_TRUE(second.LoadFromFile(file));
    // With backups on, loading replaces the backup with a copy of the file being loaded.
    EXPECT_EQ(readAll(backup), readAll(file));
}

TEST(ProjectFile, SavedPasswordsNeedTheirSwitchAndOpenOnlyWithTheKey)
{
    const QString folder = freshDir(u"secrets"_s);
    const QString file = folder + u"s.klp"_s;
    auto project = makeProject(folder);
    project->FTP.Password = u"pw1"_s;
    project->FTP.ProxyPass = u"pw2"_s;
    // Only SavePass is on, so the proxy password is not written and comes back empty.
    project->FTP.SavePass = true;
    ASSERT_TRUE(project->SaveToFile(file));
    TProject loaded(QString(), true, QString(), QString(), QString());
    ASSERT_TRUE(loaded.LoadFromFile(file));
    EXPECT_EQ(loaded.FTP.Password, u"pw1"_s);
    EXPECT_TRUE(loaded.FTP.ProxyPass.isEmpty());

    // Under another user's key the password is lost, with a warning, and the rest loads.
    const QByteArray ownConfig = qgetenv("XDG_CONFIG_HOME");
    // The key is looked up under XDG_CONFIG_HOME, so pointing it at a new empty folder makes the
    // load use a different key.
    qputenv("XDG_CONFIG_HOME", freshDir(u"other-user"_s).toUtf8());
    TProject other(QString(), true, QString(), QString(), QString());
    const Status loadedByOther = other.LoadFromFile(file);
    // Restored before the checks, so a failing ASSERT cannot leave later tests with the wrong key.
    qputenv("XDG_CONFIG_HOME", ownConfig);
    ASSERT_TRUE(loadedByOther);
    EXPECT_TRUE(other.FTP.Password.isEmpty());
    // The password that cannot be opened is the only warning; the rest of the project still loads.
    EXPECT_EQ(other.loadWarnings().size(), 1);
    EXPECT_EQ(other.NumRoots(), 2);
}

// The stored line of `key` in a project file.
QByteArray storedLine(const QString &file, const QByteArray &key)
{
    // Splitting on LF leaves each line's CR, which trimmed() removes. A key with no line gives an
    // empty result.
    for (const QByteArray &line : readAll(file).split('\n'))
        if (line.startsWith(key + '='))
            return line.trimmed();
    return {};
}

void replaceLine(const QString &file, const QByteArray &key, const QByteArray &line)
{
    QByteArray bytes = readAll(file);
    const QByteArray old = storedLine(file, key);
    // This helper returns void, so a failed ASSERT here ends only the helper. The calling test
    // goes on with the file unchanged.
    ASSERT_FALSE(old.isEmpty());
    // Every occurrence of the old line is replaced, not only the first.
    bytes.replace(old, line);
    writeAll(file, bytes);
}

std::unique_ptr<TProject> projectWithPassword(const QString &folder, const QString &server)
{
    auto project = makeProject(folder);
    project->FTP.Server = server;
    project->FTP.User = u"site"_s;
    project->FTP.Password = u"victim-password"_s;
    project->FTP.SavePass = true;
    return project;
}

// A sealed password copied from one project into another that names the attacker's
// server does not open there, and is never sent anywhere.
TEST(ProjectFile, SealedPasswordCopiedIntoAnotherProjectStaysShut)
{
    const QString folder = freshDir(u"secret-copy"_s);
    ASSERT_TRUE(projectWithPassword(folder, u"ftp.victim.example"_s)->SaveToFile(folder + u"v.klp"_s));
    auto attacker = projectWithPassword(folder, u"ftp.attacker.example"_s);
    // This project saves its own sealed value first; that line is then overwritten with the one
    // from v.klp.
    attacker->FTP.Password = u"x"_s;
    ASSERT_TRUE(attacker->SaveToFile(folder + u"a.klp"_s));
    const QByteArray copied = storedLine(folder + u"v.klp"_s, "FTPpass");
    replaceLine(folder + u"a.klp"_s, "FTPpass", copied);

    TProject loaded(QString(), true, QString(), QString(), QString());
    ASSERT_TRUE(loaded.LoadFromFile(folder + u"a.klp"_s));
    // The copied value is bound to the first project's account and server, so here it does not
    // open. One warning names the FTPpass line.
    EXPECT_TRUE(loaded.FTP.Password.isEmpty());
    ASSERT_EQ(loaded.loadWarnings().size(), 1);
    EXPECT_TRUE(loaded.loadWarnings().first().contains(u"FTPpass"_s));
}

// A value of the older form opens once and is written back bound to its account.
TEST(ProjectFile, OlderSealedPasswordIsResealedOnSave)
{
    const QString folder = freshDir(u"secret-old"_s);
    const QString file = folder + u"o.klp"_s;
    ASSERT_TRUE(projectWithPassword(folder, u"ftp.site.example"_s)->SaveToFile(file));
    // The current sealed line is replaced by a value sealed in the older form.
    replaceLine(file, "FTPpass", "FTPpass=" + legacySealed("old-password").toLatin1());

    TProject loaded(QString(), true, QString(), QString(), QString());
    ASSERT_TRUE(loaded.LoadFromFile(file));
    EXPECT_EQ(loaded.FTP.Password, u"old-password"_s);
    ASSERT_TRUE(loaded.SaveToFile(file));
    // The next save writes the password back in the current sbx2 form.
    EXPECT_TRUE(storedLine(file, "FTPpass").startsWith("FTPpass=sbx2:"));
    TProject again(QString(), true, QString(), QString(), QString());
    ASSERT_TRUE(again.LoadFromFile(file));
    EXPECT_EQ(again.FTP.Password, u"old-password"_s);
}

// With the key file gone, loading makes no new key, says which file is missing, and a
// save keeps the sealed password as it was; once the key is back it opens again.
TEST(ProjectFile, MissingKeyKeepsTheSealedPassword)
{
    const QString folder = freshDir(u"secret-lost-key"_s);
    const QString file = folder + u"k.klp"_s;
    ASSERT_TRUE(projectWithPassword(folder, u"ftp.site.example"_s)->SaveToFile(file));
    const QByteArray sealed = storedLine(file, "FTPpass");
    // Moving the key file away makes it missing for the load below.
    const QString keyFile = SecretBox::keyFile();
    ASSERT_TRUE(QFile::rename(keyFile, folder + u"key.away"_s));

    TProject loaded(QString(), true, QString(), QString(), QString());
    ASSERT_TRUE(loaded.LoadFromFile(file));
    // Loading did not create a new key in place of the missing one.
    EXPECT_FALSE(QFileInfo::exists(keyFile));
    EXPECT_TRUE(loaded.FTP.Password.isEmpty());
    ASSERT_EQ(loaded.loadWarnings().size(), 1);
    // The warning names the missing key file's path.
    EXPECT_TRUE(loaded.loadWarnings().first().contains(keyFile))
        << loaded.loadWarnings().first().toStdString();
    loaded.Modified = true;
    ASSERT_TRUE(loaded.SaveToFile());
    // The save writes the sealed line unchanged, so the password survives until the key returns.
    EXPECT_EQ(storedLine(file, "FTPpass"), sealed);

    // Clears any key a save may have made; the || also accepts a key that was never made.
    ASSERT_TRUE(QFile::remove(keyFile) || !QFileInfo::exists(keyFile));
    ASSERT_TRUE(QFile::rename(folder + u"key.away"_s, keyFile));
    TProject restored(QString(), true, QString(), QString(), QString());
    ASSERT_TRUE(restored.LoadFromFile(file));
    // With the original key back, the kept sealed value opens again.
    EXPECT_EQ(restored.FTP.Password, u"victim-password"_s);
}

} // namespace
