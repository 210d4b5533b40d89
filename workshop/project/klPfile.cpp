// SPDX-License-Identifier: GPL-3.0-or-later
// The INI part of the ".klp" file, and LoadFromFile, SaveToFile, WriteHeader.
#include "workshop/project/klPfile.h"

#include "platform/Asker.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "text/tarvoStr.h"
#include "workshop/project/ProjectNames.h"
#include "workshop/project/ProjectObserver.h"
#include "workshop/project/SecretBox.h"
#include "workshop/project/klPclasses.h"

#include <QFile>
#include <QFileInfo>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

// Section and key names, written once.
const QString FileMainInfo = u"FileMainInfo"_s;
const QString ProjMainInfo = u"ProjMainInfo"_s;
const QString ProjMainFTP = u"ProjMainFTP"_s;
const QString ProjMainDecor = u"ProjMainDecor"_s;
const QString OverPart = u"OverPart"_s;
const QString GeneratorName = u"Tarvo Pagekiln"_s;
constexpr int GeneratorVersion = 3;
constexpr int GeneratorSubVersion = 5;

QString rootSection(int n) { return u"ProjRoot"_s + QString::number(n); }

// One key of an account or a decoration: a member of the struct, in file order. A file
// name keeps only its last part in the file; a secret is sealed and written only when
// its save switch is on.
template <typename T>
struct Field
{
    const char16_t *key;
    std::variant<QString T::*, int T::*, bool T::*> member;
    enum Kind { Plain, FileName, Secret } kind = Plain;
    bool T::*saveSwitch = nullptr;
};

const Field<TFTPInfo> ftpFields[] = {
    {u"FTPServer", &TFTPInfo::Server},
    {u"FTPDir", &TFTPInfo::Dir},
    {u"FTPuser", &TFTPInfo::User},
    {u"FTPpass", &TFTPInfo::Password, Field<TFTPInfo>::Secret, &TFTPInfo::SavePass},
    {u"FTPaccount", &TFTPInfo::Account},
    {u"FTPsavepass", &TFTPInfo::SavePass},
    {u"FTPport", &TFTPInfo::Port},
    {u"FTPbinary", &TFTPInfo::Binary},
    {u"FTPuseproxy", &TFTPInfo::UseProxy},
    {u"ProxyServer", &TFTPInfo::ProxyServer},
    {u"SocksType", &TFTPInfo::SocksType},
    {u"SocksPort", &TFTPInfo::SocksPort},
    {u"UsePLogin", &TFTPInfo::UseProxyLogin},
    {u"SavePPass", &TFTPInfo::SaveProxyPass},
    {u"ProxyPass", &TFTPInfo::ProxyPass, Field<TFTPInfo>::Secret, &TFTPInfo::SaveProxyPass},
    {u"ProxyUser", &TFTPInfo::ProxyUser},
};

using D = TDecoration;
const Field<D> decorationFields[] = {
    {u"BGColor", &D::BGColor},
    {u"BGImage", &D::BGImage, Field<D>::FileName},
    {u"TextStyle", &D::TextStyle},
    {u"LinkStyle", &D::LinkStyle},
    {u"VLinkStyle", &D::VLinkStyle},
    {u"ALinkStyle", &D::ALinkStyle},
    {u"HLinkStyle", &D::HLinkStyle},
    {u"DefLinkUnderline", &D::DefLinkUnderline},
    {u"DefHLinkRev", &D::DefHLinkRev},
    {u"StyleFile", &D::StyleFile, Field<D>::FileName},
    {u"CSSFileID", &D::CSSFileID},
    {u"IMGFileID", &D::IMGFileID},
    {u"UseCSS", &D::UseCSS},
    {u"Keywords", &D::Keywords},
    {u"Description", &D::Description},
    {u"CodePageName", &D::CodePageName},
    {u"CodePage", &D::CodePage},
    {u"ConvertOnFtp", &D::ConvertOnFtp},
    {u"AddCharset", &D::AddCharset},
    {u"HeadIns", &D::HeadIns},
    {u"BodyIns", &D::BodyIns},
    {u"DefBGPosX", &D::DefBGPosX},
    {u"DefBGPosY", &D::DefBGPosY},
    {u"DefBGRepeat", &D::DefBGRepeat},
    {u"DefBgNoScroll", &D::DefBgNoScroll},
    {u"DefFontName", &D::DefFontName},
    {u"DefFontSize", &D::DefFontSize},
    {u"DefFontSzType", &D::DefFontSzType},
};

