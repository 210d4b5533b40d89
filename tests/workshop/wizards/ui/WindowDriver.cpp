// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowDriver.h"

#include "tests/support/TestSupport.h"

namespace WindowDriver {

void grab(QWidget *window, const QString &name)
{
    window->grab().save(TestSupport::scratchDir() + name + QStringLiteral(".png"));
}

} // namespace WindowDriver
