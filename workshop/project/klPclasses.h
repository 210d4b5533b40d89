// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/project/DayCount.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Asker;
class TProjectObserver;

// The project of one web site: its roots (top folders published to one address each),
// their folders (two levels), files, FTP accounts and decoration defaults. Paths use '/';
// a folder "with a trailing backslash" ends in '/'. Dates are day counts (DayCount.h).
//
// Ownership: the project owns its roots, each root its folders and files. Operations that
// remove an object unlink it and hand it back to the caller.

// An FTP account with its SOCKS proxy settings. Passwords are plain text in memory; the
// project file seals them (SecretBox.h) and writes them only when their save switch is on.
struct TFTPInfo
{
    QString Server;
    QString Dir;            // remote start folder
    QString User;
    QString Password;
    QString Account;
    int Port = 21;
    bool SavePass = false;
    bool Binary = true;
    bool UseProxy = false;
    QString ProxyServer;
    int SocksType = 0;      // 0 none, 1 Socks4, 2 Socks4A, 3 Socks5
    int SocksPort = 0;
    bool UseProxyLogin = false;
    bool SaveProxyPass = false;
    QString ProxyPass;
    QString ProxyUser;
    bool UseTls = false;    // explicit TLS (FTPS) with certificate checks
    QString KeyFile;        // SFTP: the private key to log in with; the password is its passphrase

    bool operator==(const TFTPInfo &) const = default;
    void Assign(const TFTPInfo &source) { *this = source; }
};

// What a fresh decoration takes from the current user's options.
struct TDecorationDefaults
{
    bool UseCSS = false;
    QString CodePageName = QStringLiteral("Windows-1251");
};

// Decoration defaults of new pages (site-wide or one root's).
struct TDecoration
{
    TDecoration() = default;
    explicit TDecoration(const TDecorationDefaults &defaults)
        : UseCSS(defaults.UseCSS), CodePageName(defaults.CodePageName) {}

    QString BGColor;            // "#RRGGBB"
    QString BGImage;            // full path in memory, file name in the file
    int DefBGPosX = 0;          // 0 default, 1 left, 2 center, 3 right
    int DefBGPosY = 0;          // 0 default, 1 top, 2 center, 3 bottom
    int DefBGRepeat = 0;        // 0 default, 1 horizontal, 2 vertical, 3 none
    bool DefBgNoScroll = false;
    QString DefFontName;
    int DefFontSize = 0;
    QString DefFontSzType;
    QString TextStyle;
    QString LinkStyle;
    QString VLinkStyle;
    QString ALinkStyle;
    QString HLinkStyle;
    bool DefLinkUnderline = false;
    bool DefHLinkRev = false;
    bool UseCSS = false;
    QString StyleFile;          // full path in memory, file name in the file
    int CSSFileID = -1;         // Index of the style file among the root's files; -2 outside
    int IMGFileID = 0;          // Index of the background picture; -1 none
    QString HeadIns;
    QString BodyIns;
    QString Keywords;
    QString Description;
    int CodePage = 1251;
    QString CodePageName = QStringLiteral("Windows-1251");
    int AddCharset = 0;         // 0 none, 1 when a file is created, 2 on upload
    bool ConvertOnFtp = false;

    bool operator==(const TDecoration &) const = default;
    // Copies every field but CSSFileID and IMGFileID (indexes into one root's files).
    void Assign(const TDecoration &source);
};

struct TUnitType
{
    int TypeIndex = 0;   // 0 "HTML" ... 17 "Other binary"
};

// One file of the site.
class TUnit
{
public:
    TUnit();   // Created and Modified now, Sent a moment earlier, uploadable
    // The same at `now`: a project load reads the clock once for thousands of files.
    explicit TUnit(TDateTime now);

