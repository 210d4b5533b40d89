// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/FileOper.h"

#include "platform/LinkTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <archive.h>
#include <archive_entry.h>

#include <sys/stat.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct ArchiveFree
{
    // This frees the reader on every return from unpackArchive, including the early error returns.
    void operator()(archive *a) const { archive_read_free(a); }
};

QString entryText(const char *utf8, const char *raw)
{
    // The UTF-8 form is preferred. Otherwise the raw bytes are decoded with the local file-name
    // encoding, and when both are null the text is empty.
    if (utf8)
        return QString::fromUtf8(utf8);
    return raw ? QFile::decodeName(raw) : QString();
}

// The entry's path relative to the target, or empty when it must be refused. Backslashes
// count as separators: archives made on Windows use them.
QString safeRelativePath(QString name, bool *refuse)
{
    // After this swap, both "C:\x" and "\x" are caught as absolute by the check that follows.
    name.replace(u'\\', u'/');
    *refuse = name.startsWith(u'/') || (name.size() >= 2 && name.at(1) == u':');
    // Empty and "." parts are dropped, so "./a//b" gives "a/b" and "." gives empty. Any ".."
    // refuses the whole name, even "a/../b", which would stay inside.
    QStringList parts;
    for (const QString &part : name.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".."_s)
            *refuse = true;
        else if (part != u"."_s)
            parts << part;
    }
    return *refuse ? QString() : parts.join(u'/');
}

// A walk of a path below the target as the system would resolve it: links already on disk
// are followed, ".." steps back. The walk fails when it would leave the target, meets ".."
// after a component that does not exist yet (a later entry could make that a link), or
// follows too many links.
class BeneathWalk
{
public:
    explicit BeneathWalk(const QString &root) : m_root(root) {}

    // Walks `relative` from the physical folder `from` (components below the root).
    // `followLast`: a link at the last component is followed too.
    std::optional<QStringList> walk(QStringList from, const QString &relative, bool followLast)
    {
        // Each walk starts fresh, with 40 link follows in all, nested ones included, before it
        // gives up as a loop.
        m_missing = false;
        m_budget = 40;
        if (!step(from, relative.split(u'/'), followLast))
            return std::nullopt;
        return from;
    }

    QString physical(const QStringList &at) const
    {
        // An empty component list stands for the root itself.
        return at.isEmpty() ? m_root : m_root + u'/' + at.join(u'/');
    }

private:
    bool step(QStringList &at, const QStringList &parts, bool followLast)
    {
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QString &part = parts.at(i);
            // Empty parts come from doubled or trailing slashes in link text.
            if (part.isEmpty() || part == u"."_s)
                continue;
            if (part == u".."_s) {
                // Below a missing component, ".." cannot be resolved, because a later entry could
                // create that component as a link. ".." at the root would leave it.
                if (m_missing || at.isEmpty())
                    return false;
                at.removeLast();
                continue;
            }
            at << part;
            if (m_missing)
                continue;
            const QString path = physical(at);
            const QFileInfo info(path);
            // A link is followed when it is an intermediate component, or the last one when
            // followLast is set. A dangling link still counts, since isSymLink does not need its
            // target to exist.
            if (info.isSymLink() && (followLast || i + 1 < parts.size())) {
                if (--m_budget < 0 || !followLink(at, path))
                    return false;
            } else if (!info.exists() && !info.isSymLink()) {
                // From the first missing component on, the rest of the path is walked as text
                // only.
                m_missing = true;
            }
        }
        return true;
    }

    bool followLink(QStringList &at, const QString &path)
    {
        QString target = LinkTarget::linkText(path);
        // A relative link resolves from its containing folder, so its own component is dropped
        // first. An absolute target must lie inside the root and is rebased to it: with root /t,
        // target /t/a/b continues from an empty list as "a/b".
        at.removeLast();
        if (target.startsWith(u'/')) {
            if (!isInsideFolder(target, m_root))
                return false;
            at.clear();
            target = QDir(m_root).relativeFilePath(target);
        }
        // Link text is walked with followLast set, so a chain of links is followed to its end;
        // m_budget bounds the recursion.
        return step(at, target.split(u'/'), true);
    }

    QString m_root;
    bool m_missing = false;
    int m_budget = 0;
};