// The last part of a path written on either system.
QString lastPart(const QString &path)
{
    return path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

template <typename T, size_t N>
void writeFields(IniFile &ini, const QString &section, const T &object,
                 const Field<T> (&fields)[N], QStringList &problems)
{
    for (const Field<T> &field : fields) {
        const QString key = QString::fromUtf16(field.key);
        if (auto text = std::get_if<QString T::*>(&field.member)) {
            QString value = object.*(*text);
            if (field.kind == Field<T>::FileName) {
                value = lastPart(value);
            } else if (field.kind == Field<T>::Secret) {
                Result<QString> sealed = object.*field.saveSwitch ? SecretBox::seal(value)
                                                                  : Result<QString>(QString());
                if (!sealed)
                    problems << sealed.error();
                value = sealed ? sealed.value() : QString();
            }
            ini.writeString(section, key, value);
        } else if (auto number = std::get_if<int T::*>(&field.member)) {
            ini.writeInteger(section, key, object.*(*number));
        } else {
            ini.writeBool(section, key, object.*std::get<bool T::*>(field.member));
        }
    }
}

// `folder` goes in front of a file name (the style file and background picture).
template <typename T, size_t N>
void readFields(const IniFile &ini, const QString &section, T &object,
                const Field<T> (&fields)[N], const QString &folder, QStringList &problems)
{
    for (const Field<T> &field : fields) {
        const QString key = QString::fromUtf16(field.key);
        if (auto text = std::get_if<QString T::*>(&field.member)) {
            QString value = ini.readString(section, key, object.*(*text));
            if (field.kind == Field<T>::FileName) {
                // The file holds a file name only; a folder part would point elsewhere.
                value = lastPart(value);
                if (!value.isEmpty())
                    value = ProjectNames::withTrailingSlash(folder) + value;
            } else if (field.kind == Field<T>::Secret) {
                Result<QString> opened = SecretBox::open(value);
                if (!opened)
                    problems << u"[%1] %2: %3"_s.arg(section, key, opened.error());
                value = opened ? opened.value() : QString();
            }
            object.*(*text) = value;
        } else if (auto number = std::get_if<int T::*>(&field.member)) {
            object.*(*number) = ini.readInteger(section, key, object.*(*number));
        } else {
            bool T::*flag = std::get<bool T::*>(field.member);
            object.*flag = ini.readBool(section, key, object.*flag);
        }
    }
}

TDateTime readDate(const IniFile &ini, const QString &section, const QString &key,
                   TDateTime current)
{
    return DayCount::parse(ini.readString(section, key)).value_or(current);
}

// Lines of an existing file that hold its header and INI part: up to the line after
// "[OverPart]", else up to the raw part.
QStringList keptIniLines(const QStringList &lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (trimmed.compare(u"[OverPart]"_s, Qt::CaseInsensitive) == 0)
            return lines.mid(0, std::min(i + 2, lines.size()));
        if (trimmed.startsWith(u"[RootDirData"_s) || trimmed.startsWith(u"[RootUnitData"_s))
            return lines.mid(0, i);
    }
    return lines;
}

} // namespace

namespace ProjectFile {

QStringList headerLines()
{
    return {QString::fromUtf16(Signature), u"/*"_s, u"Do not edit this file manually!"_s,
            u"Project file of the Pagekiln web-site workshop,"_s,
            u"written by Weboria. Edit the project in the workshop."_s, u"*/"_s};
}

QString dirMarker(int root) { return u"[RootDirData"_s + QString::number(root) + u']'; }
QString unitMarker(int root) { return u"[RootUnitData"_s + QString::number(root) + u']'; }

} // namespace ProjectFile

// --- writing ---

