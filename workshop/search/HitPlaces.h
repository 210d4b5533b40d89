// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextFile.h"

#include <QByteArray>
#include <QByteArrayView>

// One hit in a searched file. Offsets count bytes of the file's UTF-8 text (see
// SearchedFile::subject); line and column count as the editor does: CR LF, LF and a lone CR
// each end a line, and columns count UTF-16 characters.
struct FileHit
{
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype lineStart = 0;   // the line holding `start`, without its line end
    qsizetype lineEnd = 0;
    qint64 line = 1;           // from 1
    qsizetype column = 1;      // from 1
    qint64 fileOffset = 0;     // where the hit starts in the file's own bytes
    qint64 fileLength = 0;     // and how many of them it takes
};
// Gives hits their line, column, line bounds and file offset, for hits asked for from left
// to right: each call goes on from the last, so a file costs one pass however many hits
// it has, even on one very long line.
class HitPlaces
{
public:
    // `encoding` and `transcoded` say how the subject's offsets map onto the file's bytes.
    HitPlaces(QByteArrayView subject, const TextFile::SiteEncoding &encoding, bool transcoded);
    FileHit place(qsizetype start, qsizetype length);

private:
    qint64 fileBytes(qsizetype from, qsizetype to) const;

    QByteArrayView m_subject;
    TextFile::SiteEncoding m_encoding;
    bool m_transcoded = false;
    bool m_hasCr = false;
    bool m_loneCr = false;      // a CR ends a line on its own somewhere
    qsizetype m_pos = 0;          // lines are counted up to here
    qint64 m_line = 1;
    qsizetype m_lineStart = 0;
    qsizetype m_lineEnd = -1;     // of the line at m_lineStart, once found
    qsizetype m_columnPos = 0;    // columns are counted up to here on the current line
    qsizetype m_column = 1;
    qsizetype m_offsetPos = 0;    // file offsets are counted up to here
    qint64 m_fileOffset = 0;
};

// The text shown for a hit: its line, or about `maxColumns` characters of it around the
// hit (0: the whole line), as a part of the subject (valid while the subject is). The match's part on the line is at [matchStart, matchStart +
// matchLength) of `text` (UTF-8 bytes); `cutBefore`/`cutAfter` tell where the line was cut.
struct HitContext
{
    QByteArrayView text;
    qsizetype matchStart = 0;
    qsizetype matchLength = 0;
    bool cutBefore = false;
    bool cutAfter = false;
};
HitContext hitContext(QByteArrayView subject, const FileHit &hit, int maxColumns);

// UTF-16 characters in UTF-8 bytes.
qsizetype utf16Length(QByteArrayView utf8);