    QString Name;
    QString Dir;          // empty: directly in the root
    QString SubDir;       // empty: none
    QString Path;         // root LocalPath / Dir / SubDir / Name
    int RootIndex = 0;
    bool IsOpen = false;
    int Index = 0;
    TUnitType UnitType;
    TDateTime Created = 0;
    TDateTime Modified = 0;
    TDateTime Sent = 0;
    bool Uploadable = true;
    QString Chmod;
    bool Selected = false;        // transient: chosen for the running upload
    // Transient: a name read from a project file was no single name (it held a separator,
    // "..", a drive). Such a file has an empty Path, is not uploadable and takes part in no
    // disk or FTP operation.
    bool NameRefused = false;

    void Assign(const TUnit &source);
};

// A folder of a root with its sub-folder names.
class TDir
{
public:
    TDir() = default;
    explicit TDir(QString name) : Name(std::move(name)) {}

    QString Name;
    QStringList SubDirs;
    int SubDirCount() const { return int(SubDirs.size()); }
    // Transient: the name (or one of its sub-folder names) read from a file was no single
    // name; disk and FTP operations skip the folder.
    bool NameRefused = false;
};

class TProjectRoot
{
public:
    TProjectRoot();
    explicit TProjectRoot(const TDecorationDefaults &defaults);

    QString Alias = QStringLiteral("Untitled");
    int RootID = 0;
    int RootType = 0;           // 0 WWW, 1 FTP, 2 CGI, 3 Images, 4 template root
    bool Uploaded = true;
    TDecoration Decoration;
    QString RootURL;
    QString LocalPath;          // project RootDir + RootDir
    QString RootDir;            // folder name under the project's root folder
    bool FullPath = false;
    TFTPInfo FTP;
    // Transient: RootDir read from a file was no single name; LocalPath is empty and the
    // root's files take part in no disk or FTP operation.
    bool NameRefused = false;

    int NumUnits() const { return int(m_units.size()); }
    int NumDirs() const { return int(m_dirs.size()); }
    const std::vector<std::unique_ptr<TDir>> &Dirs() const { return m_dirs; }
    const std::vector<std::unique_ptr<TUnit>> &Units() const { return m_units; }
    TDir *dir(int index) const;
    TUnit *unit(int index) const;

private:
    friend class TProject;
    std::vector<std::unique_ptr<TDir>> m_dirs;
    std::vector<std::unique_ptr<TUnit>> m_units;
};

// Where the project reaches the rest of the program. All optional.
struct TProjectEnvironment
{
    Asker *asker = nullptr;                 // questions; without one they are answered No
    TProjectObserver *observer = nullptr;   // the tree and the pages
    bool backups = true;                    // SysUser.Backups: copy the file before loading
    TDecorationDefaults decoration;         // fresh decorations (current user's options)
    QString importAuthor;                   // Project_Author of an imported legacy project
};

class TProject
{
public:
    static constexpr int MaxUnits = 5000;

    TProject(const QString &alias, bool pathVirtual, const QString &projUrl,
             const QString &fileName, const QString &author,
             const TProjectEnvironment &environment = {});
    ~TProject();
    TProject(const TProject &) = delete;
    TProject &operator=(const TProject &) = delete;

    const TProjectEnvironment &environment() const { return m_env; }
    void setEnvironment(const TProjectEnvironment &environment);

    QString Alias;
    QString Author;
    int DefRoot = 0;
    TDateTime DateOfBegin = 0;
    TDateTime DateOfFinish = 0;
    bool PathVirtual = false;
    QString FileName;
    int ProjectVersion = 0;
    bool Modified = false;
    TDateTime LastFTP = 0;
    TFTPInfo FTP;
    QString ProjUrl;
    bool ProjUrlOne = false;
    QStringList FrameList;
    // Wildcards of files and folders the project leaves out of its site (besides the
    // kinds the suite always leaves out). Kept under a key older readers pass over.
    QStringList ExcludePatterns;
    // "Upload pages when saved": a saved page of an uploaded root is sent at once. Kept under
    // a key older readers pass over, written only when on.
    bool UploadOnSave = false;
    TDecoration Decoration;
    int TemplateRootId = 0;

    bool RootsChanged() const { return m_rootsChanged; }
    int NumRoots() const { return int(m_roots.size()); }
    const std::vector<std::unique_ptr<TProjectRoot>> &Roots() const { return m_roots; }

