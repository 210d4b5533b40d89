// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/unwize.h"

#include "platform/Asker.h"
#include "platform/DesktopEntry.h"
#include "platform/IniCount.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/RegistryHive.h"
#include "setup/DesktopLinks.h"
#include "setup/FileOper.h"
#include "setup/SetupStores.h"
#include "setup/download.h"
#include "setup/proc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The path with its folder resolved, so that a link in the way cannot lead elsewhere;
// the last component stays as it is (a link there is removed, not followed).
QString resolvedPath(const QString &path)
{
    const QFileInfo info(QDir::cleanPath(path));
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + u'/' + info.fileName();
}

QString canonicalFolder(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

// "ROOT\\key" in a comparable form.
QString referenceKey(const QString &rootName, const QString &key)
{
    const QString root = rootName.toUpper();
    const QString shortRoot = root == u"HKEY_LOCAL_MACHINE"_s ? u"HKLM"_s
                              : root == u"HKEY_CURRENT_USER"_s ? u"HKCU"_s : root;
    return shortRoot + u'\\' + RegistryHive::normaliseKey(key).toLower();
}

// The installation's own store (HKLM here is a file in the installation folder, made by the
// installer) may be cleaned anywhere; the user's store only below the suite's own key.
bool mayTouch(const QString &referenceKey, const QString &key)
{
    return referenceKey.startsWith(u"HKLM\\"_s) || isBelowSuiteKey(key);
}

// The store entries "install.log" lists. A key goes whole only when the installation
// recorded creating it, a value only in a key the uninstallation may touch at all.
// Everything else the log names is left alone.
void removeStoreEntries(const IniFile &log, const SetupStores &stores)
{
    QSet<QString> created;
    const int createdCount = IniCount::read(log, CreatedSection, InstallLog::KeyCount.name());
    for (int i = 1; i <= createdCount; ++i) {
        QString rootName, key;
        if (splitRootReference(log.readString(CreatedSection, InstallLog::keyEntry(i)),
                               &rootName, &key))
            created.insert(referenceKey(rootName, key));
    }
    const int count = IniCount::read(log, RegSection, InstallLog::KeyCount.name());
    for (int i = 1; i <= count; ++i) {
        QString rootName, key;
        if (!splitRootReference(log.readString(RegSection, InstallLog::keyEntry(i)),
                                &rootName, &key))
            continue;
        const auto store = stores.open(rootName);
        if (!store)
            continue;
        const qsizetype hash = key.indexOf(u'#');
        const QString keyPath = hash < 0 ? key : key.left(hash);
        const QString reference = referenceKey(rootName, keyPath);
        if (!mayTouch(reference, keyPath))
            continue;
        if (hash < 0) {
            if (created.contains(reference))
                store->deleteKey(key);
        } else if (store->openKey(keyPath, false)) {
            (void)store->deleteValue(key.mid(hash + 1).left(100));
        }
    }
}

// Files the suite itself makes in its installation folder while it runs (the machine store
// the installer started, the histories of the workshop's dialogs): ours, so they go.
const char16_t *const SuiteWorkingFiles[] = {u"init/machine.ini", u"init/lastfind.dat",
                                             u"init/lastreplace.dat", u"init/lasturi.dat",
                                             u"init/lastobj.dat", u"init/lastplug.dat"};

// The desktop associations the suite's programs register at their start: each program's
// menu entry, the defaults of mimeapps.list naming it and its MIME types. They go only when
// the entry starts a program of this installation (another installation's stay), and only
// the defaults still naming the entry (the user's own choices stay). Removal is best
// effort: what cannot go stays, harmless without the programs.
void removeSuiteAssociations(const QString &installDir)
{
    struct Registered
    {
        QString desktopFile;
        QString mimePackage;
    };
    const Registered registered[] = {
        {u"kl.desktop"_s, DesktopEntry::dataHome() + u"mime/packages/weboria-kl.xml"_s},
        {u"bundler.desktop"_s, DesktopEntry::mimePackageFile(u"application/x-pagekiln-package"_s)},
    };
    for (const Registered &entry : registered) {
        const QString program = DesktopEntry::entryProgram(DesktopEntry::applicationsDir() + entry.desktopFile);
        if (program.isEmpty() || !isInsideFolder(resolvedPath(program), installDir))
            continue;
        (void)DesktopEntry::clearDefaultsNaming(entry.desktopFile);
        (void)DesktopEntry::removeFile(entry.mimePackage);
        (void)DesktopEntry::unregisterApplication(entry.desktopFile);
    }
}

// A logged file whose content differs from what was installed is the user's now.
bool changedSinceInstalled(const IniFile &log, int index, const QString &path)
{
    const QString installed = log.readString(InstallLog::FilesSection, InstallLog::digestEntry(index));
    const QFileInfo info(path);
    return !installed.isEmpty() && info.isFile() && !info.isSymLink()
           && fileSha256(path) != installed;
}

} // namespace

