// SPDX-License-Identifier: GPL-3.0-or-later
// Adopting a site of N files (ten folders of three sub-folders, a few excluded kinds among
// them) and comparing the adopted project with its folder. Goal: 1000 files adopted well
// under a second (aim: under 50 ms).
#include "workshop/settings/FileTypes.h"
#include "workshop/sitedisk/SiteAdopt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

const TFilesOpt &fileTypes()
{
    static const TFilesOpt types = TFilesOpt::FromLines(
        {u"HTML;htm+1;html+0"_s, u"Style Sheet;css+1"_s, u"JavaScript;js+1"_s});
    return types;
}

// A site of `files` files below `folder`/site.
void makeSite(const QString &folder, int files)
{
    const QString site = folder + u"/site/"_s;
    const QString kinds[] = {u"html"_s, u"css"_s, u"js"_s, u"png"_s};
    for (int i = 0; i < files; ++i) {
        const int d = i % 11;   // 10 folders and the top level
        const int s = i % 4;    // 3 sub-folders and the folder itself
        QString path = site;
        if (d < 10)
            path += u"folder%1/"_s.arg(d) + (s < 3 ? u"sub%1/"_s.arg(s) : QString());
        QDir().mkpath(path);
        QFile file(path + u"page%1."_s.arg(i) + kinds[i % 4]);
        (void)file.open(QIODevice::WriteOnly);
        file.write("<p>x</p>\n");
    }
    QFile litter(site + u"index.html~"_s);
    (void)litter.open(QIODevice::WriteOnly);
}

void BM_AdoptSite(benchmark::State &state)
{
    QTemporaryDir dir;
    makeSite(dir.path(), int(state.range(0)));
    for (auto _ : state) {
        Result<AdoptedSite> adopted = AdoptSite({.siteFolder = dir.path() + u"/site"_s}, fileTypes());
        if (!adopted || adopted->project->UnitCount() != state.range(0))
            state.SkipWithError("adopting failed");
        benchmark::DoNotOptimize(adopted);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdoptSite)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_DiffWithDisk(benchmark::State &state)
{
    QTemporaryDir dir;
    makeSite(dir.path(), int(state.range(0)));
    Result<AdoptedSite> adopted = AdoptSite({.siteFolder = dir.path() + u"/site"_s}, fileTypes());
    for (auto _ : state) {
        const SiteDiff diff = DiffWithDisk(*adopted->project);
        if (diff.differences() != 0)
            state.SkipWithError("an adopted project differs from its folder");
        benchmark::DoNotOptimize(diff);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DiffWithDisk)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
