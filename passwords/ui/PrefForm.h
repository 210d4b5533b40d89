// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QSpinBox;
class TAppSetupInfo;

namespace Keyfold {

// "Preferences": the generator, file and record-editor options. Filled from the options
// each time it is shown; "&Ok" stores the controls into them.
class TPrefForm : public QDialog
{
    Q_OBJECT
public:
    explicit TPrefForm(TAppSetupInfo &options, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OkBtnClick();
    void showStrength();

    TAppSetupInfo &m_options;
    QSpinBox *m_length;
    QCheckBox *m_upper;
    QCheckBox *m_digits;
    QCheckBox *m_special;
    QLabel *m_strength;
    QCheckBox *m_confirm;
    QCheckBox *m_backup;
    QCheckBox *m_autoApply;
};

} // namespace Keyfold
