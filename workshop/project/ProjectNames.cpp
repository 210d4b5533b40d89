// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/project/ProjectNames.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace ProjectNames {

bool holdsLineBreak(const QString &name)
{
    return name.contains(u'\n') || name.contains(u'\r');
}

Status checkNewName(const QString &name, const QString &what)
{
    if (holdsLineBreak(name))
        return Status::failure(QCoreApplication::translate("ProjectNames", "%1 \"%2\" contains a line break, which a project cannot hold.")
                                   .arg(what, QString(name).replace(u'\n', u' ').replace(u'\r', u' ')));
    return {};
}

bool isSingleName(const QString &name)
{
    if (name == u"." || name == u"..")
        return false;
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
        return false;
    // "C:name" is relative to a drive's current folder on the system that wrote the file.
    if (name.size() >= 2 && name.at(1) == u':' && name.at(0).isLetter() && name.at(0).unicode() < 128)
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

} // namespace ProjectNames
