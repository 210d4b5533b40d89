// SPDX-License-Identifier: GPL-3.0-or-later
// The raw part of the ".klp" file: each root's folders and files, one item a line.
#include "workshop/project/ProjectFile.h"

#include "platform/IniFile.h"
#include "workshop/project/ProjectNames.h"
#include "workshop/project/ProjectObserver.h"
#include "workshop/project/klPclasses.h"
#include "workshop/project/ProjectIni.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int LinesPerUnit = 12;

QString flag(bool value) { return value ? u"TRUE"_s : u"FALSE"_s; }

// A count that is no number or negative: the records run up to the next marker.
constexpr int UntilMarker = -1;

} // namespace

int ProjectFileReader::storedCount(const IniFile &ini, const QString &section,
                                   const QString &key)
{
    if (!ini.valueExists(section, key))
        return 0;
    const int sentinel = std::numeric_limits<int>::min();
    const int value = ini.readInteger(section, key, sentinel);
    if (value >= 0)
        return value;
    warn(u"[%1] %2: the count \"%3\" is damaged; the records up to the next list were read."_s
             .arg(section, key, ini.readString(section, key)));
    return UntilMarker;
}

namespace {

// "[RootDirData" or "[RootUnitData", digits, "]": where a root's list begins. Records never
// run across one, whatever their count says.
bool isMarker(const QString &line)
{
    if (!line.endsWith(u']'))
        return false;
    qsizetype digitsFrom = 0;
    if (line.startsWith(u"[RootDirData"_s))
        digitsFrom = 12;
    else if (line.startsWith(u"[RootUnitData"_s))
        digitsFrom = 13;
    else
        return false;
    if (line.size() - 1 <= digitsFrom)
        return false;
    for (qsizetype i = digitsFrom; i < line.size() - 1; ++i) {
        if (!line[i].isDigit())
            return false;
    }
    return true;
}

// The index of `marker` at or after `from`, or the end of the lines.
qsizetype skipTo(const QStringList &lines, qsizetype from, const QString &marker)
{
    while (from < lines.size() && lines[from] != marker)
        ++from;
    return from;
}

} // namespace

void ProjectFileWriter::appendRawPart(const TProject &project, QStringList &lines)
{
    for (const auto &root : project.Roots()) {
        lines << ProjectFile::dirMarker(root->RootID);
        for (const auto &dir : root->Dirs()) {
            lines << dir->Name << QString::number(dir->SubDirCount());
            lines << dir->SubDirs;
        }
        lines << ProjectFile::unitMarker(root->RootID);
        for (const auto &unit : root->Units()) {
            lines << unit->Name << unit->Dir << unit->SubDir << flag(unit->IsOpen)
                  << QString::number(unit->Index) << QString::number(unit->RootIndex)
                  << DayCount::formatDateTime(unit->Created)
                  << DayCount::formatDateTime(unit->Modified)
                  << DayCount::formatDateTime(unit->Sent) << flag(unit->Uploadable)
                  << QString::number(unit->UnitType.TypeIndex) << unit->Chmod;
        }
    }
}

void ProjectFileReader::readRawPart(const QStringList &lines, const IniFile &ini)
{
    qsizetype at = skipTo(lines, 0, ProjectFile::dirMarker(0));
    for (int n = 0; n < m_project.NumRoots(); ++n) {
        TProjectRoot &root = *m_project.GetRoot(n);
        const QString section = ProjectIni::rootSection(n);
        if (at < lines.size())
            at = skipTo(lines, at, ProjectFile::dirMarker(n));
        if (TProjectObserver *observer = m_project.environment().observer)
            observer->rootLoaded(root);
        if (at < lines.size()) {
            at = readDirs(lines, at + 1, root, storedCount(ini, section, ProjectIni::NumDirsKey.name()));
        } else {
            warn(u"Root \"%1\": the list of its folders is missing."_s.arg(root.Alias));
        }
        at = skipTo(lines, at, ProjectFile::unitMarker(n));
        if (at < lines.size()) {
            at = readUnits(lines, at + 1, root, storedCount(ini, section, ProjectIni::NumUnitsKey.name()));
        } else {
            warn(u"Root \"%1\": the list of its files is missing."_s.arg(root.Alias));
        }
    }
}

