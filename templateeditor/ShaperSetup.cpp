// SPDX-License-Identifier: GPL-3.0-or-later
#include "templateeditor/ShaperSetup.h"

#include "platform/Registry.h"
#include "platform/SuiteSettings.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ShaperSetup {

void WriteRegistry(Registry &currentUser, const QString &ownPath)
{
    using namespace SuiteSettings;
    // The Tools key is created when missing; if it cannot be opened, nothing is written.
    if (!currentUser.openKey(Tools.path(), true))
        return;
    (void)WriteKey(currentUser, TemplateEditorPath, ownPath);
    (void)WriteKey(currentUser, TemplateEditorVersion, TemplateEditorVersion.Default);
    (void)WriteKey(currentUser, TemplateEditorSubVersion, TemplateEditorSubVersion.Default);
    // The key is closed after all three writes, whether or not each one succeeded.
    currentUser.closeKey();
}

std::optional<QString> FindWorkshopFolder(Registry &currentUser, const QString &programDir)
{
    if (currentUser.openKeyReadOnly(SuiteSettings::Workshop.path())) {
        QString path = ReadKey(currentUser, SuiteSettings::WorkshopPath);
        currentUser.closeKey();
        // Backslashes become slashes so QFileInfo splits a path stored with them; for example,
        // \opt\suite\ws gives /opt/suite/.
        path.replace(u'\\', u'/');
        // An empty Path, or a missing Workshop key, falls through to the programDir check.
        if (!path.isEmpty())
            return QFileInfo(path).absolutePath() + u'/';
    }
    QString folder = programDir;
    // For example, /opt/suite becomes /opt/suite/ before init/ft.ini is looked for inside it.
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    if (!folder.isEmpty() && QFileInfo(folder + u"init/ft.ini"_s).isFile())
        return folder;
    return std::nullopt;
}

} // namespace ShaperSetup
