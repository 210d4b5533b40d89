// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopEntry.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/ScriptedAsker.h"
#include "setup/DesktopLinks.h"
#include "setup/download.h"
#include "setup/proc.h"
#include "setup/unwize.h"
#include "tests/setup/RecordingLauncher.h"
#include "tests/setup/SetupTestTools.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestSupport;
using SetupTestTools::Entry;

namespace {

// Records the URL of each download that starts and never asks for an abort.
class NullObserver : public DownloadObserver
{
public:
    void started(const QString &url) override { urls << url; }
    bool progress(qint64, qint64) override { return true; }
    void finished() override {}
    QStringList urls;
};

// Unlike the unpack tests' helper, this listing leaves out System entries.
QStringList tree(const QString &folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(folder).relativeFilePath(it.next());
    paths.sort();
    return paths;
}

// Key under which the machine store keeps the uninstaller's entry, read back after installation.
const QString UninstallKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Weboria"_s;

// A real installation into temporary folders: archives served over HTTP, one already in
// the setup folder, one with a wrong digest, one with a ".." entry, one over plain HTTP
// that the user declines; then the uninstallation.
class InstallRun : public ::testing::Test
{
protected:
    // Builds six tools covering download, archive already present, digest mismatch, refused entry,
    // download without digest, and an unchecked tool.
    void SetUp() override
    {
        setupDir = freshDir(u"setup"_s);
        served = freshDir(u"served"_s);
        // The "Weboria" folder below the fresh one is not created here; some tests expect it
        // absent until installation.
        dest = freshDir(u"dest"_s) + u"Weboria"_s;
        desktop = freshDir(u"desktop"_s);
        // The menu folder comes from DesktopEntry rather than a fresh folder and is passed on to
        // runUninstall.
        menu = DesktopEntry::applicationsDir();
        userHive = freshDir(u"user"_s) + u"registry.ini"_s;

        // Offered only by the server, so it must be downloaded.
        SetupTestTools::writeZip(served + u"dl.zip"_s,
                                 {{u"bin/prog"_s, "#!/bin/sh\n", Entry::File, 0755},
                                  {u"data/a.txt"_s, "a"}});
        // Already in the setup folder; its tool is marked as present below.
        SetupTestTools::writeZip(setupDir + u"present.zip"_s, {{u"tool2"_s, "two", Entry::File, 0755}});
        // Served, but its digest set below does not match.
        SetupTestTools::writeZip(served + u"wrong.zip"_s, {{u"w.txt"_s, "w"}});
        // Its "../" entry is refused while ok.txt still arrives.
        SetupTestTools::writeZip(setupDir + u"evil.zip"_s,
                                 {{u"../outside.txt"_s, "x"}, {u"ok.txt"_s, "ok"}});
        // Given a URL but no digest, so installing it needs the user's consent.
        SetupTestTools::writeZip(served + u"plain.zip"_s, {{u"p.txt"_s, "p"}});
        // Its tool is left unchecked and never touched.
        SetupTestTools::writeZip(setupDir + u"unchecked.zip"_s, {{u"u.txt"_s, "u"}});
        // Copied into the destination as "inst", executable.
        writeAll(setupDir + u"setwell"_s, "program bytes");
        // After uninstalling, the test expects key3's Path value and key8's whole key gone, while
        // key5, key6, key7 and key9 leave the user's Other value, the key3 key itself and the
        // other program's value in place.
        writeAll(setupDir + u"unwize.ini"_s,
                 "[MAIN]\r\nAppName=Weboria\r\n[REG]\r\nkeycount=9\r\n"
                 "key1=HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Weboria\r\n"
                 "key2=HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Management\\ARPCache\\Weboria\r\n"
                 "key3=HKCU\\Software\\Tarvo\\KLW3#Path\r\n"
                 "key4=no backslash\r\n"
                 // Hostile or careless entries: the whole store, the suite's own key, a
                 // key the user had before, a value of another program.
                 "key5=HKCU\\Software\r\n"
                 "key6=hkcu\\software\\tarvo\r\n"
                 "key7=HKCU\\Software\\Tarvo\\KLW3\r\n"
                 "key8=HKEY_CURRENT_USER\\Software\\Tarvo\\Shaper\r\n"
                 "key9=HKCU\\Software\\Other#Value\r\n");

        server = std::make_unique<SetupTestTools::HttpServer>(served);
        ASSERT_TRUE(server->running());
        // The served bytes give the digest the downloaded tool must match.
        const QByteArray dl = readAll(served + u"dl.zip"_s);

        // A unit with only name and archive set; each test-specific field is filled in after.
        auto tool = [](const QString &name, const QString &zip) {
            TSoftUnit unit;
            unit.ToolName = name;
            unit.ToolZip = zip;
            return unit;
        };
        TSoftUnit downloaded = tool(u"Downloaded"_s, u"dl.zip"_s);
        downloaded.ToolURL = server->url(u"dl.zip"_s);
        downloaded.ToolSHA256 = SetupTestTools::sha256Hex(dl);
        // "relative path|name": a desktop entry named "My Program" runs dest/bin/prog.
        downloaded.ShortCut = u"bin/prog|My Program"_s;
        // The entry without '|' yields no menu entry; the '/' in "Notes/A" becomes '_' in the file
        // name.
        downloaded.items = {u"bin/prog|Program One"_s, u"no bar"_s, u"data/a.txt|Notes/A"_s};
        TSoftUnit present = tool(u"Present"_s, u"present.zip"_s);
        present.ToolExists = true;
        // The tool unpacks into dest/extra instead of the destination itself.
        present.ToolDir = u"extra"_s;
        present.ShortCut = u"tool2|Second/Name"_s;
        TSoftUnit wrong = tool(u"Wrong digest"_s, u"wrong.zip"_s);
        wrong.ToolURL = server->url(u"wrong.zip"_s);
        // This digest is expected to mismatch: wrong.zip is removed and its failure listed.
        wrong.ToolSHA256 = QString(64, u'0');
        TSoftUnit evil = tool(u"Evil"_s, u"evil.zip"_s);
        evil.ToolExists = true;
        evil.ToolDir = u"evil"_s;
        TSoftUnit plain = tool(u"Plain"_s, u"plain.zip"_s);
        // No digest is set, so the asker is consulted; the test answers No.
        plain.ToolURL = server->url(u"plain.zip"_s);
        TSoftUnit unchecked = tool(u"Unchecked"_s, u"unchecked.zip"_s);
        script.appname = u"Weboria"_s;
        script.VisitURL = u"http://vendor.invalid/"_s;
        script.ShowReadme = u"readme.txt"_s;
        script.tools = {downloaded, present, wrong, evil, plain, unchecked};

        // One flag per tool, in script.tools order; only the last tool, unchecked, is off.
        choices.checked = {true, true, true, true, true, false};
        choices.root = dest;
        choices.groupName = u"Weboria Suite"_s;

        // Settings of the user that the uninstallation removes in part.
        Registry user(userHive);
        ASSERT_TRUE(user.openKey(u"Software\\Tarvo\\KLW3"_s, true));
        ASSERT_TRUE(user.writeString(u"Path"_s, dest));
        ASSERT_TRUE(user.writeString(u"Other"_s, u"kept"_s));
    }

