// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/FileOper.h"
#include "tests/setup/SetupTestTools.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestSupport;
using SetupTestTools::Entry;

namespace {

// Every path below `folder`, relative, sorted.
QStringList tree(const QString &folder)
{
    // Relative paths of every entry below folder, used to compare whole trees against list
    // literals.
    QStringList paths;
    // Hidden and System widen the listing beyond ordinary entries, so a stray dot-file or special
    // entry also shows up in a comparison.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(folder).relativeFilePath(it.next());
    // Sorting removes any dependence on the order in which the iterator walks the disk.
    paths.sort();
    return paths;
}

} // namespace

TEST(Unpack, KeepsFoldersReplacesFilesAndModes)
{
    const QString dir = freshDir(u"unpack-plain"_s);
    const QString zip = dir + u"tool.zip"_s;
    // A folder entry, an executable with mode 0755, a path written with backslashes, and a file
    // that replaces an existing one.
    SetupTestTools::writeZip(zip, {{u"bin/"_s, {}, Entry::Folder},
                                   {u"bin/prog"_s, "#!/bin/sh\n", Entry::File, 0755},
                                   {u"data\\init\\ft.ini"_s, "[A]\r\n"},
                                   {u"readme.txt"_s, "new"}});
    // The target lies two levels down; "out" and "deeper" exist before unpacking, so neither
    // counts as created.
    const QString target = dir + u"out/deeper"_s;
    QDir().mkpath(target);
    // The old text is longer than "new", so reading back exactly "new" shows the file is replaced
    // and not overwritten in place.
    writeAll(target + u"/readme.txt"_s, "old text that is longer");
    writeAll(target + u"/keep.txt"_s, "mine");

    const UnpackResult result = unpackArchive(zip, target);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // The backslash path arrives as real data/init folders; keep.txt, which the archive does not
    // name, stays.
    EXPECT_EQ(tree(target), (QStringList{u"bin"_s, u"bin/prog"_s, u"data"_s, u"data/init"_s,
                                         u"data/init/ft.ini"_s, u"keep.txt"_s, u"readme.txt"_s}));
    EXPECT_EQ(readAll(target + u"/readme.txt"_s), "new");
    EXPECT_TRUE(QFileInfo(target + u"/bin/prog"_s).isExecutable());
    // Three file entries; the folder entry "bin/" is not counted among files.
    EXPECT_EQ(result.files.size(), 3);
    // Only folders this run made are reported, parents first.
    const QString canonical = QFileInfo(target).canonicalFilePath();
    // Paths are canonical and in creation order, so "data" precedes "data/init" and the existing
    // target is missing.
    EXPECT_EQ(result.createdDirs, (QStringList{canonical + u"/bin"_s, canonical + u"/data"_s,
                                               canonical + u"/data/init"_s}));
}

TEST(Unpack, CreatesMissingTargetParents)
{
    const QString dir = freshDir(u"unpack-parents"_s);
    SetupTestTools::writeZip(dir + u"t.zip"_s, {{u"a.txt"_s, "a"}});
    const UnpackResult result = unpackArchive(dir + u"t.zip"_s, dir + u"x/y/z"_s);
    ASSERT_TRUE(result.ok());
    // Each missing level, from the outermost "x" down to the target itself, is made and reported
    // in that order.
    EXPECT_EQ(result.createdDirs, (QStringList{dir + u"x"_s, dir + u"x/y"_s, dir + u"x/y/z"_s}));
    EXPECT_EQ(readAll(dir + u"x/y/z/a.txt"_s), "a");
}

// One parameter set: a label for the test name and folder, the entries to pack, the names the
// unpacker must refuse, and the archive file name.
struct HostileCase
{
    const char *label;
    QList<Entry> entries;
    // Compared as a whole list, so order and spelling of refused entries matter.
    QStringList refused;
    const char *archive = "evil.zip";   // ".tar" for hard links, which ZIP cannot hold
};

class UnpackHostile : public ::testing::TestWithParam<HostileCase>
{
};

