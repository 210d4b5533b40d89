// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/settings/SysUser.h"

#include "platform/ProgramDir.h"
#include "platform/Registry.h"
#include "platform/SuiteSettings.h"
#include "workshop/settings/WindowKeys.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// These key paths are built once, when the program starts, from the suite settings.
const QString KlwKey = SuiteSettings::Workshop.path();
const QString AppsKey = SuiteSettings::Apps.path();
const QString RecentKey = SuiteSettings::Workshop.sub(u"Rescent"_s);   // spelled so
const QString RecentProjectPrefix = u"project"_s;
const QString RecentFilePrefix = u"unit"_s;
const QString OlderUserKey = u"SOFTWARE\\Tarvo\\KLW\\User"_s;
const QString ProjectExtension = u".klp"_s;

// The "Apps" values in reading order.
struct AppsValue
{
    const char16_t *name;
    std::variant<QString TSysUser::*, bool TSysUser::*, int TSysUser::*> member;
};

const AppsValue appsValues[] = {
    {u"NCPath", &TSysUser::NCPath},       {u"IEPath", &TSysUser::IEPath},
    {u"IEint", &TSysUser::IEint},         {u"OB1Path", &TSysUser::OB1Path},
    {u"OB2Path", &TSysUser::OB2Path},     {u"GE1Path", &TSysUser::GE1Path},
    {u"GE2Path", &TSysUser::GE2Path},     {u"Util1Path", &TSysUser::Util1Path},
    {u"Util2Path", &TSysUser::Util2Path}, {u"FastWeb", &TSysUser::FastWeb},
    {u"Backups", &TSysUser::Backups},     {u"StoreSettings", &TSysUser::StoreSettings},
    {u"BufSz", &TSysUser::BufSz},         {u"FtpConnections", &TSysUser::FtpConnections},
};

// An empty hive file means the current user's own store; otherwise the store is read from that
// file. Each call makes a new Registry, so no key stays open between methods.
std::unique_ptr<Registry> openStore(const QString &hiveFile)
{
    return hiveFile.isEmpty() ? std::make_unique<Registry>(RegistryRoot::CurrentUser)
                              : std::make_unique<Registry>(hiveFile);
}

QStringList detectedBrowsers()
{
    QStringList found;
    // The names are searched in this order on PATH. The first one found becomes the first browser
    // command and the second one the second.
    for (const QString &name : {u"firefox"_s, u"firefox-esr"_s, u"chromium"_s, u"google-chrome"_s,
                                u"epiphany"_s, u"x-www-browser"_s}) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            found << path;
    }
    return found;
}

// Exactly ".klp", letter case counting.
bool isProjectPath(const QString &path)
{
    // lastIndexOf gives -1 when there is no dot or slash, so the dot must lie in the last part of
    // the path. "/a.b/file" has no extension, and "x.KLP" is not a project.
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > path.lastIndexOf(u'/') && QStringView(path).mid(dot) == ProjectExtension;
}

void addToTop(QStringList &list, const QString &path, int maximum)
{
    // Matching ignores letter case, and the match moves to the top with the new spelling: adding
    // "B" to [a, b, c] gives [B, a, c].
    const QString wanted = path.toLower();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].toLower() == wanted) {
            list.removeAt(i);
            list.prepend(path);
            return;
        }
    }
    // Only a path not yet in the list pushes one out: adding d to [a, b, c] with maximum 3 gives
    // [d, a, b].
    if (list.size() >= maximum)
        list.removeLast();
    list.prepend(path);
}

Status keyNotWritten(const QString &key)
{
    return Status::failure(QCoreApplication::translate("TSysUser", "The settings key \"%1\" cannot be written.").arg(key));
}

} // namespace

// Each window starts 40 pixels smaller than the screen each way, so 1920×1080 gives 1880×1040.
TWindowOpt::TWindowOpt(int screenWidth, int screenHeight)
    : Height(screenHeight - 40), Width(screenWidth - 40)
{
}

TSysUser::TSysUser(const QString &hiveFile, int screenWidth, int screenHeight)
    : MainWindow(screenWidth, screenHeight), BrowserWindow(screenWidth, screenHeight),
      m_hiveFile(hiveFile)
{
    // No browser found leaves the commands empty: the preview says so and offers the
    // internal browser.
    const QStringList browsers = detectedBrowsers();
    // QStringList::value gives empty text past the end, so a missing browser leaves its command
    // empty.
    NCPath = browsers.value(0);
    IEPath = browsers.value(1);
    // Without a second browser the second command shows pages in the internal one.
    IEint = IEPath.isEmpty();
}

bool TSysUser::validBufferSize(int size)
{
    // Integer division, so any size whose whole kilobytes are 4, 8, 16 or 32 passes. For example
    // 5000 gives 4 and is kept, while 2048 gives 2 and is replaced.
    const int kilobytes = size / 1024;
    return kilobytes == 4 || kilobytes == 8 || kilobytes == 16 || kilobytes == 32;
}

