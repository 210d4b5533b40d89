// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Asker.h"

// The answer of a user who declines, which Escape also gives: Cancel where offered, else
// No, else Ok.
AskAnswer negativeAnswer(AskButtons buttons);
