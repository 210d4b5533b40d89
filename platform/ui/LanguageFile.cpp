// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/LanguageFile.h"

#include "platform/UiLanguage.h"

#include "platform/IniFile.h"
#include "platform/ProgramDir.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The value of a lines[n] key that leaves that line as the code wrote it.
const QString KeepLine = u"fsdef"_s;

// Caption and Hint change texts of the control itself; Line, Item and Column address the n-th memo
// line, list entry or column header.
enum class Property { Caption, Hint, Line, Item, Column };

struct Target
{
    QString control;   // empty: the window itself
    Property property;
    // The n of lines[n], items[n] or Columns[n]; stays -1 for Caption and Hint.
    int index = -1;
};

// "<Control>.Caption", ".Hint", ".lines[n]", ".items[n]", ".Columns[n].Caption" after the
// window's name; a key without a control addresses the window.
std::optional<Target> parseKey(const QString &key, const QString &windowName)
{
    // The lazy control part stops at the first dot that leaves a valid property, so
    // "Grid.Columns[2].Caption" gives control "Grid" and column 2, while "A.B.Caption" gives
    // control "A.B".
    static const QRegularExpression pattern(
        u"^(?:(.+?)\\.)?(?:(caption)|(hint)|lines\\[(\\d+)\\]|items\\[(\\d+)\\]|columns\\[(\\d+)\\]\\.caption)$"_s,
        QRegularExpression::CaseInsensitiveOption);
    // Keys of other windows are skipped; for window "Main", "Main.OkBtn.Caption" leaves
    // "OkBtn.Caption" to match.
    if (!key.startsWith(windowName + u'.', Qt::CaseInsensitive))
        return std::nullopt;
    const QRegularExpressionMatch m = pattern.match(key.mid(windowName.size() + 1));
    if (!m.hasMatch())
        return std::nullopt;
    Target target{m.captured(1), Property::Caption};
    // "Main.Main.Caption" names the window by its own name and is treated like "Main.Caption".
    if (target.control.compare(windowName, Qt::CaseInsensitive) == 0)
        target.control.clear();
    if (m.hasCaptured(3))
        target.property = Property::Hint;
    else if (m.hasCaptured(4))
        target = {target.control, Property::Line, m.captured(4).toInt()};
    else if (m.hasCaptured(5))
        target = {target.control, Property::Item, m.captured(5).toInt()};
    else if (m.hasCaptured(6))
        target = {target.control, Property::Column, m.captured(6).toInt()};
    return target;
}

QObject *findControl(QWidget *window, const QString &name)
{
    if (name.isEmpty())
        return window;
    // The exact, case-sensitive search over all descendants comes first; only when it fails is
    // every descendant compared case-insensitively, the first in findChildren order winning.
    if (QObject *exact = window->findChild<QObject *>(name))
        return exact;
    const QList<QObject *> all = window->findChildren<QObject *>();
    for (QObject *object : all) {
        if (object->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return object;
    }
    return nullptr;
}

// A page of a tab widget takes its caption as the tab's text.
QTabWidget *tabWidgetOf(QWidget *page)
{
    // A QTabWidget keeps its pages in an inner QStackedWidget, so a page's grandparent is the tab
    // widget.
    QWidget *stack = page->parentWidget();
    if (!qobject_cast<QStackedWidget *>(stack))
        return nullptr;
    return qobject_cast<QTabWidget *>(stack->parentWidget());
}

void setCaption(QObject *object, QWidget *window, const QString &text)
{
    // QMenu is a widget too, so it is tested before the generic widget branch, and QAction, which
    // is no widget, before both.
    if (auto *action = qobject_cast<QAction *>(object))
        action->setText(text);
    else if (auto *menu = qobject_cast<QMenu *>(object))
        menu->setTitle(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(object))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(object))
        label->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(object))
        group->setTitle(text);
    else if (auto *widget = qobject_cast<QWidget *>(object)) {
        // A plain widget takes a caption only as a tab page, the window, another top-level window
        // or a dock; any other widget ignores it.
        if (QTabWidget *tabs = tabWidgetOf(widget))
            tabs->setTabText(tabs->indexOf(widget), text);
        else if (widget == window || widget->isWindow() || qobject_cast<QDockWidget *>(widget))
            widget->setWindowTitle(text);
    }
}

