// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;

class QWidget;

// Small builders the search windows share: controls named for the language file and tests.
namespace FormParts {

QPushButton *button(QWidget *parent, const QString &name, const QString &text);
QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &text, bool checked = false);
// A group of radio buttons stacked in a box; the first is checked.
QGroupBox *radioGroup(QWidget *parent, const QString &name, const QString &title,
                      const QStringList &items, QButtonGroup **group);
// "&Help" opens the help topic.
QPushButton *helpButton(QWidget *parent, int topic);

} // namespace FormParts
