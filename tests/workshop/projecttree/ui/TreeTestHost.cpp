// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreeTestHost.h"

#include "workshop/project/klPclasses.h"

using namespace Qt::StringLiterals;

// The file types come from the source tree's data/init/ft.ini, found through WEBORIA_SOURCE_DIR;
// the load result is ignored.
TreeTestHost::TreeTestHost()
{
    (void)m_settings.Owner.FileTypes.Load(qEnvironmentVariable("WEBORIA_SOURCE_DIR")
                                          + u"/data/init/ft.ini"_s);
}

// The path is recorded as open, so isOpenInPage reports it later.
bool TreeTestHost::openPage(const QString &path, int unitIndex, int rootIndex)
{
    events << u"open %1 %2 %3"_s.arg(path).arg(unitIndex).arg(rootIndex);
    openPages.insert(path);
    return true;
}

bool TreeTestHost::closePage(const QString &path)
{
    events << u"close "_s + path;
    openPages.remove(path);
    return true;
}

void TreeTestHost::newUnit(TProjectRoot *root, TDir *dir, const QString &subDir)
{
    // "-" stands for a missing root or dir.
    events << u"new unit %1 %2 %3"_s.arg(root ? root->Alias : u"-"_s, dir ? dir->Name : u"-"_s, subDir);
}
