// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One access record. The title is not part of it: it is the record's key in the list.
struct TPassRecord
{
    QString Login;
    QString Password;   // plain in memory; only the sealed data file holds it on disk
    QString URL;
    QString Email;
    QString Person;
    QString Comments;   // several lines, CR LF between them

    bool operator==(const TPassRecord &) const = default;
};

struct TitledRecord
{
    QString Title;
    TPassRecord Record;

    bool operator==(const TitledRecord &) const = default;
};

using RecordList = QList<TitledRecord>;
