// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/ui/PrefForm.h"

#include "passwords/AppSetupInfo.h"
#include "platform/ui/Desktop.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Keyfold {

namespace {
QCheckBox *checkBox(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}
} // namespace

TPrefForm::TPrefForm(TAppSetupInfo &options, QWidget *parent)
    : QDialog(parent), m_options(options)
{
    setObjectName(u"KeyfoldPrefForm"_s);
    setWindowTitle(tr("Preferences"));

    auto *generator = new QGroupBox(tr("Password generator options"), this);
    generator->setObjectName(u"GenGrp"_s);
    m_length = new QSpinBox(generator);
    m_length->setObjectName(u"PassLenSpn"_s);
    // The spin box range comes from the generator's limits, so the dialog cannot store a length
    // the generator rejects.
    m_length->setRange(PasswordGenerator::MinLength, PasswordGenerator::MaxLength);
    m_upper = checkBox(u"UpCaseChk"_s, tr("Enable uppercase symbols"), generator);
    m_digits = checkBox(u"DigitsChk"_s, tr("Enable digits"), generator);
    m_special = checkBox(u"SpecialChk"_s, tr("Enable special symbols"), generator);
    m_special->setToolTip(PasswordGenerator::classes({}).constLast());
    m_strength = new QLabel(generator);
    m_strength->setObjectName(u"StrengthLbl"_s);
    auto *generatorLayout = new QFormLayout(generator);
    generatorLayout->addRow(tr("Password length"), m_length);
    generatorLayout->addRow(m_upper);
    generatorLayout->addRow(m_digits);
    generatorLayout->addRow(m_special);
    generatorLayout->addRow(m_strength);
    // Every change to the length or a character class updates the strength label at once, before
    // Ok is pressed.
    connect(m_length, &QSpinBox::valueChanged, this, &TPrefForm::showStrength);
    for (QCheckBox *box : {m_upper, m_digits, m_special})
        connect(box, &QCheckBox::toggled, this, &TPrefForm::showStrength);

    auto *files = new QGroupBox(tr("File operation options"), this);
    files->setObjectName(u"FileGrp"_s);
    m_confirm = checkBox(u"ConfirmSaveChk"_s, tr("Confirm to save on exit"), files);
    m_backup = checkBox(u"BackupChk"_s, tr("Create backup on save"), files);
    auto *filesLayout = new QVBoxLayout(files);
    filesLayout->addWidget(m_confirm);
    filesLayout->addWidget(m_backup);

    auto *editor = new QGroupBox(tr("Record editor options"), this);
    editor->setObjectName(u"EditorGrp"_s);
    m_autoApply = checkBox(u"AutoApplyChk"_s, tr("Auto apply"), editor);
    auto *editorLayout = new QVBoxLayout(editor);
    editorLayout->addWidget(m_autoApply);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("&Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"OkBtn"_s);
    ok->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole)->setObjectName(u"CancelBtn"_s);
    QPushButton *help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(u"HelpBtn"_s);
    // Only Ok writes the options, through OkBtnClick. The dialog box's accepted signal is left
    // unconnected. Cancel, Escape or closing the window just rejects, so the options stay as they
    // were.
    connect(ok, &QPushButton::clicked, this, &TPrefForm::OkBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { Desktop::ShowHelpTopic(20, this); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(generator);
    layout->addWidget(files);
    layout->addWidget(editor);
    layout->addWidget(buttons);
}

// The controls are reloaded from the options on every showing. Changes that were cancelled last
// time therefore do not reappear.
void TPrefForm::showEvent(QShowEvent *event)
{
    m_length->setValue(m_options.passlength);
    m_upper->setChecked(m_options.passupcase);
    m_digits->setChecked(m_options.passdigits);
    m_special->setChecked(m_options.passspecial);
    m_confirm->setChecked(m_options.confirmsave);
    m_backup->setChecked(m_options.makebackup);
    m_autoApply->setChecked(m_options.autosave);
    // Called directly because setValue and setChecked send no signal when the value is unchanged,
    // and the label could otherwise show the previous state.
    showStrength();
    QDialog::showEvent(event);
}

void TPrefForm::showStrength()
{
    m_strength->setText(PasswordGenerator::describe(
        {m_length->value(), m_upper->isChecked(), m_digits->isChecked(), m_special->isChecked()}));
}

// Copies all seven controls into the options, then accepts, so exec returns Accepted.
void TPrefForm::OkBtnClick()
{
    m_options.passlength = m_length->value();
    m_options.passupcase = m_upper->isChecked();
    m_options.passdigits = m_digits->isChecked();
    m_options.passspecial = m_special->isChecked();
    m_options.confirmsave = m_confirm->isChecked();
    m_options.makebackup = m_backup->isChecked();
    m_options.autosave = m_autoApply->isChecked();
    accept();
}

} // namespace Keyfold
