// SPDX-License-Identifier: GPL-3.0-or-later
// The template editor's logic: loading, saving into the store (read back by the workshop's
// template store and New file dialog), the questions about unsaved edits, failures.
#include "NewFileHost.h"
#include "ShaperFixture.h"

#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "templateeditor/ShaperSetup.h"
#include "templateeditor/TemplateEditor.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"
#include "workshop/wizards/TemplateStore.h"
#include "workshop/wizards/newfile.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

using namespace Qt::StringLiterals;
using TestSupport::freshDir;
using TestSupport::writeAll;

namespace {

// The question about unsaved edits, taken from the editor's own text, so that the recorded message
// texts can be compared with it exactly.
const QString SaveChanges = QString::fromUtf8(TemplateEditor::SaveChangesText);

// WriteRegistry stores the given path and two integer values under one key. FindWorkshopFolder
// checks the workshop's registered Path first, then a folder beside the program that holds
// init/ft.ini, and returns nullopt when neither applies.
TEST(ShaperSetup, WritesItsPathAndFindsTheWorkshop)
{
    const QString dir = freshDir(u"setup"_s);
    // The hive is backed by an ini file in a fresh folder, so each run starts without workshop
    // values.
    Registry hive(dir + u"hive.ini"_s);
    ShaperSetup::WriteRegistry(hive, u"/opt/weboria/shaper"_s);
    ASSERT_TRUE(hive.openKeyReadOnly(u"Software\\Tarvo\\KLWSDK"_s));
    EXPECT_EQ(hive.readString(u"pathT"_s), u"/opt/weboria/shaper"_s);
    EXPECT_EQ(hive.readInteger(u"versionT"_s), 1);
    EXPECT_EQ(hive.readInteger(u"sversionT"_s), 0);

    // Neither the workshop's Path nor an installation beside the program: not found.
    const QString bare = freshDir(u"bare"_s);
    // The folder is empty and the registry has no workshop key yet, so nothing qualifies.
    EXPECT_EQ(ShaperSetup::FindWorkshopFolder(hive, bare), std::nullopt);
    // An installation beside the program serves when the registry knows no workshop.
    writeAll(bare + u"init/ft.ini"_s, "HTML;htm+1+0+0+text/html\r\n");
    // The presence of init/ft.ini alone is enough to make the given folder count as an
    // installation.
    EXPECT_EQ(ShaperSetup::FindWorkshopFolder(hive, bare), std::optional<QString>(bare));
    // The workshop's registered program wins.
    ASSERT_TRUE(hive.openKey(u"SOFTWARE\\Tarvo\\KLW3"_s, true));
    ASSERT_TRUE(hive.writeString(u"Path"_s, u"/opt/kl/kl"_s).ok());
    // Path names a program, "/opt/kl/kl". The result is that program's folder with a trailing
    // slash, "/opt/kl/", even though bare still qualifies, so the registry takes precedence.
    EXPECT_EQ(ShaperSetup::FindWorkshopFolder(hive, bare), std::optional<QString>(u"/opt/kl/"_s));
}

TEST_F(ShaperTest, OnlyTheFirstFifteenFileTypesAreOffered)
{
    // The fixture's ft.ini lists more types than MaxTypes, but only the first MaxTypes are kept.
    // The last one kept is "Other object".
    ASSERT_EQ(editor->types().Types.size(), TemplateEditor::MaxTypes);
    EXPECT_EQ(editor->types().Types.last().Name, u"Other object"_s);
    // The filter is built from the offered types' names and extensions, joined by ";;" and closed
    // by "All (*)". Archive lies beyond the limit and so never appears.
    const QString filter = editor->contentFilter();
    EXPECT_TRUE(filter.startsWith(u"HTML (*.htm *.html *.shtml *.xhtml);;Style Sheet (*.css);;"_s)) << filter.toStdString();
    EXPECT_TRUE(filter.endsWith(u";;All (*)"_s)) << filter.toStdString();
    EXPECT_FALSE(filter.contains(u"Archive"_s));
    EXPECT_EQ(editor->pictureFilter(), u"Image (*.gif *.jpg *.jpeg *.png *.bmp *.svg *.ico *.webp)"_s);
    // The type folders, such as htmlFolder() and JavaScript, sit under this folder.
    EXPECT_EQ(editor->templatesFolder(), workshop + u"templates/"_s);
}

TEST_F(ShaperTest, LoadingReadsTheDescriptionBesideTheContent)
{
    // Load reads the content's sibling description, which has the same base name with .ini. The
    // alias drops only the last extension, so "card.v2.htm" becomes "card.v2". The type comes from
    // the extension, so htm gives 0. The picture stays a bare name and picturePath() resolves it
    // against the content's folder.
    ASSERT_TRUE(editor->Load(outside + u"card.v2.htm"_s).ok());
    const TemplateFields &f = editor->fields;
    EXPECT_EQ(f.alias, u"card.v2"_s);   // everything before the last full stop
    EXPECT_EQ(f.type, 0);
    EXPECT_EQ(f.info, u"Business card"_s);
    EXPECT_EQ(f.author, u"Tarvo"_s);
    EXPECT_EQ(f.over, u"A page with a logo"_s);
    EXPECT_EQ(f.picture, u"card.png"_s);
    EXPECT_EQ(editor->picturePath(), outside + u"card.png"_s);
    EXPECT_EQ(f.resources, (QStringList{u"logo.png"_s, u"card.css"_s}));   // empty res1 skipped
    // A template that has just been loaded counts as unedited and as not new.
    EXPECT_FALSE(editor->isDirty());
    EXPECT_FALSE(editor->IsNew);

    // A file without description empties the fields of the one before; an extension of no
    // type chooses no type.
    writeAll(outside + u"plain.css"_s, "p {}");
    // There is no plain.ini, so the fields are reset instead of keeping card.v2's values. The css
    // extension maps to type 1.
    ASSERT_TRUE(editor->Load(outside + u"plain.css"_s).ok());
    EXPECT_EQ(editor->fields.type, 1);
    EXPECT_EQ(editor->fields.alias, u"plain"_s);
    EXPECT_TRUE(editor->fields.info.isEmpty());
    EXPECT_TRUE(editor->fields.resources.isEmpty());
    EXPECT_TRUE(editor->fields.picture.isEmpty());
    writeAll(outside + u"notes.zip"_s, "PK");
    ASSERT_TRUE(editor->Load(outside + u"notes.zip"_s).ok());   // Archive is type 16: not offered
    EXPECT_EQ(editor->fields.type, -1);

    // A content file that does not exist makes Load fail.
    EXPECT_FALSE(editor->Load(outside + u"missing.htm"_s).ok());
}

TEST_F(ShaperTest, NewTemplateIsOfferedAndCreatedByTheNewFileDialog)
{
    writeAll(outside + u"extra.gif"_s, "GIF89a");
    asker.queueFile(outside + u"card.v2.htm"_s);
    // NewCommand opens the content chooser at once, and the queued file answers it. The content
    // and description are read as Load would read them, but the editor is marked new.
    ASSERT_TRUE(editor->NewCommand());
    EXPECT_EQ(asker.fileCaptions, QStringList{u"Load template"_s});   // the chooser at once
    EXPECT_TRUE(editor->IsNew);
    editor->fields.alias = u"Header"_s;
    editor->fields.resources << outside + u"extra.gif"_s;   // a full path: copied, bare name kept

    ASSERT_TRUE(editor->SaveCommand());   // new: saves as
    const QString target = htmlFolder() + u"Header.htm"_s;
    // The proposal is the type folder plus the alias plus the loaded content's extension:
    // htmlFolder() + "Header" + ".htm".
    EXPECT_EQ(asker.proposals, QStringList{target});
    // No question is asked, because none of the copied names exist yet in the empty type folder.
    EXPECT_TRUE(asker.shown.isEmpty()) << asker.texts().join(u'|').toStdString();
    EXPECT_EQ(bytes(target), bytes(outside + u"card.v2.htm"_s));
    const IniFile ini(htmlFolder() + u"Header.ini"_s);
    EXPECT_EQ(ini.readString(u"TEMPLATE"_s, u"info"_s), u"Business card"_s);
    EXPECT_EQ(ini.readString(u"TEMPLATE"_s, u"picture"_s), u"card.png"_s);
    // Three is the two loaded resources plus extra.gif, which is recorded by its bare name once
    // copied.
    EXPECT_EQ(ini.readInteger(u"RES"_s, u"rescount"_s), 3);
    EXPECT_EQ(ini.readString(u"RES"_s, u"res0"_s), u"logo.png"_s);
    EXPECT_EQ(ini.readString(u"RES"_s, u"res1"_s), u"card.css"_s);
    EXPECT_EQ(ini.readString(u"RES"_s, u"res2"_s), u"extra.gif"_s);
    // The names as the workshop and earlier versions read them, letter case and all.
    EXPECT_EQ(ini.sections(), (QStringList{u"TEMPLATE"_s, u"RES"_s}));
    EXPECT_EQ(ini.keys(u"TEMPLATE"_s), (QStringList{u"info"_s, u"author"_s, u"over"_s, u"picture"_s}));
    EXPECT_EQ(ini.keys(u"RES"_s), (QStringList{u"rescount"_s, u"res0"_s, u"res1"_s, u"res2"_s}));
    // The picture and every resource are copied beside the content, byte for byte.
    for (const QString &file : {u"card.png"_s, u"logo.png"_s, u"card.css"_s, u"extra.gif"_s})
        EXPECT_EQ(bytes(htmlFolder() + file), bytes(outside + file)) << file.toStdString();
    // After saving, the editor works on the saved copy, so a later Save writes in place.
    EXPECT_EQ(editor->TemplateFile, target);
    EXPECT_FALSE(editor->IsNew);
    EXPECT_FALSE(editor->isDirty());

    // The workshop's New file dialog lists it on the HTML tab ...
    TFilesOpt types;
    ASSERT_TRUE(types.Load(workshop + u"init/ft.ini"_s).ok());
    // The templates are listed by type index, and 0 is the HTML type, so the new template is the
    // only entry.
    const QList<TemplateEntry> entries = TemplateStore::list(types, 0);
    ASSERT_EQ(entries.size(), 1);
    const TemplateEntry &entry = entries[0];
    EXPECT_EQ(entry.baseName, u"Header"_s);
    EXPECT_FALSE(entry.wizard);
    EXPECT_EQ(entry.info, u"Business card"_s);
    EXPECT_EQ(entry.author, u"Tarvo"_s);
    EXPECT_EQ(entry.over, u"A page with a logo"_s);
    // The store resolves the picture to a full path in the template's folder, unlike the bare name
    // kept in the ini.
    EXPECT_EQ(entry.picture, htmlFolder() + u"card.png"_s);
    // The three kept files match rescount: logo.png, card.css and extra.gif.
    EXPECT_EQ(TemplateStore::associatedFiles(entry).kept.size(), 3);

    // ... and makes a new file from it, with its associated files beside it.
    NewFileHost host(asker);
    NewFileAnswers answers;
    answers.entry = entry;
    answers.folder = freshDir(u"site"_s);
    answers.name = u"index"_s;
    answers.ext = u"htm"_s;
    // FinishNewFile copies the template content to folder + name + "." + ext, which is
    // site/index.htm, and puts the associated files beside it. The host records each page it makes
    // in pages.
    ASSERT_TRUE(FinishNewFile(answers, host).ok());
    EXPECT_EQ(host.pages, QStringList{answers.folder + u"index.htm"_s});
    EXPECT_EQ(bytes(answers.folder + u"index.htm"_s), bytes(target));
    for (const QString &file : {u"logo.png"_s, u"card.css"_s, u"extra.gif"_s})
        EXPECT_TRUE(QFileInfo::exists(answers.folder + file)) << file.toStdString();
}

TEST_F(ShaperTest, WithoutCopyFilesTheNamesAreWrittenAsTheyStand)
{
    ASSERT_TRUE(editor->Load(outside + u"card.v2.htm"_s).ok());
    // With copying off, the ini records the picture and resource paths exactly as given, and no
    // file is copied into the type folder.
    editor->CopyFiles = false;
    editor->fields.alias = u"kept"_s;
    editor->fields.picture = u"\""_s + outside + u"card.png\""_s;   // quotes come off
    editor->fields.resources = {outside + u"logo.png"_s};
    ASSERT_TRUE(editor->SaveAsCommand());
    const IniFile ini(htmlFolder() + u"kept.ini"_s);
    EXPECT_EQ(ini.readString(u"TEMPLATE"_s, u"picture"_s), outside + u"card.png"_s);
    EXPECT_EQ(ini.readString(u"RES"_s, u"res0"_s), outside + u"logo.png"_s);
    EXPECT_FALSE(QFileInfo::exists(htmlFolder() + u"logo.png"_s));
    EXPECT_FALSE(QFileInfo::exists(htmlFolder() + u"card.png"_s));
}

// A description naming two thousand million resources opens at once, with a warning.
TEST_F(ShaperTest, HugeResourceCountIsBoundedAndReported)
{
    writeAll(outside + u"huge.htm"_s, "<HTML></HTML>");
    writeAll(outside + u"huge.ini"_s, "[RES]\r\nrescount=2147483647\r\nres0=a.gif\r\n");
    // rescount is INT_MAX, but Load still returns promptly. Only res0 exists, so the list holds
    // a.gif alone, and exactly one message, naming the description's path, reports the count.
    ASSERT_TRUE(editor->Load(outside + u"huge.htm"_s).ok());
    EXPECT_EQ(editor->fields.resources, QStringList{u"a.gif"_s});
    ASSERT_EQ(asker.texts().size(), 1);
    EXPECT_TRUE(asker.texts().first().contains(outside + u"huge.ini"_s));
}

// Declining to replace another file of the same name keeps both: the template's own file
// goes in under a free name.
TEST_F(ShaperTest, DecliningAnOverwriteKeepsTheFileUnderAFreeName)
{
    // An earlier description of the same template names three other files.
    writeAll(htmlFolder() + u"three.ini"_s, "[RES]\r\nrescount=3\r\nres0=old0\r\nres1=old1\r\nres2=old2\r\n");
    // b.gif already exists in the type folder. Neither three.ini nor any other description there
    // names it.
    writeAll(htmlFolder() + u"b.gif"_s, "kept");
    for (const QString &name : {u"a.gif"_s, u"b.gif"_s, u"c.gif"_s})
        writeAll(outside + name, name.toUtf8());
    writeAll(outside + u"three.htm"_s, "<HTML></HTML>");
    ASSERT_TRUE(editor->Load(outside + u"three.htm"_s).ok());
    editor->fields.resources = {outside + u"a.gif"_s, outside + u"b.gif"_s, outside + u"c.gif"_s};
    // Only one overwrite question is expected, and this answer goes to it.
    asker.queueAnswer(AskAnswer::No);
    ASSERT_TRUE(editor->SaveAsCommand());
    // a.gif and c.gif do not exist in the folder, so only b.gif is asked about, with a warning
    // icon.
    EXPECT_EQ(asker.texts(), QStringList{u"Overwrite existing file "_s + htmlFolder() + u"b.gif?"_s});
    EXPECT_EQ(asker.shown.value(0).icon, AskIcon::Warning);
    const IniFile ini(htmlFolder() + u"three.ini"_s);
    // The old entries old0 to old2 are replaced rather than added to, so rescount stays 3.
    EXPECT_EQ(ini.readInteger(u"RES"_s, u"rescount"_s), 3);
    EXPECT_EQ(ini.readString(u"RES"_s, u"res0"_s), u"a.gif"_s);
    // After No, this template's b.gif goes in as b_2.gif, with the suffix placed before the
    // extension, and the ini records that new name.
    EXPECT_EQ(ini.readString(u"RES"_s, u"res1"_s), u"b_2.gif"_s);
    EXPECT_EQ(ini.readString(u"RES"_s, u"res2"_s), u"c.gif"_s);
    EXPECT_EQ(bytes(htmlFolder() + u"b.gif"_s), "kept");
    EXPECT_EQ(bytes(htmlFolder() + u"b_2.gif"_s), "b.gif");
    EXPECT_EQ(bytes(htmlFolder() + u"c.gif"_s), "c.gif");
}

// Another template of the same folder keeps its files whatever the answer: this template's
// file of the same name gets a free name without a question, picture and content included.
// A file no other template names is replaced when the user says Yes.
TEST_F(ShaperTest, AnotherTemplatesFilesAreNeverReplaced)
{
    // other.ini names shot.png as its picture and sub\b.gif as a resource, and other.htm is its
    // content. The expectations below show that b.gif at the folder's top level is also protected.
    writeAll(htmlFolder() + u"other.htm"_s, "other content");
    writeAll(htmlFolder() + u"other.ini"_s,
             "[TEMPLATE]\r\npicture=shot.png\r\n[RES]\r\nrescount=1\r\nres0=sub\\b.gif\r\n");
    writeAll(htmlFolder() + u"b.gif"_s, "other's b");
    writeAll(htmlFolder() + u"shot.png"_s, "other's shot");
    writeAll(htmlFolder() + u"stale.gif"_s, "stale");
    for (const QString &name : {u"b.gif"_s, u"shot.png"_s, u"other.htm"_s, u"stale.gif"_s})
        writeAll(outside + name, "mine: " + name.toUtf8());
    writeAll(outside + u"mine.htm"_s, "<HTML></HTML>");
    ASSERT_TRUE(editor->Load(outside + u"mine.htm"_s).ok());
    editor->fields.picture = outside + u"shot.png"_s;
    editor->fields.resources = {outside + u"b.gif"_s, outside + u"other.htm"_s, outside + u"stale.gif"_s};
    // The one Yes goes to stale.gif, the only clash that no template names.
    asker.queueAnswer(AskAnswer::Yes);
    ASSERT_TRUE(editor->SaveAsCommand());

    // The clashes with the other template are renamed without a question, so only stale.gif is
    // asked about.
    EXPECT_EQ(asker.texts(), QStringList{u"Overwrite existing file "_s + htmlFolder() + u"stale.gif?"_s});
    const IniFile ini(htmlFolder() + u"mine.ini"_s);
    // The picture is renamed the same way, from shot.png to shot_2.png.
    EXPECT_EQ(ini.readString(u"TEMPLATE"_s, u"picture"_s), u"shot_2.png"_s);
    EXPECT_EQ(ini.readString(u"RES"_s, u"res0"_s), u"b_2.gif"_s);
    EXPECT_EQ(ini.readString(u"RES"_s, u"res1"_s), u"other_2.htm"_s);
    EXPECT_EQ(ini.readString(u"RES"_s, u"res2"_s), u"stale.gif"_s);
    EXPECT_EQ(bytes(htmlFolder() + u"b.gif"_s), "other's b");
    EXPECT_EQ(bytes(htmlFolder() + u"shot.png"_s), "other's shot");
    EXPECT_EQ(bytes(htmlFolder() + u"other.htm"_s), "other content");
    EXPECT_EQ(bytes(htmlFolder() + u"b_2.gif"_s), "mine: b.gif");
    EXPECT_EQ(bytes(htmlFolder() + u"shot_2.png"_s), "mine: shot.png");
    EXPECT_EQ(bytes(htmlFolder() + u"stale.gif"_s), "mine: stale.gif");
    // picturePath() follows the renamed copy, not the name that was loaded.
    EXPECT_EQ(editor->picturePath(), htmlFolder() + u"shot_2.png"_s);
}

// A save that cannot be written (a full disk) keeps the file that was there and names it.
TEST_F(ShaperTest, FailedWriteKeepsTheOldFileAndNamesIt)
{
    // Each case pairs a command with the file it must leave untouched when the write fails.
    struct Case
    {
        const char *what;
        std::function<bool(TemplateEditor &)> save;
        QString keptFile;
    };
    // The loaded template is not new, so SaveCommand rewrites this description in place.
    const QString description = outside + u"card.v2.ini"_s;
    // SaveAsCommand proposes this path for the content, and the loop fills it with old content
    // beforehand.
    const QString content = htmlFolder() + u"card.v2.htm"_s;
    const QList<Case> cases = {
        {"description", [](TemplateEditor &e) { return e.SaveCommand(); }, description},
        {"content", [](TemplateEditor &e) { return e.SaveAsCommand(); }, content},
    };
    for (const Case &c : cases) {
        // The content is rewritten in each round, so both cases start from the same file.
        writeAll(content, "old content");
        ASSERT_TRUE(editor->Load(outside + u"card.v2.htm"_s).ok());
        // Enlarged after Load, the content to be copied is 64 KiB, and the 64 Ki-character info
        // makes the description larger than the limit too.
        writeAll(outside + u"card.v2.htm"_s, QByteArray(64 * 1024, 'x'));
        editor->fields.info = QString(64 * 1024, u'i');
        const QByteArray before = bytes(c.keptFile);
        asker.shown.clear();
        {
            // Writes larger than 32 KiB fail while this object lives, and the limit is lifted at
            // the end of the block.
            const TestSupport::FileSizeLimit full(32 * 1024);
            EXPECT_FALSE(c.save(*editor)) << c.what;
        }
        // The old file must be byte-identical afterwards, so a failed write must not truncate or
        // replace it.
        EXPECT_EQ(bytes(c.keptFile), before) << c.what;
        ASSERT_EQ(asker.shown.size(), 1) << c.what;
        EXPECT_EQ(asker.shown[0].icon, AskIcon::Error) << c.what;
        // Exactly one error is shown, and it names the file that was kept.
        EXPECT_TRUE(asker.texts()[0].contains(c.keptFile)) << asker.texts()[0].toStdString();
    }
}

TEST_F(ShaperTest, SavingALoadedTemplateAgainCopiesNothingOntoItself)
{
    asker.queueFile(outside + u"card.v2.htm"_s);
    ASSERT_TRUE(editor->NewCommand());
    editor->fields.alias = u"card"_s;
    // The first save of the new template copies logo.png into the HTML folder and records it by
    // its bare name.
    ASSERT_TRUE(editor->SaveCommand());
    const QByteArray logo = bytes(htmlFolder() + u"logo.png"_s);
    // A non-empty copy makes the later byte comparison meaningful.
    ASSERT_FALSE(logo.isEmpty());

    editor->fields.info = u"Changed"_s;
    // The resources are now bare names beside the content. Resaving asks nothing, leaves logo.png
    // as it was, and opens no second save dialog.
    ASSERT_TRUE(editor->SaveCommand());   // no longer new: writes the description in place
    EXPECT_TRUE(asker.shown.isEmpty()) << asker.texts().join(u'|').toStdString();
    EXPECT_EQ(bytes(htmlFolder() + u"logo.png"_s), logo);
    EXPECT_EQ(asker.proposals.size(), 1);
    EXPECT_EQ(IniFile(htmlFolder() + u"card.ini"_s).readString(u"TEMPLATE"_s, u"info"_s), u"Changed"_s);
    EXPECT_EQ(IniFile(htmlFolder() + u"card.ini"_s).readString(u"RES"_s, u"res0"_s), u"logo.png"_s);
}

TEST_F(ShaperTest, TemplateWithoutPictureShowsNoImage)
{
    writeAll(outside + u"bare.js"_s, "// script");
    ASSERT_TRUE(editor->Load(outside + u"bare.js"_s).ok());
    ASSERT_TRUE(editor->SaveAsCommand());
    // A .js file maps to the type whose folder is JavaScript. bare.js has no description, so the
    // fields start empty.
    EXPECT_EQ(asker.proposals, QStringList{workshop + u"templates/JavaScript/bare.js"_s});
    const IniFile ini(workshop + u"templates/JavaScript/bare.ini"_s);
    EXPECT_TRUE(ini.valueExists(u"TEMPLATE"_s, u"picture"_s));
    // With "x" as the default, an empty result proves that the key is present with an empty value.
    EXPECT_TRUE(ini.readString(u"TEMPLATE"_s, u"picture"_s, u"x"_s).isEmpty());
    TFilesOpt types;
    ASSERT_TRUE(types.Load(workshop + u"init/ft.ini"_s).ok());
    // Listing type 2 finds the template with an empty picture path.
    const QList<TemplateEntry> entries = TemplateStore::list(types, 2);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries[0].picture.isEmpty());
}

