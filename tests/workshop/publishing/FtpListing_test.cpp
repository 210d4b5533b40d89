// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a server's listing, and what mirror mode would delete.
#include "workshop/publishing/FtpListing.h"
#include "workshop/publishing/FtpMirror.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The cdir and pdir entries are dropped, and fact names match in any case (Type, Size, Modify).
// The fraction after the seconds is cut, so 20260102030405.123 becomes 20260102030405. The name is
// everything after "; ", spaces included. The OS.unix slink entry is kept but is not a folder,
// which leaves three entries: the page, img and link.
TEST(FtpListing, ReadsMlsdFactsAndLeavesOutTheFolderItself)
{
    const Result<QList<FtpListing::Entry>> entries = FtpListing::parseMlsd(
        "type=cdir;modify=20260101000000; .\r\n"
        "type=pdir;modify=20260101000000; ..\r\n"
        "Type=file;Size=1234;Modify=20260102030405.123;perm=r; index page.html\r\n"
        "type=dir;modify=20260101000000; img\r\n"
        "type=OS.unix=slink:/etc;size=4; link\r\n");
    ASSERT_TRUE(entries) << entries.error().toStdString();
    ASSERT_EQ(entries->size(), 3);
    EXPECT_EQ(entries->at(0).name, u"index page.html"_s);
    EXPECT_EQ(entries->at(0).size, 1234);
    EXPECT_EQ(entries->at(0).modify, u"20260102030405"_s);
    EXPECT_FALSE(entries->at(0).folder);
    EXPECT_TRUE(entries->at(1).folder);
    EXPECT_FALSE(entries->at(2).folder);
}

// The "total" line is skipped, and the name is the rest of the line after the time, so it keeps
// its space. Modify keeps the listing's raw date text, and a link line keeps only the part before
// " -> ".
TEST(FtpListing, ReadsUnixListLines)
{
    const Result<QList<FtpListing::Entry>> entries = FtpListing::parseList(
        "total 12\r\n"
        "-rw-r--r--   1 owner    group        5120 Jan  2 03:04 a file.html\r\n"
        "drwxr-xr-x   2 owner    group        4096 Dec 31  2025 img\r\n"
        "lrwxrwxrwx   1 owner    group           4 Jan  2 03:04 up -> ../x\r\n");
    ASSERT_TRUE(entries) << entries.error().toStdString();
    ASSERT_EQ(entries->size(), 3);
    EXPECT_EQ(entries->at(0).name, u"a file.html"_s);
    EXPECT_EQ(entries->at(0).size, 5120);
    EXPECT_EQ(entries->at(0).modify, u"Jan  2 03:04"_s);
    EXPECT_TRUE(entries->at(1).folder);
    EXPECT_EQ(entries->at(2).name, u"up"_s);
}

// The first MLSD line has no "; " before a name, and the second has no type fact; each makes the
// whole parse fail. A DOS-style LIST line fails too, with the line quoted in the error.
TEST(FtpListing, RefusesLinesItCannotRead)
{
    for (const QByteArray &body : {QByteArray("type=file;size=1\r\n"), QByteArray("size=1; nameless type\r\n")})
        EXPECT_FALSE(FtpListing::parseMlsd(body)) << body.constData();
    const Result<QList<FtpListing::Entry>> list = FtpListing::parseList("12-31-25  10:00PM  <DIR>  img\r\n");
    ASSERT_FALSE(list);
    EXPECT_TRUE(list.error().contains(u"<DIR>"_s));
}

// Only a name that is wholly "." or ".." counts, so "..." and "a..b" pass. Either slash, an empty
// name and control characters make a name unsafe.
TEST(FtpListing, NamesThatCouldLeaveTheFolderAreUnsafe)
{
    for (const QString &name : {u""_s, u"."_s, u".."_s, u"a/b"_s, u"..\\x"_s, u"bell\a"_s, u"line\nbreak"_s})
        EXPECT_TRUE(FtpListing::unsafeName(name)) << name.toStdString();
    for (const QString &name : {u"..."_s, u"a..b"_s, u"имя.html"_s, u"with space"_s})
        EXPECT_FALSE(FtpListing::unsafeName(name)) << name.toStdString();
}

// Of the seven server files, three are kept paths and stay, and new.html, which is not on the
// server, is ignored. That leaves four files to delete, in sorted order. img and img/small still
// hold kept files, while gone, gone/deeper and empty do not. The expected order puts gone/deeper
// ahead of gone, so a folder comes after the folders inside it.
TEST(FtpMirror, DeletesExtraFilesAndFoldersThatHoldNoKeptFile)
{
    FtpMirror::RemoteTree tree;
    for (const QString &path : {u"index.html"_s, u"old.html"_s, u"img/a.gif"_s, u"img/old.gif"_s,
                                u"img/small/b.gif"_s, u"gone/x.html"_s, u"gone/deeper/y.html"_s})
        tree.files.insert(path, {});
    tree.folders = {u"img"_s, u"gone"_s, u"img/small"_s, u"gone/deeper"_s, u"empty"_s};
    const FtpMirror::Deletions out =
        FtpMirror::extras(tree, {u"index.html"_s, u"img/a.gif"_s, u"img/small/b.gif"_s, u"new.html"_s});
    EXPECT_EQ(out.files, (QStringList{u"gone/deeper/y.html"_s, u"gone/x.html"_s, u"img/old.gif"_s, u"old.html"_s}));
    EXPECT_EQ(out.folders, (QStringList{u"gone/deeper"_s, u"empty"_s, u"gone"_s}));
}

} // namespace
