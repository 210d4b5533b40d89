// SPDX-License-Identifier: GPL-3.0-or-later
// The project doctor, the link check and the statistics on a small site with blank, missing,
// newer and open files.
#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "tests/text/PrintQString.h"
#include "tests/workshop/search/SearchFixture.h"
#include "workshop/project/DayCount.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/LinkCheck.h"
#include "workshop/search/ProjectDoctor.h"
#include "workshop/search/ProjectStats.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the doctor's project tree. selectUnitNode answers false for any name in
// missingNodes, and deleteUnitNode records names in call order, so each test can compare the
// removals and their order as one list.
class RecordingTree : public DoctorTree
{
public:
    QStringList missingNodes;   // files without a node
    QStringList deleted;
    bool selectUnitNode(const TUnit &unit) override { return !missingNodes.contains(unit.Name); }
    void deleteUnitNode(const TUnit &unit) override { deleted << unit.Name; }
};

// Each test gets a fresh "doctor" site. main() is root 0, and names() lists its units in order.
// run() passes the scripted asker and the recording tree, so every question asked and every node
// deletion can be checked afterwards.
class DoctorTest : public ::testing::Test
{
protected:
    DoctorTest() : site(u"doctor"_s) {}
    TProjectRoot &main() { return *site.project().GetRoot(0); }
    QStringList names()
    {
        QStringList list;
        for (const auto &u : main().Units())
            list << u->Name;
        return list;
    }
    // The link check is not set here; LinkFindingsAreListedWithTheirPlace builds its own request
    // for it.
    DoctorResult run(bool blank, bool missing, bool dates, DoctorRequest::Action action)
    {
        DoctorRequest r;
        r.blankFiles = blank;
        r.missingFiles = missing;
        r.dates = dates;
        r.action = action;
        return runDoctor(site.project(), r, asker, &tree);
    }
    // "kind: file" of each finding, or the cure's line.
    static QStringList lines(const QList<SiteFinding> &findings)
    {
        QStringList all;
        // Cured findings print their cure text. All others print kind plus full path, so the
        // expectations below compare whole strings.
        for (const SiteFinding &f : findings)
            all << (f.kind == SiteFinding::Kind::Cured ? cureLine(f) : SiteFindings::kindText(f.kind) + u": "_s + f.file);
        return all;
    }
    SiteFixture site;
    ScriptedAsker asker;
    RecordingTree tree;
};

TEST_F(DoctorTest, DetectOnlyListsFindingsAndChangesNothing)
{
    // A date far in the future makes notes.txt newer on the disk than the project records.
    // about.html is then emptied while marked open, and it is absent from the expected findings.
    setFileTime(site.path(u"www/notes.txt"_s), QDateTime(QDate(2095, 1, 1), QTime(0, 0)));
    site.project().GetUnit(0, 1)->IsOpen = true;   // about.html: open in a page, never touched
    QFile::resize(site.path(u"www/about.html"_s), 0);
    const DoctorResult result = run(true, true, true, DoctorRequest::DetectOnly);
    // Four findings: missing.html is reported both as blank and as missing, so one file gives two.
    EXPECT_EQ(result.found, 4);
    const QString www = site.path(u"www/"_s);
    EXPECT_EQ(lines(result.uncured), (QStringList{u"blank file: "_s + www + u"blank.html"_s,
                                                  u"blank file: "_s + www + u"missing.html"_s,
                                                  u"missing file: "_s + www + u"missing.html"_s,
                                                  u"newer on the disk: "_s + www + u"notes.txt"_s}));
    EXPECT_EQ((std::tuple{result.uncured[3].rootIndex, result.uncured[3].unitIndex, result.uncured[3].line}),
              (std::tuple{0, 7, 0}));
    EXPECT_TRUE(result.cures.isEmpty());
    // Detecting alone leaves all 8 units, the file on disk and the Modified flag untouched, and
    // asks nothing.
    EXPECT_EQ(names().size(), 8);
    EXPECT_TRUE(QFileInfo::exists(www + u"blank.html"_s));
    EXPECT_FALSE(site.project().Modified);
    EXPECT_TRUE(asker.shown.isEmpty());
}

