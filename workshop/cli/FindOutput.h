// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <string>

struct FileHit;

// How klc find prints what it found.
struct FindFormat
{
    // What a file's last printed line showed: the line from its start, and the part of it in
    // subject bytes; a hit inside it is not printed again.
    struct Shown
    {
        qsizetype lineStart = -1;
        qsizetype from = 0;
        qsizetype to = 0;
    };

    enum class Kind { Lines, Count, Files, Json };
    Kind kind = Kind::Lines;
    int maxColumns = 200;   // about this many characters of a long line around a hit; 0: all

    // Lines and JSON print each hit; the others one line per file.
    bool perHit() const { return kind == Kind::Lines || kind == Kind::Json; }
    // One JSON object for a hit in `subject`, the file's UTF-8 text; or "path:line:column: text"
    // unless the hit is inside what `shown` tells was printed for the file's earlier hits: a
    // line shown whole comes once, with its first hit's column, and a long line once per
    // window. A line end is added.
    void appendHit(std::string &out, QByteArrayView path, QByteArrayView subject, const FileHit &hit,
                   Shown &shown) const;
    // "path" or "path:N" for a file with `hits` hits, when the kind prints files.
    void appendFile(std::string &out, QByteArrayView path, qsizetype hits) const;
};
