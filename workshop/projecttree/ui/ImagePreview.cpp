// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/projecttree/ui/ImagePreview.h"

#include "workshop/wizards/ImageSize.h"

#include <QLabel>
#include <QPixmap>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

ImagePreview::ImagePreview(QWidget *panel, QLabel *picture) : m_panel(panel), m_picture(picture)
{
    m_picture->setAlignment(Qt::AlignCenter);
    // A 1×1 minimum stops the label's pixmap from forcing the panel, or the splitter around it, to
    // grow to the picture's size.
    m_picture->setMinimumSize(1, 1);
}

QWidget *ImagePreview::createPanel(QWidget *parent, QLabel **picture)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(u"ImgPan"_s);
    auto *label = new QLabel(panel);
    label->setObjectName(u"PrevImg"_s);
    auto *layout = new QVBoxLayout(panel);
    // With no margins, the label fills the whole panel, and the panel's size is the room the
    // picture has.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    *picture = label;
    return panel;
}

QSize ImagePreview::fittedSize(QSize picture, QSize panel)
{
    const int w = picture.width();
    const int h = picture.height();
    // The picture is scaled only when it exceeds the panel in either direction, and zero sides are
    // excluded so the division is defined. For a picture of 800×600 in a panel of 400×400, r is
    // min(0.5, 0.667) = 0.5, giving 400×300.
    if ((w > panel.width() || h > panel.height()) && w > 0 && h > 0) {
        const double r = std::min(double(panel.width()) / w, double(panel.height()) / h);
        return {int(std::lround(w * r)), int(std::lround(h * r))};
    }
    // The default QSize is invalid, which showPicture reads as "show unscaled".
    return {};
}

void ImagePreview::showPicture(const QString &path)
{
    const PictureSize size = ReadPictureSize(path);
    QPixmap pixmap(path);
    // A header the size reader does not know still shows fitted, by the decoded size.
    const QSize natural = size.width > 0 && size.height > 0 ? QSize(size.width, size.height)
                                                            : pixmap.size();
    const QSize fitted = fittedSize(natural, panelSizeShown());
    // IgnoreAspectRatio is harmless here because fittedSize already kept the shape.
    if (fitted.isValid() && !pixmap.isNull())
        pixmap = pixmap.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_picture->setPixmap(pixmap);
    // The tooltip is shown only when the size reader knew the picture; a size taken from the
    // decoded pixmap gives no tooltip.
    m_picture->setToolTip(size.width > 0 ? QString::number(size.width) + u" x "_s
                                               + QString::number(size.height)
                                         : QString());
}

void ImagePreview::clear()
{
    m_picture->clear();
    m_picture->setToolTip({});
    // Only a panel in collapsing mode hides when emptied; otherwise it keeps its place.
    if (m_collapsedHeight >= 0)
        m_panel->hide();
}

void ImagePreview::collapseWhenEmpty(int height)
{
    m_collapsedHeight = height;
    // The panel hides at once if it holds nothing yet.
    if (m_picture->pixmap().isNull())
        m_panel->hide();
}

QSize ImagePreview::panelSizeShown()
{
    if (m_collapsedHeight < 0 || m_panel->isVisible())
        return m_panel->size();
    // The panel is shown before sizing, so the splitter gives it room.
    m_panel->show();
    auto *splitter = qobject_cast<QSplitter *>(m_panel->parentWidget());
    if (!splitter)
        return m_panel->size();
    // The panel gets m_collapsedHeight, and the other pane gets the rest, but never less than 100.
    // A 600-pixel splitter with height 200 gives {400, 200}; a 250-pixel one gives {100, 200}.
    splitter->setSizes({qMax(100, splitter->height() - m_collapsedHeight), m_collapsedHeight});
    // The intended size is returned because the panel's own size is not updated until the layout
    // runs.
    return {splitter->width(), m_collapsedHeight};
}
