// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/proc.h"

#include "platform/Asker.h"
#include "platform/AtomicFile.h"
#include "platform/DesktopEntry.h"
#include "platform/IniCount.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "setup/DesktopLinks.h"
#include "setup/FileOper.h"
#include "setup/SetupStores.h"
#include "setup/download.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Appends '/' only when missing, so joins such as withSlash(root) + ToolDir never double it.
QString withSlash(const QString &path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

// "program|caption" split at the first '|'; false when there is none.
bool splitItem(const QString &item, QString *program, QString *caption)
{
    // Backslashes in the program part become '/': "bin\run|Run" gives "bin/run" and "Run"; the
    // caption keeps any later '|'.
    const qsizetype bar = item.indexOf(u'|');
    if (bar < 0)
        return false;
    *program = item.left(bar).replace(u'\\', u'/');
    *caption = item.mid(bar + 1);
    return true;
}

// A destination as typed: "~" stands for the home folder, and a relative path is taken
// below it rather than below whatever folder the installer was started from.
QString absoluteRoot(const QString &typed)
{
    // E.g. "~/apps" and "apps" both become the home folder's apps; cleanPath removes "." and ".."
    // parts and any trailing '/'.
    QString root = typed.trimmed();
    if (root == u"~"_s || root.startsWith(u"~/"_s))
        root = QDir::homePath() + root.mid(1);
    return QDir::cleanPath(QDir::home().absoluteFilePath(root));
}

const QString UninstallKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"_s;
const QString ArpCacheKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Management\\ARPCache\\"_s;

} // namespace

SetupPlaces SetupPlaces::current(const QString &setupDir, const QString &selfPath)
{
    return {withSlash(setupDir), selfPath, DesktopEntry::desktopDir(),
            Registry::hiveFile(RegistryRoot::CurrentUser)};
}

void ShellLauncher::openUrl(const QString &url)
{
    Shell::startProgram(u"xdg-open"_s, {url});
}

void ShellLauncher::showReadme(const QString &file)
{
    Shell::RunWith(u"xdg-open"_s, file, m_asker);
}

Installer::Installer(const TSetupScript &script, SetupPlaces places, Asker &asker)
    : m_script(script), m_places(std::move(places)), m_asker(asker)
{
}

QString Installer::toolFolder(const TSoftUnit &tool) const
{
    return withSlash(withSlash(m_choices.root) + tool.ToolDir);
}

void Installer::failTool(int index, const QString &reason)
{
    // Clearing the flag keeps the tool out of every later stage: unpack, shortcuts and the program
    // group all skip it.
    m_ok[index] = false;
    m_failures << m_script.tools.at(index).caption() + u": "_s + reason;
}

void Installer::addLogged(const QString &path)
{
    // The linear check keeps the first position of each path, so the order unpack builds survives
    // duplicates.
    if (!m_logged.contains(path))
        m_logged << path;
}

void Installer::install(const InstallChoices &choices, DownloadObserver *observer)
{
    m_choices = choices;
    // Made absolute once, so toolFolder, the uninstaller's copy and the log all use the same
    // folder.
    m_choices.root = absoluteRoot(choices.root);
    m_observer = observer;
    m_ok = choices.checked;
    // checked may not match the tool count: missing entries become false and extras are dropped.
    m_ok.resize(m_script.tools.size(), false);
    // All fetches finish before any unpacking, so every download and its question to the user come
    // before files are written to the destination.
    for (int i = 0; i < m_script.tools.size(); ++i)
        if (m_ok.at(i))
            fetch(i);
    for (int i = 0; i < m_script.tools.size(); ++i)
        if (m_ok.at(i))
            unpack(i);
    if (m_choices.shortcuts)
        createShortcuts();
}

