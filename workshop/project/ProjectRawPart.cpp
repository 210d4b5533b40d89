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
bool isMarker(QStringView line)
{
    if (!line.endsWith(u']'))
        return false;
    qsizetype digitsFrom = 0;
    if (line.startsWith(u"[RootDirData"))
        digitsFrom = 12;
    else if (line.startsWith(u"[RootUnitData"))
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

// `line` as a string, sharing `last` when it reads the same: the files of a folder repeat its
// name, and one shared string spares an allocation for each of them.
QString sharedString(QStringView line, QString &last)
{
    if (line != last || line.isNull() != last.isNull())
        last = line.toString();
    return last;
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

void ProjectFileReader::indexMarkers()
{
    m_markers.clear();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (isMarker(m_lines[i]))
            m_markers.push_back(i);
    }
}

// The index of the line `marker` at or after `from`, or the end of the lines.
qsizetype ProjectFileReader::skipTo(qsizetype from, const QString &marker) const
{
    auto at = std::lower_bound(m_markers.begin(), m_markers.end(), from);
    for (; at != m_markers.end(); ++at) {
        if (m_lines[*at] == marker)
            return *at;
    }
    return m_lines.size();
}

void ProjectFileReader::readRawPart(const IniFile &ini)
{
    const qsizetype end = m_lines.size();
    qsizetype at = skipTo(0, ProjectFile::dirMarker(0));
    for (int n = 0; n < m_project.NumRoots(); ++n) {
        TProjectRoot &root = *m_project.GetRoot(n);
        const QString section = ProjectIni::rootSection(n);
        if (at < end)
            at = skipTo(at, ProjectFile::dirMarker(n));
        if (TProjectObserver *observer = m_project.environment().observer)
            observer->rootLoaded(root);
        if (at < end) {
            at = readDirs(at + 1, root, storedCount(ini, section, ProjectIni::NumDirsKey.name()));
        } else {
            warn(u"Root \"%1\": the list of its folders is missing."_s.arg(root.Alias));
        }
        at = skipTo(at, ProjectFile::unitMarker(n));
        if (at < end) {
            at = readUnits(at + 1, root, storedCount(ini, section, ProjectIni::NumUnitsKey.name()));
        } else {
            warn(u"Root \"%1\": the list of its files is missing."_s.arg(root.Alias));
        }
    }
}

qsizetype ProjectFileReader::readDirs(qsizetype at, TProjectRoot &root, int count)
{
    TProjectObserver *observer = m_project.environment().observer;
    const TextLines &lines = m_lines;
    int read = 0;
    for (; count == UntilMarker || read < count; ++read) {
        if (at >= lines.size() || isMarker(lines[at]))
            break;
        auto dir = std::make_unique<TDir>(lines[at++].toString());
        const int subDirs = std::max(at < lines.size() ? lines[at++].trimmed().toInt() : 0, 0);
        for (int i = 0; i < subDirs && at < lines.size(); ++i)
            dir->SubDirs << lines[at++].toString();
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

qsizetype ProjectFileReader::readUnits(qsizetype at, TProjectRoot &root, int count)
{
    TProjectObserver *observer = m_project.environment().observer;
    const TextLines &lines = m_lines;
    const TDateTime loadTime = DayCount::now();
    QString lastDir, lastSubDir;
    int read = 0;
    bool limitReported = false;
    for (; count == UntilMarker || read < count; ++read) {
        if (at >= lines.size() || isMarker(lines[at]))
            break;
        if (at + LinesPerUnit > lines.size())
            warn(u"Root \"%1\": the file ends inside the record of \"%2\"."_s.arg(root.Alias, lines[at].toString()));
        // A record cut short by the end of the file comes out with empty lines.
        const auto line = [&](int i) { return lines.value(at + i); };
        auto unit = std::make_unique<TUnit>(loadTime);
        unit->Name = line(0).toString();
        unit->Dir = sharedString(line(1), lastDir);
        unit->SubDir = sharedString(line(2), lastSubDir);
        unit->IsOpen = line(3) == u"TRUE";
        if (auto date = DayCount::parse(line(6)))
            unit->Created = *date;
        if (auto date = DayCount::parse(line(7)))
            unit->Modified = *date;
        if (auto date = DayCount::parse(line(8)))
            unit->Sent = *date;
        unit->Uploadable = line(9) == u"TRUE";
        unit->UnitType.TypeIndex = line(10).trimmed().toInt();
        unit->Chmod = line(11).toString();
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
            unit->Path = ProjectNames::unitPath(root.LocalPath, unit->Dir, unit->SubDir, unit->Name);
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
