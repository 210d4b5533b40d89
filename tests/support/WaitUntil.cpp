// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WaitUntil.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace TestSupport {

bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    // Checked between short turns of the event loop: often enough to notice soon, rarely
    // enough that the check itself costs nothing.
    constexpr std::chrono::milliseconds Turn(20);
    const QDeadlineTimer deadline(timeout);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline.remainingTimeAsDuration());
        QTimer::singleShot(std::min(Turn, left), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace TestSupport
