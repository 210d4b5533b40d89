// SPDX-License-Identifier: GPL-3.0-or-later
// The collection editor shows one language, English or Russian, in its window and messages,
// also when the collection on its command line fails to load.
#include "collectioneditor/ui/BundlerStart.h"
#include "collectioneditor/ui/CollectionEditorForm.h"
#include "tests/collectioneditor/BundlerFixture.h"
#include "tests/support/LanguageWalk.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

// The product, and the name of the sample collection's first component (user data).
// Product names, and the test collection's own items (stored data, shown as stored).
const QStringList Names = {u"Tarvo"_s, u"Two"_s, u"rules"_s, u"Bold"_s, u"Centre"_s};

class BundlerLanguageTest : public LanguageWalk<BundlerFixture>
{
protected:
    void SetUp() override
    {
        LanguageWalk::SetUp();
        form = std::make_unique<CollectionEditorForm>(editor, asker);
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        QFile::remove(ProgramDir() + u"Russian.loc"_s);
        LanguageWalk::TearDown();
    }

    // A collection whose picture strip is no bitmap: it fails to load.
    QString badCollection() const
    {
        writeAll(work + u"bad.kpk"_s, "[MAINDATA]\r\nName=Bad\r\nRes=notabitmap.bmp\r\nCompCount=1\r\n"
                                      "[Comp1]\r\nShortName=x\r\n");
        return work + u"bad.kpk"_s;
    }

    QStringList foreignMessages() const
    {
        QStringList foreign;
        for (const QString &text : asker.texts())
            foreign << foreignTexts(*messageBox(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel),
                                    language(), Names);
        return foreign;
    }

    std::unique_ptr<CollectionEditorForm> form;
};

enum Window { MainWindow, Messages };
const char *windowName(int index)
{
    return index == MainWindow ? "MainWindow" : "Messages";
}

TEST_P(BundlerLanguageTest, ShowsOneLanguage)
{
    if (window() == MainWindow) {
        ASSERT_TRUE(BundlerStart::Start(*form, {work + u"sample.kpk"_s}));
        EXPECT_EQ(foreignTexts(*form, language(), Names), QStringList());
        return;
    }
    EXPECT_FALSE(BundlerStart::Start(*form, {badCollection()}));
    ASSERT_TRUE(form->LoadFile(work + u"sample.kpk"_s));
    form->CompsList->setCurrentRow(0);
    form->ShortNameEd->setText(u"changed"_s);
    asker.queueAnswer(AskAnswer::Cancel);
    form->CompsList->setCurrentRow(1);   // asks to apply the change first
    ASSERT_EQ(asker.texts().size(), 2);
    EXPECT_EQ(foreignMessages(), QStringList());
    EXPECT_EQ(foreignTexts(*messageBox(QCoreApplication::translate("PackEditor", PackEditor::SaveChangesText)),
                           language(), Names),
              QStringList());
}

WEBORIA_WALK_WINDOWS(BundlerLanguageTest, 2, windowName);

// The language file is applied even when the collection of the command line fails to load:
// the window used to stay in the texts of the code.
class BundlerFailedLoadTest : public BundlerLanguageTest
{
};
const char *commandLine(int)
{
    return "CommandLine";
}

TEST_P(BundlerFailedLoadTest, KeepsTheLanguageFile)
{
    writeAll(ProgramDir() + u"Russian.loc"_s, "[CollectionEditorForm]\r\nCollectionEditorForm.CompModBtn.Caption="
                                              "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xBD\xD1\x8F\xD1\x82\xD1\x8C\r\n");
    EXPECT_FALSE(BundlerStart::Start(*form, {badCollection()}));
    ASSERT_EQ(asker.texts().size(), 1);
    EXPECT_TRUE(asker.texts().first().contains(work + u"notabitmap.bmp"_s)) << asker.texts().first().toStdString();
    const QString caption = form->CompModBtn->text();
    EXPECT_EQ(caption, language() == UiLanguage::Russian ? u"Принять"_s : u"Modify"_s);
    EXPECT_EQ(foreignTexts(*form, language(), Names), QStringList());
    EXPECT_EQ(foreignMessages(), QStringList());
}

WEBORIA_WALK_WINDOWS(BundlerFailedLoadTest, 1, commandLine);

} // namespace
