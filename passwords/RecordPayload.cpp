// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/RecordPayload.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace RecordPayload {

namespace {
const QString FormatKey = u"format"_s;
// Written into every payload; decode rejects a payload whose tag differs in any way.
const QString FormatName = u"keyfold-records-1"_s;
const QString RecordsKey = u"records"_s;

// One table drives both encode and decode, so the JSON keys cannot drift apart between them.
struct Field
{
    QString key;
    QString TPassRecord::*member;
};
const Field Fields[] = {
    {u"login"_s, &TPassRecord::Login},     {u"password"_s, &TPassRecord::Password},
    {u"url"_s, &TPassRecord::URL},         {u"email"_s, &TPassRecord::Email},
    {u"person"_s, &TPassRecord::Person},   {u"comments"_s, &TPassRecord::Comments},
};
const QString TitleKey = u"title"_s;
} // namespace

QByteArray encode(const RecordList &records)
{
    QJsonArray list;
    for (const TitledRecord &item : records) {
        QJsonObject object{{TitleKey, item.Title}};
        for (const Field &field : Fields)
            object.insert(field.key, item.Record.*field.member);
        list.append(object);
    }
    const QJsonObject root{{FormatKey, FormatName}, {RecordsKey, list}};
    // Compact UTF-8 JSON, shaped as {"format":..., "records":[{"title":..., "login":..., ...},
    // ...]}.
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

Result<RecordList> decode(const QByteArray &payload)
{
    const QJsonDocument document = QJsonDocument::fromJson(payload);
    const QJsonObject root = document.object();
    // The payload must be a top-level object with this exact format tag and a "records" array;
    // anything else fails before a single record is read.
    if (!document.isObject() || root.value(FormatKey).toString() != FormatName
        || !root.value(RecordsKey).isArray())
        return Result<RecordList>::failure(QCoreApplication::translate("RecordPayload", "The data file holds no record list this program can read."));
    RecordList records;
    for (const QJsonValue &value : root.value(RecordsKey).toArray()) {
        // A non-object entry reads as an empty object. Missing or non-string values become empty
        // strings, so such an entry still becomes a record, with empty fields, instead of being
        // rejected.
        const QJsonObject object = value.toObject();
        TitledRecord item;
        item.Title = object.value(TitleKey).toString();
        for (const Field &field : Fields)
            item.Record.*field.member = object.value(field.key).toString();
        records.append(item);
    }
    return records;
}

} // namespace RecordPayload
