// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

// What the installer puts on the desktop and in the menu, standing in for shell links,
// Program Manager groups and Internet shortcuts.
namespace DesktopLinks {

// The suite's icon of `program`, installed beside it ("icons/hicolor/scalable/apps/
// weboria-<program>.svg"; the uninstaller "inst" takes the installer's); empty when the
// file is not there.
QString programIcon(const QString &program);
// A launcher for `program` with `arguments` and its icon, executable so that desktops
// trust it.
Status writeApplication(const QString &file, const QString &name, const QString &program,
                        const QStringList &arguments = {}, const QStringList &categories = {});
// A web link (Type=Link).
Status writeLink(const QString &file, const QString &name, const QString &url);

// A program group: its entries go into applications/<folder>/ and show in a sub-menu named
// `name` through a merge file in $XDG_CONFIG_HOME/menus/applications-merged/.
struct MenuGroup
{
    QString name;       // as shown
    QString folder;     // file-name form of the name
    QString entryDir() const;
    QString category() const;      // the category that puts an entry into the group
    QString mergeFile() const;
    QString directoryFile() const;
};
MenuGroup menuGroup(const QString &name);
Status createMenuGroup(const MenuGroup &group);
// Removes the group's folder with its entries, its merge file and its directory file.
void deleteMenuGroup(const MenuGroup &group);

} // namespace DesktopLinks
