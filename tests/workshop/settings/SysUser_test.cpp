// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/settings/SysUser.h"

#include "platform/ProgramDir.h"
#include "platform/Registry.h"
#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Key under which the tests store the values that ReadSettings reads.
const QString Apps = u"Software\\Tarvo\\KLW3\\Apps"_s;

// Every row of a table calls this with the same name and expects an empty hive, so each call must
// start the file afresh.
QString freshHive(const QString &name) { return TestSupport::freshDir(name) + u"hive.ini"_s; }

// Values to store under "Apps": texts as strings, numbers as integers; a value of the
// wrong type counts as missing.
using Store = std::function<void(Registry &)>;

// One reading scenario: what to put under the key, and what the user read back must show.
struct ReadCase
{
    const char *name;
    Store store;
    std::function<void(const TSysUser &)> check;
};

// Stores every value with a non-default content. For example, BufSz 16384 against the default
// 8192, and Backups and StoreSettings 0 against defaults of true. This way a default seen later
// means the value was not read.
void storeAll(Registry &r)
{
    for (const auto &[name, value] : {std::pair{u"NCPath"_s, u"/opt/nc"_s}, std::pair{u"IEPath"_s, u"/opt/ie"_s},
                                      std::pair{u"OB1Path"_s, u"/b1"_s}, std::pair{u"OB2Path"_s, u"/b2"_s},
                                      std::pair{u"GE1Path"_s, u"/g1"_s}, std::pair{u"GE2Path"_s, u"/g2"_s},
                                      std::pair{u"Util1Path"_s, u"/u1"_s}, std::pair{u"Util2Path"_s, u"/u2"_s}})
        (void)r.writeString(name, value);
    // Flags are stored as integers 0 and 1, matching the rule that numbers must be integers.
    for (const auto &[name, value] : {std::pair{u"IEint"_s, 1}, std::pair{u"FastWeb"_s, 1},
                                      std::pair{u"Backups"_s, 0}, std::pair{u"StoreSettings"_s, 0},
                                      std::pair{u"BufSz"_s, 16384}, std::pair{u"FtpConnections"_s, 8}})
        (void)r.writeInteger(name, value);
}

// The rows show the read order: texts, IEint, the remaining texts, then FastWeb, Backups,
// StoreSettings, BufSz and FtpConnections. A missing or wrongly typed number stops the read, and
// everything after it keeps its default. A missing text does not stop the read, and an
// out-of-range number falls back to its default without stopping.
TEST(SysUser, ReadingStopsAtTheFirstMissingNumber)
{
    const ReadCase cases[] = {
        {"everything stored", storeAll, [](const TSysUser &u) {
             EXPECT_EQ(u.NCPath, u"/opt/nc"_s);
             EXPECT_TRUE(u.IEint);
             EXPECT_EQ(u.Util2Path, u"/u2"_s);
             EXPECT_TRUE(u.FastWeb);
             EXPECT_FALSE(u.Backups);
             EXPECT_FALSE(u.StoreSettings);
             EXPECT_EQ(u.BufSz, 16384);
             EXPECT_EQ(u.FtpConnections, 8);
         }},
        {"connections out of range", [](Registry &r) {
             storeAll(r);
             (void)r.writeInteger(u"FtpConnections"_s, 0);
         }, [](const TSysUser &u) {
             EXPECT_EQ(u.BufSz, 16384);
             EXPECT_EQ(u.FtpConnections, TSysUser::DefaultFtpConnections);
         }},
        {"texts but no IEint", [](Registry &r) {
             storeAll(r);
             (void)r.deleteValue(u"IEint"_s);
         }, [](const TSysUser &u) {
             EXPECT_EQ(u.NCPath, u"/opt/nc"_s);
             EXPECT_EQ(u.IEPath, u"/opt/ie"_s);
             EXPECT_EQ(u.IEint, TSysUser().IEint);   // the default: depends on the browsers found
             // IEint is missing, so the read stopped before the remaining texts.
             EXPECT_TRUE(u.OB1Path.isEmpty());   // never read
             EXPECT_FALSE(u.FastWeb);
             EXPECT_TRUE(u.Backups);
             EXPECT_EQ(u.BufSz, 8192);
         }},
        {"Backups stored as text", [](Registry &r) {
             storeAll(r);
             (void)r.writeString(u"Backups"_s, u"0"_s);
         }, [](const TSysUser &u) {
             EXPECT_TRUE(u.FastWeb);
             // Backups was stored as text, which counts as missing. The read stops there: FastWeb
             // before it is read, while Backups and everything after it keep defaults.
             EXPECT_TRUE(u.Backups);
             EXPECT_TRUE(u.StoreSettings);
             EXPECT_EQ(u.BufSz, 8192);
         }},
        {"a missing text reads as empty", [](Registry &r) {
             storeAll(r);
             (void)r.deleteValue(u"NCPath"_s);
         }, [](const TSysUser &u) {
             EXPECT_TRUE(u.NCPath.isEmpty());
             EXPECT_EQ(u.BufSz, 16384);
         }},
        {"nothing stored", [](Registry &) {}, [](const TSysUser &u) {
             EXPECT_TRUE(u.NCPath.isEmpty());
             EXPECT_TRUE(u.Backups);
             EXPECT_TRUE(u.StoreSettings);
         }},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The same name for every row gives each row an empty hive.
        const QString hive = freshHive(u"read"_s);
        {
            Registry r(hive);
            ASSERT_TRUE(r.openKey(Apps, true));
            c.store(r);
        }
        TSysUser user(hive);
        user.ReadSettings();
        c.check(user);
    }
}

