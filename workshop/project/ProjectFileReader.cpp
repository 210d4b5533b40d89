// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the ".klp" file: the questions, the INI part, then the raw part (ProjectRawPart.cpp).
#include "workshop/project/ProjectFile.h"

#include "platform/Asker.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "text/tarvoStr.h"
#include "workshop/project/ProjectNames.h"
#include "workshop/project/klPclasses.h"
#include "workshop/project/ProjectIni.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <limits>

using namespace Qt::StringLiterals;
using namespace ProjectIni;

// --- reading the INI part ---

void ProjectFileReader::warn(const QString &text) { m_project.m_loadWarnings << text; }

// Each mismatch asks before it refuses; with no asker, any mismatch refuses. The failure carries
// an empty message, which is what a user's "No" gives as well.
Status ProjectFileReader::checkGenerator(const IniFile &ini)
{
    Asker *asker = m_project.environment().asker;
    const auto agreed = [asker](const QString &question) {
        return asker && asker->ask(AskIcon::Warning, question, AskButtons::YesNo) == AskAnswer::Yes;
    };
    const QString name = ReadKey(ini, FileMainInfo, GeneratorNameKey);
    if (!name.contains(u"Tarvo"_s) && !name.contains(u"Pagekiln"_s)
        && !agreed(QCoreApplication::translate("TProject", "The file %1 was made by an unknown program.\nTry to load it?").arg(m_project.FileName)))
        return Status::failure({});
    // The version must match exactly; any other text, an absent key included, leads to the
    // question.
    if (ReadKey(ini, FileMainInfo, GeneratorVersionKey) != GeneratorVersion
        && !agreed(QCoreApplication::translate("TProject", "The file %1 was made by another version of the program.\nTry to load it?").arg(m_project.FileName)))
        return Status::failure({});
    return {};
}

void ProjectFileReader::readProjectSections(const IniFile &ini)
{
    TProject &p = m_project;
    QStringList problems;
    ReadKey(ini, FileMainInfo, ProjectVersionKey, p.ProjectVersion);
    // readDate keeps the current value when the key is missing or its text is not a date
    // DayCount::parse accepts.
    p.DateOfBegin = readDate(ini, FileMainInfo, DateOfBeginKey.name(), p.DateOfBegin);
    p.DateOfFinish = readDate(ini, FileMainInfo, DateOfFinishKey.name(), p.DateOfFinish);
    ReadKey(ini, ProjMainInfo, ProjectAliasKey, p.Alias);
    ReadKey(ini, ProjMainInfo, ProjectAuthorKey, p.Author);
    ReadKey(ini, ProjMainInfo, PathVirtualKey, p.PathVirtual);
    ReadKey(ini, ProjMainInfo, TemplateRootIdKey, p.TemplateRootId);
    p.SetRootDir(ProjectNames::toLocalSeparators(
        ini.readString(ProjMainInfo, ProjectRootDirKey.name(), p.GetRootDir())));
    ReadKey(ini, ProjMainInfo, ProjUrlKey, p.ProjUrl);
    ReadKey(ini, ProjMainInfo, ProjUrlOneKey, p.ProjUrlOne);
    ReadKey(ini, ProjMainInfo, DefRootKey, p.DefRoot);
    p.LastFTP = readDate(ini, ProjMainInfo, LastFtpKey.name(), p.LastFTP);
    // Account problems are gathered in problems and are only warned about at the end, after every
    // section has been read.
    readFtp(ini, ProjMainFTP, p.FTP, problems);
    // The stored root folder, before a relocatable project moves it.
    readDecoration(ini, ProjMainDecor, p.Decoration, p.GetRootDir());
    p.FrameList = SplitText(ReadKey(ini, ProjMainInfo, FrameListKey), u";"_s);
    p.ExcludePatterns = ReadKey(ini, ProjMainInfo, ExcludeKey).split(u';', Qt::SkipEmptyParts);
    p.UploadOnSave = ReadKey(ini, ProjMainInfo, UploadOnSaveKey);
    // A relocatable project's root folder becomes the folder of the project file; this happens
    // after the decoration has been read with the stored folder.
    if (p.PathVirtual)
        p.SetRootDir(QFileInfo(p.FileName).absolutePath());
    for (const QString &problem : std::as_const(problems))
        warn(problem);
}

// The count stops at the first root that has neither a section nor a dir marker. For example,
// NumRoots=5 with ProjRoot0 to ProjRoot2 and no data for root 3 gives 3, plus a warning. A
// negative stored count is treated as no limit.
int ProjectFileReader::rootCount(const IniFile &ini)
{
    // Every saved project names its roots; a file without the count was cut short.
    if (!ini.valueExists(ProjMainInfo, NumRootsKey.name()))
        warn(QCoreApplication::translate("ProjectFile", "The file names no number of roots; it may have been cut short."));
    // A damaged count reads the roots the file holds.
    const int stated = storedCount(ini, ProjMainInfo, NumRootsKey.name());
    const int limit = stated < 0 ? std::numeric_limits<int>::max() : stated;
    // A root needs its section or its raw part; a count beyond them is damage, not roots.
    int count = 0;
    while (count < limit
           && (ini.sectionExists(rootSection(count))
               || skipTo(0, ProjectFile::dirMarker(count)) < m_lines.size()))
        ++count;
    if (count < stated)
        warn(QCoreApplication::translate("ProjectFile", "The file names %1 roots but holds only %2.").arg(stated).arg(count));
    return count;
}

