// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "platform/TextFile.h"

#include <QByteArray>
#include <QString>

// Line ends of a user's files: a save changes only what the user changed, so every line keeps
// its own end (LF, CR LF, lone CR) and lines the user types get the file's main one.
namespace TextFile {

enum class LineEnd { Lf, CrLf, Cr };
QString lineEndText(LineEnd end);
// The most frequent line end of `text` (a tie goes to the one met first); `none` when the text
// has no line end at all.
LineEnd mainLineEnd(const QString &text, LineEnd none);
// Every line end (CR LF, LF, lone CR) made `end`.
QString withLineEnds(const QString &text, LineEnd end);

// As decodeSiteBytes and encodeSiteText, but every line end stays as the bytes or the text
// have it: what the editors use, so that a file comes back byte for byte.
SiteText decodeSiteBytesAsIs(const QByteArray &bytes);
QByteArray encodeSiteTextAsIs(const QString &text, const QByteArray &encoding, bool bom);
// Writes `text` atomically in `encoding` (with its BOM when `bom`), every line end made `end`.
Status writeSiteText(const QString &path, const QString &text, const QByteArray &encoding,
                     LineEnd end, bool bom = false);

} // namespace TextFile
