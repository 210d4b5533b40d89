// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/cli/FindOutput.h"

#include "workshop/search/HitPlaces.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

void append(std::string &out, QByteArrayView bytes)
{
    // The bytes are copied as they are, with no re-encoding.
    out.append(bytes.data(), size_t(bytes.size()));
}

void appendNumber(std::string &out, qint64 n)
{
    // 24 bytes hold any qint64 in decimal, including its sign, so to_chars cannot run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, size_t(end - digits));
}

void appendJsonString(std::string &out, QByteArrayView utf8)
{
    out += '"';
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (uchar(c) < 0x20) {
            out += "\\u00";
            out += "0123456789abcdef"[uchar(c) >> 4];
            out += "0123456789abcdef"[uchar(c) & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// The context with "…" where the line was cut.
void appendContext(std::string &out, const HitContext &context)
{
    if (context.cutBefore)
        out += Ellipsis;
    append(out, context.text);
    if (context.cutAfter)
        out += Ellipsis;
}

// The matched text, cut like the context when it is longer than the window.
std::string shownMatch(QByteArrayView subject, const FileHit &hit, int maxColumns)
{
    const QByteArrayView match = subject.sliced(hit.start, hit.length);
    std::string shown;
    // The length test counts bytes, so a match no longer than maxColumns bytes is shown whole, and
    // maxColumns of 0 or less turns cutting off.
    if (maxColumns <= 0 || match.size() <= maxColumns) {
        append(shown, match);
        return shown;
    }
    qsizetype end = 0;
    // Each step takes one UTF-8 character: a lead byte, then every continuation byte (10xxxxxx),
    // so the cut never splits a character. With maxColumns 3, "ёжик" (8 bytes) keeps 6 bytes,
    // "ёжи".
    for (int chars = 0; end < match.size() && chars < maxColumns; ++chars) {
        ++end;
        while (end < match.size() && (uchar(match[end]) & 0xC0) == 0x80)
            ++end;
    }
    append(shown, match.first(end));
    // A match with more bytes than maxColumns but no more characters, such as "ёж" (4 bytes) with
    // maxColumns 3, is kept whole with no mark.
    if (end < match.size())
        shown += Ellipsis;
    return shown;
}

} // namespace

void FindFormat::appendHit(std::string &out, QByteArrayView path, QByteArrayView subject, const FileHit &hit,
                           Shown &shown) const
{
    // In text output, a hit whose span lies inside the window already printed for the same line is
    // skipped; `shown` carries that window from one call to the next. JSON output writes every hit
    // and never reads or updates `shown`.
    if (kind != Kind::Json && hit.lineStart == shown.lineStart) {
        // The hit's part of its line, as the window around it would show it.
        const qsizetype lineEnd = std::max(hit.lineEnd, hit.lineStart);
        const qsizetype start = std::clamp(hit.start, hit.lineStart, lineEnd);
        const qsizetype end = std::clamp(hit.start + hit.length, start, lineEnd);
        // With a printed window of bytes 100..180, a hit at 150 of length 5 lies inside it and
        // adds no line.
        if (start >= shown.from && end <= shown.to)
            return;
    }
    const HitContext context = hitContext(subject, hit, maxColumns);
    if (kind == Kind::Json) {
        out += "{\"path\":";
        appendJsonString(out, path);
        out += ",\"line\":";
        appendNumber(out, hit.line);
        out += ",\"column\":";
        appendNumber(out, hit.column);
        out += ",\"offset\":";
        appendNumber(out, hit.fileOffset);
        out += ",\"match\":";
        // The match is cut separately from the context, by the same character limit.
        const std::string match = shownMatch(subject, hit, maxColumns);
        appendJsonString(out, QByteArrayView(match.data(), qsizetype(match.size())));
        out += ",\"context\":";
        // This local string hides the `shown` parameter within this block.
        std::string shown;
        appendContext(shown, context);
        appendJsonString(out, QByteArrayView(shown.data(), qsizetype(shown.size())));
        out += "}\n";
        return;
    }
    shown.lineStart = hit.lineStart;
    // The window is stored as byte offsets into `subject`, which relies on context.text being a
    // view into `subject`.
    shown.from = context.text.data() - subject.data();
    shown.to = shown.from + context.text.size();
    // Text lines read "path:line:column: context".
    append(out, path);
    out += ':';
    appendNumber(out, hit.line);
    out += ':';
    appendNumber(out, hit.column);
    out += ": ";
    appendContext(out, context);
    out += '\n';
}

void FindFormat::appendFile(std::string &out, QByteArrayView path, qsizetype hits) const
{
    // Formats that list each hit write no per-file line.
    if (perHit())
        return;
    append(out, path);
    // The count form writes "path:count", for example "a.txt:3"; the other form writes just the
    // path.
    if (kind == Kind::Count) {
        out += ':';
        appendNumber(out, hits);
    }
    out += '\n';
}
