// SPDX-License-Identifier: GPL-3.0-or-later
#include "templateeditor/ShaperSetup.h"

#include "platform/Registry.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ShaperSetup {

void WriteRegistry(Registry &currentUser, const QString &ownPath)
{
    if (!currentUser.openKey(QString::fromUtf16(SdkKey), true))
        return;
    (void)currentUser.writeString(u"pathT"_s, ownPath);
    (void)currentUser.writeInteger(u"versionT"_s, 1);
    (void)currentUser.writeInteger(u"sversionT"_s, 0);
    currentUser.closeKey();
}

std::optional<QString> FindWorkshopFolder(Registry &currentUser, const QString &programDir)
{
    if (currentUser.openKeyReadOnly(QString::fromUtf16(WorkshopKey))) {
        QString path = currentUser.readString(u"Path"_s, QString());
        currentUser.closeKey();
        path.replace(u'\\', u'/');
        if (!path.isEmpty())
            return QFileInfo(path).absolutePath() + u'/';
    }
    QString folder = programDir;
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    if (!folder.isEmpty() && QFileInfo(folder + u"init/ft.ini"_s).isFile())
        return folder;
    return std::nullopt;
}

} // namespace ShaperSetup
