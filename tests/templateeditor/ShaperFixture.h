// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/templateeditor/ProposalAsker.h"
#include "tests/text/PrintQString.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

class TemplateEditor;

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
