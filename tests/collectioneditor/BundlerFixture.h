// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "collectioneditor/PackEditor.h"
#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"
#include "tests/templateeditor/ProposalAsker.h"

#include <QDir>

#include <gtest/gtest.h>

// A fresh packages/ folder in the program folder, a work folder holding the sample
// collection, its picture strip and a file that is no bitmap, and the editor.
class BundlerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        using namespace TestSupport;
        packages = ProgramDir() + u"packages/"_s;
        QDir(packages).removeRecursively();
        QDir().mkpath(packages);
        work = freshDir(u"work"_s);
        for (const QString &file : {u"sample.kpk"_s, u"Sample.bmp"_s, u"notabitmap.bmp"_s})
            writeAll(work + file, readAll(dataFile(u"collectioneditor/"_s + file)));
    }

    QString packages;
    QString work;
    ProposalAsker asker;
    PackEditor editor{ProgramDir(), asker};
};
