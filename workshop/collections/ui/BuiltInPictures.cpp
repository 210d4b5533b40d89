// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/collections/ui/BuiltInPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

const QColor Ink(0x20, 0x20, 0x20);
const QColor Blue(0x1c, 0x4e, 0xa8);

// Horizontal lines 2 pixels high; each is (x, width) at its row y.
void bars(QPainter &p, const QList<QPair<int, int>> &spans, int firstY = 3, int step = 4)
{
    // Bars are 2 pixels high at a step of 4, leaving 2-pixel gaps: four bars from y=3 sit at 3, 7,
    // 11 and 15. Case 12 uses step 3 from y=1, giving six bars at 1, 4, ..., 16.
    int y = firstY;
    for (const auto &[x, w] : spans) {
        p.fillRect(x, y, w, 2, Ink);
        y += step;
    }
}

void text(QPainter &p, const QRect &box, const QString &s, int pixelSize, Qt::Alignment align,
          const QColor &color = Ink)
{
    // Bold type with full hinting keeps 7-pixel letters legible in a 20-pixel cell. If DejaVu Sans
    // is absent, Qt's font matching picks a substitute.
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, int(align), s);
}

void wizardHat(QPainter &p)
{
    QPainterPath cone;
    // The apex is at (9,3) and the base runs from x 3 to 14 at y 16, just above the brim.
    cone.moveTo(3, 16);
    cone.lineTo(9, 3);
    cone.lineTo(14, 16);
    cone.closeSubpath();
    p.fillPath(cone, Blue);
    p.fillRect(1, 16, 16, 2, Ink);                         // brim
    p.fillRect(5, 12, 8, 2, QColor(0xf0, 0xc0, 0x20));     // band
    const QColor star(0xf0, 0xb0, 0x00);
    // Each star is a 3-pixel plus centred on its point.
    for (const QPoint &c : {QPoint(16, 4), QPoint(13, 8), QPoint(18, 10)}) {
        p.fillRect(c.x() - 1, c.y(), 3, 1, star);
        p.fillRect(c.x(), c.y() - 1, 1, 3, star);
    }
}

void paintBucket(QPainter &p)
{
    // A bucket tipped to the right, its paint running down into a puddle.
    const QColor paint(0xd0, 0x20, 0x20);
    p.save();
    // The bucket is turned 110 degrees clockwise (y points down) about (7.5,8.5). save() and
    // restore() keep this rotation off the stream and the puddle drawn afterwards.
    p.translate(7.5, 8.5);
    p.rotate(110);
    QPainterPath bucket;
    bucket.moveTo(-5.5, -5);
    bucket.lineTo(5.5, -5);
    bucket.lineTo(4, 5.5);
    bucket.lineTo(-4, 5.5);
    bucket.closeSubpath();
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(0xd8, 0xd8, 0xd8));
    p.drawPath(bucket);
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: the arc starts at 200 degrees and spans 140.
    p.drawArc(QRectF(-5, -2, 10, 12), 200 * 16, 140 * 16);   // the handle
    p.restore();
    // The stream and the puddle are drawn unrotated, in cell coordinates and without an outline.
    p.setPen(Qt::NoPen);
    p.setBrush(paint);
    QPainterPath stream;
    stream.moveTo(12.5, 8.5);
    stream.cubicTo(15.5, 9.5, 16.5, 12.5, 16, 16.5);
    stream.lineTo(14.5, 16.5);
    stream.cubicTo(14.8, 13, 14, 11, 12, 10.5);
    stream.closeSubpath();
    p.drawPath(stream);
    p.drawEllipse(QRectF(11.5, 16, 8, 3));
}

void indent(QPainter &p)
{
    // Full, indented, indented, full: the two short lines start at x 9, to the right of the arrow.
    bars(p, {{1, 18}, {9, 10}, {9, 10}, {1, 18}});
    QPainterPath arrow;                                    // pointing right, into the lines
    arrow.moveTo(1, 5.5);
    arrow.lineTo(7.5, 9);
    arrow.lineTo(1, 12.5);
    arrow.closeSubpath();
    p.fillPath(arrow, Blue);
}

void numbered(QPainter &p)
{
    for (int i = 0; i < 3; ++i) {
        // The digits 1..3 sit in 6x7 boxes at y 1, 7 and 13, each beside a line.
        text(p, QRect(0, 1 + i * 6, 6, 7), QString::number(i + 1), 7, Qt::AlignCenter);
        p.fillRect(7, 4 + i * 6, 12, 2, Ink);
    }
}

void bulleted(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    for (int i = 0; i < 3; ++i) {
        // The dots at y 3, 9 and 15 are 3.5 pixels high, so they straddle the lines at 4, 10 and
        // 16.
        p.drawEllipse(QRectF(1.5, 3 + i * 6, 3.5, 3.5));
        p.fillRect(7, 4 + i * 6, 12, 2, Ink);
    }
}

} // namespace

namespace BuiltInPictures {

QImage picture(int index)
{
    // The image is filled transparent before the range test, so an index out of range still gets a
    // 20x20 image.
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (index < 0 || index >= Count)
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    switch (index) {
    case 0: wizardHat(p); break;
    case 1: text(p, QRect(0, 0, 20, 20), u"TT"_s, 12, Qt::AlignCenter); break;
    case 2:
        text(p, QRect(0, 0, 20, 9), u"SUP"_s, 7, Qt::AlignCenter, Blue);
        p.fillRect(2, 15, 16, 2, Ink);
        break;
    case 3:
        p.fillRect(2, 3, 16, 2, Ink);
        text(p, QRect(0, 11, 20, 9), u"SUB"_s, 7, Qt::AlignCenter, Blue);
        break;
    case 4: paintBucket(p); break;
    // Cases 5..8 reuse the widths 18, 12, 16 and 10. Centred lines start at 1+(18-w)/2, so width
    // 12 starts at 4. Right-aligned lines start at 1+18-w, so width 12 starts at 7.
    case 5: bars(p, {{1, 18}, {1, 12}, {1, 16}, {1, 10}}); break;
    case 6: bars(p, {{1, 18}, {4, 12}, {2, 16}, {5, 10}}); break;
    case 7: bars(p, {{1, 18}, {7, 12}, {3, 16}, {9, 10}}); break;
    case 8: bars(p, {{1, 18}, {1, 18}, {1, 18}, {1, 12}}); break;
    case 9: indent(p); break;
    case 10: numbered(p); break;
    case 11: bulleted(p); break;
    case 12: bars(p, {{1, 18}, {6, 7}, {6, 7}, {1, 18}, {6, 7}, {6, 7}}, 1, 3); break;
    }
    return image;
}

} // namespace BuiltInPictures
