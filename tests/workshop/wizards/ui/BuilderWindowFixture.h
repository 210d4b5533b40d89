// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WindowDriver.h"
#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "tests/workshop/wizards/WizardChecks.h"
#include "workshop/console/MemoryPage.h"
#include "workshop/settings/FileTypes.h"
#include "workshop/wizards/ui/BuilderDialog.h"

#include <gtest/gtest.h>

// A builder window test: a page in memory, a scripted asker, the shipped file types, and
// the four combinations of the XHTML and lower-case options.
class BuilderWindowFixture : public ::testing::Test
{
protected:
    BuilderWindowFixture()
    {
        (void)fileTypes.Load(qEnvironmentVariable("WEBORIA_SOURCE_DIR") + QStringLiteral("/data/init/ft.ini"));
    }

    BuilderCall call(TagStyle style = {})
    {
        BuilderCall c;
        c.page = &page;
        c.asker = &asker;
        c.tagStyle = style;
        c.where = {nullptr, &page};
        c.fileTypes = &fileTypes;
        c.mostCss = mostCss;
        c.copyObj = true;
        c.showSource = [this](const QString &title, const QString &text) { sources << title << text; };
        return c;
    }

    // Fresh page text with `selected` selected at its end.
    void resetPage(const QString &before = {}, const QString &selected = {})
    {
        page.setText(before + selected);
        page.select(int(before.size()), int(selected.size()));
    }

    struct Style
    {
        TagStyle tagStyle;
        const char *name;
    };
    static constexpr Style styles[] = {{{false, false}, "plain"},
                                       {{true, false}, "xhtml"},
                                       {{false, true}, "lowercase"},
                                       {{true, true}, "xhtml+lowercase"}};

    MemoryPage page;
    ScriptedAsker asker;
    TFilesOpt fileTypes;
    bool mostCss = true;
    QStringList sources;   // title, text of each source view
};
