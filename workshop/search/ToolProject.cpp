// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ToolProject.h"

#include "platform/TextFile.h"
#include "workshop/project/ToolAsker.h"
#include "workshop/project/klPclasses.h"
#include "workshop/project/ProjectFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// The special members are defined here and not in the header, because destroying the unique_ptr
// members needs ToolAsker and TProject complete, and the header only declares them.
ToolProject::ToolProject() = default;
ToolProject::ToolProject(ToolProject &&) noexcept = default;
ToolProject &ToolProject::operator=(ToolProject &&) noexcept = default;
ToolProject::~ToolProject() = default;

bool ToolProject::damaged() const
{
    // Needs a project that was loaded: a default-constructed ToolProject holds no project to ask.
    return !project->loadWarnings().isEmpty();
}

Result<ToolProject> loadToolProject(const QString &path, TProjectObserver *observer)
{
    // Every failure is one line that starts with the path, for example "site.kpr: no such file".
    const auto bad = [&path](const QString &why) { return Result<ToolProject>::failure(path + u": "_s + why); };
    if (!QFileInfo(path).isFile())
        return bad(QCoreApplication::translate("ToolProject", "no such file"));
    // The first line tells an old-format project; the whole file is read once, by the load.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return bad(file.errorString());
    // At most 4096 bytes of the first line are read. An empty file gives an empty first line,
    // because value(0) returns an empty string when there are no lines.
    const QString firstLine = TextFile::splitLines(TextFile::decodeSuiteBytes(file.readLine(4096))).value(0);
    // The file is closed here because LoadFromFile opens and reads it again.
    file.close();
    if (firstLine.trimmed() == QString::fromUtf16(ProjectFile::LegacySignature))
        return bad(QCoreApplication::translate("ToolProject", "an old-format project; 'klc import' converts it"));

    ToolProject loaded;
    // The environment keeps only a raw pointer to the asker, so the asker lives in the same
    // ToolProject as the project. Being declared after the asker, the project is destroyed first.
    loaded.asker = std::make_unique<ToolAsker>();
    TProjectEnvironment env;
    env.asker = loaded.asker.get();
    env.backups = false;
    env.observer = observer;
    loaded.project = std::make_unique<TProject>(QString(), true, QString(), QString(), QString(), env);
    if (const Status status = loaded.project->LoadFromFile(QFileInfo(path).absoluteFilePath()); !status)
        return bad(status.error().isEmpty() ? QCoreApplication::translate("ToolProject", "not loaded") : status.error());
    return loaded;
}
