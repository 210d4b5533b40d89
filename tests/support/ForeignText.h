// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/UiLanguage.h"

#include <QString>
#include <QStringList>

namespace TestSupport {

// Whether `text` is written, in part, in the other language than `language`.
// English: any Cyrillic letter. Russian: a Latin word of three letters or more that is not an
// abbreviation in capitals (HTML, FTP), a file name, a tag, a product name or one of `allowed`
// (names, charset names, examples shown on purpose).
bool isForeignText(const QString &text, UiLanguage language, const QStringList &allowed = {});

} // namespace TestSupport
