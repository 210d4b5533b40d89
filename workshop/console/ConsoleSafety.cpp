// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/console/ConsoleSafety.h"

#include "platform/Asker.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The absolute path with "..", "." and symbolic links of its folder resolved, so that a
// name cannot leave a folder while seeming to stay in it.
QString resolved(const QString &path)
{
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName();
}

QString resolvedFolder(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    QString path = canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath())
                                       : canonical;
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

} // namespace

namespace ConsoleSafety {

bool hasProgramExtension(const QString &name)
{
    const QString lower = name.toLower();
    for (const auto ext : {u".exe", u".com", u".vxd", u".bat", u".dll", u".sys"})
        if (lower.contains(QStringView(ext)))
            return true;
    return false;
}

bool mayWrite(const QString &target, const QString &pageFile, const QStringList &projectFolders,
              Asker &asker)
{
    const QString path = resolved(target);
    if (!pageFile.isEmpty() && path == resolved(pageFile))
        return true;

    QStringList allowed = projectFolders;
    if (!pageFile.isEmpty())
        allowed.append(QFileInfo(pageFile).absolutePath());
    bool inside = false;
    for (const QString &folder : allowed)
        inside = inside || (!folder.isEmpty() && path.startsWith(resolvedFolder(folder)));

    if (!inside
        && asker.ask(AskIcon::Warning,
                     QString::fromUtf16(OutsideQuestion) + path
                         + QString::fromUtf16(OutsideQuestionTail),
                     AskButtons::YesNo)
               != AskAnswer::Yes)
        return false;
    if (QFileInfo::exists(path)
        && asker.ask(AskIcon::Warning, QString::fromUtf16(OverwriteQuestion) + path + u"?"_s,
                     AskButtons::YesNo)
               != AskAnswer::Yes)
        return false;
    return true;
}

} // namespace ConsoleSafety
