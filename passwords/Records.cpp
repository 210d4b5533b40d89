// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/Records.h"

#include "passwords/RecordPayload.h"
#include "platform/AtomicFile.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {
LoadOutcome failed(const QString &error) { return {LoadOutcome::Failed, error}; }
} // namespace

TRecords::TRecords(QString dataFile, ScramblerKeys legacyKeys, SealedFile::KdfParams params)
    : m_dataFile(std::move(dataFile)), m_legacyKeys(legacyKeys), m_params(params)
{
}

// Replaces the last suffix with ".bak". For example, "owner.dat" gives "owner.bak", "a.tar.gz"
// gives "a.tar.bak", and "owner" gives "owner.bak".
QString TRecords::backupPath(const QString &dataFile)
{
    const QFileInfo info(dataFile);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? dataFile : dataFile.left(dataFile.size() - suffix.size() - 1);
    return stem + u".bak"_s;
}

Status TRecords::check(const QString &title, const QString &login, const QString &password) const
{
    // Title, login and password must be non-empty; the other fields may be empty. Duplicate titles
    // are not checked.
    if (title.isEmpty() || login.isEmpty() || password.isEmpty())
        return Status::failure(QCoreApplication::translate("TRecords", "Data for new record is uncomplete!"));
    return {};
}

Status TRecords::NewRecord(const QString &title, const QString &login, const QString &password,
                           const QString &url, const QString &email, const QString &person,
                           const QString &comments)
{
    if (Status status = check(title, login, password); !status)
        return status;
    m_titles.append({title, {login, password, url, email, person, comments}});
    m_changed = true;
    return {};
}

Status TRecords::ModifyRecord(int index, const QString &title, const QString &comments,
                              const QString &person, const QString &email, const QString &url,
                              const QString &password, const QString &login)
{
    if (Status status = check(title, login, password); !status)
        return status;
    // The completeness check runs first, so an incomplete record at a bad index reports
    // incompleteness.
    if (index < 0 || index >= count())
        return Status::failure(QCoreApplication::translate("TRecords", "Data index out of range"));
    // ModifyRecord takes its fields in a different order from NewRecord; this initializer puts
    // each one back in its own member.
    m_titles[index] = {title, {login, password, url, email, person, comments}};
    m_changed = true;
    return {};
}

void TRecords::DeleteRecord(int index)
{
    // An out-of-range index is ignored and m_changed is left as it was.
    if (index < 0 || index >= count())
        return;
    m_titles.removeAt(index);
    m_changed = true;
}

Result<QByteArray> TRecords::readDataFile(bool *missing) const
{
    *missing = !QFileInfo::exists(m_dataFile);
    // A missing file is not an error: it gives empty bytes with *missing set. `missing` must point
    // to a bool.
    if (*missing)
        return QByteArray();
    return TextFile::readBytes(m_dataFile);
}

LoadOutcome TRecords::LoadRecords(const QString &password)
{
    bool missing = false;
    const Result<QByteArray> bytes = readDataFile(&missing);
    if (!bytes)
        return failed(bytes.error());

    if (!missing && SealedFile::isSealed(*bytes)) {
        SealedFile::OpenFailure failure;
        Result<SealedFile::Opened> opened = SealedFile::open(*bytes, password, &failure);
        // Telling a wrong password apart from other failures lets OpenRecords ask for the previous
        // password.
        if (!opened && failure == SealedFile::OpenFailure::WrongPassword)
            return {LoadOutcome::WrongPassword, opened.error()};
        if (!opened)
            return damaged(opened.error());
        Result<RecordList> records = RecordPayload::decode(opened->plain);
        if (!records)
            return damaged(records.error());
        // The opened key is kept so that saves need no new key derivation.
        m_key = opened->key;
        // A file sealed with a cheaper derivation gets the current one at its next save.
        if (m_key.params().weakerThan(m_params)) {
            Result<SealedFile::SealKey> stronger = SealedFile::SealKey::fresh(password, m_params);
            if (!stronger)
                return failed(stronger.error());
            m_key = *stronger;
        }
        // The exact bytes that opened are kept. SaveRecords copies the file on disk to the backup
        // only when it still equals them.
        m_goodBytes = *bytes;
        m_titles = std::move(records).value();
        m_changed = false;
        return {LoadOutcome::Loaded, {}};
    }

    // Only a file that reads completely in the earlier format is taken for one: anything else
    // (empty, cut, a damaged header) is left as it is.
    if (!missing && !LegacyDataFile::isComplete(*bytes))
        return damaged(QCoreApplication::translate("TRecords", "it is neither a sealed data file nor one of the earlier format"));
    // A missing file and a file of the earlier format both get a fresh key from the password.
    Result<SealedFile::SealKey> key = SealedFile::SealKey::fresh(password, m_params);
    if (!key)
        return failed(key.error());
    m_key = *key;
    m_titles = missing ? RecordList() : LegacyDataFile::parse(*bytes, m_legacyKeys);
    m_changed = false;
    if (missing)
        return {LoadOutcome::Loaded, {}};

    // The earlier format holds the passwords merely scrambled: the file and its backup are
    // both replaced by the sealed records at once.
    const Status written = writeSealed(SealedFile::seal(RecordPayload::encode(m_titles), m_key), true);
    // On failure the records stay loaded, but the outcome is Failed. On success, both the file and
    // its backup now hold the sealed records.
    if (!written)
        return failed(written.error());
    return {LoadOutcome::Imported, {}};
}

