// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/SiteCharsets.h"

#include "platform/Charsets.h"
#include "platform/TextFile.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/BytePlaces.h"

#include <QCoreApplication>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace SiteCharsets {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SiteCharsets", text);
}

// Reduces a name to lower case without '-' or '_', so "Windows-1251", "windows_1251" and "cp1251"
// all end as "windows1251", and "UTF-8" as "utf8"; other names are only reduced, never matched to
// aliases.
QByteArray canonical(QByteArray name)
{
    name = name.toLower();
    name.replace('-', "").replace('_', "");
    if (name == "cp1251")
        return "windows1251";
    if (name == "utf8")
        return "utf8";
    return name;
}

// Returns -1 when Charsets::isValidUtf8 accepts the bytes; otherwise walks them sequence by
// sequence to the first lead byte that is not allowed, or whose continuation bytes (10xxxxxx) are
// wrong or cut off by the end.
qsizetype firstInvalidUtf8(const QByteArray &bytes)
{
    if (Charsets::isValidUtf8(bytes))
        return -1;
    const auto *s = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const uchar c = s[i];
        // The number of continuation bytes the lead byte asks for; 0xC0, 0xC1, anything above 0xF4
        // and stray continuation bytes are refused as leads and give -1.
        const int follow = c < 0x80                              ? 0
                           : (c & 0xE0) == 0xC0 && c >= 0xC2     ? 1
                           : (c & 0xF0) == 0xE0                  ? 2
                           : (c & 0xF8) == 0xF0 && c <= 0xF4     ? 3
                                                                 : -1;
        if (follow < 0)
            return i;
        for (int k = 1; k <= follow; ++k) {
            if (i + k >= n || (s[i + k] & 0xC0) != 0x80)
                return i;
        }
        i += follow + 1;
    }
    return 0;   // well formed, yet refused (an overlong form, a surrogate): the file as a whole
}

// The first line end of the rarer kind, and the counts of each kind.
struct LineEnds
{
    qsizetype crlf = 0, lf = 0, cr = 0;
    std::array<qsizetype, 3> first{-1, -1, -1};
};

LineEnds countLineEnds(const QByteArray &bytes)
{
    LineEnds ends;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        int kind = -1;
        if (bytes[i] == '\r') {
            // A CR directly followed by LF is one CR LF, and the LF is skipped so it is not
            // counted again as an LF.
            kind = (i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 0 : 2;
            if (kind == 0)
                ++i;
        } else if (bytes[i] == '\n') {
            kind = 1;
        }
        if (kind < 0)
            continue;
        (kind == 0 ? ends.crlf : kind == 1 ? ends.lf : ends.cr)++;
        // Only the first of each kind is kept; for CR LF that is the CR, one before i after the
        // skip. Example: "a\r\nb\n" gives crlf 1 first at 1 and lf 1 first at 4.
        if (ends.first[size_t(kind)] < 0)
            ends.first[size_t(kind)] = kind == 0 ? i - 1 : i;
    }
    return ends;
}

} // namespace

// A byte-order mark wins over everything and holds for plain text too; only for HTML is a declared
// charset looked for, and its place is then found again so a finding can point at it.
std::optional<Declaration> declaration(const QByteArray &bytes, bool html)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Declaration{"UTF-8", Declaration::Source::Bom, 0, 3};
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return Declaration{bytes.startsWith("\xFF\xFE") ? "UTF-16LE" : "UTF-16BE", Declaration::Source::Bom, 0, 2};
    if (!html)
        return std::nullopt;
    const QByteArray declared = TextFile::declaredCharset(bytes);
    if (declared.isEmpty())
        return std::nullopt;
    // Where the declaration stands: the first "charset=" naming it.
    const QByteArray lower = bytes.left(64 * 1024).toLower();
    // Each "charset" in the first 64 KiB, lower-cased, is tried in turn: spaces, tabs, '=' and
    // quotes after it are skipped, and it counts only if what follows starts with the declared
    // name; the name returned is cut from the original bytes, keeping its case.
    for (qsizetype at = lower.indexOf("charset"); at >= 0; at = lower.indexOf("charset", at + 7)) {
        qsizetype value = at + 7;
        while (value < lower.size() && QByteArrayView(" \t=\"'").contains(lower[value]))
            ++value;
        if (lower.sliced(value).startsWith(declared))
            return Declaration{bytes.mid(value, declared.size()), Declaration::Source::Meta, value, declared.size()};
    }
    // Declared but not found there: offset and length 0 stand for no known place.
    return Declaration{declared, Declaration::Source::Meta, 0, 0};
}

bool sameCharset(const QByteArray &a, const QByteArray &b)
{
    return canonical(a) == canonical(b);
}