    // Setup folder, the program copied as "inst", the desktop folder and the user store file.
    SetupPlaces places() const { return {setupDir, setupDir + u"setwell"_s, desktop, userHive}; }

    QString setupDir, served, dest, desktop, menu, userHive;
    std::unique_ptr<SetupTestTools::HttpServer> server;
    TSetupScript script;
    InstallChoices choices;
};

} // namespace

TEST_F(InstallRun, InstallsThenUninstallsEverythingItAdded)
{
    QDir().mkpath(dest);
    writeAll(dest + u"/user-notes.txt"_s, "mine");
    ScriptedAsker asker;
    asker.queueAnswer(AskAnswer::No);   // the unchecked plain-HTTP archive
    NullObserver observer;
    Installer installer(script, places(), asker);
    installer.install(choices, &observer);

    // Downloads: only the missing archives of checked, not-present tools.
    EXPECT_EQ(observer.urls, (QStringList{server->url(u"dl.zip"_s), server->url(u"wrong.zip"_s),
                                          server->url(u"plain.zip"_s)}));
    EXPECT_TRUE(QFileInfo::exists(setupDir + u"dl.zip"_s));
    // Neither the mismatching nor the declined archive is kept in the setup folder.
    EXPECT_FALSE(QFileInfo::exists(setupDir + u"wrong.zip"_s));
    EXPECT_FALSE(QFileInfo::exists(setupDir + u"plain.zip"_s));
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_TRUE(asker.shown.at(0).text.contains(server->url(u"plain.zip"_s)));
    // A warning: its default button is No (MessageBoxAsker).
    EXPECT_EQ(asker.shown.at(0).icon, AskIcon::Warning);
    EXPECT_EQ(asker.shown.at(0).buttons, AskButtons::YesNo);

    const QStringList failures = installer.failures();
    // Both download failures come before Evil's unpack failure, although Evil precedes Plain in
    // the script.
    ASSERT_EQ(failures.size(), 3) << failures.join(u'\n').toStdString();
    EXPECT_TRUE(failures.at(0).startsWith(u"Wrong digest: "_s));
    EXPECT_TRUE(failures.at(1).startsWith(u"Plain: "_s));
    EXPECT_TRUE(failures.at(2).startsWith(u"Evil: "_s));
    EXPECT_TRUE(failures.at(2).contains(u"../outside.txt"_s));

    // Evil's ok.txt arrived and the user's own file was left alone.
    EXPECT_EQ(tree(dest), (QStringList{u"bin"_s, u"bin/prog"_s, u"data"_s, u"data/a.txt"_s,
                                       u"evil"_s, u"evil/ok.txt"_s, u"extra"_s, u"extra/tool2"_s,
                                       u"user-notes.txt"_s}));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(dest).absolutePath() + u"/outside.txt"_s));
    // The '/' of "Second/Name" becomes '_' in the file name.
    EXPECT_EQ(tree(desktop), (QStringList{u"My Program.desktop"_s, u"Second_Name.desktop"_s}));
    const QString shortcut = QString::fromUtf8(readAll(desktop + u"My Program.desktop"_s));
    EXPECT_TRUE(shortcut.contains(u"Exec="_s + dest + u"/bin/prog\n"_s)) << shortcut.toStdString();

    RecordingLauncher launcher;
    // With both flags on, the vendor URL is opened and the readme is shown from the setup folder.
    installer.finish(true, true, launcher);
    EXPECT_EQ(launcher.opened, QStringList{script.VisitURL});
    EXPECT_EQ(launcher.readmes, QStringList{setupDir + u"readme.txt"_s});

    // The log: the shipped sections, then what was actually put in place.
    const IniFile log(dest + u"/install.log"_s);
    EXPECT_EQ(log.readString(u"MAIN"_s, u"AppName"_s), u"Weboria"_s);
    EXPECT_EQ(log.readString(u"DDE"_s, u"progman1"_s), u"Weboria Suite"_s);
    QStringList logged;
    for (int i = 1; i <= log.readInteger(u"FILES"_s, u"filecount"_s); ++i)
        logged << log.readString(u"FILES"_s, u"file"_s + QString::number(i));
    const QString d = QFileInfo(dest).canonicalFilePath();
    const QString uninstallEntry = menu + u"Weboria (uninstaller).desktop"_s;
    // Per tool, its files, then the folders it made in reverse order of creation, so dest, made
    // first, follows data and bin; then the shortcuts and the uninstaller's menu entry.
    EXPECT_EQ(logged, (QStringList{d + u"/bin/prog"_s, d + u"/data/a.txt"_s, d + u"/data/"_s,
                                   d + u"/bin/"_s, dest + u'/', d + u"/extra/tool2"_s,
                                   d + u"/extra/"_s, d + u"/evil/ok.txt"_s, d + u"/evil/"_s,
                                   desktop + u"My Program.desktop"_s,
                                   desktop + u"Second_Name.desktop"_s, uninstallEntry}));
    EXPECT_EQ(readAll(dest + u"/inst"_s), "program bytes");
    EXPECT_TRUE(QFileInfo(dest + u"/inst"_s).isExecutable());

    // The machine store is an INI file inside the installation, removed again by the uninstall.
    Registry machine(dest + u"/init/machine.ini"_s);
    ASSERT_TRUE(machine.openKeyReadOnly(UninstallKey));
    EXPECT_EQ(machine.readString(u"DisplayName"_s, QString()), u"Weboria (uninstaller)"_s);
    // The uninstaller runs the copied program with the -unwize argument.
    EXPECT_EQ(machine.readString(u"UninstallString"_s, QString()), dest + u"/inst -unwize"_s);
    const QString uninstaller = QString::fromUtf8(readAll(uninstallEntry));
    EXPECT_TRUE(uninstaller.contains(u"Exec="_s + dest + u"/inst -unwize\n"_s));

    // The program group: one entry per item with '|', the vendor link, the sub-menu.
    const DesktopLinks::MenuGroup group = DesktopLinks::menuGroup(u"Weboria Suite"_s);
    // Two entries from items with '|', plus the vendor link.
    EXPECT_EQ(tree(group.entryDir()), (QStringList{u"Notes_A.desktop"_s, u"Program One.desktop"_s,
                                                   u"Tarvo Software.desktop"_s}));
    EXPECT_TRUE(QString::fromUtf8(readAll(group.entryDir() + u"/Program One.desktop"_s))
                    .contains(u"Categories=X-Weboria-Suite;"_s));
    EXPECT_TRUE(QFileInfo::exists(group.mergeFile()));
    EXPECT_TRUE(QFileInfo::exists(group.directoryFile()));

    // The programs start and store their settings; another program has its own.
    {
        // Settings written after installation: the Shaper key is expected gone after uninstalling,
        // the other program's value kept.
        Registry user(userHive);
        ASSERT_TRUE(user.openKey(u"Software\\Tarvo\\Shaper"_s, true));
        ASSERT_TRUE(user.writeString(u"Path"_s, dest));
        ASSERT_TRUE(user.openKey(u"Software\\Other"_s, true));
        ASSERT_TRUE(user.writeString(u"Value"_s, u"theirs"_s));
    }
    // While the suite ran: the user changed an installed file, the workshop stored its owner
    // in the machine store, kept a search history and registered its desktop entry.
    writeAll(dest + u"/data/a.txt"_s, "the user's own text");
    // Written later into the machine store; the whole store file is expected to vanish.
    ASSERT_TRUE(machine.openKey(u"SOFTWARE\\Tarvo\\KLW3\\Userdata"_s, true));
    ASSERT_TRUE(machine.writeString(u"Name"_s, u"owner"_s));
    writeAll(dest + u"/init/lastfind.dat"_s, "find");
    DesktopEntry::Entry kl;
    kl.name = u"Pagekiln"_s;
    kl.exec = dest + u"/kl"_s;
    // A desktop entry registered after installation for a program in dest; the uninstall is
    // expected to remove it.
    ASSERT_TRUE(DesktopEntry::registerApplication(u"kl.desktop"_s, kl));

    // Uninstall.
    ScriptedAsker confirm;
    confirm.queueAnswer(AskAnswer::Yes);
    // Installation folder with trailing '/', program, desktop, menu and user store.
    ASSERT_TRUE(runUninstall({dest + u'/', dest + u"/inst"_s, desktop, menu, userHive}, confirm));
    EXPECT_EQ(confirm.texts(), (QStringList{u"Uninstall Weboria and all components?"_s,
                                            u"Uninstall complete!"_s}));
    // Only the changed file, its folder and the user's notes remain.
    EXPECT_EQ(tree(dest), (QStringList{u"data"_s, u"data/a.txt"_s, u"user-notes.txt"_s}));
    EXPECT_EQ(readAll(dest + u"/data/a.txt"_s), "the user's own text");
    EXPECT_FALSE(QFileInfo::exists(DesktopEntry::applicationsDir() + u"kl.desktop"_s));
    EXPECT_TRUE(tree(desktop).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(uninstallEntry));
    EXPECT_FALSE(QFileInfo::exists(group.entryDir()));
    EXPECT_FALSE(QFileInfo::exists(group.mergeFile()));
    EXPECT_FALSE(QFileInfo::exists(group.directoryFile()));
    Registry user(userHive);
    ASSERT_TRUE(user.openKeyReadOnly(u"Software\\Tarvo\\KLW3"_s));
    EXPECT_FALSE(user.valueExists(u"Path"_s));
    EXPECT_EQ(user.readString(u"Other"_s, QString()), u"kept"_s);
    EXPECT_FALSE(user.openKeyReadOnly(u"Software\\Tarvo\\Shaper"_s));
    ASSERT_TRUE(user.openKeyReadOnly(u"Software\\Other"_s));
    EXPECT_EQ(user.readString(u"Value"_s, QString()), u"theirs"_s);
    EXPECT_FALSE(QFileInfo::exists(dest + u"/init/machine.ini"_s));
}