void TSysUser::ReadSettings()
{
    const std::unique_ptr<Registry> store = openStore(m_hiveFile);
    // A missing Apps key keeps every default, including the browsers found in the constructor.
    if (store->openKey(AppsKey, true)) {
        for (const AppsValue &value : appsValues) {
            const QString name = QString::fromUtf16(value.name);
            if (auto text = std::get_if<QString TSysUser::*>(&value.member)) {
                // A missing text value clears the member to empty instead of keeping its default.
                this->*(*text) = store->readString(name).value_or(QString());
                continue;
            }
            const std::optional<int> number = store->readInteger(name);
            if (!number)
                break;   // this and every later value keep their defaults
            if (auto flag = std::get_if<bool TSysUser::*>(&value.member))
                this->*(*flag) = *number != 0;
            else
                this->*std::get<int TSysUser::*>(value.member) = *number;
        }
    }
    // These checks run after reading, so an out-of-range stored value is replaced as well as a
    // missing one.
    if (!validBufferSize(BufSz))
        BufSz = 4096;
    if (FtpConnections < 1 || FtpConnections > MaxFtpConnections)
        FtpConnections = DefaultFtpConnections;

    if (store->openKey(RecentKey, true)) {
        // Reads prefix0 up to prefix(count-1). Empty or missing entries are skipped, so gaps close
        // up. The lists are cleared only when the key exists.
        const auto readList = [&](const QString &prefix, int count, QStringList &list) {
            list.clear();
            for (int i = 0; i < count; ++i) {
                const QString path = store->readString(prefix + QString::number(i), QString());
                if (!path.isEmpty())
                    list << path;
            }
        };
        readList(RecentProjectPrefix, MaxRecentProjects, RecentProjects);
        readList(RecentFilePrefix, MaxRecentFiles, RecentFiles);
    }
    // Listeners are told even when nothing was read.
    BuildRecentMenu();
}

Status TSysUser::WriteSettings(const QString &programPath)
{
    const std::unique_ptr<Registry> store = openStore(m_hiveFile);
    // Writing stops at the first failure; values written before it stay in the store.
    if (!store->openKey(KlwKey, true))
        return keyNotWritten(KlwKey);
    // An empty programPath stores the path of the program that is running.
    const QString path = programPath.isEmpty() ? QCoreApplication::applicationFilePath()
                                               : programPath;
    if (Status written = WriteKey(*store, SuiteSettings::WorkshopPath, path); !written)
        return written;

    if (!store->openKey(AppsKey, true))
        return keyNotWritten(AppsKey);
    for (const AppsValue &value : appsValues) {
        const QString name = QString::fromUtf16(value.name);
        Status written;
        if (auto text = std::get_if<QString TSysUser::*>(&value.member))
            written = store->writeString(name, this->*(*text));
        else if (auto flag = std::get_if<bool TSysUser::*>(&value.member))
            written = store->writeBool(name, this->*(*flag));
        else
            written = store->writeInteger(name, this->*std::get<int TSysUser::*>(value.member));
        if (!written)
            return written;
    }

    if (!store->openKey(RecentKey, true))
        return keyNotWritten(RecentKey);
    // Entries beyond the lists' lengths stay as they are in the store.
    for (qsizetype i = 0; i < RecentProjects.size(); ++i) {
        if (Status written = store->writeString(RecentProjectPrefix + QString::number(i), RecentProjects[i]); !written)
            return written;
    }
    for (qsizetype i = 0; i < RecentFiles.size(); ++i) {
        if (Status written = store->writeString(RecentFilePrefix + QString::number(i), RecentFiles[i]); !written)
            return written;
    }
    return {};
}

void TSysUser::ReadProgramPaths()
{
    const std::unique_ptr<Registry> store = openStore(m_hiveFile);
    // The editor paths are taken from the tools key only when that key exists. Otherwise they keep
    // their value and may be filled from the program folder below.
    if (store->openKeyReadOnly(SuiteSettings::Tools.path())) {
        CollectionEditorPath = ReadKey(*store, SuiteSettings::CollectionEditorPath);
        TemplateEditorPath = ReadKey(*store, SuiteSettings::TemplateEditorPath);
    }
    // The editors installed beside the workshop count before they have run once.
    const auto besideWorkshop = [](QString &path, const QString &name) {
        const QFileInfo sibling(ProgramDirFile(name));
        // A path that is already known is never replaced by the sibling file.
        if (path.isEmpty() && sibling.isFile() && sibling.isExecutable())
            path = sibling.absoluteFilePath();
    };
    besideWorkshop(CollectionEditorPath, u"bundler"_s);
    besideWorkshop(TemplateEditorPath, u"shaper"_s);
    if (store->openKeyReadOnly(SuiteSettings::FtpClient.path())) {
        QString folder = ReadKey(*store, SuiteSettings::FtpClientFolder);
        if (!folder.isEmpty() && !folder.endsWith(u'/'))
            folder += u'/';
        // A trailing slash is added to the folder, so "/opt/ftp" gives "/opt/ftp/tarvoftp", and an
        // empty folder clears the path. Without the key the path keeps its value.
        FtpClientPath = folder.isEmpty() ? QString() : folder + u"tarvoftp"_s;
    }
}

