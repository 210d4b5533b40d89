// SPDX-License-Identifier: GPL-3.0-or-later
// The raw part of the ".klp" file: each root's folders and files, one item a line.
#include "workshop/project/ProjectFile.h"

#include "platform/IniFile.h"
#include "workshop/project/ProjectNames.h"
#include "workshop/project/ProjectObserver.h"
#include "workshop/project/klPclasses.h"
#include "workshop/project/ProjectIni.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// Lines in one file record, in the order appendRawPart writes them: name, folder, sub-folder, open
// flag, index, root index, three dates, uploadable flag, type index, chmod.
constexpr int LinesPerUnit = 12;

QString flag(bool value) { return value ? u"TRUE"_s : u"FALSE"_s; }

// A count that is no number or negative: the records run up to the next marker.
constexpr int UntilMarker = -1;

} // namespace

// A missing key means no records. The smallest int is the fallback so that a fallback result takes
// the negative branch with real negatives; both become UntilMarker after a warning quoting the raw
// text.
int ProjectFileReader::storedCount(const IniFile &ini, const QString &section,
                                   const QString &key)
{
    if (!ini.valueExists(section, key))
        return 0;
    const int sentinel = std::numeric_limits<int>::min();
    const int value = ini.readInteger(section, key, sentinel);
    if (value >= 0)
        return value;
    warn(QCoreApplication::translate("ProjectFile", "[%1] %2: the count \"%3\" is damaged; the records up to the next list were read.")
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
    // 12 and 13 are the lengths of the two prefixes, so the digits are checked from just after
    // them.
    qsizetype digitsFrom = 0;
    if (line.startsWith(u"[RootDirData"))
        digitsFrom = 12;
    else if (line.startsWith(u"[RootUnitData"))
        digitsFrom = 13;
    else
        return false;
    // At least one digit is needed: "[RootDirData]" is no marker.
    if (line.size() - 1 <= digitsFrom)
        return false;
    for (qsizetype i = digitsFrom; i < line.size() - 1; ++i) {
        if (!line[i].isDigit())
            return false;
    }
    return true;
}

// A line read as a string that is shared with the line read before, when the bytes agree.
class SharedLine
{
public:
    // The isNull test is needed because a null view and an empty line compare equal by content;
    // without it the first empty line would reuse the initial null string instead of being read.
    QString read(const SuiteLines &lines, qsizetype index)
    {
        const QByteArrayView bytes = lines.bytes(index);
        if (bytes != m_bytes || bytes.isNull() != m_bytes.isNull()) {
            m_bytes = bytes;
            m_string = lines.string(index);
        }
        return m_string;
    }

private:
    QByteArrayView m_bytes;
    QString m_string;
};

} // namespace

// Per root: its folder marker, then each folder as name, sub-folder count and one line per
// sub-folder; then its file marker and twelve lines per file. Markers carry RootID.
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
            // This order fixes the offsets 0 to 11 that readUnits reads at.
            lines << unit->Name << unit->Dir << unit->SubDir << flag(unit->IsOpen)
                  << QString::number(unit->Index) << QString::number(unit->RootIndex)
                  << DayCount::formatDateTime(unit->Created)
                  << DayCount::formatDateTime(unit->Modified)
                  << DayCount::formatDateTime(unit->Sent) << flag(unit->Uploadable)
                  << QString::number(unit->UnitType.TypeIndex) << unit->Chmod;
        }
    }
}

// A marker's bytes begin with "[Root" and end with ']' in either charset of the file: most
// lines are told apart without decoding them.
bool ProjectFileReader::isMarkerLine(qsizetype index, QString &scratch) const
{
    // Only lines that pass the cheap byte test are decoded for the full check.
    const QByteArrayView line = m_lines.bytes(index);
    return line.startsWith("[Root") && line.endsWith(']') && isMarker(m_lines.text(index, scratch));
}

