// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/SelfTest.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace SelfTest {

bool IsRunning()
{
    // Only the exact value "1" turns the self-test on; unset or any other value does not.
    return qEnvironmentVariable("WEBORIA_SELF_TEST") == QLatin1StringView("1");
}

int CloseMainWindow(QWidget &window, const char *program)
{
    // Pending events are processed first, so shown windows finish their setup before close() runs.
    // close() returns false when the close event is ignored.
    QApplication::processEvents();
    if (!window.close()) {
        std::fprintf(stderr, "%s: the main window refused to close\n", program);
        return 1;
    }
    return 0;
}

} // namespace SelfTest