TEST_F(InstallRun, WithoutShortcutsOrGroupTheLogListsOnlyTheTools)
{
    // Only the present tool, which needs no download, is installed.
    choices.checked = {false, true, false, false, false, false};
    choices.shortcuts = false;
    choices.progMan = false;
    ScriptedAsker asker;
    Installer installer(script, places(), asker);
    installer.install(choices, nullptr);
    EXPECT_TRUE(installer.failures().isEmpty());
    RecordingLauncher launcher;
    installer.finish(false, false, launcher);
    EXPECT_TRUE(launcher.opened.isEmpty() && launcher.readmes.isEmpty());
    const IniFile log(dest + u"/install.log"_s);
    EXPECT_FALSE(log.valueExists(u"DDE"_s, u"progman1"_s));
    const QString d = QFileInfo(dest).canonicalFilePath();
    // The archive's file, the two folders it made, and the uninstaller's menu entry.
    EXPECT_EQ(log.readInteger(u"FILES"_s, u"filecount"_s), 4);
    // file1 is extra/tool2, file2 the folder it made, file3 the destination, file4 the
    // uninstaller's menu entry.
    EXPECT_EQ(log.readString(u"FILES"_s, u"file2"_s), d + u"/extra/"_s);
    EXPECT_EQ(log.readString(u"FILES"_s, u"file3"_s), d + u"/"_s);
    EXPECT_TRUE(tree(desktop).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(DesktopLinks::menuGroup(u"Weboria Suite"_s).entryDir()));

    // A whole uninstallation leaves no trace of the destination.
    ScriptedAsker confirm;
    confirm.queueAnswer(AskAnswer::Yes);
    ASSERT_TRUE(runUninstall({dest + u'/', dest + u"/inst"_s, desktop, menu, userHive}, confirm));
    // With nothing else in it, the destination itself is removed.
    EXPECT_FALSE(QFileInfo::exists(dest));
}

