// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <string>

struct FileHit;

// How klc find prints what it found.
struct FindFormat
{
    enum class Kind { Lines, Count, Files, Json };
    Kind kind = Kind::Lines;
    int maxColumns = 200;   // about this many characters of a long line around a hit; 0: all

    // Lines and JSON print each hit; the others one line per file.
    bool perHit() const { return kind == Kind::Lines || kind == Kind::Json; }
    // "path:line:column: text", or one JSON object, for a hit in `subject`, the file's
    // UTF-8 text; a line end is added.
    void appendHit(std::string &out, QByteArrayView path, QByteArrayView subject, const FileHit &hit) const;
    // "path" or "path:N" for a file with `hits` hits, when the kind prints files.
    void appendFile(std::string &out, QByteArrayView path, qsizetype hits) const;
};
