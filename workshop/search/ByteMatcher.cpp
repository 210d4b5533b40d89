// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ByteMatcher.h"

#include "workshop/search/SearchTexts.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <QStringList>

#include <algorithm>
#include <cctype>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

using namespace Qt::StringLiterals;

// The compiled pattern, and an anchored copy for checking literal candidates one by one.
struct ByteMatcher::Code
{
    pcre2_code *free = nullptr;
    pcre2_code *anchored = nullptr;
    ~Code()
    {
        pcre2_code_free(free);
        pcre2_code_free(anchored);
    }
};

namespace {

// Each thread gets its own JIT stack, large enough for patterns that recurse deeply.
struct ThreadMatchContext
{
    pcre2_jit_stack *stack = pcre2_jit_stack_create(32 * 1024, 8 * 1024 * 1024, nullptr);
    pcre2_match_context *context = pcre2_match_context_create(nullptr);
    ThreadMatchContext() { pcre2_jit_stack_assign(context, nullptr, stack); }
    ~ThreadMatchContext()
    {
        pcre2_match_context_free(context);
        pcre2_jit_stack_free(stack);
    }
};

pcre2_match_context *matchContext()
{
    thread_local ThreadMatchContext context;
    return context.context;
}

QString pcreMessage(int code)
{
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(code, buffer, sizeof buffer);
    return QString::fromUtf8(reinterpret_cast<const char *>(buffer));
}

// The find text as a pattern: literal pieces, any line end where the text breaks its line.
QByteArray plainPattern(const QStringList &pieces, bool wholeWord)
{
    QByteArray pattern;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            pattern += "(?:\\r\\n|\\n|\\r)";
        for (const char c : pieces[i].toUtf8()) {
            const auto u = uchar(c);
            if (u < 0x80 && !std::isalnum(u))
                pattern += '\\';
            pattern += c;
        }
    }
    if (wholeWord)
        pattern = "(?<![\\p{L}\\p{N}_])" + pattern + "(?![\\p{L}\\p{N}_])";
    return pattern;
}

// The literal every match of a regular expression starts with: its leading plain
// characters, without one a quantifier follows. Empty when there is none, or when an
// alternation anywhere could make a match start otherwise.
QString regexPrefix(const QString &pattern)
{
    if (pattern.contains(u'|'))
        return {};
    static const QString plainMarks = u" \"=<>/-_:,;'!@#%&~`"_s;
    QString prefix;
    qsizetype i = 0;
    for (; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c.unicode() < 0x80 && (c.isLetterOrNumber() || plainMarks.contains(c))) {
            prefix += c;
        } else if (c == u'\\' && i + 1 < pattern.size() && pattern[i + 1].unicode() < 0x80
                   && !pattern[i + 1].isLetterOrNumber()) {
            prefix += pattern[++i];
        } else {
            break;
        }
    }
    if (i < pattern.size() && u"*?+{"_s.contains(pattern[i]))
        prefix.chop(1);
    return prefix;
}

qsizetype utf8CharLength(QByteArrayView bytes, qsizetype at)
{
    const auto c = uchar(bytes[at]);
    const qsizetype n = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(n, bytes.size() - at);
}

} // namespace

