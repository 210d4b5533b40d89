// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/sitedisk/SiteExclusion.h"

using namespace Qt::StringLiterals;

namespace SiteExclusion {

// Each name is tested whole, so ".git" is caught only as a name of its own, while "x.gitignore" is
// not; the checks run in order and the first hit returns.
bool isBuiltInExcluded(const QString &name)
{
    if (name == u".git" || name == u".svn" || name == u".hg" || name == u".DS_Store"
        || name == u"Thumbs.db")
        return true;
    if (name.endsWith(u'~') || name.startsWith(u".#") || name.endsWith(u".swp"))
        return true;
    if (name.endsWith(u".~tmp") || name.endsWith(u".klp.bak"))
        return true;
    // The prefix "Backup_of_" must match in exact case, but the ".klp" ending in any case, so
    // "Backup_of_site.KLP" is caught while "backup_of_site.klp" is not.
    return name.startsWith(u"Backup_of_") && name.endsWith(u".klp", Qt::CaseInsensitive);
}

ExcludeRules::ExcludeRules(const QStringList &projectPatterns)
{
    for (const QString &text : projectPatterns) {
        const QString pattern = text.trimmed();
        if (pattern.isEmpty())
            continue;
        // The converted expression is anchored, so a pattern must match the whole name or path,
        // not a part of it; blank and invalid patterns are dropped without a message.
        QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(pattern));
        if (!expression.isValid())
            continue;
        expression.optimize();
        (pattern.contains(u'/') ? m_pathPatterns : m_namePatterns) << expression;
    }
}

bool ExcludeRules::excludesEntry(const QString &relativePath, const QString &name) const
{
    if (isBuiltInExcluded(name))
        return true;
    for (const QRegularExpression &pattern : m_namePatterns) {
        if (pattern.match(name).hasMatch())
            return true;
    }
    for (const QRegularExpression &pattern : m_pathPatterns) {
        if (pattern.match(relativePath).hasMatch())
            return true;
    }
    return false;
}

// Each growing prefix is checked with its last name: "a/b/c.htm" tests ("a", "a"), then ("a/b",
// "b"), then ("a/b/c.htm", "c.htm"), and the first excluded one ends the check.
bool ExcludeRules::excludes(const QString &relativePath) const
{
    const QStringList names = relativePath.split(u'/', Qt::SkipEmptyParts);
    QString path;
    for (const QString &name : names) {
        path += path.isEmpty() ? name : u'/' + name;
        if (excludesEntry(path, name))
            return true;
    }
    return false;
}

// The rules are built anew on every call, so a loop over many paths is better served by one
// ExcludeRules kept for the whole loop.
bool isExcluded(const QString &relativePath, const QStringList &projectPatterns)
{
    return ExcludeRules(projectPatterns).excludes(relativePath);
}

} // namespace SiteExclusion
