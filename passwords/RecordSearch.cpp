// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/RecordSearch.h"

bool RecordSearch::matches(const TitledRecord &record, const QString &text, const SearchFields &fields)
{
    // A field is searched only when it is chosen, so with no field chosen nothing matches.
    const auto has = [&text](bool chosen, const QString &field) {
        return chosen && field.contains(text, Qt::CaseInsensitive);
    };
    const TPassRecord &r = record.Record;
    return has(fields.Title, record.Title) || has(fields.Login, r.Login) || has(fields.URL, r.URL)
        || has(fields.Email, r.Email) || has(fields.Person, r.Person) || has(fields.Notes, r.Comments);
}

std::optional<int> RecordSearch::findFirst(const RecordList &records, const QString &text,
                                           const SearchFields &fields)
{
    // Resetting to -1 makes the scan start at index 0.
    m_position = -1;
    return findNext(records, text, fields);
}

std::optional<int> RecordSearch::findNext(const RecordList &records, const QString &text,
                                          const SearchFields &fields)
{
    // The scan starts after the last match. When nothing matches, m_position is left unchanged, so
    // a later call scans the same tail again.
    for (int i = m_position + 1; i < records.size(); ++i) {
        if (matches(records.at(i), text, fields)) {
            m_position = i;
            return i;
        }
    }
    return std::nullopt;
}