void TSysUser::TakeOverOlderRecent()
{
    // The older values are read from the machine-wide store, not from this user's hive.
    Registry machine(RegistryRoot::LocalMachine);
    if (machine.openKeyReadOnly(OlderUserKey)) {
        // Each value goes through AddRecent, which sorts it into the project or file list by its
        // extension. lop1 is added second, so it ends up above lof1 when both land in one list.
        for (const QString &name : {u"lof1"_s, u"lop1"_s}) {
            const QString path = machine.readString(name, QString());
            if (!path.isEmpty())
                AddRecent(path);
        }
    }
    // Called once more so that listeners are told even when no older key exists.
    BuildRecentMenu();
}

void TSysUser::AddRecent(const QString &path)
{
    if (isProjectPath(path))
        addToTop(RecentProjects, path, MaxRecentProjects);
    else
        addToTop(RecentFiles, path, MaxRecentFiles);
    BuildRecentMenu();
}

void TSysUser::BuildRecentMenu()
{
    // The callback is optional; when none is set, nothing happens.
    if (recentMenuChanged)
        recentMenuChanged();
}

QList<TRecentItem> TSysUser::RecentMenuItems() const
{
    QList<TRecentItem> items;
    // Tags are 0 upward for projects, -1 for the separator and 10 upward for files; RecentPath
    // maps them back to paths.
    for (qsizetype i = 0; i < RecentProjects.size(); ++i)
        items << TRecentItem{RecentProjects[i], int(i)};
    items << TRecentItem{u"-"_s, -1};
    for (qsizetype i = 0; i < RecentFiles.size(); ++i)
        items << TRecentItem{RecentFiles[i], 10 + int(i)};
    return items;
}

QString TSysUser::RecentPath(int tag) const
{
    // Tags above 9 are files, so 12 gives RecentFiles[2]. Negative tags and indexes past the end
    // give empty text.
    if (tag > 9)
        return RecentFiles.value(tag - 10);
    return tag >= 0 ? RecentProjects.value(tag) : QString();
}

Status TSysUser::SaveWindow(TWindowOpt &options, const QString &formName,
                            const TWindowPlacement &placement, const QString &folder,
                            int filterIndex)
{
    const std::unique_ptr<Registry> store = openStore(m_hiveFile);
    // Each form has its own subkey under the workshop key.
    const QString key = KlwKey + u'\\' + formName;
    if (!store->openKey(key, true))
        return keyNotWritten(key);
    // The options in memory are updated step by step along with the writes, so after a failure
    // they can differ from the store.
    options.Max = placement.maximized;
    Status written = WriteKey(*store, WindowKeys::Maximized, options.Max);
    // A maximized window keeps the placement it had before.
    if (written && !placement.maximized) {
        options.Left = placement.left;
        options.Top = placement.top;
        options.Height = placement.height;
        options.Width = placement.width;
        for (const auto &[key, value] : {std::pair{WindowKeys::Left, options.Left},
                                         std::pair{WindowKeys::Top, options.Top},
                                         std::pair{WindowKeys::Height, options.Height},
                                         std::pair{WindowKeys::Width, options.Width}}) {
            // After a failure, the remaining pairs are skipped.
            if (written)
                written = WriteKey(*store, key, value);
        }
    }
    // An empty folder leaves both the stored folder and options.Path unchanged.
    if (written && !folder.isEmpty()) {
        options.Path = folder;
        written = WriteKey(*store, WindowKeys::Folder, folder);
    }
    // A filter index below -1 is not recorded; -1 itself is.
    if (written && filterIndex >= -1) {
        options.ext = filterIndex;
        written = WriteKey(*store, WindowKeys::FilterIndex, filterIndex);
    }
    return written;
}

bool TSysUser::LoadWindow(TWindowOpt &options, const QString &formName) const
{
    const std::unique_ptr<Registry> store = openStore(m_hiveFile);
    if (!store->openKeyReadOnly(KlwKey + u'\\' + formName))
        return false;
    // A form without the Maximized value counts as never saved, and options is left untouched.
    const std::optional<int> max = store->readInteger(WindowKeys::Maximized.name());
    if (!max)
        return false;
    options.Max = *max != 0;
    for (const auto &[key, field] : {std::pair{WindowKeys::Left, &options.Left},
                                     std::pair{WindowKeys::Top, &options.Top},
                                     std::pair{WindowKeys::Height, &options.Height},
                                     std::pair{WindowKeys::Width, &options.Width}}) {
        const std::optional<int> number = store->readInteger(key.name());
        if (!number)
            return false;   // the values read before the gap stay
        *field = *number;
    }
    // Folder and filter index are read without checking that they exist, so a missing value gives
    // whatever ReadKey returns for it. True is returned in that case too.
    options.Path = ReadKey(*store, WindowKeys::Folder);
    options.ext = ReadKey(*store, WindowKeys::FilterIndex);
    return true;
}
