// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/OrderedWork.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

void runInOrder(qsizetype count, const std::function<void(qsizetype)> &work,
                const std::function<bool(qsizetype)> &consume)
{
    // The thread count is idealThreadCount clamped to 1..8 and then capped at count. For example,
    // 12 cores and 3 items give 3 threads. A count of 0 or 1 gives at most 1 thread and takes the
    // serial path below.
    const int threads = int(std::min<qsizetype>(std::clamp(QThread::idealThreadCount(), 1, 8), count));
    // With one thread, work and consume alternate on the calling thread, so neither the window nor
    // the locks are needed.
    if (threads <= 1) {
        for (qsizetype i = 0; i < count; ++i) {
            work(i);
            if (!consume(i))
                return;
        }
        return;
    }
    // Bounds how many finished items wait for the consumer (and the memory they hold).
    const qsizetype ahead = qsizetype(threads) * 16;
    std::mutex mutex;
    std::condition_variable ready;   // an item was done: for the consumer
    std::condition_variable room;    // an item was consumed, or stop: for the workers
    std::vector<bool> done(size_t(count), false);
    qsizetype next = 0;
    qsizetype consumed = 0;
    bool stop = false;
    const auto worker = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            // A worker sleeps while its next item would be `ahead` or more past the consumed ones.
            // For example, 4 threads give ahead = 64, so with 10 items consumed, item 74 waits.
            room.wait(lock, [&] { return stop || next >= count || next < consumed + ahead; });
            if (stop || next >= count)
                return;
            const qsizetype item = next++;
            // The work runs unlocked so that workers overlap. Its done flag is set only after the
            // lock is taken again.
            lock.unlock();
            work(item);
            lock.lock();
            done[size_t(item)] = true;
            ready.notify_one();
        }
    };
    std::vector<std::jthread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    for (qsizetype i = 0; i < count && !stop; ++i) {
        {
            std::unique_lock lock(mutex);
            // The consumer waits for exactly item i, so items are consumed in index order even
            // when later ones finish first.
            ready.wait(lock, [&] { return bool(done[size_t(i)]); });
        }
        const bool goOn = consume(i);
        std::lock_guard lock(mutex);
        consumed = i + 1;
        stop = !goOn;
        room.notify_all();
    }
    // Setting stop wakes sleeping workers so they return. The pool's jthreads join when pool is
    // destroyed, before the locals the workers capture are destroyed, and after this lock_guard
    // has released the mutex.
    std::lock_guard lock(mutex);
    stop = true;
    room.notify_all();
}
