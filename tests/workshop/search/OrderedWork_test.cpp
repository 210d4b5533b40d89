// SPDX-License-Identifier: GPL-3.0-or-later
// Work spread over threads and consumed in order: the order, the stop, nothing done twice.
#include "workshop/search/OrderedWork.h"

#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

TEST(OrderedWork, ConsumesEveryFinishedItemInOrderAndStopsWhenAsked)
{
    const struct
    {
        qsizetype count;
        qsizetype stopAt;   // the item whose consumer returns false; -1: none
    } cases[] = {{0, -1}, {1, -1}, {3, -1}, {500, -1}, {500, 0}, {500, 250}, {500, 499}};
    for (const auto &c : cases) {
        const auto runs = std::make_unique<std::atomic<int>[]>(size_t(c.count) + 1);
        std::vector<int> results(size_t(c.count), -1);
        std::vector<qsizetype> consumed;
        runInOrder(
            c.count,
            [&](qsizetype i) {
                runs[size_t(i)]++;
                if (i % 7 == 0)
                    QThread::usleep(50);   // items finish out of order
                results[size_t(i)] = int(i) * 3;
            },
            [&](qsizetype i) {
                EXPECT_EQ(results[size_t(i)], int(i) * 3) << "consumed before its work was done";
                consumed.push_back(i);
                return i != c.stopAt;
            });
        const qsizetype expected = c.stopAt < 0 ? c.count : c.stopAt + 1;
        ASSERT_EQ(qsizetype(consumed.size()), expected) << c.count << " " << c.stopAt;
        for (qsizetype i = 0; i < expected; ++i)
            EXPECT_EQ(consumed[size_t(i)], i);
        qsizetype worked = 0;
        for (qsizetype i = 0; i < c.count; ++i) {
            EXPECT_LE(runs[size_t(i)].load(), 1) << "item " << i << " worked twice";
            worked += runs[size_t(i)].load();
        }
        // Work runs only a bounded way ahead of what was consumed.
        EXPECT_LE(worked, std::min(c.count, expected + 200)) << c.count << " " << c.stopAt;
        EXPECT_GE(worked, expected);
    }
}
