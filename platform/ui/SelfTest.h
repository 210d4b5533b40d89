// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// A program's self-test (WEBORIA_SELF_TEST=1): it runs its whole start-up and exits.
namespace SelfTest {

bool IsRunning();

// Ends a self-test: lets the shown windows settle, then closes `window`. Returns the exit
// status: 0, or 1 with the reason on standard error (prefixed by `program`) when the
// window refuses to close.
int CloseMainWindow(QWidget &window, const char *program);

} // namespace SelfTest
