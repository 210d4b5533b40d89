// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/console/ConsoleSafety.h"

#include "platform/Asker.h"
#include "platform/LinkTarget.h"
#include "workshop/console/FileMessages.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Resolves a folder to its real place and ends it with '/', so the prefix test in approvedTarget
// matches whole folder names only. With "/site/pages/", the path "/site/pagesold/a.htm" counts as
// outside, which a bare "/site/pages" prefix would let in.
QString resolvedFolder(const QString &folder)
{
    QString path = LinkTarget::realPath(folder);
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

} // namespace

namespace ConsoleSafety {

QString outsideQuestion(const QString &path)
{
    return QCoreApplication::translate(
               "ConsoleSafety",
               "The command tries to write a file outside the page's and the project's folders:\n%1\n"
               "Allow the write?")
        .arg(path);
}

bool hasProgramExtension(const QString &name)
{
    // Lower-casing first makes the test ignore letter case, so "Index.BAT" is refused just like
    // "index.bat".
    const QString lower = name.toLower();
    for (const auto ext : {u".exe", u".com", u".vxd", u".bat", u".dll", u".sys"})
        if (lower.contains(QStringView(ext)))
            return true;
    return false;
}

QString approvedTarget(const QString &target, const QString &pageFile,
                       const QStringList &projectFolders, Asker &asker)
{
    const QString path = LinkTarget::realPath(target);
    if (path.isEmpty())
        return {};   // links in a loop lead nowhere
    // Both sides are resolved, so a link that leads to the page's own file also skips the
    // questions.
    if (!pageFile.isEmpty() && path == LinkTarget::realPath(pageFile))
        return path;

    // The page's folder counts only for a saved page, and empty entries are skipped rather than
    // resolved.
    QStringList allowed = projectFolders;
    if (!pageFile.isEmpty())
        allowed.append(QFileInfo(pageFile).absolutePath());
    bool inside = false;
    for (const QString &folder : allowed)
        inside = inside || (!folder.isEmpty() && path.startsWith(resolvedFolder(folder)));

    // The outside question comes first. A Yes there can still be followed by the overwrite
    // question for an existing file, and a No to either one refuses.
    if (!inside
        && asker.ask(AskIcon::Warning, outsideQuestion(path), AskButtons::YesNo)
               != AskAnswer::Yes)
        return {};
    if (QFileInfo::exists(path)
        && asker.ask(AskIcon::Warning, FileMessages::overwrite(path), AskButtons::YesNo)
               != AskAnswer::Yes)
        return {};
    return path;
}

} // namespace ConsoleSafety
