// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/KeyfoldLogin.h"
#include "passwords/Records.h"
#include "platform/ScriptedAsker.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

// Uses the fastest key derivation so tests run quickly. Files it seals open again through any
// store made here, since all share the same legacy keys.
TRecords makeStore(const QString &file)
{
    return TRecords(file, LegacyDataFile::DataFileKeys(PasswordCheck::DefaultLoginKeys),
                    SealedFile::KdfParams::fastest());
}

// Every field with characters the earlier line format broke on or could not hold.
RecordList oddRecords()
{
    return {
        {u"Site \x7F with DEL ¶ pilcrow"_s,
         {u"log\x7Fin"_s, u"p\x7Fss ¶ \r\n\u0000end"_s, u"https://example.org/?a=1&b=\x7F"_s,
          u"mail¶@example.org"_s, u"Пётр «Ёлкин» 😀"_s, u"line one\r\nline ¶ two\r\n\x7F\tthree\r"_s}},
        {u"-"_s, {u"-"_s, u"-"_s, {}, {}, {}, {}}},
        {u"Дубль"_s, {u"user"_s, u"\"quoted\" \\ back"_s, {}, {}, {}, u"\r\n\r\n"_s}},
    };
}

// A failing ASSERT here only returns from fill; the calling test goes on.
void fill(TRecords &store, const RecordList &records)
{
    for (const TitledRecord &r : records) {
        ASSERT_TRUE(store.NewRecord(r.Title, r.Record.Login, r.Record.Password, r.Record.URL,
                                    r.Record.Email, r.Record.Person, r.Record.Comments).ok());
    }
}

class RecordsFileTest : public ::testing::Test
{
protected:
    QString dir = freshDir(u"records"_s);
    QString file = dir + u"owner.dat"_s;
    ScriptedAsker asker;
};