// Fills m_markers with marker line indexes in ascending order, since the search only moves
// forward; skipTo's binary search depends on that order.
void ProjectFileReader::indexMarkers()
{
    // Searched for in the whole file, which is faster than looking at each of its lines (and
    // std::string_view's search, which skips to each '[', faster than QByteArrayView's).
    constexpr std::string_view MarkerStart = "[Root";
    const QByteArrayView body = m_lines.body();
    const std::string_view bytes(body.data(), size_t(body.size()));
    QString scratch;
    m_markers.clear();
    for (size_t found = bytes.find(MarkerStart); found != bytes.npos; found = bytes.find(MarkerStart, found + 1)) {
        const qsizetype at = qsizetype(found);
        // A hit inside a line maps to the line holding it, and the pointer comparison keeps only
        // hits at a line's first byte; an offset past the last line ends the search.
        const qsizetype index = m_lines.lineAt(at);
        if (index >= m_lines.size())
            break;
        if (m_lines.bytes(index).data() == body.data() + at && isMarkerLine(index, scratch))
            m_markers.push_back(index);
    }
}

// The index of the line `marker` at or after `from`, or the end of the lines.
qsizetype ProjectFileReader::skipTo(qsizetype from, const QString &marker) const
{
    QString scratch;
    // lower_bound starts at the first indexed marker at or after `from`; only an exact text match
    // stops the scan, so markers of other roots are passed over.
    auto at = std::lower_bound(m_markers.begin(), m_markers.end(), from);
    for (; at != m_markers.end(); ++at) {
        if (m_lines.text(*at, scratch) == marker)
            return *at;
    }
    return m_lines.size();
}

// Anything before the first root's folder marker is skipped. Each root looks for its folder
// marker, then its file marker, from where the previous list stopped; once a search reaches the
// end, every later root only warns.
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
            // at + 1 steps over the marker line; the count comes from this root's [ProjRoot<n>]
            // section.
            at = readDirs(at + 1, root, storedCount(ini, section, ProjectIni::NumDirsKey.name()));
        } else {
            warn(QCoreApplication::translate("ProjectFile", "Root \"%1\": the list of its folders is missing.").arg(root.Alias));
        }
        at = skipTo(at, ProjectFile::unitMarker(n));
        if (at < end) {
            at = readUnits(at + 1, root, storedCount(ini, section, ProjectIni::NumUnitsKey.name()));
        } else {
            warn(QCoreApplication::translate("ProjectFile", "Root \"%1\": the list of its files is missing.").arg(root.Alias));
        }
    }
}

