// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/collections/ShippedTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace ShippedTexts {

namespace {

// Joins a data file key and a text with a newline, so one text shipped in two files gets two
// separate entries and a file of the user's never matches a shipped one.
QString key(const QString &file, const QString &text)
{
    return file + QChar(u'\n') + text;
}

const ShippedText *find(const QString &file, const QString &text)
{
    // Built once, on the first lookup, from All(); if a file lists the same source twice,
    // QHash::insert keeps the later entry.
    static const QHash<QString, const ShippedText *> index = [] {
        QHash<QString, const ShippedText *> built;
        for (const ShippedText &shipped : All())
            built.insert(key(QString::fromUtf8(shipped.file), QString::fromUtf8(shipped.source)), &shipped);
        return built;
    }();
    // Only white space around the text is ignored: "  Untitled \n" is looked up as "Untitled". A
    // blank text is never shipped.
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? nullptr : index.value(key(file, trimmed));
}

} // namespace

QString CollectionKey(const QString &collectionFile)
{
    // Only the file name counts: "C:/any/folder/chars.kpk" gives "packages/chars.kpk".
    return QStringLiteral("packages/") + QFileInfo(collectionFile).fileName();
}

QString TemplateKey(const QString &descriptionFile)
{
    const QFileInfo info(descriptionFile);
    // The parent folder's name and the file name: "x/templates/letter/desc.txt" gives
    // "templates/letter/desc.txt".
    return QStringLiteral("templates/") + info.dir().dirName() + u'/' + info.fileName();
}

bool IsShipped(const QString &key, const QString &text)
{
    return find(key, text) != nullptr;
}

QString Shown(const QString &key, const QString &stored)
{
    // QCoreApplication::translate returns the source itself when no translation is loaded, which
    // the comparison below relies on.
    const ShippedText *shipped = find(key, stored);
    if (!shipped)
        return stored;
    // Untranslated (the English run): the stored text, white space and all.
    const QString translated = QCoreApplication::translate(Context, shipped->source, shipped->file);
    return translated == QString::fromUtf8(shipped->source) ? stored : translated;
}

QString ShownInCollection(const QString &collectionFile, const QString &stored)
{
    return Shown(CollectionKey(collectionFile), stored);
}

PackFile Translated(const QString &collectionFile, PackFile pack)
{
    // Only these five kinds of text are translated; every other field keeps its stored value.
    for (QString *text : {&pack.Name, &pack.Description})
        *text = ShownInCollection(collectionFile, *text);
    for (PackComponent &component : pack.components)
        for (QString *text : {&component.ShortName, &component.LongName, &component.Caption})
            *text = ShownInCollection(collectionFile, *text);
    return pack;
}

} // namespace ShippedTexts
