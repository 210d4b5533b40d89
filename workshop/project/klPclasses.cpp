// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/project/klPclasses.h"

#include "workshop/project/ProjectNames.h"
#include "workshop/project/ProjectObserver.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A fresh file counts as changed since its last upload.
constexpr double FreshSentOffset = 0.00001;

// Finds the entry by pointer identity and moves ownership out of the vector before erasing the
// empty slot. Returns null and leaves *position untouched when the item is not in the list. Later
// entries shift down by one, so callers renumber from *position.
template <typename T>
std::unique_ptr<T> unlink(std::vector<std::unique_ptr<T>> &list, const T *item, int *position)
{
    auto it = std::find_if(list.begin(), list.end(),
                           [item](const std::unique_ptr<T> &p) { return p.get() == item; });
    if (it == list.end())
        return nullptr;
    *position = int(it - list.begin());
    std::unique_ptr<T> owned = std::move(*it);
    list.erase(it);
    return owned;
}

} // namespace

// CSSFileID and IMGFileID index one root's files. They are saved before the whole-object copy and
// put back after it, so copying a decoration from another root or the project keeps this root's
// indexes valid.
void TDecoration::Assign(const TDecoration &source)
{
    const int cssFileId = CSSFileID;
    const int imgFileId = IMGFileID;
    *this = source;
    CSSFileID = cssFileId;
    IMGFileID = imgFileId;
}

// Reads the clock here; a project load passes one shared value to the other constructor instead.
TUnit::TUnit() : TUnit(DayCount::now()) {}

TUnit::TUnit(TDateTime now)
{
    Created = now;
    Modified = now;
    // Dates are day counts, so the offset is 0.00001 × 86400 ≈ 0.86 seconds. Modified then lies
    // after Sent, and a new file counts as changed since its last upload.
    Sent = now - FreshSentOffset;
}

void TUnit::Assign(const TUnit &source) { *this = source; }

TProjectRoot::TProjectRoot() = default;

TProjectRoot::TProjectRoot(const TDecorationDefaults &defaults)
    : Decoration(defaults), FTP()
{
}

// Bounds-checked: a negative or too-large index gives null, never an out-of-range access.
TDir *TProjectRoot::dir(int index) const
{
    return index >= 0 && index < NumDirs() ? m_dirs[size_t(index)].get() : nullptr;
}

TUnit *TProjectRoot::unit(int index) const
{
    return index >= 0 && index < NumUnits() ? m_units[size_t(index)].get() : nullptr;
}

// The start, finish and last-FTP dates all take the same moment of creation.
TProject::TProject(const QString &alias, bool pathVirtual, const QString &projUrl,
                   const QString &fileName, const QString &author,
                   const TProjectEnvironment &environment)
    : Alias(alias), Author(author), PathVirtual(pathVirtual), FileName(fileName),
      ProjUrl(projUrl), Decoration(environment.decoration), m_env(environment)
{
    DateOfBegin = DayCount::now();
    DateOfFinish = DateOfBegin;
    LastFTP = DateOfBegin;
}

TProject::~TProject() = default;

void TProject::setEnvironment(const TProjectEnvironment &environment) { m_env = environment; }

void TProject::SetRootDir(const QString &folder)
{
    m_rootDir = ProjectNames::withTrailingSlash(folder);
}

// Unsaved when the project itself is marked modified, or when an observer reports an open project
// page with changes.
bool TProject::IsSaved() const
{
    if (Modified)
        return false;
    return !(m_env.observer && m_env.observer->hasModifiedProjectPage());
}

// --- roots ---

