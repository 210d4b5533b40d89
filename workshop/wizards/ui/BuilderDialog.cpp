// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/BuilderDialog.h"

#include "platform/Asker.h"
#include "text/tarvoStr.h"
#include "workshop/settings/FileTypes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

int BuilderCall::typeOfFile(const QString &path) const
{
    // -1 without a file-type table. The extension is the text after the last dot, e.g. "a.tar.gz"
    // looks up "gz".
    return fileTypes ? fileTypes->TypeOfExt(QFileInfo(path).suffix()) : -1;
}

// The call is moved in and kept for the dialog's lifetime; any of its hooks may be empty.
BuilderDialog::BuilderDialog(BuilderCall call, int helpTopic, QWidget *parent)
    : QDialog(parent), m_call(std::move(call)), m_helpTopic(helpTopic)
{
}

QHBoxLayout *BuilderDialog::buttonRow(const QString &cancelText, const QString &okText)
{
    // Laid out as Help, a stretch, then Ok and Cancel.
    auto *row = new QHBoxLayout;
    HelpBtn = new QPushButton(tr("&Help"), this);
    HelpBtn->setObjectName(u"HelpBtn"_s);
    HelpBtn->setAutoDefault(false);
    row->addWidget(HelpBtn);
    row->addStretch();
    OkBtn = new QPushButton(okText, this);
    OkBtn->setObjectName(u"OkBtn"_s);
    // Ok is the default, so Enter presses it. The others have autoDefault off, so focus never
    // makes them the default.
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(cancelText, this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    CancelBtn->setAutoDefault(false);
    row->addWidget(OkBtn);
    row->addWidget(CancelBtn);
    // Cancel rejects the dialog; OkBtn is left for the caller to connect.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        // Help does nothing when the main window gave no hook.
        if (m_call.showHelp)
            m_call.showHelp(m_helpTopic);
    });
    return row;
}

QString BuilderDialog::elementTitle(const QString &element)
{
    return tr("Wizard: %1").arg(element);
}

void BuilderDialog::showSource(const QString &title, const QString &text)
{
    // Falls back to the modal ShowSourceWindow when no hook was given.
    if (m_call.showSource)
        m_call.showSource(title, text);
    else
        ShowSourceWindow(this, title, text);
}

QPushButton *BuilderDialog::colorButton(QLineEdit *target, const QString &name)
{
    auto *button = new QPushButton(u"..."_s, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // Wide enough for four dots plus 16 pixels.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(u"...."_s) + 16);
    button->setToolTip(tr("Choose a colour"));
    connect(button, &QPushButton::clicked, this, [this, target] {
        // m_call.asker must be set by the time the button is clicked. The field's current colour
        // starts the dialog, and an empty result leaves the field unchanged.
        const auto color = m_call.asker->chooseColor(std::uint32_t(HtmlToColor(target->text())));
        if (color)
            target->setText(ColorToHtml(int(*color)));
    });
    return button;
}

QCheckBox *BuilderDialog::check(const QString &name, const QString &text, bool checked)
{
    auto *box = new QCheckBox(text, this);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

QSpinBox *BuilderDialog::spin(const QString &name, int min, int max, int value)
{
    auto *box = new QSpinBox(this);
    box->setObjectName(name);
    box->setRange(min, max);
    box->setValue(value);
    return box;
}

QComboBox *BuilderDialog::combo(const QString &name, const QStringList &items, bool editable)
{
    auto *box = new QComboBox(this);
    box->setObjectName(name);
    box->setEditable(editable);
    box->addItems(items);
    return box;
}

QLineEdit *BuilderDialog::edit(const QString &name)
{
    auto *line = new QLineEdit(this);
    line->setObjectName(name);
    return line;
}

QGroupBox *BuilderDialog::group(const QString &title)
{
    return new QGroupBox(title, this);
}

QWidget *BuilderDialog::choicePage(const QString &title, const QString &name,
                                   const QStringList &items, QButtonGroup *&buttons)
{
    // The radio buttons are parented to the group box. The QButtonGroup belongs to the dialog and
    // reaches the caller through the reference.
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *box = group(title);
    box->setObjectName(name + u"Grp"_s);
    auto *inner = new QVBoxLayout(box);
    buttons = new QButtonGroup(this);
    buttons->setObjectName(name);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], box);
        radio->setObjectName(name + QString::number(i));
        // Ids equal positions, so checkedId maps straight back to the item's index. With no items
        // the group stays empty.
        radio->setChecked(i == 0);
        buttons->addButton(radio, i);
        inner->addWidget(radio);
    }
    layout->addWidget(box);
    layout->addStretch();
    return page;
}

void ShowSourceWindow(QWidget *parent, const QString &title, const QString &text)
{
    // Lives on the stack and runs modally; its child widgets are destroyed with it when the
    // function returns.
    QDialog window(parent);
    window.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&window);
    auto *view = new QPlainTextEdit(text, &window);
    view->setReadOnly(true);
    // No wrapping and a monospace font keep generated lines as they are.
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFont(u"monospace"_s));
    layout->addWidget(view);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    // Close maps to the rejected role, so it ends the dialog.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    layout->addWidget(buttons);
    window.resize(560, 380);
    window.exec();
}