class Unpacker
{
public:
    Unpacker(const QString &target, UnpackResult &result)
        : m_target(QDir(target).canonicalPath()), m_walk(m_target), m_result(result) {}

    void entry(archive *a, archive_entry *e);

private:
    std::optional<QStringList> ensureDir(const QString &relative);
    bool clearWay(const QString &path);
    void writeFile(archive *a, const QString &path, int mode);
    void makeLink(const QStringList &folder, const QString &path, const QString &linkTarget,
                  const QString &name);
    void copyHardLink(const QString &source, const QString &path, const QString &name);
    void fail(const QString &text)
    {
        // Only the first error is kept, and later entries are still unpacked.
        if (m_result.error.isEmpty())
            m_result.error = text;
    }

    QString m_target;
    BeneathWalk m_walk;
    UnpackResult &m_result;
    QSet<QString> m_written;    // physical paths of regular files this run wrote
};

// Creates the folders of `relative` below the target one by one and returns where they
// really are; an existing component may be a link only when it resolves inside the target.
std::optional<QStringList> Unpacker::ensureDir(const QString &relative)
{
    QStringList at;
    for (const QString &part : relative.split(u'/', Qt::SkipEmptyParts)) {
        // Each component is walked alone, following links. A link on disk that points inside is
        // used; one pointing out fails the walk.
        std::optional<QStringList> next = m_walk.walk(at, part, true);
        if (!next)
            return std::nullopt;
        at = *next;
        const QString path = m_walk.physical(at);
        const QFileInfo info(path);
        // An existing non-folder in the path makes the whole path fail.
        if (info.exists()) {
            if (!info.isDir())
                return std::nullopt;
            continue;
        }
        // A dangling link here is neither created through nor replaced; it fails like a failed
        // mkdir.
        if (info.isSymLink() || !QDir().mkdir(path)) {
            fail(QCoreApplication::translate("Unpacker", "Cannot create folder %1").arg(path));
            return std::nullopt;
        }
        // Only folders this call made are recorded, in creation order, so parents come first.
        m_result.createdDirs << path;
    }
    return at;
}

// Makes room for a new file or link at `path`: an old file or link is removed.
bool Unpacker::clearWay(const QString &path)
{
    const QFileInfo info(path);
    // The link test comes before exists(), so a link, dangling or not, is removed itself and never
    // followed.
    if (info.isSymLink() || (info.exists() && !info.isDir())) {
        if (QFile::remove(path)) {
            // Once replaced, the path no longer counts as a file this run wrote until writeFile
            // writes it again, so a hard link cannot copy what replaced it.
            m_written.remove(path);
            return true;
        }
        fail(QCoreApplication::translate("Unpacker", "Cannot replace %1").arg(path));
        return false;
    }
    if (info.isDir()) {
        fail(QCoreApplication::translate("Unpacker", "A folder is in the way of %1").arg(path));
        return false;
    }
    return true;
}

