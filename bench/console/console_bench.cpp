// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a console program of 10 000 lines (a counter and a print line, in turn) against a
// page in memory. Goal: well under one second for the whole program.
#include "platform/ScriptedAsker.h"
#include "workshop/console/MemoryPage.h"
#include "workshop/console/RunConsole.h"

#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QString program(int lines)
{
    QString text;
    for (int i = 0; i < lines / 2; ++i)
        text += u"n = n + 1\nprint \"<p>Line \" + n + \" of the page, \" + $tab + \"text</p>\" + $newstr\n"_s;
    return text;
}

void BM_ConsoleInsert10000Lines(benchmark::State &state)
{
    const QString source = program(10000);
    qsizetype length = 0;
    for (auto _ : state) {
        ScriptedAsker asker;
        MemoryHost host(asker);
        MemoryPage &page = host.addPage(std::make_unique<MemoryPage>());
        ConsoleContext context{host, asker, nullptr, {}, {}, QChar(u'.'), {}};
        const ConsoleRunResult result = RunConsole(source, context);
        if (!result.ran || result.stopped || !asker.shown.isEmpty())
            state.SkipWithError("the program did not run cleanly");
        length = page.text().size();
        benchmark::DoNotOptimize(length);
    }
    state.counters["lines"] = 10000;
    state.counters["chars"] = double(length);
}
BENCHMARK(BM_ConsoleInsert10000Lines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
