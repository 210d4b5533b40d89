// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

struct TDecoration;

// What a file becomes on its way to the server. Everything happens in memory: the site's
// own file is never changed and no copy is left beside it.
namespace OverProcs {

// The page with a charset declaration: "; Charset=NAME" goes into an existing
// <meta http-equiv="content-type" content="text/html"> found after the insertion point (just
// after the later of "<html>" and "<head>", or the start of a text without "<html>");
// otherwise a new such tag with a line break is inserted there. Tags are found without
// regard to case.
QString insertCharsetDeclaration(const QString &page, const QString &codePageName);

// Whether a file of this type is text (types 0..10), and a page (type 0, "HTML").
bool isTextType(int typeIndex);
bool isPageType(int typeIndex);

struct UploadBytes
{
    QByteArray bytes;
    bool changed = false;   // differs from the file on disk
    bool lossy = false;     // characters the target code page cannot hold became '?'
};

// The bytes to send for a file of `typeIndex` with the file's own `bytes`:
// - a page gets the charset declaration when the decoration's AddCharset is 2;
// - a text file is converted from the workshop's Windows-1251 into the decoration's
//   CodePage (8, 88, 111, 595, 866) when ConvertOnFtp is set; a text in another encoding
//   is taken as the characters it holds; code page 1251 sends it in Windows-1251; other
//   numbers leave the text unchanged.
// Other files (pictures, archives, ...) are sent byte for byte.
UploadBytes prepareUpload(const QByteArray &bytes, const TDecoration &decoration, int typeIndex);

// Whether prepareUpload can change a file of this type under this decoration (else the
// file is streamed from disk as it stands).
bool needsPreparation(const TDecoration &decoration, int typeIndex);

} // namespace OverProcs