TEST_F(ShaperTest, SaveAsRefusesWhatItCannotSave)
{
    struct Case
    {
        std::function<void(TemplateEditor &)> prepare;
        QString message;
    };
    // The three refusals each have their own error text: nothing loaded, no type, and an alias of
    // spaces only.
    const QList<Case> cases = {
        {[](TemplateEditor &) {}, QString::fromUtf8(TemplateEditor::NoFileText)},
        {[](TemplateEditor &e) { e.fields.type = -1; }, QString::fromUtf8(TemplateEditor::NoTypeText)},
        {[](TemplateEditor &e) { e.fields.alias = u"  "_s; }, QString::fromUtf8(TemplateEditor::NoNameText)},
    };
    for (int i = 0; i < cases.size(); ++i) {
        // Each case gets a fresh editor, so the first case has no file at all.
        TemplateEditor fresh(workshop, asker);
        // The later cases load a valid template, so only the defect that prepare adds remains.
        if (i > 0) {
            ASSERT_TRUE(fresh.Load(outside + u"card.v2.htm"_s).ok());
        }
        cases[i].prepare(fresh);
        asker.shown.clear();
        EXPECT_FALSE(fresh.SaveAsCommand()) << i;
        EXPECT_EQ(asker.texts(), QStringList{cases[i].message}) << i;
        EXPECT_EQ(asker.shown.value(0).icon, AskIcon::Error);
    }
    // No save dialog was opened, and the HTML folder was never created.
    EXPECT_TRUE(asker.proposals.isEmpty());
    EXPECT_FALSE(QDir(htmlFolder()).exists());

    // A content file named like its own description would be overwritten by it.
    ASSERT_TRUE(editor->Load(outside + u"card.v2.htm"_s).ok());
    // Choosing card.ini as the content name would give a description at the same path. It is
    // refused with one message and nothing is written.
    asker.queueFile(htmlFolder() + u"card.ini"_s);
    asker.shown.clear();
    EXPECT_FALSE(editor->SaveAsCommand());
    EXPECT_EQ(asker.shown.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(htmlFolder() + u"card.ini"_s));
}

