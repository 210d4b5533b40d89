// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShaperFixture.h"

#include "platform/ProgramDir.h"
#include "templateeditor/TemplateEditor.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

void ShaperTest::SetUp()
{
    workshop = ProgramDir();
    // The program folder is shared by every test in the binary, so the template store is emptied
    // here to start each test empty.
    QDir(workshop + u"templates"_s).removeRecursively();
    QDir().mkpath(workshop + u"init"_s);
    TestSupport::writeAll(workshop + u"init/ft.ini"_s,
                          TestSupport::readAll(TestSupport::dataFile(u"templateeditor/ft.ini"_s)));
    outside = TestSupport::freshDir(u"outside"_s);
    const QDir store(TestSupport::dataFile(u"templateeditor/store"_s));
    // Only the store's top-level files are copied, not its subfolders.
    for (const QString &file : store.entryList(QDir::Files))
        TestSupport::writeAll(outside + file, TestSupport::readAll(store.filePath(file)));
    editor = std::make_unique<TemplateEditor>(workshop, asker);
}

QString ShaperTest::htmlFolder() const
{
    return workshop + u"templates/HTML/"_s;
}

QByteArray ShaperTest::bytes(const QString &path) const
{
    return TestSupport::readAll(path);
}
