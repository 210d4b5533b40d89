// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/FileReplace.h"

#include "platform/Charsets.h"
#include "platform/TextFile.h"
#include "workshop/search/FileSearch.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace FileReplace {

namespace {

struct FileReplaceText
{
    Q_DECLARE_TR_FUNCTIONS(FileReplace)
};

// The line end after a place in the text: the one ending its line, else the file's first,
// else LF.
QString lineEndAt(QByteArrayView subject, qsizetype lineEnd)
{
    // The line end at a place: CR LF, a lone CR, otherwise LF.
    const auto endAt = [&](qsizetype at) -> QString {
        if (subject.sliced(at).startsWith("\r\n"))
            return u"\r\n"_s;
        return subject[at] == '\r' ? u"\r"_s : u"\n"_s;
    };
    // Example: in "a\r\nb" a hit in "b" has lineEnd 4, the size, so the file's first break at
    // offset 1 gives "\r\n".
    if (lineEnd < subject.size())
        return endAt(lineEnd);
    for (qsizetype i = 0; i < subject.size(); ++i) {
        if (subject[i] == '\r' || subject[i] == '\n')
            return endAt(i);
    }
    return u"\n"_s;
}

} // namespace

Result<QByteArray> replacedBytes(const QString &path, const SearchedFile &file, const QString &replacement,
                                 const std::optional<QList<qsizetype>> &chosen, qsizetype *count)
{
    static const QRegularExpression lineBreak(u"\r\n|\r|\n"_s);
    const QByteArray &raw = file.raw();
    const QByteArray &encoding = file.encoding().encoding;
    // The chosen starts are sorted so each hit is looked up by binary search.
    QList<qsizetype> starts = chosen.value_or(QList<qsizetype>());
    std::sort(starts.begin(), starts.end());
    QByteArray out;
    qint64 copied = 0;
    qsizetype replaced = 0;
    // The hits come in file order without overlap, so `copied` only moves forward and each gap is
    // copied once.
    for (const FileHit &hit : file.hits) {
        if (chosen && !std::binary_search(starts.cbegin(), starts.cend(), hit.start))
            continue;
        QString text = replacement;
        text.replace(lineBreak, lineEndAt(file.subject(), hit.lineEnd));
        bool lossless = true;
        const QByteArray bytes = Charsets::encode(text, encoding, &lossless);
        // One replacement the charset cannot hold fails the whole file, so no partly replaced
        // bytes are ever returned.
        if (!lossless)
            return Result<QByteArray>::failure(FileReplaceText::tr("Cannot replace in \"%1\": its charset %2 cannot hold \"%3\"")
                                                   .arg(path, QString::fromLatin1(encoding), replacement));
        if (replaced == 0)
            out.reserve(raw.size() + 64);
        // fileOffset and fileLength index the raw bytes, so the bytes before and between hits are
        // copied unchanged: the byte-order mark, line ends and undecodable bytes.
        out.append(raw.constData() + copied, qsizetype(hit.fileOffset - copied));
        out.append(bytes);
        copied = hit.fileOffset + hit.fileLength;
        ++replaced;
    }
    // The tail after the last replaced hit; with nothing replaced, out is a copy of raw.
    out.append(raw.constData() + copied, raw.size() - qsizetype(copied));
    if (count)
        *count = replaced;
    return out;
}

Result<qsizetype> replaceInFile(const QString &path, const ByteMatcher &matcher, const QString &replacement,
                                const std::optional<QList<qsizetype>> &chosen)
{
    Result<SearchedFile> searched = searchFile(path, matcher);
    if (!searched)
        return searched.status();
    const SearchedFile &file = *searched;
    QList<qsizetype> found;
    for (const FileHit &hit : file.hits)
        found.append(hit.start);
    // Hit starts are collected in file order, ascending, which the binary search needs. One chosen
    // start no longer found is enough to refuse the whole file.
    const bool stale = file.missing() || (chosen && std::any_of(chosen->cbegin(), chosen->cend(), [&found](qsizetype start) {
                                              return !std::binary_search(found.cbegin(), found.cend(), start);
                                          }));
    if (stale)
        return Result<qsizetype>::failure(FileReplaceText::tr("\"%1\" changed since it was searched: nothing was replaced in it. Search again.").arg(path));
    qsizetype count = 0;
    Result<QByteArray> bytes = replacedBytes(path, file, replacement, chosen, &count);
    if (!bytes)
        return bytes.status();
    // Nothing chosen matched any hit: the file is left untouched.
    if (count == 0)
        return qsizetype(0);
    if (Status written = writeReplacedFile(path, *bytes); !written)
        return written;
    return count;
}

Status writeReplacedFile(const QString &path, const QByteArray &bytes)
{
    return TextFile::writeBytes(path, bytes);
}

} // namespace FileReplace
