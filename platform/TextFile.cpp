// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextFile.h"

#include "platform/AtomicFile.h"
#include "platform/Charsets.h"
#include "platform/LineEnds.h"
#include "platform/LineSplit.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace TextFile {

namespace {

// Bytes at the start of a page searched for a <meta> charset declaration.
constexpr qsizetype MetaScanLimit = 8192;

struct Bom
{
    QByteArrayView bytes;
    const char *encoding;
};

// Longest first: the UTF-32LE mark begins with the UTF-16LE one.
constexpr Bom Boms[] = {
    {QByteArrayView("\xFF\xFE\x00\x00", 4), "UTF-32LE"},
    {QByteArrayView("\x00\x00\xFE\xFF", 4), "UTF-32BE"},
    {QByteArrayView("\xEF\xBB\xBF", 3), "UTF-8"},
    {QByteArrayView("\xFF\xFE", 2), "UTF-16LE"},
    {QByteArrayView("\xFE\xFF", 2), "UTF-16BE"},
};

// Names match without case; a bare "UTF-16" or "UTF-32" gets the little-endian mark by its index
// in Boms, so reordering the table changes these; an unknown name gives no mark.
QByteArrayView bomFor(const QByteArray &encoding)
{
    for (const Bom &bom : Boms) {
        if (encoding.compare(bom.encoding, Qt::CaseInsensitive) == 0)
            return bom.bytes;
    }
    if (encoding.compare("UTF-16", Qt::CaseInsensitive) == 0)
        return Boms[3].bytes;
    if (encoding.compare("UTF-32", Qt::CaseInsensitive) == 0)
        return Boms[0].bytes;
    return {};
}

// Charsets whose bytes agree with ASCII, so a declaration of one can describe ASCII bytes.
bool isAsciiCompatible(const QByteArray &charset)
{
    const QByteArray name = charset.toLower();
    // Any name beginning utf-16 or utf-32, or utf16 or utf32 alone, is treated as wide; every
    // other name counts as compatible.
    return !name.startsWith("utf-16") && !name.startsWith("utf-32") && name != "utf16"
           && name != "utf32";
}

bool isCharsetChar(char c)
{
    // Stops the charset token at quotes, spaces, semicolons and slashes.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
           || c == '_' || c == '.' || c == ':';
}

} // namespace

QString toCrLf(const QString &text)
{
    return withLineEnds(text, LineEnd::CrLf);
}

QString lineEndText(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf: return u"\n"_s;
    case LineEnd::Cr: return u"\r"_s;
    case LineEnd::CrLf: break;
    }
    // CR LF, and any value not named above, end up here.
    return u"\r\n"_s;
}

QString withLineEnds(const QString &text, LineEnd end)
{
    const QString ending = lineEndText(end);
    QString result;
    // Room for about one added character per 32, the growth when LF or CR ends become CR LF.
    result.reserve(text.size() + text.size() / 32 + 2);
    forEachLine(text, [&](const QChar *line, qsizetype length, bool broken) {
        result.append(line, length);
        // Only a line that had an end gets one, so a text without a final line end still has none.
        if (broken)
            result.append(ending);
    });
    return result;
}

LineEnd mainLineEnd(const QString &text, LineEnd none)
{
    qsizetype counts[3] = {0, 0, 0};
    // 3 is later than any real order, which runs 0 to 2.
    int firstSeen[3] = {3, 3, 3};
    int order = 0;
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        int kind = -1;
        if (p[i] == u'\n') {
            kind = int(LineEnd::Lf);
        } else if (p[i] == u'\r') {
            // CR LF counts once as its own kind and skips its LF, so "\r\n" is not also counted as
            // a lone LF.
            kind = i + 1 < n && p[i + 1] == u'\n' ? int(LineEnd::CrLf) : int(LineEnd::Cr);
            if (kind == int(LineEnd::CrLf))
                ++i;
        }
        if (kind < 0)
            continue;
        if (counts[kind]++ == 0)
            firstSeen[kind] = order++;
    }
    int best = -1;
    for (int kind = 0; kind < 3; ++kind) {
        if (counts[kind] == 0)
            continue;
        // Most frequent wins; a tie goes to the kind seen first, so "a\r\nb\nc" picks CR LF; a
        // text with no line end gives `none`.
        if (best < 0 || counts[kind] > counts[best]
            || (counts[kind] == counts[best] && firstSeen[kind] < firstSeen[best]))
            best = kind;
    }
    return best < 0 ? none : LineEnd(best);
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    forEachLine(text, [&lines](const QChar *line, qsizetype length, bool broken) {
        // Drops only the empty unterminated remainder after a final line end, so "a\n" gives one
        // line.
        if (broken || length > 0)
            lines.append(QString(line, length));
    });
    return lines;
}

