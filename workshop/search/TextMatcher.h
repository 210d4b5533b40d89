// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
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

class ByteMatcher;

// Finds the hits of one find text in texts held in memory (an editor's page), with the
// engine that searches files (ByteMatcher), so a page and a project search find the same
// hits. A word character is a letter, a digit or '_'; a whole-word hit has no word character
// just before or after it. A plain find text holding a line break matches any line end there.
class TextMatcher
{
public:
    // Fails for an empty find text and for a regular expression that does not compile
    // (the message names the error and its position).
    static Result<TextMatcher> make(const QString &findText, const FindOptions &options);

    const QString &findText() const;
    const FindOptions &options() const;

    // The first hit starting at `from` or later.
    std::optional<TextHit> next(QStringView text, qsizetype from) const;
    // The hit ending at `before` or earlier that starts last.
    std::optional<TextHit> previous(QStringView text, qsizetype before) const;
    // Every hit from left to right, none overlapping; `visit` returns false to stop. A
    // regular expression's empty match counts and the scan goes on one character later.
    void forEach(QStringView text, const std::function<bool(const TextHit &)> &visit) const;
    QList<TextHit> findAll(QStringView text) const;
    // One pass over the text: each hit is replaced once by `replacement`, taken literally;
    // replaced text is never searched again.
    QString replaceAll(QStringView text, const QString &replacement, qsizetype *count = nullptr) const;

private:
    TextMatcher() = default;

    std::shared_ptr<const ByteMatcher> m_bytes;
};

bool isWordCharacter(QChar c);
