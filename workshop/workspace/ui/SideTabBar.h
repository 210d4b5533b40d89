// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabBar>

// A tab bar for tabs on the left or right whose captions stay horizontal and readable.
class SideTabBar : public QTabBar
{
    Q_OBJECT
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;
};
