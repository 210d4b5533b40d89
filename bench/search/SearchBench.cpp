// SPDX-License-Identifier: GPL-3.0-or-later
// The matcher over one large page: plain text with and without case, whole words, regex.
#include "workshop/search/TextMatcher.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// The page has 20000 lines with links numbered 0000 to 4999, so each link number appears four
// times, and Cyrillic words are present for the whole-word case.
QString bigPage()
{
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += u"<p class=\"t%1\">site page header table страница таблица <a href=\"page%2.html\">link</a></p>\r\n"_s
                    .arg(i % 7)
                    .arg(i % 5000, 4, 10, QChar(u'0'));
    return text;
}

void run(benchmark::State &state, const QString &find, FindOptions options)
{
    const QString text = bigPage();
    // value() assumes that make succeeds; every pattern given in this file is fixed and valid.
    const TextMatcher matcher = TextMatcher::make(find, options).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(matcher.findAll(text).size());
    // The count uses QString's UTF-16 units, at two bytes each.
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

void BM_PlainCase(benchmark::State &state) { run(state, u"page4999"_s, {true, false, false}); }
void BM_PlainNoCase(benchmark::State &state) { run(state, u"PAGE4999"_s, {false, false, false}); }
void BM_WholeWord(benchmark::State &state) { run(state, u"таблица"_s, {false, true, false}); }
// The regex matches four-digit link numbers ending in 7: 500 numbers, each appearing 4 times, make
// 2000 matches.
void BM_Regex(benchmark::State &state) { run(state, uR"(href="page[0-9]{3}7\.html")"_s, {false, false, true}); }

// The text stays unchanged across iterations because replaceAll is handed it as a const reference
// and its result is only measured for size.
void BM_ReplaceAll(benchmark::State &state)
{
    const QString text = bigPage();
    const TextMatcher matcher = TextMatcher::make(u"table"_s, {true, false, false}).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(matcher.replaceAll(text, u"grid"_s).size());
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

} // namespace

BENCHMARK(BM_PlainCase);
BENCHMARK(BM_PlainNoCase);
BENCHMARK(BM_WholeWord);
BENCHMARK(BM_Regex);
BENCHMARK(BM_ReplaceAll);
BENCHMARK_MAIN();
