// SPDX-License-Identifier: GPL-3.0-or-later
// The collection editor's logic: loading and saving through the workshop's collection
// format, the components, "default.kpk", questions about unsaved changes and failed saves,
// and what it registers at its start.
#include "collectioneditor/BundlerSetup.h"
#include "collectioneditor/PackEditor.h"
#include "platform/DesktopEntry.h"
#include "platform/IniFile.h"
#include "platform/ProgramDir.h"
#include "platform/Registry.h"
#include "platform/ScriptedAsker.h"
#include "tests/collectioneditor/BundlerFixture.h"
#include "tests/platform/DesktopEntryLanguages.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"
#include "tests/templateeditor/ProposalAsker.h"
#include "tests/text/PrintQString.h"
#include "workshop/collections/KeyText.h"
#include "workshop/collections/TAllCmd.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::dataFile;
using TestSupport::freshDir;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

// This is the untranslated question text; the test compares it with what the scripted asker
// recorded.
const QString SaveChanges = QString::fromUtf8(PackEditor::SaveChangesText);

class BundlerTest : public BundlerFixture
{
protected:
    // sample.kpk with its MAINDATA lines replaced by `header`.
    QString sampleWith(const QString &name, const QByteArray &header)
    {
        // Everything between "[MAINDATA]" and "[Comp1]" is replaced, so a header key not given in
        // `header` is gone. CompCount=4 keeps the component count the sample expects.
        QByteArray text = readAll(work + u"sample.kpk"_s);
        const qsizetype start = text.indexOf("[MAINDATA]");
        const qsizetype end = text.indexOf("[Comp1]");
        text.replace(start, end - start, "[MAINDATA]\r\n" + header + "CompCount=4\r\n");
        writeAll(work + name, text);
        return work + name;
    }
};

TEST_F(BundlerTest, LoadingReadsHeaderComponentsAndStrip)
{
    ASSERT_TRUE(editor.Load(work + u"sample.kpk"_s).ok());
    EXPECT_EQ(editor.Pack.Name, u"Sample"_s);
    EXPECT_EQ(editor.Pack.Description, u"Sample components"_s);
    EXPECT_EQ(editor.Pack.Info, u"(c) Tests"_s);
    // Sample.bmp is found next to the file because the header names "Sample".
    EXPECT_EQ(editor.Pack.Res, std::optional<QString>(work + u"Sample.bmp"_s));   // the default
    EXPECT_EQ(editor.StripCount, 3);
    EXPECT_EQ(editor.PackFile, work + u"sample.kpk"_s);
    EXPECT_FALSE(editor.Modified);
    EXPECT_TRUE(editor.Loaded);

    const QList<PackComponent> &c = editor.Pack.components;
    ASSERT_EQ(c.size(), 4);   // Comp5 lies beyond CompCount
    QStringList lines;
    for (const PackComponent &component : c)
        lines << PackEditor::ListLine(component);
    // A component that is no button lists as "-".
    EXPECT_EQ(lines, (QStringList{u"Two rules"_s, u"-"_s, u"Bold"_s, u"Centre"_s}));
    EXPECT_EQ(c[0].Macro, u"print \"<HR>\"\r\nprint \"<HR>\""_s);
    EXPECT_EQ(ShortCutToText(c[0].HotKey), u"Shift+Ctrl+R"_s);
    EXPECT_EQ(c[0].PictureIndex, 1);
    EXPECT_EQ(c[0].MainGroup, 7);
    EXPECT_FALSE(c[1].TrueButton);
    EXPECT_EQ(c[1].PictureIndex, -1);   // nothing else of a separator is read
    EXPECT_EQ(c[2].PictureIndex, -1);   // negative values are kept as -1
    EXPECT_FALSE(c[2].MenuEnabled);
    EXPECT_EQ(c[3].PictureIndex, 70);
}

