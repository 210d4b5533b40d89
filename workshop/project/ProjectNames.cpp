// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/project/ProjectNames.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ProjectNames {

bool holdsLineBreak(const QString &name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c == u'\n' || c == u'\r'; });
}

// A default Status means accepted. Line breaks in the quoted name become spaces so the message
// itself stays on one line.
Status checkNewName(const QString &name, const QString &what)
{
    if (holdsLineBreak(name))
        return Status::failure(QCoreApplication::translate("ProjectNames", "%1 \"%2\" contains a line break, which a project cannot hold.")
                                   .arg(what, QString(name).replace(u'\n', u' ').replace(u'\r', u' ')));
    return {};
}

// Empty passes the loop and both tests. The drive test needs an ASCII letter then ':', so "C:x"
// and "x:" are refused while "ab:c" passes.
bool isSingleName(QStringView name)
{
    if (name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() == 0)
            return false;
    }
    // "C:name" is relative to a drive's current folder on the system that wrote the file.
    if (name.size() >= 2 && name[1] == u':' && name[0].isLetter() && name[0].unicode() < 128)
        return false;
    return true;
}

QString toLocalSeparators(QString path) { return path.replace(u'\\', u'/'); }

QString withTrailingSlash(const QString &text)
{
    if (text.isEmpty() || text.endsWith(u'/'))
        return text;
    return text + u'/';
}

QString unitPath(QStringView base, QStringView dir, QStringView subDir, QStringView name)
{
    const QStringView folders[] = {base, dir, subDir};
    qsizetype size = name.size();
    for (QStringView folder : folders)
        size += folder.size() + 1;
    QString path(size, Qt::Uninitialized);
    QChar *out = path.data();
    for (QStringView folder : folders) {
        out = std::copy(folder.begin(), folder.end(), out);
        if (!folder.isEmpty() && !folder.endsWith(u'/'))
            *out++ = u'/';
    }
    out = std::copy(name.begin(), name.end(), out);
    path.truncate(out - path.constData());
    return path;
}

} // namespace ProjectNames