QByteArrayView withoutUtf8Bom(const QByteArray &bytes)
{
    const QByteArrayView view(bytes);
    return view.startsWith("\xEF\xBB\xBF") ? view.sliced(3) : view;
}

QString decodeSuiteBytes(const QByteArray &bytes)
{
    const QByteArrayView view = withoutUtf8Bom(bytes);
    // A view over the caller's bytes, no copy; it is used only within this call.
    const QByteArray body = QByteArray::fromRawData(view.data(), view.size());
    return Charsets::isValidUtf8(body) ? QString::fromUtf8(body) : Charsets::decodeCp1251(body);
}

Result<QByteArray> readBytes(const QString &path)
{
    QFile file(path);
    const auto failed = [&] {
        return Result<QByteArray>::failure(QCoreApplication::translate("TextFile", "Cannot read \"%1\": %2").arg(path, file.errorString()));
    };
    if (!file.open(QIODevice::ReadOnly))
        return failed();
    // Read at the size the file has: readAll() asks for room to grow, up to twice the file.
    QByteArray bytes(file.isSequential() ? 0 : file.size(), Qt::Uninitialized);
    // A sequential device reports no size, so nothing is read here and everything comes from
    // readAll() below.
    const qint64 read = bytes.isEmpty() ? 0 : file.read(bytes.data(), bytes.size());
    if (read < 0)
        return failed();
    // Keeps only what was read if the file shrank meanwhile.
    bytes.truncate(read);
    // What a file of no known size holds, or what was added meanwhile.
    bytes += file.readAll();
    // readAll() reports no failure itself, so the device's error is checked after it.
    if (file.error() != QFileDevice::NoError)
        return failed();
    return bytes;
}

Status writeBytes(const QString &path, const QByteArray &bytes, bool private0600)
{
    return AtomicFile::write(path, bytes, private0600 ? AtomicFile::Permissions::Private
                                                      : AtomicFile::Permissions::Keep);
}

Result<QStringList> readSuiteLines(const QString &path)
{
    Result<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return bytes.status();
    return splitLines(decodeSuiteBytes(*bytes));
}

Result<SuiteLines> readSuiteFileLines(const QString &path)
{
    Result<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return bytes.status();
    // The bytes move into SuiteLines, which keeps them for decoding lines later.
    return SuiteLines(std::move(bytes).value());
}

Status writeSuiteLines(const QString &path, const QStringList &lines)
{
    QString text;
    qsizetype size = 0;
    // 2 for each CR LF, so the text is built without regrowing.
    for (const QString &line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString &line : lines) {
        // Every line, the last included, ends with CR LF; an empty list writes an empty file.
        text += line;
        text += u"\r\n";
    }
    // UTF-8 without a byte-order mark.
    return writeBytes(path, text.toUtf8());
}

Status writeSuiteText(const QString &path, const QString &text)
{
    return writeBytes(path, toCrLf(text).toUtf8());
}

QByteArray declaredCharset(const QByteArray &bytes)
{
    // Only the meta tags are lower-cased: pages are searched by the thousand.
    const QByteArrayView head = QByteArrayView(bytes).first(std::min(bytes.size(), MetaScanLimit));
    qsizetype from = 0;
    while ((from = head.indexOf('<', from)) >= 0) {
        // Needs '<' plus four more bytes; the name compares without case, and any other '<' is
        // skipped one byte on.
        if (head.size() - from < 5 || qstrnicmp(head.data() + from + 1, "meta", 4) != 0) {
            ++from;
            continue;
        }
        qsizetype end = head.indexOf('>', from);
        // An unclosed tag runs to the end of the scanned bytes.
        if (end < 0)
            end = head.size();
        const QByteArray tag = head.sliced(from, end - from).toByteArray().toLower();
        // The next search starts after this tag whether or not it declares a charset.
        from = end;
        qsizetype at = tag.indexOf("charset");
        if (at < 0)
            continue;
        // Past "charset"; blanks may come before the '=' and blanks or quotes after it.
        at += 7;
        while (at < tag.size() && (tag[at] == ' ' || tag[at] == '\t'))
            ++at;
        if (at >= tag.size() || tag[at] != '=')
            continue;
        ++at;
        while (at < tag.size() && (tag[at] == ' ' || tag[at] == '\t' || tag[at] == '"'
                                   || tag[at] == '\''))
            ++at;
        qsizetype stop = at;
        while (stop < tag.size() && isCharsetChar(tag[stop]))
            ++stop;
        // E.g. content="text/html; charset=KOI8-R" gives "koi8-r", stopped by the closing quote; a
        // tag whose charset has no '=' or no name lets the scan go on to the next tag.
        if (stop > at)
            return tag.mid(at, stop - at);
    }
    return {};
}

