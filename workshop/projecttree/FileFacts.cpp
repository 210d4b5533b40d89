// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/projecttree/FileFacts.h"

#include "workshop/project/klPclasses.h"

#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace FileFacts {

QString LoadingTimeText(qint64 size, int rate, int delayMs)
{
    // Hours and minutes come from the rounded total, seconds from the unrounded one. Example:
    // 10000 bytes at 2000 B/s with 300 ms gives t = 5.3 and "5.3 s." (the decimal sign follows the
    // locale). t = 64.4 gives m = 1 and "1 m. 4 s. ". t = 59.6 rounds to 60, so m = 1 and s =
    // -0.4, shown as "1 m. 0 s. ". With hours, the seconds are left out.
    const double t = double(size) / rate + delayMs / 1000.0;
    const qint64 whole = qRound64(t);
    const qint64 h = whole / 3600;
    const qint64 m = whole / 60 - 60 * h;
    const double s = t - 3600.0 * double(h) - 60.0 * double(m);
    QString text;
    if (h > 0)
        text += QString::number(h) + u" h. "_s;
    if (m > 0)
        text += QString::number(m) + u" m. "_s;
    if (h == 0) {
        if (m == 0)
            text += QLocale().toString(s, 'f', 1) + u" s."_s;
        else
            text += QString::number(qRound64(s)) + u" s. "_s;
    }
    return text;
}

namespace {

// The value of the src attribute starting at `from`: quoted up to its closing quote, bare
// up to a blank or the end of the tag.
QString srcValue(const QString &text, qsizetype from)
{
    qsizetype i = from;
    // Characters with codes 1 to 20 after "src=" are skipped; a space (code 32) is not.
    while (i < text.size() && text.at(i).unicode() >= 1 && text.at(i).unicode() <= 20)
        ++i;
    if (i < text.size() && (text.at(i) == u'"' || text.at(i) == u'\'')) {
        const QChar quote = text.at(i);
        const qsizetype end = text.indexOf(quote, i + 1);
        // A quote with no closing quote gives an empty value, which the caller skips.
        return end < 0 ? QString() : text.mid(i + 1, end - i - 1);
    }
    qsizetype end = i;
    while (end < text.size() && !text.at(end).isSpace() && text.at(end) != u'>')
        ++end;
    return text.mid(i, end - i);
}

} // namespace

Result<qint64> SizeWithObjects(const QString &pagePath)
{
    QFile file(pagePath);
    if (!file.open(QIODevice::ReadOnly))
        return Result<qint64>::failure(QCoreApplication::translate("FileFacts", "Cannot count the size of \"%1\" with its pictures: %2")
                                           .arg(pagePath, file.errorString()));
    // The text is read as Latin-1 and lowered, so "<IMG SRC=" and "<img src=" match alike. The
    // picture names are lowered with it.
    const QString text = QString::fromLatin1(file.readAll()).toLower();
    const QString folder = QFileInfo(pagePath).path() + u'/';
    qint64 total = QFileInfo(pagePath).size();
    QSet<QString> counted;
    for (qsizetype tag = text.indexOf(u"<img"_s); tag >= 0; tag = text.indexOf(u"<img"_s, tag + 4)) {
        // The search for "src=" runs from the tag onward through the rest of the text. When none
        // remains, no later tag can have one, so the loop stops.
        const qsizetype src = text.indexOf(u"src="_s, tag);
        if (src < 0)
            break;
        QString value = srcValue(text, src + 4).replace(u'\\', u'/');
        // Leading "../" parts are stripped only from values holding a '/'. For example,
        // "../pics/a.gif" becomes "pics/a.gif", looked up in the page's own folder.
        if (value.contains(u'/')) {
            while (value.startsWith(u"../"_s))
                value.remove(0, 3);
        }
        if (value.isEmpty())
            continue;
        // The absolute path is the key, so a picture named by several tags counts once. A name
        // that is not a file adds 0.
        const QString picture = QFileInfo(folder + value).absoluteFilePath();
        if (!counted.contains(picture)) {
            counted.insert(picture);
            total += QFileInfo(picture).isFile() ? QFileInfo(picture).size() : 0;
        }
    }
    return total;
}

TDateTime DiskTime(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? DayCount::fromDateTime(info.lastModified()) : 0;
}

bool DatesDiffer(const TUnit &unit)
{
    // The gap is taken in either direction. A missing file gives disk time 0, which differs from
    // any stamped unit.
    return std::abs(unit.Modified - DiskTime(unit.Path)) > 0.0001;
}

bool FixDates(TUnit &unit)
{
    const TDateTime disk = DiskTime(unit.Path);
    // Only a later unit date is written to disk. Opening the file read-write is needed for
    // setFileTime, and the unit keeps its date.
    if (unit.Modified > disk) {
        QFile file(unit.Path);
        return file.open(QIODevice::ReadWrite)
               && file.setFileTime(DayCount::toDateTime(unit.Modified),
                                   QFileDevice::FileModificationTime);
    }
    // An earlier or equal unit date takes the disk time, 0 when the file is gone.
    unit.Modified = disk;
    return true;
}

} // namespace FileFacts
