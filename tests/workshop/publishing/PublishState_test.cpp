// SPDX-License-Identifier: GPL-3.0-or-later
// The sent marks beside the project: what counts as changed, and a journal that survives a
// killed process.
#include "tests/support/TestSupport.h"
#include "tests/workshop/publishing/PublishFixture.h"
#include "workshop/publishing/PublishState.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

// Opens the file for writing only to set its modification time; the ASSERTs end just this helper
// on failure, not the calling test.
void setFileTime(const QString &path, const QDateTime &when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// EXPECT rather than ASSERT because the helper returns a value; if the facts cannot be read it
// still returns a record with default facts. The record is stamped with the current day count, and
// its last two fields are -1 and empty.
SentRecord recordOf(const QString &path)
{
    const Result<FileFacts> facts = FileFacts::of(path);
    EXPECT_TRUE(facts);
    return {facts ? *facts : FileFacts{}, DayCount::now(), -1, {}};
}

// One row of the table: the file's bytes after sending, how far its modification time moves from
// the sent time, and whether it should then count as changed.
struct ChangeCase
{
    const char *what;
    QByteArray after;     // the file's bytes afterwards
    int secondsLater;     // its time moved by
    bool changed;
};

class ChangedSinceSent : public ::testing::TestWithParam<ChangeCase> {};

// Records the file as sent, rewrites it, and sets its date. The table shows the date alone decides
// nothing: the same bytes 60 s later are unchanged, while longer bytes with the date put back are
// changed. The out-parameter must receive the file's present size, and a missing record always
// counts as changed.
TEST_P(ChangedSinceSent, ByContentNotByDate)
{
    const ChangeCase &c = GetParam();
    const QString path = TestSupport::freshDir(u"changed"_s) + u"page.html"_s;
    writeAll(path, "<p>same</p>");
    // An hour in the past, so that even the +60 s cases leave the file dated before now.
    const QDateTime sentTime = QDateTime::currentDateTime().addSecs(-3600);
    setFileTime(path, sentTime);
    const SentRecord record = recordOf(path);

    writeAll(path, c.after);
    // Writing moves the modification time to now, so it is set again afterwards; with 0 the file
    // has exactly the date it was recorded with.
    setFileTime(path, sentTime.addSecs(c.secondsLater));
    FileFacts now;
    EXPECT_EQ(changedSinceSent(&record, QFileInfo(path), &now), c.changed) << c.what;
    EXPECT_EQ(now.size, c.after.size());
    EXPECT_TRUE(changedSinceSent(nullptr, QFileInfo(path))) << "never sent";
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangedSinceSent, ::testing::Values(
    ChangeCase{"untouched", "<p>same</p>", 0, false},
    ChangeCase{"touched, same bytes", "<p>same</p>", 60, false},
    ChangeCase{"same size, other bytes, other time", "<p>diff</p>", 60, true},
    ChangeCase{"other size", "<p>longer</p>", 60, true},
    ChangeCase{"other size, time put back", "<p>longer</p>", 0, true}));

TEST(PublishState, JournalKeepsTheLastMarkAndIgnoresATornLine)
{
    const QString folder = TestSupport::freshDir(u"state"_s);
    writeAll(folder + u"a.html"_s, "a");
    // The journal sits beside the project file, named after it with ".publish" appended.
    const QString path = PublishState::pathFor(folder + u"site.klp"_s);
    EXPECT_EQ(path, folder + u"site.klp.publish"_s);
    const QString account = u"ftp://u@host:21/www"_s;
    {
        PublishState state(path);
        ASSERT_TRUE(state.load());
        SentRecord first = recordOf(folder + u"a.html"_s);
        // Five marks and one removal give seven pieces when split on newlines: header, four S
        // lines (a.html twice, b.html, gone.html), the F line, and an empty piece after the final
        // newline.
        ASSERT_TRUE(state.record(account, u"a.html"_s, first));
        first.remoteTime = u"20260101120000"_s;
        first.remoteSize = 1;
        ASSERT_TRUE(state.record(account, u"a.html"_s, first));
        ASSERT_TRUE(state.record(account, u"dir with\ttab/b.html"_s, first));
        ASSERT_TRUE(state.record(account, u"gone.html"_s, first));
        ASSERT_TRUE(state.forget(account, u"gone.html"_s));
    }
    // The lines as earlier versions wrote them: the header, a line per mark, one removal.
    const QList<QByteArray> lines = readAll(path).split('\n');
    ASSERT_EQ(lines.size(), 7) << readAll(path).toStdString();
    EXPECT_EQ(lines[0], "@KLPSENT1");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(lines[i].startsWith("S\tftp://u@host:21/www\t")) << lines[i].toStdString();
        // Every S line has 8 tabs, nine fields, including the one whose name contains a tab, so
        // that tab cannot be stored raw.
        EXPECT_EQ(lines[i].count('\t'), 8) << lines[i].toStdString();
    }
    EXPECT_EQ(lines[5], "F\tftp://u@host:21/www\tgone.html");
    EXPECT_EQ(lines[6], "");

    // A process killed in the middle of a line leaves a line without its end.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // No trailing newline: this line must be dropped on load rather than yield c.html.
    file.write("S\tftp://u@host:21/www\tc.html\t1\t2\tdead");
    file.close();

    PublishState read(path);
    ASSERT_TRUE(read.load());
    const SentRecord *a = read.find(account, u"a.html"_s);
    ASSERT_NE(a, nullptr);
    // a.html was marked twice; the later mark, with remote time and size, is the one kept.
    EXPECT_EQ(a->remoteTime, u"20260101120000"_s);
    EXPECT_EQ(a->remoteSize, 1);
    EXPECT_EQ(a->local.digest, recordOf(folder + u"a.html"_s).local.digest);
    EXPECT_NE(read.find(account, u"dir with\ttab/b.html"_s), nullptr);
    EXPECT_EQ(read.find(account, u"gone.html"_s), nullptr);
    EXPECT_EQ(read.find(account, u"c.html"_s), nullptr);
    // Marks are keyed by account as well as path: the same name under another server is not found.
    EXPECT_EQ(read.find(u"ftp://u@other:21/www"_s, u"a.html"_s), nullptr);

    // Compacting keeps exactly the live marks.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(read.record(account, u"a.html"_s, *a));
    ASSERT_TRUE(read.compact());
    EXPECT_EQ(QString::fromUtf8(readAll(path)).count(u'\n'), 3);
    PublishState compacted(path);
    ASSERT_TRUE(compacted.load());
    EXPECT_NE(compacted.find(account, u"a.html"_s), nullptr);
    EXPECT_NE(compacted.find(account, u"dir with\ttab/b.html"_s), nullptr);
}

