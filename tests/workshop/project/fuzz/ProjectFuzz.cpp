// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the ".klp" reader (then saves and reloads what it read) and to
// the legacy reader. Nothing may crash, hang, or lose files between save and reload.
#include "platform/ScriptedAsker.h"
#include "platform/TextFile.h"
#include "workshop/project/klPclasses.h"
#include "workshop/project/prj25emu.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Yes to every question but the one that would convert an old project on disk; every
// choice of a file, folder, colour or text is cancelled.
class FuzzAsker : public ConsoleAsker
{
public:
    AskAnswer ask(AskIcon, const QString &text, AskButtons, const QString &) override
    {
        return text.contains(u"устаревшей"_s) ? AskAnswer::No : AskAnswer::Yes;
    }
};

QTemporaryDir *workDir = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    workDir = new QTemporaryDir();
    qputenv("XDG_CONFIG_HOME", (workDir->path() + u"/config"_s).toUtf8());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString folder = workDir->path() + u'/';
    const QString file = folder + u"fuzz.klp"_s;
    if (!TextFile::writeBytes(file, bytes))
        std::abort();

    FuzzAsker asker;
    TOldProject old;
    (void)old.read(TextFile::splitLines(TextFile::decodeSuiteBytes(bytes)), file, &asker);

    TProjectEnvironment env;
    env.asker = &asker;
    env.backups = false;
    TProject project(QString(), true, QString(), QString(), QString(), env);
    if (!project.LoadFromFile(file))
        return 0;
    // What was read must survive a save and a reload unchanged in its counts.
    const QString again = folder + u"again.klp"_s;
    if (!project.SaveToFile(again))
        return 0;
    TProject reloaded(QString(), true, QString(), QString(), QString(), env);
    if (!reloaded.LoadFromFile(again) || reloaded.NumRoots() != project.NumRoots()
        || reloaded.UnitCount() != project.UnitCount())
        std::abort();
    for (int r = 0; r < project.NumRoots(); ++r) {
        if (reloaded.GetRoot(r)->NumDirs() != project.GetRoot(r)->NumDirs())
            std::abort();
    }
    return 0;
}
