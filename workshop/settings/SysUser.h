// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Placement of one remembered window, under HKEY_CURRENT_USER\Software\Tarvo\KLW3\<form>.
class TWindowOpt
{
public:
    // The default size leaves 40 pixels of the screen free in each direction.
    explicit TWindowOpt(int screenWidth = 1024, int screenHeight = 768);

    int Left = 20;
    int Top = 10;
    int Height = 0;
    int Width = 0;
    bool Max = false;
    QString Path;      // a folder the window last showed
    int ext = -2;      // index of the last file filter; -2 none
};

// Where a window stands when it closes (read from the form by the window code).
struct TWindowPlacement
{
    bool maximized = false;
    int left = 0;
    int top = 0;
    int height = 0;
    int width = 0;
};

// One item of the "&Reopen" menu: a recent project (tag = its index), the separator
// (caption "-", tag -1) or a recent file (tag = 10 + its index).
struct TRecentItem
{
    QString caption;
    int tag = -1;
};

// The settings of this machine and system account (not of a workshop user): external
// browsers, graphic editors and tools, FTP buffer size, live-web and backup switches,
// recent projects and files, window placements. Stored in the settings store under
// HKEY_CURRENT_USER\Software\Tarvo\KLW3 ("Apps", "Rescent" and one key per window).
class TSysUser
{
public:
    static constexpr int MaxRecentProjects = 5;
    static constexpr int MaxRecentFiles = 10;

    // Defaults and browser detection: NCPath and IEPath are the first and second of
    // firefox, chromium, google-chrome, epiphany found on PATH, else "xdg-open".
    // `hiveFile` empty: the current user's store; else that file (tools, tests).
    explicit TSysUser(const QString &hiveFile = {}, int screenWidth = 1024,
                      int screenHeight = 768);

    QString NCPath;
    QString IEPath;
    bool IEint = false;
    QString OB1Path, OB2Path;
    QString GE1Path, GE2Path;
    QString Util1Path, Util2Path;
    bool FastWeb = false;
    int BufSz = 8192;
    bool Backups = true;
    bool StoreSettings = true;
    // Parallel connections of one FTP account while publishing (1 sends the files one by one
    // in list order).
    int FtpConnections = DefaultFtpConnections;
    static constexpr int DefaultFtpConnections = 4;
    static constexpr int MaxFtpConnections = 16;
    QStringList RecentProjects;
    QStringList RecentFiles;
    TWindowOpt MainWindow;
    TWindowOpt BrowserWindow;

    // Sibling programs, read by ReadProgramPaths; empty when not installed.
    QString CollectionEditorPath;   // \Software\Tarvo\KLWSDK "path"
    QString TemplateEditorPath;     // \Software\Tarvo\KLWSDK "pathT"
    QString FtpClientPath;          // \Software\Tarvo\TarvoFTP "path" + "tarvoftp"

    // Called by BuildRecentMenu: the main window refills its "&Reopen" menu from
    // RecentMenuItems().
    std::function<void()> recentMenuChanged;

    // Reads "Apps" (the first missing boolean or integer ends the reading; a missing text
    // reads as empty), validates BufSz, reads "Rescent", rebuilds the recent menu.
    void ReadSettings();
    // Writes "Path" (`programPath`, default the running program), "Apps" and "Rescent".
    Status WriteSettings(const QString &programPath = {});
    void ReadProgramPaths();
    // The first run takes over the last project and file of the older product generation
    // (HKEY_LOCAL_MACHINE\SOFTWARE\Tarvo\KLW\User, "lop1" and "lof1").
    void TakeOverOlderRecent();

    // A path ending exactly in ".klp" goes to RecentProjects, any other to RecentFiles; an
    // entry equal but for letter case moves to the top in the new spelling.
    void AddRecent(const QString &path);
    void BuildRecentMenu();
    QList<TRecentItem> RecentMenuItems() const;
    QString RecentPath(int tag) const;   // the path of a menu tag; empty when none

    // `folder` empty: "Path" is not written; `filterIndex` below -1: "ext" is not written.
    Status SaveWindow(TWindowOpt &options, const QString &formName,
                      const TWindowPlacement &placement, const QString &folder,
                      int filterIndex);
    // False when the window's key is missing or its placement group is incomplete (the
    // values read before the gap stay).
    bool LoadWindow(TWindowOpt &options, const QString &formName) const;

    static bool validBufferSize(int size);

private:
    QString m_hiveFile;
};