TEST(SysUser, BufferSizeIsValidatedByKilobytes)
{
    // Pairs of stored and expected sizes. 4500 holds 4 whole kilobytes and stays as stored, while
    // 8191 holds 7 and falls back to 4096. 3000 (2 kilobytes), 65536 (64), zero and negative
    // values also fall back.
    const std::pair<int, int> table[] = {{16384, 16384}, {4500, 4500}, {3000, 4096}, {65536, 4096},
                                         {32768, 32768}, {8191, 4096}, {0, 4096}, {-8192, 4096}};
    for (const auto &[stored, expected] : table) {
        const QString hive = freshHive(u"bufsz"_s);
        {
            Registry r(hive);
            ASSERT_TRUE(r.openKey(Apps, true));
            storeAll(r);
            (void)r.writeInteger(u"BufSz"_s, stored);
        }
        TSysUser user(hive);
        user.ReadSettings();
        // Streams the stored value into any failure message, because the loop has no scoped trace.
        EXPECT_EQ(user.BufSz, expected) << stored;
    }
}

TEST(SysUser, RecentListsFollowTheirRules)
{
    TSysUser user(freshHive(u"recent"_s));
    int rebuilt = 0;
    // Counts callback calls. The menu callback fires once per AddRecent.
    user.recentMenuChanged = [&rebuilt] { ++rebuilt; };
    for (const char16_t *p : {u"/p/1.klp", u"/p/2.klp", u"/p/3.klp", u"/p/4.klp", u"/p/5.klp"})
        user.AddRecent(QString::fromUtf16(p));
    EXPECT_EQ(rebuilt, 5);
    // Newest first, with at most five entries.
    EXPECT_EQ(user.RecentProjects, (QStringList{u"/p/5.klp"_s, u"/p/4.klp"_s, u"/p/3.klp"_s, u"/p/2.klp"_s, u"/p/1.klp"_s}));
    // The third moves to the top, in its new spelling; the others keep their order.
    user.AddRecent(u"/P/3.klp"_s);
    EXPECT_EQ(user.RecentProjects, (QStringList{u"/P/3.klp"_s, u"/p/5.klp"_s, u"/p/4.klp"_s, u"/p/2.klp"_s, u"/p/1.klp"_s}));
    // A sixth drops the oldest.
    user.AddRecent(u"/p/6.klp"_s);
    EXPECT_EQ(user.RecentProjects.size(), 5);
    EXPECT_EQ(user.RecentProjects.first(), u"/p/6.klp"_s);
    EXPECT_FALSE(user.RecentProjects.contains(u"/p/1.klp"_s));
    // The extension in capitals is a file, not a project.
    user.AddRecent(u"/p/7.KLP"_s);
    user.AddRecent(u"/site/index.html"_s);
    EXPECT_EQ(user.RecentFiles, (QStringList{u"/site/index.html"_s, u"/p/7.KLP"_s}));

    // The list holds five projects, one separator caption "-", and then the two files.
    const QList<TRecentItem> items = user.RecentMenuItems();
    ASSERT_EQ(items.size(), 5 + 1 + 2);
    EXPECT_EQ(items[5].caption, u"-"_s);
    // File tags start at 10 and project tags at 0. RecentPath maps a tag back to its path, as the
    // next two lines show.
    EXPECT_EQ(items[6].tag, 10);
    EXPECT_EQ(user.RecentPath(10), u"/site/index.html"_s);
    EXPECT_EQ(user.RecentPath(0), u"/p/6.klp"_s);
}

