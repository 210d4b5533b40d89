// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/ui/BgForm.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TBgForm::TBgForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"BgForm"_s);
    setWindowTitle(tr("Tarvo Setwell"));
    MainLbl = new QLabel(this);
    MainLbl->setObjectName(u"MainLbl"_s);
    QFont font = MainLbl->font();
    // Twice the label's default point size, bold and italic, so the intro text reads as a heading.
    font.setPointSize(font.pointSize() * 2);
    font.setBold(true);
    font.setItalic(true);
    MainLbl->setFont(font);
    MainLbl->setStyleSheet(u"color: white;"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->addWidget(MainLbl, 0, Qt::AlignLeft | Qt::AlignTop);
    // The stretch below takes all spare height, which keeps the label pinned to the top-left
    // corner.
    layout->addStretch();
}

void TBgForm::setIntro(const QString &text)
{
    MainLbl->setText(text);
}

void TBgForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The gradient spans the current height, so every repaint after a resize still runs from blue
    // at the top to near black at the bottom.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0x10, 0x30, 0x80));
    gradient.setColorAt(1, QColor(0x02, 0x08, 0x20));
    painter.fillRect(rect(), gradient);
}
