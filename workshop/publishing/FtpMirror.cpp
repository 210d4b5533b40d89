// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/FtpMirror.h"

#include "workshop/publishing/ftpwork.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace FtpMirror {

namespace {

// A name as it may be shown: control characters as escapes.
QString shown(const QString &name)
{
    // At most 200 characters, with control characters as \xNN (a newline shows as "\x0a"), so a
    // report stays on one line.
    QString out;
    for (QChar c : name.left(200))
        out += c.category() == QChar::Other_Control ? u"\\x%1"_s.arg(c.unicode(), 2, 16, QChar(u'0')) : QString(c);
    return out;
}

QString joined(const QString &folder, const QString &name)
{
    // The empty folder is the start folder, so names at the top stay bare.
    return folder.isEmpty() ? name : folder + u'/' + name;
}

// Reads one folder into the tree; its sub-folders are appended to `queue` when wanted.
Status readFolder(FtpSession &session, const QString &folder, RemoteTree &tree, QStringList *queue)
{
    Result<QList<FtpListing::Entry>> entries = session.list(folder);
    if (!entries)
        return entries.status();
    for (const FtpListing::Entry &entry : *entries) {
        // An unsafe name is reported with its folder and then neither recorded nor listed further.
        if (FtpListing::unsafeName(entry.name)) {
            tree.problems << QCoreApplication::translate("FtpMirror", "/%1: the server lists a name that is left alone: \"%2\".")
                                 .arg(folder, shown(entry.name));
            continue;
        }
        const QString path = joined(folder, entry.name);
        if (entry.folder) {
            tree.folders << path;
            if (queue)
                queue->append(path);
        } else {
            // Files are keyed by full path; a name listed twice keeps its last facts.
            tree.files.insert(path, {entry.size, entry.modify});
        }
    }
    return {};
}

} // namespace

Result<RemoteTree> fetchTree(FtpSession &session)
{
    RemoteTree tree;
    // Breadth-first from the start folder (the empty path). Each folder is listed when taken and
    // its sub-folders are queued behind, so parents come first. The first failed listing discards
    // everything.
    QStringList queue{QString()};
    while (!queue.isEmpty()) {
        if (Status read = readFolder(session, queue.takeFirst(), tree, &queue); !read)
            return read;
    }
    return tree;
}

Result<RemoteTree> fetchFolders(FtpSession &session, const QStringList &paths)
{
    QStringList folders;
    for (const QString &path : paths) {
        // The folder of each path: "a/b/c.htm" gives "a/b" and "x.htm" gives "". Each folder is
        // listed once, without descending.
        const QString folder = path.contains(u'/') ? path.section(u'/', 0, -2) : QString();
        if (!folders.contains(folder))
            folders << folder;
    }
    RemoteTree tree;
    for (const QString &folder : std::as_const(folders)) {
        if (Status read = readFolder(session, folder, tree, nullptr); !read)
            return read;
    }
    return tree;
}

Deletions extras(const RemoteTree &tree, const QSet<QString> &keep)
{
    Deletions out;
    // Every listed file missing from keep is an extra, sorted by path.
    for (auto it = tree.files.cbegin(); it != tree.files.cend(); ++it)
        if (!keep.contains(it.key()))
            out.files << it.key();
    out.files.sort();
    QSet<QString> kept;
    // Every ancestor of a kept path is marked kept: "a/b/c.htm" marks "a/b" and "a". A path with
    // no '/' marks none.
    for (const QString &path : keep)
        for (QString folder = path.section(u'/', 0, -2); path.contains(u'/') && !folder.isEmpty();
             folder = folder.contains(u'/') ? folder.section(u'/', 0, -2) : QString())
            kept.insert(folder);
    for (const QString &folder : tree.folders)
        if (!kept.contains(folder))
            out.folders << folder;
    // Deeper folders come first, then by name: "a/b" sorts before "a", so a folder's contents go
    // before it.
    std::sort(out.folders.begin(), out.folders.end(), [](const QString &a, const QString &b) {
        return a.count(u'/') != b.count(u'/') ? a.count(u'/') > b.count(u'/') : a < b;
    });
    return out;
}

} // namespace FtpMirror