TEST_F(BundlerTest, ResourceFileRules)
{
    struct Case
    {
        QByteArray header;
        QString res;       // as the "Resource file:" field shows it
        int pictures;
    };
    // Each case is written to its own file, case0.kpk to case4.kpk, so case1.kpk is still there
    // for the save below.
    const QList<Case> cases = {
        {"Name=Sample\r\n", work + u"Sample.bmp"_s, 3},       // missing: Name + ".bmp" beside
        {"Name=Other\r\n", QString(), 0},                     // ... that does not exist
        {"Name=X\r\nRes=Sample.bmp\r\n", u"Sample.bmp"_s, 3}, // a bare name: the file's own folder
        {"Name=X\r\nRes=\r\n", QString(), 0},                 // present but empty: no strip
        {"Name=X\r\nRes=/nowhere/gone.bmp\r\n", QString(), 0},
    };
    for (int i = 0; i < cases.size(); ++i) {
        const QString file = sampleWith(u"case%1.kpk"_s.arg(i), cases[i].header);
        // The case index is streamed into each check, so a failure names the case that failed.
        ASSERT_TRUE(editor.Load(file).ok()) << i;
        EXPECT_EQ(editor.Pack.Res.value_or(u"?"_s), cases[i].res) << i;
        EXPECT_EQ(editor.StripCount, cases[i].pictures) << i;
    }

    // A missing strip saved again is written empty: the workshop then shows captions.
    ASSERT_TRUE(editor.Load(work + u"case1.kpk"_s).ok());
    // case1.kpk was loaded from a file, so the save writes it in place without asking for a name.
    ASSERT_TRUE(editor.SaveCommand());
    EXPECT_TRUE(IniFile(work + u"case1.kpk"_s).valueExists(u"MAINDATA"_s, u"Res"_s));
    // The default "x" tells an empty value apart from a key that is missing.
    EXPECT_TRUE(IniFile(work + u"case1.kpk"_s).readString(u"MAINDATA"_s, u"Res"_s, u"x"_s).isEmpty());

    // A strip that is no Windows bitmap fails the load and leaves the editor empty.
    const QString bad = sampleWith(u"bad.kpk"_s, "Name=X\r\nRes=notabitmap.bmp\r\n");
    EXPECT_FALSE(editor.Load(bad).ok());
    // After a failed load the components and the file name are both empty.
    EXPECT_TRUE(editor.Pack.components.isEmpty());
    EXPECT_TRUE(editor.PackFile.isEmpty());
}

TEST_F(BundlerTest, SavedCollectionReadsBackUnchangedInTheWorkshop)
{
    ASSERT_TRUE(editor.Load(work + u"sample.kpk"_s).ok());
    const QString out = freshDir(u"out"_s) + u"copy"_s;
    // The queued name answers the save dialog; it has no extension, so the check below proves that
    // ".kpk" is added.
    asker.queueFile(out);
    ASSERT_TRUE(editor.SaveAsCommand());
    EXPECT_EQ(editor.PackFile, out + u".kpk"_s);   // the default extension added
    EXPECT_FALSE(editor.Modified);

    const PackFile before = ReadPackFile(work + u"sample.kpk"_s);
    const PackFile after = ReadPackFile(out + u".kpk"_s);
    EXPECT_EQ(after.Name, before.Name);
    EXPECT_EQ(after.Description, before.Description);
    EXPECT_EQ(after.Info, before.Info);
    ASSERT_EQ(after.components.size(), before.components.size());
    for (qsizetype i = 0; i < before.components.size(); ++i) {
        const PackComponent &a = after.components[i];
        const PackComponent &b = before.components[i];
        EXPECT_EQ(a.TrueButton, b.TrueButton) << i;
        EXPECT_EQ(a.ShortName, b.ShortName) << i;
        // A separator is compared only by its name and its button flag, because the loader reads
        // nothing else of it.
        if (!b.TrueButton)
            continue;
        EXPECT_EQ(a.LongName, b.LongName) << i;
        EXPECT_EQ(a.Caption, b.Caption) << i;
        EXPECT_EQ(a.HotKey, b.HotKey) << i;
        EXPECT_EQ(a.Macro, b.Macro) << i;
        EXPECT_EQ(a.MenuEnabled, b.MenuEnabled) << i;
        EXPECT_EQ(a.GroupName, b.GroupName) << i;
        EXPECT_EQ(a.MainGroup, b.MainGroup) << i;
        // Negative indexes are compared only by sign, since loading turns each of them into -1.
        EXPECT_EQ(a.PictureIndex < 0, b.PictureIndex < 0) << i;
        if (b.PictureIndex >= 0) {
            EXPECT_EQ(a.PictureIndex, b.PictureIndex) << i;
        }
    }

    // The keys of a component in the written order.
    const IniFile ini(out + u".kpk"_s);
    // The key names are checked with their spelling as written in the file.
    EXPECT_EQ(ini.keys(u"Comp1"_s),
              (QStringList{u"ShortName"_s, u"LongName"_s, u"HotKey"_s, u"Marco"_s, u"Caption"_s,
                           u"PictureIndex"_s, u"GroupName"_s, u"MenuEnabled"_s, u"TrueButton"_s,
                           u"Info"_s, u"MainGroup"_s}));

    // The workshop's loader finds the strip and the pictures.
    TAllCmd all(packages);
    // LoadPack returns the number of commands the workshop's loader read from the saved file.
    ASSERT_EQ(all.LoadPack(out + u".kpk"_s), 4);
    EXPECT_EQ(all.Commands[0].Glyph.kind, CmdGlyph::Kind::Strip);
    // PictureIndex 1 of the first component becomes index 1 in the strip.
    EXPECT_EQ(all.Commands[0].Glyph.index, 1);
    EXPECT_EQ(all.Commands[1].ShortName, u"-"_s);
    EXPECT_EQ(all.Commands[2].Glyph.kind, CmdGlyph::Kind::None);
    EXPECT_EQ(all.Commands[3].Glyph.kind, CmdGlyph::Kind::BuiltIn);
    // PictureIndex 70 of the last component is read as a built-in picture, and the test pins the
    // index that the loader reports for it.
    EXPECT_EQ(all.Commands[3].Glyph.index, 6);
}

