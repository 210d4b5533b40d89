// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a project file of the previous product generation.
#include "workshop/project/prj25emu.h"

#include "platform/Asker.h"
#include "text/sysprocs.h"
#include "workshop/project/ProjectNames.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr int MaxFolderLength = 127;

// The text after the first '=' (the whole line when it has none).
QString valueOf(const QString &line) { return line.mid(line.indexOf(u'=') + 1); }

// Only an exact uppercase "TRUE" after the '=' counts as true, so "true" or " TRUE" read as false.
bool isTrue(const QString &line) { return valueOf(line) == u"TRUE"; }

// An old date: now when unreadable, and a year above 2050 moved back a century.
TDateTime oldDate(const QString &line)
{
    const std::optional<TDateTime> date = DayCount::parse(valueOf(line));
    return date ? FixCenturyDate(*date) : DayCount::now();
}

// The value is trimmed before conversion, so "Port= 21 " gives 21. An empty or non-numeric value
// gives no number, and callers pick their own default.
std::optional<int> number(const QString &line)
{
    bool ok = false;
    const int value = valueOf(line).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Holds a reference to the caller's list, so that list must outlive it. at() returns an empty
// string past the end, which lets read() take lines at fixed offsets without bounds checks.
class Lines
{
public:
    explicit Lines(const QStringList &lines) : m_lines(lines) {}

    QString at(qsizetype i) const { return m_lines.value(i); }
    qsizetype size() const { return m_lines.size(); }

    // The first line from `from` on containing `marker`; -1 at the end of the file, and
    // for blocks of the extended part also at "[/KLP EXTENDED]".
    qsizetype find(qsizetype from, const QString &marker, bool extended) const
    {
        // A negative start is treated as the first line.
        for (qsizetype i = std::max<qsizetype>(from, 0); i < m_lines.size(); ++i) {
            if (m_lines[i].contains(marker))
                return i;
            if (extended && m_lines[i].contains(u"[/KLP EXTENDED]"_s))
                return -1;
        }
        return -1;
    }

private:
    const QStringList &m_lines;
};

// Non-empty lines not beginning with '[' between the markers, each after a line break.
QString fragment(const Lines &lines, qsizetype &pos, const QString &begin, const QString &end)
{
    // When the opening marker is absent, the result is empty and `pos` is left unchanged for the
    // next search.
    const qsizetype start = lines.find(pos, begin, true);
    if (start < 0)
        return {};
    QString text;
    qsizetype i = start + 1;
    // The closing marker is searched without the "[/KLP EXTENDED]" stop, so a missing closing
    // marker collects every remaining line.
    for (; i < lines.size() && !lines.at(i).contains(end); ++i) {
        const QString line = lines.at(i);
        if (!line.isEmpty() && !line.startsWith(u'['))
            text += u"\r\n"_s + line;
    }
    // `pos` is left on the closing marker line, or at the end of the file, so the next block is
    // searched from there.
    pos = i;
    return text;
}

} // namespace

int TOldProject::typeIndexOf(const QString &oldType)
{
    // Names compare case-sensitively, so "cgi" maps to 5 but "CGI" falls through to 17. An empty
    // type counts as "html" and maps to 0.
    static const std::pair<QString, int> types[] = {
        {u"html"_s, 0}, {u"cgi"_s, 5}, {u"css"_s, 1}, {u"txt"_s, 10}, {u"img"_s, 11}};
    const QString name = oldType.isEmpty() ? u"html"_s : oldType;
    for (const auto &[old, index] : types) {
        if (name == old)
            return index;
    }
    return 17;
}

