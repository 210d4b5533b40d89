// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Keyfold {

// The first start of the password manager, when no password is stored for the owner: it
// says why one is needed and takes it twice. "Ok" is enabled when both fields agree.
class TFirstPassForm : public QDialog
{
    Q_OBJECT
public:
    explicit TFirstPassForm(const QString &owner, QWidget *parent = nullptr);

    QString password() const;

    QLineEdit *PassEd;
    QLineEdit *ConfirmEd;
    QPushButton *OkBtn;

private:
    void fieldsChanged();

    QLabel *m_mismatch;
};

} // namespace Keyfold
