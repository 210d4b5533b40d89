// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include "tests/support/TestSupport.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using TestSupport::freshDir;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

// Hidden and System are included so that any leftover file, even a dot-named one, shows up, and
// sorting by name lets the result be compared with a fixed list.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Each step tries to put 4096 bytes under a 1000-byte limit, so the write and the copy must both
// fail partway through the data.
TEST(AtomicFile, FullDiskKeepsTheOldFileNamesItAndLeavesNoTemporaryFile)
{
    const QString dir = freshDir(u"full"_s);
    const QString page = dir + u"page.html"_s;
    const QString source = dir + u"big.bin"_s;
    writeAll(page, "old text");
    writeAll(source, QByteArray(4096, 'x'));
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step == 0 ? "write" : "copy");
        Status done;
        {
            // The limit is held only for this inner block, so the reads and the listing below run
            // without it.
            TestSupport::FileSizeLimit limit(1000);
            done = step == 0 ? AtomicFile::write(page, QByteArray(4096, 'n'))
                             : AtomicFile::copy(source, page);
        }
        ASSERT_FALSE(done.ok());
        // A failure must name the target path, so the message points at the file that was kept.
        EXPECT_TRUE(done.error().contains(page)) << done.error().toStdString();
        EXPECT_EQ(readAll(page), "old text");
        // Only the two starting files remain, so no partly written file is left beside the target
        // after either failure.
        EXPECT_EQ(entries(dir), (QStringList{u"big.bin"_s, u"page.html"_s}));
    }
}

TEST(AtomicFile, CopyReplacesKeepingTheTargetsModeAndNewFilesTakeTheSourcesMode)
{
    const QString dir = freshDir(u"copy"_s);
    writeAll(dir + u"style.css"_s, "body{}");
    ::chmod(QFile::encodeName(dir + u"style.css"_s).constData(), 0755);
    writeAll(dir + u"old.css"_s, "old");
    ::chmod(QFile::encodeName(dir + u"old.css"_s).constData(), 0640);

    ASSERT_TRUE(AtomicFile::copy(dir + u"style.css"_s, dir + u"old.css"_s).ok());
    ASSERT_TRUE(AtomicFile::copy(dir + u"style.css"_s, dir + u"new.css"_s).ok());
    EXPECT_EQ(readAll(dir + u"old.css"_s), "body{}");
    EXPECT_EQ(readAll(dir + u"new.css"_s), "body{}");
    struct stat st {};
    ::stat(QFile::encodeName(dir + u"old.css"_s).constData(), &st);
    // The replaced target keeps its own 0640 rather than the source's 0755.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    ::stat(QFile::encodeName(dir + u"new.css"_s).constData(), &st);
    // Only the owner execute bit is checked on the new file, because the umask may clear group and
    // other bits.
    EXPECT_EQ(st.st_mode & 0100, 0100u);

    // A missing source fails, the error names the source, and the earlier content of the target is
    // left as it was.
    const Status missing = AtomicFile::copy(dir + u"gone.css"_s, dir + u"old.css"_s);
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().contains(u"gone.css"_s));
    EXPECT_EQ(readAll(dir + u"old.css"_s), "body{}");
}

TEST(AtomicFile, ALinkToAFileStaysALinkAndOtherLinksAreRefused)
{
    const QString dir = freshDir(u"links"_s);
    writeAll(dir + u"real.html"_s, "real");
    ASSERT_TRUE(QFile::link(dir + u"real.html"_s, dir + u"link.html"_s));
    ASSERT_TRUE(QFile::link(dir + u"missing.html"_s, dir + u"dangling.html"_s));
    QDir().mkpath(dir + u"folder"_s);
    ASSERT_TRUE(QFile::link(dir + u"folder"_s, dir + u"folderlink"_s));

    // Writing through a link to a regular file changes the file it points at, and the link itself
    // stays a link.
    ASSERT_TRUE(AtomicFile::write(dir + u"link.html"_s, "through").ok());
    EXPECT_TRUE(QFileInfo(dir + u"link.html"_s).isSymLink());
    EXPECT_EQ(readAll(dir + u"real.html"_s), "through");

    // A dangling link and a link to a directory are both refused, and each stays a link.
    for (const QString &name : {u"dangling.html"_s, u"folderlink"_s}) {
        SCOPED_TRACE(name.toStdString());
        const Status refused = AtomicFile::write(dir + name, "planted");
        ASSERT_FALSE(refused.ok());
        EXPECT_TRUE(refused.error().contains(name));
        EXPECT_TRUE(QFileInfo(dir + name).isSymLink());
    }
    // The refused writes created nothing, neither at the dangling link's destination nor inside
    // the linked folder under the link's name.
    EXPECT_FALSE(QFileInfo::exists(dir + u"missing.html"_s));
    EXPECT_FALSE(QFileInfo::exists(dir + u"folder/folderlink"_s));
}

} // namespace
