// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <optional>

// The jump target of an entry of the messages list: a place in a file of the project
// (UnitIndex, RootIndex >= 0) or in a file outside it (FileName, indexes -1). Line and
// column count from 1.
struct TMessObj
{
    int Col = 1;
    int Line = 1;
    int UnitIndex = -1;
    int RootIndex = -1;
    QString FileName;
};

// The entries of the messages list, each a text with an optional jump target. Searches, the
// project doctor and the FTP log add to it through AddMessage; "Clear" empties it.
class TMessagesModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void AddMessage(const QString &text, std::optional<TMessObj> target = std::nullopt);
    void Clear();
    // The jump target of entry `row`, or nothing for a plain status line.
    std::optional<TMessObj> target(int row) const;
    QString text(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    struct Entry
    {
        QString text;
        std::optional<TMessObj> target;
    };
    QList<Entry> m_entries;
};