TEST_F(DoctorTest, AutoCureRemovesAMissingFileOnceAndDeletesBlankOnes)
{
    // Only one answer is queued: removing missing.html asks no question in AutoCure.
    asker.queueAnswer(AskAnswer::Yes);   // "Delete the blank file ... from the disk?"
    const DoctorResult result = run(true, true, false, DoctorRequest::AutoCure);
    EXPECT_EQ(result.found, 2);   // blank.html, missing.html (removed by the first check)
    EXPECT_EQ(names(), (QStringList{u"index.html"_s, u"about.html"_s, u"style.css"_s, u"item.html"_s,
                                    u"logo.png"_s, u"notes.txt"_s}));
    EXPECT_EQ(tree.deleted, (QStringList{u"blank.html"_s, u"missing.html"_s}));
    EXPECT_FALSE(QFileInfo::exists(site.path(u"www/blank.html"_s)));
    // After two units are removed, each remaining unit's Index must equal its new position, or
    // later lookups by index would hit the wrong unit.
    for (int i = 0; i < main().NumUnits(); ++i)
        EXPECT_EQ(main().unit(i)->Index, i);
    EXPECT_TRUE(site.project().Modified);
    const QString www = site.path(u"www/"_s);
    EXPECT_EQ(asker.texts(), QStringList{u"Delete the blank file "_s + www + u"blank.html from the disk?"_s});
    const QStringList cures{u"Deleted from the disk and the project: "_s + www + u"blank.html"_s,
                            u"Removed from the project: "_s + www + u"missing.html"_s};
    EXPECT_EQ(lines(result.cures), cures);
    EXPECT_TRUE(result.uncured.isEmpty());
    EXPECT_EQ(result.cures[0].unitIndex, -1);   // gone from the project
}

TEST_F(DoctorTest, AutoCureKeepsABlankFileOnDiskWhenTheQuestionIsDeclined)
{
    setFileTime(site.path(u"www/notes.txt"_s), QDateTime(QDate(2095, 1, 1), QTime(0, 0)));
    asker.queueAnswer(AskAnswer::No);
    // The missing-file check is off, yet missing.html is still removed, by the blank-file check.
    // Declining the delete only keeps blank.html on the disk; it still leaves the project.
    const DoctorResult result = run(true, false, true, DoctorRequest::AutoCure);
    const QString www = site.path(u"www/"_s);
    EXPECT_TRUE(QFileInfo::exists(www + u"blank.html"_s));
    EXPECT_FALSE(names().contains(u"blank.html"_s));
    EXPECT_EQ(lines(result.cures), (QStringList{u"Removed from the project, kept on the disk: "_s + www + u"blank.html"_s,
                                                u"Removed from the project: "_s + www + u"missing.html"_s,
                                                u"Date set from the disk: "_s + www + u"notes.txt"_s}));
}

TEST_F(DoctorTest, AskForCureFollowsTheAnswersAndTheTree)
{
    // With no node for blank.html, the tree refuses the selection. The "Yes" to deleting it then
    // ends in the error box instead of a removal.
    tree.missingNodes << u"blank.html"_s;
    asker.queueAnswer(AskAnswer::Yes);   // blank.html: no node, stays
    asker.queueAnswer(AskAnswer::Ok);    // ... as the error box tells
    asker.queueAnswer(AskAnswer::No);    // missing.html as blank: kept
    asker.queueAnswer(AskAnswer::Yes);   // missing.html as missing: removed
    const DoctorResult result = run(true, true, false, DoctorRequest::AskForCure);
    // Three findings: blank.html, and missing.html as blank. Declined there, missing.html is found
    // again as missing and removed, which counts once more.
    EXPECT_EQ(result.found, 3);
    const QString www = site.path(u"www/"_s);
    EXPECT_EQ(asker.texts(), (QStringList{u"Удалить файл "_s + www + u"blank.html"_s,
                                          u"Указанный файл не найден в проекте!"_s,
                                          u"Удалить файл "_s + www + u"missing.html"_s,
                                          u"Удалить файл "_s + www + u"missing.html"_s}));
    EXPECT_TRUE(QFileInfo::exists(www + u"blank.html"_s));
    EXPECT_TRUE(names().contains(u"blank.html"_s));
    EXPECT_FALSE(names().contains(u"missing.html"_s));
    EXPECT_TRUE(site.project().Modified);
    // What was declined or failed stays listed as found.
    EXPECT_EQ(lines(result.uncured), (QStringList{u"blank file: "_s + www + u"blank.html"_s,
                                                  u"blank file: "_s + www + u"missing.html"_s}));
    EXPECT_EQ(lines(result.cures), QStringList{u"Removed from the project: "_s + www + u"missing.html"_s});
}

TEST_F(DoctorTest, DatesFollowTheDiskOnlyWhenNewerAndPresent)
{
    TUnit &notes = *site.project().GetUnit(0, 7);
    TUnit &index = *site.project().GetUnit(0, 0);
    const QDateTime disk(QDate(2030, 5, 6), QTime(7, 8, 9));
    setFileTime(notes.Path, disk);
    // Modified is counted in days. 0.001 day is about 86 seconds older than the disk, so the date
    // is corrected.
    notes.Modified = DayCount::fromDateTime(disk) - 0.001;              // older: corrected
    setFileTime(index.Path, disk);
    // 0.00005 day is about 4 seconds, below the 0.0001-day tolerance, so index.html keeps its
    // recorded value exactly.
    index.Modified = DayCount::fromDateTime(disk) - 0.00005;            // within 0.0001 day: kept
    const double indexBefore = index.Modified;
    const DoctorResult result = run(false, false, true, DoctorRequest::AutoCure);
    EXPECT_EQ(result.found, 1);   // the missing file is no candidate
    EXPECT_NEAR(notes.Modified, DayCount::fromDateTime(disk), 1e-6);
    EXPECT_EQ(index.Modified, indexBefore);
}

