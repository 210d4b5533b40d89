// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's test fixture: a fresh machine per test, a sample project, start-up
// with the modal windows answered, and a watcher for the dialogs commands open.

#include "workshop/project/klPclasses.h"
#include "workshop/workspace/ui/TMainForm.h"

#include "platform/ProgramDir.h"
#include "platform/ScriptedSaveFilesAsker.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace MainFormFixture {

using namespace Qt::StringLiterals;
using namespace TestSupport;

inline const QString OneProject = u"A project is already loaded.\nMore than one project cannot be loaded\nat a time."_s;

// A project file in `folder` with one root "www" holding index.html.
inline QString makeProjectFile(const QString &folder, const QString &name = u"site.klp"_s)
{
    writeAll(folder + u"www/index.html"_s, "<p>home</p>\r\n");
    TProject project(u"Site"_s, false, u"http://site.example"_s, folder + name, u"Ann"_s);
    project.SetRootDir(folder);
    auto root = std::make_unique<TProjectRoot>();
    root->Alias = u"Main"_s;
    root->RootDir = u"www"_s;
    EXPECT_TRUE(project.AddRoot(std::move(root), true));
    TProjectRoot *www = project.GetRoot(0);
    auto unit = std::make_unique<TUnit>();
    unit->Name = u"index.html"_s;
    unit->RootIndex = www->RootID;
    unit->Path = folder + u"www/index.html"_s;
    EXPECT_TRUE(project.AddUnit(std::move(unit), www));
    EXPECT_TRUE(project.SaveToFile());
    return folder + name;
}

// Runs the window's start-up; `onModal` answers each modal window it shows.
inline void start(TMainForm &form, const QStringList &commandLine,
                  std::function<void(QWidget *)> onModal = {})
{
    form.setCommandLine(commandLine);
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (onModal)
                onModal(modal);
            else
                modal->close();
        }
    });
    watcher.start(20);
    QSignalSpy finished(&form, &TMainForm::startupFinished);
    form.show();
    ASSERT_TRUE(finished.wait(10000));
}

inline void closeForm(TMainForm &form)
{
    form.close();
    QApplication::processEvents();
}

// Every test starts as on a fresh machine: its own settings store, profile and data.
class MainFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "WEBORIA_PROGRAM_DIR"})
            qputenv(name, freshDir(QString::fromLatin1(name)).toLocal8Bit());
        // The collections an installation ships, for the palette.
        const QString source = qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/packages/"_s;
        QDir().mkpath(ProgramDirFile(u"packages"_s));
        for (const QString &name : QDir(source).entryList(QDir::Files))
            QFile::copy(source + name, ProgramDirFile(u"packages/"_s + name));
    }
    ScriptedSaveFilesAsker asker;
};

// Answers every modal window that opens while it lives: records its objectName, then
// runs `answer` on it (by default rejects it).
class ModalWatcher
{
public:
    explicit ModalWatcher(std::function<void(QWidget *)> answer = {}) : m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == m_last)
                return;
            m_last = modal;
            seen.append(modal->objectName());
            if (m_answer)
                m_answer(modal);
            else if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
            m_last = nullptr;
        });
        m_timer.start(20);
    }
    QStringList seen;

private:
    QTimer m_timer;
    std::function<void(QWidget *)> m_answer;
    QWidget *m_last = nullptr;
};

} // namespace MainFormFixture
