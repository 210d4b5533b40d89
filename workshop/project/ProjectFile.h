// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ".klp" file: a header of six lines, an INI part (project, roots, FTP accounts,
// decorations, ending with the section "OverPart") and a raw part listing each root's
// folders and files one item a line. Used by TProject and the legacy import; not a public
// interface of its own.

#include "platform/Result.h"
#include "platform/SuiteLines.h"

#include <QString>
#include <QStringList>

#include <vector>

class IniFile;
class TProject;
class TProjectRoot;

namespace ProjectFile {

inline constexpr char16_t Signature[] = u"@KLP2";
inline constexpr char16_t LegacySignature[] = u"@KLP";

QStringList headerLines();

// "[RootDirData" n "]" and "[RootUnitData" n "]".
QString dirMarker(int root);
QString unitMarker(int root);

} // namespace ProjectFile

class ProjectFileWriter
{
public:
    // Writes the whole file at once (temporary file, then rename). `fresh`: start from the
    // header; else keep the existing file's header and INI part and replace its values.
    // Does not touch ProjectVersion or DateOfFinish.
    static Status write(TProject &project, const QString &path, bool fresh);

    static void appendRawPart(const TProject &project, QStringList &lines);
};

class ProjectFileReader
{
public:
    explicit ProjectFileReader(TProject &project) : m_project(project) {}
    // LoadFromFile from step 3 on (the path is set, the backup made).
    Status load(const QString &path);

private:
    Status readLines(const QString &path);
    void indexMarkers();
    Status checkGenerator(const IniFile &ini);
    void readProjectSections(const IniFile &ini);
    int rootCount(const IniFile &ini);
    int storedCount(const IniFile &ini, const QString &section, const QString &key);
    void readRoots(const IniFile &ini, int count);
    void readRawPart(const IniFile &ini);
    qsizetype skipTo(qsizetype from, const QString &marker) const;
    bool isMarkerLine(qsizetype index, QString &scratch) const;
    qsizetype readDirs(qsizetype at, TProjectRoot &root, int count);
    qsizetype readUnits(qsizetype at, TProjectRoot &root, int count);
    void warn(const QString &text);

    TProject &m_project;
    SuiteLines m_lines;
    std::vector<qsizetype> m_markers;   // the lines that begin a root's list, in order
};
