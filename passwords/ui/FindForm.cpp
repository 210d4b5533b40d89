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

// The dialog keeps a reference to the store, so the store must outlive it; each search reads the
// store's current titles, and edits made in the main window are seen.
TFindForm::TFindForm(const TRecords &store, SelectRecord select, QWidget *parent)
    : QDialog(parent), m_store(store), m_select(std::move(select))
{
    setObjectName(u"KeyfoldFindForm"_s);
    setWindowTitle(tr("Data search"));
    // Not modal, so the main window stays usable while the search window is open.
    setModal(false);

    m_text = new QLineEdit(this);
    m_text->setObjectName(u"FindEd"_s);
    auto *label = new QLabel(tr("&Text to find:"), this);
    label->setBuddy(m_text);

    // Makes a named check box owned by the dialog; only Title starts checked.
    const auto box = [this](const QString &name, const QString &text, bool checked) {
        auto *check = new QCheckBox(text, this);
        check->setObjectName(name);
        check->setChecked(checked);
        return check;
    };
    m_title = box(u"TitleChk"_s, tr("Title"), true);
    m_login = box(u"LoginChk"_s, tr("Login"), false);
    m_url = box(u"URLChk"_s, tr("URL"), false);
    m_email = box(u"EmailChk"_s, tr("Email"), false);
    m_person = box(u"PersonChk"_s, tr("Person"), false);
    m_notes = box(u"NotesChk"_s, tr("Notes"), false);
    auto *checks = new QGridLayout;
    const QList<QCheckBox *> all{m_title, m_login, m_url, m_email, m_person, m_notes};
    for (int i = 0; i < all.size(); ++i)
        checks->addWidget(all.at(i), i / 3, i % 3);

    auto *first = new QPushButton(tr("Find &First"), this);
    first->setObjectName(u"FindFirstBtn"_s);
    // Enter in the text field starts a search from the first record.
    first->setDefault(true);
    auto *next = new QPushButton(tr("Find &Next"), this);
    next->setObjectName(u"FindNextBtn"_s);
    auto *close = new QPushButton(tr("&Close"), this);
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

// The six flags are given by position, so this order must match the members of SearchFields.
SearchFields TFindForm::fields() const
{
    return {m_title->isChecked(), m_login->isChecked(), m_url->isChecked(),
            m_email->isChecked(), m_person->isChecked(), m_notes->isChecked()};
}

void TFindForm::selectFound(std::optional<int> row)
{
    // A found row goes to the callback that selects it in the main window; no match only beeps.
    if (row)
        m_select(*row);
    else
        QApplication::beep();
}

void TFindForm::FindFirstBtnClick()
{
    // Both buttons use the same m_search object, which is kept between clicks for as long as the
    // dialog lives.
    selectFound(m_search.findFirst(m_store.Titles(), m_text->text(), fields()));
}

void TFindForm::FindNextBtnClick()
{
    selectFound(m_search.findNext(m_store.Titles(), m_text->text(), fields()));
}

} // namespace Keyfold
