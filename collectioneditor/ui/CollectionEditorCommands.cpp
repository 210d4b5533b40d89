// SPDX-License-Identifier: GPL-3.0-or-later
// The collection editor window's commands and how it shows the collection.
#include "collectioneditor/PackEditor.h"
#include "collectioneditor/ui/CollectionEditorForm.h"
#include "collectioneditor/ui/HotKeyEdit.h"
#include "platform/Asker.h"
#include "workshop/collections/ui/BuiltInPictures.h"
#include "workshop/collections/ui/StripPictures.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Lists the collection and shows the selected component. The list, the fields and the editor's
// components are linked by m_shownRow, the row whose values are on screen. Every command first
// settles edits to that row that have not been applied, and only then changes the editor. After
// each command it refills the list and updates the title. Macros are converted between the memo's
// line feeds and the stored CR LF on both the way in and the way out.
constexpr int LowestPicture = -2;
// Before any collection is loaded, the picture spin box stops at this number.
constexpr int PicturesBeforeLoad = 20;

// The memo shows line feeds; macros keep CR LF.
QString memoText(const QString &macro)
{
    return QString(macro).replace(u"\r\n"_s, u"\n"_s);
}

QString macroText(const QString &memo)
{
    return QString(memo).replace(u"\n"_s, u"\r\n"_s);
}

} // namespace

// The picture range is set before fillList shows a component, so the component's picture number is
// not clamped to the previous range.
void CollectionEditorForm::showCollection()
{
    const ::PackFile &pack = m_editor.Pack;
    FilenameEd->setText(pack.Res.value_or(QString()));
    AliasEd->setText(pack.Name);
    DescrEd->setText(pack.Description);
    NotesEd->setText(pack.Info);
    // Each field is scrolled back to its start so long paths show their beginning.
    for (QLineEdit *edit : {FilenameEd, AliasEd, DescrEd, NotesEd})
        edit->setCursorPosition(0);
    ImgSpn->setRange(LowestPicture, m_editor.Loaded
                                        ? PackEditor::FirstBuiltInPicture + PackEditor::BuiltInPictureCount
                                        : PicturesBeforeLoad);
    showStrip();
    fillList(0);
    updateTitle();
}

void CollectionEditorForm::showStrip()
{
    m_strip = m_editor.StripFile.isEmpty() ? QList<QImage>() : StripPictures::load(m_editor.StripFile);
    // A button shows a picture only when both the read images and the editor's counted pictures
    // reach its index; the others are blanked and disabled.
    for (int i = 0; i < ExTool.size(); ++i) {
        const bool shown = i < m_strip.size() && i < m_editor.StripCount;
        ExTool[i]->setIcon(shown ? QIcon(QPixmap::fromImage(m_strip[i])) : QIcon());
        ExTool[i]->setEnabled(shown);
    }
}

// Refills the list with signals blocked, so clearing and adding rows do not reach componentChosen
// with the wrong row; the component is shown once afterwards. A select past the end picks the last
// row (5 with 3 rows gives 2), and an empty list gives -1.
void CollectionEditorForm::fillList(int select)
{
    {
        const QSignalBlocker blocker(CompsList);
        CompsList->clear();
        for (const PackComponent &component : m_editor.Pack.components)
            CompsList->addItem(PackEditor::ListLine(component));
        if (select >= CompsList->count())
            select = CompsList->count() - 1;
        CompsList->setCurrentRow(select);
    }
    showComponent(CompsList->currentRow());
}

// Shows the component at row, or a new component's values when row is outside the list, and
// records the row for settleComponentEdits and CompModBtnClick; Modify is enabled only for a real
// row.
void CollectionEditorForm::showComponent(int row)
{
    const bool selected = row >= 0 && row < m_editor.Pack.components.size();
    m_shownRow = selected ? row : -1;
    const PackComponent component = selected ? m_editor.Pack.components[row] : PackEditor::NewComponent();
    HotKeyEd->setHotKey(component.HotKey);
    ShortNameEd->setText(component.ShortName);
    LongNameEd->setText(component.LongName);
    MacroMemo->setPlainText(memoText(component.Macro));
    CaptionEd->setText(component.Caption);
    ImgSpn->setValue(component.PictureIndex);
    // The spin box may have clamped the number to its range, so the picture follows the value it
    // actually holds.
    showPicture(ImgSpn->value());
    if (!component.TrueButton)
        SeparatorChk->setChecked(true);
    else if (component.MenuEnabled)
        DefaultChk->setChecked(true);
    else
        ButtonOnlyChk->setChecked(true);
    CompModBtn->setEnabled(selected);
}