TEST_F(BundlerTest, ModifyMakesSeparatorsAndRemovalKeepsOldSections)
{
    ASSERT_TRUE(editor.Load(work + u"sample.kpk"_s).ok());
    PackComponent edited = editor.Pack.components[0];
    edited.TrueButton = false;
    edited.ShortName = u"Still named"_s;
    // Clearing TrueButton turns the component into a separator even though it keeps its short
    // name.
    editor.ModifyComponent(0, edited);
    EXPECT_TRUE(editor.Modified);
    EXPECT_EQ(PackEditor::ListLine(editor.Pack.components[0]), u"-"_s);
    // Removing the last component makes the save write CompCount 3; the old Comp4 section stays in
    // the file, but it lies beyond the count.
    editor.RemoveComponent(3);
    ASSERT_TRUE(editor.SaveCommand());   // loaded from a file: written in place
    // No name was proposed, because a collection loaded from a file is saved in place.
    EXPECT_TRUE(asker.proposals.isEmpty());

    const IniFile ini(work + u"sample.kpk"_s);
    EXPECT_EQ(ini.readInteger(u"MAINDATA"_s, u"CompCount"_s), 3);
    EXPECT_EQ(ini.readString(u"Comp4"_s, u"ShortName"_s), u"Centre"_s);   // left in place
    TAllCmd all(packages);
    ASSERT_EQ(all.LoadPack(work + u"sample.kpk"_s), 3);
    EXPECT_EQ(all.Commands[0].ShortName, u"-"_s);
    // A separator gets CmdIndex -1 from the loader.
    EXPECT_EQ(all.Commands[0].CmdIndex, -1);
    ASSERT_TRUE(editor.Load(work + u"sample.kpk"_s).ok());
    EXPECT_EQ(PackEditor::ListLine(editor.Pack.components[0]), u"-"_s);
}

TEST_F(BundlerTest, ComponentsAreCreatedMovedAndRemoved)
{
    ASSERT_TRUE(editor.Load(work + u"sample.kpk"_s).ok());
    // AddComponent appends the new component and returns its index, here 4 after the sample's
    // four.
    EXPECT_EQ(editor.AddComponent(), 4);
    const PackComponent &added = editor.Pack.components[4];
    EXPECT_EQ(added.PictureIndex, -1);
    EXPECT_EQ(added.MainGroup, 0);
    EXPECT_TRUE(added.MenuEnabled);
    EXPECT_TRUE(added.TrueButton);
    EXPECT_FALSE(HasShortCut(added.HotKey));
    EXPECT_EQ(PackEditor::ListLine(added), u"Untitled"_s);
    EXPECT_TRUE(editor.Modified);

    // Modified is reset so the next calls can show that out-of-range moves and removing a missing
    // index 7 change nothing.
    editor.Modified = false;
    EXPECT_FALSE(editor.MoveComponent(0, -1));
    EXPECT_FALSE(editor.MoveComponent(4, +1));
    editor.RemoveComponent(7);
    EXPECT_FALSE(editor.Modified);
    // Moving index 2 up swaps it with index 1, and moving it down again puts it back at 2.
    EXPECT_TRUE(editor.MoveComponent(2, -1));
    EXPECT_EQ(editor.Pack.components[1].ShortName, u"Bold"_s);
    EXPECT_TRUE(editor.MoveComponent(1, +1));
    EXPECT_EQ(editor.Pack.components[2].ShortName, u"Bold"_s);
    EXPECT_TRUE(editor.Modified);
}

