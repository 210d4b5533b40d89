// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged, foreign and hostile project files.
#include "ProjectTestSupport.h"

#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ProjectTest;
using TestSupport::dataFile;
using TestSupport::freshDir;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

// The text of a small valid project: one root with one folder and two files.
QByteArray validProject()
{
    // The project is built and saved through the normal save path, so every damage case starts
    // from the exact bytes SaveToFile writes rather than from a hand-written file.
    const QString folder = freshDir(u"valid-source"_s);
    auto project = makeProject(folder);
    // The folder and both files go into root 0. The intact row of the damage table expects two
    // roots and two files there, so it counts on makeProject supplying the second root.
    TProjectRoot *root = project->GetRoot(0);
    (void)project->AddDir(std::make_unique<TDir>(u"img"_s), root);
    (void)project->AddUnit(makeUnit(*root, u"a.html"_s), root);
    (void)project->AddUnit(makeUnit(*root, u"b.gif"_s, u"img"_s), root);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void. A failed save is recorded and whatever bytes are on disk are still returned.
    EXPECT_TRUE(project->SaveToFile());
    return readAll(project->FileName);
}

// Holds what one load produces. The project's environment keeps a pointer to the asker, and load
// hands the struct out through a unique_ptr, so that address stays valid for as long as the
// project is used.
struct Loaded
{
    // Result of LoadFromFile. It converts to bool for success and carries the error() text when
    // the load fails.
    Status status;
    std::unique_ptr<TProject> project;
    // Supplies the answers queued by load and records each message the load shows, which tests
    // read back through shown and texts().
    ScriptedAsker asker;
};

// Each call writes the bytes into a folder of its own, so files from earlier calls never mix. The
// file is always named p.klp, which the failure messages are checked to contain.
std::unique_ptr<Loaded> load(const QByteArray &bytes, const QList<AskAnswer> &answers = {})
{
    // Static, so the numbering keeps growing across every test in the run: damage1, damage2 and so
    // on, one folder per call.
    static int counter = 0;
    const QString file = freshDir(u"damage%1"_s.arg(++counter)) + u"p.klp"_s;
    writeAll(file, bytes);
    // The answers are queued before the project exists, so they are ready for any question
    // LoadFromFile asks.
    auto result = std::make_unique<Loaded>();
    for (AskAnswer answer : answers)
        result->asker.queueAnswer(answer);
    TProjectEnvironment env;
    env.asker = &result->asker;
    // Built from empty strings, so what the project holds afterwards is only what LoadFromFile
    // read from the file.
    result->project = std::make_unique<TProject>(QString(), true, QString(), QString(), QString(), env);
    // The status is kept rather than asserted, because some callers expect the load to fail.
    result->status = result->project->LoadFromFile(file);
    return result;
}

// One row of the damage table: how to spoil the valid bytes and what the load must show
// afterwards. The roots, files and warnings fields are checked only when loads is true.
struct DamageCase
{
    const char *name;
    // Takes the bytes by value, so a row that calls replace edits its own copy and leaves valid
    // untouched for the next row.
    std::function<QByteArray(QByteArray)> damage;
    bool loads;
    int roots;
    int files;        // of root 0
    // Number of loadWarnings() entries, not the number of messages shown to the user.
    int warnings;
};

