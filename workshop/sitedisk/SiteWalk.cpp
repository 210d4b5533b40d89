// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/sitedisk/SiteWalk.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <filesystem>

using namespace Qt::StringLiterals;

// With dir "css", no sub-folder and name "a.css", the result is "css/a.css"; with no folders at
// all it is just the name.
QString SiteFile::relativePath() const
{
    QString path;
    for (const QString &part : {dir, subDir}) {
        if (!part.isEmpty())
            path += part + u'/';
    }
    return path + name;
}

QString SiteLeftOut::text() const { return path + u": "_s + reason; }

namespace {
struct SiteWalkText
{
    Q_DECLARE_TR_FUNCTIONS(SiteWalk)
};
} // namespace

// With 20 entries and `shown` 15, the result holds 15 lines followed by "... and 5 more"; an empty
// list gives an empty string.
QString LeftOutSummary(const QList<SiteLeftOut> &leftOut, int shown)
{
    QStringList lines;
    for (int i = 0; i < leftOut.size() && i < shown; ++i)
        lines << leftOut.at(i).text();
    if (leftOut.size() > shown)
        lines << SiteWalkText::tr("... and %1 more").arg(leftOut.size() - shown);
    return lines.join(u'\n');
}

namespace {

// Hidden and system entries are listed too, so dot-files reach the exclusion rules and are counted
// in `excluded` instead of slipping by unseen.
constexpr QDir::Filters EntryFilter = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

class Walker
{
public:
    // `m_rules` is held by reference, so the rules must outlive the walker; both root strings end
    // in '/' for the prefix tests.
    Walker(const QString &root, const SiteExclusion::ExcludeRules &rules)
        : m_root(QDir(root).absolutePath() + u'/'),
          m_canonicalRoot(QFileInfo(root).canonicalFilePath() + u'/'), m_rules(rules) {}

    // `names`: the folder's path below the root as names (0, 1 or 2 of them).
    void walk(const QStringList &names, SiteFolder *folder);
    SiteListing listing;

private:
    // A link that stays inside the root is taken as what it points to.
    bool linkAccepted(const QFileInfo &info, const QString &relative);
    int countFiles(const QString &folder) const;

    QString m_root;
    QString m_canonicalRoot;
    const SiteExclusion::ExcludeRules &m_rules;
};

// A broken link is reported with its stored target, read with std::filesystem because the link's
// own path leads nowhere.
bool Walker::linkAccepted(const QFileInfo &info, const QString &relative)
{
    if (!info.isSymLink())
        return true;
    if (!info.exists()) {
        const QString target = QString::fromStdString(std::filesystem::read_symlink(info.filePath().toStdString()).string());
        listing.leftOut.append({relative, SiteWalkText::tr("a symbolic link to nothing (%1)").arg(target)});
        return false;
    }
    const QString target = info.canonicalFilePath();
    // Appending '/' keeps "/sites/shop2" from passing as lying inside "/sites/shop/".
    if (!(target + u'/').startsWith(m_canonicalRoot) || target + u'/' == m_canonicalRoot) {
        // The root itself counts as outside: its files would come in twice.
        listing.leftOut.append({relative, SiteWalkText::tr("a symbolic link that leads outside the folder (to %1)").arg(target)});
        return false;
    }
    return true;
}

// Every file in every sub-folder below is counted, and the exclusion rules are not applied, so
// this is the raw number shown in the left-out message.
int Walker::countFiles(const QString &folder) const
{
    int count = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

// `folder` is the record that receives sub-folder names at level one and is null elsewhere; it
// stays valid because deeper calls append to `files` and `leftOut` but never to `folders`.
void Walker::walk(const QStringList &names, SiteFolder *folder)
{
    const QString prefix = names.isEmpty() ? QString() : names.join(u'/') + u'/';
    const QDir here(m_root + prefix);
    // A folder that cannot be read, including one that was asked for but does not exist, becomes a
    // left-out entry here instead of a failure.
    if (!here.isReadable()) {
        listing.leftOut.append({prefix, SiteWalkText::tr("the folder cannot be read")});
        return;
    }
    // Files are recorded in this first pass and sub-folders only in the second, so `files` comes
    // out folder by folder, each in name order.
    const QFileInfoList entries = here.entryInfoList(EntryFilter, QDir::Name);
    QList<QFileInfo> subFolders;
    for (const QFileInfo &info : entries) {
        const QString name = info.fileName();
        const QString relative = prefix + name;
        if (m_rules.excludesEntry(relative, name)) {
            ++listing.excluded;
            continue;
        }
        if (name.contains(u'\n') || name.contains(u'\r')) {
            listing.leftOut.append({relative, SiteWalkText::tr("the name holds a line break, which a project cannot hold")});
            continue;
        }
        // A folder's path is passed with a trailing '/', so its left-out entry reads as a folder.
        if (!linkAccepted(info, info.isDir() ? relative + u'/' : relative))
            continue;
        if (info.isDir()) {
            subFolders << info;
        } else if (info.isFile()) {
            // `value` returns an empty string past the end, so a file in the root gets an empty
            // dir and an empty subDir.
            listing.files.append({names.value(0), names.value(1), name, info.lastModified()});
        } else {
            listing.leftOut.append({relative, SiteWalkText::tr("not a regular file")});
        }
    }
    for (const QFileInfo &info : std::as_const(subFolders)) {
        const QString name = info.fileName();
        const QString relative = prefix + name + u'/';
        // At two levels deep, a further folder is not entered; it is reported with its file count
        // instead.
        if (names.size() == 2) {
            listing.leftOut.append({relative, SiteWalkText::tr("more than two folder levels below the root (%n file(s)); "
                                                 "it can be adopted as a root of its own",
                                                 nullptr, countFiles(info.filePath()))});
            continue;
        }
        if (names.isEmpty()) {
            listing.folders.append({name, {}});
            walk({name}, &listing.folders.last());
        } else {
            folder->subDirs << name;
            walk(names + QStringList{name}, nullptr);
        }
    }
}

} // namespace

// With `dir` set, its folder record is made here before the walk, so sub-folders walked inside it
// are added to that record; with `subDir` also set, the walk starts at depth two and goes no
// deeper.
Result<SiteListing> WalkSite(const QString &rootFolder, const SiteExclusion::ExcludeRules &rules,
                             const QString &dir, const QString &subDir)
{
    const QFileInfo root(rootFolder);
    if (!root.isDir())
        return Result<SiteListing>::failure(SiteWalkText::tr("The folder \"%1\" does not exist.").arg(rootFolder));
    if (!QDir(rootFolder).isReadable())
        return Result<SiteListing>::failure(SiteWalkText::tr("The folder \"%1\" cannot be read.").arg(rootFolder));
    Walker walker(rootFolder, rules);
    if (dir.isEmpty()) {
        walker.walk({}, nullptr);
    } else if (subDir.isEmpty()) {
        walker.listing.folders.append({dir, {}});
        walker.walk({dir}, &walker.listing.folders.last());
    } else {
        walker.listing.folders.append({dir, {subDir}});
        walker.walk({dir, subDir}, nullptr);
    }
    return std::move(walker.listing);
}
