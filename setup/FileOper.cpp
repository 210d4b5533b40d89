// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/FileOper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>

#include <sys/stat.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct ArchiveFree
{
    void operator()(archive *a) const { archive_read_free(a); }
};

QString entryText(const char *utf8, const char *raw)
{
    if (utf8)
        return QString::fromUtf8(utf8);
    return raw ? QFile::decodeName(raw) : QString();
}

// The entry's path relative to the target, or empty when it must be refused. Backslashes
// count as separators: archives made on Windows use them.
QString safeRelativePath(QString name, bool *refuse)
{
    name.replace(u'\\', u'/');
    *refuse = name.startsWith(u'/') || (name.size() >= 2 && name.at(1) == u':');
    QStringList parts;
    for (const QString &part : name.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".."_s)
            *refuse = true;
        else if (part != u"."_s)
            parts << part;
    }
    return *refuse ? QString() : parts.join(u'/');
}

class Unpacker
{
public:
    Unpacker(const QString &target, UnpackResult &result)
        : m_target(QDir(target).canonicalPath()), m_result(result) {}

    void entry(archive *a, archive_entry *e);

private:
    bool ensureDir(const QString &relative);
    bool clearWay(const QString &path);
    void writeFile(archive *a, const QString &path, int mode);
    void makeLink(const QString &path, const QString &linkTarget, const QString &name);
    void fail(const QString &text)
    {
        if (m_result.error.isEmpty())
            m_result.error = text;
    }

    QString m_target;
    UnpackResult &m_result;
};

// Creates the folders of `relative` below the target one by one; an existing component
// may be a link only when it resolves inside the target.
bool Unpacker::ensureDir(const QString &relative)
{
    QString path = m_target;
    for (const QString &part : relative.split(u'/', Qt::SkipEmptyParts)) {
        path += u'/' + part;
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink()) {
            if (!info.isDir() || !isInsideFolder(info.canonicalFilePath(), m_target))
                return false;
            continue;
        }
        if (!QDir().mkdir(path)) {
            fail(u"Cannot create folder "_s + path);
            return false;
        }
        m_result.createdDirs << path;
    }
    return true;
}

// Makes room for a new file or link at `path`: an old file or link is removed.
bool Unpacker::clearWay(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isDir())) {
        if (QFile::remove(path))
            return true;
        fail(u"Cannot replace "_s + path);
        return false;
    }
    if (info.isDir()) {
        fail(u"A folder is in the way of "_s + path);
        return false;
    }
    return true;
}

void Unpacker::writeFile(archive *a, const QString &path, int mode)
{
    if (!clearWay(path))
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(file.errorString());
        return;
    }
    const void *block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    int status;
    while ((status = archive_read_data_block(a, &block, &size, &offset)) == ARCHIVE_OK) {
        if (file.pos() != offset)
            file.seek(offset);   // sparse entries
        file.write(static_cast<const char *>(block), qint64(size));
    }
    if (status != ARCHIVE_EOF) {
        file.cancelWriting();
        fail(QString::fromUtf8(archive_error_string(a)));
        return;
    }
    if (!file.commit()) {
        fail(file.errorString());
        return;
    }
    ::chmod(QFile::encodeName(path).constData(), mode_t(mode ? mode & 0777 : 0644));
    m_result.files << path;
}

void Unpacker::makeLink(const QString &path, const QString &linkTarget, const QString &name)
{
    const QString parent = QFileInfo(path).absolutePath();
    const QString resolved = QDir::cleanPath(QDir::isAbsolutePath(linkTarget)
                                                 ? linkTarget : parent + u'/' + linkTarget);
    if (linkTarget.isEmpty() || !isInsideFolder(resolved, m_target)) {
        m_result.refused << name;
        return;
    }
    if (clearWay(path)) {
        if (QFile::link(linkTarget, path))
            m_result.files << path;
        else
            fail(u"Cannot create link "_s + path);
    }
}

void Unpacker::entry(archive *a, archive_entry *e)
{
    const QString name = entryText(archive_entry_pathname_utf8(e), archive_entry_pathname(e));
    bool refuse = false;
    const QString relative = safeRelativePath(name, &refuse);
    if (refuse) {
        m_result.refused << name;
        return;
    }
    if (relative.isEmpty())
        return;
    const QString path = m_target + u'/' + relative;
    const mode_t type = archive_entry_filetype(e);
    if (type == AE_IFDIR) {
        if (!ensureDir(relative))
            m_result.refused << name;
        return;
    }
    if (!ensureDir(QFileInfo(relative).path() == u"."_s ? QString() : QFileInfo(relative).path())) {
        m_result.refused << name;
        return;
    }
    if (const char *hard = archive_entry_hardlink(e)) {
        // A hard link names another entry of the archive: copy that file.
        bool refuseSource = false;
        const QString source = safeRelativePath(entryText(archive_entry_hardlink_utf8(e), hard),
                                                &refuseSource);
        const QString sourcePath = m_target + u'/' + source;
        if (refuseSource || source.isEmpty() || !QFileInfo(sourcePath).isFile()
            || QFileInfo(sourcePath).isSymLink()) {
            m_result.refused << name;
        } else if (clearWay(path)) {
            if (QFile::copy(sourcePath, path))
                m_result.files << path;
            else
                fail(u"Cannot write "_s + path);
        }
        return;
    }
    if (type == AE_IFLNK)
        makeLink(path, entryText(archive_entry_symlink_utf8(e), archive_entry_symlink(e)), name);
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

    const QString target = QDir::cleanPath(QDir(targetDir).absolutePath());
    QString missing = target;
    QStringList created;
    while (!QFileInfo::exists(missing) && !QFileInfo(missing).isSymLink()) {
        created.prepend(missing);
        missing = QFileInfo(missing).absolutePath();
    }
    if (!QDir().mkpath(target)) {
        result.error = u"Cannot create folder "_s + target;
        return result;
    }
    result.createdDirs = created;

    Unpacker unpacker(target, result);
    archive_entry *e = nullptr;
    int status;
    while ((status = archive_read_next_header(a, &e)) == ARCHIVE_OK || status == ARCHIVE_WARN)
        unpacker.entry(a, e);
    if (status != ARCHIVE_EOF && result.error.isEmpty())
        result.error = QString::fromUtf8(archive_error_string(a));
    return result;
}

bool isInsideFolder(const QString &path, const QString &root)
{
    if (path.isEmpty() || root.isEmpty())
        return false;
    const QString p = QDir::cleanPath(QDir(path).absolutePath());
    const QString r = QDir::cleanPath(QDir(root).absolutePath());
    return p == r || p.startsWith(r.endsWith(u'/') ? r : r + u'/');
}

bool removeFileOrEmptyFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return QFile::remove(path);
    if (info.isDir())
        return QDir().rmdir(path);
    return false;
}

QString sanitizeFileName(const QString &name, const QString &fallback)
{
    QString clean;
    for (const QChar ch : name)
        clean += (ch == u'/' || ch == u'\\' || ch.category() == QChar::Other_Control) ? u'_' : ch;
    clean = clean.trimmed().left(200);
    if (clean.isEmpty() || clean == u"."_s || clean == u".."_s)
        return fallback;
    return clean;
}
