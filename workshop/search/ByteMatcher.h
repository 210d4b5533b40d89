// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/search/LiteralScan.h"
#include "workshop/search/TextMatcher.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Finds the hits of one find text in UTF-8 bytes with PCRE2 and its JIT, by the rules of
// TextMatcher: the same options, word characters and regular expressions. A plain find text
// holding a line break matches any line end there (CR LF, LF or CR). A literal part of the
// find text is looked for first (LiteralScan), so most files are passed over at memory speed.
// One matcher may be used by several threads at once.
class ByteMatcher
{
public:
    // Fails for an empty find text and for a regular expression that does not compile.
    static Result<ByteMatcher> make(const QString &findText, const FindOptions &options);

    const QString &findText() const { return m_text; }
    const FindOptions &options() const { return m_options; }

    // Whether the literal part of the find text may pass over `bytes`: false when they hold a
    // character that a case-blind k or s matches without its bytes, or when there is no
    // literal part. The calls below work it out themselves unless it is given.
    bool scanUsable(QByteArrayView bytes) const;
    // True only when `raw`, read in any encoding in which ASCII bytes are ASCII characters
    // (UTF-8, Windows-1251, KOI8-R, ISO-8859-x, ...), cannot hold a hit.
    bool rulesOut(QByteArrayView raw, std::optional<bool> usable = {}) const;
    // Every hit in `subject` (valid UTF-8) from left to right, none overlapping; `visit` gets
    // its byte offset and length and returns false to stop. An empty match counts and the
    // scan goes on one character later. Fails when PCRE2 gives up (a resource limit). With
    // `from`, the scan starts there (a character's start): text before it is still seen by
    // look-behinds and whole-word checks.
    Status forEach(QByteArrayView subject,
                   const std::function<bool(qsizetype start, qsizetype length)> &visit,
                   qsizetype from = 0, std::optional<bool> usable = {}) const;

private:
    struct Code;
    ByteMatcher() = default;
    bool matchAt(QByteArrayView subject, qsizetype at, bool anchored, void *matchData,
                 qsizetype &start, qsizetype &end, int &error) const;

    QString m_text;
    FindOptions m_options;
    std::shared_ptr<const Code> m_code;
    LiteralScan m_literal;        // a part every hit holds, in UTF-8; may be empty
    bool m_literalAscii = false;  // the literal is ASCII (so any ASCII-transparent charset)
    bool m_literalStartsHit = false;   // every hit starts with the literal: try each one anchored
    bool m_literalIsHit = false;       // every place the literal stands is a hit
    bool m_literalIsWord = false;      // ... when it stands as a whole word
    bool m_foldTraps = false;     // case-blind k or s: U+212A and U+017F match them too
};