TEST_F(BundlerTest, NewStartsFromDefaultKpkOfThePackagesFolderOnly)
{
    // A default.kpk in the current folder is not the program's.
    const QString previous = QDir::currentPath();
    writeAll(work + u"default.kpk"_s, "[MAINDATA]\r\nName=Stray\r\nCompCount=1\r\n[Comp1]\r\nShortName=x\r\n");
    ASSERT_TRUE(QDir::setCurrent(work));
    ASSERT_TRUE(editor.NewCommand());
    // The current folder is restored before the checks run.
    QDir::setCurrent(previous);
    // The stray file in the current folder was ignored: with no default.kpk in packages/, the new
    // collection is "Unknown" and has no components, and its file is the bare name.
    EXPECT_EQ(editor.Pack.Name, u"Unknown"_s);
    EXPECT_TRUE(editor.Pack.components.isEmpty());
    EXPECT_EQ(editor.PackFile, u"default.kpk"_s);
    EXPECT_TRUE(editor.Loaded);
    EXPECT_FALSE(editor.Modified);

    writeAll(packages + u"default.kpk"_s, "[MAINDATA]\r\nName=Start\r\nRes=\r\nCompCount=1\r\n[Comp1]\r\nShortName=First\r\n");
    const QByteArray shipped = readAll(packages + u"default.kpk"_s);
    ASSERT_TRUE(editor.NewCommand());
    EXPECT_EQ(editor.Pack.Name, u"Start"_s);
    ASSERT_EQ(editor.Pack.components.size(), 1);
    EXPECT_EQ(editor.PackFile, u"default.kpk"_s);

    // "&Save..." never writes over the starting point: it proposes the alias.
    ASSERT_TRUE(editor.SaveCommand());
    EXPECT_EQ(asker.proposals, QStringList{packages + u"Start.kpk"_s});
    EXPECT_EQ(readAll(packages + u"default.kpk"_s), shipped);
    EXPECT_EQ(ReadPackFile(packages + u"Start.kpk"_s).components.value(0).ShortName, u"First"_s);

    // Loaded by its full path, the starting point is still not saved over.
    ASSERT_TRUE(editor.Load(packages + u"default.kpk"_s).ok());
    ASSERT_TRUE(editor.SaveCommand());
    // A second proposal was recorded, so default.kpk loaded by its full path was again not written
    // in place.
    EXPECT_EQ(asker.proposals.size(), 2);
}

TEST_F(BundlerTest, UnsavedChangesAreAskedAbout)
{
    ASSERT_TRUE(editor.Load(work + u"sample.kpk"_s).ok());
    // With nothing edited, closing asks no question.
    EXPECT_TRUE(editor.MayClose());
    editor.SetHeader(u"Sample"_s, work + u"Sample.bmp"_s, u"(c) Tests"_s, u"Sample components"_s);
    EXPECT_FALSE(editor.Modified);   // nothing changed
    EXPECT_TRUE(asker.shown.isEmpty());

    editor.SetHeader(u"Renamed"_s, work + u"Sample.bmp"_s, u"(c) Tests"_s, u"Sample components"_s);
    EXPECT_TRUE(editor.Modified);
    // Cancel stops the load at the question, before any file dialog is shown.
    asker.queueAnswer(AskAnswer::Cancel);
    EXPECT_FALSE(editor.LoadCommand());
    EXPECT_TRUE(asker.fileCaptions.isEmpty());
    ASSERT_EQ(asker.texts(), QStringList{SaveChanges});
    EXPECT_EQ(asker.shown[0].icon, AskIcon::Warning);
    EXPECT_EQ(asker.shown[0].buttons, AskButtons::YesNoCancel);
    asker.queueAnswer(AskAnswer::Cancel);
    EXPECT_FALSE(editor.NewCommand());
    EXPECT_EQ(editor.Pack.Name, u"Renamed"_s);

    // A cancelled open dialog keeps the collection.
    asker.queueAnswer(AskAnswer::No);
    EXPECT_FALSE(editor.LoadCommand());
    EXPECT_EQ(editor.Pack.components.size(), 4);

    // Yes saves the edits in place, so the window may close and the file on disk holds the new
    // name.
    asker.queueAnswer(AskAnswer::Yes);
    EXPECT_TRUE(editor.MayClose());
    EXPECT_FALSE(editor.Modified);
    EXPECT_EQ(IniFile(work + u"sample.kpk"_s).readString(u"MAINDATA"_s, u"Name"_s), u"Renamed"_s);
}