TEST(SysUser, SettingsWrittenAreReadBack)
{
    const QString hive = freshHive(u"write"_s);
    {
        // Old entries beyond the new lists' lengths stay.
        Registry r(hive);
        // The key name is kept as spelled here, because other readers expect it.
        ASSERT_TRUE(r.openKey(u"Software\\Tarvo\\KLW3\\Rescent"_s, true));
        (void)r.writeString(u"unit3"_s, u"/old/stays.html"_s);
    }
    // WriteSettings writes project0 and unit0 only. The older unit3 entry is left in place.
    TSysUser written(hive);
    written.NCPath = u"/usr/bin/firefox"_s;
    written.GE2Path = u"/usr/bin/gimp"_s;
    written.FastWeb = true;
    written.BufSz = 32768;
    written.Backups = false;
    written.AddRecent(u"/p/a.klp"_s);
    written.AddRecent(u"/p/b.html"_s);
    // The argument is written as "Path" under the program's base key, as checked at the end.
    ASSERT_TRUE(written.WriteSettings(u"/opt/weboria/kl"_s));

    TSysUser read(hive);
    read.ReadSettings();
    EXPECT_EQ(read.NCPath, u"/usr/bin/firefox"_s);
    EXPECT_EQ(read.GE2Path, u"/usr/bin/gimp"_s);
    EXPECT_TRUE(read.FastWeb);
    EXPECT_EQ(read.BufSz, 32768);
    EXPECT_FALSE(read.Backups);
    EXPECT_EQ(read.RecentProjects, QStringList{u"/p/a.klp"_s});
    // Reading skips the missing unit1 and unit2 and picks up the leftover unit3 after the new
    // unit0.
    EXPECT_EQ(read.RecentFiles, (QStringList{u"/p/b.html"_s, u"/old/stays.html"_s}));

    Registry r(hive);
    ASSERT_TRUE(r.openKeyReadOnly(u"Software\\Tarvo\\KLW3"_s));
    EXPECT_EQ(r.readString(u"Path"_s, QString()), u"/opt/weboria/kl"_s);
}

