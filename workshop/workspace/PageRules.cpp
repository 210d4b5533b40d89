// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/PageRules.h"

#include "text/tarvoStr.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace PageRules {

QString pageLimitMessage()
{
    return u"Невозможно создать более "_s + QString::number(MaxPages) + u" "_s + u"страниц"_s
           + u"."_s;
}

QString saveFileQuestion(const QString &fileName)
{
    return u"Сохранить изменения в файл "_s + fileName + u"?"_s;
}

QString changedOutsideQuestion(const QString &fileName)
{
    return fileName + u" изменен внешней программой!\nПерегрузить этот файл?"_s;
}

double nowDays()
{
    return DateTimeToDays(QDateTime::currentDateTime());
}

double fileDateOrMax(const QString &path)
{
    return FileDateOrMax(path);
}

bool isChangedOutside(double fileDays, double checkStamp)
{
    return fileDays - ChangeTolerance > checkStamp;
}

int highlighterForType(int fileType)
{
    return fileType >= 0 && fileType <= 9 ? fileType : -1;
}

int highlighterForExtension(const QList<QStringList> &fileTypeExtensions,
                            const QString &extension)
{
    QString ext = extension.toLower();
    if (ext.startsWith(u'.'))
        ext.remove(0, 1);
    if (ext.isEmpty())
        return -1;
    for (int type = 0; type < fileTypeExtensions.size(); ++type) {
        if (fileTypeExtensions.at(type).contains(ext))
            return highlighterForType(type);
    }
    return -1;
}

bool isProjectFileName(const QString &fileName)
{
    return fileName.endsWith(u".klp"_s, Qt::CaseInsensitive);
}

} // namespace PageRules
