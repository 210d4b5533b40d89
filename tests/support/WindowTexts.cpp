// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WindowTexts.h"

#include "tests/support/ForeignText.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace TestSupport {
namespace {

// Walks a widget tree depth first and lists each non-blank text with the name of its owner.
class Collector
{
public:
    QList<ShownText> texts;

    void add(const QObject &owner, const QString &text)
    {
        if (!text.trimmed().isEmpty())
            texts.append({owner.objectName().isEmpty() ? QString::fromLatin1(owner.metaObject()->className())
                                                       : owner.objectName(),
                          text});
    }

    void addActions(const QWidget &widget)
    {
        for (const QAction *action : widget.actions()) {
            add(*action, action->text());
            // The tool tip is taken only when it differs from the one Qt makes from the text. For
            // example, "&Open..." with no tool tip set has tool tip "Open", which matches
            // defaultToolTip and is skipped as a repeat.
            if (action->toolTip() != defaultToolTip(action->text()))
                add(*action, plain(action->toolTip()));
            add(*action, action->statusTip());
            if (action->menu() != nullptr)
                addWidget(*action->menu());
        }
    }

    void addHeader(const QObject &owner, const QAbstractItemModel *model, Qt::Orientation orientation)
    {
        if (model == nullptr)
            return;
        // Only horizontal headers are read; the vertical count is 0.
        const int count = orientation == Qt::Horizontal ? model->columnCount() : 0;
        for (int i = 0; i < count; ++i)
            add(owner, model->headerData(i, orientation).toString());
    }

    // The widget's own texts come first, then the texts its type adds, then its actions, then each
    // child widget in turn, hidden ones included.
    void addWidget(const QWidget &widget)
    {
        add(widget, widget.windowTitle());
        add(widget, plain(widget.toolTip()));   // a tool tip may be rich text, as a label
        add(widget, widget.statusTip());
        add(widget, plain(widget.whatsThis()));
        if (const auto *label = qobject_cast<const QLabel *>(&widget))
            add(widget, plain(label->text()));
        if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
            add(widget, button->text());
        if (const auto *group = qobject_cast<const QGroupBox *>(&widget))
            add(widget, group->title());
        if (const auto *edit = qobject_cast<const QLineEdit *>(&widget))
            add(widget, edit->placeholderText());
        if (const auto *tabs = qobject_cast<const QTabWidget *>(&widget))
            for (int i = 0; i < tabs->count(); ++i) {
                add(widget, tabs->tabText(i));
                add(widget, plain(tabs->tabToolTip(i)));
            }
        // Only a combo box that cannot be edited has its items walked.
        if (const auto *combo = qobject_cast<const QComboBox *>(&widget); combo && !combo->isEditable())
            for (int i = 0; i < combo->count(); ++i)
                add(widget, combo->itemText(i));
        if (const auto *tree = qobject_cast<const QTreeWidget *>(&widget)) {
            addHeader(widget, tree->model(), Qt::Horizontal);
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                addItem(widget, *tree->topLevelItem(i));
        }
        if (const auto *list = qobject_cast<const QListWidget *>(&widget))
            for (int i = 0; i < list->count(); ++i)
                add(widget, list->item(i)->text());
        if (const auto *table = qobject_cast<const QTableWidget *>(&widget))
            addHeader(widget, table->model(), Qt::Horizontal);
        addActions(widget);
        for (const QObject *child : widget.children())
            if (const auto *childWidget = qobject_cast<const QWidget *>(child))
                addWidget(*childWidget);
    }

private:
    void addItem(const QObject &owner, const QTreeWidgetItem &item)
    {
        for (int column = 0; column < item.columnCount(); ++column)
            add(owner, item.text(column));
        // Child items are walked recursively, so every level of the tree is read.
        for (int i = 0; i < item.childCount(); ++i)
            addItem(owner, *item.child(i));
    }

    // The tool tip Qt makes from an action's text when none is set.
    static QString defaultToolTip(QString text)
    {
        // For example, "&Save…" becomes "Save", with the ampersand gone and the ellipsis chopped.
        text.remove(u'&');
        if (text.endsWith(u"..."_s))
            text.chop(3);
        if (text.endsWith(u'\u2026'))
            text.chop(1);
        return text;
    }

    static QString plain(const QString &text)
    {
        // Qt::mightBeRichText guesses from a leading tag. Rich text is turned into the plain text
        // the user reads, with entities such as &nbsp; resolved.
        if (!Qt::mightBeRichText(text))
            return text;
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
};

} // namespace

QList<ShownText> shownTexts(const QWidget &window)
{
    Collector collector;
    collector.addWidget(window);
    return collector.texts;
}

QStringList foreignTexts(const QWidget &window, UiLanguage language, const QStringList &allowed)
{
    QStringList foreign;
    // Texts are checked in walk order; each failure reads "where: text".
    for (const ShownText &shown : shownTexts(window)) {
        if (isForeignText(shown.text, language, allowed))
            foreign.append(shown.where + u": "_s + shown.text);
    }
    // Equal texts in the same kind of owner, and menus reached twice, give one report line each.
    foreign.removeDuplicates();
    return foreign;
}

} // namespace TestSupport
