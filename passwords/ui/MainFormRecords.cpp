// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's record commands: showing, adding, applying and deleting records, the
// generator, the address buttons, loading notes and the save at closing.
#include "passwords/ui/MainForm.h"

#include "passwords/AppSetupInfo.h"
#include "passwords/PasswordGenerator.h"
#include "passwords/Records.h"
#include "passwords/ui/RecordListView.h"
#include "platform/Asker.h"
#include "platform/TextFile.h"
#include "platform/ui/Desktop.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace Keyfold {

namespace {
// The notes keep CR LF between lines, as the records always did; the editor uses LF.
QString notesForEditor(const QString &comments)
{
    // Turns each CR LF pair into a single LF, for example "a\r\nb" into "a\nb". Lone CR or LF
    // characters are left as they are.
    QString text = comments;
    return text.replace(u"\r\n"_s, u"\n"_s);
}

QString notesFromEditor(const QString &text)
{
    return TextFile::toCrLf(text);
}
} // namespace

void TMainForm::FillList()
{
    m_list->setRecords(m_store.Titles());
}

void TMainForm::clearFields()
{
    for (QLineEdit *edit : {m_title, m_login, m_pass, m_url, m_email, m_person})
        edit->clear();
    m_notes->clear();
}

// A row outside the store, including -1 from a cleared selection, leaves the fields untouched. The
// title comes from the store, not from the record.
void TMainForm::ShowRecord(int row)
{
    if (row < 0 || row >= m_store.count())
        return;
    const TPassRecord record = m_store.GetRecord(row);
    m_title->setText(m_store.title(row));
    m_login->setText(record.Login);
    m_pass->setText(record.Password);
    m_url->setText(record.URL);
    m_email->setText(record.Email);
    m_person->setText(record.Person);
    m_notes->setPlainText(notesForEditor(record.Comments));
}

void TMainForm::selectRecord(int row)
{
    m_list->selectRow(row);
}

// The notes go back through the CR LF conversion. Unchanged notes therefore compare equal to the
// stored comments in fieldsDifferFromRecord.
TPassRecord TMainForm::fieldRecord() const
{
    return {m_login->text(), m_pass->text(), m_url->text(), m_email->text(), m_person->text(),
            notesFromEditor(m_notes->toPlainText())};
}

bool TMainForm::fieldsDifferFromRecord(int row) const
{
    // With no selected row this is false, so both the automatic apply and the question at closing
    // skip it.
    return row >= 0 && row < m_store.count()
        && (m_title->text() != m_store.title(row) || fieldRecord() != m_store.GetRecord(row));
}

void TMainForm::AddBtnClick()
{
    clearFields();
    // The new record is created with "-" in its first three text arguments. The store's own error,
    // if any, is shown and nothing else changes.
    if (const Status added = m_store.NewRecord(u"-"_s, u"-"_s, u"-"_s, m_url->text(), m_email->text(),
                                               m_person->text(), notesFromEditor(m_notes->toPlainText()));
        !added) {
        m_asker.error(added.error());
        return;
    }
    FillList();
    // Selecting the last row shows the new record through ShowRecord. The title is then focused
    // and selected, so typing replaces it.
    m_list->selectRow(m_store.count() - 1);
    m_title->setFocus();
    m_title->selectAll();
}

void TMainForm::ModifyBtnClick()
{
    const int row = m_list->currentRow();
    const TPassRecord record = fieldRecord();
    // The arguments follow ModifyRecord's parameter order, which differs from the field order of
    // TPassRecord.
    const Status modified = m_store.ModifyRecord(row, m_title->text(), record.Comments, record.Person,
                                                 record.Email, record.URL, record.Password, record.Login);
    if (!modified) {
        m_asker.error(modified.error());
        return;
    }
    // Only this list row is rewritten, so the selection and scroll position stay put.
    m_list->updateRow(row, m_store.Titles().at(row));
}

void TMainForm::DeleteBtnClick()
{
    const int row = m_list->currentRow();
    if (row < 0) {
        m_asker.inform(tr("Select the record to delete in the list first."));
        return;
    }
    const QString question = tr("Delete the record \"%1\"?").arg(m_store.title(row));
    if (m_asker.ask(AskIcon::Warning, question, AskButtons::YesNo) != AskAnswer::Yes)
        return;
    m_store.DeleteRecord(row);
    clearFields();
    // setRecords reselects the same row index. Deleting row 2 of 5 leaves row 2 (formerly row 3)
    // selected and shown. Deleting the only record leaves no selection and empty fields.
    FillList();
}