TEST_F(RecordsFileTest, RoundTripKeepsEveryCharacterOfEveryField)
{
    TRecords store = makeStore(file);
    // A data file that does not exist yet loads as Loaded with no records, which is how a new
    // store starts.
    ASSERT_EQ(store.LoadRecords(u"secret"_s).state, LoadOutcome::Loaded);
    fill(store, oddRecords());
    ASSERT_TRUE(store.Changed());
    ASSERT_TRUE(store.SaveRecords().ok());
    // A successful save clears the unsaved-changes flag that NewRecord set.
    EXPECT_FALSE(store.Changed());

    const QByteArray bytes = readAll(file);
    // Sealed files begin with the magic "KFSEALED", and no field text, such as "log\x7Fin" or
    // "quoted", shows in the bytes.
    EXPECT_TRUE(bytes.startsWith("KFSEALED"));
    EXPECT_FALSE(bytes.contains("log\x7Fin"));
    EXPECT_FALSE(bytes.contains("quoted"));
    // Only the owner may read and write. On Unix, Qt's ReadUser and WriteUser are the same bits as
    // ReadOwner and WriteOwner.
    EXPECT_EQ(QFile::permissions(file), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    TRecords reread = makeStore(file);
    ASSERT_EQ(reread.LoadRecords(u"secret"_s).state, LoadOutcome::Loaded);
    EXPECT_EQ(reread.Titles(), oddRecords());
    EXPECT_FALSE(reread.Changed());
}

// A file sealed with a cheaper key derivation opens, and its next save uses the current,
// stronger one.
TEST_F(RecordsFileTest, WeakerDerivationIsReplacedAtTheNextSave)
{
    TRecords weak = makeStore(file);
    ASSERT_EQ(weak.LoadRecords(u"secret"_s).state, LoadOutcome::Loaded);
    fill(weak, oddRecords());
    ASSERT_TRUE(weak.SaveRecords().ok());
    const auto opsOf = [this] { return qFromLittleEndian<quint32>(readAll(file).constData() + 12); };
    ASSERT_EQ(opsOf(), SealedFile::KdfParams::fastest().opsLimit);

    const SealedFile::KdfParams stronger{SealedFile::KdfParams::fastest().opsLimit + 1,
                                         SealedFile::KdfParams::fastest().memLimit * 2};
    // A store set to one more op and twice the memory still opens the file sealed with the fastest
    // settings.
    TRecords store(file, LegacyDataFile::DataFileKeys(PasswordCheck::DefaultLoginKeys), stronger);
    ASSERT_EQ(store.LoadRecords(u"secret"_s).state, LoadOutcome::Loaded);
    EXPECT_EQ(store.Titles(), oddRecords());
    // Deleting one record leaves 2 of 3 and marks the store changed, so the save below runs.
    store.DeleteRecord(1);
    ASSERT_TRUE(store.SaveRecords().ok());
    EXPECT_EQ(opsOf(), stronger.opsLimit);
    EXPECT_EQ(qFromLittleEndian<quint64>(readAll(file).constData() + 16), stronger.memLimit);
    // A store set to the fastest parameters opens the file written with the stronger ones, so
    // loading follows the values in the header, not the store's own.
    TRecords reread = makeStore(file);
    ASSERT_EQ(reread.LoadRecords(u"secret"_s).state, LoadOutcome::Loaded);
    EXPECT_EQ(reread.count(), 2);
}

TEST_F(RecordsFileTest, BackupHoldsTheFileAsItWasBeforeTheLastSave)
{
    TRecords store = makeStore(file);
    ASSERT_TRUE(store.LoadRecords(u"pw"_s).ok());
    fill(store, {{u"first"_s, {u"a"_s, u"b"_s, {}, {}, {}, {}}}});
    ASSERT_TRUE(store.SaveRecords().ok());
    // The first save of a file that did not exist makes no backup.
    EXPECT_FALSE(QFile::exists(TRecords::backupPath(file)));
    const QByteArray afterFirst = readAll(file);

    fill(store, {{u"second"_s, {u"c"_s, u"d"_s, {}, {}, {}, {}}}});
    ASSERT_TRUE(store.SaveRecords().ok());
    // The backup sits beside the file with ".bak" in place of ".dat" and holds the previous file's
    // bytes.
    EXPECT_EQ(readAll(dir + u"owner.bak"_s), afterFirst);
    EXPECT_NE(readAll(file), afterFirst);

    // The backup is a sealed file in its own right and opens like the data file.
    TRecords backup = makeStore(dir + u"owner.bak"_s);
    ASSERT_EQ(backup.LoadRecords(u"pw"_s).state, LoadOutcome::Loaded);
    ASSERT_EQ(backup.count(), 1);
    EXPECT_EQ(backup.title(0), u"first"_s);
}

TEST_F(RecordsFileTest, NoBackupWhenSwitchedOff)
{
    TRecords store = makeStore(file);
    ASSERT_TRUE(store.LoadRecords(u"pw"_s).ok());
    // The second save would have had an older file to back up; passing false keeps the backup from
    // being made.
    ASSERT_TRUE(store.SaveRecords(false).ok());
    ASSERT_TRUE(store.SaveRecords(false).ok());
    EXPECT_FALSE(QFile::exists(TRecords::backupPath(file)));
}

TEST_F(RecordsFileTest, WrongPasswordLeavesTheFileByteForByteUnchanged)
{
    {
        TRecords store = makeStore(file);
        ASSERT_TRUE(store.LoadRecords(u"right"_s).ok());
        fill(store, oddRecords());
        ASSERT_TRUE(store.SaveRecords().ok());
        // The second save makes the backup exist, so its bytes can be checked too.
        ASSERT_TRUE(store.SaveRecords().ok());
    }
    const QByteArray data = readAll(file);
    const QByteArray backup = readAll(TRecords::backupPath(file));

    TRecords store = makeStore(file);
    // "Right" differs from "right" only in case, and that is enough to be refused; the store stays
    // empty.
    const LoadOutcome outcome = store.LoadRecords(u"Right"_s);
    EXPECT_EQ(outcome.state, LoadOutcome::WrongPassword);
    EXPECT_EQ(store.count(), 0);
    // Nor does giving up on the previous password touch it.
    const LoadOutcome given = KeyfoldLogin::OpenRecords(store, u"Right"_s, [](bool) { return std::nullopt; }, asker);
    EXPECT_EQ(given.state, LoadOutcome::WrongPassword);
    // With nothing loaded, SaveRecords fails instead of writing, so the file and the backup keep
    // their bytes.
    EXPECT_FALSE(store.SaveRecords().ok());
    EXPECT_EQ(readAll(file), data);
    EXPECT_EQ(readAll(TRecords::backupPath(file)), backup);
}

TEST_F(RecordsFileTest, ChangedOwnerPasswordAsksForThePreviousOneAndSealsAgain)
{
    {
        TRecords store = makeStore(file);
        ASSERT_TRUE(store.LoadRecords(u"old"_s).ok());
        fill(store, oddRecords());
        ASSERT_TRUE(store.SaveRecords().ok());
    }
    QList<bool> asked;
    QStringList answers{u"wrong"_s, u"old"_s};
    TRecords store = makeStore(file);
    // The new password fails first, so the callback is asked with false. The answer "wrong" fails,
    // so it is asked again with true. "old" then opens the file, which is sealed again under
    // "new".
    const LoadOutcome outcome = KeyfoldLogin::OpenRecords(store, u"new"_s, [&](bool again) {
        asked.append(again);
        return std::optional<QString>(answers.takeFirst());
    }, asker);
    EXPECT_EQ(outcome.state, LoadOutcome::Loaded);
    EXPECT_EQ(asked, (QList<bool>{false, true}));
    EXPECT_EQ(store.Titles(), oddRecords());
    // Changed is false because the resealing save already happened inside OpenRecords.
    EXPECT_FALSE(store.Changed());

    TRecords withNew = makeStore(file);
    EXPECT_EQ(withNew.LoadRecords(u"new"_s).state, LoadOutcome::Loaded);
    EXPECT_EQ(withNew.Titles(), oddRecords());
    TRecords withOld = makeStore(file);
    EXPECT_EQ(withOld.LoadRecords(u"old"_s).state, LoadOutcome::WrongPassword);
    // The backup is sealed under the new password too.
    const QString backup = TRecords::backupPath(file);
    TRecords backupStore = makeStore(backup);
    EXPECT_EQ(backupStore.LoadRecords(u"new"_s).state, LoadOutcome::Loaded);
    EXPECT_EQ(backupStore.Titles(), oddRecords());
}

TEST_F(RecordsFileTest, AlteredFileDoesNotOpen)
{
    TRecords store = makeStore(file);
    ASSERT_TRUE(store.LoadRecords(u"pw"_s).ok());
    fill(store, oddRecords());
    ASSERT_TRUE(store.SaveRecords().ok());
    const QByteArray good = readAll(file);

    struct Case { int offset; LoadOutcome::State expected; };
    // A flipped payload byte, salt byte (another key: the key check differs), nonce byte or
    // key-check byte; an unknown format version. Under the right password only a changed
    // salt looks like a wrong password; the rest is damage, and says so with the file's name.
    for (const Case &c : {Case{int(good.size()) - 20, LoadOutcome::Damaged},
                          Case{30, LoadOutcome::WrongPassword}, Case{50, LoadOutcome::Damaged},
                          Case{70, LoadOutcome::WrongPassword}, Case{8, LoadOutcome::Damaged}}) {
        // Flips the lowest bit of one byte, writes the result, and loads it. A Damaged outcome
        // must name the file, and neither outcome may load records or rewrite the file.
        QByteArray bad = good;
        bad[c.offset] = char(bad[c.offset] ^ 0x01);
        writeAll(file, bad);
        TRecords reread = makeStore(file);
        const LoadOutcome outcome = reread.LoadRecords(u"pw"_s);
        EXPECT_EQ(outcome.state, c.expected) << "offset " << c.offset;
        if (c.expected == LoadOutcome::Damaged)
            EXPECT_TRUE(outcome.error.contains(file)) << outcome.error.toStdString();
        EXPECT_EQ(reread.count(), 0);
        EXPECT_EQ(readAll(file), bad);
    }
}

// A data file that is neither sealed nor completely of the earlier format (empty, cut, a
// damaged header) is reported as damaged and left alone, and so is its backup.
TEST_F(RecordsFileTest, DamagedFileIsNeverTakenForTheEarlierFormat)
{
    {
        TRecords store = makeStore(file);
        ASSERT_TRUE(store.LoadRecords(u"pw"_s).ok());
        fill(store, oddRecords());
        ASSERT_TRUE(store.SaveRecords().ok());
        ASSERT_TRUE(store.SaveRecords().ok());   // the backup now holds a good file
    }
    const QByteArray good = readAll(file);
    const QByteArray backup = readAll(TRecords::backupPath(file));
    QByteArray header = good;
    // Breaking one byte of the "KFSEALED" magic gives a file that is neither sealed nor of the
    // earlier format.
    header[2] = 'X';
    // Covers an empty file, 5 bytes (shorter than the magic), 40 bytes (cut after the start), and
    // a broken magic.
    for (const QByteArray &bad : {QByteArray(), good.left(5), good.left(40), header}) {
        writeAll(file, bad);
        TRecords store = makeStore(file);
        const LoadOutcome outcome = store.LoadRecords(u"pw"_s);
        EXPECT_EQ(outcome.state, LoadOutcome::Damaged);
        EXPECT_TRUE(outcome.error.contains(file)) << outcome.error.toStdString();
        // The error names the backup's path as well as the file's.
        EXPECT_TRUE(outcome.error.contains(TRecords::backupPath(file)));
        EXPECT_EQ(readAll(file), bad);
        EXPECT_FALSE(store.SaveRecords().ok());   // nothing opened: nothing to save
        EXPECT_EQ(readAll(TRecords::backupPath(file)), backup);
    }
}

// Opening a damaged data file offers its backup. No leaves both files as they are; Yes keeps
// the damaged file under a free name and opens the backup's records, which later saves keep.
TEST_F(RecordsFileTest, DamagedFileOffersTheBackup)
{
    {
        TRecords store = makeStore(file);
        ASSERT_TRUE(store.LoadRecords(u"pw"_s).ok());
        fill(store, oddRecords());
        ASSERT_TRUE(store.SaveRecords().ok());
        ASSERT_TRUE(store.SaveRecords().ok());
    }
    const QByteArray backup = readAll(TRecords::backupPath(file));
    // The first 40 bytes alone make a cut, unreadable file.
    const QByteArray bad = readAll(file).left(40);
    writeAll(file, bad);
    const auto noPrevious = [](bool) { return std::optional<QString>(); };
    // No file of this name exists yet, so it is the free name the damaged file is kept under.
    const QString keptAs = dir + u"owner-damaged.dat"_s;

    TRecords declined = makeStore(file);
    asker.queueAnswer(AskAnswer::No);
    // The queued No answers the one Yes/No question, which names the file, the backup and the
    // keep-as name. The outcome is Failed with an empty error, and nothing is renamed.
    const LoadOutcome no = KeyfoldLogin::OpenRecords(declined, u"pw"_s, noPrevious, asker);
    EXPECT_EQ(no.state, LoadOutcome::Failed);
    EXPECT_TRUE(no.error.isEmpty()) << no.error.toStdString();   // the question told it all
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_EQ(asker.shown[0].buttons, AskButtons::YesNo);
    for (const QString &named : {file, TRecords::backupPath(file), keptAs})
        EXPECT_TRUE(asker.shown[0].text.contains(named)) << asker.shown[0].text.toStdString();
    EXPECT_EQ(readAll(file), bad);
    EXPECT_FALSE(QFileInfo::exists(keptAs));

    TRecords restored = makeStore(file);
    asker.queueAnswer(AskAnswer::Yes);
    // Yes moves the damaged bytes to keptAs and opens the backup's records, leaving the backup
    // itself as it was.
    EXPECT_EQ(KeyfoldLogin::OpenRecords(restored, u"pw"_s, noPrevious, asker).state, LoadOutcome::Loaded);
    EXPECT_EQ(restored.Titles(), oddRecords());
    EXPECT_EQ(readAll(keptAs), bad);
    EXPECT_EQ(readAll(TRecords::backupPath(file)), backup);
    ASSERT_TRUE(restored.NewRecord(u"new"_s, u"l"_s, u"p"_s, {}, {}, {}, {}).ok());
    ASSERT_TRUE(restored.SaveRecords().ok());
    TRecords reread = makeStore(file);
    ASSERT_TRUE(reread.LoadRecords(u"pw"_s).ok());
    // The save went to the data file's own path, so it now holds the backup's records plus the new
    // one.
    EXPECT_EQ(reread.count(), int(oddRecords().size()) + 1);

    // Without a backup there is nothing to offer: the damage is told by the caller.
    QFile::remove(TRecords::backupPath(file));
    writeAll(file, bad);
    asker.shown.clear();
    TRecords alone = makeStore(file);
    // With no backup, no question is asked, and the outcome is Damaged.
    EXPECT_EQ(KeyfoldLogin::OpenRecords(alone, u"pw"_s, noPrevious, asker).state, LoadOutcome::Damaged);
    EXPECT_TRUE(asker.shown.isEmpty());
}

// The disk fills up while the records are written: the old file stays whole.
TEST_F(RecordsFileTest, SaveOnAFullDiskKeepsTheOldFile)
{
    TRecords store = makeStore(file);
    ASSERT_TRUE(store.LoadRecords(u"pw"_s).ok());
    ASSERT_TRUE(store.SaveRecords().ok());
    const QByteArray before = readAll(file);
    fill(store, oddRecords());
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(store.NewRecord(u"r%1"_s.arg(i), u"l"_s, u"p"_s, {}, {}, {}, QString(200, u'x')).ok());
    Status saved;
    {
        // The limit is 10 bytes above the old file's size and lasts only for this block around the
        // save; the larger record set cannot fit under it.
        FileSizeLimit limit(before.size() + 10);
        saved = store.SaveRecords(false);
    }
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error().contains(file)) << saved.error().toStdString();
    EXPECT_EQ(readAll(file), before);
    // The unsaved records stay marked as changed, so a later save can try again.
    EXPECT_TRUE(store.Changed());
}