// Hostile entries are refused one by one; the good ones still arrive and nothing appears
// outside the target.
TEST_P(UnpackHostile, RefusesAndWritesNothingOutside)
{
    const HostileCase &c = GetParam();
    // A folder per label keeps the cases from seeing each other's files.
    const QString dir = freshDir(u"hostile-"_s + QString::fromLatin1(c.label));
    const QString target = dir + u"inst/target"_s;
    QDir().mkpath(target);
    QList<Entry> entries = c.entries;
    // The harmless entry comes last, after every refused one, to show unpacking goes on past a
    // refusal.
    entries << Entry{u"good.txt"_s, "fine"};
    const QString archive = QString::fromLatin1(c.archive);
    SetupTestTools::writeZip(dir + archive, entries);

    const UnpackResult result = unpackArchive(dir + archive, target);
    // opened true but ok false: the archive was read and some entries were refused.
    EXPECT_TRUE(result.opened);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.refused, c.refused);
    EXPECT_EQ(readAll(target + u"/good.txt"_s), "fine");
    // The folder around the target holds only the archive and the target's own folder.
    QStringList outside = tree(dir);
    // Everything at or below the target is dropped; what remains may be only the archive and
    // "inst".
    outside.removeIf([](const QString &p) { return p.startsWith(u"inst/target"_s); });
    EXPECT_EQ(outside, (QStringList{archive, u"inst"_s}));
    // Whatever links were kept lead nowhere outside.
    for (const QString &path : tree(target)) {
        // canonicalFilePath is empty for a link whose target does not exist, which the check
        // accepts; any existing target must lie below the target folder.
        const QString real = QFileInfo(target + u'/' + path).canonicalFilePath();
        EXPECT_TRUE(real.isEmpty() || real.startsWith(QFileInfo(target).canonicalFilePath()))
            << path.toStdString() << " -> " << real.toStdString();
    }
}