qsizetype ProjectFileReader::readDirs(const QStringList &lines, qsizetype at,
                                      TProjectRoot &root, int count)
{
    TProjectObserver *observer = m_project.environment().observer;
    int read = 0;
    for (; count == UntilMarker || read < count; ++read) {
        if (at >= lines.size() || isMarker(lines[at]))
            break;
        auto dir = std::make_unique<TDir>(lines[at++]);
        const int subDirs = std::max(at < lines.size() ? lines[at++].trimmed().toInt() : 0, 0);
        for (int i = 0; i < subDirs && at < lines.size(); ++i)
            dir->SubDirs << lines[at++];
        dir->NameRefused = !ProjectNames::isSingleName(dir->Name);
        for (const QString &sub : std::as_const(dir->SubDirs))
            dir->NameRefused = dir->NameRefused || !ProjectNames::isSingleName(sub);
        if (dir->NameRefused)
            warn(u"Root \"%1\": the folder \"%2\" has a name that is not a single name; it is "
                 "left out of every disk and FTP operation."_s.arg(root.Alias, dir->Name));
        TDir *added = dir.get();
        if (Status status = m_project.AddDir(std::move(dir), &root); !status) {
            warn(status.error());
            continue;
        }
        if (observer) {
            observer->dirLoaded(root, *added);
            for (const QString &sub : std::as_const(added->SubDirs))
                observer->subDirLoaded(root, *added, sub);
        }
    }
    if (count != UntilMarker && read < count)
        warn(u"Root \"%1\": the project file holds %2 of its %3 folders."_s.arg(root.Alias)
                 .arg(read).arg(count));
    return at;
}

qsizetype ProjectFileReader::readUnits(const QStringList &lines, qsizetype at,
                                       TProjectRoot &root, int count)
{
    TProjectObserver *observer = m_project.environment().observer;
    const QString localPath = ProjectNames::withTrailingSlash(root.LocalPath);
    const TDateTime loadTime = DayCount::now();
    int read = 0;
    bool limitReported = false;
    for (; count == UntilMarker || read < count; ++read) {
        if (at >= lines.size() || isMarker(lines[at]))
            break;
        if (at + LinesPerUnit > lines.size())
            warn(u"Root \"%1\": the file ends inside the record of \"%2\"."_s.arg(root.Alias, lines[at]));
        // A record cut short by the end of the file comes out with empty lines.
        const auto line = [&](int i) { return lines.value(at + i); };
        auto unit = std::make_unique<TUnit>(loadTime);
        unit->Name = line(0);
        unit->Dir = line(1);
        unit->SubDir = line(2);
        unit->IsOpen = line(3) == u"TRUE";
        if (auto date = DayCount::parse(line(6)))
            unit->Created = *date;
        if (auto date = DayCount::parse(line(7)))
            unit->Modified = *date;
        if (auto date = DayCount::parse(line(8)))
            unit->Sent = *date;
        unit->Uploadable = line(9) == u"TRUE";
        unit->UnitType.TypeIndex = line(10).trimmed().toInt();
        unit->Chmod = line(11);
        at = std::min(at + LinesPerUnit, lines.size());

        unit->Index = root.NumUnits();
        unit->RootIndex = root.RootID;
        unit->NameRefused = root.NameRefused || !ProjectNames::isSingleName(unit->Name)
                            || !ProjectNames::isSingleName(unit->Dir)
                            || !ProjectNames::isSingleName(unit->SubDir);
        if (unit->NameRefused) {
            if (!root.NameRefused)
                warn(u"Root \"%1\": the file \"%2\" (folder \"%3\", sub-folder \"%4\") has a "
                     "name that is not a single name; it is left out of every disk and FTP "
                     "operation."_s.arg(root.Alias, unit->Name, unit->Dir, unit->SubDir));
            unit->Uploadable = false;
            unit->IsOpen = false;
        } else {
            unit->Path = localPath + ProjectNames::withTrailingSlash(unit->Dir)
                         + ProjectNames::withTrailingSlash(unit->SubDir) + unit->Name;
        }
        TUnit *added = unit.get();
        if (Status status = m_project.AddUnit(std::move(unit), &root); !status) {
            if (!limitReported)
                warn(status.error());
            limitReported = true;
            continue;
        }
        if (observer) {
            observer->unitLoaded(root, *added);
            if (added->IsOpen)
                added->IsOpen = observer->openUnit(*added);
        }
    }
    if (count != UntilMarker && read < count)
        warn(u"Root \"%1\": the project file holds %2 of its %3 files."_s.arg(root.Alias)
                 .arg(read).arg(count));
    return at;
}
