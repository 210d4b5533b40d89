// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/ui/TWelcomeForm.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString Prompt = u"Выберите пункт для начала работы"_s;
}

TWelcomeForm::TWelcomeForm(const QString &lastProject, const QString &lastFile, QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(u"WelcomeForm"_s);
    setWindowTitle(u"Welcome!"_s);
    setStyleSheet(u"#WelcomeForm { background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
                  u" stop:0 #f4f0e6, stop:1 #dfe8f1); }"
                  u" QPushButton { text-align: left; padding: 6px 12px; border: none; }"
                  u" QPushButton:hover { background: #ffffff; }"_s);
    auto *title = new QLabel(u"<b style='font-size:16pt'>Pagekiln</b>"_s, this);
    m_info = new QLabel(Prompt, this);
    m_info->setObjectName(u"InfoLbl"_s);
    m_info->setWordWrap(true);
    m_info->setMinimumHeight(40);
    m_info->installEventFilter(this);

    auto notFound = [](const QString &name) { return name.isEmpty() ? u"Файл не найден"_s : name; };
    struct Choice
    {
        const char16_t *name;
        const char16_t *caption;
        int result;
        QString info;
    };
    const Choice choices[] = {
        {u"NepProjBtn", u"Create New Project", 20, u"Создать новый проект"_s},
        {u"NewFileBtn", u"Create New File", 30, u"Создать новый файл"_s},
        {u"LastProjBtn", u"Open Last Project", 40, u"Открыть "_s + notFound(lastProject)},
        {u"LastFileBtn", u"Open Last File", 50, u"Открыть "_s + notFound(lastFile)},
        {u"OpenProjBtn", u"Open Any Project", 60, u"Отрыть проект с диска"_s},
        {u"OpenFileBtn", u"Open Any File", 70, u"Отрыть файл с диска"_s},
    };
    auto *grid = new QGridLayout;
    int index = 0;
    for (const Choice &choice : choices) {
        auto *button = new QPushButton(QString::fromUtf16(choice.caption), this);
        button->setObjectName(QString::fromUtf16(choice.name));
        button->setFlat(true);
        button->setAutoDefault(false);
        button->setProperty("info", choice.info);
        button->setProperty("result", choice.result);
        button->installEventFilter(this);
        const int result = choice.result;
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        grid->addWidget(button, index % 3, index / 3);
        ++index;
    }
    m_show = new QCheckBox(this);
    m_show->setObjectName(u"ShowChk"_s);
    m_show->setChecked(true);
    auto *showLbl = new QLabel(u" Show this screen every time"_s, this);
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
    m_info->setText(Prompt);
}

bool TWelcomeForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        const QVariant info = watched->property("info");
        m_info->setText(info.isValid() ? info.toString() : Prompt);
    } else if (event->type() == QEvent::MouseButtonRelease
               && watched->objectName() == u"ShowLbl"_s) {
        m_show->toggle();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
