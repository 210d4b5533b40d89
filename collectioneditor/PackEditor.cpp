// SPDX-License-Identifier: GPL-3.0-or-later
#include "collectioneditor/PackEditor.h"

#include "platform/Asker.h"
#include "platform/IniFile.h"
#include "workshop/collections/PictureStrip.h"
#include "workshop/collections/ShippedTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Holds one collection and runs the editor's file commands on it. Load reads a file into a
// separate PackFile, resolves and counts its picture strip, and normalizes its components before
// it replaces the current state. The commands call settleChanges first, so through the Asker
// unsaved edits are saved, dropped, or the command is stopped. Only write and clear reset
// Modified, while SetHeader and the component edits set it. SaveCommand sends an unnamed
// collection, or the shipped default.kpk, to SaveAsCommand.
QString packFilter()
{
    return QCoreApplication::translate("PackEditor", "Component collections (*.kpk)");
}

Status notABitmap(const QString &path)
{
    return Status::failure(QCoreApplication::translate("PackEditor", "The picture strip %1 is not a Windows bitmap.").arg(path));
}

} // namespace

PackEditor::PackEditor(QString programDir, Asker &asker)
    : m_programDir(std::move(programDir)), m_asker(asker)
{
    // The trailing slash lets file names be joined by plain concatenation: "/opt/x" becomes
    // "/opt/x/" and the packages folder becomes "/opt/x/packages/".
    if (!m_programDir.endsWith(u'/'))
        m_programDir += u'/';
    m_packagesDir = m_programDir + u"packages/"_s;
    clear();
}

// Resets the collection, file name, strip and Modified but not Loaded, so once a collection has
// been loaded or begun, the wider picture range stays available.
void PackEditor::clear()
{
    Pack = ::PackFile{};
    Pack.Info.clear();   // the readers' default is for files, not for an empty editor
    PackFile.clear();
    StripFile.clear();
    StripCount = 0;
    Modified = false;
}

Status PackEditor::Load(const QString &path)
{
    // Clearing first is what leaves the editor empty when any check below fails.
    clear();
    const QFileInfo file(path);
    // A missing file passes both checks and reads as an empty collection; only an existing file
    // that cannot be opened or lacks the main section is refused.
    if (QFile probe(path); file.exists() && !probe.open(QIODevice::ReadOnly))
        return Status::failure(QCoreApplication::translate("PackEditor", "Cannot read the collection %1: %2").arg(path, probe.errorString()));
    // Anything else would open as an empty collection and the next save would replace it.
    if (file.exists() && !IniFile(path).sectionExists(QString::fromUtf16(MainDataSection)))
        return Status::failure(QCoreApplication::translate(
                                   "PackEditor", "%1 is not a collection: it has no [%2] section.")
                                   .arg(path, QString::fromUtf16(MainDataSection)));
    ::PackFile pack = ReadPackFile(path);
    // The strip is resolved against the collection's own folder; Res keeps the value written in
    // the file when there is one and otherwise shows the resolved strip path.
    QString strip = PackStripFile(path, pack, file.absolutePath() + u'/');
    QString res = pack.Res.value_or(strip);
    int count = 0;
    // A named strip that is not a file is dropped together with Res, leaving the resource field
    // empty; one that is a file but gives no picture count fails the whole load.
    if (!strip.isEmpty() && QFileInfo(strip).isFile()) {
        const std::optional<int> pictures = PictureStrip::pictureCount(strip);
        if (!pictures)
            return notABitmap(strip);
        count = *pictures;
    } else {
        strip.clear();
        res.clear();
    }
    for (PackComponent &component : pack.components) {
        if (!component.TrueButton) {
            // Nothing but TrueButton is read for a separator; the rest is a new component's.
            const QString shortName = component.ShortName;
            component = NewComponent();
            component.TrueButton = false;
            component.ShortName = shortName;
        } else if (component.PictureIndex < 0) {
            component.PictureIndex = -1;
        }
    }
    // Res is set even when empty, so after a load it always holds a value; the editor's state is
    // replaced only here, after every check passed.
    pack.Res = res;
    Pack = std::move(pack);
    PackFile = file.absoluteFilePath();
    StripFile = strip;
    StripCount = count;
    // clear does not reset Loaded, so it stays true for the rest of the run.
    Loaded = true;
    return {};
}

bool PackEditor::settleChanges()
{
    if (!Modified)
        return true;
    // Any answer other than Yes or No stops the command; Yes succeeds only if the save did, so
    // cancelling the Save As dialog also stops it.
    switch (m_asker.ask(AskIcon::Warning, QCoreApplication::translate("PackEditor", SaveChangesText), AskButtons::YesNoCancel)) {
    case AskAnswer::Yes:
        return SaveCommand();
    case AskAnswer::No:
        return true;
    default:
        return false;
    }
}

bool PackEditor::MayClose()
{
    return settleChanges();
}

bool PackEditor::LoadCommand()
{
    if (!settleChanges())
        return false;
    // A PackFile without a slash, such as the bare default name set by NewCommand or an empty one,
    // starts the dialog in the packages folder.
    const QString folder = PackFile.contains(u'/') ? QFileInfo(PackFile).absolutePath() : m_packagesDir;
    const QString file = m_asker.chooseOpenFile(QCoreApplication::translate("PackEditor", "Load collection"), folder, packFilter());
    if (file.isEmpty())
        return false;
    if (Status loaded = Load(file); !loaded) {
        m_asker.error(loaded.error());
        return false;
    }
    return true;
}

