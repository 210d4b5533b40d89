// SPDX-License-Identifier: GPL-3.0-or-later
#include "templateeditor/TemplateEditor.h"

#include "platform/Asker.h"
#include "platform/AtomicFile.h"
#include "platform/IniCount.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "workshop/wizards/TemplateDescription.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;
using namespace TemplateDescription;

namespace {

// The section names are converted once, for the many ini calls below.
const QString Template = QString::fromUtf16(TemplateSection);
const QString Res = QString::fromUtf16(ResSection);

// The name without everything from its last full stop on.
QString baseNameOf(const QString &fileName)
{
    // For example, "a.tar.gz" gives "a.tar", "readme" stays whole, and ".hidden" gives an empty
    // name.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

QString folderOf(const QString &path)
{
    // Absolute, with a trailing slash, so a file name can be appended directly.
    return QFileInfo(path).absolutePath() + u'/';
}

QString descriptionFileOf(const QString &contentFile)
{
    // For example, /t/Html/page.htm is described by /t/Html/page.ini; a content file ending in
    // .ini would map to itself.
    return folderOf(contentFile) + baseNameOf(QFileInfo(contentFile).fileName()) + u".ini"_s;
}

// A picture field as typed, without one leading and one trailing double quote.
QString unquoted(QString text)
{
    // Only one quote is removed at each end, and each end is checked on its own.
    if (text.startsWith(u'"'))
        text.remove(0, 1);
    if (text.endsWith(u'"'))
        text.chop(1);
    return text;
}

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    // False when either file is missing, so a copy to a new target always goes ahead.
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

// Copies `source` over `target` atomically; copying a file onto itself is no copy at all.
Status copyReplacing(const QString &source, const QString &target)
{
    // The empty Status means success, as in Load.
    if (sameFile(source, target))
        return {};
    return AtomicFile::copy(source, target);
}

QString storedFileName(QString value)
{
    value.replace(u'\\', u'/');   // names written on Windows
    // For example, "C:\x\pic.bmp" with its quotes gives "pic.bmp".
    return QFileInfo(unquoted(value)).fileName();
}

// The names in `folder` that belong to the other templates kept there (every template but the
// one described by `ownDescription`): their descriptions, content files, pictures and
// associated files. Such a file is never replaced by another template's file.
QSet<QString> otherTemplatesFiles(const QString &folder, const QString &ownDescription)
{
    QSet<QString> names;
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files);
    for (const QString &entry : files) {
        // Only descriptions, matched case-insensitively, lead to a template; the edited template's
        // own description is skipped by full path.
        if (!entry.endsWith(u".ini"_s, Qt::CaseInsensitive) || dir.filePath(entry) == ownDescription)
            continue;
        names << entry;
        const QString base = baseNameOf(entry);
        // Files sharing the description's base name are that template's content files.
        for (const QString &file : files) {
            if (baseNameOf(file) == base)
                names << file;
        }
        const IniFile ini(dir.filePath(entry));
        names << storedFileName(ReadKey(ini, Template, Picture));
        const int count = IniCount::read(ini, Res, ResCount.name());
        for (int i = 0; i < count; ++i)
            names << storedFileName(ini.readString(Res, resKey(i)));
    }
    // Drops the empty name that a missing picture or resource key produces.
    names.remove(QString());
    return names;
}

} // namespace

TemplateEditor::TemplateEditor(const QString &workshopFolder, Asker &asker)
    : m_asker(asker), m_templatesFolder(workshopFolder + u"templates/"_s)
{
    (void)m_types.Load(workshopFolder + u"init/ft.ini"_s);   // a missing table lists no types
    // Types beyond MaxTypes are dropped and never offered.
    if (m_types.Types.size() > MaxTypes)
        m_types.Types.resize(MaxTypes);
}

QString TemplateEditor::contentFilter() const
{
    const QString types = m_types.DialogFilterAll();
    const QString all = QCoreApplication::translate("TemplateEditor", "All (*)");
    // Filters are joined with ";;" as Qt's file dialogs expect. For example, "HTML (*.htm);;All
    // (*)", or just "All (*)" when the table lists no types.
    return types.isEmpty() ? all : types + u";;"_s + all;
}