TEST(SysUser, WindowPlacement)
{
    const QString hive = freshHive(u"window"_s);
    TSysUser user(hive, 1280, 1024);
    // Derived from the screen size: 1280 and 1024 give a width of 1240 and a height of 984, each
    // 40 less.
    TWindowOpt options(1280, 1024);
    EXPECT_EQ(options.Width, 1240);
    EXPECT_EQ(options.Height, 984);
    // Nothing is stored yet, so LoadWindow reports false.
    EXPECT_FALSE(user.LoadWindow(options, u"MainForm"_s));

    // The placement braces are Max, Left, Top, Height and Width, as the values loaded back show.
    ASSERT_TRUE(user.SaveWindow(options, u"MainForm"_s, {false, 30, 40, 500, 600}, u"/home/u/site"_s, -2));
    TWindowOpt loaded;
    ASSERT_TRUE(user.LoadWindow(loaded, u"MainForm"_s));
    EXPECT_EQ(loaded.Left, 30);
    EXPECT_EQ(loaded.Top, 40);
    EXPECT_EQ(loaded.Height, 500);
    EXPECT_EQ(loaded.Width, 600);
    EXPECT_FALSE(loaded.Max);
    EXPECT_EQ(loaded.Path, u"/home/u/site"_s);
    EXPECT_EQ(loaded.ext, -2);

    // Closed maximized: the placement before stays; a filter index of -1 is kept.
    ASSERT_TRUE(user.SaveWindow(options, u"MainForm"_s, {true, 0, 0, 1024, 1280}, QString(), -1));
    ASSERT_TRUE(user.LoadWindow(loaded, u"MainForm"_s));
    EXPECT_TRUE(loaded.Max);
    EXPECT_EQ(loaded.Left, 30);
    EXPECT_EQ(loaded.Width, 600);
    EXPECT_EQ(loaded.Path, u"/home/u/site"_s);
    EXPECT_EQ(loaded.ext, -1);

    // A gap in the group: false, with the values before it read.
    {
        // Stores Max, Left and Height but no Top, leaving a gap in the group.
        Registry r(hive);
        ASSERT_TRUE(r.openKey(u"Software\\Tarvo\\KLW3\\IEForm"_s, true));
        (void)r.writeInteger(u"Max"_s, 0);
        (void)r.writeInteger(u"Left"_s, 7);
        (void)r.writeInteger(u"Height"_s, 9);
    }
    TWindowOpt partial;
    EXPECT_FALSE(user.LoadWindow(partial, u"IEForm"_s));
    EXPECT_EQ(partial.Left, 7);
    // Top is missing, so the read stops there. Top and everything after it keep the
    // default-constructed values, and the stored Height 9 is ignored.
    EXPECT_EQ(partial.Top, 10);
    EXPECT_EQ(partial.Height, 768 - 40);   // not read after the gap
}

// Other programs and older versions read these keys: their names stay as they were.
TEST(SysUser, StoredNamesAreThoseOfEarlierVersions)
{
    const QString hive = freshHive(u"names"_s);
    TSysUser user(hive, 1280, 1024);
    user.AddRecent(u"/p/a.klp"_s);
    user.AddRecent(u"/p/b.html"_s);
    ASSERT_TRUE(user.WriteSettings(u"/opt/kl"_s));
    TWindowOpt options(1280, 1024);
    ASSERT_TRUE(user.SaveWindow(options, u"MainForm"_s, {false, 30, 40, 500, 600}, u"/s"_s, 3));

    // The hive is a text file of "[key]" headers followed by "name=type:value" lines.
    const QList<QByteArray> lines = TestSupport::readAll(hive).split('\n');
    // Collects the lines under one header until a blank line or the next header. For a missing
    // header, indexOf gives -1, so i starts at 0, fails i > 0, and the result is empty.
    const auto keyLines = [&lines](const QByteArray &key) {
        QList<QByteArray> found;
        for (qsizetype i = lines.indexOf(key) + 1; i > 0 && i < lines.size() && !lines[i].isEmpty() && !lines[i].startsWith('['); ++i)
            found << lines[i];
        return found;
    };
    // Only the program path sits directly under the base key.
    EXPECT_EQ(keyLines("[Software\\Tarvo\\KLW3]"), QList<QByteArray>{"Path=sz:/opt/kl"});
    EXPECT_EQ(keyLines("[Software\\Tarvo\\KLW3\\Rescent]"),
              (QList<QByteArray>{"project0=sz:/p/a.klp", "unit0=sz:/p/b.html"}));
    // The values are written in the same order LoadWindow reads them, so a gap stops the read as
    // shown in the window test.
    EXPECT_EQ(keyLines("[Software\\Tarvo\\KLW3\\MainForm]"),
              (QList<QByteArray>{"Max=dword:0", "Left=dword:30", "Top=dword:40", "Height=dword:500",
                                 "Width=dword:600", "Path=sz:/s", "ext=dword:3"}));
}