void ProjectFileReader::readRoots(const IniFile &ini, int count)
{
    QStringList problems;
    for (int n = 0; n < count; ++n) {
        const QString section = rootSection(n);
        if (!ini.sectionExists(section))
            warn(QCoreApplication::translate("ProjectFile", "The section [%1] is missing; the root takes default settings.").arg(section));
        auto root = std::make_unique<TProjectRoot>(m_project.environment().decoration);
        ReadKey(ini, section, RootAliasKey, root->Alias);
        ReadKey(ini, section, RootTypeKey, root->RootType);
        ReadKey(ini, section, UploadedKey, root->Uploaded);
        ReadKey(ini, section, FullPathKey, root->FullPath);
        ReadKey(ini, section, RootUrlKey, root->RootURL);
        ReadKey(ini, section, RootDirKey, root->RootDir);
        root->RootID = n;
        // A refused name gives an empty local path, so the decoration's file names get no folder;
        // StyleFile and BGImage are then cleared.
        if (!ProjectNames::isSingleName(root->RootDir)) {
            root->NameRefused = true;
            warn(QCoreApplication::translate("ProjectFile", "Root \"%1\": the folder name \"%2\" is not a single name; the root's files "
                 "are left out of every disk and FTP operation.").arg(root->Alias, root->RootDir));
        }
        const QString localPath = root->NameRefused ? QString()
                                                    : m_project.GetRootDir() + root->RootDir;
        readFtp(ini, section, root->FTP, problems);
        readDecoration(ini, section, root->Decoration, localPath);
        if (root->NameRefused) {
            root->Decoration.StyleFile.clear();
            root->Decoration.BGImage.clear();
        }
        // A root that AddRoot refuses is only reported, and reading goes on with the next root.
        if (Status added = m_project.AddRoot(std::move(root), true); !added)
            warn(added.error());
    }
    for (const QString &problem : std::as_const(problems))
        warn(problem);
}

// This is called again after a conversion, and indexMarkers then rebuilds m_markers for the
// rewritten lines.
Status ProjectFileReader::readLines(const QString &path)
{
    Result<SuiteLines> read = TextFile::readSuiteFileLines(path);
    if (!read)
        return read.status();
    m_lines = std::move(read).value();
    indexMarkers();
    return {};
}

Status ProjectFileReader::load(const QString &path)
{
    if (Status read = readLines(path); !read)
        return read;
    // Refusing the conversion, or having no asker, returns a failure with an empty message.
    if (m_lines.string(0).trimmed() == QString::fromUtf16(ProjectFile::LegacySignature)) {
        Asker *asker = m_project.environment().asker;
        const QString question = QCoreApplication::translate("TProject", "%1: a file of an old version.\nConvert it to the new format?").arg(path);
        if (!asker || asker->ask(AskIcon::Warning, question, AskButtons::YesNo) != AskAnswer::Yes)
            return Status::failure({});
        if (Status converted = m_project.ConvertOldProject(path); !converted)
            return converted;
        // The conversion rewrote the file in place, so it is read again before the INI part is
        // parsed.
        if (Status read = readLines(path); !read)
            return read;
    }

    QString scratch;
    // Only the lines before the raw part go into the INI parser; the scratch string is reused for
    // each line that iniPartSize inspects.
    const qsizetype iniLines = iniPartSize(m_lines.size(), [&](qsizetype i) { return m_lines.text(i, scratch); });
    const IniFile ini = IniFile::fromText(m_lines.leadingText(iniLines));
    // Either of the two sections is enough for the file to count as a project file.
    if (!ini.sectionExists(FileMainInfo) && !ini.sectionExists(ProjMainInfo))
        return Status::failure(QCoreApplication::translate("ProjectFile", "\"%1\" is not a project file.").arg(path));
    if (Status accepted = checkGenerator(ini); !accepted)
        return accepted;

    // The project sections come first because readRoots builds the roots' local paths from
    // GetRootDir; the raw part comes last because it fills roots that already exist.
    readProjectSections(ini);
    readRoots(ini, rootCount(ini));
    readRawPart(ini);
    // Modified is cleared only after all reading is done.
    m_project.Modified = false;
    const QStringList &problems = m_project.m_loadWarnings;
    // All warnings are joined into one message, one per line; without an asker they are only kept
    // in m_loadWarnings.
    if (!problems.isEmpty() && m_project.environment().asker)
        m_project.environment().asker->warn(
            QCoreApplication::translate("ProjectFile", "The project \"%1\" was loaded with problems:\n%2")
                .arg(path, problems.join(u'\n')));
    return {};
}
