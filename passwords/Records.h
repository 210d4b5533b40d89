// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passwords/LegacyDataFile.h"
#include "passwords/PassRecord.h"
#include "passwords/SealedFile.h"
#include "platform/Result.h"
#include "workshop/settings/PasswordCheck.h"

#include <QString>

// How opening the data file went.
struct LoadOutcome
{
    enum State {
        Loaded,          // a sealed file opened, or no file yet (an empty store)
        Imported,        // a file of the earlier line format was read and written back sealed
        WrongPassword,   // the password does not open the sealed file (nothing changed)
        Damaged,         // the file is not a good data file (left as it is); `error` says why
        Failed,          // unreadable or not writable; `error` says why (empty: told already)
    };
    State state = Failed;
    QString error;

    bool ok() const { return state == Loaded || state == Imported; }
};

// The record store: the records in file order (titles need not be unique), the data file
// and the "changed" mark. The data file is sealed (SealedFile) under a key derived from the
// owner's password; the key is made when the file is opened and kept for saving.
class TRecords
{
public:
    // `legacyKeys` unscramble the passwords of a file of the earlier line format.
    explicit TRecords(QString dataFile,
                      ScramblerKeys legacyKeys = LegacyDataFile::DataFileKeys(PasswordCheck::DefaultLoginKeys),
                      SealedFile::KdfParams params = SealedFile::KdfParams::standard());

    static QString backupPath(const QString &dataFile);   // the extension replaced by ".bak"
    // A free name beside the data file for keeping one that failed to open.
    QString damagedCopyPath() const;

    const QString &DataFile() const { return m_dataFile; }
    bool Changed() const { return m_changed; }
    const RecordList &Titles() const { return m_titles; }
    int count() const { return int(m_titles.size()); }
    QString title(int index) const { return m_titles.at(index).Title; }
    TPassRecord GetRecord(int index) const { return m_titles.at(index).Record; }

    // Fail with "Data for new record is uncomplete!" when title, login or password is empty.
    Status NewRecord(const QString &title, const QString &login, const QString &password,
                     const QString &url, const QString &email, const QString &person,
                     const QString &comments);
    // As NewRecord; "Data index out of range" when `index` is outside the list.
    Status ModifyRecord(int index, const QString &title, const QString &comments,
                        const QString &person, const QString &email, const QString &url,
                        const QString &password, const QString &login);
    // Removes the record at `index`; nothing when it is outside the list.
    void DeleteRecord(int index);

    // Opens the data file with `password`. No file is an empty store.
    LoadOutcome LoadRecords(const QString &password);
    // Opens a file sealed under `previous` and seals it again under `current`, so that the
    // owner's new password opens it from now on. A wrong `previous` changes nothing.
    LoadOutcome LoadRecordsResealing(const QString &previous, const QString &current);
    // After a Damaged outcome: keeps the data file as it is under `keptAs` and copies the
    // backup into its place (the backup stays as it is), ready to be opened.
    Status RestoreBackup(const QString &keptAs);
    // Writes the sealed file (temporary file, mode 0600, then renamed), after copying the
    // previous file to the backup when `makeBackup`. On failure `Changed` stays set.
    Status SaveRecords(bool makeBackup = true);

private:
    Status check(const QString &title, const QString &login, const QString &password) const;
    // Writes `sealed` as the data file (and as the backup when `backupToo`); the file then
    // counts as good.
    Status writeSealed(const QByteArray &sealed, bool backupToo);
    QByteArray sealedRecords() const;
    LoadOutcome damaged(const QString &reason) const;
    Result<QByteArray> readDataFile(bool *missing) const;

    QString m_dataFile;
    ScramblerKeys m_legacyKeys;
    SealedFile::KdfParams m_params;
    SealedFile::SealKey m_key;
    RecordList m_titles;
    bool m_changed = false;
    // The data file's bytes as last opened or written by this store: only such a file is
    // ever copied to the backup, never one that failed to open.
    QByteArray m_goodBytes;
};
