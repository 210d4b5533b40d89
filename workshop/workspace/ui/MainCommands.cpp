// SPDX-License-Identifier: GPL-3.0-or-later
// Commands of the main window that are more than one call.
#include "workshop/workspace/ui/TMainForm.h"

#include "workshop/workspace/TMessObj.h"
#include "workshop/console/TextTools.h"
#include "workshop/workspace/ui/ConsoleLink.h"
#include "workshop/workspace/ui/PagePrinter.h"
#include "workshop/workspace/ui/TAboutForm.h"
#include "workshop/workspace/ui/TEditPages.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include "platform/Asker.h"
#include "platform/ui/Desktop.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QTabWidget>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
// Base address of the vendor's pages: openVendorPage appends a relative page to it, and the about
// dialog receives it as is.
const QString VendorSite = u"https://pagekiln.tarvo.example/"_s;
} // namespace

// Returns true, after telling the user, while a project is loaded; callers that would load another
// project stop on true. With no project it returns false silently.
bool TMainForm::refuseSecondProject()
{
    if (!m_project)
        return false;
    m_asker.ask(AskIcon::Information,
                tr("A project is already loaded.\nMore than one project cannot be loaded\nat a time."),
                AskButtons::Ok);
    return true;
}

void TMainForm::openCommand()
{
    // The dialog opens in the folder used last and filters by the file filter of the page options;
    // an empty result means the user cancelled.
    const QString chosen = m_asker.chooseOpenFile(u"Open"_s, m_openDialogPath,
                                                  m_pageOptions.fileFilter);
    if (chosen.isEmpty())
        return;
    // Remembers the chosen file's folder, so the next open or project dialog starts there.
    m_openDialogPath = QFileInfo(chosen).absolutePath();
    OpenFileOrProject(chosen);
}

void TMainForm::openProjectCommand()
{
    if (refuseSecondProject())
        return;
    QString chosen = m_asker.chooseOpenFile(tr("Open Project"), m_openDialogPath, tr("KLW 3.0 Projects (*.klp)"));
    if (chosen.isEmpty())
        return;
    // A name typed without an extension gets the project extension, e.g. "site" becomes
    // "site.klp"; a name with any other suffix is kept as typed.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += u".klp"_s;
    OpenFileOrProject(chosen);
}

void TMainForm::closeAllCommand()
{
    // CloseAll returns false when the user cancels; after a full close the project menu stays
    // visible only while a project is still loaded.
    if (m_pages->CloseAll())
        menu(u"Project1"_s)->menuAction()->setVisible(bool(m_project));
}

void TMainForm::printCommand()
{
    TMyEdit *editor = m_pages->ActiveEditor();
    if (!editor)
        return;
    // The printer is set up with the page's file name before the dialog is shown.
    PagePrinter printer(editor->FileName);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!editor->print(printer))
        m_asker.error(tr("Printing failed: %1").arg(printer.printerName()));
}

// A text tool of the menus runs the console's text tool of the same word.
void TMainForm::textToolCommand()
{
    // sender() is the menu action that fired, and its data holds the tool's word; a direct call
    // without a sender, or no open page, does nothing.
    const auto *item = qobject_cast<QAction *>(sender());
    TMyEdit *editor = m_pages->ActiveEditor();
    if (!item || !editor)
        return;
    // The editor is wrapped as a console page, so the console's text tools work on the page's
    // text.
    EditorConsolePage page(*editor);
    TextTools::apply(page, m_asker, item->data().toString());
}

void TMainForm::helpContextCommand()
{
    TMyEdit *editor = m_pages->ActiveEditor();
    if (!editor)
        return;
    // A selection takes precedence over the word at the caret; if the help finds no topic for the
    // trimmed word, the help contents open instead.
    const QString word = editor->hasSelectedText() ? editor->selectedText() : editor->wordAtCaret();
    if (!Desktop::HelpKeyword(word.trimmed(), this))
        Desktop::ShowHelpContents(this);
}

void TMainForm::showHelpContents()
{
    Desktop::ShowHelpContents(this);
}

void TMainForm::openVendorPage(const QString &page)
{
    Desktop::OpenUrl(VendorSite + page);
}

void TMainForm::aboutCommand()
{
    TAboutForm about(windowTitle(), VendorSite, this);
    about.exec();
}

void TMainForm::AddMessage(const QString &text)
{
    m_messages->AddMessage(text);
}

void TMainForm::AddMessage(const QString &text, const TMessObj &target)
{
    m_messages->AddMessage(text, target);
}

// A double click on a message opens its file at its place.
void TMainForm::messageActivated(const QModelIndex &index)
{
    // Rows without a target, such as plain text messages, give an empty target, so double-clicking
    // them does nothing.
    const auto target = m_messages->target(index.row());
    if (!target)
        return;
    TMyEdit *editor = pageFor(target->UnitIndex, target->RootIndex, target->FileName);
    if (!editor)
        return;
    editor->setCaret(target->Line, target->Col);
    editor->setFocus();
}

// Project units, found by unit and root index, take precedence; the file name is used only when
// either index is negative. A page that is not open yet is opened. The result is null when neither
// way yields an editor; otherwise its tab becomes the current one.
TMyEdit *TMainForm::pageFor(int unitIndex, int rootIndex, const QString &fileName)
{
    TMyEdit *editor = nullptr;
    if (unitIndex >= 0 && rootIndex >= 0) {
        // An already open page is used first; otherwise openUnitAt opens the unit, and the newly
        // opened page is the active one.
        editor = m_pages->EditorOfUnit(unitIndex, rootIndex);
        if (!editor && openUnitAt(unitIndex, rootIndex))
            editor = m_pages->ActiveEditor();
    } else if (!fileName.isEmpty()) {
        const int page = m_pages->FindPageByName(fileName);
        if (page >= 0)
            editor = m_pages->PageEditor(page);
        else if (m_pages->LoadPage(fileName, -1, -1))
            editor = m_pages->ActiveEditor();
    }
    if (editor)
        m_pages->setActivePage(EditPages->indexOf(editor));
    return editor;
}

// Files dropped on the page area while no page is open; the window taking the focus back.
bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // The window taking the focus back is a return to the workshop too, also where the
    // system reports no change of the application's state: files changed meanwhile are
    // offered for reloading.
    if (watched == this && event->type() == QEvent::WindowActivate && m_pages) {
        m_pages->applicationActivated();
        return false;
    }
    // A drag carrying URLs is accepted on entry, so that the drop can follow; on the drop only
    // local files are opened and other URLs are skipped. Returning true keeps the tab widget from
    // handling the event itself.
    if (watched == EditPages && (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop)) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QMimeData *mime = drop->mimeData();
        if (!mime->hasUrls())
            return false;
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop) {
            for (const QUrl &url : mime->urls()) {
                if (url.isLocalFile())
                    OpenFileOrProject(url.toLocalFile());
            }
        }
        return true;
    }
    // Other events and watched objects go to the default handling.
    return QMainWindow::eventFilter(watched, event);
}
