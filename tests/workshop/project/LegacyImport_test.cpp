// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectTestSupport.h"

#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "workshop/project/prj25emu.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::dataFile;
using TestSupport::freshDir;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

// The tail of the first question. The project file's path comes right before it.
const QString OldQuestionTail = u": a file of an old version.\nConvert it to the new format?"_s;

// Everything one import run needs, kept together: the fixture's folder and file, the asker with
// its record of messages, the project and the load status.
struct Import
{
    QString folder;
    QString file;
    ScriptedAsker asker;
    std::unique_ptr<TProject> project;
    Status status;
};

// Copies the legacy fixture (optionally changed) into a fresh folder with page files in
// code page 866, and opens it as the workspace does.
std::unique_ptr<Import> importFixture(const QString &name,
                                      const std::function<void(QByteArray &)> &change = {},
                                      const QList<AskAnswer> &answers = {AskAnswer::Yes})
{
    // Allocated on the heap so that the asker's address, given to the project's environment, stays
    // valid after the run is returned.
    auto run = std::make_unique<Import>();
    run->folder = freshDir(name);
    // The file name, without its extension, is what the converted project takes as its alias.
    run->file = run->folder + u"old site.klp"_s;
    QByteArray bytes = readAll(dataFile(u"project/legacy_project.klp"_s));
    // The optional change edits the fixture's bytes before they are written, so one fixture serves
    // every broken-file case.
    if (change)
        change(bytes);
    writeAll(run->file, bytes);
    // Creates docs/a for the readme unit.
    QDir(run->folder).mkpath(u"docs/a"_s);
    // "Привет" in code page 866.
    writeAll(run->folder + u"index.htm"_s, QByteArray("<p>\x8f\xe0\xa8\xa2\xa5\xe2</p>"));
    writeAll(run->folder + u"docs/a/readme"_s, QByteArray("\x8f\xe0\xa8\xa2\xa5\xe2"));
    // Answers are queued in the order the questions will come.
    for (AskAnswer answer : answers)
        run->asker.queueAnswer(answer);
    TProjectEnvironment env;
    env.asker = &run->asker;
    // Backups are off, and importAuthor fills the author of the converted project.
    env.backups = false;
    env.importAuthor = u"Ivan Petrov"_s;
    run->project = std::make_unique<TProject>(QString(), true, QString(), QString(), QString(), env);
    // Loading detects the old format and converts it, asking through the asker as it goes.
    run->status = run->project->LoadFromFile(run->file);
    return run;
}