TEST(SysUser, EditorsBesideTheWorkshopAreFoundBeforeTheyEverRan)
{
    const QString hive = TestSupport::freshDir(u"sibling"_s) + u"hive.ini"_s;
    // Removes any leftovers from an earlier run, so the first check starts with no editors
    // installed.
    for (const QString &name : {u"bundler"_s, u"shaper"_s})
        QFile::remove(ProgramDirFile(name));
    TSysUser alone(hive);
    alone.ReadProgramPaths();
    // Neither the registry nor the program folder names the editors, so both paths stay empty.
    EXPECT_EQ(alone.CollectionEditorPath, QString());
    EXPECT_EQ(alone.TemplateEditorPath, QString());

    // Creates owner-executable scripts under the editors' names in the program folder.
    for (const QString &name : {u"bundler"_s, u"shaper"_s}) {
        TestSupport::writeAll(ProgramDirFile(name), "#!/bin/sh\n");
        QFile::setPermissions(ProgramDirFile(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    TSysUser installed(hive);
    installed.ReadProgramPaths();
    EXPECT_EQ(installed.CollectionEditorPath, ProgramDirFile(u"bundler"_s));
    EXPECT_EQ(installed.TemplateEditorPath, ProgramDirFile(u"shaper"_s));

    {   // A path the editor stored itself wins.
        Registry store(hive);
        ASSERT_TRUE(store.openKey(u"Software\\Tarvo\\KLWSDK"_s, true));
        ASSERT_TRUE(store.writeString(u"path"_s, u"/opt/bundler"_s).ok());
    }
    TSysUser stored(hive);
    stored.ReadProgramPaths();
    EXPECT_EQ(stored.CollectionEditorPath, u"/opt/bundler"_s);
    // Removes the scripts so later tests see no editors.
    for (const QString &name : {u"bundler"_s, u"shaper"_s})
        QFile::remove(ProgramDirFile(name));
}

TEST(SysUser, BrowsersAreTheFirstTwoFoundOnThePath)
{
    const QByteArray oldPath = qgetenv("PATH");
    // Points PATH at a new folder holding only the named executables, so no browser installed
    // elsewhere can be found. It returns the folder so expected paths can be built.
    const auto withPrograms = [](const QStringList &names) {
        const QString dir = TestSupport::freshDir(u"bin"_s);
        for (const QString &name : names) {
            TestSupport::writeAll(dir + name, "#!/bin/sh\n");
            QFile::setPermissions(dir + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", dir.toLocal8Bit());
        return dir;
    };
    QString dir = withPrograms({u"epiphany"_s, u"chromium"_s});
    TSysUser two;
    // chromium becomes NCPath and epiphany becomes IEPath, even though epiphany was written first.
    EXPECT_EQ(two.NCPath, dir + u"chromium"_s);
    EXPECT_EQ(two.IEPath, dir + u"epiphany"_s);
    // With a second browser available, IEint is off. With one browser or none, it is on.
    EXPECT_FALSE(two.IEint);
    dir = withPrograms({u"x-www-browser"_s});
    TSysUser one;
    EXPECT_EQ(one.NCPath, dir + u"x-www-browser"_s);
    EXPECT_EQ(one.IEPath, QString());
    EXPECT_TRUE(one.IEint);
    // No browser at all: the first command says so when used, the second shows pages inside.
    withPrograms({});
    TSysUser none;
    EXPECT_EQ(none.NCPath, QString());
    EXPECT_TRUE(none.IEint);
    // The checks above are EXPECTs, which do not return early, so PATH is always restored for
    // later tests.
    qputenv("PATH", oldPath);
}

} // namespace
