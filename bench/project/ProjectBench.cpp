// SPDX-License-Identifier: GPL-3.0-or-later
// Load and save of a project with N files spread over 20 roots, each root with five
// folders of two sub-folders. Goal: under 50 ms for 5000 files, growing linearly.
#include "workshop/project/klPclasses.h"
#include "workshop/project/ProjectNames.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The root with the last index (19) is the only one whose RootType is 4, and it is named as
// TemplateRootId at the end of makeProject.
constexpr int Roots = 20;

std::unique_ptr<TProject> makeProject(const QString &folder, int files)
{
    TProjectEnvironment env;
    env.backups = false;
    auto project = std::make_unique<TProject>(u"Bench"_s, false, u"http://bench.example"_s,
                                              folder + u"bench.klp"_s, u"Bench"_s, env);
    project->SetRootDir(folder);
    for (int r = 0; r < Roots; ++r) {
        auto root = std::make_unique<TProjectRoot>();
        root->Alias = u"Root %1"_s.arg(r);
        root->RootDir = u"root%1"_s.arg(r);
        root->RootURL = u"http://bench.example/r%1"_s.arg(r);
        root->RootType = r == Roots - 1 ? 4 : 0;
        (void)project->AddRoot(std::move(root), true);
        // The unique_ptr was moved into the project, so the root is fetched back by its index;
        // this relies on roots being numbered 0, 1, 2… in the order AddRoot takes them.
        TProjectRoot *added = project->GetRoot(r);
        for (int d = 0; d < 5; ++d) {
            auto dir = std::make_unique<TDir>(u"folder%1"_s.arg(d));
            dir->SubDirs = {u"a"_s, u"b"_s};
            (void)project->AddDir(std::move(dir), added);
        }
    }
    for (int i = 0; i < files; ++i) {
        // Units go to the roots in turn: unit 25 lands in root 25 % 20 = 5, so each root gets
        // about files / 20 units.
        TProjectRoot *root = project->GetRoot(i % Roots);
        auto unit = std::make_unique<TUnit>();
        unit->Name = u"page%1.html"_s.arg(i);
        // Units where i is a multiple of 3 sit at the root's top level; the others go into folder
        // i % 5, and those with i % 3 == 2 also go into sub-folder "a". For example, i = 5 gives
        // folder0/a, and i = 4 gives folder4 with no sub-folder.
        unit->Dir = i % 3 ? u"folder%1"_s.arg(i % 5) : QString();
        unit->SubDir = i % 3 == 2 ? u"a"_s : QString();
        // The root's unit count before this unit is added becomes its Index, so the indices within
        // each root run 0, 1, 2… without gaps.
        unit->Index = root->NumUnits();
        unit->RootIndex = root->RootID;
        unit->Path = ProjectNames::withTrailingSlash(root->LocalPath)
                     + ProjectNames::withTrailingSlash(unit->Dir)
                     + ProjectNames::withTrailingSlash(unit->SubDir) + unit->Name;
        // Every seventh unit (i = 0, 7, 14…) carries a chmod value, so the saved file holds both
        // empty and non-empty Chmod fields.
        unit->Chmod = i % 7 ? QString() : u"644"_s;
        (void)project->AddUnit(std::move(unit), root);
    }
    project->TemplateRootId = Roots - 1;
    return project;
}

void BM_SaveProject(benchmark::State &state)
{
    QTemporaryDir dir;
    // The project is built once, outside the timed loop, so each iteration times only the save to
    // the project's own file name in the temporary folder.
    auto project = makeProject(dir.path() + u'/', int(state.range(0)));
    for (auto _ : state) {
        if (!project->SaveToFile())
            state.SkipWithError("save failed");
    }
    state.SetComplexityN(state.range(0));
}

void BM_LoadProject(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.path() + u"/bench.klp"_s;
    // The file to load is written once, before timing, to an explicit path, and the temporary
    // project is destroyed at the end of this statement.
    if (!makeProject(dir.path() + u'/', int(state.range(0)))->SaveToFile(file)) {
        state.SkipWithError("save failed");
        return;
    }
    TProjectEnvironment env;
    env.backups = false;
    for (auto _ : state) {
        // A fresh, empty project is made on each pass, so no load can build on the units of an
        // earlier one.
        TProject project(QString(), true, QString(), QString(), QString(), env);
        // Comparing UnitCount with the argument checks that every unit written by makeProject was
        // read back.
        if (!project.LoadFromFile(file) || project.UnitCount() != state.range(0))
            state.SkipWithError("load failed");
    }
    state.SetComplexityN(state.range(0));
}

// Running with 500, 1000 and 5000 files, together with SetComplexityN, lets the library fit how
// the time grows with the file count.
BENCHMARK(BM_SaveProject)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LoadProject)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Any argument the benchmark library did not use ends the run with exit code 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
