// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/ui/TWelcomeForm.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Shown in the info label when the dialog opens and whenever the pointer enters a watched widget
// that has no "info" property, such as the info label itself or the "Show" label.
QString TWelcomeForm::prompt()
{
    return tr("Choose an item to begin with");
}

TWelcomeForm::TWelcomeForm(const QString &lastProject, const QString &lastFile, QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(u"WelcomeForm"_s);
    setWindowTitle(tr("Welcome!"));
    setStyleSheet(u"#WelcomeForm { background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
                  u" stop:0 #f4f0e6, stop:1 #dfe8f1); }"
                  u" QPushButton { text-align: left; padding: 6px 12px; border: none; }"
                  u" QPushButton:hover { background: #ffffff; }"_s);
    auto *title = new QLabel(u"<b style='font-size:16pt'>Pagekiln</b>"_s, this);
    m_info = new QLabel(prompt(), this);
    m_info->setObjectName(u"InfoLbl"_s);
    m_info->setWordWrap(true);
    m_info->setMinimumHeight(40);
    // The info label has no "info" property, so entering it puts the prompt back in place of a
    // button's text.
    m_info->installEventFilter(this);

    // An empty last project or file name reads as "File not found", so that button's hover text
    // becomes "Open File not found" rather than "Open " with nothing after it.
    auto notFound = [](const QString &name) { return name.isEmpty() ? tr("File not found") : name; };
    struct Choice
    {
        const char16_t *name;
        QString caption;
        int result;
        QString info;
    };
    // Each result is passed to done(), so exec() returns it, and it is also stored on the button
    // so setChoiceEnabled can find the button by that number.
    const Choice choices[] = {
        {u"NepProjBtn", tr("Create New Project"), 20, tr("Create a new project")},
        {u"NewFileBtn", tr("Create New File"), 30, tr("Create a new file")},
        {u"LastProjBtn", tr("Open Last Project"), 40, tr("Open %1").arg(notFound(lastProject))},
        {u"LastFileBtn", tr("Open Last File"), 50, tr("Open %1").arg(notFound(lastFile))},
        {u"OpenProjBtn", tr("Open Any Project"), 60, tr("Open a project from the disk")},
        {u"OpenFileBtn", tr("Open Any File"), 70, tr("Open a file from the disk")},
    };
    auto *grid = new QGridLayout;
    int index = 0;
    for (const Choice &choice : choices) {
        auto *button = new QPushButton(choice.caption, this);
        button->setObjectName(QString::fromUtf16(choice.name));
        button->setFlat(true);
        // Without this, a focused button in a QDialog becomes the default and Enter would choose
        // it.
        button->setAutoDefault(false);
        button->setProperty("info", choice.info);
        button->setProperty("result", choice.result);
        // The dialog filters each button's Enter event to show that button's "info" text below the
        // grid.
        button->installEventFilter(this);
        const int result = choice.result;
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        // Three rows and two columns, filled down each column: index 4 (OpenProjBtn) goes to row
        // 1, column 1, and the three project and file "new"/"last project" choices fill column 0.
        grid->addWidget(button, index % 3, index / 3);
        ++index;
    }
    m_show = new QCheckBox(this);
    m_show->setObjectName(u"ShowChk"_s);
    m_show->setChecked(true);
    // The label is separate from the checkbox, so the event filter toggles the box when the label
    // is clicked.
    auto *showLbl = new QLabel(tr(" Show this screen every time"), this);
    showLbl->setObjectName(u"ShowLbl"_s);
    showLbl->installEventFilter(this);
    auto *showRow = new QHBoxLayout;
    showRow->addWidget(m_show);
    showRow->addWidget(showLbl, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(grid);
    layout->addWidget(m_info);
    layout->addLayout(showRow);
}

bool TWelcomeForm::showEveryTime() const
{
    return m_show->isChecked();
}

// Matches buttons by their "result" property; an unknown result changes nothing.
void TWelcomeForm::setChoiceEnabled(int result, bool enabled)
{
    for (QPushButton *button : findChildren<QPushButton *>()) {
        if (button->property("result").toInt() == result)
            button->setEnabled(enabled);
    }
}

void TWelcomeForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Resets the hover text left from an earlier showing, since the dialog can be shown more than
    // once.
    m_info->setText(prompt());
}

bool TWelcomeForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        const QVariant info = watched->property("info");
        // Buttons carry an "info" property; the info label and the "Show" label do not, so
        // entering them shows the prompt.
        m_info->setText(info.isValid() ? info.toString() : prompt());
    } else if (event->type() == QEvent::MouseButtonRelease
               && watched->objectName() == u"ShowLbl"_s) {
        // Returning true consumes the release so the label does nothing else with it.
        m_show->toggle();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
