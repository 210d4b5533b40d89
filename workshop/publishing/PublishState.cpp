// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/PublishState.h"

#include "platform/TextFile.h"
#include "workshop/publishing/ContentDigest.h"
#include "workshop/publishing/SftpPaths.h"
#include "workshop/project/klPclasses.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// load refuses any file that does not begin with this header.
const QByteArray Header = "@KLPSENT1\n";
// The kinds of journal line: a file sent (9 fields) and a file forgotten (3 fields).
const QByteArray SentKind = "S";
constexpr qsizetype SentFields = 9;
const QByteArray ForgetKind = "F";
constexpr qsizetype ForgetFields = 3;
constexpr qsizetype ReadBlock = 1 << 16;

// Percent-encoding keeps tabs and newlines out of the fields, so splitting a line on them stays
// unambiguous; '/', ':' and '@' are left readable.
QByteArray encoded(const QString &text) { return QUrl::toPercentEncoding(text, "/:@"); }
QString decoded(const QByteArray &text) { return QUrl::fromPercentEncoding(text); }

// Writes nine fields in the order load reads them back: kind, account, path, local size, local
// mtime, digest, send time, remote size, remote time.
QByteArray recordLine(const QString &account, const QString &path, const SentRecord &r)
{
    return SentKind + '\t' + encoded(account) + '\t' + encoded(path) + '\t' + QByteArray::number(r.local.size)
           + '\t' + QByteArray::number(r.local.mtimeMs) + '\t' + r.local.digest + '\t'
           + DayCount::formatIso(r.sent).toLatin1() + '\t' + QByteArray::number(r.remoteSize) + '\t'
           + encoded(r.remoteTime) + '\n';
}

QByteArray forgetLine(const QString &account, const QString &path)
{
    return ForgetKind + '\t' + encoded(account) + '\t' + encoded(path) + '\n';
}

} // namespace

// Reads the whole file to build the digest and takes the size afterwards. A failure to open or to
// read returns the path together with the error text.
Result<FileFacts> FileFacts::of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<FileFacts>::failure(u"%1: %2"_s.arg(path, file.errorString()));
    FileFacts facts;
    facts.mtimeMs = QFileInfo(file).lastModified().toMSecsSinceEpoch();
    ContentDigest hash;
    if (!hash.addData(file))
        return Result<FileFacts>::failure(u"%1: %2"_s.arg(path, file.errorString()));
    facts.size = file.size();
    facts.digest = hash.hex();
    return facts;
}

// A record without server facts never counts as changed. Otherwise any difference counts, e.g. an
// equal size but a different time text.
bool changedOnServer(const SentRecord &record, qint64 serverSize, const QString &serverTime)
{
    return record.knowsServer() && (serverSize != record.remoteSize || serverTime != record.remoteTime);
}

// A missing record or a different size is a change without reading anything. Only an equal size
// with a different mtime reads the bytes, so a file touched but identical stays unchanged. An
// unreadable file counts as changed, and `facts` carries a digest only when the file was read.
bool changedSinceSent(const SentRecord *record, const QFileInfo &info, FileFacts *facts)
{
    FileFacts now;
    now.size = info.size();
    now.mtimeMs = info.lastModified().toMSecsSinceEpoch();
    bool changed = !record || record->local.size != now.size;
    if (!changed && record->local.mtimeMs != now.mtimeMs) {
        // Touched: only the bytes decide.
        const Result<FileFacts> read = FileFacts::of(info.filePath());
        changed = !read || read->digest != record->local.digest;
        if (read)
            now = *read;
    }
    if (facts)
        *facts = now;
    return changed;
}

PublishState::PublishState(const QString &path) : m_path(path) {}

QString PublishState::pathFor(const QString &projectFile)
{
    // An empty project file gives an empty path, which makes load and append do nothing.
    return projectFile.isEmpty() ? QString() : projectFile + u".publish"_s;
}

// Built from scheme, user, lowercased host, port and start folder without trailing slashes, so
// "site/" and "site" share their marks.
QString PublishState::accountKey(const TFTPInfo &account)
{
    const QString scheme = SftpPaths::isSftp(account.Server) ? u"sftp"_s : u"ftp"_s;
    QString dir = account.Dir;
    while (dir.endsWith(u'/'))
        dir.chop(1);
    return u"%1://%2@%3:%4/%5"_s.arg(scheme, account.User, SftpPaths::hostName(account.Server).toLower())
        .arg(account.Port).arg(dir);
}

// compact splits the key back at its first newline into account and path.
QString PublishState::key(const QString &account, const QString &remotePath)
{
    return account + u'\n' + remotePath;
}

