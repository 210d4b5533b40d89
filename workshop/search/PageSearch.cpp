// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/PageSearch.h"

#include "workshop/search/SearchHost.h"
#include "workshop/search/TextMatcher.h"

#include <QList>

#include <optional>

using namespace Qt::StringLiterals;

namespace PageSearch {

namespace {

// The main window's tool bars and page tabs stand between a window's top and the caret
// line; this gap keeps the prompt just under the line, as the window's layout did.
constexpr int PromptLineGap = 24;

// Both directions search from the same offset, so each caller chooses which end of the selection
// it passes.
std::optional<TextHit> hitFrom(const QString &text, const TextMatcher &matcher, qsizetype at,
                               bool backward)
{
    return backward ? matcher.previous(text, at) : matcher.next(text, at);
}

} // namespace

bool findNext(SearchPage &page, const TextMatcher &matcher, bool backward)
{
    const QString text = page.text();
    // A find forward starts at the selection's end, so a hit that is already selected is skipped.
    // A find backward starts at the selection's start.
    const auto hit = hitFrom(text, matcher, backward ? page.selectionStart() : page.selectionEnd(),
                             backward);
    if (!hit)
        return false;
    // A backward hit is selected from its end to its start, so the selection runs opposite to a
    // forward one.
    if (backward)
        page.select(hit->end(), hit->start);
    else
        page.select(hit->start, hit->end());
    return true;
}

int replace(SearchPage &page, const TextMatcher &matcher, const QString &replacement,
            bool backward, bool all, ReplacePrompt *prompt)
{
    const QString text = page.text();
    // Every hit is found in the text as it was: a replacement is never searched again.
    QList<TextHit> hits;
    // Replace uses the opposite ends to findNext: forward from the selection's start, so a hit
    // that is currently selected is included.
    qsizetype at = backward ? page.selectionEnd() : page.selectionStart();
    for (auto hit = hitFrom(text, matcher, at, backward); hit;
         hit = hitFrom(text, matcher, at, backward)) {
        hits.append(*hit);
        if (!all)
            break;
        if (backward) {
            // A hit at 0 leaves nothing before it, so a backward search ends here.
            if (hit->start == 0)
                break;
            // An empty hit would be found again at the same offset, so the search steps one past
            // it. For example, an empty forward hit at 5 continues from 6.
            at = hit->length > 0 ? hit->start : hit->start - 1;
        } else {
            at = hit->length > 0 ? hit->end() : hit->end() + 1;
        }
    }
    if (hits.isEmpty())
        return 0;

    int count = 0;
    // Backward, the hits run toward the start, so a replacement never moves the hits still to come
    // and shift stays 0. Forward, replacing a 3-character hit with 5 characters adds 2 to every
    // later hit's offsets.
    qsizetype shift = 0;   // forward: how far the earlier replacements moved the text
    bool askEach = prompt != nullptr;
    page.beginReplacing();
    for (const TextHit &hit : hits) {
        const qsizetype start = hit.start + shift;
        const qsizetype end = hit.end() + shift;
        if (askEach) {
            page.select(start, end);
            // The hit is selected before asking so the prompt shows it. All stops asking and
            // replaces this hit and every later one. Cancel stops here but keeps the replacements
            // already made.
            const PromptAnswer answer = prompt->askReplace(page, matcher.findText());
            if (answer == PromptAnswer::Cancel)
                break;
            if (answer == PromptAnswer::No)
                continue;
            if (answer == PromptAnswer::All)
                askEach = false;
        }
        page.replaceRange(start, end, replacement);
        ++count;
        if (!backward)
            shift += replacement.size() - hit.length;
        // The caret goes after the new text going forward and before it going backward, which is
        // where the next search in that direction begins.
        const qsizetype caret = backward ? start : start + replacement.size();
        page.select(caret, caret);
    }
    // The Cancel break still reaches this line, so beginReplacing and endReplacing always pair
    // once any hit was found.
    page.endReplacing();
    return count;
}

int replaceInAllPages(SearchHost &host, const TextMatcher &matcher, const QString &replacement,
                      bool backward)
{
    int total = 0;
    for (int i = 0; i < host.pageCount(); ++i) {
        // A null page is skipped. Each page is replaced from its own caret, without a prompt.
        if (SearchPage *page = host.page(i))
            total += replace(*page, matcher, replacement, backward, true, nullptr);
    }
    return total;
}

QString findTextFromSelection(const SearchPage &page)
{
    const qsizetype start = page.selectionStart();
    const qsizetype end = page.selectionEnd();
    if (start == end)
        return {};
    const QString text = page.text();
    const qsizetype caret = end;
    qsizetype lineStart = text.lastIndexOf(u'\n', caret > 0 ? caret - 1 : 0);
    lineStart = (lineStart < 0 || caret == 0) ? 0 : lineStart + 1;
    qsizetype lineEnd = text.indexOf(u"\r\n"_s, caret);
    if (lineEnd < 0)
        lineEnd = text.size();
    const qsizetype lo = std::min(start, end);
    const qsizetype hi = std::max(start, end);
    // For text "ab\ncd" and selection 3..5, the line is 3..5 and 2 >= 2, so nothing is offered.
    // With selection 3..4 the result is "c".
    if (hi - lo >= lineEnd - lineStart)
        return {};
    return text.sliced(lo, hi - lo);
}

QPoint promptPosition(QPoint caret, QSize desktop)
{
    int x = caret.x();
    int y = caret.y() + PromptLineGap;
    // Within 120 pixels of the lower edge, the prompt moves up 140. For example, with height 1000
    // and caret y 900, y is 924 > 880, so it becomes 784.
    if (y > desktop.height() - 120)
        y -= 140;
    // Within 280 pixels of the right edge, the prompt moves left by its width of 280 pixels.
    if (x > desktop.width() - 280)
        x -= 280;
    return {x, y};
}

} // namespace PageSearch