Status TProject::AddRoot(std::unique_ptr<TProjectRoot> root, bool append)
{
    // Both names are checked before anything is changed. A refusal returns at once, and the
    // rejected root is destroyed with its unique_ptr.
    if (!root)
        return Status::failure(QCoreApplication::translate("TProject", "No root to add."));
    for (const auto &[text, what] : {std::pair{root->Alias, QCoreApplication::translate("TProject", "Root name")},
                                     std::pair{root->RootDir, QCoreApplication::translate("TProject", "Root folder name")}}) {
        if (Status checked = ProjectNames::checkNewName(text, what); !checked)
            return checked;
    }
    // A root whose folder name was refused gets an empty LocalPath, so its files take part in no
    // disk operation.
    root->LocalPath = root->NameRefused ? QString() : GetRootDir() + root->RootDir;
    if (append || m_roots.empty()) {
        // Without a template root to keep last, inserting is appending.
        root->RootID = NumRoots();
        m_roots.push_back(std::move(root));
    } else {
        // Example: roots A, B and template T (count 3) give position 2. The new root goes to index
        // 2 and T moves to 3. Renumber(2) then fixes the IDs of both and sets TemplateRootId to 3.
        const int position = NumRoots() - 1;
        root->RootID = position;
        m_roots.insert(m_roots.begin() + position, std::move(root));
        Renumber(position);
    }
    m_rootsChanged = true;
    Modified = true;
    return {};
}

std::unique_ptr<TProjectRoot> TProject::RemoveRoot(TProjectRoot *root)
{
    int position = -1;
    std::unique_ptr<TProjectRoot> owned = unlink(m_roots, root, &position);
    if (!owned)
        return nullptr;
    // Removing a root shifts every later root. All roots are renumbered, their units' RootIndex is
    // refreshed, and TemplateRootId is reset to the new last index.
    Renumber(0);
    m_rootsChanged = true;
    Modified = true;
    return owned;
}

// Only marks the project as modified; the root itself is not inspected.
void TProject::RootChanged(TProjectRoot *) { Modified = true; }

TProjectRoot *TProject::GetRoot(int index) const
{
    return validRootIndex(index) ? m_roots[size_t(index)].get() : nullptr;
}

QStringList TProject::RootNames() const
{
    QStringList names;
    for (const auto &root : m_roots)
        names << root->Alias;
    return names;
}

QString TProject::RootLocalPath(int index) const
{
    const TProjectRoot *root = GetRoot(index);
    return root ? root->LocalPath : QString();
}

bool TProject::IsRootAliasFree(const QString &alias) const
{
    return std::none_of(m_roots.begin(), m_roots.end(),
                        [&](const auto &root) { return root->Alias == alias; });
}

// Rewrites RootIndex and Index of each unit from `from` on. The observer hears only about open
// units whose place actually changed, and it gets the old values so it can find the page it shows.
void TProject::setUnitIndexes(TProjectRoot &root, int from)
{
    for (int i = std::max(from, 0); i < root.NumUnits(); ++i) {
        TUnit &unit = *root.m_units[size_t(i)];
        const int oldRoot = unit.RootIndex;
        const int oldIndex = unit.Index;
        unit.RootIndex = root.RootID;
        unit.Index = i;
        if (unit.IsOpen && m_env.observer && (oldRoot != unit.RootIndex || oldIndex != i))
            m_env.observer->unitIndexesChanged(unit, oldRoot, oldIndex);
    }
}

// TemplateRootId always becomes the last root's index, which is -1 when there are no roots.
void TProject::Renumber(int start)
{
    for (int i = std::max(start, 0); i < NumRoots(); ++i) {
        TProjectRoot &root = *m_roots[size_t(i)];
        root.RootID = i;
        setUnitIndexes(root, 0);
    }
    TemplateRootId = NumRoots() - 1;
}

// --- folders ---

