// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/projecttree/ui/TreeIcons.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace TreeIcons {

namespace {

// A file type's band label and its colour as ARGB.
struct FileLook
{
    const char16_t *label;
    QRgb colour;
};

// One short label and colour per file type, in type order.
constexpr FileLook Looks[] = {
    {u"htm", 0xff2f6fbf}, {u"css", 0xff7a3fb0}, {u"js", 0xffc9a400}, {u"vbs", 0xff3f7f7f},
    {u"php", 0xff5a5fa8}, {u"pl", 0xff2f8f5f}, {u"jav", 0xffb0602f}, {u"sql", 0xff8f6f2f},
    {u"c++", 0xff3f5f8f}, {u"pas", 0xff6f8f2f}, {u"txt", 0xff6f6f6f}, {u"img", 0xff2f9f4f},
    {u"snd", 0xffbf4f7f}, {u"apl", 0xffaf4f2f}, {u"obj", 0xff7f7f3f}, {u"zip", 0xff9f7f3f},
    {u"exe", 0xffbf3f3f}, {u"bin", 0xff4f4f4f},
};

// A sheet of paper with a coloured band carrying the type's label.
QIcon fileIcon(const FileLook &look)
{
    // Draws a 32×32 transparent pixmap: a white sheet with its top-right corner cut, then a
    // coloured band from y 14 to 26 carrying the label in 10-pixel bold white.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.5));
    painter.setBrush(Qt::white);
    const QPointF sheet[] = {{5, 2}, {21, 2}, {27, 8}, {27, 30}, {5, 30}};
    painter.drawPolygon(sheet, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(look.colour));
    painter.drawRect(QRectF(2, 14, 28, 12));
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(2, 14, 28, 12), Qt::AlignCenter, QString::fromUtf16(look.label));
    return QIcon(pixmap);
}

} // namespace

QIcon image(int index)
{
    // Function-static, so one cache serves all callers and is never cleared. Each index is built
    // on first request only.
    static QHash<int, QIcon> cache;
    if (const auto found = cache.constFind(index); found != cache.constEnd())
        return *found;
    QIcon icon;
    if (index == OpenFolder)
        icon = QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon);
    else if (index == ClosedFolder)
        icon = QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon);
    else if (index >= FirstFile && index < FirstFile + int(std::size(Looks)))
        icon = fileIcon(Looks[index - FirstFile]);
    else
        icon = fileIcon(Looks[std::size(Looks) - 1]);
    // Unknown indexes are cached too, each under its own key.
    cache.insert(index, icon);
    return icon;
}

} // namespace TreeIcons
