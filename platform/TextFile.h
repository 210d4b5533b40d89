// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "platform/SuiteLines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading and writing text files. All writes go to a temporary file that replaces the old
// one only when complete, so a failed save never destroys the previous file.
namespace TextFile {

// Files of the suite (projects, collections, INI files, profiles, templates, logs): read as
// UTF-8 when valid, else Windows-1251, any line end; written as UTF-8 with CR LF.
Result<QStringList> readSuiteLines(const QString &path);
// The same lines decoded one at a time, for files of many lines (projects).
Result<SuiteLines> readSuiteFileLines(const QString &path);
Status writeSuiteLines(const QString &path, const QStringList &lines);
Status writeSuiteText(const QString &path, const QString &text);   // line ends made CR LF
// The text of a suite file's bytes: a UTF-8 byte-order mark is dropped, then UTF-8 when
// valid, else Windows-1251. Line ends stay as they are.
QString decodeSuiteBytes(const QByteArray &bytes);
// `bytes` after their UTF-8 byte-order mark, if any.
QByteArrayView withoutUtf8Bom(const QByteArray &bytes);
// Lines split at any line end (CR LF, LF, lone CR); a final line end adds no empty line.
QStringList splitLines(const QString &text);

// A site file as opened in the editor: its text with every line end made CR LF, and how to
// write it back.
struct SiteText
{
    QString text;
    QByteArray encoding;   // "UTF-8", "windows-1251", "koi8-r", ...
    bool bom = false;
};
// Decoding: a byte-order mark, else UTF-8 when valid, else the charset of a <meta>
// declaration, else Windows-1251.
SiteText decodeSiteBytes(const QByteArray &bytes);
// How decodeSiteBytes reads the bytes, without decoding them: the encoding, the length of
// the byte-order mark, and whether the bytes after it are read as UTF-8 as they stand.
struct SiteEncoding
{
    QByteArray encoding;
    qsizetype bomSize = 0;
    bool utf8 = false;
};
SiteEncoding detectSiteEncoding(const QByteArray &bytes);
Result<SiteText> readSiteFile(const QString &path);
// Encodes in `encoding` (with its BOM when `bom`), line ends made CR LF.
QByteArray encodeSiteText(const QString &text, const QByteArray &encoding, bool bom);
// The charset a page declares in <meta ... charset=...> within its first 8 KB, in lower
// case, or empty.
QByteArray declaredCharset(const QByteArray &bytes);

// Any line end (CR LF, LF, lone CR) to CR LF.
QString toCrLf(const QString &text);
// Atomic write of raw bytes (AtomicFile::write); `private0600` creates the file with mode 0600.
Status writeBytes(const QString &path, const QByteArray &bytes, bool private0600 = false);
Result<QByteArray> readBytes(const QString &path);

} // namespace TextFile