TEST_F(RecordsFileTest, FailedSaveIsReportedAndKeepsTheChanges)
{
    // The folder does not exist, so loading finds no file and succeeds, but the save cannot create
    // the file.
    TRecords store = makeStore(dir + u"missing-folder/owner.dat"_s);
    ASSERT_TRUE(store.LoadRecords(u"pw"_s).ok());
    fill(store, oddRecords());
    const Status saved = store.SaveRecords();
    EXPECT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error().contains(u"missing-folder"_s)) << saved.error().toStdString();
    EXPECT_TRUE(store.Changed());
    // All 3 added records are still in memory after the failed save.
    EXPECT_EQ(store.count(), 3);
}

TEST_F(RecordsFileTest, LegacyFileIsReadOnceAndWrittenBackSealed)
{
    // The same earlier-format file serves as both the data file and its backup.
    writeAll(file, readAll(dataFile(u"passwords/legacy.dat"_s)));
    writeAll(TRecords::backupPath(file), readAll(dataFile(u"passwords/legacy.dat"_s)));
    const RecordList expected{
        {u"Хостинг"_s, {u"ivan"_s, u"Пароль1"_s, u"http://example.org/"_s, u"ivan@example.org"_s,
                        u"Иван Петров"_s, u"line one\r\nline two"_s}},
        // Its scrambled password holds a CR byte, the first one a DEL byte.
        {u"mail"_s, {u"bob"_s, u"W"_s, {}, {}, {}, {}}},
        // A line of three fields: the rest are empty.
        {u"short"_s, {u"user"_s, u"abc"_s, {}, {}, {}, {}}},
    };

    TRecords store = makeStore(file);
    // Imported tells the caller the earlier format was read. Changed is false because the records
    // were written back sealed at once.
    ASSERT_EQ(store.LoadRecords(u"owner-pw"_s).state, LoadOutcome::Imported);
    EXPECT_EQ(store.Titles(), expected);
    EXPECT_FALSE(store.Changed());

    // Neither the file nor its backup holds the scrambled passwords any more.
    for (const QString &path : {file, TRecords::backupPath(file)}) {
        EXPECT_TRUE(readAll(path).startsWith("KFSEALED")) << path.toStdString();
        TRecords reread = makeStore(path);
        ASSERT_EQ(reread.LoadRecords(u"owner-pw"_s).state, LoadOutcome::Loaded);
        EXPECT_EQ(reread.Titles(), expected);
    }
}

