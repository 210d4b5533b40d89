// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/settings/Associations.h"

#include "platform/DesktopEntry.h"
#include "platform/ProgramDir.h"
#include "platform/TextFile.h"
#include "workshop/settings/FileTypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace Associations {

namespace {

// The section header of mimeapps.list that holds each type's default application; mimeApps
// compares lines against it after trimming and inserts it verbatim when the section is missing.
const QString DefaultAppsSection = u"[Default Applications]"_s;

// Both generated files and the two cache folders passed to runIfPresent lie under this folder.
QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// MIME types and extensions come from the user's file types table, so they are escaped before
// going into XML attributes.
QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Every registered MIME type with the extensions it covers, in table order.
QList<std::pair<QString, QStringList>> extensionTypes(const TFilesOpt &types)
{
    // An extension counts only when it is non-empty and has its "open" or "menu" switch on. Types
    // keep the order of their first appearance, and extensions are lower-cased without duplicates:
    // "HTM" and "htm" under text/html give the single glob "htm".
    QList<std::pair<QString, QStringList>> result;
    for (const TFileType &type : types.Types) {
        for (const TFileExtOpt &ext : type.Exts) {
            if (ext.Ext.isEmpty() || !(ext.OpenWithKl || ext.OpenWithMenu))
                continue;
            const QString mime = MimeTypeOf(ext.Ext, ext.ContentType);
            auto it = std::find_if(result.begin(), result.end(),
                                   [&mime](const auto &entry) { return entry.first == mime; });
            if (it == result.end())
                result.append({mime, {ext.Ext.toLower()}});
            else if (!it->second.contains(ext.Ext.toLower()))
                it->second.append(ext.Ext.toLower());
        }
    }
    return result;
}

QString mimePackage(const TFilesOpt &types)
{
    // The project type is written first and never depends on the table. Each grouped type follows
    // with one glob per extension.
    QString xml = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                  "  <mime-type type=\"application/x-pagekiln-project\">\n"
                  "    <comment>Tarvo Pagekiln project</comment>\n"
                  "    <comment xml:lang=\"ru\">Проект Tarvo Pagekiln</comment>\n"
                  "    <glob pattern=\"*.klp\"/>\n"
                  "  </mime-type>\n"_s;
    for (const auto &[mime, exts] : extensionTypes(types)) {
        xml += u"  <mime-type type=\""_s + xmlEscaped(mime) + u"\">\n"_s;
        for (const QString &ext : exts)
            xml += u"    <glob pattern=\"*."_s + xmlEscaped(ext) + u"\"/>\n"_s;
        xml += u"  </mime-type>\n"_s;
    }
    return xml + u"</mime-info>\n"_s;
}

// The workshop's menu entry, in English and Russian: one file serves both languages.
DesktopEntry::Entry desktopEntry(const TFilesOpt &types, const QString &program)
{
    DesktopEntry::Entry entry;
    entry.name = u"Pagekiln"_s;
    entry.genericName = u"Web site workshop"_s;
    entry.comment = u"Write web sites by hand, check their links and publish them by FTP"_s;
    entry.localized.insert(u"ru"_s, {u"Pagekiln"_s, u"Мастерская веб-сайтов"_s,
                                     u"Создание сайтов вручную, проверка ссылок и публикация по FTP"_s});
    // "%F" lets the desktop pass several files in one start.
    entry.exec = DesktopEntry::execLine(program, {}, u"%F"_s);
    entry.categories = {u"Development"_s, u"WebDevelopment"_s};
    entry.mimeTypes = HandledTypes(types);
    return entry;
}

// mimeapps.list with kl.desktop as the default of exactly `defaults`. Our earlier defaults
// and other defaults of those types go; every other line is kept.
QString mimeApps(const QString &old, const QStringList &defaults)
{
    // Lines outside [Default Applications] are copied unchanged. Inside it, a line is dropped when
    // its value is exactly ours or ours followed by ';', or when its key is one of `defaults`. A
    // value naming other applications beside ours, such as "x=a.desktop;kl.desktop;", is kept.
    const QString ours = QString::fromUtf16(DesktopFileName);
    QStringList kept;
    bool inDefaults = false;
    // SkipEmptyParts drops blank lines, so they do not survive the rewrite.
    for (const QString &line : old.split(u'\n', Qt::SkipEmptyParts)) {
        // Any line starting with '[' opens a new section, and only the default-applications
        // section is filtered.
        if (line.startsWith(u'[')) {
            inDefaults = line.trimmed() == DefaultAppsSection;
        } else if (inDefaults) {
            const QString key = line.section(u'=', 0, 0).trimmed();
            const QString value = line.section(u'=', 1).trimmed();
            if (value == ours || value == ours + u';' || defaults.contains(key))
                continue;
        }
        kept.append(line);
    }
    // New entries go directly below the section header. If there is no such section and there are
    // defaults, the section is appended at the end.
    qsizetype at = kept.indexOf(DefaultAppsSection);
    if (at < 0 && !defaults.isEmpty()) {
        kept.append(DefaultAppsSection);
        at = kept.size() - 1;
    }
    // The pre-increment keeps `defaults` in order: with the header at index 3, {a, b} land at 4
    // and 5.
    for (const QString &mime : defaults)
        kept.insert(++at, mime + u'=' + ours + u';');
    // An empty result stays empty rather than becoming a lone newline, so Apply can compare it
    // with the old text.
    return kept.isEmpty() ? QString() : kept.join(u'\n') + u'\n';
}

// A tool that is not on PATH is skipped silently. The run waits up to 30 seconds, and its exit
// status is ignored.
void runIfPresent(const QString &tool, const QString &folder)
{
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty())
        return;
    QProcess process;
    process.start(path, {folder});
    process.waitForFinished(30000);
}

} // namespace

