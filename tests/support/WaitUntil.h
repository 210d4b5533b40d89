// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

namespace TestSupport {

// Runs the event loop until `done` holds or `timeout` has passed; whether `done` held.
// Timers, sockets and child processes keep working meanwhile, unlike in a sleep.
bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout);

} // namespace TestSupport
