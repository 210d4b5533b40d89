// SPDX-License-Identifier: GPL-3.0-or-later
// scripts/make-setup against the programs of this build, then the setup it wrote installed
// and uninstalled by the installer's own steps.
#include "platform/DesktopEntry.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/ScriptedAsker.h"
#include "setup/DesktopLinks.h"
#include "setup/SetupStores.h"
#include "setup/proc.h"
#include "setup/unwize.h"
#include "tests/setup/RecordingLauncher.h"
#include "tests/setup/SetupTestTools.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

// Runs `program` offscreen in self-test mode from its own folder; its exit code, or -1.
int selfTest(const QString &program)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"WEBORIA_PROGRAM_DIR"_s);
    env.insert(u"WEBORIA_SELF_TEST"_s, u"1"_s);
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    process.setProcessEnvironment(env);
    process.start(program, {});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

TEST(MakeSetup, WritesASetupThatInstallsAndUninstallsTheSuite)
{
    if (!QFileInfo(binDir() + u"kl"_s).isExecutable() || !QFileInfo(binDir() + u"setwell"_s).isExecutable())
        GTEST_SKIP() << "kl and setwell are not built in " << binDir().toStdString();

    const QString dir = freshDir(u"setup"_s);
    QProcess make;
    make.start(u"bash"_s, {qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/scripts/make-setup"_s,
                           dir, binDir()});
    ASSERT_TRUE(make.waitForFinished(120000));
    ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();
    for (const char *file : {"tarvosetup.ini", "unwize.ini", "readme.txt", "workshop.zip"})
        EXPECT_TRUE(QFileInfo::exists(dir + QString::fromLatin1(file))) << file;
    EXPECT_TRUE(QFileInfo(dir + u"setwell"_s).isExecutable());
    // The installer starts up with the script beside it (background and wizard), and quits.
    EXPECT_EQ(selfTest(dir + u"setwell"_s), 0);

    // The installer as started from that folder, with every default of its wizard.
    const SetupStores stores{Registry::hiveFile(RegistryRoot::CurrentUser),
                             dir + u"init/machine.ini"_s};
    const auto script = readSetupScript(dir + u"tarvosetup.ini"_s, stores, QDir::homePath());
    ASSERT_TRUE(script) << script.error().toStdString();
    EXPECT_EQ(script->intro, u"Weboria Setup"_s);
    const QString home = QDir::homePath() + u"/Weboria"_s;
    EXPECT_EQ(script->baseroot, home);
    // Packed small: stripped programs, the whole suite installed in well under the 180 MB
    // the unstripped programs took.
    qint64 installed = 0;
    for (const TSoftUnit &tool : script->tools)
        installed += tool.DiskUsage;
    EXPECT_GT(installed, 0);
    EXPECT_LT(installed, 45 * 1024 * 1024) << "installed size " << installed;
    InstallChoices choices;
    for (int i = 0; i < script->tools.size(); ++i) {
        EXPECT_TRUE(script->checkedAtStart(i, stores));
        choices.checked << true;
    }
    choices.root = script->baseroot;
    choices.groupName = script->appname;
    const QString desktop = DesktopEntry::desktopDir();
    ScriptedAsker asker;
    Installer installer(*script, SetupPlaces::current(dir, dir + u"setwell"_s), asker);
    installer.install(choices, nullptr);
    EXPECT_TRUE(installer.failures().isEmpty()) << installer.failures().join(u'\n').toStdString();
    RecordingLauncher launcher;
    installer.finish(true, false, launcher);
    EXPECT_TRUE(asker.shown.isEmpty());
    EXPECT_EQ(launcher.readmes, QStringList{dir + u"readme.txt"_s});

    EXPECT_TRUE(QFileInfo(home + u"/kl"_s).isExecutable());
    EXPECT_TRUE(QFileInfo(home + u"/inst"_s).isExecutable());
    EXPECT_TRUE(QFileInfo(home + u"/klc-full"_s).isExecutable());   // klc runs it for most commands
    for (const QString &program : {u"kl"_s, u"klc"_s, u"klc-full"_s, u"ql"_s, u"keyfold"_s, u"inst"_s})
        EXPECT_FALSE(readAll(home + u'/' + program).contains(".debug_info")) << program.toStdString();
    // Launchers and menu entries show the suite's icons, installed with it.
    const QString klIcon = home + u"/icons/hicolor/scalable/apps/weboria-kl.svg"_s;
    EXPECT_TRUE(QFileInfo::exists(klIcon));
    EXPECT_TRUE(readAll(desktop + u"Pagekiln.desktop"_s).contains("\nIcon=" + klIcon.toUtf8() + '\n'));
    EXPECT_TRUE(QFileInfo::exists(home + u"/init/ft.ini"_s));
    EXPECT_TRUE(QFileInfo::exists(desktop + u"Pagekiln.desktop"_s));
    const DesktopLinks::MenuGroup group = DesktopLinks::menuGroup(u"Weboria"_s);
    EXPECT_TRUE(QFileInfo::exists(group.entryDir() + u"/Pagekiln.desktop"_s));
    EXPECT_TRUE(readAll(group.entryDir() + u"/Keyfold.desktop"_s)
                    .contains("\nIcon=" + home.toUtf8() + "/icons/hicolor/scalable/apps/weboria-keyfold.svg\n"));
    EXPECT_TRUE(QFileInfo::exists(DesktopEntry::applicationsDir() + u"Weboria (uninstaller).desktop"_s));

    // The installed workshop starts from its own folder.
    EXPECT_EQ(selfTest(home + u"/kl"_s), 0);

    // Everything the log lists goes again, but a file changed since it was installed (the
    // owner's profiles.ini the workshop wrote at its start) is the user's and stays.
    const IniFile log(home + u"/install.log"_s);
    QStringList logged;
    for (int i = 1; i <= log.readInteger(u"FILES"_s, u"filecount"_s); ++i)
        logged << log.readString(u"FILES"_s, u"file"_s + QString::number(i));
    ScriptedAsker confirm;
    confirm.queueAnswer(AskAnswer::Yes);
    ASSERT_TRUE(runUninstall(UninstallPlaces::current(home, home + u"/inst"_s), confirm));
    for (const QString &path : logged) {
        if (path.endsWith(u"/init/profiles.ini"_s))
            EXPECT_TRUE(QFileInfo::exists(path));
        else if (!path.endsWith(u'/'))
            EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(home + u"/inst"_s));
    EXPECT_FALSE(QFileInfo::exists(home + u"/install.log"_s));
    EXPECT_FALSE(QFileInfo::exists(desktop + u"Pagekiln.desktop"_s));
    EXPECT_FALSE(QFileInfo::exists(group.entryDir()));
    Registry machine(home + u"/init/machine.ini"_s);
    EXPECT_FALSE(machine.keyExists(u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Weboria"_s));
}