TEST_F(InstallRun, DownloadSwitchedOffInstallsOnlyPresentArchives)
{
    // Three archives exist only on the server, so dl, wrong and plain fail; evil fails as before;
    // unchecked is not counted.
    choices.download = false;
    ScriptedAsker asker;
    NullObserver observer;
    Installer installer(script, places(), asker);
    installer.install(choices, &observer);
    EXPECT_TRUE(observer.urls.isEmpty());
    EXPECT_EQ(installer.failures().size(), 4);   // three missing archives and the evil one
    EXPECT_TRUE(QFileInfo::exists(dest + u"/extra/tool2"_s));
}

TEST_F(InstallRun, DestinationBelowHomeWhenTypedRelative)
{
    choices.checked = {false, true, false, false, false, false};
    ScriptedAsker asker;
    // "~/" and a path without a leading '/' both resolve below the home folder.
    const struct { QString typed, below; } cases[] = {{u"~/Typed"_s, u"/Typed"_s},
                                                      {u"Relative/Dest"_s, u"/Relative/Dest"_s}};
    for (const auto &c : cases) {
        choices.root = c.typed;
        // A fresh Installer per case, reusing the same asker.
        Installer installer(script, places(), asker);
        installer.install(choices, nullptr);
        EXPECT_TRUE(QFileInfo::exists(QDir::homePath() + c.below + u"/extra/tool2"_s))
            << c.typed.toStdString();
    }
}

