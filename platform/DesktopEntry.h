// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

// Desktop integration by the freedesktop rules: launchers (".desktop" files) in the
// applications menu and on the desktop, MIME types of the suite's files, and the default
// program of a MIME type. Everything is written under the user's own folders
// ($XDG_DATA_HOME, $XDG_CONFIG_HOME); the desktop's caches are refreshed with
// update-mime-database and update-desktop-database when they are installed.
namespace DesktopEntry {

// $XDG_DATA_HOME (default ~/.local/share), ending in '/'.
QString dataHome();
// dataHome() + "applications/", where menu entries live.
QString applicationsDir();
// The user's desktop folder (`xdg-user-dir DESKTOP`, else ~/Desktop), ending in '/'.
QString desktopDir();

// The keys of a "[Desktop Entry]" of type Application.
struct Entry
{
    QString name;
    QString genericName;       // what kind of program it is ("Web site workshop")
    QString comment;
    // Name, GenericName and Comment in further languages, by language code ("ru"): the file
    // serves every language, so all of them are written (Name[ru]=...).
    struct Localized
    {
        QString name;
        QString genericName;
        QString comment;
    };
    QMap<QString, Localized> localized;
    QString exec;              // build it with execLine()
    QString icon;              // an icon name or an absolute path
    QString workingDir;        // Path=
    QStringList mimeTypes;
    QStringList categories;
    bool terminal = false;
    bool noDisplay = false;
    QList<std::pair<QString, QString>> extra;   // further keys, e.g. "X-Weboria-Uninstall"
};

// The Exec= value that runs `program` with `arguments`, each quoted as the Desktop Entry
// rules ask, so no character of a path can reach a shell or a field code. `fieldCode`
// ("%f", "%F", "%u", "%U") is appended as it is when given.
QString execLine(const QString &program, const QStringList &arguments,
                 const QString &fieldCode = {});

// Writes `entry` to `path` (UTF-8, atomically). `executable` gives mode 0755, which desktops
// want of launchers on the desktop; else 0644.
Status writeDesktopEntry(const QString &path, const Entry &entry, bool executable = false);
// The keys of the "[Desktop Entry]" group of a file, unescaped; empty when unreadable.
QMap<QString, QString> readDesktopEntry(const QString &path);

// Removes a file; a file that is not there is no error.
Status removeFile(const QString &path);

// Menu entries: applicationsDir() + fileName ("weboria-kl.desktop").
Status registerApplication(const QString &fileName, const Entry &entry);
Status unregisterApplication(const QString &fileName);

// A MIME type of the suite ("application/x-pagekiln-project") recognised by `globs`
// ("*.klp"), written as a shared-mime-info package under dataHome() + "mime/packages/".
Status registerMimeType(const QString &type, const QString &comment, const QStringList &globs,
                        const QString &icon = {});
Status unregisterMimeType(const QString &type);
QString mimePackageFile(const QString &type);

// The default program of a MIME type, as the desktop file name in the user's
// mimeapps.list ($XDG_CONFIG_HOME/mimeapps.list); empty when none is set.
Status setDefaultApplication(const QString &mimeType, const QString &desktopFileName);
QString defaultApplication(const QString &mimeType);
Status clearDefaultApplication(const QString &mimeType);
// Removes every default of mimeapps.list that names `desktopFileName`; the others stay.
Status clearDefaultsNaming(const QString &desktopFileName);
// The program an application entry's Exec= starts (its first word, unquoted); empty when the
// file holds no Exec=.
QString entryProgram(const QString &path);

} // namespace DesktopEntry
