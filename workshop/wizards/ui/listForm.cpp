// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/listForm.h"

#include "platform/Asker.h"
#include "platform/TextFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TListForm::TListForm(BuilderCall call, const QString &items, QWidget *parent)
    : BuilderDialog(std::move(call), 83, parent)
{
    setObjectName(u"ListForm"_s);
    setWindowTitle(u"List Wizard"_s);
    auto *layout = new QGridLayout(this);

    auto *style = group(u"List style"_s);
    auto *sl = new QVBoxLayout(style);
    auto *StyleBox = combo(u"StyleBox"_s,
                           {u"(Default)"_s, u"Disc"_s, u"Circle"_s, u"Square"_s, u"Decimal"_s,
                            u"Decimal leading zero"_s, u"Lower roman"_s, u"Upper roman"_s,
                            u"Lower alpha"_s, u"Upper alpha"_s, u"Lower latin"_s, u"Upper latin"_s,
                            u"None"_s, u"Custom image..."_s});
    sl->addWidget(StyleBox);
    sl->addWidget(check(u"InsideChk"_s, u"Use inside marker alignment"_s));
    connect(StyleBox, &QComboBox::activated, this, &TListForm::styleChosen);

    auto *type = group(u"List type"_s);
    auto *tl = new QVBoxLayout(type);
    tl->addWidget(combo(u"ListTypeBox"_s, {u"Unordered"_s, u"Ordered"_s}));

    auto *itemsGroup = group(u"List items"_s);
    auto *il = new QVBoxLayout(itemsGroup);
    auto *ListEd = new QPlainTextEdit(items, this);
    ListEd->setObjectName(u"ListEd"_s);
    ListEd->setLineWrapMode(QPlainTextEdit::NoWrap);
    ListEd->setTabChangesFocus(true);
    il->addWidget(ListEd);
    auto *LoadBtn = new QPushButton(u"Load from text file..."_s, this);
    LoadBtn->setObjectName(u"LoadBtn"_s);
    LoadBtn->setAutoDefault(false);
    il->addWidget(LoadBtn, 0, Qt::AlignLeft);
    connect(LoadBtn, &QPushButton::clicked, this, &TListForm::loadItems);

    auto *css = group(u"Pre-defined CSS styles"_s);
    auto *cl = new QGridLayout(css);
    cl->addWidget(new QLabel(u"Identifer"_s, css), 0, 0);
    cl->addWidget(edit(u"IdEd"_s), 0, 1);
    cl->addWidget(new QLabel(u"Class"_s, css), 1, 0);
    cl->addWidget(edit(u"ClassEd"_s), 1, 1);

    layout->addWidget(style, 0, 0);
    layout->addWidget(type, 1, 0);
    layout->addWidget(css, 2, 0);
    layout->addWidget(itemsGroup, 0, 1, 3, 1);
    layout->addLayout(buttonRow(u"&Cancel"_s), 3, 0, 1, 2);
    connect(OkBtn, &QPushButton::clicked, this, &TListForm::okClick);
    resize(520, 320);
}

ListAnswers TListForm::answers() const
{
    ListAnswers a;
    a.style = findChild<QComboBox *>(u"StyleBox"_s)->currentIndex();
    a.inside = findChild<QCheckBox *>(u"InsideChk"_s)->isChecked();
    a.ordered = findChild<QComboBox *>(u"ListTypeBox"_s)->currentIndex() == 1;
    const QString text = findChild<QPlainTextEdit *>(u"ListEd"_s)->toPlainText();
    if (!text.isEmpty())
        a.items = text.split(u'\n');
    a.id = findChild<QLineEdit *>(u"IdEd"_s)->text();
    a.cssClass = findChild<QLineEdit *>(u"ClassEd"_s)->text();
    a.markerImage = m_markerImage;
    a.mostCss = m_call.mostCss;
    return a;
}

void TListForm::styleChosen(int item)
{
    auto *ListTypeBox = findChild<QComboBox *>(u"ListTypeBox"_s);
    switch (ListKindOfStyle(item)) {
    case ListKind::Ordered: ListTypeBox->setCurrentIndex(1); break;
    case ListKind::Unordered: ListTypeBox->setCurrentIndex(0); break;
    case ListKind::Unchanged: break;
    }
    if (item != 13)
        return;
    const QString path = m_call.asker->chooseOpenFile(
        u"Custom image..."_s, {}, u"Web images (*.gif *.png *.jpg *.jpeg);;All (*)"_s);
    if (path.isEmpty())
        return;
    m_markerImage = OfferAndLink(m_call.where, path, m_call.typeOfFile(path), *m_call.asker, m_call.addFile);
}

void TListForm::loadItems()
{
    const QString path = m_call.asker->chooseOpenFile(u"Load from text file..."_s, {},
                                                      u"Text ASCII (*.txt);;All (*)"_s);
    if (path.isEmpty())
        return;
    const auto lines = TextFile::readSuiteLines(path);
    if (!lines) {
        m_call.asker->error(u"Ошибка при загрузке файла "_s);
        return;
    }
    findChild<QPlainTextEdit *>(u"ListEd"_s)->setPlainText(lines->join(u'\n'));
}

void TListForm::okClick()
{
    if (!m_call.page)
        return;
    const ListAnswers a = answers();
    InsertTagPair(*m_call.page, m_call.tagStyle, ListOpenText(a), ListCloseText(a), false, 0, 2);
    accept();
}
