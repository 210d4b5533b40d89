// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/PageRules.h"

#include "text/tarvoStr.h"

#include <QCoreApplication>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace PageRules {

namespace {
QString text(const char *source)
{
    // The "PageRules" context must match the QT_TRANSLATE_NOOP markers below; otherwise the lookup
    // misses the translations and returns the English source.
    return QCoreApplication::translate("PageRules", source);
}
} // namespace

QString pageLimitMessage()
{
    // MaxPages is filled into %1, so the message always states the same limit as the constant.
    return text(QT_TRANSLATE_NOOP("PageRules", "Cannot create more than %1 pages.")).arg(MaxPages);
}

QString newPageError() { return text(QT_TRANSLATE_NOOP("PageRules", "Error creating a new page!")); }

QString loadError(const QString &fileName)
{
    return text(QT_TRANSLATE_NOOP("PageRules", "Error loading the file %1")).arg(fileName);
}

QString saveError(const QString &fileName)
{
    return text(QT_TRANSLATE_NOOP("PageRules", "Error saving the file %1")).arg(fileName);
}

QString saveChangesQuestion() { return text(QT_TRANSLATE_NOOP("PageRules", "Save the changes?")); }
QString modifiedMark() { return text(QT_TRANSLATE_NOOP("PageRules", "Modified")); }
QString insertMode() { return text(QT_TRANSLATE_NOOP("PageRules", "Insert")); }
QString overwriteMode() { return text(QT_TRANSLATE_NOOP("PageRules", "Overwrite")); }

QString saveFileQuestion(const QString &fileName)
{
    return text(QT_TRANSLATE_NOOP("PageRules", "Save the changes to the file %1?")).arg(fileName);
}

QString changedOutsideQuestion(const QString &fileName)
{
    return text(QT_TRANSLATE_NOOP("PageRules", "%1 was changed by another program!\nReload this file?")).arg(fileName);
}

double nowDays()
{
    // Local current time in the same day-count scale that fileDateOrMax returns, so the two can be
    // compared directly.
    return DateTimeToDays(QDateTime::currentDateTime());
}

double fileDateOrMax(const QString &path)
{
    return FileDateOrMax(path);
}

bool isChangedOutside(double fileDays, double checkStamp)
{
    // The comparison is strict, and the tolerance of 0.00002 days is about 1.7 seconds: with stamp
    // 45000.5, a file at 45000.50001 gives 45000.49999, which is not changed, while a file at
    // 45000.50003 gives 45000.50001, which is changed; a missing file's maximum date always counts
    // as changed.
    return fileDays - ChangeTolerance > checkStamp;
}

int highlighterForType(int fileType)
{
    // Type indexes 0..9 map to the same highlighter number, so the file-type table's order must
    // follow the highlighter order.
    return fileType >= 0 && fileType <= 9 ? fileType : -1;
}

int highlighterForExtension(const QList<QStringList> &fileTypeExtensions,
                            const QString &extension)
{
    QString ext = extension.toLower();
    // Only one leading dot is removed, so ".HTM" is looked up as "htm".
    if (ext.startsWith(u'.'))
        ext.remove(0, 1);
    if (ext.isEmpty())
        return -1;
    // Types are scanned in table order, so an extension listed twice belongs to the first type; a
    // match at index 10 or beyond still gives -1.
    for (int type = 0; type < fileTypeExtensions.size(); ++type) {
        if (fileTypeExtensions.at(type).contains(ext))
            return highlighterForType(type);
    }
    return -1;
}

bool isProjectFileName(const QString &fileName)
{
    // The check is a case-insensitive suffix test, so "site.KLP" counts and "site.klp.bak" does
    // not.
    return fileName.endsWith(u".klp"_s, Qt::CaseInsensitive);
}

} // namespace PageRules