// Makes sure the tool's archive is in the setup folder and may be unpacked; else the tool
// is marked as failed.
void Installer::fetch(int index)
{
    const TSoftUnit &tool = m_script.tools.at(index);
    if (tool.ToolZip.isEmpty()) {
        failTool(index, tr("no archive is named"));
        return;
    }
    // Both names must pass isRelativeBelow before either is joined onto the setup folder or the
    // destination.
    if (!isRelativeBelow(tool.ToolZip) || !isRelativeBelow(tool.ToolDir)) {
        failTool(index, tr("the archive name or folder leaves its folder: %1, %2").arg(tool.ToolZip, tool.ToolDir));
        return;
    }
    const QString archive = m_places.setupDir + tool.ToolZip;
    bool downloaded = false;
    // Downloads only when ToolExists is false, downloading was chosen and no archive of that name
    // lies in the setup folder; an archive already there is used as it is.
    if (!tool.ToolExists && m_choices.download && !QFileInfo::exists(archive)) {
        const Status got = downloadFile(tool.ToolURL, archive, m_observer);
        if (!got) {
            failTool(index, tr("download from %1 failed: %2").arg(tool.ToolURL, got.error()));
            return;
        }
        downloaded = true;
    }
    // Also reached without a download: a missing archive, or a folder of that name, fails the
    // tool.
    if (!QFileInfo(archive).isFile()) {
        failTool(index, tr("archive %1 not found").arg(archive));
        return;
    }
    // The digest is compared as text with fileSha256's lower-case hex; a match needs no further
    // question.
    if (!tool.ToolSHA256.isEmpty()) {
        if (fileSha256(archive) == tool.ToolSHA256)
            return;
        // Only an archive this run downloaded is deleted on a mismatch; one supplied beforehand
        // stays.
        if (downloaded)
            QFile::remove(archive);
        failTool(index, (downloaded ? tr("the archive %1 does not match its SHA-256 digest and was deleted")
                                    : tr("the archive %1 does not match its SHA-256 digest"))
                            .arg(tool.ToolZip));
        return;
    }
    // Without a digest, only a fresh download over plain http asks the user; https downloads and
    // archives already present pass unasked.
    if (downloaded && tool.ToolURL.startsWith(u"http:"_s, Qt::CaseInsensitive)) {
        const QString question = tr("The archive of \"%1\" came over an unprotected connection from\n%2\n"
                                    "and cannot be checked.\nInstall it anyway?")
                                     .arg(tool.caption(), tool.ToolURL);
        // Any answer but Yes deletes the download and fails the tool.
        if (m_asker.ask(AskIcon::Warning, question, AskButtons::YesNo) != AskAnswer::Yes) {
            QFile::remove(archive);
            failTool(index, tr("not installed: the download could not be checked"));
            return;
        }
    }
}

void Installer::unpack(int index)
{
    const TSoftUnit &tool = m_script.tools.at(index);
    const QString folder = toolFolder(tool);
    const QString archive = m_places.setupDir + tool.ToolZip;
    const UnpackResult result = unpackArchive(archive, folder);
    // Nothing was unpacked: the user is told at once, the tool fails and nothing is logged.
    if (!result.opened) {
        const QString reason = result.error.isEmpty() ? tr("the archive cannot be read") : result.error;
        m_asker.error(tr("Cannot unpack \"%1\" into %2: %3")
                          .arg(archive, folder, reason));
        failTool(index, tr("cannot unpack %1: %2").arg(tool.ToolZip, reason));
        return;
    }
    // Files first, then the folders this run created, deepest first, then the tool's
    // folder: the uninstaller removes folders only once they are empty.
    for (const QString &file : result.files)
        addLogged(file);
    for (auto dir = result.createdDirs.crbegin(); dir != result.createdDirs.crend(); ++dir)
        addLogged(QDir::cleanPath(*dir) + u'/');
    // toolFolder already ends in '/'; when two tools share a ToolDir the folder keeps its first
    // position.
    addLogged(folder);
    // Everything unpacked stays logged even when the tool fails, so the uninstaller can still
    // remove it; refused entries take precedence over an error text.
    if (!result.refused.isEmpty())
        failTool(index, tr("unsafe entries refused: %1").arg(result.refused.join(u", "_s)));
    else if (!result.error.isEmpty())
        failTool(index, result.error);
}

