// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/publishing/FtpListing.h"

#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace FtpListing {

namespace {

// Trailing '\r' is stripped so CRLF and LF bodies read alike. Blank lines are dropped, so an empty
// body is an empty listing.
QList<QByteArray> lines(const QByteArray &body)
{
    QList<QByteArray> out;
    for (QByteArray line : body.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            out << line;
    }
    return out;
}

Status unreadable(const QByteArray &line)
{
    // Only the line's first 200 bytes are quoted.
    return Status::failure(QCoreApplication::translate("FtpListing", "The server's listing has a line that cannot be read: \"%1\".")
                               .arg(TextFile::decodeSuiteBytes(line.left(200))));
}

} // namespace

bool unsafeName(const QString &name)
{
    // Rejects any name that could point anywhere other than an entry of the listed folder.
    if (name.isEmpty() || name == u"."_s || name == u".."_s)
        return true;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    return false;
}

Result<QList<Entry>> parseMlsd(const QByteArray &body)
{
    QList<Entry> entries;
    for (const QByteArray &line : lines(body)) {
        // Facts end at the first "; " and the rest is the name, so names with spaces or semicolons
        // stay whole.
        const qsizetype gap = line.indexOf("; ");
        if (gap < 0)
            return unreadable(line);
        Entry entry;
        entry.name = TextFile::decodeSuiteBytes(line.mid(gap + 2));
        QByteArray type;
        for (const QByteArray &fact : line.left(gap).split(';')) {
            const qsizetype eq = fact.indexOf('=');
            // Pieces without '=' or with an empty key are skipped, including the empty piece after
            // a trailing ';'.
            if (eq <= 0)
                continue;
            const QByteArray key = fact.left(eq).toLower(), value = fact.mid(eq + 1);
            if (key == "type")
                type = value.toLower();
            else if (key == "size")
                entry.size = value.toLongLong();
            else if (key == "modify")
                entry.modify = QString::fromLatin1(value.left(14));
        }
        if (type == "cdir" || type == "pdir")
            continue;
        // A line without a type fails the whole listing. Every type other than "dir" is taken as a
        // file.
        if (type.isEmpty())
            return unreadable(line);
        entry.folder = type == "dir";
        entries << entry;
    }
    return entries;
}

Result<QList<Entry>> parseList(const QByteArray &body)
{
    // Permissions, links, owner, group, size, three date fields, then the name as it stands.
    static const QRegularExpression unixLine(
        u"^([-dlpscb])[-rwxsStT+.@]{9,10}\\s+\\d+\\s+\\S+\\s+(?:\\S+\\s+)?(\\d+)\\s+(\\S+\\s+\\S+\\s+\\S+)\\s(.+)$"_s);
    QList<Entry> entries;
    for (const QByteArray &line : lines(body)) {
        const QString text = TextFile::decodeSuiteBytes(line);
        if (text.startsWith(u"total "_s))
            continue;
        const QRegularExpressionMatch m = unixLine.match(text);
        if (!m.hasMatch())
            return unreadable(line);
        Entry entry;
        entry.folder = m.captured(1) == u"d"_s;
        entry.size = m.captured(2).toLongLong();
        entry.modify = m.captured(3);
        entry.name = m.captured(4);
        // For a link "a -> b" the name is "a"; its folder flag stays false.
        if (m.captured(1) == u"l"_s)
            entry.name = entry.name.section(u" -> "_s, 0, 0);
        // Each "." and ".." entry is dropped here; an unmatched line fails the whole listing.
        if (entry.name == u"."_s || entry.name == u".."_s)
            continue;
        entries << entry;
    }
    return entries;
}

} // namespace FtpListing
