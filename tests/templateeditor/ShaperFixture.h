// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ScriptedAsker.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

class TemplateEditor;

inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

// A scripted asker that also records the folder or file each save dialog proposed and, when
// no file is queued, accepts that proposal as the user's choice.
class ProposalAsker : public ScriptedAsker
{
public:
    QString chooseSaveFile(const QString &caption, const QString &dir, const QString &filter) override;
    QStringList proposals;
    bool acceptProposal = true;
};

// The workshop's installation in the test's program folder (init/ft.ini of the shipped
// types, an empty templates/), a folder outside the store holding the "card.v2" template
// of tests/data/templateeditor/store, and the editor.
class ShaperTest : public ::testing::Test
{
protected:
    void SetUp() override;

    // The store's HTML folder, ending in '/'.
    QString htmlFolder() const;
    QByteArray bytes(const QString &path) const;

    QString workshop;
    QString outside;
    ProposalAsker asker;
    std::unique_ptr<TemplateEditor> editor;
};