// On Cancel the list returns to the shown row with signals blocked, so this handler is not entered
// again.
void CollectionEditorForm::componentChosen(int row)
{
    if (!settleComponentEdits()) {
        const QSignalBlocker blocker(CompsList);
        CompsList->setCurrentRow(m_shownRow);
        return;
    }
    showComponent(row);
}

PackComponent CollectionEditorForm::shownComponent() const
{
    PackComponent edited;
    edited.HotKey = HotKeyEd->hotKey();
    edited.ShortName = ShortNameEd->text();
    edited.LongName = LongNameEd->text();
    edited.Macro = macroText(MacroMemo->toPlainText());
    edited.Caption = CaptionEd->text();
    edited.PictureIndex = ImgSpn->value();
    edited.MenuEnabled = !ButtonOnlyChk->isChecked();
    edited.TrueButton = !SeparatorChk->isChecked();
    return edited;
}

// For a separator only its kind and short name are compared, matching what Load keeps. The macro
// goes through the same memo round trip, so a stored "a\nb" and the unchanged memo both become
// "a\r\nb" and compare equal.
bool CollectionEditorForm::settleComponentEdits()
{
    if (m_shownRow < 0 || m_shownRow >= m_editor.Pack.components.size())
        return true;
    const PackComponent shown = shownComponent();
    const PackComponent &stored = m_editor.Pack.components[m_shownRow];
    const bool same = shown.TrueButton == stored.TrueButton && shown.ShortName == stored.ShortName
                      && (!stored.TrueButton
                          || (shown.HotKey == stored.HotKey && shown.LongName == stored.LongName
                              && shown.Macro == macroText(memoText(stored.Macro))
                              && shown.Caption == stored.Caption
                              && shown.PictureIndex == stored.PictureIndex
                              && shown.MenuEnabled == stored.MenuEnabled));
    if (same)
        return true;
    const QString question =
        tr("The component \"%1\" has changes that are not applied yet.\nApply them?")
            .arg(PackEditor::ListLine(stored));
    switch (m_asker.ask(AskIcon::Warning, question, AskButtons::YesNoCancel)) {
    case AskAnswer::Yes:
        CompModBtnClick();
        return true;
    case AskAnswer::No:
        // No shows the stored values again, so the discarded edits leave the screen.
        showComponent(m_shownRow);
        return true;
    default:
        return false;
    }
}

// Numbers inside the loaded strip show that strip picture, and numbers from FirstBuiltInPicture on
// show a built-in one (66 shows built-in picture 2); any other number, such as -1, hides the
// image.
void CollectionEditorForm::showPicture(int index)
{
    QImage picture;
    if (index >= 0 && index < m_editor.StripCount && index < m_strip.size())
        picture = m_strip[index];
    else if (index >= PackEditor::FirstBuiltInPicture
             && index < PackEditor::FirstBuiltInPicture + PackEditor::BuiltInPictureCount)
        picture = BuiltInPictures::picture(index - PackEditor::FirstBuiltInPicture);
    CompImage->setVisible(!picture.isNull());
    if (!picture.isNull())
        CompImage->setPixmap(QPixmap::fromImage(picture.scaled(40, 40)));
}

void CollectionEditorForm::headerEdited()
{
    m_editor.SetHeader(AliasEd->text(), FilenameEd->text(), NotesEd->text(), DescrEd->text());
    updateTitle();
}

void CollectionEditorForm::updateTitle()
{
    // Builds the caption, then " - " and the file, then " *" while modified, e.g. "… - a.kpk *".
    QString title = caption();
    if (!m_editor.PackFile.isEmpty())
        title += u" - "_s + m_editor.PackFile;
    if (m_editor.Modified)
        title += u" *"_s;
    setWindowTitle(title);
}

