// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ui/CheckProgress.h"

#include <QProgressDialog>

using namespace Qt::StringLiterals;

CheckProgress::CheckProgress(QWidget *parent, const QString &title)
    : m_dialog(std::make_unique<QProgressDialog>(parent))
{
    m_dialog->setObjectName(u"CheckProgressForm"_s);
    m_dialog->setWindowTitle(title);
    m_dialog->setCancelButtonText(tr("Cancel"));
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setMinimumDuration(400);
    // Esc rejects a dialog, which would only hide this one: it cancels, as the button does.
    QObject::connect(m_dialog.get(), &QDialog::rejected, m_dialog.get(), &QProgressDialog::cancel);
    m_dialog->setValue(0);   // starts the clock of the minimum duration
}

CheckProgress::~CheckProgress() = default;

bool CheckProgress::step(const QString &stage, int done, int total)
{
    const QString label = total > 0 ? tr("%1: %2 of %3").arg(stage).arg(done).arg(total) : stage;
    if (m_dialog->labelText() != label)
        m_dialog->setLabelText(label);
    m_dialog->setMaximum(qMax(total, 1));
    m_dialog->setValue(qMin(done, qMax(total, 1)));
    // setValue lets events through only when the value changes; waiting for another site it
    // may not, and Cancel must still be heard.
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

bool CheckProgress::cancelled() const
{
    return m_dialog->wasCanceled();
}