SiteEncoding detectSiteEncoding(const QByteArray &bytes)
{
    SiteEncoding site;
    for (const Bom &bom : Boms) {
        // A mark decides outright; only after the UTF-8 mark are the remaining bytes read as UTF-8
        // directly, and only when they are valid.
        if (QByteArrayView(bytes).startsWith(bom.bytes)) {
            site.encoding = bom.encoding;
            site.bomSize = bom.bytes.size();
            site.utf8 = site.encoding == "UTF-8"
                        && Charsets::isValidUtf8(QByteArray::fromRawData(bytes.constData() + 3, bytes.size() - 3));
            return site;
        }
    }
    const QByteArray declared = declaredCharset(bytes);
    const bool declaredKnown = !declared.isEmpty() && Charsets::isKnown(declared);
    if (Charsets::isValidUtf8(bytes)) {
        // Plain ASCII reads the same in any declared charset; keeping the declared one means
        // letters typed later are saved the way the page says they are.
        const bool keepDeclared = declaredKnown && isAsciiCompatible(declared) && Charsets::isAscii(bytes);
        // E.g. a pure ASCII page declaring windows-1251 keeps that name, while a UTF-8 page with
        // non-ASCII letters stays UTF-8 whatever it declares.
        site.encoding = keepDeclared ? declared : QByteArray("UTF-8");
        site.utf8 = true;
        return site;
    }
    // A page that claims UTF-8 but is not opens as Windows-1251, which keeps every byte.
    const bool usable = declaredKnown && isAsciiCompatible(declared)
                        && declared.compare("utf-8", Qt::CaseInsensitive) != 0
                        && declared.compare("utf8", Qt::CaseInsensitive) != 0;
    // bomSize stays 0 and utf8 false, so the text goes through Charsets::decode with this name.
    site.encoding = usable ? declared : QByteArray("windows-1251");
    return site;
}

SiteText decodeSiteBytesAsIs(const QByteArray &bytes)
{
    const SiteEncoding how = detectSiteEncoding(bytes);
    // Skips the mark's bytes, no copy.
    const QByteArray body = QByteArray::fromRawData(bytes.constData() + how.bomSize, bytes.size() - how.bomSize);
    SiteText site;
    site.encoding = how.encoding;
    site.bom = how.bomSize > 0;
    site.text = how.utf8 ? QString::fromUtf8(body) : Charsets::decode(body, how.encoding);
    return site;
}

SiteText decodeSiteBytes(const QByteArray &bytes)
{
    SiteText site = decodeSiteBytesAsIs(bytes);
    // The editor works on CR LF; decodeSiteBytesAsIs keeps the file's own line ends.
    site.text = toCrLf(site.text);
    return site;
}

Result<SiteText> readSiteFile(const QString &path)
{
    Result<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return bytes.status();
    return decodeSiteBytes(*bytes);
}

QByteArray encodeSiteTextAsIs(const QString &text, const QByteArray &encoding, bool bom)
{
    QByteArray bytes;
    // An encoding with no mark in Boms gets none even when `bom` is set.
    if (bom)
        bytes = bomFor(encoding).toByteArray();
    bytes += Charsets::encode(text, encoding);
    return bytes;
}

QByteArray encodeSiteText(const QString &text, const QByteArray &encoding, bool bom)
{
    return encodeSiteTextAsIs(toCrLf(text), encoding, bom);
}

Status writeSiteText(const QString &path, const QString &text, const QByteArray &encoding,
                     LineEnd end, bool bom)
{
    // Uses the caller's line end instead of the CR LF that encodeSiteText forces.
    return writeBytes(path, encodeSiteTextAsIs(withLineEnds(text, end), encoding, bom));
}

} // namespace TextFile
