// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/WizardNames.h"

#include "workshop/project/ProjectNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace WizardNames {

Status checkTypedName(const QString &name, const QString &what)
{
    // The checks use the trimmed name, but the refusal quotes the name as typed.
    const QString trimmed = name.trimmed();
    // Empty, ".", "..", and anything isSingleName rejects all get the same "outside the project
    // folder" message. Every other rule comes from ProjectNames::checkNewName on the trimmed name.
    if (trimmed.isEmpty() || !ProjectNames::isSingleName(trimmed) || trimmed == u"."_s
        || trimmed == u".."_s)
        return Status::failure(
            QCoreApplication::translate("WizardNames", "%1 «%2» must not lead outside the project folder.")
                .arg(what, name));
    return ProjectNames::checkNewName(trimmed, what);
}

QString fileNameWhat() { return QCoreApplication::translate("WizardNames", "File name"); }
QString folderNameWhat() { return QCoreApplication::translate("WizardNames", "Folder name"); }
QString rootNameWhat() { return QCoreApplication::translate("WizardNames", "Root name"); }

QString rootTakenText(const QString &alias)
{
    return QCoreApplication::translate("WizardNames", "A root named \"%1\" already exists.").arg(alias);
}

QString rootNotMadeText(const QString &alias, const QString &folder)
{
    return QCoreApplication::translate("WizardNames", "Could not create the root \"%1\" in the folder %2.")
        .arg(alias, folder);
}

QString domainFirstText()
{
    return QCoreApplication::translate("WizardNames", "Define the domain information first.");
}

QString attributeText(const QString &text)
{
    // The pattern is anchored at the '&' being tested. It accepts decimal ("&#169;"), hex
    // ("&#xA9;") and named ("&amp;") references, and only when they end in ';'.
    static const QRegularExpression entity(u"^&(#[0-9]+|#[xX][0-9a-fA-F]+|[A-Za-z][A-Za-z0-9]*);"_s);
    QString out;
    out.reserve(text.size());
    // Each '&' is matched against the rest of the text. "a & b" gives "a &amp; b", "&lt;" stays as
    // it is, and "&foo" without ';' is escaped. Single quotes pass unchanged.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"')
            out += u"&quot;"_s;
        else if (c == u'<')
            out += u"&lt;"_s;
        else if (c == u'>')
            out += u"&gt;"_s;
        else if (c == u'&' && !entity.match(QStringView(text).mid(i)).hasMatch())
            out += u"&amp;"_s;
        else
            out += c;
    }
    return out;
}

bool isInside(const QString &path, const QString &folder)
{
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString cleanPath = QDir::cleanPath(path);
    // Adding '/' before the prefix test stops "/t2/a" from counting as inside "/t". The folder
    // itself is never inside itself. This is a string comparison only; the disk is not checked.
    return cleanPath.startsWith(cleanFolder + u'/') && cleanPath.size() > cleanFolder.size() + 1;
}

QString homeFolder()
{
    // QDir::homePath gives no trailing slash, so one is added.
    return QDir::homePath() + u'/';
}

} // namespace WizardNames
