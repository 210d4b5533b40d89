// SPDX-License-Identifier: GPL-3.0-or-later
#include "collectioneditor/BundlerSetup.h"

#include "platform/DesktopEntry.h"
#include "platform/Registry.h"
#include "platform/SuiteSettings.h"

using namespace Qt::StringLiterals;

namespace BundlerSetup {

// Records the collection editor with the desktop when it starts. WriteRegistry stores the
// program's path and the default version values under the Tools key of the current user's
// registry. RegisterPackageType registers the package MIME type and a desktop entry that opens
// matching files with this program. Neither function reports a failure to its caller.
void WriteRegistry(Registry &currentUser, const QString &ownPath)
{
    using namespace SuiteSettings;
    // If the key cannot be opened, nothing is written and closeKey is not called.
    if (!currentUser.openKey(Tools.path(), true))
        return;
    (void)WriteKey(currentUser, CollectionEditorPath, ownPath);
    (void)WriteKey(currentUser, CollectionEditorVersion, CollectionEditorVersion.Default);
    (void)WriteKey(currentUser, CollectionEditorSubVersion, CollectionEditorSubVersion.Default);
    currentUser.closeKey();
}

void RegisterPackageType(const QString &ownPath)
{
    const QString mime = QString::fromUtf16(PackageMimeType);
    (void)DesktopEntry::registerMimeType(mime, QString::fromUtf16(PackageTypeName), {u"*.kpk"_s});
    DesktopEntry::Entry entry;
    entry.name = u"Tarvo Package Editor"_s;
    entry.genericName = u"Collection editor"_s;
    entry.comment = u"Makes and edits the component collections of the workshop"_s;
    // One file serves both languages; the product name stays as it is.
    entry.localized.insert(u"ru"_s, {entry.name, u"Редактор коллекций"_s,
                                     u"Создание и правка коллекций компонентов мастерской"_s});
    entry.exec = DesktopEntry::execLine(ownPath, {}, u"%f"_s);
    entry.icon = u"applications-development"_s;
    entry.mimeTypes = {mime};
    entry.categories = {u"Development"_s, u"WebDevelopment"_s};
    const QString desktopFile = QString::fromUtf16(DesktopFileName);
    // The type's default program is set only when the desktop entry itself was registered, so the
    // default never names an entry that failed to be written.
    if (DesktopEntry::registerApplication(desktopFile, entry))
        (void)DesktopEntry::setDefaultApplication(mime, desktopFile);
}

} // namespace BundlerSetup
