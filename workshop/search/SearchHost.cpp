// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/SearchHost.h"

SearchPage *SearchHost::pageOfUnit(int unitIndex, int rootIndex) const
{
    // Returns the first page whose unit and root indexes both match; null pages are skipped.
    for (int i = 0; i < pageCount(); ++i) {
        SearchPage *p = page(i);
        if (p && p->unitIndex() == unitIndex && p->rootIndex() == rootIndex)
            return p;
    }
    return nullptr;
}

bool SearchHost::projectPageModified() const
{
    for (int i = 0; i < pageCount(); ++i) {
        const SearchPage *p = page(i);
        // Pages outside the project, with a -1 index, do not count.
        if (p && p->unitIndex() >= 0 && p->rootIndex() >= 0 && p->isModified())
            return true;
    }
    return false;
}