TEST(Uninstall, RefusesWithoutLogOrConsent)
{
    const QString dir = freshDir(u"uninstall-refused"_s);
    ScriptedAsker asker;
    // Without install.log the uninstall refuses before asking, naming the missing file.
    EXPECT_FALSE(runUninstall({dir, dir + u"inst"_s, dir, dir, dir + u"u.ini"_s}, asker));
    EXPECT_EQ(asker.texts(), QStringList{u"Uninstall information not found!\n"_s + dir + u"install.log is missing."_s});

    // A log with one file, which must survive a No answer.
    writeAll(dir + u"install.log"_s, "[FILES]\r\nfilecount=1\r\nfile1=" + dir.toUtf8() + "a.txt\r\n");
    writeAll(dir + u"a.txt"_s, "a");
    ScriptedAsker no;
    no.queueAnswer(AskAnswer::No);
    EXPECT_FALSE(runUninstall({dir, dir + u"inst"_s, dir, dir, dir + u"u.ini"_s}, no));
    // The log has no [MAIN] AppName, so the question says "Application".
    EXPECT_EQ(no.texts(), (QStringList{u"Uninstall Application and all components?"_s,
                                       u"Uninstall aborted!"_s}));
    EXPECT_TRUE(QFileInfo::exists(dir + u"a.txt"_s));
}