QString TemplateEditor::pictureFilter() const
{
    QStringList patterns;
    for (const TFileType &type : m_types.Types) {
        // Only the first type named Image, in any letter case, supplies patterns.
        if (type.Name.compare(u"Image"_s, Qt::CaseInsensitive) != 0)
            continue;
        for (const TFileExtOpt &ext : type.Exts)
            patterns << u"*."_s + ext.Ext;
        break;
    }
    // *.bmp is always offered. For example, Image extensions png and jpg give "Image (*.png *.jpg
    // *.bmp)".
    if (!patterns.contains(u"*.bmp"_s, Qt::CaseInsensitive))
        patterns << u"*.bmp"_s;
    return QCoreApplication::translate("TemplateEditor", "Image (%1)").arg(patterns.join(u' '));
}

QString TemplateEditor::sourceOf(const QString &value) const
{
    QString path = unquoted(value);
    path.replace(u'\\', u'/');   // names written on Windows
    if (path.isEmpty() || QFileInfo(path).isAbsolute())
        return path;
    // A relative name is resolved against the loaded template's folder, and cleanPath folds "..".
    // For example, folder /t/Html/ and "img\a.png" give /t/Html/img/a.png.
    return QDir::cleanPath(m_resourceFolder + path);
}

QString TemplateEditor::picturePath() const
{
    const QString path = sourceOf(fields.picture);
    // Falls back to the same file name beside the template file when the resolved picture is not
    // there. For example, a missing /old/a.png becomes /t/Html/a.png.
    if (path.isEmpty() || QFileInfo(path).isFile() || TemplateFile.isEmpty())
        return path;
    return folderOf(TemplateFile) + QFileInfo(path).fileName();
}

void TemplateEditor::clear()
{
    // IsNew is left as it is; callers set it.
    fields = TemplateFields{};
    TemplateFile.clear();
    m_resourceFolder.clear();
    ResChanged = false;
    // The saved snapshot is reset to the cleared fields.
    m_savedFields = fields;
}

Status TemplateEditor::Load(const QString &contentFile)
{
    const QFileInfo content(contentFile);
    // A missing file fails before clear(), so the template being edited stays intact.
    if (!content.isFile())
        return Status::failure(QCoreApplication::translate("TemplateEditor", "File not found: %1").arg(contentFile));
    clear();
    TemplateFile = content.absoluteFilePath();
    m_resourceFolder = folderOf(TemplateFile);
    // The type comes from the content file's suffix and the alias from its base name.
    fields.type = m_types.TypeOfExt(content.suffix());
    fields.alias = baseNameOf(content.fileName());
    const QString description = descriptionFileOf(TemplateFile);
    // Without a description file, the fields stay as clear() left them.
    if (QFileInfo(description).isFile()) {
        const IniFile ini(description);
        fields.picture = ReadKey(ini, Template, Picture);
        fields.info = ReadKey(ini, Template, Info);
        fields.author = ReadKey(ini, Template, Author);
        fields.over = ReadKey(ini, Template, Over);
        bool damaged = false;
        const int count = IniCount::read(ini, Res, ResCount.name(), &damaged);
        // A damaged count is reported, but loading continues with the count IniCount returned.
        if (damaged)
            m_asker.warn(IniCount::damagedText(description, Res, ResCount.name()));
        for (int i = 0; i < count; ++i) {
            const QString value = ini.readString(Res, resKey(i));
            // Empty entries are skipped, so the list can be shorter than the stored count.
            if (!value.isEmpty())
                fields.resources << value;
        }
    }
    ResChanged = false;
    IsNew = false;
    // Everything just read becomes the saved state.
    m_savedFields = fields;
    return {};
}