Status ProjectFileWriter::write(TProject &project, const QString &path, bool fresh)
{
    QStringList base = ProjectFile::headerLines();
    if (!fresh) {
        Result<QStringList> existing = TextFile::readSuiteLines(path);
        if (!existing)
            return existing.status();
        base = keptIniLines(existing.value());
    }
    IniFile ini = IniFile::fromText(base.join(u"\r\n"_s));
    QStringList problems;

    ini.writeString(FileMainInfo, u"Generator_Name"_s, GeneratorName);
    ini.writeInteger(FileMainInfo, u"Generator_Version"_s, GeneratorVersion);
    ini.writeInteger(FileMainInfo, u"Generator_SubVersion"_s, GeneratorSubVersion);
    ini.writeInteger(FileMainInfo, u"Project_Version"_s, project.ProjectVersion);
    ini.writeString(FileMainInfo, u"Date_Of_Begin"_s, DayCount::formatDate(project.DateOfBegin));
    ini.writeString(FileMainInfo, u"Date_Of_Finish"_s, DayCount::formatDate(project.DateOfFinish));

    ini.writeString(ProjMainInfo, u"Project_Alias"_s, project.Alias);
    ini.writeString(ProjMainInfo, u"Project_Author"_s, project.Author);
    ini.writeBool(ProjMainInfo, u"Path_Virtual"_s, project.PathVirtual);
    ini.writeString(ProjMainInfo, u"RootDir"_s, project.GetRootDir());
    ini.writeString(ProjMainInfo, u"ProjUrl"_s, project.ProjUrl);
    ini.writeBool(ProjMainInfo, u"ProjUrlOne"_s, project.ProjUrlOne);
    ini.writeInteger(ProjMainInfo, u"Num_Roots"_s, project.NumRoots());
    ini.writeInteger(ProjMainInfo, u"Def_Root"_s, project.DefRoot);
    ini.writeInteger(ProjMainInfo, u"TemplateRootId"_s, project.TemplateRootId);
    ini.writeString(ProjMainInfo, u"Last_FTP"_s, DayCount::formatDate(project.LastFTP));

    writeFields(ini, ProjMainFTP, project.FTP, ftpFields, problems);
    writeFields(ini, ProjMainDecor, project.Decoration, decorationFields, problems);
    ini.writeString(ProjMainInfo, u"Frame_List"_s, JoinText(project.FrameList, u";"_s));

    for (const auto &root : project.Roots()) {
        const QString section = rootSection(root->RootID);
        ini.writeString(section, u"RootAlias"_s, root->Alias);
        ini.writeInteger(section, u"RootID"_s, root->RootID);
        ini.writeInteger(section, u"RootType"_s, root->RootType);
        ini.writeString(section, u"RootDir"_s, root->RootDir);
        ini.writeString(section, u"RootURL"_s, root->RootURL);
        ini.writeInteger(section, u"NumUnits"_s, root->NumUnits());
        ini.writeInteger(section, u"NumDirs"_s, root->NumDirs());
        ini.writeBool(section, u"Uploaded"_s, root->Uploaded);
        ini.writeBool(section, u"FullPath"_s, root->FullPath);
        writeFields(ini, section, root->FTP, ftpFields, problems);
        writeFields(ini, section, root->Decoration, decorationFields, problems);
    }
    // The raw part follows "[OverPart]" and its one line, so the section must come last.
    ini.eraseSection(OverPart);
    ini.writeString(OverPart, u"foo"_s, u"Tarvo"_s);

    if (!problems.isEmpty())
        return Status::failure(problems.first());

    QStringList lines = TextFile::splitLines(ini.toText());
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    lines = keptIniLines(lines);
    appendRawPart(project, lines);
    if (Status written = TextFile::writeSuiteLines(path, lines); !written)
        return Status::failure(u"Error on write file data"_s + u": "_s + written.error());
    return {};
}

// --- TProject's file operations ---

Status TProject::WriteHeader(const QString &path)
{
    FileName = path;
    return TextFile::writeSuiteLines(path, ProjectFile::headerLines());
}

Status TProject::SaveToFile(const QString &path)
{
    if (!path.isEmpty())
        FileName = path;
    if (FileName.isEmpty())
        return Status::failure(u"The project has no file name."_s);
    const bool fresh = RootsChanged() || !QFileInfo::exists(FileName);
    const TDateTime oldFinish = DateOfFinish;
    DateOfFinish = DayCount::now();
    ++ProjectVersion;
    if (Status written = ProjectFileWriter::write(*this, FileName, fresh); !written) {
        // The previous file is still in place; so is the model.
        DateOfFinish = oldFinish;
        --ProjectVersion;
        return written;
    }
    if (m_env.observer)
        m_env.observer->message(u"Project save - Ok."_s);
    Modified = false;
    return {};
}