// Paths outside the installation, desktop and menu folders are skipped, whatever the log
// says; a folder that still holds other files stays.
TEST(Uninstall, TouchesOnlyItsOwnFolders)
{
    const QString top = freshDir(u"uninstall-scope"_s);
    const QString inst = top + u"inst/"_s;
    QDir().mkpath(inst + u"sub"_s);
    QDir().mkpath(top + u"victim"_s);
    writeAll(top + u"victim/file.txt"_s, "v");
    writeAll(inst + u"sub/mine.txt"_s, "m");
    writeAll(inst + u"sub/other.txt"_s, "o");
    QFile::link(top + u"victim"_s, inst + u"link"_s);
    // file1 lies outside, file2 climbs out with "..", file3 goes through a link to the outside
    // folder, file4 is genuine, file5 is a folder still holding other.txt, file6 is already gone.
    const QByteArray log = "[FILES]\r\nfilecount=6\r\n"
                           "file1=" + top.toUtf8() + "victim/file.txt\r\n"
                           "file2=" + inst.toUtf8() + "../victim\r\n"
                           "file3=" + inst.toUtf8() + "link/file.txt\r\n"
                           "file4=" + inst.toUtf8() + "sub/mine.txt\r\n"
                           "file5=" + inst.toUtf8() + "sub/\r\n"
                           "file6=" + inst.toUtf8() + "gone-already/\r\n";
    writeAll(inst + u"install.log"_s, log);
    ScriptedAsker asker;
    asker.queueAnswer(AskAnswer::Yes);
    ASSERT_TRUE(runUninstall({inst, inst + u"inst"_s, top + u"desk"_s, top + u"menu"_s,
                              top + u"u.ini"_s}, asker));
    EXPECT_EQ(readAll(top + u"victim/file.txt"_s), "v");
    // The link itself stays, and sub stays because other.txt is still in it.
    EXPECT_EQ(tree(inst), (QStringList{u"link"_s, u"sub"_s, u"sub/other.txt"_s}));
}

