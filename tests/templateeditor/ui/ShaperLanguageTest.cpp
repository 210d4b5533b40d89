// SPDX-License-Identifier: GPL-3.0-or-later
// The template editor shows one language, English or Russian, in its window and messages.
#include "templateeditor/TemplateEditor.h"
#include "templateeditor/ui/TemplateEditorForm.h"
#include "tests/support/LanguageWalk.h"
#include "tests/templateeditor/ShaperFixture.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

class ShaperLanguageTest : public LanguageWalk<ShaperTest>
{
protected:
    // The product, and the words of the file types the workshop's table names (user data).
    QStringList names() const
    {
        QStringList words{u"Tarvo"_s};
        for (const TFileType &type : editor->types().Types)
            words << type.Name.split(QRegularExpression(u"\\W+"_s), Qt::SkipEmptyParts);
        return words;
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