TEST_F(DoctorTest, LinkFindingsAreListedWithTheirPlace)
{
    DoctorRequest r;
    r.links = true;
    r.action = DoctorRequest::AutoCure;
    QStringList heard;
    // No tree is passed because link findings cure nothing. The callback receives each entry's
    // text as it is found.
    const DoctorResult result = runDoctor(site.project(), r, asker, nullptr,
                                          [&heard](const QString &entry) { heard << entry; });
    EXPECT_EQ(result.found, 0);
    const QString index = site.path(u"www/index.html"_s);
    // Each entry reads "path:line:column: kind: link". The site's own absolute URL is checked like
    // a local link.
    const QStringList expected{
        index + u":7:41: broken link: missing-page.html"_s,
        index + u":8:36: broken link: img/gone.png"_s,
        index + u":10:33: missing anchor: /news/item.html?x=1#p"_s,   // item.html has no "p"
        index + u":10:74: broken link: http://site.example.org/news/old.html"_s,
        site.path(u"www/style.css"_s) + u":1:24: broken link: img/bg.png"_s,
        site.path(u"www/news/item.html"_s) + u":2:43: broken link: ../nowhere/"_s,
    };
    QStringList listed;
    for (const SiteFinding &f : result.findings)
        listed << SiteFindings::lineText(f);
    EXPECT_EQ(listed, expected);
    // The callback heard the same six entries, in the same order, as the result lists.
    EXPECT_EQ(heard, expected);
    ASSERT_EQ(result.findings.size(), 6);
    const SiteFinding &first = result.findings[0];
    EXPECT_EQ((std::tuple{first.line, first.column, first.rootIndex, first.unitIndex}), (std::tuple{7, 41, 0, 0}));
    EXPECT_EQ(result.findings[2].kind, SiteFinding::Kind::MissingAnchor);
    // found stays 0 while findings holds six: link findings are not counted as found, and AutoCure
    // leaves the project unmodified.
    EXPECT_FALSE(site.project().Modified);
}

TEST(LinkCheck, JudgesOnlyLinksIntoTheSite)
{
    const QString site = u"/site/"_s;
    const QStringList urls{u"http://example.org/"_s};
    const struct
    {
        QString link;
        QString target;
    } cases[] = {
        {u"a.html"_s, u"/site/www/d/a.html"_s},
        {u"../b.html#x"_s, u"/site/www/b.html"_s},
        {u"/c.html?q=1"_s, u"/site/www/c.html"_s},
        {u"my%20page.html"_s, u"/site/www/d/my page.html"_s},
        {u"HTTP://example.org/e.html"_s, u"/site/www/e.html"_s},
        {u"http://other.org/e.html"_s, QString()},
        {u"mailto:a@b.c"_s, QString()},
        {u"javascript:void(0)"_s, QString()},
        {u"#top"_s, QString()},
        {u"//cdn.example/x.js"_s, QString()},
        {u"../../../../etc/passwd"_s, QString()},
        {u"<?php echo $x ?>.html"_s, QString()},
        {u" with space.html "_s, u"/site/www/d/with space.html"_s},
        {u""_s, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LinkCheck::localTarget(c.link, u"/site/www/d/"_s, u"/site/www/"_s, urls, {site}), c.target)
            << c.link.toStdString();

}

TEST(ProjectStats, SizesAndTheirTexts)
{
    const SiteFixture site(u"stats"_s);
    // Root 1 holds cgi/script.pl, so its size is that file's size.
    EXPECT_EQ(ProjectStats::rootSize(*site.project().GetRoot(1)), QFileInfo(site.path(u"cgi/script.pl"_s)).size());
    qint64 expected = 0;
    // The expected sum leaves out blank.html and missing.html: one is empty and the other does not
    // exist.
    for (const char16_t *f : {u"www/index.html", u"www/about.html", u"www/style.css", u"www/news/item.html",
                              u"www/img/logo.png", u"www/notes.txt", u"cgi/script.pl"})
        expected += QFileInfo(site.path(QString::fromUtf16(f))).size();
    EXPECT_EQ(ProjectStats::projectSize(site.project()), expected);
    // 1536 is 1.5 × 1024, so it reads "1.5kb". 5 × 1024 × 1024 is a whole number of megabytes, so
    // it reads "5Mb" with no decimals.
    EXPECT_EQ(ProjectStats::sizeText(900), QString());   // under 1024 bytes: empty
    EXPECT_EQ(ProjectStats::sizeText(1536), u"1.5kb"_s);
    EXPECT_EQ(ProjectStats::sizeText(5 * 1024 * 1024), u"5Mb"_s);
}

} // namespace