// Two tools sharing a folder: the first tool's folder entry comes before the second tool's
// files in the log, and the folder still goes.
TEST(Uninstall, FolderListedBeforeItsFilesStillGoes)
{
    const QString inst = freshDir(u"uninstall-order"_s);
    QDir().mkpath(inst + u"shared/deeper"_s);
    writeAll(inst + u"shared/deeper/b.txt"_s, "b");
    writeAll(inst + u"shared/a.txt"_s, "a");
    const QByteArray log = "[FILES]\r\nfilecount=4\r\n"
                           "file1=" + inst.toUtf8() + "shared/\r\n"
                           "file2=" + inst.toUtf8() + "shared/a.txt\r\n"
                           "file3=" + inst.toUtf8() + "shared/deeper/\r\n"
                           "file4=" + inst.toUtf8() + "shared/deeper/b.txt\r\n";
    writeAll(inst + u"install.log"_s, log);
    ScriptedAsker asker;
    asker.queueAnswer(AskAnswer::Yes);
    ASSERT_TRUE(runUninstall({inst, inst + u"inst"_s, inst + u"desk"_s, inst + u"menu"_s,
                              inst + u"u.ini"_s}, asker));
    // Once nothing else is left, install.log and the installation folder itself go too.
    EXPECT_FALSE(QFileInfo::exists(inst));
}

// A script whose archive name or tool folder climbs out, or is absolute, is refused
// before anything is read or written.
TEST_F(InstallRun, ToolFolderOrArchiveOutsideIsRefused)
{
    TSoftUnit base = script.tools.at(1);   // present.zip, never downloaded
    // Climbing and absolute tool folders, then climbing and absolute archive names.
    const struct { QString zip, dir; } cases[] = {{u"present.zip"_s, u"../escaped"_s},
                                                  {u"present.zip"_s, u"/tmp/setwell-escaped"_s},
                                                  {u"../setup/present.zip"_s, u"extra"_s},
                                                  {u"/etc/hostname"_s, u"extra"_s}};
    for (const auto &c : cases) {
        TSoftUnit tool = base;
        tool.ToolZip = c.zip;
        tool.ToolDir = c.dir;
        script.tools = {tool};
        choices.checked = {true};
        ScriptedAsker asker;
        Installer installer(script, places(), asker);
        installer.install(choices, nullptr);
        // Exactly one failure, naming the refusal, and no destination is created for any case.
        ASSERT_EQ(installer.failures().size(), 1) << c.zip.toStdString() << ' ' << c.dir.toStdString();
        EXPECT_TRUE(installer.failures().first().contains(u"leaves its folder"_s));
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(dest).absolutePath() + u"/escaped"_s));
        EXPECT_FALSE(QFileInfo::exists(u"/tmp/setwell-escaped"_s));
        EXPECT_FALSE(QFileInfo::exists(dest));
    }
}

// A log edited to claim the whole user store, or a key outside the suite's, as created
// by the installation removes nothing of the user's settings.
TEST(Uninstall, ForgedLogCannotEmptyTheUserStore)
{
    const QString inst = freshDir(u"uninstall-forged"_s);
    const QString hive = inst + u"user.ini"_s;
    {
        Registry user(hive);
        ASSERT_TRUE(user.openKey(u"Software\\Other"_s, true));
        ASSERT_TRUE(user.writeString(u"Value"_s, u"theirs"_s));
        ASSERT_TRUE(user.openKey(u"Software\\Tarvo\\KLW3"_s, true));
        ASSERT_TRUE(user.writeString(u"Path"_s, u"/x"_s));
    }
    // [REG] claims the whole store and keys of other programs; [CREATED] claims those keys were
    // made by the installation.
    writeAll(inst + u"install.log"_s,
             "[REG]\r\nkeycount=4\r\nkey1=HKCU\\Software\r\nkey2=HKCU\\Software\\Other\r\n"
             "key3=HKCU\\Software\\Tarvo\r\nkey4=HKCU\\Software\\Other#Value\r\n"
             "[CREATED]\r\nkeycount=3\r\nkey1=HKCU\\Software\r\nkey2=HKCU\\Software\\Other\r\n"
             "key3=HKCU\\Software\\Tarvo\r\n");
    ScriptedAsker asker;
    asker.queueAnswer(AskAnswer::Yes);
    ASSERT_TRUE(runUninstall({inst, inst + u"inst"_s, inst + u"desk"_s, inst + u"menu"_s, hive}, asker));
    Registry user(hive);
    ASSERT_TRUE(user.openKeyReadOnly(u"Software\\Other"_s));
    EXPECT_EQ(user.readString(u"Value"_s, QString()), u"theirs"_s);
    ASSERT_TRUE(user.openKeyReadOnly(u"Software\\Tarvo\\KLW3"_s));
    // Every value survives despite the forged log.
    EXPECT_EQ(user.readString(u"Path"_s, QString()), u"/x"_s);
}

