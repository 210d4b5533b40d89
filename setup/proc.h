// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SettingKey.h"
#include "setup/SetupScript.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class Asker;
class DownloadObserver;
class IniFile;
struct SetupStores;

// What the wizard's first two pages chose.
struct InstallChoices
{
    QList<bool> checked;         // one per tool of the script
    bool download = true;        // DChk
    QString root;                // RootEd
    bool progMan = true;         // ProgManChk
    QString groupName;           // ProgManEd
    bool shortcuts = true;       // ShortCutChk
};

// Where the installer reads and writes outside the destination.
struct SetupPlaces
{
    QString setupDir;            // folder of the script and archives, ending in '/'
    QString selfPath;            // the running program, copied as "inst"
    QString desktopDir;          // desktop shortcuts go here
    QString currentUserHive;     // the user's settings store

    // The real places for a setup started from `setupDir`.
    static SetupPlaces current(const QString &setupDir, const QString &selfPath);
};

// Opening the web site and the read-me at the end; tests record instead.
class SetupLauncher
{
public:
    virtual ~SetupLauncher() = default;
    virtual void openUrl(const QString &url) = 0;
    // Shows a text file in the desktop's viewer; failures are told through the Asker.
    virtual void showReadme(const QString &file) = 0;
};

// The launcher of the desktop: "xdg-open".
class ShellLauncher : public SetupLauncher
{
public:
    explicit ShellLauncher(Asker &asker) : m_asker(asker) {}
    void openUrl(const QString &url) override;
    void showReadme(const QString &file) override;

private:
    Asker &m_asker;
};

inline constexpr char16_t InstallLogName[] = u"install.log";
inline constexpr char16_t UnwizeIniName[] = u"unwize.ini";
inline constexpr char16_t UninstallerName[] = u"inst";
// Sections of "install.log": the keys "unwize.ini" asks to remove, and those of them (with
// the installer's own registration) that the installation found missing and so may remove.
inline const QString RegSection = QStringLiteral("REG");
inline const QString CreatedSection = QStringLiteral("CREATED");

// The other parts of "install.log". Lists are numbered from 1 and end with their count.
namespace InstallLog {
inline constexpr IntKey KeyCount{u"keycount", 0};   // of REG and CREATED: "key1"...
inline QString keyEntry(int n) { return QStringLiteral("key") + QString::number(n); }
inline const QString FilesSection = QStringLiteral("FILES");
inline constexpr IntKey FileCount{u"filecount", 0};
inline QString fileEntry(int n) { return QStringLiteral("file") + QString::number(n); }
// The digest of the file as installed, beside its "file" entry.
inline QString digestEntry(int n) { return QStringLiteral("sha") + QString::number(n); }
inline const QString GroupSection = QStringLiteral("DDE");
inline constexpr TextKey ProgramGroup{u"progman1", u""};
inline const QString MainSection = QStringLiteral("MAIN");
inline constexpr TextKey AppName{u"AppName", u""};   // missing: "Application" in the user's language
} // namespace InstallLog

// The installation: `install` runs once when the wizard reaches its third page (download,
// unpack, desktop shortcuts), `finish` when the user presses "&Finish!" (read-me, web site,
// the log and the uninstaller, the program group). Failures of single tools do not stop
// the others; they are collected in `failures()`.
class Installer
{
    Q_DECLARE_TR_FUNCTIONS(Installer)

public:
    Installer(const TSetupScript &script, SetupPlaces places, Asker &asker);

    void install(const InstallChoices &choices, DownloadObserver *observer);
    QStringList failures() const { return m_failures; }
    // The FILES entries the log receives.
    QStringList loggedPaths() const { return m_logged; }

    void finish(bool showReadme, bool visitSite, SetupLauncher &launcher);

    // Destination with '/' + ToolDir with '/'.
    QString toolFolder(const TSoftUnit &tool) const;

private:
    void fetch(int index);
    void unpack(int index);
    void createShortcuts();
    void registerUninstaller();
    void recordCreatedKeys(const IniFile &log, const SetupStores &stores);
    void writeLog();
    void buildProgramGroup();
    void addLogged(const QString &path);
    void failTool(int index, const QString &reason);

    TSetupScript m_script;
    SetupPlaces m_places;
    Asker &m_asker;
    InstallChoices m_choices;
    DownloadObserver *m_observer = nullptr;
    QList<bool> m_ok;            // checked and neither download nor unpack failed
    QStringList m_failures;
    QStringList m_logged;
    QStringList m_createdKeys;   // "ROOT\\key" references the uninstallation may remove
};