LoadOutcome TRecords::LoadRecordsResealing(const QString &previous, const QString &current)
{
    const LoadOutcome opened = LoadRecords(previous);
    // Every outcome other than Loaded is returned unchanged, including WrongPassword, which makes
    // OpenRecords ask again.
    if (opened.state != LoadOutcome::Loaded)
        return opened;
    Result<SealedFile::SealKey> key = SealedFile::SealKey::fresh(current, m_params);
    if (!key)
        return failed(key.error());
    m_key = *key;
    // If the write below fails, m_changed stays true, so the records still count as unsaved under
    // the new key.
    m_changed = true;
    // The backup is sealed under the new password too: the old one no longer opens anything.
    if (const Status saved = writeSealed(sealedRecords(), true); !saved)
        return failed(saved.error());
    m_changed = false;
    return opened;
}

QString TRecords::damagedCopyPath() const
{
    const QFileInfo info(m_dataFile);
    const QString folder = info.absolutePath() + u'/';
    // "owner.dat" gives a free name built from "owner-damaged.dat" in the same folder.
    return folder + AtomicFile::freeName(folder, info.completeBaseName() + u"-damaged."_s + info.suffix());
}

Status TRecords::RestoreBackup(const QString &keptAs)
{
    // If keeping the damaged copy fails, the backup is not copied over, so the data file stays as
    // it was.
    if (const Status kept = AtomicFile::copy(m_dataFile, keptAs, AtomicFile::Permissions::Private); !kept)
        return kept;
    return AtomicFile::copy(backupPath(m_dataFile), m_dataFile, AtomicFile::Permissions::Private);
}

LoadOutcome TRecords::damaged(const QString &reason) const
{
    QString text = QCoreApplication::translate("TRecords", "The data file %1 is damaged: %2\nIt was left as it is.").arg(m_dataFile, reason);
    const QString backup = backupPath(m_dataFile);
    // The backup is named in the message only when it exists.
    if (QFileInfo::exists(backup))
        text += QCoreApplication::translate("TRecords", "\nThe backup %1 holds the records as of the save before the last one.").arg(backup);
    return {LoadOutcome::Damaged, text};
}

QByteArray TRecords::sealedRecords() const
{
    QByteArray payload = RecordPayload::encode(m_titles);
    const QByteArray sealed = SealedFile::seal(payload, m_key);
    // The plain JSON holding the passwords is overwritten with zeros once it is sealed.
    payload.fill('\0');
    return sealed;
}

Status TRecords::writeSealed(const QByteArray &sealed, bool backupToo)
{
    if (const Status status = TextFile::writeBytes(m_dataFile, sealed, true); !status)
        return Status::failure(QCoreApplication::translate("TRecords", "The records cannot be saved to %1: %2").arg(m_dataFile, status.error()));
    // Updated as soon as the data file is written, even if the backup write then fails.
    m_goodBytes = sealed;
    if (backupToo) {
        const QString backup = backupPath(m_dataFile);
        if (const Status status = TextFile::writeBytes(backup, sealed, true); !status)
            return Status::failure(QCoreApplication::translate("TRecords", "The records were saved, but not their backup %1: %2").arg(
                backup, status.error()));
    }
    return {};
}

Status TRecords::SaveRecords(bool makeBackup)
{
    QString backupError;
    // Saving is refused until a load has set m_key.
    if (!m_key.isValid())
        return Status::failure(QCoreApplication::translate("TRecords", "The data file has not been opened."));
    if (makeBackup && QFileInfo::exists(m_dataFile)) {
        // Only the file this store opened or wrote becomes the backup. A failed copy is no
        // reason to keep the records from being saved; it is told after the save.
        const Result<QByteArray> previous = TextFile::readBytes(m_dataFile);
        // A file that is unreadable or changed on disk since this store read or wrote it is not
        // copied over the backup.
        if (previous && *previous == m_goodBytes) {
            if (const Status copied = TextFile::writeBytes(backupPath(m_dataFile), *previous, true);
                !copied)
                backupError = copied.error();
        }
    }
    // Written without the backup, so the backup keeps the version saved before this one.
    if (const Status status = writeSealed(sealedRecords(), false); !status)
        return status;
    m_changed = false;
    // A failed backup copy is reported only after the records were saved and m_changed was
    // cleared.
    if (!backupError.isEmpty())
        return Status::failure(QCoreApplication::translate("TRecords", "The records were saved, but not their backup: ") + backupError);
    return {};
}
