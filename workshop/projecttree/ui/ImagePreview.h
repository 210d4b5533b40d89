// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// The picture preview under the project tree: the panel `ImgPan` with the picture
// `PrevImg`. A picture larger than the panel is scaled down to fit, keeping its shape;
// a smaller one is shown as it is.
class ImagePreview
{
public:
    // Works on the given panel and label (the main window's); both outlive the preview.
    ImagePreview(QWidget *panel, QLabel *picture);

    // A panel with its picture label, for windows that have none.
    static QWidget *createPanel(QWidget *parent, QLabel **picture);

    // From now on the panel shows only while it holds a picture, taking `height` pixels of
    // the splitter it stands in: an empty panel takes no room.
    void collapseWhenEmpty(int height);

    void showPicture(const QString &path);
    void clear();

    // The size the picture of `picture` pixels takes in a panel of `panel` pixels; an
    // invalid size means "unscaled, the panel's full size".
    static QSize fittedSize(QSize picture, QSize panel);

private:
    // The size the picture may take; the panel is shown first when it collapses.
    QSize panelSizeShown();

    QWidget *m_panel;
    QLabel *m_picture;
    int m_collapsedHeight = -1;   // -1: the panel stays as its window placed it
};
