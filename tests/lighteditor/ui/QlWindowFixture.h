// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lighteditor/QlSettings.h"
#include "lighteditor/ui/TQLMainForm.h"
#include "platform/Registry.h"
#include "platform/ScriptedAsker.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A light editor window on a registry of its own, answered by a scripted asker.
class QlWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores `settings` (as a later start would find them) before the window starts.
    void storeSettings(const QlSettings &settings);
    // Starts the window with `arguments` as its command line and shows it.
    TQLMainForm &start(const QStringList &arguments = {});
    // Triggers the menu item `path` ("&HTML/Block/Paragraph"), matching captions.
    void choose(const QString &path);
    // The text with line ends as line feeds and '|' where the caret is.
    QString textWithCaret() const;
    // Sets the editor's text (line feeds become the editor's line ends) and selects all of
    // it when `select`.
    void setText(const QString &text, bool select = false);
    QString file(const QString &name) const { return m_dir + name; }

    // Also keeps the names the save dialog proposed, in order.
    class ProposalsAsker : public ScriptedAsker
    {
    public:
        QStringList saveProposals;
        QString chooseSaveFile(const QString &caption, const QString &dir, const QString &filter) override
        {
            saveProposals.append(dir);
            return ScriptedAsker::chooseSaveFile(caption, dir, filter);
        }
    };
    ProposalsAsker asker;
    std::unique_ptr<Registry> registry;
    std::unique_ptr<TQLMainForm> window;

private:
    QString m_dir;
};
