// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/DesktopLinks.h"

#include "platform/DesktopEntry.h"
#include "platform/TextFile.h"
#include "setup/FileOper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace DesktopLinks {

namespace {

QString configHome()
{
    const QString value = qEnvironmentVariable("XDG_CONFIG_HOME");
    return QDir::isAbsolutePath(value) ? value : QDir::homePath() + u"/.config"_s;
}

// Names and addresses are one line; a break in them would start a new key.
QString oneLine(QString value)
{
    return value.replace(u'\\', u"\\\\"_s).replace(u'\n', u"\\n"_s).replace(u'\r', u"\\r"_s);
}

Status writeFile(const QString &file, const QStringList &lines)
{
    // Parent folders are created before writing, and the text ends with a newline after the last
    // line.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return TextFile::writeBytes(file, (lines.join(u'\n') + u'\n').toUtf8());
}

} // namespace

QString programIcon(const QString &program)
{
    const QFileInfo info(program);
    // For example, /opt/w/inst looks for /opt/w/icons/hicolor/scalable/apps/weboria-setwell.svg.
    const QString base = info.fileName() == u"inst"_s ? u"setwell"_s : info.fileName();
    const QString icon = info.absolutePath() + u"/icons/hicolor/scalable/apps/weboria-"_s + base + u".svg"_s;
    return QFileInfo::exists(icon) ? icon : QString();
}

Status writeApplication(const QString &file, const QString &name, const QString &program,
                        const QStringList &arguments, const QStringList &categories)
{
    DesktopEntry::Entry entry;
    entry.name = name;
    entry.icon = programIcon(program);
    entry.exec = DesktopEntry::execLine(program, arguments);
    // The launcher starts in the program's own folder.
    entry.workingDir = QFileInfo(program).absolutePath();
    entry.categories = categories;
    QDir().mkpath(QFileInfo(file).absolutePath());
    return DesktopEntry::writeDesktopEntry(file, entry, true);
}

Status writeLink(const QString &file, const QString &name, const QString &url)
{
    return writeFile(file, {u"[Desktop Entry]"_s, u"Type=Link"_s, u"Name="_s + oneLine(name),
                            u"URL="_s + oneLine(url)});
}

QString MenuGroup::entryDir() const
{
    return DesktopEntry::applicationsDir() + folder;
}

QString MenuGroup::category() const
{
    // Spaces become dashes and the X- prefix marks a non-standard category; folder "My Tools"
    // gives "X-My-Tools".
    return u"X-"_s + QString(folder).replace(u' ', u'-');
}

QString MenuGroup::mergeFile() const
{
    return configHome() + u"/menus/applications-merged/"_s + folder + u".menu"_s;
}

QString MenuGroup::directoryFile() const
{
    return DesktopEntry::dataHome() + u"desktop-directories/"_s + folder + u".directory"_s;
}

MenuGroup menuGroup(const QString &name)
{
    // The folder is the sanitized name, or "Programs" when nothing usable is left; "A/B" gives
    // folder "A_B".
    return {name, sanitizeFileName(name, u"Programs"_s)};
}

Status createMenuGroup(const MenuGroup &group)
{
    // Order matters: first the folder for entries, then the .directory file the merge file names,
    // then the merge file that makes the sub-menu appear. Each step stops the rest on failure.
    if (!QDir().mkpath(group.entryDir()))
        return Status::failure(QCoreApplication::translate("DesktopLinks", "Cannot create folder %1").arg(group.entryDir()));
    Status directory = writeFile(group.directoryFile(), {u"[Desktop Entry]"_s, u"Type=Directory"_s,
                                                         u"Name="_s + oneLine(group.name)});
    if (!directory)
        return directory;
    const QString directoryName = QFileInfo(group.directoryFile()).fileName();
    // The merge file adds a sub-menu under Applications that takes every entry carrying the
    // group's category. Names are HTML-escaped because the file is XML.
    return writeFile(group.mergeFile(),
                     {u"<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\""_s,
                      u" \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">"_s,
                      u"<Menu>"_s, u"  <Name>Applications</Name>"_s, u"  <Menu>"_s,
                      u"    <Name>"_s + group.name.toHtmlEscaped() + u"</Name>"_s,
                      u"    <Directory>"_s + directoryName.toHtmlEscaped() + u"</Directory>"_s,
                      u"    <Include><Category>"_s + group.category().toHtmlEscaped()
                          + u"</Category></Include>"_s,
                      u"  </Menu>"_s, u"</Menu>"_s});
}

void deleteMenuGroup(const MenuGroup &group)
{
    // Each removal is tried whatever the others did, and no outcome is reported.
    QDir(group.entryDir()).removeRecursively();
    QFile::remove(group.mergeFile());
    QFile::remove(group.directoryFile());
}

} // namespace DesktopLinks
