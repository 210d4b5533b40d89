// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/collections/PackFile.h"

#include <QString>

#include <span>

// The texts of the collections shipped with the workshop are stored in English in their files,
// which other programs and older versions read as they are. On screen, a text that is still as
// shipped is shown in the run's language; a text the user changed, and every text of a
// collection of the user's own making, is shown as stored.
namespace ShippedTexts {

inline constexpr char Context[] = "ShippedCollections";

// A shipped text and the file name of its collection ("chars.kpk"), which tells the
// translators where it comes from and keeps a user's collection from borrowing its translation.
struct ShippedText
{
    const char *source;
    const char *file;
};

// Every shipped text (written by scripts/update-collection-texts).
std::span<const ShippedText> All();

// Whether `text` is a shipped text of the collection `collectionFile` (a path or a file name).
bool IsShipped(const QString &collectionFile, const QString &text);

// `stored`, from the collection `collectionFile`, as shown to the user.
QString Shown(const QString &collectionFile, const QString &stored);

// A shipped collection as the start of a new one of the user's: its name, description, menu
// names, tool tips and captions in the run's language.
PackFile Translated(const QString &collectionFile, PackFile pack);

} // namespace ShippedTexts