// The uninstaller removes the desktop associations of its own programs only: the workshop's
// entry of this installation with the defaults still naming it and its MIME types go; the
// package editor's entry of another installation, and defaults the user gave to other
// programs, stay.
TEST(Uninstall, RemovesOnlyItsOwnDesktopAssociations)
{
    const QString inst = freshDir(u"uninstall-associations"_s);
    writeAll(inst + u"install.log"_s, "[FILES]\r\nfilecount=0\r\n");
    DesktopEntry::Entry kl;
    kl.name = u"Pagekiln"_s;
    // This installation's program, with a %F placeholder.
    kl.exec = DesktopEntry::execLine(inst + u"kl"_s, {}, u"%F"_s);
    ASSERT_TRUE(DesktopEntry::registerApplication(u"kl.desktop"_s, kl));
    const QString klTypes = DesktopEntry::dataHome() + u"mime/packages/weboria-kl.xml"_s;
    writeAll(klTypes, "<mime-info/>");
    DesktopEntry::Entry bundler;
    bundler.name = u"Package editor"_s;
    // A program of another installation, whose path contains a space.
    bundler.exec = DesktopEntry::execLine(u"/opt/other weboria/bundler"_s, {}, u"%f"_s);
    ASSERT_TRUE(DesktopEntry::registerApplication(u"bundler.desktop"_s, bundler));
    const QString package = u"application/x-pagekiln-package"_s;
    ASSERT_TRUE(DesktopEntry::registerMimeType(package, u"Package"_s, {u"*.kpk"_s}));
    // Two types default to kl.desktop; the rest name other programs and must stay.
    const QList<std::pair<QString, QString>> defaults = {
        {u"text/html"_s, u"kl.desktop"_s}, {u"text/css"_s, u"kl.desktop"_s},
        {u"application/x-pagekiln-project"_s, u"editor.desktop"_s},
        {package, u"bundler.desktop"_s}, {u"image/png"_s, u"viewer.desktop"_s}};
    for (const auto &[type, app] : defaults)
        ASSERT_TRUE(DesktopEntry::setDefaultApplication(type, app).ok());

    ScriptedAsker asker;
    asker.queueAnswer(AskAnswer::Yes);
    ASSERT_TRUE(runUninstall({inst, inst + u"inst"_s, inst + u"desk"_s, inst + u"menu"_s,
                              inst + u"u.ini"_s}, asker));
    EXPECT_FALSE(QFileInfo::exists(DesktopEntry::applicationsDir() + u"kl.desktop"_s));
    EXPECT_FALSE(QFileInfo::exists(klTypes));
    EXPECT_TRUE(QFileInfo::exists(DesktopEntry::applicationsDir() + u"bundler.desktop"_s));
    EXPECT_TRUE(QFileInfo::exists(DesktopEntry::mimePackageFile(package)));
    for (const auto &[type, app] : defaults)
        EXPECT_EQ(DesktopEntry::defaultApplication(type), app == u"kl.desktop"_s ? QString() : app)
            << type.toStdString();
    (void)DesktopEntry::unregisterApplication(u"bundler.desktop"_s);
    (void)DesktopEntry::unregisterMimeType(package);
    for (const auto &[type, app] : defaults)
        (void)DesktopEntry::clearDefaultApplication(type);
}
