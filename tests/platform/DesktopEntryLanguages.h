// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace TestSupport {

// What is wrong with the texts of a program's menu entry (the keys of its "[Desktop Entry]"):
// Name, GenericName and Comment must be there in English, with no Cyrillic, and beside them
// in Russian; a Russian GenericName and Comment are Cyrillic (the Name may be the product's).
inline QStringList desktopEntryLanguageFaults(const QMap<QString, QString> &keys)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\u0400-\u04FF]"));
    QStringList faults;
    for (const QString &key : {QStringLiteral("Name"), QStringLiteral("GenericName"), QStringLiteral("Comment")}) {
        const QString english = keys.value(key);
        const QString russian = keys.value(key + QStringLiteral("[ru]"));
        if (english.isEmpty() || english.contains(cyrillic))
            faults << key + QLatin1Char('=') + english;
        if (russian.isEmpty() || (key != QStringLiteral("Name") && !russian.contains(cyrillic)))
            faults << key + QStringLiteral("[ru]=") + russian;
    }
    return faults;
}

} // namespace TestSupport
