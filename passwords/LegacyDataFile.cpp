// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/LegacyDataFile.h"

#include "platform/Charsets.h"

#include <algorithm>
#include <cctype>

using namespace Qt::StringLiterals;

namespace LegacyDataFile {

namespace {
// The DEL byte separates fields, and a record has seven fields at most.
constexpr char FieldSeparator = '\x7F';
constexpr int FieldCount = 7;

QString decodeText(const QByteArray &bytes, bool utf8)
{
    return utf8 ? QString::fromUtf8(bytes) : Charsets::decodeCp1251(bytes);
}
} // namespace

bool isComplete(const QByteArray &bytes)
{
    int records = 0;
    // Lines are split on LF and a trailing CR is dropped, so both CR LF and LF line ends are read.
    // Blank lines are skipped.
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        for (const char c : std::as_const(line)) {
            const auto byte = static_cast<unsigned char>(c);
            // Any byte below 0x20 except tab rejects the file, including a CR in mid-line. DEL
            // (0x7F) and bytes from 0x80 up pass.
            if (byte < 0x20 && byte != '\t')
                return false;
        }
        const QList<QByteArray> fields = line.split(FieldSeparator);
        // "title\x7Flogin" has two fields and passes; a line with eight fields fails.
        if (fields.size() < 2 || fields.size() > FieldCount)
            return false;
        if (fields.size() > 2) {
            const QByteArray &hex = fields[2];
            const bool digits = std::all_of(hex.cbegin(), hex.cend(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c));
            });
            // The password field must have an even number of hexadecimal digits. An empty field
            // passes.
            if (hex.size() % 2 != 0 || !digits)
                return false;
        }
        ++records;
    }
    // A file made only of blank lines fails.
    return records > 0;
}

RecordList parse(const QByteArray &bytes, const ScramblerKeys &keys)
{
    // The encoding is chosen once for the whole file, except for the password: its unscrambled
    // bytes are checked on their own.
    const bool utf8 = Charsets::isValidUtf8(bytes);
    RecordList records;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        QList<QByteArray> fields = line.split(FieldSeparator);
        // Missing fields are padded as empty. Fields past the seventh are ignored.
        while (fields.size() < FieldCount)
            fields.append(QByteArray());
        const QByteArray password = Unscramble(QByteArray::fromHex(fields[2]), keys);
        TitledRecord item;
        item.Title = decodeText(fields[0], utf8);
        item.Record.Login = decodeText(fields[1], utf8);
        item.Record.Password = decodeText(password, Charsets::isValidUtf8(password));
        item.Record.URL = decodeText(fields[3], utf8);
        item.Record.Email = decodeText(fields[4], utf8);
        item.Record.Person = decodeText(fields[5], utf8);
        // Each '¶' is turned back into CR LF, which restores the note's line breaks.
        item.Record.Comments = decodeText(fields[6], utf8).replace(u'\u00B6', u"\r\n"_s);
        records.append(item);
    }
    return records;
}

} // namespace LegacyDataFile