void Installer::createShortcuts()
{
    for (int i = 0; i < m_script.tools.size(); ++i) {
        QString program, name;
        if (!m_ok.at(i) || !splitItem(m_script.tools.at(i).ShortCut, &program, &name))
            continue;
        const QString file = withSlash(m_places.desktopDir)
                             + sanitizeFileName(name, u"Shortcut"_s) + u".desktop"_s;
        const Status written = DesktopLinks::writeApplication(
            file, name, toolFolder(m_script.tools.at(i)) + program);
        // Only written shortcuts are logged; a failure is listed under the shortcut's name and
        // leaves the tool's flag set.
        if (written)
            addLogged(file);
        else
            m_failures << name + u": "_s + written.error();
    }
}

void Installer::finish(bool showReadme, bool visitSite, SetupLauncher &launcher)
{
    if (visitSite)
        launcher.openUrl(m_script.VisitURL);
    if (showReadme)
        launcher.showReadme(m_places.setupDir + m_script.ShowReadme);
    // registerUninstaller must precede writeLog: it fills the created keys and logs the
    // uninstaller's menu entry, which writeLog then writes out.
    if (m_script.douninstall) {
        registerUninstaller();
        writeLog();
    }
    // The group is built after the log is written, so its entries are not among the logged files;
    // only its name is.
    if (m_choices.progMan)
        buildProgramGroup();
}

// The copy of the program as "inst", the log's start, the store keys and the menu entry.
void Installer::registerUninstaller()
{
    // The destination may not exist yet, e.g. when nothing was unpacked, so it is made before the
    // log and the copy go there.
    const QString root = withSlash(m_choices.root);
    QDir().mkpath(root);
    const QString log = root + QString::fromUtf16(InstallLogName);
    const QString start = m_places.setupDir + QString::fromUtf16(UnwizeIniName);
    // unwize.ini from the setup folder, when present, seeds install.log; its REG list is what
    // recordCreatedKeys reads back.
    if (QFileInfo::exists(start)) {
        if (const Status copied = AtomicFile::copy(start, log); !copied)
            m_asker.error(copied.error());
    }
    const QString inst = root + QString::fromUtf16(UninstallerName);
    // Canonical paths avoid copying the program onto itself when setup runs as the destination's
    // own inst; a missing inst has an empty canonical path and is copied.
    if (QFileInfo(m_places.selfPath).canonicalFilePath() != QFileInfo(inst).canonicalFilePath()) {
        if (const Status copied = AtomicFile::copy(m_places.selfPath, inst); !copied)
            m_asker.error(copied.error());
    }
    QFile::setPermissions(inst, QFile::permissions(inst) | QFile::ExeOwner | QFile::ReadOwner);

    SetupStores stores{m_places.currentUserHive, root + u"init/machine.ini"_s};
    recordCreatedKeys(IniFile(log), stores);
    auto machine = stores.open(u"HKLM"_s);
    // true lets openKey create the key; write results are ignored. The uninstall command runs inst
    // with -unwize, which main hands to runUninstall.
    if (machine->openKey(UninstallKey + m_script.appname, true)) {
        (void)machine->writeString(u"DisplayName"_s, m_script.appname + u" (uninstaller)"_s);
        (void)machine->writeString(u"UninstallString"_s, root + u"inst -unwize"_s);
    }
    if (machine->openKey(ArpCacheKey + m_script.appname, true))
        (void)machine->writeInteger(u"Changed"_s, 0);

    const QString entryName = m_script.appname + u" (uninstaller)"_s;
    const QString entry = DesktopEntry::applicationsDir()
                          + sanitizeFileName(entryName, u"uninstaller"_s) + u".desktop"_s;
    // The menu entry is logged only when written, so the uninstallation removes it with the files.
    if (DesktopLinks::writeApplication(entry, entryName, inst, {u"-unwize"_s}))
        addLogged(entry);
}

