// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ui/FormParts.h"

#include "platform/ui/Desktop.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Exists only to give tr() the translation context SearchFormParts for these shared builders.
struct SearchFormPartsText
{
    Q_DECLARE_TR_FUNCTIONS(SearchFormParts)
};
} // namespace

namespace FormParts {

QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Without this, a focused button in a dialog would become its default button and take Enter.
    b->setAutoDefault(false);
    return b;
}

QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &text, bool checked)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setChecked(checked);
    return c;
}

QGroupBox *radioGroup(QWidget *parent, const QString &name, const QString &title,
                      const QStringList &items, QButtonGroup **group)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    // The layout and the button group are children of the box, so they go when the box does.
    auto *layout = new QVBoxLayout(box);
    *group = new QButtonGroup(box);
    // Each button's id in the group is its item index, so checkedId() gives the chosen item. The
    // loop names the buttons "<name>Item0", "<name>Item1" and so on. Because button 0 is checked
    // afterwards, items needs at least one entry.
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], box);
        radio->setObjectName(name + u"Item"_s + QString::number(i));
        (*group)->addButton(radio, i);
        layout->addWidget(radio);
    }
    (*group)->button(0)->setChecked(true);
    return box;
}

QPushButton *helpButton(QWidget *parent, int topic)
{
    QPushButton *b = button(parent, u"HelpBtn"_s, SearchFormPartsText::tr("&Help"));
    // With parent as the context object, the connection ends when parent is destroyed. topic is
    // captured by value, so the button keeps the topic it was built with.
    QObject::connect(b, &QPushButton::clicked, parent, [parent, topic] { Desktop::ShowHelpTopic(topic, parent); });
    return b;
}

} // namespace FormParts