Result<ByteMatcher> ByteMatcher::make(const QString &findText, const FindOptions &options)
{
    if (findText.isEmpty())
        return Result<ByteMatcher>::failure(SearchTexts::NoFindText());
    ByteMatcher matcher;
    matcher.m_text = findText;
    matcher.m_options = options;

    uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MULTILINE;
    QByteArray pattern;
    if (options.regex) {
        pattern = findText.toUtf8();
        // A leading literal passes files over and finds the places a match may start,
        // each tried by an anchored match. Below three characters PCRE2's own scan for the
        // first character does as well.
        const QString prefix = regexPrefix(findText);
        if (prefix.size() >= 2) {
            matcher.m_literal = LiteralScan(prefix.toUtf8(), false);
            matcher.m_literalAscii = true;
            matcher.m_literalStartsHit = prefix.size() >= 3;
        }
    } else {
        QString text = findText;
        text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
        const QStringList pieces = text.split(u'\n');
        pattern = plainPattern(pieces, options.wholeWord);
        if (!options.matchCase)
            flags |= PCRE2_CASELESS;
        const QString longest = *std::max_element(pieces.cbegin(), pieces.cend(), [](const QString &a, const QString &b) {
            return a.toUtf8().size() < b.toUtf8().size();
        });
        const bool ascii = std::all_of(longest.cbegin(), longest.cend(), [](QChar c) { return c.unicode() < 0x80; });
        // Case-blind scanning folds ASCII letters only: other letters need PCRE2 itself.
        if (!longest.isEmpty() && (ascii || options.matchCase)) {
            matcher.m_literal = LiteralScan(longest.toUtf8(), !options.matchCase);
            matcher.m_literalAscii = ascii;
            matcher.m_literalStartsHit = pieces.size() == 1;
            // Where the literal is the whole text, each place it stands is a hit (whole
            // words: once its neighbours are no word characters).
            matcher.m_literalIsHit = matcher.m_literalStartsHit && !options.wholeWord;
            matcher.m_literalIsWord = matcher.m_literalStartsHit && options.wholeWord;
            matcher.m_foldTraps = !options.matchCase
                                  && (longest.contains(u'k', Qt::CaseInsensitive) || longest.contains(u's', Qt::CaseInsensitive));
        }
    }
    pcre2_compile_context *context = pcre2_compile_context_create(nullptr);
    pcre2_set_newline(context, PCRE2_NEWLINE_ANYCRLF);
    auto code = std::make_shared<Code>();
    int error = 0;
    PCRE2_SIZE offset = 0;
    const auto compile = [&](uint32_t extra) {
        pcre2_code *compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.constData()), size_t(pattern.size()),
                                             flags | extra, &error, &offset, context);
        if (compiled)
            pcre2_jit_compile(compiled, PCRE2_JIT_COMPLETE);   // without JIT it still works
        return compiled;
    };
    code->free = compile(0);
    if (code->free && matcher.m_literalStartsHit)
        code->anchored = compile(PCRE2_ANCHORED);
    pcre2_compile_context_free(context);
    if (!code->free) {
        // The offset counts bytes of the UTF-8 pattern; the user counts characters.
        const qsizetype position = QString::fromUtf8(pattern.left(qsizetype(offset))).size();
        return Result<ByteMatcher>::failure(SearchTexts::RegexError().arg(pcreMessage(error)).arg(position + 1));
    }
    matcher.m_code = std::move(code);
    return matcher;
}

namespace {

enum class WordEdge { Bounded, Joined, Unknown };

// Whether the text at [at, at + length) stands as a whole word, told by ASCII neighbours
// alone; other neighbours are left to PCRE2, whose tables know every letter.
WordEdge wordEdges(QByteArrayView bytes, qsizetype at, qsizetype length)
{
    const auto joins = [](char c) { return std::isalnum(uchar(c)) || c == '_'; };
    const qsizetype end = at + length;
    const bool beforeAscii = at == 0 || uchar(bytes[at - 1]) < 0x80;
    const bool afterAscii = end >= bytes.size() || uchar(bytes[end]) < 0x80;
    if ((at > 0 && beforeAscii && joins(bytes[at - 1])) || (end < bytes.size() && afterAscii && joins(bytes[end])))
        return WordEdge::Joined;
    return beforeAscii && afterAscii ? WordEdge::Bounded : WordEdge::Unknown;
}

// The characters a case-blind k or s matches without their bytes: the Kelvin sign (E2 84 AA)
// and the long s (C5 BF).
bool foldTrapAt(const char *d, qsizetype i, qsizetype n)
{
    return (d[i] == '\xC5' && i + 1 < n && d[i + 1] == '\xBF')
           || (d[i] == '\xE2' && i + 2 < n && d[i + 1] == '\x84' && d[i + 2] == '\xAA');
}

// Looks for both at once, thirty-two places at a time where the processor has AVX2; `i` is
// left where the look stopped.
#if defined(__x86_64__)
__attribute__((target("avx2")))
bool holdsFoldTrapWide(const char *d, qsizetype &i, qsizetype n)
{
    static const bool usable = __builtin_cpu_supports("avx2");
    if (!usable)
        return false;
    const __m256i e2 = _mm256_set1_epi8(char(0xE2)), x84 = _mm256_set1_epi8(char(0x84));
    const __m256i c5 = _mm256_set1_epi8(char(0xC5)), bf = _mm256_set1_epi8(char(0xBF));
    for (; n - i > 32; i += 32) {
        const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(d + i));
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(d + i + 1));
        const __m256i pairs = _mm256_or_si256(_mm256_and_si256(_mm256_cmpeq_epi8(here, e2), _mm256_cmpeq_epi8(next, x84)),
                                              _mm256_and_si256(_mm256_cmpeq_epi8(here, c5), _mm256_cmpeq_epi8(next, bf)));
        for (auto mask = unsigned(_mm256_movemask_epi8(pairs)); mask; mask &= mask - 1) {
            if (foldTrapAt(d, i + __builtin_ctz(mask), n))
                return true;
        }
    }
    return false;
}
#else
bool holdsFoldTrapWide(const char *, qsizetype &, qsizetype)
{
    return false;
}
#endif

