// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/settings/FileTypes.h"

#include "platform/TextFile.h"
#include "workshop/settings/Associations.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Switches are stored as "1" or "0"; parseExt treats only "1" as on.
QString flag(bool on)
{
    return on ? u"1"_s : u"0"_s;
}

// A record is "ext+default+open+menu+type". For example, "svg+0+1+0+image/svg+xml" splits into six
// fields, and fields 4 and 5 are joined back into "image/svg+xml". Missing fields read as empty,
// so their switches are off and the content type is empty.
TFileExtOpt parseExt(const QString &record)
{
    // The MIME type is the last field and may itself hold "+" ("image/svg+xml").
    const QStringList fields = record.split(u'+');
    const auto field = [&fields](int i) { return i < fields.size() ? fields[i] : QString(); };
    TFileExtOpt ext;
    ext.Ext = field(0);
    ext.IsDefault = field(1) == u"1"_s;
    ext.OpenWithKl = field(2) == u"1"_s;
    ext.OpenWithMenu = field(3) == u"1"_s;
    ext.ContentType = fields.size() > 4 ? fields.mid(4).join(u'+') : QString();
    return ext;
}

// Only one leading dot is removed.
QString stripDot(const QString &ext)
{
    return ext.startsWith(u'.') ? ext.mid(1) : ext;
}

} // namespace

// Type indexes are line indexes. Lines past MaxTypes are ignored, and only blank lines at the end
// are dropped. A blank line in the middle becomes a type with an empty name and no extensions, and
// it keeps the later types at their places.
TFilesOpt TFilesOpt::FromLines(const QStringList &lines)
{
    TFilesOpt table;
    qsizetype count = std::min<qsizetype>(lines.size(), MaxTypes);
    while (count > 0 && lines[count - 1].trimmed().isEmpty())
        --count;   // blank lines at the end are no types
    for (qsizetype i = 0; i < count; ++i) {
        // split always returns at least one item, so first() is the name even for a line without
        // ';'.
        const QStringList records = lines[i].split(u';');
        TFileType type;
        type.Name = records.first();
        for (qsizetype r = 1; r < records.size(); ++r)
            type.Exts.append(parseExt(records[r]));
        table.Types.append(type);
    }
    return table;
}

QStringList TFilesOpt::ToLines() const
{
    QStringList lines;
    for (const TFileType &type : Types) {
        QString line = type.Name;
        for (const TFileExtOpt &ext : type.Exts) {
            // All five fields are always written so FromLines reads them back in place; an empty
            // content type leaves a trailing '+'.
            line += u';' + QStringList{ext.Ext, flag(ext.IsDefault), flag(ext.OpenWithKl),
                                       flag(ext.OpenWithMenu), ext.ContentType}
                               .join(u'+');
        }
        lines.append(line);
    }
    return lines;
}

// The table is cleared first. A missing file is no error and leaves it empty, and a read failure
// returns its status with the table also empty.
Status TFilesOpt::Load(const QString &path)
{
    Types.clear();
    if (!QFileInfo::exists(path))
        return {};
    const Result<QStringList> lines = TextFile::readSuiteLines(path);
    if (!lines)
        return lines.status();
    Types = FromLines(lines.value()).Types;
    return {};
}

// The table file is written first. Associations are rebuilt only after ModifyExt or RemoveExt
// changed something, and the flag is cleared before Apply runs, so a failed Apply is not retried
// on the next Save unless another change sets it.
Status TFilesOpt::Save(const QString &path, const QString &program)
{
    if (Status written = TextFile::writeSuiteLines(path, ToLines()); !written)
        return written;
    if (!AssocChanged)
        return {};
    AssocChanged = false;
    return Associations::Apply(*this, program);
}

// For example, extensions htm and html give "*.htm;*.html;", with a trailing ';'. An index out of
// range gives "".
QString TFilesOpt::ExtList(int type) const
{
    QString list;
    if (type >= 0 && type < Types.size()) {
        for (const TFileExtOpt &ext : Types[type].Exts)
            list += u"*."_s + ext.Ext + u';';
    }
    return list;
}

// Accepts "htm" or ".HTM" alike; the first type holding the extension wins, and -1 means none
// does.
int TFilesOpt::TypeOfExt(const QString &ext) const
{
    const QString wanted = stripDot(ext);
    for (qsizetype t = 0; t < Types.size(); ++t) {
        for (const TFileExtOpt &known : Types[t].Exts) {
            if (known.Ext.compare(wanted, Qt::CaseInsensitive) == 0)
                return int(t);
        }
    }
    return -1;
}

// Returns the first extension marked default, or "" when none is marked or the index is out of
// range.
QString TFilesOpt::DefaultExt(int type) const
{
    if (type >= 0 && type < Types.size()) {
        for (const TFileExtOpt &ext : Types[type].Exts) {
            if (ext.IsDefault)
                return ext.Ext;
        }
    }
    return {};
}