qsizetype firstBadByte(const QByteArray &bytes, const QByteArray &charset)
{
    // UTF-8 has its own scan; an unknown charset or UTF-16 is not checked and passes as -1.
    if (sameCharset(charset, "utf-8"))
        return firstInvalidUtf8(bytes);
    if (!Charsets::isKnown(charset) || canonical(charset).startsWith("utf16"))
        return -1;
    bool lossless = true;
    // Decoding and encoding back must give the same bytes with nothing lost; then every byte
    // belongs to the charset.
    if (Charsets::encode(Charsets::decode(bytes, charset), charset, &lossless) == bytes && lossless)
        return -1;
    // One byte per character: find the byte that does not come back.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const QByteArray one = bytes.sliced(i, 1);
        bool kept = true;
        if (Charsets::encode(Charsets::decode(one, charset), charset, &kept) != one || !kept)
            return i;
    }
    // Every single byte comes back on its own, yet the whole did not: the file as a whole is
    // reported, at 0.
    return 0;
}

QByteArray codePage(const TProject &project, const TProjectRoot &root)
{
    const QString name = root.Decoration.CodePageName.isEmpty() ? project.Decoration.CodePageName
                                                                : root.Decoration.CodePageName;
    return name.toLatin1();
}

QList<SiteFinding> auditFile(const QByteArray &bytes, bool html, const QByteArray &codePage, const QString &file)
{
    QList<SiteFinding> findings;
    const BytePlaces places(bytes);
    const auto add = [&](qsizetype offset, SiteFinding::Kind kind, const QString &target) {
        const auto [line, column] = offset < 0 ? std::pair(0, 0) : places.place(offset);
        findings.append(SiteFinding{file, line, column, kind, target});
    };
    const std::optional<Declaration> declared = declaration(bytes, html);
    const QByteArray charset = declared ? declared->charset : codePage;
    const QString how = declared ? (declared->source == Declaration::Source::Bom ? tr("byte-order mark") : tr("meta"))
                                 : tr("code page");
    if (!charset.isEmpty()) {
        const qsizetype bad = firstBadByte(bytes, charset);
        if (bad >= 0)
            add(bad, SiteFinding::Kind::BadBytes,
                tr("byte 0x%1 is not %2 (%3)").arg(uchar(bytes.at(bad)), 2, 16, QChar(u'0')).arg(QString::fromLatin1(charset), how));
    }
    // Only a charset the file itself declares is compared with the code page; without a
    // declaration the code page was the charset checked above, so there is nothing to differ.
    if (declared && !codePage.isEmpty() && !sameCharset(declared->charset, codePage))
        add(declared->offset, SiteFinding::Kind::CharsetDiffers,
            tr("%1 (%2), code page %3").arg(QString::fromLatin1(declared->charset), how, QString::fromLatin1(codePage)));
    const LineEnds ends = countLineEnds(bytes);
    const int kinds = (ends.crlf > 0) + (ends.lf > 0) + (ends.cr > 0);
    if (kinds > 1) {
        // The place of the first line end of the rarer kind: where a look is most useful.
        const std::array<qsizetype, 3> counts{ends.crlf, ends.lf, ends.cr};
        size_t rare = 0;
        for (size_t k = 0; k < 3; ++k) {
            // The smallest nonzero count wins, ties going to the kind met first in CR LF, LF, CR
            // order. Example: 40 CR LF, 3 LF, 0 CR picks LF, and the finding points at the first
            // LF.
            if (counts[k] > 0 && (counts[rare] == 0 || counts[k] < counts[rare]))
                rare = k;
        }
        add(ends.first[rare], SiteFinding::Kind::MixedLineEnds,
            tr("CR LF %1, LF %2, CR %3").arg(ends.crlf).arg(ends.lf).arg(ends.cr));
    }
    return findings;
}

QList<SiteFinding> auditProject(const TProject &project, const std::function<bool(int, int)> &progress)
{
    struct Text
    {
        const TUnit *unit;
        QByteArray codePage;
    };
    std::vector<Text> texts;
    // Files are gathered first so the total is known before the first progress call; refused roots
    // and units, units of other types and units without a path are skipped.
    for (const auto &root : project.Roots()) {
        if (root->NameRefused)
            continue;
        const QByteArray page = codePage(project, *root);
        for (const auto &unit : root->Units()) {
            const int type = unit->UnitType.TypeIndex;
            if (type >= 0 && type <= 10 && !unit->NameRefused && !unit->Path.isEmpty())
                texts.push_back({unit.get(), page});
        }
    }
    QList<SiteFinding> findings;
    const int total = int(texts.size());
    for (int i = 0; i < total; ++i) {
        const TUnit &unit = *texts[size_t(i)].unit;
        // A file that cannot be read gives no finding but still counts as done for the progress.
        if (Result<QByteArray> bytes = TextFile::readBytes(unit.Path)) {
            // Type index 0 is read as HTML, so only those files have a <meta> charset looked for.
            for (SiteFinding &f : auditFile(*bytes, unit.UnitType.TypeIndex == 0, texts[size_t(i)].codePage, unit.Path)) {
                f.rootIndex = unit.RootIndex;
                f.unitIndex = unit.Index;
                findings.append(f);
            }
        }
        if (progress && !progress(i + 1, total))
            break;
    }
    return findings;
}

} // namespace SiteCharsets
