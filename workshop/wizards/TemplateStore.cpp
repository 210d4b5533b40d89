// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/TemplateStore.h"

#include "platform/IniCount.h"
#include "platform/IniFile.h"
#include "platform/ProgramDir.h"
#include "workshop/settings/FileTypes.h"
#include "workshop/wizards/TemplateDescription.h"
#include "workshop/wizards/WizardNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// A value without folder part is a file of the template folder; any value must stay inside
// it. Empty when it leaves the folder.
QString resolveInside(const QString &value, const QString &folder)
{
    // Backslashes become slashes before the join, so "img\a.png" is read as a relative path. An
    // absolute value replaces the folder outright. cleanPath then folds ".." so that "../x.png"
    // lands outside the folder, and isInside refuses it.
    const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(QString(value).replace(u'\\', u'/')));
    return WizardNames::isInside(path, folder) ? path : QString();
}

QString baseNameOf(const QString &fileName)
{
    // Only the last dot splits the name: "page.min.html" gives "page.min". A name without a dot is
    // its own base name.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

} // namespace

namespace TemplateStore {

QString folderOf(const TFilesOpt &types, int type)
{
    // An index out of range and a type without a name both give an empty folder, which list()
    // treats as a type with no templates.
    if (type < 0 || type >= types.Types.size() || types.Types[type].Name.isEmpty())
        return {};
    return ProgramDirFile(u"templates/"_s + types.Types[type].Name + u'/');
}

TemplateEntry describe(const QString &contentPath, const QString &folder)
{
    TemplateEntry entry;
    const QFileInfo info(contentPath);
    entry.contentPath = contentPath;
    entry.baseName = baseNameOf(info.fileName());
    // The suffix is lowercased before the test, so "X.KLW" is a wizard too.
    entry.wizard = info.suffix().toLower() == u"klw"_s;
    // The description is looked up in `folder`, not beside contentPath, so the two can differ when
    // a caller passes another folder.
    entry.iniPath = QDir(folder).absoluteFilePath(entry.baseName + u".ini"_s);
    const IniFile ini(entry.iniPath);
    using namespace TemplateDescription;
    const QString section = QString::fromUtf16(TemplateSection);
    entry.info = ReadKey(ini, section, Info);
    entry.author = ReadKey(ini, section, Author);
    entry.over = ReadKey(ini, section, Over);
    const QString picture = ReadKey(ini, section, Picture);
    // A picture that resolves outside the folder leaves `picture` empty and keeps the raw value in
    // refusedPicture, so the caller can report it.
    if (!picture.isEmpty()) {
        entry.picture = resolveInside(picture, folder);
        if (entry.picture.isEmpty())
            entry.refusedPicture = picture;
    }
    return entry;
}

QList<TemplateEntry> list(const TFilesOpt &types, int type)
{
    const QString folder = folderOf(types, type);
    QList<TemplateEntry> entries;
    if (folder.isEmpty())
        return entries;
    // ".klw" is always accepted next to the type's own extensions. Both sides are lowercased, so
    // the match ignores case.
    QSet<QString> exts{u"klw"_s};
    for (const TFileExtOpt &ext : types.Types[type].Exts)
        exts.insert(ext.Ext.toLower());
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        // ".ini" files are skipped even when the type lists "ini" as an extension.
        if (!exts.contains(file.suffix().toLower()) || file.suffix().toLower() == u"ini"_s)
            continue;
        // A file with no description of the same base name in the folder is not a template. The
        // entries keep the QDir::Name order of the listing.
        if (!QFileInfo::exists(QDir(folder).absoluteFilePath(baseNameOf(file.fileName()) + u".ini"_s)))
            continue;
        entries << describe(file.absoluteFilePath(), folder);
    }
    return entries;
}

Associated associatedFiles(const TemplateEntry &entry)
{
    Associated result;
    // Resources resolve against the content file's own folder.
    const QString folder = QFileInfo(entry.contentPath).absolutePath();
    const IniFile ini(entry.iniPath);
    using namespace TemplateDescription;
    const QString section = QString::fromUtf16(ResSection);
    const int count = IniCount::read(ini, section, ResCount.name(), &result.damaged);
    for (int i = 0; i < count; ++i) {
        const QString value = ini.readString(section, resKey(i));
        // Empty or missing "resN" entries are dropped silently; they are neither kept nor refused.
        if (value.isEmpty())
            continue;
        const QString path = resolveInside(value, folder);
        // Values that leave the folder are refused as typed. Values inside it that are not
        // existing regular files are dropped without a note.
        if (path.isEmpty())
            result.refused << value;
        else if (QFileInfo(path).isFile())
            result.kept << path;
    }
    return result;
}

Status remove(const TemplateEntry &entry)
{
    // The content file goes first and the first failure returns at once. If the content file can't
    // be removed, the description stays. If only the description fails, the content is already
    // gone. A file that does not exist is not an error.
    for (const QString &file : {entry.contentPath, entry.iniPath}) {
        QFile doomed(file);
        if (doomed.exists() && !doomed.remove())
            return Status::failure(QCoreApplication::translate("TemplateStore", "Could not delete the template file %1\n%2")
                                       .arg(file, doomed.errorString()));
    }
    return {};
}

} // namespace TemplateStore