// The keys the uninstallation may remove whole: the registration this installer writes,
// and the suite's keys listed by "unwize.ini" that do not exist yet (the programs make them
// at their first start). Keys the user already had stay when the suite goes.
void Installer::recordCreatedKeys(const IniFile &log, const SetupStores &stores)
{
    // The two registration keys are always listed, as HKLM references, since this installer
    // creates them.
    m_createdKeys = QStringList{u"HKLM\\"_s + UninstallKey + m_script.appname,
                                u"HKLM\\"_s + ArpCacheKey + m_script.appname};
    const int count = IniCount::read(log, RegSection, InstallLog::KeyCount.name());
    for (int i = 1; i <= count; ++i) {
        const QString reference = log.readString(RegSection, InstallLog::keyEntry(i));
        QString rootName, key;
        // Kept only with no '#', a root, a key strictly below the suite key, and no such key
        // existing now; a key the user already has is left out.
        if (!reference.contains(u'#') && splitRootReference(reference, &rootName, &key)
            && isBelowSuiteKey(key) && !stores.keyExists(reference))
            m_createdKeys << reference;
    }
}

void Installer::writeLog()
{
    // The same install.log path that registerUninstaller seeded.
    IniFile log(withSlash(m_choices.root) + QString::fromUtf16(InstallLogName));
    // CREATED is numbered key1..keyN from 1 and closed with KeyCount, the same key name REG uses.
    for (int i = 0; i < m_createdKeys.size(); ++i)
        log.writeString(CreatedSection, InstallLog::keyEntry(i + 1), m_createdKeys.at(i));
    WriteKey(log, CreatedSection, InstallLog::KeyCount, int(m_createdKeys.size()));
    const QString &files = InstallLog::FilesSection;
    for (int i = 0; i < m_logged.size(); ++i) {
        const QString &path = m_logged.at(i);
        log.writeString(files, InstallLog::fileEntry(i + 1), path);
        // The digest of the file as installed: the uninstaller leaves a file the user changed.
        const QFileInfo info(path);
        // Folders and symbolic links get no digest; only regular files can later be found changed.
        if (info.isFile() && !info.isSymLink())
            log.writeString(files, InstallLog::digestEntry(i + 1), fileSha256(path));
    }
    WriteKey(log, files, InstallLog::FileCount, int(m_logged.size()));
    if (m_choices.progMan)
        WriteKey(log, InstallLog::GroupSection, InstallLog::ProgramGroup, m_choices.groupName);
    if (const Status saved = log.save(); !saved)
        m_failures << saved.error();
}

void Installer::buildProgramGroup()
{
    const DesktopLinks::MenuGroup group = DesktopLinks::menuGroup(m_choices.groupName);
    Status built = DesktopLinks::createMenuGroup(group);
    // built is part of both loop conditions, so the first failed entry ends all further writing.
    for (int i = 0; built && i < m_script.tools.size(); ++i) {
        if (!m_ok.at(i))
            continue;
        // Each item with '|' becomes one entry in the group's folder with the group's category;
        // items without '|' are skipped.
        for (const QString &item : m_script.tools.at(i).items) {
            QString program, caption;
            if (!splitItem(item, &program, &caption))
                continue;
            const QString file = group.entryDir() + u'/'
                                 + sanitizeFileName(caption, u"Program"_s) + u".desktop"_s;
            built = DesktopLinks::writeApplication(file, caption,
                                                   toolFolder(m_script.tools.at(i)) + program,
                                                   {}, {group.category()});
            if (!built)
                break;
        }
    }
    if (!built) {
        m_asker.error(tr("The menu group \"%1\" cannot be made: %2")
                          .arg(m_choices.groupName, built.error()));
        return;
    }
    // The vendor's site beside the programs; failures do not matter.
    if (!m_script.VisitURL.isEmpty())
        (void)DesktopLinks::writeLink(group.entryDir() + u"/Tarvo Software.desktop"_s,
                                      u"Tarvo Software"_s, m_script.VisitURL);
}