UninstallPlaces UninstallPlaces::current(const QString &programDir, const QString &selfPath)
{
    return {programDir.endsWith(u'/') ? programDir : programDir + u'/', selfPath,
            DesktopEntry::desktopDir(), DesktopEntry::applicationsDir(),
            Registry::hiveFile(RegistryRoot::CurrentUser)};
}

bool runUninstall(const UninstallPlaces &places, Asker &asker)
{
    const QString logPath = places.programDir + QString::fromUtf16(InstallLogName);
    if (!QFileInfo(logPath).isFile()) {
        asker.error(QCoreApplication::translate("Uninstall", "Uninstall information not found!") + u"\n"_s
                    + QCoreApplication::translate("Uninstall", "%1 is missing.").arg(logPath));
        return false;
    }
    const IniFile log(logPath);
    const QString appName = log.readString(InstallLog::MainSection, InstallLog::AppName.name(),
                                           QCoreApplication::translate("Uninstall", "Application"));
    if (!asker.confirm(QCoreApplication::translate("Uninstall", "Uninstall %1 and all components?").arg(appName))) {
        asker.inform(QCoreApplication::translate("Uninstall", "Uninstall aborted!"));
        return false;
    }

    const SetupStores stores{places.currentUserHive, places.programDir + u"init/machine.ini"_s};
    removeStoreEntries(log, stores);

    const QString installDir = canonicalFolder(places.programDir);
    removeSuiteAssociations(installDir);   // while the programs they name are still there
    const QStringList allowed{installDir, canonicalFolder(places.desktopDir),
                              canonicalFolder(places.menuDir)};
    // Files and links first, then folders from the deepest up, so that a folder shared by
    // several tools is empty by the time its turn comes, whatever the order of the log.
    QStringList folders;
    const int count = IniCount::read(log, InstallLog::FilesSection, InstallLog::FileCount.name());
    for (int i = 1; i <= count; ++i) {
        const QString entry = log.readString(InstallLog::FilesSection, InstallLog::fileEntry(i));
        const QString path = entry.isEmpty() ? QString() : resolvedPath(entry);
        const bool inside = std::any_of(allowed.cbegin(), allowed.cend(), [&](const QString &root) {
            return isInsideFolder(path, root) && QDir::cleanPath(path) != root;
        });
        const QFileInfo info(path);
        if (!inside || changedSinceInstalled(log, i, path))
            continue;
        if (info.isDir() && !info.isSymLink())
            folders << path;
        else
            removeFileOrEmptyFolder(path);
    }
    std::sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) {
        return a.count(u'/') > b.count(u'/');
    });
    for (const QString &folder : std::as_const(folders))
        removeFileOrEmptyFolder(folder);

    const QString group = ReadKey(log, InstallLog::GroupSection, InstallLog::ProgramGroup);
    if (!group.isEmpty())
        DesktopLinks::deleteMenuGroup(DesktopLinks::menuGroup(group));

    QFile::remove(logPath);
    for (const char16_t *file : SuiteWorkingFiles)
        QFile::remove(places.programDir + QString::fromUtf16(file));
    QDir().rmdir(places.programDir + u"init"_s);
    QFile::remove(places.selfPath);
    // The installation folder itself goes when nothing else is left in it.
    QDir().rmdir(installDir);
    asker.inform(QCoreApplication::translate("Uninstall", "Uninstall complete!"));
    return true;
}