    // --- files ---
    void SetRootDir(const QString &folder);   // a trailing '/' is added to non-empty text
    QString GetRootDir() const { return m_rootDir; }
    QString GetFileName() const { return FileName; }
    bool IsSaved() const;

    // The ".klp" file (ProjectFile.cpp). Failures carry the user's message; an empty message
    // means the user declined a question and there is nothing more to say.
    Status LoadFromFile(const QString &path);
    Status SaveToFile(const QString &path = {});
    Status WriteHeader(const QString &path);
    Status ConvertOldProject(const QString &path);   // the legacy import (prj25emu)
    // Problems found while loading that did not stop it (refused names, a short raw part,
    // a saved password that cannot be opened); LoadFromFile also shows them in one warning
    // through the asker.
    QStringList loadWarnings() const { return m_loadWarnings; }

    // --- roots ---
    // Append: the root goes last. Otherwise it goes in front of the last root (the
    // template root). Refused (counts unchanged) when a name holds a line break.
    Status AddRoot(std::unique_ptr<TProjectRoot> root, bool append);
    // Null when the root is not one of this project's.
    std::unique_ptr<TProjectRoot> RemoveRoot(TProjectRoot *root);
    void RootChanged(TProjectRoot *root);
    TProjectRoot *GetRoot(int index) const;
    QStringList RootNames() const;
    QString RootLocalPath(int index) const;
    bool IsRootAliasFree(const QString &alias) const;
    void Renumber(int start);

    // --- folders ---
    Status AddDir(std::unique_ptr<TDir> dir, TProjectRoot *root);
    std::unique_ptr<TDir> RemoveDir(TDir *dir, TProjectRoot *root);
    Status AddSubDir(const QString &name, TDir *dir, TProjectRoot *root);
    void RemoveSubDir(const QString &name, TDir *dir, TProjectRoot *root);
    QStringList DirNames(int rootIndex) const;
    TDir *GetDir(int rootIndex, int dirIndex) const;
    TDir *FindDir(int rootIndex, const QString &name) const;
    const QStringList *SubDirNames(int rootIndex, const QString &dirName) const;
    QList<TUnit *> FilesInDir(const QString &dirName, int rootIndex) const;
    QList<TUnit *> FilesInSubDir(const QString &dirName, int rootIndex,
                                 const QString &subDir) const;
    int IndexOfDir(const TProjectRoot *root, const TDir *dir) const;

    // --- files of the site ---
    // Refused with "Невозможно создать более 5000 файлов." at the limit, and when a name
    // holds a line break. A root that is not uploaded makes the file not uploadable.
    Status AddUnit(std::unique_ptr<TUnit> unit, TProjectRoot *root);
    std::unique_ptr<TUnit> RemoveUnit(TUnit *unit, TProjectRoot *root);
    int UnitCount() const;
    TUnit *GetUnit(int rootIndex, int unitIndex) const;
    TUnit *FindUnit(int rootIndex, const QString &path) const;
    int IndexOfUnit(int rootIndex, const QString &path) const;
    int RootOfFile(const QString &path) const;
    bool FileInRoot(int rootIndex, const QString &path) const;
    bool FileExistsAt(int rootIndex, int dirIndex, const QString &subDir,
                      const QString &name) const;
    bool FileOutsideProject(const QString &path) const;

    // --- addresses and links (ProjectLinks.cpp) ---
    QString UnitURL(int rootIndex, int unitIndex) const;
    QString RelativeLink(const TUnit *target, const TUnit *current,
                         const QString &prefix = {}) const;
    QString RelativeDirLink(int targetRoot, int currentRoot, const TDir *currentDir,
                            const TDir *targetDir) const;

private:
    friend class ProjectFileReader;
    friend class ProjectFileWriter;

    bool validRootIndex(int index) const { return index >= 0 && index < NumRoots(); }
    void setUnitIndexes(TProjectRoot &root, int from);

    TProjectEnvironment m_env;
    QString m_rootDir;
    bool m_rootsChanged = false;
    std::vector<std::unique_ptr<TProjectRoot>> m_roots;
    QStringList m_loadWarnings;
};
