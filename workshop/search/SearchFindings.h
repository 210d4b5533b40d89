// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/search/Finding.h"
#include "workshop/search/ProjectScan.h"

// The results panel's findings for a searched file's hits: each hit's line cut to a window
// of `WindowColumns` characters around it, with "…" where it was cut and the match marked.
// At most `maxListed` hits become findings; `total` counts them all.
namespace SearchFindings {

inline constexpr int WindowColumns = 200;

FileFindings of(const SearchTarget &target, const SearchedFile &file, qsizetype maxListed);

} // namespace SearchFindings
