// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleProject.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SampleProject {

// Copies every file under the test data site into a fresh folder named after the caller's name,
// keeping their relative paths. The fresh folder is joined directly with each relative path, so it
// must end in '/'.
QString copySite(const QString &name)
{
    const QString source = TestSupport::dataFile(u"projecttree/site"_s);
    const QString target = TestSupport::freshDir(name);
    // Only files are listed, so empty directories in the data folder are not copied.
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString copy = target + QDir(source).relativeFilePath(file);
        // Parent folders are made first because QFile::copy does not create them.
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(file, copy);
        // Owner read and write are set so tests can rewrite and delete the copies, whatever
        // permissions the data files had.
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }
    return target;
}

std::unique_ptr<TProject> load(const QString &folder, TProjectObserver *observer)
{
    TProjectEnvironment environment;
    environment.observer = observer;
    environment.backups = false;
    const QString file = folder + u"sample.klp"_s;
    auto project = std::make_unique<TProject>(QString(), false, QString(), file, QString(), environment);
    const Status loaded = project->LoadFromFile(file);
    // EXPECT is used rather than ASSERT, since gtest's ASSERT macros work only in functions
    // returning void. A failed load is reported, and the project is still returned.
    EXPECT_TRUE(loaded.ok()) << loaded.error().toStdString();
    return project;
}

QString incoming(const QString &name)
{
    return TestSupport::dataFile(u"projecttree/incoming/"_s + name);
}

} // namespace SampleProject

bool RecordingHost::closePage(const QString &path)
{
    events << u"close "_s + path;
    // With pagesClose false the page refuses to close: it stays in openPages and false is
    // returned, but the attempt is still recorded.
    if (pagesClose)
        openPages.remove(path);
    return pagesClose;
}

bool RecordingHost::openPage(TUnit &unit)
{
    events << u"open "_s + unit.Path;
    openPages.insert(unit.Path);
    return true;
}

void RecordingHost::unitAdded(TUnit &unit) { events << u"unit added "_s + unit.Name; }
void RecordingHost::unitChanged(TUnit &unit) { events << u"unit changed "_s + unit.Name; }
void RecordingHost::unitRemoved(TUnit &unit) { events << u"unit removed "_s + unit.Name; }
void RecordingHost::dirAdded(TProjectRoot &, TDir &dir) { events << u"dir added "_s + dir.Name; }
void RecordingHost::subDirAdded(TProjectRoot &, TDir &dir, const QString &subDir)
{
    events << u"subdir added "_s + dir.Name + u'/' + subDir;
}
void RecordingHost::dirRemoved(TProjectRoot &, TDir &dir) { events << u"dir removed "_s + dir.Name; }
void RecordingHost::subDirRemoved(TProjectRoot &, TDir &dir, const QString &subDir)
{
    events << u"subdir removed "_s + dir.Name + u'/' + subDir;
}
void RecordingHost::rootRemoved(TProjectRoot &root) { events << u"root removed "_s + root.Alias; }

QStringList unitList(const TProject &project)
{
    QStringList lines;
    for (const auto &root : project.Roots()) {
        for (const auto &unit : root->Units()) {
            QStringList parts;
            // Empty folder and sub-folder parts are skipped, so a file at the top of a root prints
            // as Main:index.html.
            for (const QString &part : {unit->Dir, unit->SubDir, unit->Name}) {
                if (!part.isEmpty())
                    parts << part;
            }
            lines << root->Alias + u':' + parts.join(u'/');
        }
    }
    return lines;
}