Status TProject::AddDir(std::unique_ptr<TDir> dir, TProjectRoot *root)
{
    if (!dir || !root)
        return Status::failure(QCoreApplication::translate("TProject", "No folder to add."));
    // The folder name and every sub-folder name are checked before ownership is taken. On refusal
    // the folder is destroyed with the parameter.
    if (Status checked = ProjectNames::checkNewName(dir->Name, QCoreApplication::translate("TProject", "Folder name")); !checked)
        return checked;
    for (const QString &sub : std::as_const(dir->SubDirs)) {
        if (Status checked = ProjectNames::checkNewName(sub, QCoreApplication::translate("TProject", "Folder name")); !checked)
            return checked;
    }
    root->m_dirs.push_back(std::move(dir));
    RootChanged(root);
    return {};
}

std::unique_ptr<TDir> TProject::RemoveDir(TDir *dir, TProjectRoot *root)
{
    if (!root)
        return nullptr;
    int position = -1;
    std::unique_ptr<TDir> owned = unlink(root->m_dirs, dir, &position);
    if (owned) {
        // The folder is handed back without its sub-folder names. Units whose Dir names it are not
        // touched here.
        owned->SubDirs.clear();
        RootChanged(root);
    }
    return owned;
}

Status TProject::AddSubDir(const QString &name, TDir *dir, TProjectRoot *root)
{
    if (!dir || !root)
        return Status::failure(QCoreApplication::translate("TProject", "No folder to add to."));
    if (Status checked = ProjectNames::checkNewName(name, QCoreApplication::translate("TProject", "Folder name")); !checked)
        return checked;
    dir->SubDirs.append(name);
    RootChanged(root);
    return {};
}

void TProject::RemoveSubDir(const QString &name, TDir *dir, TProjectRoot *root)
{
    if (!dir || !root)
        return;
    // Marks the project modified only when a name was actually removed. Only the first matching
    // name is removed if the name appears twice.
    if (dir->SubDirs.removeOne(name))
        RootChanged(root);
}

QStringList TProject::DirNames(int rootIndex) const
{
    QStringList names;
    if (const TProjectRoot *root = GetRoot(rootIndex)) {
        for (const auto &dir : root->m_dirs)
            names << dir->Name;
    }
    return names;
}

TDir *TProject::GetDir(int rootIndex, int dirIndex) const
{
    const TProjectRoot *root = GetRoot(rootIndex);
    return root ? root->dir(dirIndex) : nullptr;
}

TDir *TProject::FindDir(int rootIndex, const QString &name) const
{
    const TProjectRoot *root = GetRoot(rootIndex);
    // An empty name never matches, because an empty Dir on a unit means "directly in the root",
    // not a folder. The first folder with the name is returned.
    if (!root || name.isEmpty())
        return nullptr;
    for (const auto &dir : root->m_dirs) {
        if (dir->Name == name)
            return dir.get();
    }
    return nullptr;
}

const QStringList *TProject::SubDirNames(int rootIndex, const QString &dirName) const
{
    const TDir *dir = FindDir(rootIndex, dirName);
    // The pointer refers to the folder's own list and stays valid only while the root owns that
    // folder.
    return dir ? &dir->SubDirs : nullptr;
}

QList<TUnit *> TProject::FilesInDir(const QString &dirName, int rootIndex) const
{
    QList<TUnit *> files;
    if (const TProjectRoot *root = GetRoot(rootIndex)) {
        for (const auto &unit : root->m_units) {
            // The match is exact and includes files in the folder's sub-folders. An empty dirName
            // collects the files lying directly in the root.
            if (unit->Dir == dirName)
                files << unit.get();
        }
    }
    return files;
}

QList<TUnit *> TProject::FilesInSubDir(const QString &dirName, int rootIndex,
                                       const QString &subDir) const
{
    QList<TUnit *> files;
    for (TUnit *unit : FilesInDir(dirName, rootIndex)) {
        // An empty subDir keeps only the files that lie directly in the folder.
        if (unit->SubDir == subDir)
            files << unit;
    }
    return files;
}

int TProject::IndexOfDir(const TProjectRoot *root, const TDir *dir) const
{
    if (!root)
        return -1;
    for (int i = 0; i < root->NumDirs(); ++i) {
        if (root->m_dirs[size_t(i)].get() == dir)
            return i;
    }
    return -1;
}

