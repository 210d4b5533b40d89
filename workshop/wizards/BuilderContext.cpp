// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/BuilderContext.h"

#include "platform/Asker.h"
#include "platform/AtomicFile.h"
#include "text/tarvoStr.h"
#include "workshop/console/ConsolePage.h"
#include "workshop/console/FileMessages.h"
#include "workshop/project/klPclasses.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

// Both indices must be set, and they must also resolve to a unit that is still in the project.
bool PageProject::pageInProject() const
{
    return project && page && page->unitIndex() >= 0 && page->rootIndex() >= 0
           && pageUnit() != nullptr;
}

TUnit *PageProject::pageUnit() const
{
    if (!project || !page)
        return nullptr;
    return project->GetUnit(page->rootIndex(), page->unitIndex());
}

// The folder comes from AddBackslash over the file's absolute folder; a page with no file name
// gives an empty string.
QString PageProject::pageFolder() const
{
    if (!page || page->fileName().isEmpty())
        return {};
    return AddBackslash(QFileInfo(page->fileName()).absolutePath());
}

std::optional<QString> PageProject::linkTo(const QString &path) const
{
    if (!pageInProject() || path.isEmpty())
        return std::nullopt;
    // A path in no root gives -1, and then there is no value.
    const int root = project->RootOfFile(path);
    const TUnit *target = root >= 0 ? project->FindUnit(root, path) : nullptr;
    if (!target)
        return std::nullopt;
    // A relative link of "../img" becomes "../img/logo.png"; an empty link, for a file in the same
    // folder, leaves just the name.
    QString link = project->RelativeLink(target, pageUnit());
    if (!link.isEmpty())
        link = AddSlash(link);
    return link + target->Name;
}

QString OfferAndLink(const PageProject &where, const QString &path, int fileType, Asker &asker,
                     const AddFileToProject &addFile, bool askFirst)
{
    if (!where.pageInProject())
        return path;
    QString linked = path;
    // Only a file outside the project is offered; if the user declines or the dialog adds nothing,
    // the original path is kept.
    if (where.project->FileOutsideProject(path)) {
        if (askFirst && !asker.confirm(QCoreApplication::translate("BuilderContext", "Add the file %1 to the project?").arg(path)))
            return path;
        const TUnit *unit = where.pageUnit();
        const QFileInfo info(path);
        // The preset places the new file in the page's own folder and sub-folder of its root.
        AddFilePreset preset{where.page->rootIndex(), unit->Dir, unit->SubDir, path,
                             RemoveExt(info.fileName()), ExtWithoutDot(info.fileName()), fileType};
        const QString added = addFile ? addFile(preset) : QString();
        if (!added.isEmpty())
            linked = added;
    }
    // When the file is still not a project file, the raw path is returned.
    return where.linkTo(linked).value_or(path);
}

QString CssColor(const QString &text)
{
    // "fa0" and "ffaa00" gain a '#', while "red", "#fa0" and "fa00" stay as typed; surrounding
    // spaces are always trimmed.
    static const QRegularExpression bareHex(u"^([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6})$"_s);
    const QString value = text.trimmed();
    return bareHex.match(value).hasMatch() ? u"#"_s + value : value;
}

// The checks run from cheapest to costliest: one canonical path, then differing sizes, then a byte
// comparison in 65536-byte blocks, where any difference ends it with false.
bool SameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a), second(b);
    if (!first.isFile() || !second.isFile())
        return false;
    if (first.canonicalFilePath() == second.canonicalFilePath())
        return true;
    if (first.size() != second.size())
        return false;
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 16) != fb.read(1 << 16))
            return false;
    }
    return true;
}

bool CopyFileOver(const QString &source, const QString &target)
{
    // Skipping this case avoids copying a file onto itself, and also skips identical copies.
    if (SameFile(source, target))
        return true;
    return AtomicFile::copy(source, target).ok();
}

QString FreeFileName(const QString &folder, const QString &name)
{
    return AtomicFile::freeName(folder, name);
}

std::optional<QString> CopyBesidePage(const QString &source, const PageProject &where, Asker &asker)
{
    const QString name = QFileInfo(source).fileName();
    const QString folder = where.pageFolder();
    if (folder.isEmpty())
        return name;
    const QString target = folder + name;
    // The user is asked only when the target exists with different bytes; an identical file is
    // reused without a question.
    if (QFileInfo::exists(target) && !SameFile(source, target)
        && !asker.confirm(FileMessages::overwrite(target)))
        return std::nullopt;
    if (!CopyFileOver(source, target)) {
        asker.error(FileMessages::copyFailed(source, target));
        return std::nullopt;
    }
    return name;
}
