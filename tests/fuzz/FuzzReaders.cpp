// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/FuzzReaders.h"

#include "passwords/LegacyDataFile.h"
#include "passwords/RecordPayload.h"
#include "passwords/SealedFile.h"
#include "platform/IniCount.h"
#include "platform/IniFile.h"
#include "platform/ScriptedAsker.h"
#include "platform/TextFile.h"
#include "setup/SetupScript.h"
#include "setup/SetupStores.h"
#include "workshop/collections/PackFile.h"
#include "workshop/console/escriptparser.h"
#include "workshop/project/klPclasses.h"
#include "workshop/project/prj25emu.h"
#include "workshop/search/HtmlLinks.h"
#include "workshop/settings/PasswordCheck.h"
#include "workshop/wizards/ImageSize.h"
#include "workshop/wizards/TemplateStore.h"

#include <QDir>
#include <QtEndian>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace FuzzReaders {
namespace {

// The shared working folder, ending in a slash. It stays an empty string until prepare() assigns
// it.
QString &folder()
{
    static QString path;
    return path;
}

// Writes the bytes as `name` in the working folder; the path.
QString asFile(const QString &name, const QByteArray &bytes)
{
    // The names are fixed, so each call replaces the previous file of the same name.
    const QString path = folder() + name;
    // qFatal ends the run, so a folder that cannot be written is never reported as a broken
    // promise (false).
    if (!TextFile::writeBytes(path, bytes))
        qFatal("the fuzz working folder cannot be written");
    return path;
}

// Yes to every question but the one that would convert an old project on disk; every
// choice of a file, folder, colour or text is cancelled; nothing is printed.
class QuietAsker : public ScriptedAsker
{
public:
    AskAnswer ask(AskIcon, const QString &text, AskButtons, const QString &) override
    {
        // A question whose text contains this word gets No; every other question gets Yes. The
        // icon, buttons and last argument are ignored.
        return text.contains(u"устаревшей"_s) ? AskAnswer::No : AskAnswer::Yes;
    }
};

// The ".klp" reader, then a save and a reload that must keep every count, and the
// reader of the older project format.
bool readProject(const QByteArray &bytes)
{
    const QString file = asFile(u"fuzz.klp"_s, bytes);
    QuietAsker asker;
    TOldProject old;
    (void)old.read(TextFile::splitLines(TextFile::decodeSuiteBytes(bytes)), file, &asker);

    TProjectEnvironment env;
    env.asker = &asker;
    env.backups = false;
    TProject project(QString(), true, QString(), QString(), QString(), env);
    // Bytes that do not load, or a project that cannot be saved, are no failure. Only a project
    // that did load and save must survive the reload.
    if (!project.LoadFromFile(file))
        return true;
    const QString again = folder() + u"again.klp"_s;
    if (!project.SaveToFile(again))
        return true;
    TProject reloaded(QString(), true, QString(), QString(), QString(), env);
    // Example: a save of 2 roots that reloads with 1 returns false, and so does a reload that
    // fails outright.
    if (!reloaded.LoadFromFile(again) || reloaded.NumRoots() != project.NumRoots()
        || reloaded.UnitCount() != project.UnitCount())
        return false;
    // Roots are compared by index, so they must come back in the same order with the same
    // directory counts.
    for (int r = 0; r < project.NumRoots(); ++r) {
        if (reloaded.GetRoot(r)->NumDirs() != project.GetRoot(r)->NumDirs())
            return false;
    }
    return true;
}

bool readIni(const QByteArray &bytes)
{
    // Every key is read as an integer only to run the conversion; the values are discarded.
    const IniFile ini = IniFile::fromText(TextFile::decodeSuiteBytes(bytes));
    for (const QString &section : ini.sections()) {
        for (const QString &key : ini.keys(section))
            (void)ini.readInteger(section, key, 0);
        // A section's count, as IniCount reads it, may not exceed its real keys: with keys a and b
        // and a count of 3, this returns false.
        if (IniCount::read(ini, section, u"count"_s) > ini.keys(section).size())
            return false;
    }
    return true;
}

bool readCollection(const QByteArray &bytes)
{
    const PackFile pack = ReadPackFile(asFile(u"fuzz.kpk"_s, bytes));
    // However many components the bytes claim, the reader must keep at most MaxPackComponents.
    return pack.components.size() <= MaxPackComponents;
}

bool readTemplate(const QByteArray &bytes)
{
    // The fuzzed bytes become fuzz.ini next to a fixed fuzz.htm, and the template is described
    // from that folder.
    const QString content = asFile(u"fuzz.htm"_s, "<html></html>");
    asFile(u"fuzz.ini"_s, bytes);
    const TemplateEntry entry = TemplateStore::describe(content, folder());
    const TemplateStore::Associated associated = TemplateStore::associatedFiles(entry);
    // A kept associated file outside the working folder breaks the promise.
    for (const QString &kept : associated.kept) {
        if (!kept.startsWith(folder()))
            return false;
    }
    return true;
}

bool readSetup(const QByteArray &bytes)
{
    // Both settings stores lie in the working folder, so anything the script writes lands there.
    const SetupStores stores{folder() + u"user.ini"_s, folder() + u"machine.ini"_s};
    (void)readSetupScript(asFile(u"tarvosetup.ini"_s, bytes), stores, folder());
    return true;
}

bool readPicture(const QByteArray &bytes)
{
    // The same bytes go through all four formats. A negative width or height from any of them
    // fails.
    for (const PictureFormat format :
         {PictureFormat::Jpeg, PictureFormat::Gif, PictureFormat::Png, PictureFormat::Bmp}) {
        const PictureSize size = ReadPictureSize(bytes, format);
        if (size.width < 0 || size.height < 0)
            return false;
    }
    return true;
}

// The sealed store (only with the cheapest key derivation the format allows, so that a
// run stays fast; the header fields are those of SealedFile.h), its payload, and the
// older scrambled format.
bool readPasswords(const QByteArray &bytes)
{
    (void)LegacyDataFile::parse(bytes, LegacyDataFile::DataFileKeys(PasswordCheck::DefaultLoginKeys));
    (void)RecordPayload::decode(bytes);
    // The size check keeps the header reads in range. Opening is tried only when the little-endian
    // 32-bit value at byte 12 equals the fastest opsLimit and the 64-bit value at byte 16 equals
    // its memLimit.
    if (SealedFile::isSealed(bytes) && bytes.size() >= SealedFile::HeaderSize) {
        const SealedFile::KdfParams cheapest = SealedFile::KdfParams::fastest();
        if (qFromLittleEndian<quint32>(bytes.constData() + 12) == cheapest.opsLimit
            && qFromLittleEndian<quint64>(bytes.constData() + 16) == cheapest.memLimit) {
            // The failure reason is collected but not checked; only a crash or hang counts here.
            SealedFile::OpenFailure failure;
            (void)SealedFile::open(bytes, u"fuzz"_s, &failure);
        }
    }
    return true;
}

bool readLinks(const QByteArray &bytes)
{
    const auto placed = [](const QList<HtmlLinks::Link> &links) {
        return std::all_of(links.cbegin(), links.cend(), [](const HtmlLinks::Link &link) {
            return link.line >= 1 && link.column >= 1;
        });
    };
    // HTML is checked first; when it fails, the CSS reader is not run.
    return placed(HtmlLinks::readHtml(bytes).links) && placed(HtmlLinks::readCss(bytes));
}

bool readConsole(const QByteArray &bytes)
{
    QuietAsker asker;
    // The lookup callback answers every name with an empty string.
    EScriptParser parser(asker, [](const QString &) { return QString(); }, u'.');
    // One parser evaluates the lines in order. ConsoleStop ends the loop early and still returns
    // true.
    for (const QString &line : TextFile::splitLines(QString::fromUtf8(bytes))) {
        try {
            (void)parser.evaluateLine(line);
        } catch (const ConsoleStop &) {
            break;
        }
    }
    return true;
}

} // namespace

const std::vector<Reader> &all()
{
    // The names must match the corpus folders under fuzz/ and the FUZZ_READER value given to
    // find().
    static const std::vector<Reader> readers{
        {"project", readProject},     {"ini", readIni},           {"collection", readCollection},
        {"template", readTemplate},   {"setup", readSetup},       {"picture", readPicture},
        {"passwords", readPasswords}, {"links", readLinks},       {"console", readConsole},
    };
    return readers;
}

const Reader *find(const QString &name)
{
    // Matching is exact and case-sensitive; an unknown name gives nullptr.
    for (const Reader &reader : all()) {
        if (name == QLatin1StringView(reader.name))
            return &reader;
    }
    return nullptr;
}

void prepare(const QString &scratch)
{
    // The folder is made absolute and given a trailing slash, so file names can be appended
    // directly.
    folder() = QDir(scratch).absolutePath() + u"/fuzz-work/"_s;
    QDir().mkpath(folder());
    // XDG_CONFIG_HOME points into the working folder, so per-user configuration written during
    // reads stays there.
    qputenv("XDG_CONFIG_HOME", (folder() + u"config"_s).toUtf8());
}

} // namespace FuzzReaders