// --- files ---

Status TProject::AddUnit(std::unique_ptr<TUnit> unit, TProjectRoot *root)
{
    if (!unit || !root)
        return Status::failure(QCoreApplication::translate("TProject", "No file to add."));
    // The limit counts the files of all roots together. With 5000 files in the project, the next
    // add is refused.
    if (UnitCount() >= MaxUnits)
        return Status::failure(QCoreApplication::translate("TProject", "Cannot create more than %1 files.")
                                   .arg(MaxUnits));
    for (const QString *name : {&unit->Name, &unit->Dir, &unit->SubDir}) {
        // The label is translated only for a name refused: a load adds thousands of files.
        if (ProjectNames::holdsLineBreak(*name))
            return ProjectNames::checkNewName(*name, QCoreApplication::translate("TProject", "File or folder name"));
    }
    // A file added to a root that is not uploaded is made not uploadable, whatever it carried.
    if (!root->Uploaded)
        unit->Uploadable = false;
    root->m_units.push_back(std::move(unit));
    RootChanged(root);
    return {};
}

std::unique_ptr<TUnit> TProject::RemoveUnit(TUnit *unit, TProjectRoot *root)
{
    if (!root)
        return nullptr;
    int position = -1;
    std::unique_ptr<TUnit> owned = unlink(root->m_units, unit, &position);
    if (!owned)
        return nullptr;
    // Units before the removed one keep their indexes; only those after it are moved down by one.
    setUnitIndexes(*root, position);
    RootChanged(root);
    return owned;
}

int TProject::UnitCount() const
{
    int count = 0;
    for (const auto &root : m_roots)
        count += root->NumUnits();
    return count;
}

TUnit *TProject::GetUnit(int rootIndex, int unitIndex) const
{
    const TProjectRoot *root = GetRoot(rootIndex);
    return root ? root->unit(unitIndex) : nullptr;
}

int TProject::IndexOfUnit(int rootIndex, const QString &path) const
{
    const TProjectRoot *root = GetRoot(rootIndex);
    if (!root)
        return -1;
    // Case-insensitive: both sides are lower-cased, so "Site/Index.HTML" finds "site/index.html".
    // The first match wins.
    const QString wanted = path.toLower();
    for (int i = 0; i < root->NumUnits(); ++i) {
        if (root->m_units[size_t(i)]->Path.toLower() == wanted)
            return i;
    }
    return -1;
}

TUnit *TProject::FindUnit(int rootIndex, const QString &path) const
{
    // A miss gives -1, which GetUnit's bounds check turns into null.
    return GetUnit(rootIndex, IndexOfUnit(rootIndex, path));
}

int TProject::RootOfFile(const QString &path) const
{
    // Searches the roots in order and returns the first root that holds the path.
    for (int i = 0; i < NumRoots(); ++i) {
        if (IndexOfUnit(i, path) >= 0)
            return i;
    }
    return -1;
}

bool TProject::FileInRoot(int rootIndex, const QString &path) const
{
    return IndexOfUnit(rootIndex, path) >= 0;
}

bool TProject::FileExistsAt(int rootIndex, int dirIndex, const QString &subDir,
                            const QString &name) const
{
    const TProjectRoot *root = GetRoot(rootIndex);
    if (!root)
        return false;
    // An out-of-range dirIndex gives a null folder. The empty folder name then builds a path
    // directly in the root.
    const TDir *dir = root->dir(dirIndex);
    return FileInRoot(rootIndex, ProjectNames::unitPath(root->LocalPath, dir ? dir->Name : QString(),
                                                        subDir, name));
}

// True when no root holds the path, using the same case-insensitive match.
bool TProject::FileOutsideProject(const QString &path) const { return RootOfFile(path) < 0; }