TEST(RecordsTest, RecordOperationsCheckTheirData)
{
    // Constructed from a path only. None of these tests loads or saves, so the file is never
    // touched.
    TRecords store(u"unused.dat"_s);
    struct Case { QString title, login, password; bool ok; };
    // Title, login and password are required; leaving any of them empty returns the error as
    // spelled here, and nothing is added or marked changed.
    for (const Case &c : {Case{u"t"_s, u"l"_s, u"p"_s, true}, Case{{}, u"l"_s, u"p"_s, false},
                          Case{u"t"_s, {}, u"p"_s, false}, Case{u"t"_s, u"l"_s, {}, false}}) {
        TRecords fresh(u"unused.dat"_s);
        const Status added = fresh.NewRecord(c.title, c.login, c.password, {}, {}, {}, {});
        EXPECT_EQ(added.ok(), c.ok);
        EXPECT_EQ(fresh.count(), c.ok ? 1 : 0);
        EXPECT_EQ(fresh.Changed(), c.ok);
        EXPECT_EQ(added.error(), c.ok ? QString() : u"Data for new record is uncomplete!"_s);
    }

    ASSERT_TRUE(store.NewRecord(u"t"_s, u"l"_s, u"p"_s, u"u"_s, u"e"_s, u"pe"_s, u"c"_s).ok());
    // After the title, ModifyRecord takes the fields in reverse: Comments, Person, Email, URL,
    // Password, Login. Here the login is empty, so the data check fails.
    EXPECT_EQ(store.ModifyRecord(0, u"t"_s, {}, {}, {}, {}, u"p"_s, {}).error(),
              u"Data for new record is uncomplete!"_s);
    // The data are checked before the index.
    EXPECT_EQ(store.ModifyRecord(5, u"t"_s, {}, {}, {}, {}, {}, u"l"_s).error(),
              u"Data for new record is uncomplete!"_s);
    // With one record, index 1 and -1 are both out of range.
    EXPECT_EQ(store.ModifyRecord(1, u"t"_s, {}, {}, {}, {}, u"p"_s, u"l"_s).error(), u"Data index out of range"_s);
    EXPECT_EQ(store.ModifyRecord(-1, u"t"_s, {}, {}, {}, {}, u"p"_s, u"l"_s).error(), u"Data index out of range"_s);
    EXPECT_EQ(store.GetRecord(0), (TPassRecord{u"l"_s, u"p"_s, u"u"_s, u"e"_s, u"pe"_s, u"c"_s}));

    // Trace: "C" becomes Comments, "P" Person, "E" Email, "U" URL, "PW" Password and "L" Login, as
    // GetRecord shows below.
    ASSERT_TRUE(store.ModifyRecord(0, u"T2"_s, u"C"_s, u"P"_s, u"E"_s, u"U"_s, u"PW"_s, u"L"_s).ok());
    EXPECT_EQ(store.title(0), u"T2"_s);
    EXPECT_EQ(store.GetRecord(0), (TPassRecord{u"L"_s, u"PW"_s, u"U"_s, u"E"_s, u"P"_s, u"C"_s}));
}

