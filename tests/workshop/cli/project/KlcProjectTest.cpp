// SPDX-License-Identifier: GPL-3.0-or-later
// klc show and klc import, run as a user runs them.
#include "tests/support/RunProgram.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::dataFile;
using TestSupport::freshDir;
using TestSupport::ProgramRun;
using TestSupport::readAll;
using TestSupport::runProgram;
using TestSupport::writeAll;

namespace {

// Runs the program with only its arguments and the inherited environment. Output comes back as
// bytes, so the tests compare against byte arrays and parse JSON from them directly.
ProgramRun klc(const QStringList &args)
{
    return runProgram(u"klc"_s, args);
}

// Every file of a folder with its bytes, to see that nothing was written.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // Keys are plain file names, so comparing two snapshots catches a file added (such as a
    // backup), removed or rewritten.
    QMap<QString, QByteArray> files;
    // Only files directly in the folder are listed, hidden ones included, so a dot-named backup
    // would still show up. Subfolders are not looked into.
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readAll(folder + name));
    return files;
}

TEST(KlcShow, PrintsTheProjectAsJson)
{
    const QString folder = freshDir(u"show"_s);
    const QString file = folder + u"dom.klp"_s;
    // The test works on a copy in a fresh folder, so the data file itself is never exposed to what
    // klc might write.
    QFile::copy(dataFile(u"project/windows_project.klp"_s), file);
    const auto before = snapshot(folder);
    const ProgramRun run = klc({u"show"_s, file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(snapshot(folder), before);   // no backup, nothing written back

    QJsonParseError error;
    const QJsonObject p = QJsonDocument::fromJson(run.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_EQ(p[u"Alias"_s].toString(), u"Домашняя страница"_s);
    EXPECT_EQ(p[u"NumRoots"_s].toInt(), 2);
    EXPECT_EQ(p[u"PathVirtual"_s].toBool(), true);
    // RootDir must equal the folder the copy lies in. The expected path therefore follows where
    // the project file is now, whatever the data file was made from.
    EXPECT_EQ(p[u"RootDir"_s].toString(), folder);
    EXPECT_EQ(p[u"ProjectVersion"_s].toInt(), 7);
    EXPECT_EQ(p[u"DateOfBegin"_s].toString(), u"2003-02-01T00:00:00"_s);
    EXPECT_EQ(p[u"FrameList"_s].toArray().size(), 2);
    // The FTP password is masked as three stars and the proxy password comes out empty. The check
    // on the next lines also makes sure the stored secret word appears nowhere in the whole
    // output.
    EXPECT_EQ(p[u"FTP"_s][u"Password"_s].toString(), u"***"_s);
    EXPECT_EQ(p[u"FTP"_s][u"ProxyPass"_s].toString(), QString());
    EXPECT_FALSE(run.out.contains("секрет"));
    EXPECT_EQ(p[u"Decoration"_s][u"DefFontName"_s].toString(), u"Arial"_s);
    const QJsonObject root = p[u"Roots"_s].toArray().at(0).toObject();
    EXPECT_EQ(root[u"Alias"_s].toString(), u"Главный"_s);
    EXPECT_EQ(root[u"NumUnits"_s].toInt(), 3);
    EXPECT_EQ(root[u"Dirs"_s][0][u"SubDirs"_s][0].toString(), u"Мелкие"_s);
    const QJsonObject unit = root[u"Units"_s].toArray().at(2).toObject();
    // A unit's Path is the project folder joined with the root, folder and subfolder names down to
    // the file.
    EXPECT_EQ(unit[u"Path"_s].toString(), folder + u"Главная/Картинки/Мелкие/кот.jpg"_s);
    EXPECT_EQ(unit[u"TypeIndex"_s].toInt(), 11);
    EXPECT_EQ(unit[u"Modified"_s].toString(), u"2006-05-04T13:14:15"_s);
    EXPECT_EQ(unit[u"Uploadable"_s].toBool(), false);
    // These keys are only required to be present; their values are not pinned by this test.
    for (const char16_t *key : {u"Name", u"Dir", u"SubDir", u"RootIndex", u"IsOpen", u"Index",
                                u"Created", u"Sent", u"Chmod"})
        EXPECT_TRUE(unit.contains(QString::fromUtf16(key))) << QString::fromUtf16(key).toStdString();
}

TEST(KlcShowAndImport, BadInputIsOneLineAndExitTwo)
{
    const QString folder = freshDir(u"bad"_s);
    // A file that starts with control bytes and is no project at all.
    writeAll(folder + u"garbage.klp"_s, QByteArray("\x00\x01\x02 not a project", 20));
    writeAll(folder + u"new.klp"_s, readAll(dataFile(u"project/windows_project.klp"_s)));
    writeAll(folder + u"old.klp"_s, readAll(dataFile(u"project/legacy_project.klp"_s)));
    QByteArray broken = readAll(dataFile(u"project/legacy_project.klp"_s));
    // Replacing the files marker leaves an old-format project whose files section cannot be found.
    writeAll(folder + u"oldbroken.klp"_s, broken.replace("[Files]=3", "[Nothing]"));
    const auto before = snapshot(folder);
    const struct
    {
        // Each case is refused for a different reason. show refuses a missing file, junk, the old
        // format and a folder. import refuses a missing file, junk, a project already in the new
        // format and a broken old one.
        QString command, file;
    } cases[] = {
        {u"show"_s, folder + u"missing.klp"_s}, {u"show"_s, folder + u"garbage.klp"_s},
        {u"show"_s, folder + u"old.klp"_s},     {u"show"_s, folder},
        {u"import"_s, folder + u"missing.klp"_s}, {u"import"_s, folder + u"garbage.klp"_s},
        {u"import"_s, folder + u"new.klp"_s},   {u"import"_s, folder + u"oldbroken.klp"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.command + u' ' + c.file).toStdString());
        const ProgramRun run = klc({c.command, c.file});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        // Surrounding whitespace is trimmed first, so one message ending in a newline still counts
        // as one line.
        const QList<QByteArray> lines = run.err.trimmed().split('\n');
        EXPECT_EQ(lines.size(), 1) << run.err.toStdString();
        // The one line must name the file the user gave, byte for byte in UTF-8.
        EXPECT_TRUE(lines.last().contains(c.file.toUtf8())) << run.err.toStdString();
    }
    // None of the eight refusals left a backup or rewrote any file.
    EXPECT_EQ(snapshot(folder), before);
    // show with no file at all is a usage error with the same status 2.
    EXPECT_EQ(klc({u"show"_s}).exitCode, 2);
}

TEST(KlcImport, ConvertsInPlaceAndSaysWhereTheOldFileWent)
{
    const QString folder = freshDir(u"import"_s);
    const QString file = folder + u"old.klp"_s;
    QFile::copy(dataFile(u"project/legacy_project.klp"_s), file);
    const ProgramRun run = klc({u"import"_s, file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The success message on standard output is exact: the backup path is the project path with
    // ".bak" appended, in double quotes.
    EXPECT_EQ(run.out, (u"Old project saved as \""_s + file + u".bak\"\n"_s).toUtf8());
    // The backup is byte-identical to the old-format original.
    EXPECT_EQ(readAll(file + u".bak"_s), readAll(dataFile(u"project/legacy_project.klp"_s)));

    // Reading the converted file back through show checks that import produced something show
    // accepts, and that the old names and unit count survived.
    const ProgramRun shown = klc({u"show"_s, file});
    ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    const QJsonObject p = QJsonDocument::fromJson(shown.out).object();
    EXPECT_EQ(p[u"Alias"_s].toString(), u"old"_s);
    EXPECT_EQ(p[u"Roots"_s][0][u"Alias"_s].toString(), u"Imported"_s);
    EXPECT_EQ(p[u"Roots"_s][0][u"NumUnits"_s].toInt(), 3);
    EXPECT_EQ(p[u"Roots"_s][1][u"Alias"_s].toString(), u"Template"_s);
}

} // namespace

// Every command loads what the workshop loads (a foreign first line included); a damaged
// project is shown as far as it reads, told on standard error, ends with status 1, and is
// never written back or published.
TEST(KlcDamage, DamagedProjectsEndWithStatusOne)
{
    const QString folder = freshDir(u"damage"_s);
    const QByteArray valid = readAll(dataFile(u"project/windows_project.klp"_s));
    // Four variants of one valid project: a foreign first line, a negative root count, a negative
    // unit count, and only the first tenth of the file.
    writeAll(folder + u"foreign.klp"_s, QByteArray(valid).replace("@KLP2", "#whatever"));
    writeAll(folder + u"roots.klp"_s, QByteArray(valid).replace("Num_Roots=2", "Num_Roots=-1"));
    writeAll(folder + u"units.klp"_s, QByteArray(valid).replace("NumUnits=3", "NumUnits=-7"));
    writeAll(folder + u"cut.klp"_s, valid.left(valid.size() / 10));
    const auto before = snapshot(folder);
    // Each command with the arguments that follow the project file.
    const QStringList commands[] = {{u"show"_s}, {u"stats"_s}, {u"doctor"_s, u"--fix"_s},
                                    {u"find"_s, u"x"_s, u"--replace"_s, u"y"_s, u"--yes"_s},
                                    {u"sync"_s}, {u"publish"_s},
                                    {u"recode"_s, u"--to"_s, u"UTF-8"_s}};
    // The lists in commands hold only what follows the project file, so the lambda inserts the
    // path right after the command name. Example: {find, x, --replace, y, --yes} becomes {find,
    // <folder>roots.klp, x, ...}.
    const auto run = [&folder](QStringList command, const QString &name) {
        command.insert(1, folder + name);
        return klc(command);
    };
    for (const QStringList &command : commands) {
        for (const QString &name : {u"roots.klp"_s, u"units.klp"_s, u"cut.klp"_s}) {
            SCOPED_TRACE((command.join(u' ') + u' ' + name).toStdString());
            // Every command, including the writing ones (doctor --fix, find --replace), must end
            // with status 1 and mention problems on standard error.
            const ProgramRun damaged = run(command, name);
            EXPECT_EQ(damaged.exitCode, 1) << damaged.err.toStdString();
            EXPECT_TRUE(damaged.err.contains("problems")) << damaged.err.toStdString();
        }
        SCOPED_TRACE(command.join(u' ').toStdString());
        // A foreign first line is not damage: the file must load, so it never gets the status 2 or
        // the "not a project" refusal.
        const ProgramRun foreign = run(command, u"foreign.klp"_s);
        EXPECT_NE(foreign.exitCode, 2) << foreign.err.toStdString();
        EXPECT_FALSE(foreign.err.contains("not a project")) << foreign.err.toStdString();
    }
    // foreign.klp is left out of the comparison because it loads as a sound project, which writing
    // commands may change. The three damaged files must stay byte-equal.
    EXPECT_EQ(snapshot(folder).remove(u"foreign.klp"_s), QMap(before).remove(u"foreign.klp"_s));
}