TEST(LegacyImport, AnOldProjectIsConvertedInPlaceAndLoaded)
{
    auto run = importFixture(u"legacy"_s);
    ASSERT_TRUE(run->status) << run->status.error().toStdString();
    // Two messages, in order: the conversion question, then the notice naming the .bak copy.
    EXPECT_EQ(run->asker.texts(),
              (QStringList{run->file + OldQuestionTail,
                           u"Old project saved as \""_s + run->file + u".bak\""_s}));
    EXPECT_EQ(run->asker.shown.first().icon, AskIcon::Warning);
    // The .bak copy is byte-identical to the fixture, and the converted file starts with the new
    // @KLP2 header.
    EXPECT_EQ(readAll(run->file + u".bak"_s), readAll(dataFile(u"project/legacy_project.klp"_s)));
    EXPECT_TRUE(readAll(run->file).startsWith("@KLP2\r\n"));

    const TProject &p = *run->project;
    EXPECT_EQ(p.Alias, u"old site"_s);
    EXPECT_EQ(p.Author, u"Ivan Petrov"_s);
    EXPECT_TRUE(p.PathVirtual);
    EXPECT_EQ(p.GetRootDir(), run->folder);
    EXPECT_EQ(p.ProjectVersion, 4);
    EXPECT_EQ(p.DateOfBegin, DayCount::fromDateTime(QDateTime(QDate(1999, 6, 15), QTime(0, 0))));
    EXPECT_EQ(p.FrameList, (QStringList{u"left"_s, u"main"_s}));
    EXPECT_EQ(p.FTP.Server, u"ftp.old.example"_s);
    EXPECT_EQ(p.FTP.Dir, u"/pub"_s);
    EXPECT_EQ(p.FTP.User, u"olduser"_s);
    EXPECT_EQ(p.FTP.Password, u"oldpass"_s);
    EXPECT_EQ(p.FTP.Account, u"acc"_s);
    EXPECT_TRUE(p.FTP.SavePass);
    EXPECT_EQ(p.FTP.Port, 2121);
    // The converted file does not contain the password text, though the loaded project still has
    // it.
    EXPECT_FALSE(readAll(run->file).contains("oldpass"));
    EXPECT_EQ(p.Decoration.BGColor, u"#FFFFEE"_s);
    // The background image becomes a path under the project folder, while the head insertion stays
    // a bare name.
    EXPECT_EQ(p.Decoration.BGImage, run->folder + u"bg.gif"_s);
    EXPECT_EQ(p.Decoration.HeadIns, u"headins.txt"_s);
    EXPECT_TRUE(p.Decoration.BodyIns.isEmpty());
    // -1 means no style sheet is chosen.
    EXPECT_EQ(p.Decoration.CSSFileID, -1);
    // Refers to the second root, which holds the templates.
    EXPECT_EQ(p.TemplateRootId, 1);

    ASSERT_EQ(p.NumRoots(), 2);
    const TProjectRoot &imported = *p.GetRoot(0);
    EXPECT_EQ(imported.Alias, u"Imported"_s);
    EXPECT_EQ(p.DirNames(0), (QStringList{u"docs"_s, u"img"_s, u"main"_s}));
    EXPECT_EQ(imported.dir(0)->SubDirs, (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(imported.dir(2)->SubDirCount(), 0);
    ASSERT_EQ(imported.NumUnits(), 3);
    EXPECT_TRUE(imported.unit(0)->IsOpen);
    EXPECT_EQ(imported.unit(0)->UnitType.TypeIndex, 0);
    EXPECT_EQ(imported.unit(1)->Dir, u"img"_s);
    EXPECT_EQ(imported.unit(1)->UnitType.TypeIndex, 11);
    EXPECT_EQ(imported.unit(2)->Path, run->folder + u"docs/a/readme"_s);
    EXPECT_EQ(imported.unit(2)->UnitType.TypeIndex, 0);   // an empty type name is HTML
    EXPECT_EQ(imported.unit(2)->Sent, DayCount::fromDateTime(QDateTime(QDate(2002, 1, 10), QTime(12, 0))));
    EXPECT_EQ(imported.unit(2)->Modified, DayCount::fromDateTime(QDateTime(QDate(2003, 3, 3), QTime(12, 0))));
    // The creation date is set 100 days before the time of the import.
    EXPECT_NEAR(imported.unit(2)->Created, DayCount::now() - 100, 0.001);

    const TProjectRoot &templates = *p.GetRoot(1);
    EXPECT_EQ(templates.Alias, u"Template"_s);
    EXPECT_EQ(templates.RootType, 4);
    EXPECT_FALSE(templates.Uploaded);
    ASSERT_EQ(templates.NumUnits(), 1);
    EXPECT_EQ(templates.unit(0)->Name, u"headins.txt"_s);
    EXPECT_FALSE(templates.unit(0)->Uploadable);
    // The head insertion fragment becomes a file in the Template folder, with CRLF line ends.
    EXPECT_EQ(readAll(run->folder + u"Template/headins.txt"_s),
              QByteArray("\r\n<meta name=\"author\" content=\"Ivan\">\r\n<link rel=\"stylesheet\" href=\"s.css\">"));

    // Code page 866 pages are now Windows-1251.
    EXPECT_EQ(readAll(run->folder + u"index.htm"_s), QByteArray("<p>\xcf\xf0\xe8\xe2\xe5\xf2</p>"));
    EXPECT_EQ(readAll(run->folder + u"docs/a/readme"_s), QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2"));
}

TEST(LegacyImport, PagesOfAWindowsProjectStayAsTheyAre)
{
    auto run = importFixture(u"legacy1251"_s, [](QByteArray &b) {
        // Declares the pages Windows-1251, so their bytes stay exactly as written.
        b.replace("[Project Files Write As]=866", "[Project Files Write As]=1251");
    });
    ASSERT_TRUE(run->status);
    EXPECT_EQ(readAll(run->folder + u"index.htm"_s), QByteArray("<p>\x8f\xe0\xa8\xa2\xa5\xe2</p>"));
}

TEST(LegacyImport, WithoutFragmentsTheTemplateRootIsEmpty)
{
    auto run = importFixture(u"legacy-nofragments"_s, [](QByteArray &b) {
        // Without the head insertion section, the template root gets no units, and the file ends
        // with its empty unit section.
        b.replace("HEAD AUTOINSERT", "HEAD NOTHING");
    });
    ASSERT_TRUE(run->status);
    EXPECT_EQ(run->project->GetRoot(1)->NumUnits(), 0);
    EXPECT_TRUE(readAll(run->file).contains("[RootUnitData1]\r\n"));
    EXPECT_TRUE(readAll(run->file).endsWith("[RootUnitData1]\r\n"));
}

// Each case states whether the load succeeds and how many messages at least come first.
TEST(LegacyImport, RefusalsAndBrokenFilesWriteNothing)
{
    const QString framesQuestion = u"Error in the frameset definition.\nTry to go on loading?"_s;
    struct Case
    {
        const char *name;
        std::function<void(QByteArray &)> change;
        QList<AskAnswer> answers;
        bool loads;
        int questions;
    } cases[] = {
        {"conversion declined", {}, {AskAnswer::No}, false, 1},
        {"no header", [](QByteArray &b) { b.replace("[Project Files Write As]", "[Something]"); }, {AskAnswer::Yes}, false, 1},
        {"no folder list", [](QByteArray &b) { b.replace("[PROJECT FOLDERS/]", "[FOLDERS]"); }, {AskAnswer::Yes}, false, 1},
        {"no file list", [](QByteArray &b) { b.replace("[Files]=3", "[NoFiles]"); }, {AskAnswer::Yes}, false, 1},
        {"file count not a number", [](QByteArray &b) { b.replace("[Files]=3", "[Files]=three"); }, {AskAnswer::Yes}, false, 1},
        {"frame count broken, abandoned", [](QByteArray &b) { b.replace("GLOBAL FRAMESET\r\n2", "GLOBAL FRAMESET\r\nzwei"); }, {AskAnswer::Yes, AskAnswer::No}, false, 2},
        {"frame count broken, continued", [](QByteArray &b) { b.replace("GLOBAL FRAMESET\r\n2", "GLOBAL FRAMESET\r\nzwei"); }, {AskAnswer::Yes, AskAnswer::Yes}, true, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto run = importFixture(QString::fromLatin1(c.name).replace(u' ', u'-'), c.change, c.answers);
        EXPECT_EQ(bool(run->status), c.loads) << run->status.error().toStdString();
        // ASSERT_GE because more messages may follow; only the first two are checked.
        ASSERT_GE(run->asker.shown.size(), c.questions);
        // A broken frame count asks a second question with the error icon. No abandons the load,
        // and Yes goes on with a single empty frame name.
        if (c.questions == 2) {
            EXPECT_EQ(run->asker.shown[1].text, framesQuestion);
            EXPECT_EQ(run->asker.shown[1].icon, AskIcon::Error);
        }
        if (c.loads) {
            EXPECT_TRUE(run->project->FrameList == QStringList{QString()});
            continue;
        }
        // When the conversion was accepted but failed, the error names the file. The error of a
        // declined conversion is not checked.
        if (c.answers.first() == AskAnswer::Yes) {
            EXPECT_TRUE(run->status.error().contains(run->file)) << run->status.error().toStdString();
        }
        // A failed import leaves no backup, keeps the old @KLP header and leaves the page bytes
        // untouched.
        EXPECT_FALSE(QFile::exists(run->file + u".bak"_s));
        EXPECT_TRUE(readAll(run->file).startsWith("@KLP\r\n"));
        EXPECT_EQ(readAll(run->folder + u"index.htm"_s), QByteArray("<p>\x8f\xe0\xa8\xa2\xa5\xe2</p>"));
    }
}

TEST(LegacyImport, OldTypeNamesMapToFileTypes)
{
    // An empty name maps to 0 like html. "HTML" maps to 17 while "html" maps to 0, so the match is
    // case-sensitive.
    const std::pair<const char16_t *, int> table[] = {
        {u"html", 0}, {u"", 0}, {u"cgi", 5}, {u"css", 1}, {u"txt", 10}, {u"img", 11}, {u"exe", 17}, {u"HTML", 17}};
    for (const auto &[name, type] : table)
        EXPECT_EQ(TOldProject::typeIndexOf(QString::fromUtf16(name)), type) << QString::fromUtf16(name).toStdString();
}

} // namespace