TEST_F(BundlerTest, FailedSaveIsReportedAndAbandonsTheCommandThatWantedIt)
{
    ASSERT_TRUE(editor.Load(work + u"sample.kpk"_s).ok());
    // The file's place is taken by a folder: it cannot be written.
    ASSERT_TRUE(QFile::remove(work + u"sample.kpk"_s));
    // A folder now stands in the file's place, so each save fails.
    ASSERT_TRUE(QDir().mkpath(work + u"sample.kpk"_s));
    editor.AddComponent();

    // The three commands are run in turn through member pointers, and each one is answered Yes so
    // that it tries to save first.
    for (const auto &command : {&PackEditor::MayClose, &PackEditor::NewCommand, &PackEditor::LoadCommand}) {
        // The record is cleared on each round, so index 1 is this command's error and index 0 is
        // its question.
        asker.shown.clear();
        asker.queueAnswer(AskAnswer::Yes);
        EXPECT_FALSE((editor.*command)());
        ASSERT_EQ(asker.shown.size(), 2);
        EXPECT_EQ(asker.shown[1].icon, AskIcon::Error);
        EXPECT_TRUE(asker.shown[1].text.startsWith(u"Cannot save the collection "_s + work + u"sample.kpk"_s));
        // The failed save aborted the command, so the extra component and the unsaved state are
        // kept.
        EXPECT_EQ(editor.Pack.components.size(), 5);
        EXPECT_TRUE(editor.Modified);
    }
    EXPECT_TRUE(asker.fileCaptions.isEmpty());
}

// A file that is no collection is refused by name, never opened as an empty collection
// that the next save would write over it.
TEST_F(BundlerTest, AFileThatIsNoCollectionIsRefused)
{
    const QString page = work + u"page.html"_s;
    writeAll(page, "<html><body>not a collection</body></html>\n");
    const Status loaded = editor.Load(page);
    ASSERT_FALSE(loaded.ok());
    // The error names the file, and the file is left byte for byte as it was.
    EXPECT_TRUE(loaded.error().contains(page)) << loaded.error().toStdString();
    EXPECT_EQ(readAll(page), "<html><body>not a collection</body></html>\n");
}

// The disk fills up while the collection is written: the old file stays whole.
TEST_F(BundlerTest, SaveOnAFullDiskKeepsTheOldCollection)
{
    const QString path = work + u"sample.kpk"_s;
    ASSERT_TRUE(editor.Load(path).ok());
    const QByteArray before = readAll(path);
    // Fifty more components make the new file larger than the old one, which the size limit cannot
    // hold.
    for (int i = 0; i < 50; ++i)
        editor.AddComponent();
    bool saved = true;
    {
        // Writes are capped at the old file's size only inside this scope; the limit is lifted
        // before the file is read back.
        TestSupport::FileSizeLimit limit(before.size());
        saved = editor.SaveCommand();
    }
    EXPECT_FALSE(saved);
    // The write is atomic, so the failed write leaves the old file whole.
    EXPECT_EQ(readAll(path), before);
    ASSERT_FALSE(asker.shown.isEmpty());
    EXPECT_TRUE(asker.shown.last().text.contains(path));
}

// "New" starts from the shipped default.kpk; the new collection is the user's, so its texts are
// in the run's language, while default.kpk itself stays as shipped.
class BundlerNewLanguage : public BundlerTest
{
protected:
    // English is restored after each test, so that later tests do not run in the language used
    // last.
    void TearDown() override { TestSupport::useLanguage(UiLanguage::English); }
};