Status TProject::LoadFromFile(const QString &path)
{
    if (path.isEmpty())
        return Status::failure(u"No project file was named."_s);
    FileName = path;
    m_loadWarnings.clear();
    const QFileInfo info(path);
    if (!info.isFile())
        return Status::failure(u"The project file \""_s + path + u"\" does not exist."_s);
    if (m_env.backups) {
        const QString backup = info.absolutePath() + u"/Backup_of_"_s + info.fileName();
        Result<QByteArray> bytes = TextFile::readBytes(path);
        if (!bytes)
            return bytes.status();
        if (Status copied = TextFile::writeBytes(backup, bytes.value()); !copied)
            return copied;
    }
    return ProjectFileReader(*this).load(path);
}

// --- reading the INI part ---

void ProjectFileReader::warn(const QString &text) { m_project.m_loadWarnings << text; }

Status ProjectFileReader::checkGenerator(const IniFile &ini)
{
    Asker *asker = m_project.environment().asker;
    const auto agreed = [asker](const QString &question) {
        return asker && asker->ask(AskIcon::Warning, question, AskButtons::YesNo) == AskAnswer::Yes;
    };
    const QString name = ini.readString(FileMainInfo, u"Generator_Name"_s, GeneratorName);
    if (!name.contains(u"Tarvo"_s) && !name.contains(u"Pagekiln"_s)
        && !agreed(u"Файл создан неизвестным приложением.\nПопытаться его загрузить?"_s))
        return Status::failure({});
    if (ini.readInteger(FileMainInfo, u"Generator_Version"_s, GeneratorVersion) != GeneratorVersion
        && !agreed(u"Файл создан иной версией программы.\nПопытаться его загрузить?"_s))
        return Status::failure({});
    return {};
}

void ProjectFileReader::readProjectSections(const IniFile &ini)
{
    TProject &p = m_project;
    QStringList problems;
    p.ProjectVersion = ini.readInteger(FileMainInfo, u"Project_Version"_s, p.ProjectVersion);
    p.DateOfBegin = readDate(ini, FileMainInfo, u"Date_Of_Begin"_s, p.DateOfBegin);
    p.DateOfFinish = readDate(ini, FileMainInfo, u"Date_Of_Finish"_s, p.DateOfFinish);
    p.Alias = ini.readString(ProjMainInfo, u"Project_Alias"_s, p.Alias);
    p.Author = ini.readString(ProjMainInfo, u"Project_Author"_s, p.Author);
    p.PathVirtual = ini.readBool(ProjMainInfo, u"Path_Virtual"_s, p.PathVirtual);
    p.TemplateRootId = ini.readInteger(ProjMainInfo, u"TemplateRootId"_s, p.TemplateRootId);
    p.SetRootDir(ProjectNames::toLocalSeparators(
        ini.readString(ProjMainInfo, u"RootDir"_s, p.GetRootDir())));
    p.ProjUrl = ini.readString(ProjMainInfo, u"ProjUrl"_s, p.ProjUrl);
    p.ProjUrlOne = ini.readBool(ProjMainInfo, u"ProjUrlOne"_s, p.ProjUrlOne);
    p.DefRoot = ini.readInteger(ProjMainInfo, u"Def_Root"_s, p.DefRoot);
    p.LastFTP = readDate(ini, ProjMainInfo, u"Last_FTP"_s, p.LastFTP);
    readFields(ini, ProjMainFTP, p.FTP, ftpFields, {}, problems);
    // The stored root folder, before a relocatable project moves it.
    readFields(ini, ProjMainDecor, p.Decoration, decorationFields, p.GetRootDir(), problems);
    p.FrameList = SplitText(ini.readString(ProjMainInfo, u"Frame_List"_s), u";"_s);
    if (p.PathVirtual)
        p.SetRootDir(QFileInfo(p.FileName).absolutePath());
    for (const QString &problem : std::as_const(problems))
        warn(problem);
}