// Two writers on one project's marks (a background upload on saving beside the wizard): a
// compaction by one keeps the other's marks, and the other's next marks reach the new file.
TEST(PublishState, TwoWritersLoseNoMarkThroughACompaction)
{
    const QString folder = TestSupport::freshDir(u"writers"_s);
    writeAll(folder + u"a.html"_s, "a");
    const QString path = PublishState::pathFor(folder + u"site.klp"_s);
    const QString account = u"ftp://u@host:21/"_s;
    const SentRecord mark = recordOf(folder + u"a.html"_s);
    // Both writers load before either writes, so neither has seen the other's marks in memory.
    PublishState wizard(path), onSave(path);
    ASSERT_TRUE(wizard.load());
    ASSERT_TRUE(onSave.load());
    ASSERT_TRUE(wizard.record(account, u"w.html"_s, mark));
    ASSERT_TRUE(onSave.record(account, u"s1.html"_s, mark));
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(wizard.record(account, u"w.html"_s, mark));
    // The wizard never recorded s1.html, yet the compacted file holds header, w.html and s1.html,
    // so compaction must reread what the other writer appended.
    ASSERT_TRUE(wizard.compact());
    EXPECT_EQ(QString::fromUtf8(readAll(path)).count(u'\n'), 3);
    // Written after the file was replaced by compaction; it must still reach the file a fresh
    // reader loads.
    ASSERT_TRUE(onSave.record(account, u"s2.html"_s, mark));

    PublishState read(path);
    ASSERT_TRUE(read.load());
    for (const QString &name : {u"w.html"_s, u"s1.html"_s, u"s2.html"_s})
        EXPECT_NE(read.find(account, name), nullptr) << name.toStdString();
}

TEST(PublishState, RefusesAForeignFile)
{
    // A file without the journal header is rejected, and the error names the file.
    const QString path = TestSupport::freshDir(u"foreign"_s) + u"x.klp.publish"_s;
    writeAll(path, "not a journal\n");
    PublishState state(path);
    const Status read = state.load();
    ASSERT_FALSE(read);
    EXPECT_TRUE(read.error().contains(path));
}

TEST(PublishState, AccountsDifferByProtocolServerUserAndFolder)
{
    // Server letter case, a trailing space on the server and a trailing slash on the folder do not
    // change the key; a protocol prefix, another user, folder or port each do.
    TFTPInfo a;
    a.Server = u"Example.org "_s;
    a.User = u"bob"_s;
    a.Dir = u"www/"_s;
    TFTPInfo b = a;
    b.Server = u"example.org"_s;
    b.Dir = u"www"_s;
    EXPECT_EQ(PublishState::accountKey(a), PublishState::accountKey(b));
    for (const auto &change : std::initializer_list<std::function<void(TFTPInfo &)>>{
             [](TFTPInfo &f) { f.Server = u"sftp://example.org"_s; }, [](TFTPInfo &f) { f.User = u"eve"_s; },
             [](TFTPInfo &f) { f.Dir = u"old"_s; }, [](TFTPInfo &f) { f.Port = 2121; }}) {
        TFTPInfo c = a;
        change(c);
        EXPECT_NE(PublishState::accountKey(c), PublishState::accountKey(a));
    }
}

// A date written to a file is never later than the time it stands for: a page whose date
// was conformed just now is still inside a window that ends now.
TEST(PublishDates, WrittenDatesNeverLandInTheFuture)
{
    const QDate day(2026, 6, 1);
    // Every millisecond value from 0 to 999 is written as 23:59:59: dropped, not rounded, so 500
    // ms does not become the next day, and the value read back is never later than the one
    // written.
    for (const int ms : {0, 1, 499, 500, 501, 999}) {
        const QDateTime when(day, QTime(23, 59, 59, ms));
        const TDateTime days = DayCount::fromDateTime(when);
        EXPECT_EQ(DayCount::formatDateTime(days), u"01.06.2026 23:59:59"_s) << ms;
        const std::optional<TDateTime> read = DayCount::parse(DayCount::formatDateTime(days));
        ASSERT_TRUE(read);
        EXPECT_LE(*read, days) << ms;
    }
    // Every second of a day survives writing and reading.
    for (int s = 0; s < 86400; s += 7) {
        const TDateTime days = DayCount::fromDateTime(QDateTime(day, QTime(0, 0).addSecs(s)));
        EXPECT_EQ(DayCount::parse(DayCount::formatDateTime(days)).value_or(-1), days) << s;
    }
}

} // namespace
