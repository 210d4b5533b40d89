// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ProjectScan.h"

#include "platform/TextFile.h"
#include "workshop/project/DayCount.h"
#include "workshop/project/UnitPlace.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/LineIndex.h"
#include "workshop/search/OrderedWork.h"

#include <QFileInfo>

#include <optional>
#include <vector>

ProjectScanScope ProjectScanScope::wholeProject(const TProject &project)
{
    ProjectScanScope scope;
    for (int i = 0; i < project.NumRoots(); ++i)
        scope.roots.append(i);
    scope.types.fill(true);
    return scope;
}

namespace {

// True when the scope takes the file; whether it exists is checked when it is read.
bool chosen(const TProjectRoot &root, const TUnit &unit, const ProjectScanScope &scope)
{
    const int type = unit.UnitType.TypeIndex;
    if (type < 0 || type >= int(scope.types.size()) || !scope.types[size_t(type)])
        return false;
    if (!scope.subfolders && !unit.Dir.isEmpty())
        return false;
    return !root.NameRefused && !unit.NameRefused && !unit.Path.isEmpty();
}

// Hits of one text, reported with their place; `replaced` gets the new text when asked for.
qsizetype searchText(const QString &text, const TextMatcher &matcher, bool byLines,
                     const std::function<void(qsizetype)> &report, const QString *replacement,
                     QString *replaced)
{
    qsizetype count = 0;
    if (!byLines) {
        matcher.forEach(text, [&](const TextHit &hit) {
            report(hit.start);
            ++count;
            return true;
        });
        if (replacement && count > 0)
            *replaced = matcher.replaceAll(text, *replacement);
        return count;
    }
    // Line by line: a hit never spans a line end.
    const QStringView view(text);
    qsizetype start = 0;
    QString result;
    while (start <= view.size()) {
        qsizetype end = view.indexOf(u'\n', start);
        const qsizetype next = end < 0 ? view.size() + 1 : end + 1;
        if (end < 0)
            end = view.size();
        const qsizetype lineEnd = (end > start && view[end - 1] == u'\r') ? end - 1 : end;
        const QStringView line = view.sliced(start, lineEnd - start);
        qsizetype lineHits = 0;
        matcher.forEach(line, [&](const TextHit &hit) {
            report(start + hit.start);
            ++lineHits;
            return true;
        });
        if (replacement) {
            if (lineHits > 0 && count == 0)
                result = view.first(start).toString();
            if (count + lineHits > 0) {
                result += lineHits > 0 ? matcher.replaceAll(line, *replacement) : line.toString();
                result += view.sliced(lineEnd, std::min(next, view.size()) - lineEnd);
            }
        }
        count += lineHits;
        start = next;
    }
    if (replacement && count > 0)
        *replaced = result;
    return count;
}

} // namespace

namespace {

// What one file gave: its hits, in order, and the changed text when replacing.
struct FileScan
{
    Status status;
    QList<ProjectHit> hits;
    qsizetype count = 0;
    std::optional<SiteTextFile> file;
    QString replaced;
};

FileScan scanFile(int rootIndex, const TUnit &unit, const TextMatcher &matcher, bool byLines,
                  bool wantHits, const QString *replacement)
{
    FileScan scan;
    if (!QFileInfo(unit.Path).isFile())
        return scan;
    Result<QByteArray> bytes = TextFile::readBytes(unit.Path);
    if (!bytes) {
        scan.status = bytes.status();
        return scan;
    }
    if (!matcher.mayMatchBytes(*bytes))
        return scan;
    SiteTextFile file = SiteTextFile::fromBytes(*bytes);
    const QString &text = file.text;
    std::optional<LineIndex> lines;
    const auto report = [&](qsizetype offset) {
        if (!wantHits)
            return;
        if (!lines)
            lines.emplace(text);
        scan.hits.append(ProjectHit{rootIndex, unit.Index, unit.Path, lines->lineOf(offset),
                                    lines->columnOf(offset), lines->lineText(offset).toString()});
    };
    scan.count = searchText(text, matcher, byLines, report, replacement, &scan.replaced);
    if (replacement && scan.count > 0)
        scan.file = std::move(file);
    return scan;
}

} // namespace

Result<ProjectScanResult> scanProject(const TProject &project, const ProjectScanScope &scope,
                                      const TextMatcher &matcher,
                                      const std::function<void(const ProjectHit &)> &onHit,
                                      const QString *replacement)
{
    struct Item
    {
        int rootIndex;
        TUnit *unit;
    };
    QList<Item> items;
    for (const int rootIndex : scope.roots) {
        if (const TProjectRoot *root = project.GetRoot(rootIndex)) {
            for (const auto &unit : root->Units()) {
                if (chosen(*root, *unit, scope))
                    items.append(Item{rootIndex, unit.get()});
            }
        }
    }
    // Files are read and searched on several threads; their hits are reported here, in
    // project order, and the first file that cannot be read ends the scan.
    std::vector<FileScan> scans(size_t(items.size()));
    const auto work = [&](qsizetype i) {
        scans[size_t(i)] = scanFile(items[i].rootIndex, *items[i].unit, matcher, scope.byLines,
                                    bool(onHit), replacement);
    };
    ProjectScanResult result;
    Status failed;
    const auto consume = [&](qsizetype i) {
        FileScan scan = std::move(scans[size_t(i)]);
        if (!scan.status) {
            failed = scan.status;
            return false;
        }
        for (const ProjectHit &hit : std::as_const(scan.hits))
            onHit(hit);
        result.hits += scan.count;
        if (scan.file)
            result.changed.append(ChangedFile{items[i].unit, std::move(*scan.file),
                                              std::move(scan.replaced), scan.count});
        return true;
    };
    runInOrder(items.size(), work, consume);
    if (!failed)
        return failed;
    return result;
}

Status writeChangedFiles(QList<ChangedFile> &changed, qsizetype *written)
{
    if (written)
        *written = 0;
    QStringList outside;
    changed.removeIf([&outside](const ChangedFile &change) {
        const bool leads = UnitPlace::leadsOutsideProject(*change.unit);
        if (leads)
            outside << change.unit->Path;
        return leads;
    });
    for (ChangedFile &change : changed) {
        if (Status status = change.file.write(change.unit->Path, change.newText); !status)
            return status;
        change.unit->Modified = DayCount::now();
        if (written)
            ++*written;
    }
    if (!outside.isEmpty())
        return Status::failure(UnitPlace::outsideText(outside));
    return {};
}
