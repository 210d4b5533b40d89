// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>
#include <string>
#include <string_view>

struct OrderedOutputState;

// What one item writes while it is worked on. Its text waits in memory only while an earlier
// item is still at work; once every earlier item's text has gone out, it goes straight on.
class ItemOutput
{
public:
    std::string &text() { return m_text; }
    // Call between records (a hit's line). Once the text is large, waits for the item's turn
    // and writes it out. False: the run stopped before this item, and nothing of it is
    // written; the work should end.
    bool checkpoint();

private:
    friend struct OrderedOutputState;
    ItemOutput(OrderedOutputState &state, qsizetype item) : m_state(state), m_item(item) {}
    void finish(bool goOn);

    OrderedOutputState &m_state;
    qsizetype m_item;
    std::string m_text;
    bool m_dropped = false;
};

// Runs `work(i, output)` for i = 0 .. count-1 on several threads (the calling one among
// them) and gives what the items write to `sink`, item after item in order, never mixed.
// When `work(i)` returns false, no later item starts and nothing of a later item is
// written; what item i wrote still is. Memory stays bounded however much the items write.
void runWithOrderedOutput(qsizetype count, const std::function<bool(qsizetype, ItemOutput &)> &work,
                          const std::function<void(std::string_view)> &sink);

// Tells a run of items that become known while the first ones are worked on.
class GrowingItems
{
public:
    // Items 0 .. count-1 exist now.
    void grow(qsizetype count);

private:
    friend struct OrderedOutputState;
    explicit GrowingItems(OrderedOutputState &state) : m_state(state) {}
    OrderedOutputState &m_state;
};

// The same for items found one by one: `produce` runs on the calling thread and grows the
// items as it finds them while the other threads work on those found; when it returns there
// are no more, and the calling thread works too.
void runWithOrderedOutput(const std::function<void(GrowingItems &)> &produce,
                          const std::function<bool(qsizetype, ItemOutput &)> &work,
                          const std::function<void(std::string_view)> &sink);
