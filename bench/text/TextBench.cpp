// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the text library on large inputs: the code-page conversions against the C
// library's iconv on the same bytes, and the HTML transforms on a large page.
#include "platform/Charsets.h"
#include "text/RStrLib.h"
#include "text/tarvoStr.h"

#include <benchmark/benchmark.h>

#include <iconv.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype Mb = 1 << 20;

// Repeats `block` (numbered, so no two blocks are alike) up to `size` characters.
QString repeated(const QString &block, qsizetype size)
{
    QString text;
    text.reserve(size + block.size() + 16);
    for (int i = 0; text.size() < size; ++i)
        text += block.arg(i);
    text.truncate(size);
    return text;
}

const QString &htmlPage(qsizetype size)
{
    static QHash<qsizetype, QString> pages;
    QString &page = pages[size];
    if (page.isEmpty())
        page = repeated(u"<TR CLASS=\"Row\" ID=r%1><TD ALIGN=Left>Цена &lt; 100 руб.</TD>"
                        "<TD><A HREF=\"Index.HTML\">Ссылка</A> &nbsp; ©   2026 «Weboria™»</TD></TR>\r\n"
                        "<!-- Comment Kept -->   Обычный   текст страницы with \"quotes\" & more.\r\n"_s,
                        size);
    return page;
}

// A Windows-1251 text of Russian and Latin letters, digits and punctuation that every
// Cyrillic code page holds, so that iconv converts it without a stop.
const QByteArray &cp1251Text()
{
    static const QByteArray bytes = Charsets::encodeCp1251(
        repeated(u"Съешь же ещё этих мягких французских булок, да выпей чаю! %1 "
                 "The quick brown fox; Ёжик в тумане.\r\n"_s,
                 64 * Mb));
    return bytes;
}

// The text in the code page a conversion starts from.
QByteArray sourceText(int codePage)
{
    return codePage < 0 ? cp1251Text() : ConvertCodePage(cp1251Text(), -codePage);
}

void setThroughput(benchmark::State &state, qsizetype bytesPerIteration)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * bytesPerIteration);
}

void ConvertCodePageBytes(benchmark::State &state)
{
    const int codePage = int(state.range(0));
    const QByteArray input = sourceText(codePage);
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertCodePage(input, codePage));
    setThroughput(state, input.size());
}

// The same conversion of the same bytes through iconv, into a fresh buffer each time as
// ConvertCodePage makes.
void IconvBytes(benchmark::State &state, int codePage, const char *to, const char *from)
{
    const QByteArray input = sourceText(codePage);
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1)) {
        state.SkipWithError("iconv_open failed");
        return;
    }
    for (auto _ : state) {
        QByteArray output(input.size(), Qt::Uninitialized);
        char *in = const_cast<char *>(input.constData());
        char *out = output.data();
        size_t inLeft = size_t(input.size());
        size_t outLeft = size_t(output.size());
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &in, &inLeft, &out, &outLeft) == size_t(-1)) {
            state.SkipWithError("iconv stopped on a character the target lacks");
            break;
        }
        benchmark::DoNotOptimize(output);
    }
    iconv_close(cd);
    setThroughput(state, input.size());
}

void ConvertCodePageText(benchmark::State &state)
{
    static const QString text = Charsets::decodeCp1251(cp1251Text());
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertCodePage(text, -8));
    setThroughput(state, text.size());
}

// Throughput is counted in characters of the page (its size in Windows-1251).
template <QString (*Transform)(const QString &)>
void HtmlTransform(benchmark::State &state)
{
    const QString &page = htmlPage(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Transform(page));
    setThroughput(state, page.size());
}

QString capitalize(const QString &text) { return CapitalizeWords(text, false); }
QString replaceTd(const QString &text) { return ReplaceAll(text, u"<td"_s, u"<th"_s, false); }
QString wrap(const QString &text) { return WrapLongLines(text, 80, 0); }

} // namespace

BENCHMARK(ConvertCodePageBytes)->Arg(-8)->Arg(8)->Arg(-866)->Arg(866)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IconvBytes, CP1251_to_KOI8R, -8, "KOI8-R", "CP1251")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IconvBytes, KOI8R_to_CP1251, 8, "CP1251", "KOI8-R")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IconvBytes, CP1251_to_CP866, -866, "CP866", "CP1251")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IconvBytes, CP866_to_CP1251, 866, "CP1251", "CP866")->Unit(benchmark::kMillisecond);
BENCHMARK(ConvertCodePageText)->Unit(benchmark::kMillisecond);

// 8 MB and 64 MB: equal throughput shows the work is linear in the input.
#define HTML_BENCHMARK(fn) \
    BENCHMARK(HtmlTransform<fn>)->Name(#fn)->Arg(8 * Mb)->Arg(64 * Mb)->Unit(benchmark::kMillisecond)
HTML_BENCHMARK(TagsToLower);
HTML_BENCHMARK(SymbolsToEntities);
HTML_BENCHMARK(StripTags);
HTML_BENCHMARK(TagsToUpper);
HTML_BENCHMARK(EntitiesToSymbols);
HTML_BENCHMARK(CollapseSpaces);
HTML_BENCHMARK(ToUpper);
HTML_BENCHMARK(ToLower);
HTML_BENCHMARK(SwapCase);
HTML_BENCHMARK(capitalize);
HTML_BENCHMARK(QwertyToCyrillic);
HTML_BENCHMARK(replaceTd);
HTML_BENCHMARK(wrap);

BENCHMARK_MAIN();