// The collection is shown even after a failed load, because Load has then left the editor empty.
bool CollectionEditorForm::LoadFile(const QString &file)
{
    const Status loaded = m_editor.Load(file);
    if (!loaded)
        m_asker.error(loaded.error());
    showCollection();
    return loaded.ok();
}

void CollectionEditorForm::LoadBtnClick()
{
    if (!settleComponentEdits())
        return;
    // A failed load leaves the editor empty; a cancelled one leaves everything as it was.
    if (m_editor.LoadCommand() || m_editor.PackFile.isEmpty())
        showCollection();
    updateTitle();
}

void CollectionEditorForm::NewBtnClick()
{
    if (!settleComponentEdits())
        return;
    if (m_editor.NewCommand()) {
        showCollection();
        ShortNameEd->setFocus();
    }
    updateTitle();
}

void CollectionEditorForm::SaveBtnClick()
{
    if (!settleComponentEdits())
        return;
    // A failed save has told the user; the window shows the collection still unsaved.
    (void)m_editor.SaveCommand();
    updateTitle();
}

void CollectionEditorForm::SaveAsBtnClick()
{
    if (!settleComponentEdits())
        return;
    (void)m_editor.SaveAsCommand();
    updateTitle();
}

void CollectionEditorForm::AddCompBtnClick()
{
    if (!settleComponentEdits())
        return;
    // The new component's index selects its row, and fillList shows it ready for typing.
    fillList(m_editor.AddComponent());
    ShortNameEd->setFocus();
    updateTitle();
}

void CollectionEditorForm::DelCompBtnClick()
{
    if (!settleComponentEdits())
        return;
    // The removed index is selected again; when the last row was removed, fillList moves the
    // selection to the new last row.
    const int row = CompsList->currentRow();
    if (row < 0)
        return;
    m_editor.RemoveComponent(row);
    fillList(row);
    updateTitle();
}

void CollectionEditorForm::CompUpBtnClick()
{
    if (!settleComponentEdits())
        return;
    const int row = CompsList->currentRow();
    // The selection follows the moved component; at the top or bottom nothing moves and the list
    // is not refilled.
    if (m_editor.MoveComponent(row, -1))
        fillList(row - 1);
    updateTitle();
}

void CollectionEditorForm::CompDownBtnClick()
{
    if (!settleComponentEdits())
        return;
    const int row = CompsList->currentRow();
    if (m_editor.MoveComponent(row, +1))
        fillList(row + 1);
    updateTitle();
}

void CollectionEditorForm::CompModBtnClick()
{
    const int row = m_shownRow;   // the list may already point at the next row
    if (row < 0)
        return;
    m_editor.ModifyComponent(row, shownComponent());
    // Only this row's text is replaced, so the list's selection and signals are untouched.
    CompsList->item(row)->setText(PackEditor::ListLine(m_editor.Pack.components[row]));
    updateTitle();
}

void CollectionEditorForm::FilenameBtnClick()
{
    const QString current = FilenameEd->text();
    // The dialog starts in the resource field's folder when it holds a path, otherwise in the
    // collection's folder.
    const QString folder = current.contains(u'/') ? QFileInfo(current).absolutePath()
                                                  : QFileInfo(m_editor.PackFile).absolutePath();
    const QString file = m_asker.chooseOpenFile(tr("Resource file"), folder, tr("Windows images (BMP) (*.bmp)"));
    if (file.isEmpty())
        return;
    FilenameEd->setText(file);
    // The path enters the header before the question, so answering No still keeps it as the
    // resource file.
    headerEdited();
    if (m_asker.ask(AskIcon::Question, tr("Try to load images into toolbar?"), AskButtons::YesNo) != AskAnswer::Yes)
        return;
    if (Status loaded = m_editor.LoadStrip(file); !loaded) {
        m_asker.error(loaded.error());
        return;
    }
    // The shown picture is redrawn because its number may now fall inside the new strip.
    showStrip();
    showPicture(ImgSpn->value());
}
