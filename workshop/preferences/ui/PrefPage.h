// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

struct PrefPages;
class QFormLayout;
class QGroupBox;

// A page of the preferences dialog: shows its part of the PrefPages and writes back what
// the user set there.
class PrefPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void load(const PrefPages &pages) = 0;
    virtual void store(PrefPages &pages) const = 0;

protected:
    // Names a control after its field so that the language file and the tests find it.
    template <typename W>
    static W *named(W *widget, const QString &name)
    {
        widget->setObjectName(name);
        return widget;
    }
};
