// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/search/SearchFixture.h"

#include "platform/TextFile.h"
#include "tests/support/TestSupport.h"
#include "workshop/project/klPclasses.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A page built without a file name is never written by MemorySearchHost::saveAllPages, which skips
// empty names.
MemorySearchPage::MemorySearchPage(QString text, QString fileName, int unitIndex, int rootIndex)
    : name(std::move(fileName)), unit(unitIndex), root(rootIndex), content(std::move(text))
{
}

// The range is half-open: start 2, end 5 replaces the three characters at 2, 3 and 4. The page is
// marked modified even when the new text equals the old slice.
void MemorySearchPage::replaceRange(qsizetype start, qsizetype end, const QString &text)
{
    content.replace(start, end - start, text);
    modified = true;
}

// On a read failure the status is returned and the text and modified flag stay as they were. Only
// a successful read replaces the text, clears modified and counts a reload.
Status MemorySearchPage::reloadFromFile()
{
    Result<TextFile::SiteText> file = TextFile::readSiteFile(name);
    if (!file)
        return file.status();
    content = file->text;
    modified = false;
    ++reloads;
    return {};
}

// Every call is counted in saves, and modified is cleared before the write's result is known. The
// return value is the write's ok().
bool MemorySearchPage::save()
{
    ++saves;
    modified = false;
    return TextFile::writeBytes(name, content.toUtf8()).ok();
}

// Creates the session on first use from this host and the asker, so asker must be set before the
// first call. Later calls return the same session.
ProjectSearchSession &MemorySearchHost::searchSession()
{
    if (!session) {
        EXPECT_NE(asker, nullptr) << "the test gives the host an asker first";
        session = std::make_unique<ProjectSearchSession>(*this, *asker);
    }
    return *session;
}

// The spy is attached before the search starts, so a finished signal sent at once is still caught.
// Calling searchSession() here also creates the session. A start returns true even if the
// 30-second wait runs out; that is reported only as a test failure.
bool MemorySearchHost::findAndWait(const ProjectFindRequest &request)
{
    QSignalSpy finished(&searchSession(), &ProjectSearchSession::finished);
    if (!startProjectFind(*this, *asker, request))
        return false;
    EXPECT_TRUE(finished.wait(30000));
    return true;
}

// The returned reference stays valid as more pages are added, because the vector holds unique_ptrs
// and growing it moves the pointers, not the pages.
MemorySearchPage &MemorySearchHost::addPage(std::unique_ptr<MemorySearchPage> page)
{
    pages.push_back(std::move(page));
    return *pages.back();
}

QStringList MemorySearchHost::messageTexts() const
{
    QStringList texts;
    for (const Entry &e : messages)
        texts << e.text;
    return texts;
}

// Any index outside 0..size-1, negative included, gives null, so activePage() is null when active
// is out of range.
SearchPage *MemorySearchHost::page(int index) const
{
    return index >= 0 && index < int(pages.size()) ? pages[size_t(index)].get() : nullptr;
}

// The call is counted even when saveSucceeds is false. In that case nothing is written and every
// page stays modified.
bool MemorySearchHost::saveAllPages()
{
    ++saves;
    if (!saveSucceeds)
        return false;
    for (const auto &p : pages) {
        if (p->modified && !p->name.isEmpty()) {
            EXPECT_TRUE(TextFile::writeBytes(p->name, p->content.toUtf8()).ok());
            p->modified = false;
        }
    }
    return true;
}

void MemorySearchHost::addMessage(const QString &text, int column, int rootIndex, int unitIndex, int line)
{
    // The parameters come in root, unit order, while Entry stores them as column, root, unit, line
    // in the order it declares them.
    messages.append({text, column, rootIndex, unitIndex, line});
}

// Each fixture copies the data tree into a fresh folder named by the caller, so tests never share
// files. If the load fails, a failure is recorded and loaded stays default, so project() must not
// be used.
SiteFixture::SiteFixture(const QString &name)
    : folder(TestSupport::freshDir(name))
{
    TestSupport::copyTree(TestSupport::dataFile(u"search/site"_s), folder);
    projectFile = folder + u"site.klp"_s;
    Result<ToolProject> result = loadToolProject(projectFile);
    if (!result) {
        ADD_FAILURE() << result.error().toStdString();
        return;
    }
    loaded = std::move(result).value();
}

// The model has two levels: top rows are files, and their children are findings. A finding prints
// as "path:3:8: kind: text", and the final arg call fills both %4 and %5.
QStringList MemorySearchHost::resultLines()
{
    SearchResultsModel &results = searchSession().results();
    QStringList lines;
    for (int row = 0; row < results.rowCount(); ++row) {
        const QModelIndex file = results.index(row, 0);
        for (int child = 0; child < results.rowCount(file); ++child) {
            const Finding *f = results.finding(results.index(child, 0, file));
            lines << u"%1:%2:%3: %4: %5"_s.arg(f->path).arg(f->line).arg(f->column).arg(f->kind, f->text);
        }
    }
    return lines;
}

void setFileTime(const QString &path, const QDateTime &time)
{
    QFile file(path);
    // ExistingOnly makes a missing path fail instead of creating an empty file. A failed ASSERT
    // returns only from this function.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) << path.toStdString();
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}