void Unpacker::writeFile(archive *a, const QString &path, int mode)
{
    if (!clearWay(path))
        return;
    // QSaveFile writes to a temporary and renames it on commit, so a failed read leaves no
    // half-written file at path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(QCoreApplication::translate("Unpacker", "Cannot write %1: %2").arg(path, file.errorString()));
        return;
    }
    const void *block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    int status;
    while ((status = archive_read_data_block(a, &block, &size, &offset)) == ARCHIVE_OK) {
        // Seeking past the written end leaves a gap, which reads back as zeros.
        if (file.pos() != offset)
            file.seek(offset);   // sparse entries
        file.write(static_cast<const char *>(block), qint64(size));
    }
    // Anything but a clean end, a warning included, drops the temporary file.
    if (status != ARCHIVE_EOF) {
        file.cancelWriting();
        fail(QString::fromUtf8(archive_error_string(a)));
        return;
    }
    // After a successful commit, the archive's permission bits are applied without set-id and
    // sticky bits: 04755 becomes 0755. Mode 0 gives 0644.
    if (!file.commit()) {
        fail(QCoreApplication::translate("Unpacker", "Cannot write %1: %2").arg(path, file.errorString()));
        return;
    }
    ::chmod(QFile::encodeName(path).constData(), mode_t(mode ? mode & 0777 : 0644));
    m_result.files << path;
    m_written.insert(path);
}

// A link is kept only when its target, resolved through the links already on disk, stays
// inside the target.
void Unpacker::makeLink(const QStringList &folder, const QString &path,
                        const QString &linkTarget, const QString &name)
{
    // Absolute and empty targets are refused outright. A relative one is walked from the link's
    // own folder as the system would resolve it, so "../x" in the top folder fails.
    if (linkTarget.isEmpty() || linkTarget.startsWith(u'/')
        || !m_walk.walk(folder, linkTarget, true)) {
        m_result.refused << name;
        return;
    }
    // The link stores the archive's text as given, not the resolved path.
    if (clearWay(path)) {
        if (QFile::link(linkTarget, path))
            m_result.files << path;
        else
            fail(QCoreApplication::translate("Unpacker", "Cannot create link %1").arg(path));
    }
}

// A hard link names another entry of the archive: that file is copied, but only when it
// is a regular file this run wrote inside the target.
void Unpacker::copyHardLink(const QString &source, const QString &path, const QString &name)
{
    bool refuse = false;
    const QString relative = safeRelativePath(source, &refuse);
    // The source is cleaned like entry names and walked without following a link at its last part,
    // so it names the file at that place.
    const std::optional<QStringList> at = refuse || relative.isEmpty()
                                              ? std::nullopt : m_walk.walk({}, relative, false);
    const QString sourcePath = at ? m_walk.physical(*at) : QString();
    // Only a regular file this run wrote qualifies; a link that later replaced it does not. The
    // copy does not share data with its source.
    if (!at || !m_written.contains(sourcePath) || QFileInfo(sourcePath).isSymLink()) {
        m_result.refused << name;
        return;
    }
    // An entry that names itself needs no copy; otherwise clearWay would remove the source first.
    if (sourcePath == path)
        return;
    if (clearWay(path)) {
        if (QFile::copy(sourcePath, path)) {
            m_result.files << path;
            m_written.insert(path);
        } else {
            fail(QCoreApplication::translate("Unpacker", "Cannot write %1").arg(path));
        }
    }
}

void Unpacker::entry(archive *a, archive_entry *e)
{
    // Entries are handled in archive order, and a refusal skips only this entry.
    const QString name = entryText(archive_entry_pathname_utf8(e), archive_entry_pathname(e));
    bool refuse = false;
    const QString relative = safeRelativePath(name, &refuse);
    if (refuse) {
        m_result.refused << name;
        return;
    }
    // Names such as "." or "./" reduce to the target itself and are skipped.
    if (relative.isEmpty())
        return;
    const mode_t type = archive_entry_filetype(e);
    if (type == AE_IFDIR) {
        if (!ensureDir(relative))
            m_result.refused << name;
        return;
    }
    const qsizetype slash = relative.lastIndexOf(u'/');
    // Parent folders are made first for every kind of entry. A top-level name uses the target
    // itself.
    const std::optional<QStringList> folder = ensureDir(slash < 0 ? QString() : relative.left(slash));
    if (!folder) {
        m_result.refused << name;
        return;
    }
    // The last component is appended without following it, so a link there is replaced by clearWay
    // rather than written through.
    const QString path = m_walk.physical(*folder) + u'/' + relative.mid(slash + 1);
    // A hard link is checked before the type. Type 0 is handled as a regular file.
    if (const char *hard = archive_entry_hardlink(e))
        copyHardLink(entryText(archive_entry_hardlink_utf8(e), hard), path, name);
    else if (type == AE_IFLNK)
        makeLink(*folder, path, entryText(archive_entry_symlink_utf8(e), archive_entry_symlink(e)),
                 name);
    else if (type == AE_IFREG || type == 0)
        writeFile(a, path, int(archive_entry_perm(e)));
    else
        m_result.refused << name;   // devices, pipes, sockets
}

} // namespace

