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

// Builds the list wizard: a style, an ordered or unordered type, CSS fields and a plain-text box
// of items, one a line, which on OK become the list's opening and closing text around the
// selection. Picking a style can switch the list type through ListKindOfStyle, and the last style
// entry asks for a marker image, offered for linking into the site and kept for answers(). Items
// come from the handed-over text or from a text file that replaces the box's contents. With no
// page OK does nothing.
TListForm::TListForm(BuilderCall call, const QString &items, QWidget *parent)
    : BuilderDialog(std::move(call), 83, parent)
{
    setObjectName(u"ListForm"_s);
    setWindowTitle(tr("List Wizard"));
    auto *layout = new QGridLayout(this);

    auto *style = group(tr("List style"));
    auto *sl = new QVBoxLayout(style);
    // Positions matter: answers() passes the index as the style, and styleChosen treats index 13,
    // "Custom image...", as the request for a picture.
    auto *StyleBox = combo(u"StyleBox"_s,
                           {tr("(Default)"), tr("Disc"), tr("Circle"), tr("Square"), tr("Decimal"),
                            tr("Decimal leading zero"), tr("Lower roman"), tr("Upper roman"),
                            tr("Lower alpha"), tr("Upper alpha"), tr("Lower latin"), tr("Upper latin"),
                            tr("None"), tr("Custom image...")});
    sl->addWidget(StyleBox);
    sl->addWidget(check(u"InsideChk"_s, tr("Use inside marker alignment")));
    // activated fires only when the user picks an entry, not when the index is set from code.
    connect(StyleBox, &QComboBox::activated, this, &TListForm::styleChosen);

    auto *type = group(tr("List type"));
    auto *tl = new QVBoxLayout(type);
    tl->addWidget(combo(u"ListTypeBox"_s, {tr("Unordered"), tr("Ordered")}));

    auto *itemsGroup = group(tr("List items"));
    auto *il = new QVBoxLayout(itemsGroup);
    auto *ListEd = new QPlainTextEdit(items, this);
    ListEd->setObjectName(u"ListEd"_s);
    ListEd->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves focus on instead of typing a tab into an item.
    ListEd->setTabChangesFocus(true);
    il->addWidget(ListEd);
    auto *LoadBtn = new QPushButton(tr("Load from text file..."), this);
    LoadBtn->setObjectName(u"LoadBtn"_s);
    LoadBtn->setAutoDefault(false);
    il->addWidget(LoadBtn, 0, Qt::AlignLeft);
    connect(LoadBtn, &QPushButton::clicked, this, &TListForm::loadItems);

    auto *css = group(tr("Pre-defined CSS styles"));
    auto *cl = new QGridLayout(css);
    cl->addWidget(new QLabel(tr("Identifier"), css), 0, 0);
    cl->addWidget(edit(u"IdEd"_s), 0, 1);
    cl->addWidget(new QLabel(tr("Class"), css), 1, 0);
    cl->addWidget(edit(u"ClassEd"_s), 1, 1);

    layout->addWidget(style, 0, 0);
    layout->addWidget(type, 1, 0);
    layout->addWidget(css, 2, 0);
    layout->addWidget(itemsGroup, 0, 1, 3, 1);
    layout->addLayout(buttonRow(tr("&Cancel")), 3, 0, 1, 2);
    connect(OkBtn, &QPushButton::clicked, this, &TListForm::okClick);
    resize(520, 320);
}

ListAnswers TListForm::answers() const
{
    ListAnswers a;
    // The style is stored as the index, so reordering the entries above changes what each value
    // means.
    a.style = findChild<QComboBox *>(u"StyleBox"_s)->currentIndex();
    a.inside = findChild<QCheckBox *>(u"InsideChk"_s)->isChecked();
    // "Ordered" is index 1; any other index, including -1, counts as unordered.
    a.ordered = findChild<QComboBox *>(u"ListTypeBox"_s)->currentIndex() == 1;
    const QString text = findChild<QPlainTextEdit *>(u"ListEd"_s)->toPlainText();
    // The empty check avoids split() turning an empty box into one empty item; a trailing newline
    // still gives a last empty item, as "a\nb\n" splits into "a", "b" and "".
    if (!text.isEmpty())
        a.items = text.split(u'\n');
    a.id = findChild<QLineEdit *>(u"IdEd"_s)->text();
    a.cssClass = findChild<QLineEdit *>(u"ClassEd"_s)->text();
    // Empty until a custom image is picked, and it stays set even if another style is chosen
    // later.
    a.markerImage = m_markerImage;
    a.mostCss = m_call.mostCss;
    return a;
}

void TListForm::styleChosen(int item)
{
    auto *ListTypeBox = findChild<QComboBox *>(u"ListTypeBox"_s);
    // Ordered and unordered styles force the matching type; Unchanged leaves the user's choice
    // alone.
    switch (ListKindOfStyle(item)) {
    case ListKind::Ordered: ListTypeBox->setCurrentIndex(1); break;
    case ListKind::Unordered: ListTypeBox->setCurrentIndex(0); break;
    case ListKind::Unchanged: break;
    }
    if (item != 13)
        return;
    const QString path = m_call.asker->chooseOpenFile(
        tr("Custom image..."), {}, tr("Web images (*.gif *.png *.jpg *.jpeg);;All (*)"));
    // Cancelling the file dialog keeps any marker image chosen before.
    if (path.isEmpty())
        return;
    // Keeps what OfferAndLink returns, which may differ from the chosen path.
    m_markerImage = OfferAndLink(m_call.where, path, m_call.typeOfFile(path), *m_call.asker, m_call.addFile);
}

void TListForm::loadItems()
{
    const QString path = m_call.asker->chooseOpenFile(tr("Load from text file..."), {},
                                                      tr("ASCII text (*.txt);;All (*)"));
    if (path.isEmpty())
        return;
    const auto lines = TextFile::readSuiteLines(path);
    // A read failure is reported and the item box keeps its text.
    if (!lines) {
        m_call.asker->error(lines.error());
        return;
    }
    // The loaded lines replace the box's text rather than being appended.
    findChild<QPlainTextEdit *>(u"ListEd"_s)->setPlainText(lines->join(u'\n'));
}

void TListForm::okClick()
{
    // Without a page OK returns early and the dialog stays open.
    if (!m_call.page)
        return;
    const ListAnswers a = answers();
    InsertTagPair(*m_call.page, m_call.tagStyle, ListOpenText(a), ListCloseText(a), false, 0, 2);
    accept();
}