TEST_F(ShaperTest, UnsavedEditsOfAnyFieldAreAskedAboutBeforeTheyAreLost)
{
    // Each edit changes exactly one field, so each field on its own must make the editor dirty.
    const QList<std::function<void(TemplateFields &)>> edits = {
        [](TemplateFields &f) { f.picture = u"other.png"_s; },
        [](TemplateFields &f) { f.alias = u"renamed"_s; },
        [](TemplateFields &f) { f.info += u"!"_s; },
        [](TemplateFields &f) { f.author.clear(); },
        [](TemplateFields &f) { f.over = u"more notes"_s; },
        [](TemplateFields &f) { f.type = 3; },
        [](TemplateFields &f) { f.resources.removeLast(); },
    };
    writeAll(outside + u"next.htm"_s, "<HTML></HTML>");
    for (int i = 0; i < edits.size(); ++i) {
        ASSERT_TRUE(editor->Load(outside + u"card.v2.htm"_s).ok());
        // The template was just loaded, so MayClose allows closing without asking.
        ASSERT_TRUE(editor->MayClose());   // nothing edited: no question
        edits[i](editor->fields);
        ASSERT_TRUE(editor->isDirty()) << i;

        asker.shown.clear();
        asker.fileCaptions.clear();
        // Queued answers are taken one per question. Cancel abandons LoadCommand before its file
        // chooser opens and keeps the current template.
        asker.queueAnswer(AskAnswer::Cancel);
        EXPECT_FALSE(editor->LoadCommand()) << i;
        ASSERT_EQ(asker.texts(), QStringList{SaveChanges}) << i;
        EXPECT_EQ(asker.shown[0].buttons, AskButtons::YesNoCancel);
        EXPECT_EQ(asker.shown[0].icon, AskIcon::Warning);
        EXPECT_TRUE(asker.fileCaptions.isEmpty()) << i;   // no dialog after Cancel
        EXPECT_EQ(editor->TemplateFile, outside + u"card.v2.htm"_s);

        // Cancel abandons MayClose and NewCommand in the same way, and the edit stays unsaved.
        asker.queueAnswer(AskAnswer::Cancel);
        EXPECT_FALSE(editor->MayClose()) << i;
        asker.queueAnswer(AskAnswer::Cancel);
        EXPECT_FALSE(editor->NewCommand()) << i;
        EXPECT_TRUE(editor->isDirty()) << i;

        // No discards the edit, the chooser then opens, and next.htm is loaded. Its alias shows
        // that the load happened.
        asker.queueAnswer(AskAnswer::No);
        asker.queueFile(outside + u"next.htm"_s);
        EXPECT_TRUE(editor->LoadCommand()) << i;
        EXPECT_EQ(editor->fields.alias, u"next"_s) << i;
    }
    // Yes saves first: the edit reaches the description.
    ASSERT_TRUE(editor->Load(outside + u"card.v2.htm"_s).ok());
    editor->fields.info = u"Saved first"_s;
    // Yes saves before closing is allowed. The loaded template is not new, so the save goes to its
    // own description.
    asker.queueAnswer(AskAnswer::Yes);
    EXPECT_TRUE(editor->MayClose());
    EXPECT_EQ(IniFile(outside + u"card.v2.ini"_s).readString(u"TEMPLATE"_s, u"info"_s), u"Saved first"_s);
}