TEST_F(BundlerNewLanguage, ShippedStartIsTranslatedAndLeftAsItIs)
{
    // The shipped starting point is taken from the source tree that WEBORIA_SOURCE_DIR names and
    // copied into packages/.
    const QString shippedStart = qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/packages/default.kpk"_s;
    writeAll(packages + u"default.kpk"_s, readAll(shippedStart));
    const struct
    {
        UiLanguage language;
        QString name;
        QString firstItem;
    } cases[] = {
        {UiLanguage::English, u"New collection"_s, u"&Fixed-width text"_s},
        {UiLanguage::Russian, u"Новая коллекция"_s, u"&Моноширинный текст"_s},
    };
    for (const auto &c : cases) {
        TestSupport::useLanguage(c.language);
        // The same editor runs New once per language; Modified stays false after each run, so no
        // question about unsaved changes comes between them.
        ASSERT_TRUE(editor.NewCommand());
        EXPECT_EQ(editor.Pack.Name, c.name);
        ASSERT_FALSE(editor.Pack.components.isEmpty());
        EXPECT_EQ(editor.Pack.components[0].ShortName, c.firstItem);
        EXPECT_FALSE(editor.Modified);
    }
    // The last language is Russian, so the proposed name and the saved component come from the
    // Russian texts.
    ASSERT_TRUE(editor.SaveCommand());
    EXPECT_EQ(asker.proposals.value(0), packages + u"Новая коллекция.kpk"_s);
    EXPECT_EQ(ReadPackFile(packages + u"Новая коллекция.kpk"_s).components.value(0).ShortName,
              u"&Моноширинный текст"_s);
    EXPECT_EQ(readAll(packages + u"default.kpk"_s), readAll(shippedStart));
}

TEST_F(BundlerTest, ResourceFileLoadsAStripWithoutMarkingChanges)
{
    ASSERT_TRUE(editor.NewCommand());
    // A file that is no bitmap leaves the strip count at 0; a good one sets the count and the file
    // without marking a change.
    EXPECT_FALSE(editor.LoadStrip(work + u"notabitmap.bmp"_s).ok());
    EXPECT_EQ(editor.StripCount, 0);
    ASSERT_TRUE(editor.LoadStrip(work + u"Sample.bmp"_s).ok());
    EXPECT_EQ(editor.StripCount, 3);
    EXPECT_EQ(editor.StripFile, work + u"Sample.bmp"_s);
    EXPECT_FALSE(editor.Modified);
}

TEST(BundlerSetup, RegistersItselfAndTheCollectionType)
{
    const QString dir = freshDir(u"setup"_s);
    // The registry is backed by an ini file in a fresh folder, not by the user's real settings.
    Registry hive(dir + u"hive.ini"_s);
    BundlerSetup::WriteRegistry(hive, u"/opt/weboria/bundler"_s);
    ASSERT_TRUE(hive.openKeyReadOnly(u"Software\\Tarvo\\KLWSDK"_s));
    EXPECT_EQ(hive.readString(u"path"_s), u"/opt/weboria/bundler"_s);
    EXPECT_EQ(hive.readInteger(u"version"_s), 1);
    EXPECT_EQ(hive.readInteger(u"sversion"_s), 0);

    // Registering writes a desktop entry whose Exec passes the file as %f, and a MIME package file
    // for *.kpk.
    BundlerSetup::RegisterPackageType(u"/opt/weboria/bundler"_s);
    const QString mime = QString::fromUtf16(BundlerSetup::PackageMimeType);
    const QMap<QString, QString> entry =
        DesktopEntry::readDesktopEntry(DesktopEntry::applicationsDir() + u"bundler.desktop"_s);
    EXPECT_EQ(entry.value(u"Exec"_s), u"/opt/weboria/bundler %f"_s);
    // An empty list means the check found no faults in the entry's language keys.
    EXPECT_EQ(TestSupport::desktopEntryLanguageFaults(entry), QStringList());
    EXPECT_TRUE(entry.value(u"MimeType"_s).contains(mime));
    const QByteArray types = readAll(DesktopEntry::mimePackageFile(mime));
    EXPECT_TRUE(types.contains("*.kpk"));
    EXPECT_TRUE(types.contains("Tarvo Pagekiln Package"));
    EXPECT_EQ(DesktopEntry::defaultApplication(mime), u"bundler.desktop"_s);
}

} // namespace