UnpackResult unpackArchive(const QString &archivePath, const QString &targetDir)
{
    UnpackResult result;
    std::unique_ptr<archive, ArchiveFree> reader(archive_read_new());
    archive *a = reader.get();
    archive_read_support_format_all(a);
    archive_read_support_filter_all(a);
    if (archive_read_open_filename(a, QFile::encodeName(archivePath).constData(), 65536)
        != ARCHIVE_OK) {
        result.error = QString::fromUtf8(archive_error_string(a));
        return result;
    }
    result.opened = true;

    // Missing ancestors are found before mkpath, so only folders this call creates are listed, top
    // first: with only /a present, target /a/b/c gives /a/b, then /a/b/c.
    const QString target = QDir::cleanPath(QDir(targetDir).absolutePath());
    QString missing = target;
    QStringList created;
    // A dangling link counts as present and ends the climb.
    while (!QFileInfo::exists(missing) && !QFileInfo(missing).isSymLink()) {
        created.prepend(missing);
        missing = QFileInfo(missing).absolutePath();
    }
    if (!QDir().mkpath(target)) {
        result.error = QCoreApplication::translate("Unpacker", "Cannot create folder %1").arg(target);
        return result;
    }
    result.createdDirs = created;

    Unpacker unpacker(target, result);
    archive_entry *e = nullptr;
    int status;
    // A header read with a warning is still unpacked. Any other status ends the loop, and EOF is
    // the normal end.
    while ((status = archive_read_next_header(a, &e)) == ARCHIVE_OK || status == ARCHIVE_WARN)
        unpacker.entry(a, e);
    // A read error is recorded only when no earlier error was kept.
    if (status != ARCHIVE_EOF && result.error.isEmpty())
        result.error = QString::fromUtf8(archive_error_string(a));
    return result;
}

bool isRelativeBelow(const QString &path)
{
    // Only the refuse flag matters; the cleaned path is discarded.
    bool refuse = false;
    (void)safeRelativePath(path, &refuse);
    return !refuse;
}

bool isInsideFolder(const QString &path, const QString &root)
{
    if (path.isEmpty() || root.isEmpty())
        return false;
    const QString p = QDir::cleanPath(QDir(path).absolutePath());
    const QString r = QDir::cleanPath(QDir(root).absolutePath());
    // The comparison is on text after cleaning, with no link resolution. The added slash keeps
    // /a/bc from counting as inside /a/b.
    return p == r || p.startsWith(r.endsWith(u'/') ? r : r + u'/');
}

bool removeFileOrEmptyFolder(const QString &path)
{
    const QFileInfo info(path);
    // As in clearWay, a link is removed itself. rmdir fails on a non-empty folder, which gives
    // false.
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return QFile::remove(path);
    if (info.isDir())
        return QDir().rmdir(path);
    // When nothing is at path, the result is false.
    return false;
}

QString sanitizeFileName(const QString &name, const QString &fallback)
{
    QString clean;
    for (const QChar ch : name)
        clean += (ch == u'/' || ch == u'\\' || ch.category() == QChar::Other_Control) ? u'_' : ch;
    clean = clean.trimmed().left(200);
    // A name made only of spaces, or one that is "." or "..", gives the fallback.
    if (clean.isEmpty() || clean == u"."_s || clean == u".."_s)
        return fallback;
    return clean;
}