bool TemplateEditor::settleEdits()
{
    if (!isDirty())
        return true;
    // Yes passes on whether the save succeeded, so a failed or cancelled save also stops the
    // caller. No discards the edits, and any other answer cancels.
    switch (m_asker.ask(AskIcon::Warning, QCoreApplication::translate("TemplateEditor", SaveChangesText), AskButtons::YesNoCancel)) {
    case AskAnswer::Yes:
        return SaveCommand();
    case AskAnswer::No:
        return true;
    default:
        return false;
    }
}

bool TemplateEditor::LoadCommand()
{
    if (!settleEdits())
        return false;
    const QString file = m_asker.chooseOpenFile(QCoreApplication::translate("TemplateEditor", "Load template"), m_templatesFolder, contentFilter());
    // A cancelled dialog leaves the current template loaded but reports false.
    if (file.isEmpty())
        return false;
    if (Status loaded = Load(file); !loaded) {
        m_asker.error(loaded.error());
        return false;
    }
    return true;
}

bool TemplateEditor::NewCommand()
{
    if (!settleEdits())
        return false;
    // Cleared before the dialog, so cancelling it starts from empty fields.
    clear();
    const QString file = m_asker.chooseOpenFile(QCoreApplication::translate("TemplateEditor", "Load template"), m_templatesFolder, contentFilter());
    // A chosen file seeds the new template with its content and description.
    if (!file.isEmpty()) {
        if (Status loaded = Load(file); !loaded)
            m_asker.error(loaded.error());
    }
    // Set after Load, which resets it, so the next save goes through SaveAsCommand.
    IsNew = true;
    return true;
}

bool TemplateEditor::SaveCommand()
{
    if (IsNew || TemplateFile.isEmpty())
        return SaveAsCommand();
    if (Status written = writeDescription(); !written) {
        m_asker.error(written.error());
        return false;
    }
    return true;
}

bool TemplateEditor::SaveAsCommand()
{
    const auto refuse = [this](const char *text) {
        m_asker.error(QCoreApplication::translate("TemplateEditor", text));
        return false;
    };
    // A content file is needed, because saving copies it to the target.
    if (TemplateFile.isEmpty())
        return refuse(NoFileText);
    if (fields.type < 0 || fields.type >= m_types.Types.size())
        return refuse(NoTypeText);
    if (fields.alias.trimmed().isEmpty())
        return refuse(NoNameText);

    // Proposes templates/<type name>/<alias>.<ext>. For example, type Html, alias page and
    // extension htm give templates/Html/page.htm.
    const QString typeFolder = m_templatesFolder + m_types.Types[fields.type].Name + u'/';
    QDir().mkpath(typeFolder);   // so that the dialog opens there for a type without templates
    QString ext = m_types.DefaultExt(fields.type);
    // Without a default extension, the type's first extension is used; with none at all, the name
    // has no extension.
    if (ext.isEmpty() && !m_types.Types[fields.type].Exts.isEmpty())
        ext = m_types.Types[fields.type].Exts.first().Ext;
    const QString proposed = typeFolder + fields.alias + (ext.isEmpty() ? QString() : u'.' + ext);
    const QString target = m_asker.chooseSaveFile(QCoreApplication::translate("TemplateEditor", "Save template as"), proposed, contentFilter());
    if (target.isEmpty())
        return false;
    // A target ending in .ini would be its own description. For example, page.ini would be
    // overwritten by its description page.ini.
    if (descriptionFileOf(target) == QFileInfo(target).absoluteFilePath()) {
        m_asker.error(QCoreApplication::translate("TemplateEditor", "The content file of a template cannot be named like its description %1")
                          .arg(descriptionFileOf(target)));
        return false;
    }
    // The content is copied before TemplateFile changes, so a failed copy leaves the editor on the
    // old file.
    if (Status copied = copyReplacing(TemplateFile, target); !copied) {
        m_asker.error(QCoreApplication::translate("TemplateEditor", "Can't copy file %1\n%2").arg(TemplateFile, copied.error()));
        return false;
    }
    // From here on the description is written beside the new content file.
    TemplateFile = QFileInfo(target).absoluteFilePath();
    if (Status written = writeDescription(); !written) {
        m_asker.error(written.error());
        return false;
    }
    return true;
}