TEST(ProjectFileDamage, DamagedFilesLoadWhatTheyCanOrSaySo)
{
    const QByteArray valid = validProject();
    // Every damage that leaves a readable header still loads, with one warning per problem found.
    // Counts that are words, negative, huge or beyond any integer still give the real 2 roots and
    // 2 files, so the stored counts do not decide how many entries are kept. Example:
    // b.indexOf("b.gif") + 12 keeps the 5 letters of the name plus 7 bytes after it. That cuts the
    // entry mid-way, yet both files load, with 3 warnings.
    const DamageCase cases[] = {
        {"intact", [](QByteArray b) { return b; }, true, 2, 2, 0},
        {"raw part cut inside the second file", [](QByteArray b) { return b.left(b.indexOf("b.gif") + 12); }, true, 2, 2, 3},
        {"raw part cut inside the last date", [](QByteArray b) { return b.left(b.lastIndexOf(':')); }, true, 2, 2, 3},
        {"raw part missing", [](QByteArray b) { return b.left(b.indexOf("[RootDirData0]")); }, true, 2, 0, 4},
        {"file count not a number", [](QByteArray b) { return b.replace("NumUnits=2", "NumUnits=zwei"); }, true, 2, 2, 1},
        {"file count beyond any integer", [](QByteArray b) { return b.replace("NumUnits=2", "NumUnits=99999999999"); }, true, 2, 2, 1},
        {"file count too large", [](QByteArray b) { return b.replace("NumUnits=2", "NumUnits=2000000000"); }, true, 2, 2, 1},
        {"negative counts", [](QByteArray b) { return b.replace("NumUnits=2", "NumUnits=-7").replace("NumDirs=1", "NumDirs=-1"); }, true, 2, 2, 2},
        {"root count too large", [](QByteArray b) { return b.replace("Num_Roots=2", "Num_Roots=2147483647"); }, true, 2, 2, 1},
        {"root count negative", [](QByteArray b) { return b.replace("Num_Roots=2", "Num_Roots=-1"); }, true, 2, 2, 1},
        {"root count beyond any integer", [](QByteArray b) { return b.replace("Num_Roots=2", "Num_Roots=99999999999"); }, true, 2, 2, 1},
        {"root section missing", [](QByteArray b) { return b.replace("[ProjRoot1]", "[Elsewhere]"); }, true, 2, 2, 1},
        {"first line foreign", [](QByteArray b) { return b.replace("@KLP2", "#whatever"); }, true, 2, 2, 0},
        {"empty file", [](QByteArray) { return QByteArray(); }, false, 0, 0, 0},
        {"binary garbage", [](QByteArray) { return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe[", 20); }, false, 0, 0, 0},
        {"text that is no project", [](QByteArray) { return QByteArray("hello\r\n[section]\r\nkey=value\r\n"); }, false, 0, 0, 0},
    };
    for (const DamageCase &c : cases) {
        // Each failure message names the row, since all rows share one loop.
        SCOPED_TRACE(c.name);
        auto result = load(c.damage(valid));
        // A status mismatch ends the whole test, not just this row, because the checks below would
        // read a project in an unexpected state. The error text is printed so the cause shows.
        ASSERT_EQ(bool(result->status), c.loads) << result->status.error().toStdString();
        if (!c.loads) {
            // A refused file must name itself in the error, so the user knows which file could not
            // be read.
            EXPECT_TRUE(result->status.error().contains(u"p.klp"_s)) << result->status.error().toStdString();
            continue;
        }
        const TProject &p = *result->project;
        ASSERT_EQ(p.NumRoots(), c.roots);
        EXPECT_EQ(p.GetRoot(0)->NumUnits(), c.files);
        EXPECT_EQ(p.loadWarnings().size(), c.warnings) << p.loadWarnings().join(u'\n').toStdString();
        // Each unit's Index must equal its place in its root, even after a damaged load, so
        // indexes run 0 to NumUnits() - 1 without gaps.
        for (const auto &root : p.Roots()) {
            for (int i = 0; i < root->NumUnits(); ++i)
                EXPECT_EQ(root->unit(i)->Index, i);
        }
    }
}

// A file cut short before its roots would load as an empty project: it says so.
TEST(ProjectFileDamage, FileCutBeforeItsRootsIsReported)
{
    const QByteArray valid = validProject();
    // Cutting just before Num_Roots keeps the header only. The load succeeds with zero roots, but
    // it records one warning and shows one message naming the file, so an empty project is not
    // taken for a whole one.
    auto result = load(valid.left(valid.indexOf("Num_Roots")));
    ASSERT_TRUE(result->status) << result->status.error().toStdString();
    EXPECT_EQ(result->project->NumRoots(), 0);
    ASSERT_EQ(result->project->loadWarnings().size(), 1);
    EXPECT_TRUE(result->project->loadWarnings().first().contains(u"cut short"_s));
    ASSERT_EQ(result->asker.shown.size(), 1);
    EXPECT_TRUE(result->asker.shown.first().text.contains(u"p.klp"_s));
}

// The first two rows change the generator name yet load without a question. An unrelated name, and
// a version above or below the saved one, each ask exactly once. Answering No stops the load.
TEST(ProjectFileDamage, ForeignGeneratorsAndVersionsAsk)
{
    const QByteArray valid = validProject();
    // The questions name the file: %1 stands for it.
    const QString unknown = u"The file %1 was made by an unknown program.\nTry to load it?"_s;
    const QString version = u"The file %1 was made by another version of the program.\nTry to load it?"_s;
    // from is replaced by to in the valid bytes, and answers feed the asker. asked lists the
    // expected question texts, with %1 filled in below.
    struct Case
    {
        QByteArray from, to;
        QList<AskAnswer> answers;
        bool loads;
        QStringList asked;
    } cases[] = {
        {"Generator_Name=Tarvo Pagekiln", "Generator_Name=My Pagekiln 2", {}, true, {}},
        {"Generator_Name=Tarvo Pagekiln", "Generator_Name=Tarvo", {}, true, {}},
        {"Generator_Name=Tarvo Pagekiln", "Generator_Name=Other", {AskAnswer::No}, false, {unknown}},
        {"Generator_Name=Tarvo Pagekiln", "Generator_Name=Other", {AskAnswer::Yes}, true, {unknown}},
        {"Generator_Version=3", "Generator_Version=4", {AskAnswer::No}, false, {version}},
        {"Generator_Version=3", "Generator_Version=2", {AskAnswer::Yes}, true, {version}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.to.toStdString());
        // A fresh copy for each row, because replace edits bytes in place.
        QByteArray bytes = valid;
        auto result = load(bytes.replace(c.from, c.to), c.answers);
        EXPECT_EQ(bool(result->status), c.loads);
        QStringList asked;
        // %1 is filled with the FileName the project ended up with, so the expected questions name
        // the same path the loader used.
        for (const QString &question : c.asked)
            asked << question.arg(result->project->FileName);
        EXPECT_EQ(result->asker.texts(), asked);
        // Every question is shown as a warning with Yes and No buttons.
        for (const ScriptedAsker::Message &m : result->asker.shown) {
            EXPECT_EQ(m.icon, AskIcon::Warning);
            EXPECT_EQ(m.buttons, AskButtons::YesNo);
        }
        if (!c.loads) {
            EXPECT_TRUE(result->status.error().isEmpty());   // declined: nothing more to say
        }
    }
}

TEST(ProjectFileDamage, NamesThatLeaveTheirFolderAreReportedAndKeptOffTheDisk)
{
    QByteArray bytes = validProject();
    // Root 0's second file entry, b.gif in img, gets a name that climbs out of its folder.
    bytes.replace("\r\nb.gif\r\nimg\r\n", "\r\n../../etc/passwd\r\nimg\r\n");
    // The first folder of root 0, img, gets a backslash name that leaves the root.
    bytes.replace("[RootDirData0]\r\nimg\r\n", "[RootDirData0]\r\n..\\up\r\n");
    // Root 1's folder becomes an absolute path outside the project.
    bytes.replace("RootDir=tpl", "RootDir=/etc");
    auto result = load(bytes);
    ASSERT_TRUE(result->status) << result->status.error().toStdString();
    const TProject &p = *result->project;
    // Three refused names give three warnings, but the user sees a single message, which quotes
    // the unit's name.
    EXPECT_EQ(p.loadWarnings().size(), 3) << p.loadWarnings().join(u'\n').toStdString();
    ASSERT_EQ(result->asker.shown.size(), 1);   // one message tells the user
    EXPECT_EQ(result->asker.shown[0].icon, AskIcon::Warning);
    EXPECT_TRUE(result->asker.shown[0].text.contains(u"../../etc/passwd"_s));
    // Each refused entry is flagged. The unit and root get no path on disk, and the unit cannot be
    // uploaded, while the untouched a.html stays accepted.
    EXPECT_TRUE(p.GetDir(0, 0)->NameRefused);
    const TUnit *hostile = p.GetUnit(0, 1);
    EXPECT_TRUE(hostile->NameRefused);
    EXPECT_TRUE(hostile->Path.isEmpty());
    EXPECT_FALSE(hostile->Uploadable);
    EXPECT_FALSE(p.GetUnit(0, 0)->NameRefused);
    EXPECT_TRUE(p.GetRoot(1)->NameRefused);
    EXPECT_TRUE(p.GetRoot(1)->LocalPath.isEmpty());
    // What is refused still round-trips, so saving does not lose the entry.
    const QString again = freshDir(u"hostile-save"_s) + u"h.klp"_s;
    ASSERT_TRUE(result->project->SaveToFile(again));
    // The stored name is written back exactly as read, in its original place before img.
    EXPECT_TRUE(readAll(again).contains("\r\n../../etc/passwd\r\nimg\r\n"));
}

// Every field of every folder and file, for comparing two loads.
QStringList contents(const TProject &p)
{
    QStringList out;
    for (const auto &root : p.Roots()) {
        // A folder gives one line, name|subfolders. Each unit gives one line of its fields joined
        // with |, so two loads compare as plain string lists.
        for (const auto &dir : root->Dirs())
            out << dir->Name + u'|' + dir->SubDirs.join(u',');
        for (const auto &u : root->Units())
            out << QStringList{u->Name, u->Dir, u->SubDir, u->Path, u->Chmod,
                               QString::number(u->Created), QString::number(u->Modified),
                               QString::number(u->Sent), QString::number(u->UnitType.TypeIndex),
                               QString::number(u->Uploadable), QString::number(u->IsOpen)}
                       .join(u'|');
    }
    return out;
}

// The file's CR LF line ends made LF, lone CR and CR LF in turn, the last one dropped. (A lone
// CR is never followed by an LF here: that pair reads as one CR LF.)
QByteArray withMixedLineEnds(const QByteArray &bytes)
{
    // chopped(2) drops the final CR LF before splitting, so the last line gets no line end.
    // Splitting on LF leaves each line's CR, which is stripped below.
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    const char *const ends[] = {"\r\n", "\n", "\r"};
    QByteArray mixed;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            mixed += ends[i % 3];
        // A copy, because lines is const and replace edits in place.
        mixed += QByteArray(lines[i]).replace('\r', "");
    }
    return mixed;
}

TEST(ProjectFileDamage, MixedLineEndsAndNoFinalOneReadTheSameProject)
{
    const QString folder = freshDir(u"mixed-source"_s);
    auto project = makeProject(folder);
    TProjectRoot *root = project->GetRoot(0);
    auto dir = std::make_unique<TDir>(u"img"_s);
    // Two subfolders, so the folder line and the unit's SubDir both carry real data.
    dir->SubDirs = {u"small"_s, u"big"_s};
    (void)project->AddDir(std::move(dir), root);
    (void)project->AddUnit(makeUnit(*root, u"a.html"_s), root);
    auto unit = makeUnit(*root, u"b.gif"_s, u"img"_s, u"small"_s);
    unit->Chmod = u"644"_s;
    // Fields set away from their defaults, so a field lost by the mixed-end reading would show in
    // contents().
    unit->UnitType.TypeIndex = 7;
    unit->Created = 45000.5;
    (void)project->AddUnit(std::move(unit), root);
    (void)project->AddUnit(makeUnit(*root, u"c.gif"_s, u"img"_s, u"small"_s), root);
    ASSERT_TRUE(project->SaveToFile());
    const QByteArray saved = readAll(project->FileName);
    // withMixedLineEnds assumes a final CR LF, which it chops off.
    ASSERT_TRUE(saved.endsWith("\r\n"));

    auto intact = load(saved);
    auto mixed = load(withMixedLineEnds(saved));
    ASSERT_TRUE(intact->status);
    ASSERT_TRUE(mixed->status) << mixed->status.error().toStdString();
    // Mixed line ends are read silently, with no warning.
    EXPECT_EQ(mixed->project->loadWarnings(), QStringList());
    EXPECT_EQ(contents(*mixed->project), contents(*intact->project));
    // One folder line plus three unit lines.
    EXPECT_EQ(contents(*intact->project).size(), 4);
    // A unit's Path joins the project folder, root 0's folder www, the folder and the subfolder.
    EXPECT_EQ(intact->project->GetUnit(0, 1)->Path, folder + u"www/img/small/b.gif"_s);
}

TEST(ProjectFileDamage, LowerCaseTrueDoesNotOpenAFile)
{
    QByteArray bytes = validProject();
    // a.html's entry is found by its name and the two empty lines after it, and its upper-case
    // FALSE becomes lower-case true.
    bytes.replace("\r\na.html\r\n\r\n\r\nFALSE\r\n", "\r\na.html\r\n\r\n\r\ntrue\r\n");
    auto result = load(bytes);
    ASSERT_TRUE(result->status);
    // Only the exact upper-case spelling sets IsOpen, so the lower-case value leaves the unit
    // closed.
    EXPECT_FALSE(result->project->GetUnit(0, 0)->IsOpen);
}

TEST(ProjectFileDamage, EmptyFrameListReloadsAsOneEmptyName)
{
    auto result = load(validProject());
    ASSERT_TRUE(result->status);
    // validProject sets no FrameList. After a load the list holds one empty name, not zero names.
    EXPECT_EQ(result->project->FrameList, QStringList{QString()});
}

} // namespace