// Replays the journal from the start. An S line inserts or replaces a mark and an F line removes
// one, so the last line for a key wins. Lines of any other kind or field count are skipped but
// still counted.
Status PublishState::load()
{
    m_records.clear();
    m_lines = 0;
    if (m_path.isEmpty() || !QFileInfo::exists(m_path))
        return {};
    Result<QByteArray> bytes = TextFile::readBytes(m_path);
    if (!bytes)
        return bytes.status();
    if (!bytes->startsWith(Header))
        return Status::failure(
            QCoreApplication::translate("PublishState", "%1: this is no file of sent marks.").arg(m_path));
    qsizetype at = Header.size();
    for (;;) {
        const qsizetype end = bytes->indexOf('\n', at);
        if (end < 0)
            break;   // a torn last line: its file counts as not sent
        const QList<QByteArray> fields = bytes->sliced(at, end - at).split('\t');
        at = end + 1;
        ++m_lines;
        if (fields.value(0) == SentKind && fields.size() == SentFields) {
            SentRecord r;
            r.local.size = fields[3].toLongLong();
            r.local.mtimeMs = fields[4].toLongLong();
            r.local.digest = fields[5];
            // A send time that does not parse becomes 0.
            r.sent = DayCount::parse(QString::fromLatin1(fields[6])).value_or(0);
            r.remoteSize = fields[7].toLongLong();
            r.remoteTime = decoded(fields[8]);
            m_records.insert(key(decoded(fields[1]), decoded(fields[2])), r);
        } else if (fields.value(0) == ForgetKind && fields.size() == ForgetFields) {
            m_records.remove(key(decoded(fields[1]), decoded(fields[2])));
        }
    }
    return {};
}

const SentRecord *PublishState::find(const QString &account, const QString &remotePath) const
{
    const auto it = m_records.constFind(key(account, remotePath));
    return it == m_records.cend() ? nullptr : &*it;
}

Status PublishState::append(const QByteArray &line)
{
    if (m_path.isEmpty())
        return {};
    // When the path no longer names the file this handle has open, it is reopened by path so new
    // lines land in the current file.
    if (m_journal && replaced())
        m_journal.reset();
    if (!m_journal) {
        const bool fresh = !QFileInfo::exists(m_path);
        auto journal = std::make_unique<QFile>(m_path);
        if (!journal->open(QIODevice::Append | QIODevice::Unbuffered))
            return Status::failure(u"%1: %2"_s.arg(m_path, journal->errorString()));
        // The header is written only when this call creates the file.
        if (fresh && journal->write(Header) != Header.size())
            return Status::failure(u"%1: %2"_s.arg(m_path, journal->errorString()));
        m_journal = std::move(journal);
    }
    // One write per line: a killed process leaves whole lines and at most one torn one.
    if (m_journal->write(line) != line.size())
        return Status::failure(u"%1: %2"_s.arg(m_path, m_journal->errorString()));
    // m_lines tracks the lines in the file, so compact can see how far the journal outgrew the
    // records.
    ++m_lines;
    return {};
}

Status PublishState::record(const QString &account, const QString &remotePath, const SentRecord &record)
{
    // The map is updated before the write, so it holds the mark even when the journal write fails.
    m_records.insert(key(account, remotePath), record);
    return append(recordLine(account, remotePath, record));
}

Status PublishState::forget(const QString &account, const QString &remotePath)
{
    // Forgetting a path that has no mark writes nothing.
    if (m_records.remove(key(account, remotePath)) == 0)
        return {};
    return append(forgetLine(account, remotePath));
}

// Compares the inode and device behind the path with those of the open handle; a failure of either
// stat also counts as replaced.
bool PublishState::replaced() const
{
    struct stat onDisk = {}, open = {};
    return ::stat(QFile::encodeName(m_path).constData(), &onDisk) != 0 || ::fstat(m_journal->handle(), &open) != 0
           || onDisk.st_ino != open.st_ino || onDisk.st_dev != open.st_dev;
}

Status PublishState::compact()
{
    // Compacts only when the journal has more than twice the records plus 16 lines: 10 records
    // compact from 37 lines on.
    if (m_path.isEmpty() || m_lines <= 2 * m_records.size() + 16)
        return {};
    // Another writer (a background upload beside the wizard) may have added marks since this
    // state was read: the file, which gets every mark at once, holds them all.
    if (Status read = load(); !read)
        return read;
    QByteArray bytes = Header;
    // Writes one S line per live record, so forgotten marks and superseded lines disappear.
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it)
        bytes += recordLine(it.key().section(u'\n', 0, 0), it.key().section(u'\n', 1), *it);
    // The journal is closed first, so the next append reopens the rewritten file.
    m_journal.reset();
    if (Status written = TextFile::writeBytes(m_path, bytes); !written)
        return written;
    // The rewritten file holds exactly one line per record, the header aside.
    m_lines = int(m_records.size());
    return {};
}
