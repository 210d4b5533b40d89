// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Which files and folders of a site never enter a project, a file list or an upload.
namespace SiteExclusion {

// True for a name the suite always leaves out: its own working files (opening copies
// "*.~tmp", project backups "Backup_of_*.klp", converted projects "*.klp.bak"), the
// folders of version control (.git, .svn, .hg), editor backups ("*~", ".#*", "*.swp") and
// desktop litter (.DS_Store, Thumbs.db). `name` is one file or folder name.
bool isBuiltInExcluded(const QString &name);

// The built-in kinds plus a project's own patterns. A pattern is a wildcard ("*", "?",
// "[...]"); without a '/' it matches any one name of a path (so "drafts" leaves out every
// folder or file of that name), with a '/' it matches the whole path below the root
// ("old/*.htm"). Letter case counts, as on the disk.
class ExcludeRules
{
public:
    ExcludeRules() = default;
    explicit ExcludeRules(const QStringList &projectPatterns);

    // `relativePath` lies below a root, with '/' between its names; it is left out when
    // any of its names is, or when the whole path matches a pattern with a '/'.
    bool excludes(const QString &relativePath) const;
    // Only the last name of the path is checked (its folders were checked on the way).
    bool excludesEntry(const QString &relativePath, const QString &name) const;

private:
    QList<QRegularExpression> m_namePatterns;
    QList<QRegularExpression> m_pathPatterns;
};

// The one call for lists built elsewhere (uploads, file lists): is the file at
// `relativePath` below its root left out, with the project's `projectPatterns`?
bool isExcluded(const QString &relativePath, const QStringList &projectPatterns = {});

} // namespace SiteExclusion
