// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preferences/PackListEditor.h"

#include "platform/Asker.h"
#include "platform/AtomicFile.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

PackListEditor::PackListEditor(Asker &asker, QString packagesDir)
    : m_asker(asker), m_all(std::move(packagesDir))
{
}

QString PackListEditor::RemoveQuestion(const QString &name)
{
    return QCoreApplication::translate("PackListEditor", "Remove the collection \"%1\"\nfrom this list?").arg(name);
}

QString PackListEditor::CopyQuestion()
{
    return QCoreApplication::translate("PackListEditor", "Copy this file to the default folder?");
}

QString PackListEditor::OverwriteQuestion(const QString &target)
{
    return QCoreApplication::translate("PackListEditor", "Overwrite the existing file %1?").arg(target);
}

void PackListEditor::Reload()
{
    // Building a new TAllCmd for the same folder drops the list and the commands held so far
    // before the list file is read again.
    m_all = TAllCmd(m_all.packagesDir());
    m_all.LoadPackList();
    // Only collections marked in use have their components loaded into Commands.
    for (int i = 0; i < m_all.PackCount; ++i) {
        if (m_all.IsPackInUse(i))
            m_all.LoadPack(m_all.GetPackFile(i));
    }
}

void PackListEditor::SetInUse(int pack, bool inUse)
{
    // Out-of-range indices and requests that match the current state return early, so m_changed is
    // set only after a write has really happened.
    if (pack < 0 || pack >= m_all.PackCount || m_all.IsPackInUse(pack) == inUse)
        return;
    // When the write fails, the error goes to the asker and m_changed keeps its old value.
    if (const Status saved = m_all.SetPackInUse(pack, inUse); !saved) {
        m_asker.error(saved.error());
        return;
    }
    m_changed = true;
}

int PackListEditor::AddExisting()
{
    const QString packages = QDir(m_all.packagesDir()).absolutePath();
    const QString chosen = m_asker.chooseOpenFile(
        QCoreApplication::translate("PackListEditor", "Choose a collection file"), packages,
        QCoreApplication::translate("PackListEditor", "KLW3 collections (*.kpk)"));
    // An empty path means the file dialog was cancelled.
    if (chosen.isEmpty())
        return -1;
    const QFileInfo info(chosen);
    // The folder is compared without regard to case, so ".../Packages" and ".../packages" both
    // count as the packages folder, and no copy is offered.
    const bool inPackages = info.absolutePath().compare(packages, Qt::CaseInsensitive) == 0;
    QString path = info.absoluteFilePath();
    if (!inPackages
        && m_asker.ask(AskIcon::Question, CopyQuestion(), AskButtons::YesNo)
               == AskAnswer::Yes) {
        // The copy keeps the file's name: a chosen "/x/a.kpk" becomes packages + "/a.kpk".
        const QString target = packages + u'/' + info.fileName();
        if (QFileInfo::exists(target)) {
            if (m_asker.ask(AskIcon::Question, OverwriteQuestion(target),
                            AskButtons::YesNo)
                != AskAnswer::Yes) {
                // Declining the overwrite adds nothing at all.
                return -1;
            }
        }
        if (const Status copied = AtomicFile::copy(path, target); !copied) {
            m_asker.error(copied.error());
            return -1;
        }
        // From here on the header is read from the copy, not from the original.
        path = target;
    }
    // A file chosen inside the packages folder is recorded by its bare name.
    TPackData header = m_all.ReadPackHeader(path);
    if (inPackages)
        header.FileName = info.fileName();
    const auto listNotWritten = [this] {
        m_asker.error(QCoreApplication::translate("PackListEditor", "The list of collections cannot be written: %1")
                          .arg(m_all.listFile()));
    };
    // AddPack is judged by the count alone: if PackCount does not grow, the list file was not
    // written.
    const int before = m_all.PackCount;
    m_all.AddPack(header);
    if (m_all.PackCount == before) {
        listNotWritten();
        return -1;
    }
    // The list keeps a bare name; in memory it names the file in the packages folder, as
    // when the list is read.
    m_all.PackFiles.last() = path;
    // Added to be used: the palette shows it at once. The collection is in the list even
    // when its mark cannot be written.
    if (!m_all.SetPackInUse(m_all.PackCount - 1, true))
        listNotWritten();
    m_changed = true;
    return m_all.PackCount - 1;
}

bool PackListEditor::Remove(int pack)
{
    if (pack < 0 || pack >= m_all.PackCount)
        return false;
    if (m_asker.ask(AskIcon::Question, RemoveQuestion(m_all.ShownPackName(pack)), AskButtons::YesNo)
        != AskAnswer::Yes) {
        return false;
    }
    if (const Status saved = m_all.RemovePack(pack); !saved) {
        m_asker.error(saved.error());
        return false;
    }
    m_changed = true;
    return true;
}

QList<int> PackListEditor::ComponentsOf(int pack) const
{
    QList<int> positions;
    // Components are matched by their PackName against the collection's list name, so a collection
    // that is not in use yields an empty list.
    if (pack < 0 || pack >= m_all.PackCount || !m_all.IsPackInUse(pack))
        return positions;
    const QString name = m_all.GetPackName(pack);
    for (int i = 0; i < m_all.Commands.size(); ++i) {
        if (m_all.Commands.at(i).PackName == name)
            positions.append(i);
    }
    return positions;
}

bool PackListEditor::Modify(int pack, int position, const ComponentValues &values)
{
    // `pack` is only range-checked and picks the file to write. The command that changes is the
    // one at `position`.
    if (pack < 0 || pack >= m_all.PackCount || position < 0 || position >= m_all.Commands.size())
        return false;
    TMyCmd &command = m_all.Commands[position];
    // Separators (TrueButton false) and components numbered 0 or below cannot be edited.
    if (!command.TrueButton || command.CompNumber <= 0)
        return false;
    // The work is done on a copy, and the command in memory is replaced only after the collection
    // file has been saved. A failed save therefore leaves both unchanged.
    TMyCmd changed = command;
    changed.HotKey = values.HotKey;
    changed.ShortName = values.ShortName;
    changed.LongName = values.LongName;
    // Line ends are stored as CR LF: "a\nb" becomes "a\r\nb".
    changed.Macro = TextFile::toCrLf(values.Macro);
    if (const Status saved = m_all.SaveCommand(m_all.GetPackFile(pack), changed); !saved) {
        m_asker.error(saved.error());
        return false;
    }
    command = changed;
    m_changed = true;
    return true;
}
