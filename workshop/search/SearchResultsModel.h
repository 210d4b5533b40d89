// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/search/Finding.h"

#include <QAbstractItemModel>
#include <QStringList>

#include <deque>
#include <vector>

// The lists of the "Search results" panel: findings grouped by file, each file with its
// count. A new list replaces the shown one; the last few stay reachable (showList). A
// checkable list (replace in files) has a check box per finding and per file.
//
// Any feature may fill it: beginList, then addFindings as findings come (files in order;
// findings of one file one after the other), then finishList with a summary.
class SearchResultsModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    static constexpr int KeptLists = 5;
    // A list keeps at most this many findings; the rest are counted, not listed.
    static constexpr qsizetype MaxListed = 100000;
    enum Role { MatchStartRole = Qt::UserRole + 1, MatchLengthRole, LineTextRole, PlaceRole, IsFileRole };

    explicit SearchResultsModel(QObject *parent = nullptr);

    // Returns the new list's id.
    quint64 beginList(const QString &title, bool checkable = false);
    void addFindings(const QList<Finding> &findings);
    // Findings of one file; `total` may count more than are listed.
    void addFile(const FileFindings &file);
    // How many more findings the shown list may keep.
    qsizetype room() const;
    void finishList(const QString &summary);

    // The lists kept, newest last; the one shown.
    QStringList listTitles() const;
    int shownList() const { return m_shown; }
    void showList(int index);
    quint64 shownListId() const;
    bool hasList(quint64 id) const;
    QString summary() const;
    // The checked list shown was acted on: its check boxes go, `summary` tells what was done.
    void closeChecks(const QString &summary);
    bool checkable() const;
    qsizetype findingCount() const;   // of the shown list, listed or not
    qsizetype fileCount() const;

    // The finding at a row of a file, or null for a file's row.
    const Finding *finding(const QModelIndex &index) const;
    // The checked findings of the shown list, file by file.
    struct CheckedFile
    {
        QString path;
        int rootIndex = -1;
        int unitIndex = -1;
        QList<Finding> findings;
    };
    QList<CheckedFile> checkedFiles() const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    void listsChanged();

private:
    struct FileGroup
    {
        QString path;
        int rootIndex = -1;
        int unitIndex = -1;
        qsizetype count = 0;              // findings, listed or not
        std::vector<Finding> findings;
        std::vector<char> checked;
    };
    struct List
    {
        quint64 id = 0;
        QString title;
        QString summary;
        bool checkable = false;
        qsizetype listed = 0;
        qsizetype total = 0;
        std::vector<FileGroup> files;
    };
    List *shown();
    const List *shown() const;
    Qt::CheckState fileCheckState(const FileGroup &file) const;

    std::deque<List> m_lists;
    int m_shown = -1;
    quint64 m_nextId = 1;
};
