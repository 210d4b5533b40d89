// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/ui/FirstPassForm.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Keyfold {

TFirstPassForm::TFirstPassForm(const QString &owner, QWidget *parent) : QDialog(parent)
{
    setObjectName(u"FirstPassForm"_s);
    setWindowTitle(tr("Secure access"));
    // %1 appears several times and arg replaces each of them; the alias is HTML-escaped because
    // the label shows rich text.
    auto *why = new QLabel(
        tr("<p>The password manager keeps the records of <b>%1</b> sealed under %1's password, and "
           "no password is set for %1 yet.</p><p>Choose one now. It is also the password the "
           "workshop asks of %1 when it is set to ask for passwords, and it opens these records "
           "from now on. Without it the records cannot be read, so keep it safe.</p>")
            .arg(owner.toHtmlEscaped()),
        this);
    why->setObjectName(u"WhyLbl"_s);
    why->setWordWrap(true);
    // Rich text is set explicitly, so the markup is always rendered and not shown as plain text.
    why->setTextFormat(Qt::RichText);

    PassEd = new QLineEdit(this);
    PassEd->setObjectName(u"PassEd"_s);
    PassEd->setEchoMode(QLineEdit::Password);
    ConfirmEd = new QLineEdit(this);
    ConfirmEd->setObjectName(u"ConfirmEd"_s);
    ConfirmEd->setEchoMode(QLineEdit::Password);
    m_mismatch = new QLabel(this);
    m_mismatch->setObjectName(u"MismatchLbl"_s);

    auto *fields = new QFormLayout;
    fields->addRow(tr("&Password"), PassEd);
    fields->addRow(tr("&Repeat it"), ConfirmEd);
    fields->addRow(m_mismatch);

    auto *buttons = new QDialogButtonBox(this);
    // Ok only accepts; the caller stores the password, and this form checks nothing beyond the two
    // fields agreeing.
    OkBtn = buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    OkBtn->setObjectName(u"OkBtn"_s);
    OkBtn->setDefault(true);
    buttons->addButton(tr("Exit"), QDialogButtonBox::RejectRole)->setObjectName(u"ExitBtn"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(why);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    // A minimum width keeps the wrapped explanation readable.
    setMinimumWidth(460);

    connect(PassEd, &QLineEdit::textChanged, this, &TFirstPassForm::fieldsChanged);
    connect(ConfirmEd, &QLineEdit::textChanged, this, &TFirstPassForm::fieldsChanged);
    // Runs once now so that Ok starts disabled while both fields are empty.
    fieldsChanged();
}

QString TFirstPassForm::password() const
{
    // Read after acceptance, when it equals the repeated field.
    return PassEd->text();
}

void TFirstPassForm::fieldsChanged()
{
    const bool agree = PassEd->text() == ConfirmEd->text();
    // Example: "abc" and "" leave Ok disabled with no message; "abc" and "abd" disable it and show
    // the mismatch; "" and "" disable it silently.
    OkBtn->setEnabled(!PassEd->text().isEmpty() && agree);
    m_mismatch->setText(!agree && !ConfirmEd->text().isEmpty() ? tr("The two passwords differ.") : QString());
}

} // namespace Keyfold