int ProjectFileReader::rootCount(const IniFile &ini, const QStringList &lines) const
{
    const int stated = ini.readInteger(ProjMainInfo, u"Num_Roots"_s, 0);
    // A root needs its section or its raw part; a count beyond them is damage, not roots.
    int count = 0;
    while (count < stated
           && (ini.sectionExists(rootSection(count))
               || lines.contains(ProjectFile::dirMarker(count))))
        ++count;
    return count;
}

void ProjectFileReader::readRoots(const IniFile &ini, int count)
{
    QStringList problems;
    for (int n = 0; n < count; ++n) {
        const QString section = rootSection(n);
        if (!ini.sectionExists(section))
            warn(u"The section [%1] is missing; the root takes default settings."_s.arg(section));
        auto root = std::make_unique<TProjectRoot>(m_project.environment().decoration);
        root->Alias = ini.readString(section, u"RootAlias"_s, root->Alias);
        root->RootType = ini.readInteger(section, u"RootType"_s, root->RootType);
        root->Uploaded = ini.readBool(section, u"Uploaded"_s, root->Uploaded);
        root->FullPath = ini.readBool(section, u"FullPath"_s, root->FullPath);
        root->RootURL = ini.readString(section, u"RootURL"_s, root->RootURL);
        root->RootDir = ini.readString(section, u"RootDir"_s, root->RootDir);
        root->RootID = n;
        if (!ProjectNames::isSingleName(root->RootDir)) {
            root->NameRefused = true;
            warn(u"Root \"%1\": the folder name \"%2\" is not a single name; the root's files "
                 "are left out of every disk and FTP operation."_s.arg(root->Alias, root->RootDir));
        }
        const QString localPath = root->NameRefused ? QString()
                                                    : m_project.GetRootDir() + root->RootDir;
        readFields(ini, section, root->FTP, ftpFields, {}, problems);
        readFields(ini, section, root->Decoration, decorationFields, localPath, problems);
        if (root->NameRefused) {
            root->Decoration.StyleFile.clear();
            root->Decoration.BGImage.clear();
        }
        if (Status added = m_project.AddRoot(std::move(root), true); !added)
            warn(added.error());
    }
    for (const QString &problem : std::as_const(problems))
        warn(problem);
}

Status ProjectFileReader::load(const QString &path)
{
    Result<QStringList> read = TextFile::readSuiteLines(path);
    if (!read)
        return read.status();
    QStringList lines = read.value();
    const QString first = lines.value(0).trimmed();
    if (first == QString::fromUtf16(ProjectFile::LegacySignature)) {
        Asker *asker = m_project.environment().asker;
        const QString question = path + u":"_s
                                 + u" файл устаревшей версии.\nКонвертировать в новый формат?"_s;
        if (!asker || asker->ask(AskIcon::Warning, question, AskButtons::YesNo) != AskAnswer::Yes)
            return Status::failure({});
        if (Status converted = m_project.ConvertOldProject(path); !converted)
            return converted;
        read = TextFile::readSuiteLines(path);
        if (!read)
            return read.status();
        lines = read.value();
    }

    const IniFile ini = IniFile::fromText(keptIniLines(lines).join(u"\n"_s));
    if (!ini.sectionExists(FileMainInfo) && !ini.sectionExists(ProjMainInfo))
        return Status::failure(u"\""_s + path + u"\" is not a project file."_s);
    if (Status accepted = checkGenerator(ini); !accepted)
        return accepted;

    readProjectSections(ini);
    const int count = rootCount(ini, lines);
    const int stated = ini.readInteger(ProjMainInfo, u"Num_Roots"_s, 0);
    if (count < stated)
        warn(u"The file names %1 roots but holds only %2."_s.arg(stated).arg(count));
    readRoots(ini, count);
    readRawPart(lines, ini);
    m_project.Modified = false;
    const QStringList &problems = m_project.m_loadWarnings;
    if (!problems.isEmpty() && m_project.environment().asker)
        m_project.environment().asker->warn(u"The project \""_s + path
                                            + u"\" was loaded with problems:\n"_s
                                            + problems.join(u'\n'));
    return {};
}
