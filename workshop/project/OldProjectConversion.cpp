// SPDX-License-Identifier: GPL-3.0-or-later
// ConvertOldProject: an old project file rewritten in place in the current format.
#include "workshop/project/prj25emu.h"

#include "platform/Asker.h"
#include "platform/TextFile.h"
#include "text/RStrLib.h"
#include "text/tarvoStr.h"
#include "workshop/project/ProjectNames.h"
#include "workshop/project/klPclasses.h"
#include "workshop/project/ProjectFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Every imported file gets Created this many days before the conversion, e.g. a conversion at day
// count 45000 gives 44900.
constexpr double ImportedCreatedDaysAgo = 100;
const QString TemplateFolder = u"Template"_s;
const QString HeadInsFile = u"headins.txt"_s;
const QString BodyInsFile = u"bodyins.txt"_s;

// Drops only one trailing slash or backslash, so "img\" becomes "img"; unit paths are then joined
// with withTrailingSlash without a doubled separator.
QString withoutTrailingSeparator(QString name)
{
    if (name.endsWith(u'\\') || name.endsWith(u'/'))
        name.chop(1);
    return name;
}

// The imported project: root 0 "Imported" with every folder and file, root 1 "Template"
// with the head and body fragments.
std::unique_ptr<TProject> buildProject(const TOldProject &old, const QString &path,
                                       const TProjectEnvironment &env)
{
    // The project is named after the file without its extension, e.g. "site.klp" gives "site".
    auto project = std::make_unique<TProject>(RemoveExt(QFileInfo(path).fileName()),
                                              old.relocatable, QString(), path,
                                              env.importAuthor, env);
    project->SetRootDir(old.rootDir);
    project->ProjectVersion = old.version;
    project->DateOfBegin = old.dateOfBegin;
    project->DateOfFinish = old.dateOfFinish;
    project->LastFTP = old.lastFtp;
    project->FrameList = old.frames;

    // The FTP account and decoration are filled in here on the project, then copied into both
    // roots by makeRoot, so each root starts with the same settings.
    TFTPInfo &ftp = project->FTP;
    ftp.Server = old.ftpServer;
    ftp.Dir = old.ftpDir;
    ftp.User = old.ftpUser;
    ftp.Password = old.ftpPassword;
    ftp.Account = old.ftpAccount;
    ftp.Port = old.ftpPort;
    ftp.SavePass = old.ftpSavePass;

    TDecoration &decor = project->Decoration;
    decor.BGColor = old.bgColor;
    decor.BGImage = old.bgImage;
    decor.TextStyle = old.textColor;
    decor.LinkStyle = old.linkColor;
    decor.VLinkStyle = old.vlinkColor;
    decor.ALinkStyle = old.alinkColor;
    decor.CSSFileID = -1;
    decor.IMGFileID = -1;
    // A fragment file is named only when its text is not empty; writeFragments writes the same
    // names into the Template folder, and the loop at the end lists them under root 1.
    if (!old.headFragment.isEmpty())
        decor.HeadIns = HeadInsFile;
    if (!old.bodyFragment.isEmpty())
        decor.BodyIns = BodyInsFile;

    const auto makeRoot = [&](const QString &alias, int type, const QString &dir, bool uploaded) {
        auto root = std::make_unique<TProjectRoot>(env.decoration);
        root->Alias = alias;
        root->RootType = type;
        root->RootDir = dir;
        root->Uploaded = uploaded;
        root->FullPath = false;
        root->FTP = ftp;
        root->Decoration = decor;
        return root;
    };
    (void)project->AddRoot(makeRoot(u"Imported"_s, 0, {}, true), true);
    (void)project->AddRoot(makeRoot(u"Template"_s, 4, TemplateFolder, false), true);
    // Index 1 is the second root added above, the Template one; GetRoot(1) below relies on the
    // same order of AddRoot calls.
    project->TemplateRootId = 1;
    TProjectRoot *imported = project->GetRoot(0);
    TProjectRoot *templates = project->GetRoot(1);

    // Every old folder goes under root 0, the Imported root.
    for (const TOldProject::OldFolder &folder : old.folders) {
        auto dir = std::make_unique<TDir>(folder.name);
        dir->SubDirs = folder.subDirs;
        (void)project->AddDir(std::move(dir), imported);
    }
    const TDateTime now = DayCount::now();
    const auto addUnit = [&](TProjectRoot *root, const QString &name, const QString &dir,
                             const QString &subDir) {
        auto unit = std::make_unique<TUnit>();
        unit->Name = name;
        unit->Dir = withoutTrailingSeparator(dir);
        unit->SubDir = withoutTrailingSeparator(subDir);
        // Index is the root's unit count before this one is added, so the units are numbered 0, 1,
        // 2 in the order they are added.
        unit->Index = root->NumUnits();
        unit->RootIndex = root->RootID;
        unit->Path = ProjectNames::withTrailingSlash(root->LocalPath)
                     + ProjectNames::withTrailingSlash(unit->Dir)
                     + ProjectNames::withTrailingSlash(unit->SubDir) + name;
        // Each unit counts as sent at the old project's last upload date.
        unit->Sent = old.lastFtp;
        // The raw pointer is taken before the unique_ptr is moved into AddUnit; nullptr means
        // AddUnit refused the unit, and the caller then sets none of its fields.
        TUnit *added = unit.get();
        return project->AddUnit(std::move(unit), root) ? added : nullptr;
    };
    for (const TOldProject::OldFile &file : old.files) {
        if (TUnit *unit = addUnit(imported, file.name, file.dir, file.subDir)) {
            unit->IsOpen = file.open;
            unit->Created = now - ImportedCreatedDaysAgo;
            unit->Modified = file.modified;
            unit->Uploadable = true;
            unit->UnitType.TypeIndex = file.typeIndex;
        }
    }
    // Only a non-empty fragment becomes a template unit, which matches the HeadIns and BodyIns
    // names set above and the files writeFragments writes.
    for (const auto &[fragment, name] : {std::pair{old.headFragment, HeadInsFile},
                                         std::pair{old.bodyFragment, BodyInsFile}}) {
        if (fragment.isEmpty())
            continue;
        if (TUnit *unit = addUnit(templates, name, {}, {})) {
            unit->Created = unit->Modified = now;
            unit->Uploadable = false;
        }
    }
    return project;
}

