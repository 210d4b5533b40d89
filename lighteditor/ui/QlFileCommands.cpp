// SPDX-License-Identifier: GPL-3.0-or-later
// New, open, save, print and paste of the light editor's document.
#include "lighteditor/ui/TQLMainForm.h"

#include "lighteditor/QlDocument.h"
#include "lighteditor/ui/TFindReplaceForm.h"
#include "platform/Asker.h"
#include "platform/NewFileLineEnd.h"
#include "platform/TextFile.h"
#include "workshop/workspace/PageFile.h"
#include "workshop/workspace/PageRules.h"
#include "workshop/workspace/ui/PagePrinter.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>

using namespace Qt::StringLiterals;

// Returns true when the document may be replaced: it is unmodified, the user answered No, or the
// user answered Yes and the save succeeded. Cancel, a cancelled Save As or a failed write returns
// false.
bool TQLMainForm::CloseDocument()
{
    if (!m_editor->isModified())
        return true;
    switch (m_asker.ask(AskIcon::Warning, QlDocument::SaveBeforeCloseQuestion(),
                        AskButtons::YesNoCancel)) {
    case AskAnswer::Yes: return Save1Click();
    case AskAnswer::No: return true;
    default: return false;
    }
}

void TQLMainForm::NewBlank1Click()
{
    // Run from the menu the question comes first; at start-up there is nothing to ask.
    if (m_documentOpened && !CloseDocument())
        return;
    // Every new document starts as UTF-8 without a BOM, using the configured new-file line end.
    m_editor->loadText(QString(), NewFileLineEnd::get());
    m_editor->Encoding = "UTF-8";
    m_editor->Bom = false;
    SetDocType(QlDocument::PlainText);
    // m_untitled makes the first Save go through Save As, although DocFileName already holds a
    // proposed name.
    DocFileName = QlDocument::NewBlankName(Settings.DefFn, Settings.DefFT);
    m_untitled = true;
    m_documentOpened = true;
    updateTitle();
    updateStatus();
}

// Unlike NewBlank1Click it asks nothing about the current document. The template text gets the
// new-file line ends before loading, and the caret is placed after the highlighter is chosen.
void TQLMainForm::NewDocument(const QlDocument::NewCommand &command)
{
    m_editor->loadText(TextFile::withLineEnds(QString::fromUtf16(command.text), NewFileLineEnd::get()),
                      NewFileLineEnd::get());
    m_editor->Encoding = "UTF-8";
    m_editor->Bom = false;
    SetDocType(command.docType);
    m_editor->setCaret(command.caretLine, command.caretColumn);
    DocFileName = QlDocument::NewDocumentName(Settings.DefFn, QString::fromUtf16(command.extension));
    m_untitled = true;
    m_documentOpened = true;
    updateTitle();
    updateStatus();
}

QString TQLMainForm::dialogFolder() const
{
    // Untitled documents browse in the new-document folder; saved ones browse in their own file's
    // folder.
    if (m_untitled || DocFileName.isEmpty())
        return QlDocument::NewDocumentFolder();
    return QFileInfo(DocFileName).absolutePath();
}

void TQLMainForm::Open1Click()
{
    // The unsaved-changes question comes before the file dialog. Cancelling the file dialog
    // afterwards keeps the current document, even after the user answered No.
    if (!CloseDocument())
        return;
    const QString fileName = m_asker.chooseOpenFile(tr("Open"), dialogFolder(),
                                                    QlDocument::FileFilter());
    if (!fileName.isEmpty())
        LoadDocument(fileName);
}

bool TQLMainForm::LoadDocument(const QString &fileName)
{
    const Result<PageFileText> read = readPageFile(fileName);
    // On a read error the editor, name and type stay as they were.
    if (!read) {
        m_asker.error(QlDocument::LoadError(read.error()));
        return false;
    }
    m_editor->loadText(read->text, NewFileLineEnd::get());
    m_editor->Encoding = read->encoding;
    m_editor->Bom = read->bom;
    DocFileName = fileName;
    m_untitled = false;
    m_documentOpened = true;
    // SaveTime becomes the load moment, so the outside-change check in ApplicationActivated
    // compares the file date with it.
    SaveTime = PageRules::nowDays();
    updateTitle();
    SetDocType(QlDocument::TypeFromFileName(fileName));
    updateStatus();
    return true;
}

bool TQLMainForm::Save1Click()
{
    // Its result reaches CloseDocument, so a cancelled Save As also cancels a close.
    if (m_untitled || DocFileName.isEmpty())
        return SaveAs1Click();
    return WriteDocument(DocFileName);
}

bool TQLMainForm::SaveAs1Click()
{
    // For an untitled document only the file name part of DocFileName is kept and placed in the
    // dialog folder. A saved document proposes its full path.
    const QString proposed =
        m_untitled ? QDir(dialogFolder()).filePath(QFileInfo(DocFileName).fileName())
                   : DocFileName;
    QString fileName = m_asker.chooseSaveFile(tr("Save As"), proposed, QlDocument::FileFilter());
    if (fileName.isEmpty())
        return false;
    // The default extension follows the type of the current name, not of the name typed.
    const QString withExtension = QlDocument::WithDefaultExtension(
        fileName, QlDocument::DefaultExtension(QlDocument::TypeFromFileName(DocFileName)));
    // The dialog asked about the name typed; an extension added here makes another name.
    if (withExtension != fileName && QFileInfo::exists(withExtension)
        && m_asker.ask(AskIcon::Warning, tr("%1 already exists.\nReplace it?").arg(withExtension),
                       AskButtons::YesNo)
               != AskAnswer::Yes)
        return false;
    return WriteDocument(withExtension);
}

bool TQLMainForm::WriteDocument(const QString &fileName)
{
    const Result<QByteArray> written =
        writePageFile(fileName, m_editor->documentText(), m_editor->Encoding, m_editor->Bom);
    // On failure DocFileName and the modified flag keep their old values, so the document still
    // counts as unsaved.
    if (!written) {
        m_asker.error(QlDocument::SaveError(written.error()));
        return false;
    }
    DocFileName = fileName;
    m_untitled = false;
    m_editor->setModified(false);
    // The save moment becomes the new reference for the outside-change check.
    SaveTime = PageRules::nowDays();
    updateTitle();
    updateStatus();
    return true;
}

void TQLMainForm::Print1Click()
{
    PagePrinter printer(DocFileName);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(u"PrintDialog"_s);
    // Cancelling the print dialog is silent. An error appears only when an accepted print fails.
    if (dialog.exec() == QDialog::Accepted && !PrintDocument(printer))
        m_asker.error(tr("Printing %1 failed.").arg(DocFileName));
}

bool TQLMainForm::PrintDocument(PagePrinter &printer)
{
    return m_editor->print(printer);
}

void TQLMainForm::Paste1Click()
{
    // While the find/replace form is open, the clipboard text goes into that form rather than the
    // editor, and the form is brought to the front.
    if (m_find->isVisible()) {
        m_find->PasteText(QApplication::clipboard()->text());
        m_find->raise();
        m_find->activateWindow();
        return;
    }
    m_editor->paste();
}

void TQLMainForm::SearchReplace1Click()
{
    // A selection becomes the search text only when it holds no '\n'.
    if (m_editor->hasSelectedText() && !m_editor->selectedText().contains(u'\n'))
        m_find->setFindText(m_editor->selectedText());
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
}