Status TemplateEditor::writeDescription()
{
    const QString folder = folderOf(TemplateFile);
    IniFile ini(descriptionFileOf(TemplateFile));
    WriteKey(ini, Template, Info, fields.info);
    WriteKey(ini, Template, Author, fields.author);
    WriteKey(ini, Template, Over, fields.over);

    // A file that cannot be copied is reported; the description names it all the same.
    const QSet<QString> reserved = CopyFiles ? otherTemplatesFiles(folder, descriptionFileOf(TemplateFile))
                                             : QSet<QString>();
    QString picture = unquoted(fields.picture);
    if (!picture.isEmpty() && CopyFiles) {
        const QString source = sourceOf(picture);
        // The picture is placed without asking; an existing file that is neither reserved nor the
        // same file is overwritten.
        picture = placeFor(source, folder, reserved, false);
        if (Status copied = copyReplacing(source, folder + picture); !copied)
            m_asker.error(copied.error());
    }
    // When files are copied, the stored picture is the bare name in the template's folder;
    // otherwise it is the value as typed, without its quotes.
    WriteKey(ini, Template, Picture, picture);

    // The section is written anew, so no key of an earlier version outlives a skipped line.
    ini.eraseSection(Res);
    // Keys run from 0 to count - 1, matching the loop below and the one in Load.
    WriteKey(ini, Res, ResCount, int(fields.resources.size()));
    for (qsizetype i = 0; i < fields.resources.size(); ++i) {
        const QString key = resKey(i);
        if (!CopyFiles) {
            // Without copying, each resource is stored exactly as entered.
            ini.writeString(Res, key, fields.resources[i]);
            continue;
        }
        const QString source = sourceOf(fields.resources[i]);
        // Asks before overwriting, and a refusal gives the copy a free name.
        const QString name = placeFor(source, folder, reserved, true);
        if (Status copied = copyReplacing(source, folder + name); !copied)
            m_asker.error(copied.error());
        // The stored name is the file name as placed, even when its copy failed.
        ini.writeString(Res, key, name);
    }
    if (Status saved = ini.saveAs(descriptionFileOf(TemplateFile)); !saved)
        return saved;
    IsNew = false;
    // Reloading makes the fields show the stored names and makes them the saved state.
    return Load(TemplateFile);
}

QString TemplateEditor::placeFor(const QString &source, const QString &folder,
                                 const QSet<QString> &reserved, bool ask)
{
    // Returns a bare file name inside folder, not a path.
    const QString name = QFileInfo(source).fileName();
    const QString target = folder + name;
    // A free target, or the source already sitting there, keeps the original name.
    if (!QFileInfo::exists(target) || sameFile(source, target))
        return name;
    // Another template's file is never replaced; declining to replace any other file keeps
    // this template's file too, under a free name.
    if (reserved.contains(name)
        || (ask && m_asker.ask(AskIcon::Warning, QCoreApplication::translate("TemplateEditor", "Overwrite existing file %1?").arg(target),
                               AskButtons::YesNo) != AskAnswer::Yes))
        return AtomicFile::freeName(folder, name);
    // Reached on a Yes, or with ask false, so the existing file gets overwritten.
    return name;
}

bool TemplateEditor::AddResourceCommand()
{
    const QString file = m_asker.chooseOpenFile(QCoreApplication::translate("TemplateEditor", "Add associated file"), m_templatesFolder, contentFilter());
    if (file.isEmpty())
        return false;
    // The absolute path from the dialog is kept; sourceOf returns it unchanged.
    fields.resources << file;
    ResChanged = true;
    return true;
}

void TemplateEditor::DeleteResource(int row)
{
    // Out-of-range rows, including -1 when no row is selected, are ignored.
    if (row < 0 || row >= fields.resources.size())
        return;
    fields.resources.removeAt(row);
    ResChanged = true;
}

bool TemplateEditor::MayClose()
{
    // Closing is allowed only after the edits are saved or discarded.
    return settleEdits();
}
