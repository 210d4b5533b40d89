// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/collections/PackFile.h"

#include <QString>

#include <span>

// The texts of the data shipped with the suite (collections, template descriptions, sample
// texts) are stored in English in their files, which other programs and older versions read
// as they are. On screen, a text that is still as shipped is shown in the run's language; a
// text the user changed, and every text of a file of the user's own making, is shown as stored.
namespace ShippedTexts {

inline constexpr char Context[] = "ShippedData";

// A shipped text and the file it comes from, relative to the suite's data folder
// ("packages/chars.kpk"): it tells the translators where the text is used and keeps a file
// of the user's from borrowing a translation.
struct ShippedText
{
    const char *source;
    const char *file;
};

// Every shipped text (written by scripts/update-shipped-texts).
std::span<const ShippedText> All();

// The data file a text is looked up under: a collection by its file name, a template
// description by its type folder and file name, anything else as given.
QString CollectionKey(const QString &collectionFile);
QString TemplateKey(const QString &descriptionFile);

// Whether `text` is a shipped text of the data file `key`.
bool IsShipped(const QString &key, const QString &text);

// `stored`, from the data file `key`, as shown to the user (white space around it aside, it
// must be the shipped text to be translated).
QString Shown(const QString &key, const QString &stored);

// A text of the collection `collectionFile` as shown to the user.
QString ShownInCollection(const QString &collectionFile, const QString &stored);

// A shipped collection as the start of a new one of the user's: its name, description, menu
// names, tool tips and captions in the run's language.
PackFile Translated(const QString &collectionFile, PackFile pack);

} // namespace ShippedTexts
