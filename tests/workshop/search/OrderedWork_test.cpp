// SPDX-License-Identifier: GPL-3.0-or-later
// Work spread over threads and consumed in order: the order, the stop, nothing done twice.
#include "workshop/search/OrderedOutput.h"
#include "workshop/search/OrderedWork.h"

#include <QThread>

#include <string>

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

// Items write on several threads, some far more than is kept back, record by record; what
// reaches the sink is every item's text whole, in item order, and nothing after an item
// that said stop. The same when the items become known one by one while the first ones are
// worked on (as files are named while a project is read).
TEST(OrderedOutput, WritesEachItemWholeInOrderAndNothingAfterAStop)
{
    const struct
    {
        qsizetype count;
        qsizetype stopAt;   // the item whose work returns false; -1: none
    } cases[] = {{0, -1}, {1, -1}, {40, -1}, {40, 0}, {40, 5}, {40, 6}, {40, 39}};
    // Items 5 and 6 write megabytes, so they go out while they are written.
    const auto records = [](qsizetype i) { return i == 5 || i == 6 ? 40000 : int(i % 4); };
    const auto record = [](qsizetype i, int r) {
        return "item " + std::to_string(i) + " record " + std::to_string(r) + std::string(40, char('a' + i % 26)) + "\n";
    };
    for (const bool growing : {false, true}) {
        for (const auto &c : cases) {
            std::string written;
            std::atomic<int> sinks = 0;
            std::atomic<qsizetype> known = 0;
            const auto work = [&](qsizetype i, ItemOutput &out) {
                EXPECT_LT(i, known.load()) << "an item worked on before it was known";
                if (i % 7 == 0)
                    QThread::usleep(200);   // items finish out of order
                for (int r = 0; r < records(i); ++r) {
                    out.text() += record(i, r);
                    if (!out.checkpoint())
                        return false;
                }
                return i != c.stopAt;
            };
            const auto sink = [&](std::string_view bytes) {
                EXPECT_EQ(++sinks, 1) << "two writers at once";
                written += bytes;
                --sinks;
            };
            if (growing) {
                runWithOrderedOutput([&](GrowingItems &items) {
                    for (qsizetype i = 1; i <= c.count; ++i) {
                        if (i % 5 == 0)
                            QThread::usleep(300);   // the workers catch up and wait for more
                        known = i;
                        items.grow(i);
                    }
                }, work, sink);
            } else {
                known = c.count;
                runWithOrderedOutput(c.count, work, sink);
            }
            std::string expected;
            const qsizetype last = c.stopAt < 0 ? c.count - 1 : c.stopAt;
            for (qsizetype i = 0; i <= last; ++i) {
                for (int r = 0; r < records(i); ++r)
                    expected += record(i, r);
            }
            ASSERT_EQ(written.size(), expected.size()) << growing << " " << c.count << " " << c.stopAt;
            EXPECT_TRUE(written == expected) << growing << " " << c.count << " " << c.stopAt;
        }
    }
}