bool holdsFoldTrap(QByteArrayView bytes)
{
    const char *d = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    if (holdsFoldTrapWide(d, i, n))
        return true;
    for (; i < n; ++i) {
        if (foldTrapAt(d, i, n))
            return true;
    }
    return false;
}

} // namespace

bool ByteMatcher::scanUsable(QByteArrayView bytes) const
{
    if (m_literal.isEmpty())
        return false;
    return !m_foldTraps || !holdsFoldTrap(bytes);
}

bool ByteMatcher::rulesOut(QByteArrayView raw, std::optional<bool> usable) const
{
    return m_literalAscii && (usable ? *usable : scanUsable(raw)) && m_literal.find(raw) < 0;
}

bool ByteMatcher::matchAt(QByteArrayView subject, qsizetype at, bool anchored, void *matchData,
                          qsizetype &start, qsizetype &end, int &error) const
{
    auto *data = static_cast<pcre2_match_data *>(matchData);
    const int rc = pcre2_match(anchored ? m_code->anchored : m_code->free,
                               reinterpret_cast<PCRE2_SPTR>(subject.data()), size_t(subject.size()),
                               size_t(at), PCRE2_NO_UTF_CHECK, data, matchContext());
    if (rc < 0) {
        error = rc == PCRE2_ERROR_NOMATCH ? 0 : rc;
        return false;
    }
    const PCRE2_SIZE *vector = pcre2_get_ovector_pointer(data);
    start = qsizetype(vector[0]);
    end = std::max(start, qsizetype(vector[1]));   // \K may put the start after the end
    return true;
}

Status ByteMatcher::forEach(QByteArrayView subject,
                            const std::function<bool(qsizetype, qsizetype)> &visit, qsizetype from,
                            std::optional<bool> usable) const
{
    const bool scan = usable ? *usable : scanUsable(subject);
    const qsizetype firstLiteral = scan ? m_literal.find(subject, from) : from;
    if (firstLiteral < 0)
        return {};
    std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data *)> data(
        pcre2_match_data_create_from_pattern(m_code->free, nullptr), pcre2_match_data_free);
    qsizetype start = 0;
    qsizetype end = 0;
    int error = 0;
    if (scan && m_literalStartsHit) {
        // Each place the literal stands is tried as the start of a match.
        for (qsizetype at = firstLiteral; at >= 0; at = m_literal.find(subject, at)) {
            const WordEdge edge = m_literalIsWord ? wordEdges(subject, at, m_literal.size()) : WordEdge::Unknown;
            if (m_literalIsHit || edge == WordEdge::Bounded) {
                if (!visit(at, m_literal.size()))
                    return {};
                at += m_literal.size();
            } else if (edge == WordEdge::Joined) {
                ++at;
            } else if (matchAt(subject, at, true, data.get(), start, end, error)) {
                if (!visit(start, end - start))
                    return {};
                at = std::max(end, at + 1);
            } else if (error) {
                break;
            } else {
                ++at;
            }
        }
    } else {
        for (qsizetype at = from; at <= subject.size();) {
            if (!matchAt(subject, at, false, data.get(), start, end, error))
                break;
            if (!visit(start, end - start))
                return {};
            if (end > start)
                at = end;
            else if (end < subject.size())
                at = end + utf8CharLength(subject, end);
            else
                break;
        }
    }
    if (error)
        return Status::failure(pcreMessage(error));
    return {};
}