TEST(RecordsTest, DeleteRemovesTheRecordAtItsIndexEvenWhenTitlesRepeat)
{
    TRecords store(u"unused.dat"_s);
    for (const QString &login : {u"first"_s, u"second"_s, u"third"_s})
        ASSERT_TRUE(store.NewRecord(u"-"_s, login, u"-"_s, {}, {}, {}, {}).ok());
    // Deletion goes by index, so with every title "-" the middle record (login "second") is the
    // one removed.
    store.DeleteRecord(1);
    ASSERT_EQ(store.count(), 2);
    EXPECT_EQ(store.GetRecord(0).Login, u"first"_s);
    EXPECT_EQ(store.GetRecord(1).Login, u"third"_s);
    // An index past the end removes nothing and reports nothing.
    store.DeleteRecord(7);
    EXPECT_EQ(store.count(), 2);
}

TEST(RecordsTest, BackupPathReplacesTheExtension)
{
    // The extension is replaced. A name without one gets ".bak" appended, and a dot in a folder
    // name is not taken for an extension.
    EXPECT_EQ(TRecords::backupPath(u"/opt/kf/owner.dat"_s), u"/opt/kf/owner.bak"_s);
    EXPECT_EQ(TRecords::backupPath(u"/opt/k.f/owner"_s), u"/opt/k.f/owner.bak"_s);
}

} // namespace
