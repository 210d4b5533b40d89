// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QUrl;
class QWidget;

// A web view showing `page`: the view the workshop hands to the wizards for their samples.
QWidget *NewWebPageView(const QUrl &page, QWidget *parent);