TEST_F(ShaperTest, FailedSaveIsReportedAndAbandonsTheCommandThatWantedIt)
{
    ASSERT_TRUE(editor->Load(outside + u"card.v2.htm"_s).ok());
    // The description's place is taken by a folder: it cannot be written.
    ASSERT_TRUE(QFile::remove(outside + u"card.v2.ini"_s));
    // A folder now stands at the description's path, so writing the description fails.
    ASSERT_TRUE(QDir().mkpath(outside + u"card.v2.ini"_s));
    editor->fields.info = u"Unsaved"_s;

    asker.queueAnswer(AskAnswer::Yes);
    // Yes leads to a save that fails, so closing is refused. The shown messages are the question
    // and then an error.
    EXPECT_FALSE(editor->MayClose());
    ASSERT_EQ(asker.shown.size(), 2);
    EXPECT_EQ(asker.shown[1].icon, AskIcon::Error);

    asker.queueAnswer(AskAnswer::Yes);
    // NewCommand is abandoned as well, and the fields and the file stay as they were.
    EXPECT_FALSE(editor->NewCommand());
    EXPECT_EQ(editor->fields.info, u"Unsaved"_s);
    EXPECT_EQ(editor->TemplateFile, outside + u"card.v2.htm"_s);
    // A direct save fails the same way.
    EXPECT_FALSE(editor->SaveCommand());
}