// Page files written in KOI8-R, KOI8-U or code page 866 become Windows-1251; a file that
// cannot be read or written stays as it is, and so does one whose name would leave the
// project's folder.
void convertPages(const TOldProject &old)
{
    // Only the code pages 8, 88 and 866 are converted; any other value leaves every page as it is.
    if (old.codePage != 8 && old.codePage != 88 && old.codePage != 866)
        return;
    for (const TOldProject::OldFile &file : old.files) {
        const QString dir = withoutTrailingSeparator(file.dir);
        const QString subDir = withoutTrailingSeparator(file.subDir);
        // Each part must pass isSingleName, so a page path cannot leave rootDir; an empty name is
        // skipped because the path would then name a folder.
        if (!ProjectNames::isSingleName(file.name) || file.name.isEmpty()
            || !ProjectNames::isSingleName(dir) || !ProjectNames::isSingleName(subDir))
            continue;
        const QString page = old.rootDir + ProjectNames::withTrailingSlash(dir)
                             + ProjectNames::withTrailingSlash(subDir) + file.name;
        // A failed read or write is passed over for that page, and the loop goes on to the next
        // file.
        if (Result<QByteArray> bytes = TextFile::readBytes(page))
            (void)TextFile::writeBytes(page, ConvertCodePage(bytes.value(), old.codePage));
    }
}

Status writeFragments(const TOldProject &old)
{
    // With both fragments empty, nothing is written and no Template folder is made.
    if (old.headFragment.isEmpty() && old.bodyFragment.isEmpty())
        return {};
    const QString folder = old.rootDir + TemplateFolder + u'/';
    if (!QDir().mkpath(folder))
        return Status::failure(QCoreApplication::translate("OldProjectConversion", "Error on write file data: cannot create the folder %1")
                                   .arg(folder));
    for (const auto &[fragment, name] : {std::pair{old.headFragment, HeadInsFile},
                                         std::pair{old.bodyFragment, BodyInsFile}}) {
        if (fragment.isEmpty())
            continue;
        // This stops at the first failed write, so the head fragment may already be on disk when
        // the body fragment fails.
        if (Status written = TextFile::writeSuiteText(folder + name, fragment); !written)
            return Status::failure(QCoreApplication::translate("ProjectFile", "Error on write file data: %1").arg(written.error()));
    }
    return {};
}

} // namespace

Status TProject::ConvertOldProject(const QString &path)
{
    Result<QStringList> lines = TextFile::readSuiteLines(path);
    if (!lines)
        return lines.status();
    // Everything is read before anything is written: a file that is no old project, or an
    // import the user abandons, leaves the disk as it was.
    TOldProject old;
    if (Status read = old.read(lines.value(), path, m_env.asker); !read)
        return read;

    // The backup is a byte-for-byte copy of the old file, e.g. "site.klp.bak"; it is written
    // before anything else is changed.
    const QString backup = path + u".bak"_s;
    Result<QByteArray> bytes = TextFile::readBytes(path);
    if (!bytes)
        return bytes.status();
    if (Status copied = TextFile::writeBytes(backup, bytes.value()); !copied)
        return copied;

    // The order is backup, fragments, project file and then pages; a failure at any step returns
    // before the pages are converted.
    std::unique_ptr<TProject> imported = buildProject(old, path, m_env);
    if (Status written = writeFragments(old); !written)
        return written;
    if (Status written = ProjectFileWriter::write(*imported, path, true); !written)
        return written;
    convertPages(old);
    // The message is shown only when an asker is present; the conversion succeeds either way.
    if (m_env.asker)
        m_env.asker->inform(u"Old project saved as \""_s + backup + u"\""_s);
    return {};
}
