// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ProjectScan.h"

#include "platform/TextFile.h"
#include "workshop/project/DayCount.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/LineIndex.h"

#include <QFileInfo>

#include <optional>

ProjectScanScope ProjectScanScope::wholeProject(const TProject &project)
{
    ProjectScanScope scope;
    for (int i = 0; i < project.NumRoots(); ++i)
        scope.roots.append(i);
    scope.types.fill(true);
    return scope;
}

namespace {

bool inScope(const TProjectRoot &root, const TUnit &unit, const ProjectScanScope &scope)
{
    const int type = unit.UnitType.TypeIndex;
    if (type < 0 || type >= int(scope.types.size()) || !scope.types[size_t(type)])
        return false;
    if (!scope.subfolders && !unit.Dir.isEmpty())
        return false;
    if (root.NameRefused || unit.NameRefused || unit.Path.isEmpty())
        return false;
    return QFileInfo(unit.Path).isFile();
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

Result<ProjectScanResult> scanProject(const TProject &project, const ProjectScanScope &scope,
                                      const TextMatcher &matcher,
                                      const std::function<void(const ProjectHit &)> &onHit,
                                      const QString *replacement)
{
    ProjectScanResult result;
    for (const int rootIndex : scope.roots) {
        const TProjectRoot *root = project.GetRoot(rootIndex);
        if (!root)
            continue;
        for (const auto &unit : root->Units()) {
            if (!inScope(*root, *unit, scope))
                continue;
            Result<QByteArray> bytes = TextFile::readBytes(unit->Path);
            if (!bytes)
                return bytes.status();
            if (!matcher.mayMatchBytes(*bytes))
                continue;
            SiteTextFile file = SiteTextFile::fromBytes(*bytes);
            const QString &text = file.text;
            std::optional<LineIndex> lines;
            const auto report = [&](qsizetype offset) {
                if (!onHit)
                    return;
                if (!lines)
                    lines.emplace(text);
                onHit(ProjectHit{rootIndex, unit->Index, unit->Path, lines->lineOf(offset),
                                 lines->columnOf(offset), lines->lineText(offset).toString()});
            };
            QString replaced;
            const qsizetype hits = searchText(text, matcher, scope.byLines, report, replacement,
                                              &replaced);
            result.hits += hits;
            if (replacement && hits > 0)
                result.changed.append(ChangedFile{unit.get(), std::move(file),
                                                  std::move(replaced), hits});
        }
    }
    return result;
}

Status writeChangedFiles(QList<ChangedFile> &changed, qsizetype *written)
{
    if (written)
        *written = 0;
    for (ChangedFile &change : changed) {
        if (Status status = change.file.write(change.unit->Path, change.newText); !status)
            return status;
        change.unit->Modified = DayCount::now();
        if (written)
            ++*written;
    }
    return {};
}