// Raw stored names of the first TextTypeCount types, untranslated.
QStringList TFilesOpt::TextTypes() const
{
    QStringList names;
    for (qsizetype t = 0; t < Types.size() && t < TextTypeCount; ++t)
        names.append(Types[t].Name);
    return names;
}

// Only explicit content types are listed, not the derived application/x-extension-* ones. The list
// is sorted and has no duplicates.
QStringList TFilesOpt::AllMimeTypes() const
{
    QStringList all;
    for (const TFileType &type : Types) {
        for (const TFileExtOpt &ext : type.Exts) {
            if (!ext.ContentType.isEmpty())
                all.append(ext.ContentType);
        }
    }
    all.sort();
    all.removeDuplicates();
    return all;
}

// A Qt file dialog filter such as "HTML (*.htm *.html)"; DialogFilterAll joins the filters with
// ";;".
QString TFilesOpt::DialogFilter(int type) const
{
    if (type < 0 || type >= Types.size())
        return {};
    QStringList patterns;
    for (const TFileExtOpt &ext : Types[type].Exts)
        patterns.append(u"*."_s + ext.Ext);
    return FileTypeName(*this, type) + u" ("_s + patterns.join(u' ') + u')';
}

QString TFilesOpt::DialogFilterAll() const
{
    QStringList filters;
    for (qsizetype t = 0; t < Types.size(); ++t)
        filters.append(DialogFilter(int(t)));
    return filters.join(u";;"_s);
}

// Marking an extension as default first clears the mark on its siblings, so the edit keeps at most
// one default per type.
void TFilesOpt::ModifyExt(int type, int index, const TFileExtOpt &ext)
{
    if (type < 0 || type >= Types.size() || index < 0 || index >= Types[type].Exts.size())
        return;
    TFileExtOpts &exts = Types[type].Exts;
    if (ext.IsDefault) {
        for (TFileExtOpt &other : exts)
            other.IsDefault = false;
    }
    exts[index] = ext;
    AssocChanged = true;
}

// The new extension is empty, and extensionTypes skips empty extensions, so adding one does not
// set AssocChanged. The return value is its index, or -1 for a bad type.
int TFilesOpt::AddExt(int type)
{
    if (type < 0 || type >= Types.size())
        return -1;
    Types[type].Exts.append(TFileExtOpt());
    return int(Types[type].Exts.size() - 1);
}

void TFilesOpt::RemoveExt(int type, int index)
{
    if (type < 0 || type >= Types.size() || index < 0 || index >= Types[type].Exts.size())
        return;
    Types[type].Exts.removeAt(index);
    AssocChanged = true;
}

namespace {
// The shipped names of the types; a name the user gave a type in the file types table stays as is.
constexpr const char *DesignedTypes[] = {
    QT_TRANSLATE_NOOP("FileTypes", "HTML"), QT_TRANSLATE_NOOP("FileTypes", "Style Sheet"),
    QT_TRANSLATE_NOOP("FileTypes", "JavaScript"), QT_TRANSLATE_NOOP("FileTypes", "VBScript"),
    QT_TRANSLATE_NOOP("FileTypes", "PHP"), QT_TRANSLATE_NOOP("FileTypes", "Perl"),
    QT_TRANSLATE_NOOP("FileTypes", "Java source"), QT_TRANSLATE_NOOP("FileTypes", "SQL"),
    QT_TRANSLATE_NOOP("FileTypes", "C++"), QT_TRANSLATE_NOOP("FileTypes", "Pascal"),
    QT_TRANSLATE_NOOP("FileTypes", "Other text"), QT_TRANSLATE_NOOP("FileTypes", "Image"),
    QT_TRANSLATE_NOOP("FileTypes", "Sound"), QT_TRANSLATE_NOOP("FileTypes", "Java applet"),
    QT_TRANSLATE_NOOP("FileTypes", "Other object"), QT_TRANSLATE_NOOP("FileTypes", "Archive"),
    QT_TRANSLATE_NOOP("FileTypes", "Executable"), QT_TRANSLATE_NOOP("FileTypes", "Other binary")};
} // namespace

// A user's own name is returned as is. An empty name, or one equal to the shipped English name,
// gives the translated shipped name. An index of MaxTypes or above with no user name gives "".
QString FileTypeName(const TFilesOpt &types, int type)
{
    const bool designed = type >= 0 && type < TFilesOpt::MaxTypes;
    if (type >= 0 && type < types.Types.size() && !types.Types[type].Name.isEmpty()
        && !(designed && types.Types[type].Name == QLatin1StringView(DesignedTypes[type])))
        return types.Types[type].Name;
    return designed ? QCoreApplication::translate("FileTypes", DesignedTypes[type]) : QString();
}