// A single cursor `pos` moves forward through the text, so each block is found only after the
// previous one. The header, folder list and file list are required and fail when absent. The other
// blocks are optional.
Status TOldProject::read(const QStringList &text, const QString &path, Asker *asker)
{
    const Lines lines(text);
    const auto failed = [&path](const QString &why) {
        return Status::failure(QCoreApplication::translate("OldProjectConversion", "\"%1\" cannot be imported: %2").arg(path, why));
    };
    // The header line holds the code page after its '='. The following settings are read at fixed
    // offsets from it, and lines past the end read as empty.
    const qsizetype m = lines.find(0, u"[Project Files Write As]"_s, false);
    if (m < 0)
        return failed(u"it has no project header."_s);

    codePage = number(lines.at(m)).value_or(1251);
    rootDir = ProjectNames::withTrailingSlash(
        ProjectNames::toLocalSeparators(valueOf(lines.at(m + 1))));
    mainFolder = valueOf(lines.at(m + 2));
    bgColor = valueOf(lines.at(m + 4));
    bgImage = ProjectNames::toLocalSeparators(valueOf(lines.at(m + 5)));
    textColor = valueOf(lines.at(m + 6));
    linkColor = valueOf(lines.at(m + 7));
    vlinkColor = valueOf(lines.at(m + 8));
    alinkColor = valueOf(lines.at(m + 9));
    frameset = isTrue(lines.at(m + 13));
    relocatable = isTrue(lines.at(m + 17));
    // A relocatable project uses the folder holding the file and ignores the stored root.
    if (relocatable)
        rootDir = ProjectNames::withTrailingSlash(QFileInfo(path).absolutePath());
    // Skips 24 lines past the header, then any further lines that still contain "[Project".
    qsizetype pos = m + 24;
    while (pos < lines.size() && lines.at(pos).contains(u"[Project"_s))
        ++pos;

    // 1. Folders.
    const qsizetype foldersAt = lines.find(pos, u"[PROJECT FOLDERS/]"_s, false);
    if (foldersAt < 0)
        return failed(u"it has no folder list."_s);
    pos = foldersAt + 1;
    // Each entry is a name line, a count line, then that many subfolder lines. For example,
    // "Name=site", "Count=2", "S=a", "S=b" gives folder "site" with "a" and "b". The closing
    // marker also cuts the subfolder list short.
    while (pos < lines.size() && !lines.at(pos).contains(u"[/PROJECT FOLDERS]"_s)) {
        OldFolder folder{valueOf(lines.at(pos++)), {}};
        const int count = pos < lines.size() ? number(lines.at(pos++)).value_or(0) : 0;
        for (int i = 0; i < count && pos < lines.size()
                        && !lines.at(pos).contains(u"[/PROJECT FOLDERS]"_s); ++i)
            folder.subDirs << valueOf(lines.at(pos++));
        folders << folder;
    }
    // The main folder is appended after the listed folders, with no subfolders.
    if (!mainFolder.isEmpty())
        folders << OldFolder{mainFolder, {}};

    // 2. Dates and version.
    dateOfBegin = dateOfFinish = DayCount::now();
    // The three lines after the marker are the begin date, finish date and version. The version
    // falls back to 1.
    if (const qsizetype at = lines.find(pos, u"[EXTRA INFORMATION/]"_s, true); at >= 0) {
        dateOfBegin = oldDate(lines.at(at + 1));
        dateOfFinish = oldDate(lines.at(at + 2));
        version = number(lines.at(at + 3)).value_or(1);
        pos = at + 4;
    }

    // 3. Frames.
    if (frameset) {
        if (const qsizetype at = lines.find(pos, u"GLOBAL FRAMESET"_s, true); at >= 0) {
            const std::optional<int> count = number(lines.at(at + 1));
            pos = at + 2;
            // A non-numeric count asks whether to continue, and fails when there is no asker. On
            // continuing, frames are turned off and `pos` stays past the count line.
            if (!count) {
                const QString question =
                    QCoreApplication::translate("TProject", "Error in the frameset definition.\nTry to go on loading?");
                if (!asker || asker->ask(AskIcon::Error, question, AskButtons::YesNo) != AskAnswer::Yes)
                    return failed(u"the import was abandoned."_s);
                frameset = false;
            } else {
                for (int i = 0; i < *count && pos < lines.size(); ++i)
                    frames << valueOf(lines.at(pos++));
            }
        }
    }

    // 4, 5. Fragments inserted into new pages.
    headFragment = fragment(lines, pos, u"HEAD AUTOINSERT"_s, u"/HEAD AUTOINSERT"_s);
    bodyFragment = fragment(lines, pos, u"BODY AUTOINSERT"_s, u"/BODY AUTOINSERT"_s);

    // 6. The FTP account; a line beginning with '[' starts the group again.
    lastFtp = DayCount::now();
    if (const qsizetype at = lines.find(pos, u"FTP DATAINFO"_s, true); at >= 0) {
        int field = 0;
        qsizetype i = at + 1;
        for (; i < lines.size() && !lines.at(i).contains(u"/FTP DATAINFO"_s); ++i) {
            const QString line = lines.at(i);
            if (line.startsWith(u'[')) {
                field = 0;
                continue;
            }
            // The counter advances on empty lines too, so blank lines keep later fields in place.
            // Index 3 is never used.
            const int current = field++;
            if (line.isEmpty())
                continue;
            const QString value = valueOf(line);
            switch (current) {
            case 0: lastFtp = DayCount::parse(value).value_or(DayCount::now()); break;
            case 1: ftpServer = value; break;
            case 2: ftpDir = value; break;
            case 4: ftpUser = value; break;
            case 5: ftpPassword = value; break;
            case 6: ftpAccount = value; break;
            case 7: ftpSavePass = value == u"TRUE"; break;
            // The port falls back to 21 when the value is not a number.
            case 8: ftpPort = number(line).value_or(21); break;
            default: break;
            }
        }
        pos = i;
    }

    // 7. The uploaded pictures list is not used.
    if (const qsizetype at = lines.find(pos, u"FTP IMAGELIST"_s, true); at >= 0) {
        // The picture list is skipped past its closing marker, or to the end of the file when that
        // marker is missing.
        const qsizetype end = lines.find(at + 1, u"/FTP IMAGELIST"_s, false);
        pos = end < 0 ? lines.size() : end + 1;
    }

    // 8. Files.
    const qsizetype filesAt = lines.find(pos, u"[Files]"_s, false);
    if (filesAt < 0)
        return failed(u"it has no file list."_s);
    // The count is the value after '=' on the "[Files]" line itself. For example, "[Files]=12"
    // gives 12, while a bare "[Files]" fails.
    const std::optional<int> count = number(lines.at(filesAt));
    if (!count)
        return failed(u"its file count is not a number."_s);
    pos = filesAt + 1;
    // Each file takes seven lines, and the fifth of them (pos + 4) is not read. The loop stops
    // early at the end of the text, even if fewer entries than the count were found.
    for (int i = 0; i < *count && pos < lines.size(); ++i, pos += 7) {
        OldFile file;
        file.name = valueOf(lines.at(pos));
        file.dir = valueOf(lines.at(pos + 1)).left(MaxFolderLength);
        file.subDir = valueOf(lines.at(pos + 2)).left(MaxFolderLength);
        file.open = isTrue(lines.at(pos + 3));
        file.modified = oldDate(lines.at(pos + 5));
        file.typeIndex = typeIndexOf(valueOf(lines.at(pos + 6)));
        files << file;
    }
    return {};
}