// In link-chain, "s" and "root_link" are kept: root_link leads through e2, which is refused and
// never made, so it resolves to nothing. In hardlink-through-link, copy2 names a symbolic link and
// copy3 an entry absent from the archive; both are refused with copy.
INSTANTIATE_TEST_SUITE_P(
    Entries, UnpackHostile,
    ::testing::Values(
        HostileCase{"dotdot", {{u"../escaped.txt"_s, "x"}}, {u"../escaped.txt"_s}},
        HostileCase{"deep-dotdot", {{u"a/b/../../../escaped.txt"_s, "x"}},
                    {u"a/b/../../../escaped.txt"_s}},
        // The reader reports Windows separators as '/'.
        HostileCase{"backslash-dotdot", {{u"..\\escaped.txt"_s, "x"}}, {u"../escaped.txt"_s}},
        HostileCase{"absolute", {{u"/tmp/setwell-absolute.txt"_s, "x"}},
                    {u"/tmp/setwell-absolute.txt"_s}},
        HostileCase{"link-out", {{u"out"_s, "../..", Entry::Symlink}}, {u"out"_s}},
        HostileCase{"link-absolute", {{u"etc"_s, "/etc", Entry::Symlink}}, {u"etc"_s}},
        // The link is refused, so the file meant to go through it lands in a real folder.
        HostileCase{"write-through-link",
                    {{u"up"_s, "..", Entry::Symlink}, {u"up/escaped.txt"_s, "x"}},
                    {u"up"_s}},
        // Each link alone looks harmless as text; on disk "s/.." is the target's parent.
        HostileCase{"link-chain",
                    {{u"s"_s, ".", Entry::Symlink},
                     {u"e1"_s, "s/..", Entry::Symlink},
                     {u"e2"_s, "e1/s/..", Entry::Symlink},
                     {u"d/e3"_s, "../s/../inst", Entry::Symlink},
                     {u"root_link"_s, "e2/etc/hostname", Entry::Symlink}},
                    {u"e1"_s, u"e2"_s, u"d/e3"_s}},
        // A dangling step followed by "..": a later entry could turn the step into a link.
        HostileCase{"dotdot-after-missing", {{u"late"_s, "later/../..", Entry::Symlink}},
                    {u"late"_s}},
        HostileCase{"hardlink-absolute", {{u"hostname"_s, "/etc/hostname", Entry::HardLink}},
                    {u"hostname"_s}, "evil.tar"},
        HostileCase{"hardlink-through-link",
                    {{u"sys"_s, ".", Entry::Symlink},
                     {u"copy"_s, "sys/../../../etc/hostname", Entry::HardLink},
                     {u"copy2"_s, "sys", Entry::HardLink},
                     {u"copy3"_s, "not-in-archive.txt", Entry::HardLink}},
                    {u"copy"_s, u"copy2"_s, u"copy3"_s}, "evil.tar"}),
    [](const auto &info) {
        // Test names may hold only letters, digits and underscores, so each '-' of the label
        // becomes '_'.
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// Symbolic links within the target, and hard links to an earlier entry (copied), arrive.
TEST(Unpack, LinksInsideTheTargetAreKept)
{
    // A tar archive where a symbolic link and a hard link both name an earlier regular entry.
    const QString dir = freshDir(u"unpack-link-in"_s);
    SetupTestTools::writeZip(dir + u"t.tar"_s, {{u"lib/real.txt"_s, "real"},
                                                {u"current"_s, "lib/real.txt", Entry::Symlink},
                                                {u"copy.txt"_s, "lib/real.txt", Entry::HardLink}});
    const UnpackResult result = unpackArchive(dir + u"t.tar"_s, dir + u"out"_s);
    ASSERT_TRUE(result.ok()) << result.refused.join(u',').toStdString();
    // The symbolic link stays a link and reads through to the real file.
    EXPECT_TRUE(QFileInfo(dir + u"out/current"_s).isSymLink());
    EXPECT_EQ(readAll(dir + u"out/current"_s), "real");
    // The hard link arrives as an ordinary file with the same content.
    EXPECT_FALSE(QFileInfo(dir + u"out/copy.txt"_s).isSymLink());
    EXPECT_EQ(readAll(dir + u"out/copy.txt"_s), "real");
}

// A link already in the target folder that leads outside is never written through.
TEST(Unpack, ExistingLinkOutOfTargetIsNotFollowed)
{
    const QString dir = freshDir(u"unpack-old-link"_s);
    QDir().mkpath(dir + u"elsewhere"_s);
    QDir().mkpath(dir + u"out"_s);
    // Two links made before unpacking: out/data leads to a folder outside, out/file.txt to a file
    // outside.
    QFile::link(dir + u"elsewhere"_s, dir + u"out/data"_s);
    QFile::link(dir + u"elsewhere/victim.txt"_s, dir + u"out/file.txt"_s);
    writeAll(dir + u"elsewhere/victim.txt"_s, "untouched");
    SetupTestTools::writeZip(dir + u"t.zip"_s, {{u"data/x.txt"_s, "x"}, {u"file.txt"_s, "new"}});

    const UnpackResult result = unpackArchive(dir + u"t.zip"_s, dir + u"out"_s);
    // Only data/x.txt is refused, since its folder is a link out of the target; file.txt is not
    // refused.
    EXPECT_EQ(result.refused, QStringList{u"data/x.txt"_s});
    EXPECT_EQ(tree(dir + u"elsewhere"_s), QStringList{u"victim.txt"_s});
    EXPECT_EQ(readAll(dir + u"elsewhere/victim.txt"_s), "untouched");
    // The old link is replaced by a regular file and the outside file keeps its text.
    EXPECT_FALSE(QFileInfo(dir + u"out/file.txt"_s).isSymLink());
    EXPECT_EQ(readAll(dir + u"out/file.txt"_s), "new");
}

TEST(Unpack, UnreadableArchiveIsReported)
{
    const QString dir = freshDir(u"unpack-bad"_s);
    writeAll(dir + u"bad.zip"_s, "this is no archive at all");
    // Garbage bytes open nothing usable, so ok is false.
    EXPECT_FALSE(unpackArchive(dir + u"bad.zip"_s, dir + u"out"_s).ok());
    // A missing archive reports opened false and does not even create the output folder.
    EXPECT_FALSE(unpackArchive(dir + u"missing.zip"_s, dir + u"out2"_s).opened);
    EXPECT_FALSE(QFileInfo::exists(dir + u"out2"_s));
}

TEST(FileNames, SanitizedForOnePathComponent)
{
    // Separators and control characters become '_'; ".." and blank names take the fallback;
    // non-Latin letters pass unchanged.
    const struct { QString in, out; } cases[] = {
        {u"Weboria"_s, u"Weboria"_s},
        {u"a/b\\c"_s, u"a_b_c"_s},
        {u".."_s, u"fallback"_s},
        {u"  "_s, u"fallback"_s},
        {u"line\nbreak"_s, u"line_break"_s},
        {u"Программы"_s, u"Программы"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sanitizeFileName(c.in, u"fallback"_s), c.out) << c.in.toStdString();
}

TEST(FileNames, InsideFolder)
{
    EXPECT_TRUE(isInsideFolder(u"/a/b/c"_s, u"/a/b"_s));
    // A trailing separator on the folder is ignored, and the folder counts as inside itself.
    EXPECT_TRUE(isInsideFolder(u"/a/b"_s, u"/a/b/"_s));
    // A mere text prefix is not enough: "/a/bc" is not below "/a/b".
    EXPECT_FALSE(isInsideFolder(u"/a/bc"_s, u"/a/b"_s));
    // A path that leads out through ".." is outside.
    EXPECT_FALSE(isInsideFolder(u"/a/b/../c"_s, u"/a/b"_s));
    // An empty path is never inside.
    EXPECT_FALSE(isInsideFolder(QString(), u"/a"_s));
}
