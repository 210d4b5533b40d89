// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/ui/FindForm.h"

#include "passwords/Records.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Keyfold {

TFindForm::TFindForm(const TRecords &store, SelectRecord select, QWidget *parent)
    : QDialog(parent), m_store(store), m_select(std::move(select))
{
    setObjectName(u"KeyfoldFindForm"_s);
    setWindowTitle(u"Data search"_s);
    setModal(false);

    m_text = new QLineEdit(this);
    m_text->setObjectName(u"FindEd"_s);
    auto *label = new QLabel(u"&Text to find:"_s, this);
    label->setBuddy(m_text);

    const auto box = [this](const QString &name, const QString &text, bool checked) {
        auto *check = new QCheckBox(text, this);
        check->setObjectName(name);
        check->setChecked(checked);
        return check;
    };
    m_title = box(u"TitleChk"_s, u"Title"_s, true);
    m_login = box(u"LoginChk"_s, u"Login"_s, false);
    m_url = box(u"URLChk"_s, u"URL"_s, false);
    m_email = box(u"EmailChk"_s, u"Email"_s, false);
    m_person = box(u"PersonChk"_s, u"Person"_s, false);
    m_notes = box(u"NotesChk"_s, u"Notes"_s, false);
    auto *checks = new QGridLayout;
    const QList<QCheckBox *> all{m_title, m_login, m_url, m_email, m_person, m_notes};
    for (int i = 0; i < all.size(); ++i)
        checks->addWidget(all.at(i), i / 3, i % 3);

    auto *first = new QPushButton(u"Find &First"_s, this);
    first->setObjectName(u"FindFirstBtn"_s);
    first->setDefault(true);
    auto *next = new QPushButton(u"Find &Next"_s, this);
    next->setObjectName(u"FindNextBtn"_s);
    auto *close = new QPushButton(u"&Close"_s, this);
    close->setObjectName(u"CloseBtn"_s);
    connect(first, &QPushButton::clicked, this, &TFindForm::FindFirstBtnClick);
    connect(next, &QPushButton::clicked, this, &TFindForm::FindNextBtnClick);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(first);
    buttons->addWidget(next);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_text);
    layout->addLayout(checks);
    layout->addLayout(buttons);
}

SearchFields TFindForm::fields() const
{
    return {m_title->isChecked(), m_login->isChecked(), m_url->isChecked(),
            m_email->isChecked(), m_person->isChecked(), m_notes->isChecked()};
}

void TFindForm::selectFound(std::optional<int> row)
{
    if (row)
        m_select(*row);
    else
        QApplication::beep();
}

void TFindForm::FindFirstBtnClick()
{
    selectFound(m_search.findFirst(m_store.Titles(), m_text->text(), fields()));
}

void TFindForm::FindNextBtnClick()
{
    selectFound(m_search.findNext(m_store.Titles(), m_text->text(), fields()));
}

} // namespace Keyfold
