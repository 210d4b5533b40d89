// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passwords/PassRecord.h"

#include <optional>

// The fields a search looks in.
struct SearchFields
{
    bool Title = true;
    bool Login = false;
    bool URL = false;
    bool Email = false;
    bool Person = false;
    bool Notes = false;
};

// "Find First" / "Find Next" over the records: a record matches when the text occurs,
// letter case ignored, in any of the chosen fields. The position starts before the first
// record and moves to each match; when nothing more matches it stays where it is.
class RecordSearch
{
public:
    std::optional<int> findFirst(const RecordList &records, const QString &text, const SearchFields &fields);
    std::optional<int> findNext(const RecordList &records, const QString &text, const SearchFields &fields);
    int position() const { return m_position; }

    static bool matches(const TitledRecord &record, const QString &text, const SearchFields &fields);

private:
    int m_position = -1;
};
