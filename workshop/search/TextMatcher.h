// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// How a find text is matched.
struct FindOptions
{
    bool matchCase = false;
    bool wholeWord = false;
    // The find text is a regular expression (PCRE syntax). Match case and whole word do not
    // apply then: write (?i) or \b in the expression. '^' and '$' match at every line end
    // (CR LF, LF or CR), '.' matches no line end.
    bool regex = false;
};

struct TextHit
{
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype end() const { return start + length; }
    bool operator==(const TextHit &) const = default;
};

// Finds the hits of one find text in texts. A word character is a letter, a digit or '_';
// a whole-word hit has no word character just before or after it.
class TextMatcher
{
public:
    // Fails for an empty find text and for a regular expression that does not compile
    // (the message names the error and its position).
    static Result<TextMatcher> make(const QString &findText, const FindOptions &options);

    const QString &findText() const { return m_text; }
    const FindOptions &options() const { return m_options; }

    // The first hit starting at `from` or later.
    std::optional<TextHit> next(QStringView text, qsizetype from) const;
    // The last hit ending at `before` or earlier.
    std::optional<TextHit> previous(QStringView text, qsizetype before) const;
    // Every hit from left to right, none overlapping; `visit` returns false to stop. A
    // regular expression's empty match counts and the scan goes on one character later.
    void forEach(QStringView text, const std::function<bool(const TextHit &)> &visit) const;
    QList<TextHit> findAll(QStringView text) const;
    // One pass over the text: each hit is replaced once by `replacement`, taken literally;
    // replaced text is never searched again.
    QString replaceAll(QStringView text, const QString &replacement, qsizetype *count = nullptr) const;
    // A quick look at a site file's bytes before they are decoded: false only when the file
    // cannot hold a hit (a plain ASCII find text whose bytes are not there, in any of the
    // ASCII-compatible encodings a site file is read in). True when it cannot tell.
    bool mayMatchBytes(QByteArrayView bytes) const;

private:
    TextMatcher() = default;
    std::optional<TextHit> plainAt(QStringView text, qsizetype from) const;
    bool wordBounded(QStringView text, qsizetype start, qsizetype length) const;

    QString m_text;
    FindOptions m_options;
    QRegularExpression m_regex;
    QByteArray m_asciiText;   // the find text when bytes can be checked, else empty
};

bool isWordCharacter(QChar c);