bool PackEditor::NewCommand()
{
    if (!settleChanges())
        return false;
    clear();
    // The shipped default.kpk, when present, is loaded as a template; a failed load is reported
    // and, like a missing template, falls back to an empty collection with a new name.
    const QString start = m_packagesDir + QString::fromUtf16(DefaultPack);
    const bool haveStart = QFileInfo(start).isFile();
    const Status loaded = haveStart ? Load(start) : Status();
    if (!loaded)
        m_asker.error(loaded.error());
    if (!haveStart || !loaded) {
        clear();
        Pack.Name = NewPackName();
        Pack.Res = QString();
    } else {
        // The shipped starting point becomes the user's collection in the user's language.
        Pack = ShippedTexts::Translated(start, Pack);
    }
    // The bare name is matched by isDefaultPack, so the first save asks for a file name; Modified
    // stays false, so closing right away asks nothing.
    PackFile = QString::fromUtf16(DefaultPack);
    Loaded = true;
    return true;
}

// True for the bare default name or for the default file in either the packages folder or the
// program folder, compared as absolute paths.
bool PackEditor::isDefaultPack(const QString &path) const
{
    const QString name = QString::fromUtf16(DefaultPack);
    if (path == name)
        return true;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return absolute == QFileInfo(m_packagesDir + name).absoluteFilePath()
           || absolute == QFileInfo(m_programDir + name).absoluteFilePath();
}

Status PackEditor::write(const QString &path)
{
    if (Status written = WritePackFile(path, Pack); !written)
        return Status::failure(QCoreApplication::translate("PackEditor", "Cannot save the collection %1:\n%2").arg(path, written.error()));
    Modified = false;
    return {};
}

bool PackEditor::SaveCommand()
{
    if (PackFile.isEmpty() || isDefaultPack(PackFile))
        return SaveAsCommand();
    if (Status written = write(PackFile); !written) {
        m_asker.error(written.error());
        return false;
    }
    return true;
}

bool PackEditor::SaveAsCommand()
{
    // An unnamed or default collection is proposed in the packages folder under its name with
    // slashes replaced, e.g. "Web/Forms" proposes "Web_Forms.kpk".
    const bool named = !PackFile.isEmpty() && !isDefaultPack(PackFile);
    const QString folder = named ? QFileInfo(PackFile).absolutePath() + u'/' : m_packagesDir;
    QString proposed = named ? QFileInfo(PackFile).fileName() : QString(Pack.Name).replace(u'/', u'_');
    if (QFileInfo(proposed).suffix().isEmpty())
        proposed += u".kpk"_s;
    QString target = m_asker.chooseSaveFile(QCoreApplication::translate("PackEditor", "Save collection as"), folder + proposed, packFilter());
    if (target.isEmpty())
        return false;
    // The extension is added again since the user may type a name without one; a name with any
    // suffix, e.g. "x.txt", is kept as typed.
    if (QFileInfo(target).suffix().isEmpty())
        target += u".kpk"_s;
    if (Status written = write(target); !written) {
        m_asker.error(written.error());
        return false;
    }
    // PackFile changes only after a successful write, so a failed Save As keeps the old name.
    PackFile = target;
    return true;
}

void PackEditor::SetHeader(const QString &name, const QString &res, const QString &info,
                           const QString &description)
{
    // Unchanged values leave Modified as it is; an absent Res compares as an empty string.
    if (Pack.Name == name && Pack.Res.value_or(QString()) == res && Pack.Info == info
        && Pack.Description == description)
        return;
    Pack.Name = name;
    Pack.Res = res;
    Pack.Info = info;
    Pack.Description = description;
    Modified = true;
}

// Only the displayed strip changes; Res and Modified are left alone, because the window has
// already put the path into the header through SetHeader.
Status PackEditor::LoadStrip(const QString &path)
{
    const std::optional<int> pictures = PictureStrip::pictureCount(path);
    if (!pictures)
        return notABitmap(path);
    StripFile = path;
    StripCount = *pictures;
    return {};
}

PackComponent PackEditor::NewComponent()
{
    // A new component has no picture (-1) and main group 0; every other field keeps
    // PackComponent's default.
    PackComponent component;
    component.PictureIndex = -1;
    component.MainGroup = 0;
    return component;
}

QString PackEditor::ListLine(const PackComponent &component)
{
    if (!component.TrueButton)
        return u"-"_s;
    return component.ShortName.isEmpty() ? QCoreApplication::translate("PackEditor", "Untitled") : component.ShortName;
}

int PackEditor::AddComponent()
{
    Pack.components.append(NewComponent());
    Modified = true;
    // Returns the appended index, e.g. 3 for a collection that had 3 components.
    return int(Pack.components.size()) - 1;
}

void PackEditor::RemoveComponent(int index)
{
    if (index < 0 || index >= Pack.components.size())
        return;
    Pack.components.removeAt(index);
    Modified = true;
}

bool PackEditor::MoveComponent(int index, int offset)
{
    // Both positions must lie inside the list, so moving the first item up or the last one down
    // returns false and changes nothing.
    const int other = index + offset;
    if (index < 0 || index >= Pack.components.size() || other < 0 || other >= Pack.components.size())
        return false;
    Pack.components.swapItemsAt(index, other);
    Modified = true;
    return true;
}

// Copies only the fields the window edits; MainGroup and any other stored field keep their values.
void PackEditor::ModifyComponent(int index, const PackComponent &edited)
{
    if (index < 0 || index >= Pack.components.size())
        return;
    PackComponent &component = Pack.components[index];
    component.HotKey = edited.HotKey;
    component.ShortName = edited.ShortName;
    component.LongName = edited.LongName;
    component.Macro = edited.Macro;
    component.Caption = edited.Caption;
    component.PictureIndex = edited.PictureIndex;
    component.MenuEnabled = edited.MenuEnabled;
    component.TrueButton = edited.TrueButton;
    Modified = true;
}
