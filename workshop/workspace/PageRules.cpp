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

TagInsertion composeTagPair(QString open, QString close, const QString &selection,
                            int stepBack, int kind, bool xhtml, bool lowercase)
{
    if (xhtml) {
        if (kind == 1) {
            kind = 2;
        } else if (kind == 0 && !open.isEmpty()) {
            open.chop(1);
            open += u" />"_s;
        }
    }
    if (lowercase) {
        open = TagsToLower(open);
        close = TagsToLower(close);
    }
    TagInsertion result;
    if (kind == 0 || (kind == 1 && selection.isEmpty())) {
        result.text = open + selection;
        close.clear();
    } else {
        result.text = open + selection + close;
    }
    if (close.isEmpty() || !selection.isEmpty())
        return result;
    if (close.startsWith(u'\r') || close.startsWith(u'\n')) {
        result.caret = TagInsertion::Caret::EndOfLineAbove;
    } else {
        result.caret = TagInsertion::Caret::Left;
        result.left = stepBack > 0 ? stepBack : int(close.size());
    }
    return result;
}

} // namespace PageRules