// For example, extension "KLX" with no content type gives "application/x-extension-klx".
QString MimeTypeOf(const QString &ext, const QString &contentType)
{
    return contentType.isEmpty() ? u"application/x-extension-"_s + ext.toLower() : contentType;
}

QStringList HandledTypes(const TFilesOpt &types)
{
    QStringList mimes{QString::fromUtf16(ProjectMimeType)};
    for (const auto &entry : extensionTypes(types))
        mimes.append(entry.first);
    return mimes;
}

QString WorkshopProgram()
{
    return ProgramDirFile(u"kl"_s);
}

QString MimePackageFile()
{
    return dataHome() + u"/mime/packages/weboria-kl.xml"_s;
}

QString DesktopFile()
{
    return dataHome() + u"/applications/"_s + QString::fromUtf16(DesktopFileName);
}

QString MimeAppsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + u"/mimeapps.list"_s;
}

Status Apply(const TFilesOpt &types, const QString &program)
{
    // All three folders are created before anything is written, so a folder failure leaves every
    // file untouched.
    for (const QString &file : {MimePackageFile(), DesktopFile(), MimeAppsFile()}) {
        if (!QDir().mkpath(QFileInfo(file).absolutePath()))
            return Status::failure(QCoreApplication::translate("Associations", "Cannot create the folder of %1").arg(file));
    }
    // The files are written in this order, and each failure stops the later steps, so files
    // written earlier stay rewritten.
    if (Status s = TextFile::writeBytes(MimePackageFile(), mimePackage(types).toUtf8()); !s)
        return s;
    if (Status s = DesktopEntry::writeDesktopEntry(DesktopFile(), desktopEntry(types, program)); !s)
        return s;

    // Only the "open" switch makes kl.desktop the default; "menu" alone just lists the type in the
    // desktop entry.
    QStringList defaults;
    for (const TFileType &type : types.Types) {
        for (const TFileExtOpt &ext : type.Exts) {
            const QString mime = MimeTypeOf(ext.Ext, ext.ContentType);
            if (ext.OpenWithKl && !ext.Ext.isEmpty() && !defaults.contains(mime))
                defaults.append(mime);
        }
    }
    // A failed read counts as an empty file, so a missing mimeapps.list is created from scratch.
    const Result<QByteArray> old = TextFile::readBytes(MimeAppsFile());
    const QString oldText = old ? QString::fromUtf8(old.value()) : QString();
    const QString newText = mimeApps(oldText, defaults);
    // An unchanged file is not rewritten.
    if (newText != oldText) {
        if (Status s = TextFile::writeBytes(MimeAppsFile(), newText.toUtf8()); !s)
            return s;
    }
    // The caches are renewed only after every write has succeeded. Their outcome never changes the
    // returned status.
    runIfPresent(u"update-mime-database"_s, dataHome() + u"/mime"_s);
    runIfPresent(u"update-desktop-database"_s, dataHome() + u"/applications"_s);
    return {};
}

} // namespace Associations