TEST_F(ShaperTest, AssociatedFilesAreAddedAndDeleted)
{
    ASSERT_TRUE(editor->Load(outside + u"card.v2.htm"_s).ok());
    asker.queueFile(outside + u"card.png"_s);
    // The chosen full path is appended and ResChanged is set.
    EXPECT_TRUE(editor->AddResourceCommand());
    EXPECT_EQ(editor->fields.resources.last(), outside + u"card.png"_s);
    EXPECT_TRUE(editor->ResChanged);
    // No file is queued this time, so the chooser is cancelled and the list stays at three.
    EXPECT_FALSE(editor->AddResourceCommand());   // the dialog cancelled
    EXPECT_EQ(editor->fields.resources.size(), 3);

    // Reloading clears ResChanged and restores the two loaded resources.
    ASSERT_TRUE(editor->Load(outside + u"card.v2.htm"_s).ok());
    // The indices -1 and 2 fall outside the two entries, 0 and 1, so both calls change nothing.
    editor->DeleteResource(-1);
    editor->DeleteResource(2);
    EXPECT_FALSE(editor->ResChanged);
    // Index 0 removes logo.png and sets ResChanged.
    editor->DeleteResource(0);
    EXPECT_EQ(editor->fields.resources, QStringList{u"card.css"_s});
    EXPECT_TRUE(editor->ResChanged);
}

} // namespace
