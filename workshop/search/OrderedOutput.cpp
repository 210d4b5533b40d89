// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/OrderedOutput.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// An item's text goes out in pieces of about this size once it is the item's turn.
constexpr size_t StreamSize = 256 * 1024;
// Finished items waiting for an earlier one hold at most about this much before the
// threads that finished them wait too.
constexpr size_t WaitingLimit = 4 * 1024 * 1024;

} // namespace

struct OrderedOutputState
{
    qsizetype count = 0;               // the items known so far
    bool complete = false;             // no more will come
    std::function<bool(qsizetype, ItemOutput &)> work;
    std::function<void(std::string_view)> sink;
    std::mutex mutex;
    std::condition_variable changed;   // the turn moved, or waiting text went out
    qsizetype next = 0;                // the next item to start
    qsizetype turn = 0;                // the item whose text goes out now
    qsizetype last = -1;               // the last item written (set when a work says stop)
    std::map<qsizetype, std::string> waiting;
    size_t waitingBytes = 0;

    int helpersWanted = 0;             // threads besides the calling one
    std::vector<std::jthread> helpers; // last: they end before the rest goes

    bool afterLast(qsizetype item) const { return last >= 0 && item > last; }
    void worker();
    void run(int threads, const std::function<void(GrowingItems &)> &produce);
};

bool ItemOutput::checkpoint()
{
    if (m_dropped)
        return false;
    if (m_text.size() < StreamSize)
        return true;
    {
        std::unique_lock lock(m_state.mutex);
        m_state.changed.wait(lock, [this] { return m_state.turn == m_item || m_state.afterLast(m_item); });
        if (m_state.afterLast(m_item)) {
            m_dropped = true;
            m_text.clear();
            return false;
        }
    }
    // Only the item whose turn it is writes, so no lock is needed for it.
    m_state.sink(m_text);
    m_text.clear();
    return true;
}

void ItemOutput::finish(bool goOn)
{
    std::unique_lock lock(m_state.mutex);
    if (!goOn && !m_state.afterLast(m_item)) {
        m_state.last = m_item;
        m_state.changed.notify_all();
    }
    if (m_dropped || m_state.afterLast(m_item))
        return;
    if (m_state.turn != m_item) {
        m_state.waitingBytes += m_text.size();
        m_state.waiting.emplace(m_item, std::move(m_text));
        return;
    }
    // This item's turn: its text goes out, then every finished one after it.
    std::string text = std::move(m_text);
    for (;;) {
        lock.unlock();
        if (!text.empty())
            m_state.sink(text);
        lock.lock();
        ++m_state.turn;
        m_state.changed.notify_all();
        const auto found = m_state.waiting.find(m_state.turn);
        if (found == m_state.waiting.end() || m_state.afterLast(m_state.turn))
            return;
        text = std::move(found->second);
        m_state.waitingBytes -= text.size();
        m_state.waiting.erase(found);
    }
}

void GrowingItems::grow(qsizetype count)
{
    {
        const std::lock_guard lock(m_state.mutex);
        m_state.count = count;
        m_state.changed.notify_all();
    }
    // The other threads start with the first item: started before, they would sleep until
    // it comes, and a thread woken by the one finding the items is often kept on its core.
    if (count > 0 && m_state.helpers.empty()) {
        for (int t = 0; t < m_state.helpersWanted; ++t)
            m_state.helpers.emplace_back([this] { m_state.worker(); });
    }
}

void OrderedOutputState::worker()
{
    for (;;) {
        qsizetype item = 0;
        {
            // The thread holding the turn never waits here, so the waiting text drains.
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] {
                return last >= 0 || (waitingBytes < WaitingLimit && (next < count || complete));
            });
            if (next >= count || last >= 0)
                return;
            item = next++;
        }
        ItemOutput output(*this, item);
        const bool goOn = work(item, output);
        output.finish(goOn);
    }
}

void OrderedOutputState::run(int threads, const std::function<void(GrowingItems &)> &produce)
{
    helpersWanted = threads - 1;
    GrowingItems items(*this);
    produce(items);
    {
        const std::lock_guard lock(mutex);
        complete = true;
        changed.notify_all();
    }
    worker();
    helpers.clear();
}

namespace {

int idealThreads()
{
    return std::clamp(QThread::idealThreadCount(), 1, 8);
}

} // namespace

void runWithOrderedOutput(qsizetype count, const std::function<bool(qsizetype, ItemOutput &)> &work,
                          const std::function<void(std::string_view)> &sink)
{
    OrderedOutputState state;
    state.work = work;
    state.sink = sink;
    state.run(int(std::min<qsizetype>(idealThreads(), count)), [count](GrowingItems &items) { items.grow(count); });
}

void runWithOrderedOutput(const std::function<void(GrowingItems &)> &produce,
                          const std::function<bool(qsizetype, ItemOutput &)> &work,
                          const std::function<void(std::string_view)> &sink)
{
    OrderedOutputState state;
    state.work = work;
    state.sink = sink;
    state.run(idealThreads(), produce);
}
