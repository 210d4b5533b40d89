// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SetupSizes.h"

#include "text/sysprocs.h"

using namespace Qt::StringLiterals;

QString toolSizeText(qint64 bytes)
{
    // Below 1024 bytes no size text is shown at all.
    if (bytes < 1024)
        return {};
    QString text = SizeText(bytes).trimmed();
    // Any parentheses around SizeText's result are stripped so only the size remains.
    if (text.startsWith(u'('))
        text.remove(0, 1);
    if (text.endsWith(u')'))
        text.chop(1);
    return text;
}
