// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

// Runs `work(i)` for i = 0 .. count-1 on several threads and `consume(i)` on the calling
// thread in order, each after its `work(i)` has finished. Workers run at most a few items
// ahead of the consumer. When `consume` returns false, no further item is consumed and no
// new work starts. `work` must only touch what belongs to item i.
void runInOrder(qsizetype count, const std::function<void(qsizetype)> &work,
                const std::function<bool(qsizetype)> &consume);
