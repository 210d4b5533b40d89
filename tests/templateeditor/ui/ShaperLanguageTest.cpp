// SPDX-License-Identifier: GPL-3.0-or-later
// The template editor shows one language, English or Russian, in its window and messages.
#include "templateeditor/TemplateEditor.h"
#include "templateeditor/ui/TemplateEditorForm.h"
#include "tests/support/LanguageWalk.h"
#include "tests/templateeditor/ShaperFixture.h"

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

class ShaperLanguageTest : public LanguageWalk<ShaperTest>
{
protected:
    // The product's name and the programming languages the file types name; the other shipped
    // type names follow the language like every text.
    QStringList names() const
    {
        return {u"Tarvo"_s, u"JavaScript"_s, u"VBScript"_s, u"Perl"_s, u"Java"_s, u"Pascal"_s};
    }
};

enum Window { MainWindow, Messages };
const char *windowName(int index)
{
    return index == MainWindow ? "MainWindow" : "Messages";
}

TEST_P(ShaperLanguageTest, ShowsOneLanguage)
{
    TemplateEditorForm form(*editor, asker);
    form.show();
    if (window() == MainWindow) {
        form.LoadFile(outside + u"card.v2.htm"_s);
        ASSERT_TRUE(asker.shown.isEmpty());
        EXPECT_EQ(foreignTexts(form, language(), names()), QStringList());
        return;
    }
    form.LoadFile(outside + u"missing.html"_s);
    ASSERT_EQ(asker.texts().size(), 1);
    EXPECT_EQ(foreignTexts(*messageBox(asker.texts().first()), language(), names()), QStringList());
    EXPECT_EQ(foreignTexts(*messageBox(QCoreApplication::translate("TemplateEditor", TemplateEditor::SaveChangesText),
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel),
                           language(), names()),
              QStringList());
}

WEBORIA_WALK_WINDOWS(ShaperLanguageTest, 2, windowName);

} // namespace