void TMainForm::PassGenBtnClick()
{
    m_pass->setText(PasswordGenerator::generate(m_options.generatorOptions()));
    // Focus moves to the password, so with auto apply on, leaving the field afterwards applies the
    // new password.
    m_pass->setFocus();
}

void TMainForm::GoURLBtnClick()
{
    const QString text = m_url->text().trimmed();
    if (text.isEmpty())
        return;
    // fromUserInput adds a scheme to a bare host name, such as an http one, before the browser is
    // asked to open it.
    if (!Desktop::OpenUrl(QUrl::fromUserInput(text).toString()))
        m_asker.error(tr("The web browser cannot be started for %1.").arg(text));
}

void TMainForm::GoMailBtnClick()
{
    const QString address = m_email->text().trimmed();
    if (address.isEmpty())
        return;
    QUrl mail;
    mail.setScheme(u"mailto"_s);
    mail.setPath(address);
    // FullyEncoded percent-encodes characters of the address that are not allowed in a URL.
    if (!Desktop::OpenUrl(mail.toString(QUrl::FullyEncoded)))
        m_asker.error(tr("The mail program cannot be started for %1.").arg(address));
}

void TMainForm::LoadCommBtnClick()
{
    const QString file = m_asker.chooseOpenFile(tr("Load notes"), QString(),
                                                tr("Text files (*.txt);;All files (*)"));
    if (file.isEmpty())
        return;
    const Result<QStringList> lines = TextFile::readSuiteLines(file);
    if (!lines) {
        m_asker.error(lines.error());
        return;
    }
    // Lines are joined with LF for the editor. They become CR LF only when the fields are applied
    // to a record.
    m_notes->setPlainText(lines->join(u'\n'));
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // "Auto apply": leaving a changed field of the selected record applies it.
    if (event->type() == QEvent::FocusOut && m_options.autosave && !m_applying
        && fieldsDifferFromRecord(m_list->currentRow())) {
        // m_applying stops re-entry: an error box from ModifyBtnClick takes focus, which sends
        // another focus-out from the same field.
        m_applying = true;
        ModifyBtnClick();
        m_applying = false;
    }
    // The event is never consumed here, so the field still gets its focus-out.
    return QMainWindow::eventFilter(watched, event);
}

bool TMainForm::applyPendingEdits()
{
    const int row = m_list->currentRow();
    if (!fieldsDifferFromRecord(row))
        return true;
    const QString question =
        tr("The fields of the record \"%1\" were changed but not applied. Apply them before exit?")
            .arg(m_store.title(row));
    switch (m_asker.ask(AskIcon::Question, question, AskButtons::YesNoCancel)) {
    case AskAnswer::No:
        return true;
    case AskAnswer::Yes:
        ModifyBtnClick();
        // If the store refused the change, the fields still differ, so false keeps the window
        // open.
        return !fieldsDifferFromRecord(row);   // an error box has told what is missing
    // Cancel, or closing the question box, keeps the window open.
    default:
        return false;
    }
}

bool TMainForm::saveBeforeClose()
{
    // Pending field edits are applied first, so they count as changes when Changed is checked
    // below.
    if (!applyPendingEdits())
        return false;
    if (!m_store.Changed())
        return true;
    if (m_options.confirmsave) {
        switch (m_asker.ask(AskIcon::Question, tr("Save data before exit?"), AskButtons::YesNoCancel)) {
        case AskAnswer::No:
            return true;
        case AskAnswer::Yes:
            break;
        default:
            return false;
        }
    }
    // Whether a backup is made comes from the "Create backup on save" preference.
    const Status saved = m_store.SaveRecords(m_options.makebackup);
    if (saved)
        return true;
    // The records are still here: the user decides whether to lose them.
    return m_asker.ask(AskIcon::Warning,
                       saved.error() + tr("\n\nClose without saving the changes?"),
                       AskButtons::YesNo) == AskAnswer::Yes;
}

} // namespace Keyfold
