// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/TMessObj.h"

void TMessagesModel::AddMessage(const QString &text, std::optional<TMessObj> target)
{
    const int row = int(m_entries.size());
    // The row is announced before the append so that attached views insert exactly one row at the
    // end.
    beginInsertRows({}, row, row);
    m_entries.append({text, std::move(target)});
    endInsertRows();
}

void TMessagesModel::Clear()
{
    // A reset rather than row removals, since every row goes at once.
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

std::optional<TMessObj> TMessagesModel::target(int row) const
{
    // An out-of-range row gives nothing, the same answer as a plain status line.
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).target : std::nullopt;
}

QString TMessagesModel::text(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).text : QString();
}

int TMessagesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant TMessagesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    // The tooltip repeats the text so a line too long for the list can still be read by hovering.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_entries.at(index.row()).text;
    return {};
}