// Reads up to `count` folders, or all of them up to the next marker with UntilMarker, stopping
// early at a marker or the end, and returns the line after the last one read. Lines "img", "2",
// "a", "b" give folder img with sub-folders a and b and advance four lines.
qsizetype ProjectFileReader::readDirs(qsizetype at, TProjectRoot &root, int count)
{
    TProjectObserver *observer = m_project.environment().observer;
    const SuiteLines &lines = m_lines;
    QString scratch;
    int read = 0;
    for (; count == UntilMarker || read < count; ++read) {
        if (at >= lines.size() || isMarkerLine(at, scratch))
            break;
        auto dir = std::make_unique<TDir>(lines.string(at++));
        // An unreadable count reads as 0 by toInt and a negative one is raised to 0, so no
        // sub-folder lines are taken.
        const int subDirs = std::max(at < lines.size() ? lines.text(at++, scratch).trimmed().toInt() : 0, 0);
        for (int i = 0; i < subDirs && at < lines.size(); ++i)
            dir->SubDirs << lines.string(at++);
        // A folder whose name or any sub-folder name could leave its folder is still added, only
        // flagged.
        dir->NameRefused = !ProjectNames::isSingleName(dir->Name);
        for (const QString &sub : std::as_const(dir->SubDirs))
            dir->NameRefused = dir->NameRefused || !ProjectNames::isSingleName(sub);
        if (dir->NameRefused)
            warn(QCoreApplication::translate("ProjectFile", "Root \"%1\": the folder \"%2\" has a name that is not a single name; it is "
                 "left out of every disk and FTP operation.").arg(root.Alias, dir->Name));
        TDir *added = dir.get();
        // A folder AddDir refuses is warned about and dropped; read still counts it, since its
        // lines were consumed.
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
    // Fewer than `count` happens only when a marker or the end stopped the loop.
    if (count != UntilMarker && read < count)
        warn(QCoreApplication::translate("ProjectFile", "Root \"%1\": the project file holds %2 of its %3 folders.").arg(root.Alias)
                 .arg(read).arg(count));
    return at;
}

// Every file of the load gets the same loadTime in its constructor. Returns the line after the
// last record read.
qsizetype ProjectFileReader::readUnits(qsizetype at, TProjectRoot &root, int count)
{
    TProjectObserver *observer = m_project.environment().observer;
    const SuiteLines &lines = m_lines;
    const TDateTime loadTime = DayCount::now();
    QString scratch;
    // The files of a folder repeat its name: one shared string spares each an allocation.
    SharedLine dir, subDir;
    int read = 0;
    bool limitReported = false;
    for (; count == UntilMarker || read < count; ++read) {
        if (at >= lines.size() || isMarkerLine(at, scratch))
            break;
        // A short last record is warned about but still read.
        if (at + LinesPerUnit > lines.size())
            warn(QCoreApplication::translate("ProjectFile", "Root \"%1\": the file ends inside the record of \"%2\".").arg(root.Alias, lines.string(at)));
        // A record cut short by the end of the file comes out with empty lines. Dates and
        // numbers are read in place as the ASCII they are unless damaged; "TRUE" is the same
        // bytes in both charsets of the file.
        const auto readInPlace = [&](int i, auto parse) {
            // A pure-ASCII line is parsed straight from its bytes; any other is decoded into
            // scratch first.
            const std::optional<QLatin1StringView> ascii = lines.ascii(at + i);
            return ascii ? parse(*ascii) : parse(lines.text(at + i, scratch));
        };
        const auto date = [](auto text) { return DayCount::parse(text); };
        auto unit = std::make_unique<TUnit>(loadTime);
        unit->Name = lines.string(at);
        unit->Dir = dir.read(lines, at + 1);
        unit->SubDir = subDir.read(lines, at + 2);
        // Only the exact bytes "TRUE" mean true; "true" or a line of a cut record reads false.
        unit->IsOpen = lines.bytes(at + 3) == "TRUE";
        // A date that does not parse leaves the value the constructor gave.
        if (auto created = readInPlace(6, date))
            unit->Created = *created;
        if (auto modified = readInPlace(7, date))
            unit->Modified = *modified;
        if (auto sent = readInPlace(8, date))
            unit->Sent = *sent;
        unit->Uploadable = lines.bytes(at + 9) == "TRUE";
        unit->UnitType.TypeIndex = readInPlace(10, [](auto text) { return text.trimmed().toInt(); });
        unit->Chmod = lines.string(at + 11);
        // Clamped so that a short last record leaves at on the end rather than past it.
        at = std::min(at + LinesPerUnit, lines.size());

        // Offsets 4 and 5, the stored indexes, are not read; the file takes its position in this
        // root and the root's RootID.
        unit->Index = root.NumUnits();
        unit->RootIndex = root.RootID;
        // A file of a refused root is refused without a warning of its own; a refused file is
        // neither uploadable nor opened and gets no local Path.
        unit->NameRefused = root.NameRefused || !ProjectNames::isSingleName(unit->Name)
                            || !ProjectNames::isSingleName(unit->Dir)
                            || !ProjectNames::isSingleName(unit->SubDir);
        if (unit->NameRefused) {
            if (!root.NameRefused)
                warn(QCoreApplication::translate("ProjectFile", "Root \"%1\": the file \"%2\" (folder \"%3\", sub-folder \"%4\") has a "
                     "name that is not a single name; it is left out of every disk and FTP "
                     "operation.").arg(root.Alias, unit->Name, unit->Dir, unit->SubDir));
            unit->Uploadable = false;
            unit->IsOpen = false;
        } else {
            unit->Path = ProjectNames::unitPath(root.LocalPath, unit->Dir, unit->SubDir, unit->Name);
        }
        TUnit *added = unit.get();
        // Only the first refusal from AddUnit is warned about; later refused files are dropped
        // silently, and read still counts them.
        if (Status status = m_project.AddUnit(std::move(unit), &root); !status) {
            if (!limitReported)
                warn(status.error());
            limitReported = true;
            continue;
        }
        if (observer) {
            observer->unitLoaded(root, *added);
            // The observer decides whether a file saved as open stays open.
            if (added->IsOpen)
                added->IsOpen = observer->openUnit(*added);
        }
    }
    if (count != UntilMarker && read < count)
        warn(QCoreApplication::translate("ProjectFile", "Root \"%1\": the project file holds %2 of its %3 files.").arg(root.Alias)
                 .arg(read).arg(count));
    return at;
}
