// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/collections/ShippedTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

namespace ShippedTexts {

namespace {

QString key(const QString &fileName, const QString &text)
{
    return fileName + QChar(u'\n') + text;
}

const ShippedText *find(const QString &collectionFile, const QString &text)
{
    static const QHash<QString, const ShippedText *> index = [] {
        QHash<QString, const ShippedText *> built;
        for (const ShippedText &shipped : All())
            built.insert(key(QString::fromUtf8(shipped.file), QString::fromUtf8(shipped.source)), &shipped);
        return built;
    }();
    if (text.isEmpty())
        return nullptr;
    return index.value(key(QFileInfo(collectionFile).fileName(), text));
}

} // namespace

bool IsShipped(const QString &collectionFile, const QString &text)
{
    return find(collectionFile, text) != nullptr;
}

QString Shown(const QString &collectionFile, const QString &stored)
{
    const ShippedText *shipped = find(collectionFile, stored);
    return shipped ? QCoreApplication::translate(Context, shipped->source, shipped->file) : stored;
}

PackFile Translated(const QString &collectionFile, PackFile pack)
{
    for (QString *text : {&pack.Name, &pack.Description})
        *text = Shown(collectionFile, *text);
    for (PackComponent &component : pack.components)
        for (QString *text : {&component.ShortName, &component.LongName, &component.Caption})
            *text = Shown(collectionFile, *text);
    return pack;
}

} // namespace ShippedTexts
