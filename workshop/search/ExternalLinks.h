// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// Links to other sites checked over the network: HEAD first, GET when HEAD is refused,
// redirects followed, each address once, a few connections per host at a time.
namespace ExternalLinks {

struct Outcome
{
    enum class State { Ok, Redirected, Broken, Unreachable };
    State state = State::Unreachable;
    long status = 0;       // the last HTTP status; 0 without an answer
    QString finalUrl;      // where redirects led
    QString reason;        // what went wrong, for the user
};

struct Limits
{
    int perHost = 2;
    int total = 8;
    int timeoutMs = 20000;   // per address, redirects included
    int maxRedirects = 10;
};

// `urls` are http or https addresses (a #fragment is ignored). `progress` hears how many are
// done, at least every fifth of a second while waiting, and may stop the check by returning
// false.
QHash<QString, Outcome> check(const QStringList &urls, const Limits &limits = {},
                              const std::function<bool(int done, int total)> &progress = {});

} // namespace ExternalLinks