void setHint(QObject *object, const QString &text)
{
    if (auto *action = qobject_cast<QAction *>(object))
        action->setToolTip(text);
    else if (auto *widget = qobject_cast<QWidget *>(object))
        widget->setToolTip(text);
}

QStringList withLine(QStringList lines, int index, const QString &text)
{
    // Pads with empty lines so any index can be set: "a\nb" with index 3 and "x" gives
    // "a\nb\n\nx".
    while (lines.size() <= index)
        lines.append(QString());
    lines[index] = text;
    return lines;
}

void setLine(QObject *object, int index, const QString &text)
{
    if (text == KeepLine)
        return;
    // QPlainTextEdit does not derive from QTextEdit, so each needs its own branch; a QTextEdit
    // gets its text back as plain text.
    if (auto *plain = qobject_cast<QPlainTextEdit *>(object))
        plain->setPlainText(withLine(plain->toPlainText().split(u'\n'), index, text).join(u'\n'));
    else if (auto *rich = qobject_cast<QTextEdit *>(object))
        rich->setPlainText(withLine(rich->toPlainText().split(u'\n'), index, text).join(u'\n'));
}

void setItem(QObject *object, int index, const QString &text)
{
    if (auto *combo = qobject_cast<QComboBox *>(object)) {
        // Indexes past the last entry are ignored for every kind of control here; no combo, list
        // or group gains entries.
        if (index < combo->count())
            combo->setItemText(index, text);
    } else if (auto *list = qobject_cast<QListWidget *>(object)) {
        if (QListWidgetItem *item = list->item(index))
            item->setText(text);
    } else if (auto *group = qobject_cast<QGroupBox *>(object)) {
        // A radio group: its buttons in order.
        const QList<QRadioButton *> radios = group->findChildren<QRadioButton *>();
        // The buttons come in findChildren order, which also includes radio buttons nested deeper
        // inside the group.
        if (index < radios.size())
            radios[index]->setText(text);
    }
}

void setColumn(QObject *object, int index, const QString &text)
{
    // Tree and table widgets are item views as well, so they are tested before the generic view
    // branch.
    if (auto *tree = qobject_cast<QTreeWidget *>(object)) {
        if (index < tree->columnCount())
            tree->headerItem()->setText(index, text);
    } else if (auto *table = qobject_cast<QTableWidget *>(object)) {
        if (index >= table->columnCount())
            return;
        // A table column without a header item gets a new one, which the table then owns.
        if (QTableWidgetItem *item = table->horizontalHeaderItem(index))
            item->setText(text);
        else
            table->setHorizontalHeaderItem(index, new QTableWidgetItem(text));
    } else if (auto *view = qobject_cast<QAbstractItemView *>(object)) {
        // Other views write the header through their model, which decides whether to accept it.
        if (view->model() && index < view->model()->columnCount())
            view->model()->setHeaderData(index, Qt::Horizontal, text);
    }
}

} // namespace

void ApplyLanguageFile(QWidget *window, const QString &languageFile)
{
    if (!window || !QFileInfo::exists(languageFile))
        return;
    const IniFile ini(languageFile);
    const QString windowName = window->objectName();
    // The window's objectName is its INI section, so an unnamed window cannot be addressed.
    if (windowName.isEmpty())
        return;
    for (const QString &key : ini.keys(windowName)) {
        const std::optional<Target> target = parseKey(key, windowName);
        // Keys that do not parse or name no control are skipped, and a property the control's type
        // cannot take changes nothing.
        if (!target)
            continue;
        QObject *control = findControl(window, target->control);
        if (!control)
            continue;
        const QString value = ini.readString(windowName, key);
        switch (target->property) {
        case Property::Caption:
            setCaption(control, window, value);
            break;
        case Property::Hint:
            setHint(control, value);
            break;
        case Property::Line:
            setLine(control, target->index, value);
            break;
        case Property::Item:
            setItem(control, target->index, value);
            break;
        case Property::Column:
            setColumn(control, target->index, value);
            break;
        }
    }
}

QString DefaultLanguageFile()
{
    return ProgramDirFile(u"Russian.loc"_s);
}

void ApplyRunLanguageFile(QWidget *window)
{
    // Relies on InstallUiLanguage having run; before that the run counts as English and nothing is
    // applied.
    if (CurrentUiLanguage() == UiLanguage::Russian)
        ApplyLanguageFile(window, DefaultLanguageFile());
}
