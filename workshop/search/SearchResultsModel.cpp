// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/SearchResultsModel.h"

#include <QDir>

using namespace Qt::StringLiterals;

// A file's row has the internal id 0; a finding's row has its file's row + 1.

SearchResultsModel::SearchResultsModel(QObject *parent)
    : QAbstractItemModel(parent)
{
    // Registered so Finding and lists of it can be carried in QVariant and queued signals.
    qRegisterMetaType<Finding>();
    qRegisterMetaType<QList<Finding>>();
}

SearchResultsModel::List *SearchResultsModel::shown()
{
    // m_shown is -1 while there is no list; otherwise it indexes m_lists.
    return m_shown >= 0 ? &m_lists[size_t(m_shown)] : nullptr;
}

const SearchResultsModel::List *SearchResultsModel::shown() const
{
    return m_shown >= 0 ? &m_lists[size_t(m_shown)] : nullptr;
}

quint64 SearchResultsModel::beginList(const QString &title, bool checkable)
{
    beginResetModel();
    // At KeptLists lists the oldest goes first, after which hasList no longer finds its id.
    if (m_lists.size() >= size_t(KeptLists))
        m_lists.pop_front();
    // Ids come from m_nextId, which only grows, so an id is not reused after its list is dropped.
    m_lists.push_back(List{m_nextId++, title, {}, checkable, 0, 0, {}});
    // The new list is always the one shown, hence the model reset around it.
    m_shown = int(m_lists.size()) - 1;
    endResetModel();
    Q_EMIT listsChanged();
    return m_lists.back().id;
}

quint64 SearchResultsModel::shownListId() const
{
    return shown() ? shown()->id : 0;
}

bool SearchResultsModel::hasList(quint64 id) const
{
    return std::any_of(m_lists.begin(), m_lists.end(), [id](const List &list) { return list.id == id; });
}

void SearchResultsModel::closeChecks(const QString &summary)
{
    if (!shown())
        return;
    beginResetModel();
    shown()->checkable = false;
    shown()->summary = summary;
    endResetModel();
    Q_EMIT listsChanged();
}

void SearchResultsModel::addFindings(const QList<Finding> &findings)
{
    // Splits the findings into runs of one path and adds each run as a file whose total is the
    // run's size. Paths A, A, B, A give A with 2, B with 1, then a second A row with 1, since
    // addFile merges only into the last file row.
    for (qsizetype first = 0; first < findings.size();) {
        qsizetype last = first;
        while (last < findings.size() && findings[last].path == findings[first].path)
            ++last;
        const Finding &f = findings[first];
        addFile(FileFindings{f.path, f.rootIndex, f.unitIndex, last - first, findings.mid(first, last - first)});
        first = last;
    }
}

void SearchResultsModel::addFile(const FileFindings &found)
{
    // Findings go to the newest list, whether or not it is the one shown.
    if (m_lists.empty() || found.total == 0)
        return;
    // The newest list, shown or not; rows are announced to the view only when it is the one shown.
    List &list = m_lists.back();
    const bool visible = m_shown == int(m_lists.size()) - 1;
    // A file continues the last row when its path matches; otherwise it gets a new row.
    if (list.files.empty() || list.files.back().path != found.path) {
        const int row = int(list.files.size());
        if (visible)
            beginInsertRows({}, row, row);
        list.files.push_back(FileGroup{found.path, found.rootIndex, found.unitIndex, 0, {}, {}});
        if (visible)
            endInsertRows();
    }
    FileGroup &file = list.files.back();
    // The whole list lists at most MaxListed findings, while counts keep growing: with 10 places
    // left and 25 new findings, 10 are added but file and list totals grow by the full total.
    const qsizetype listed = std::min(found.listed.size(), MaxListed - list.listed);
    file.count += found.total;
    list.total += found.total;
    const QModelIndex fileIndex = visible ? index(int(list.files.size()) - 1, 0) : QModelIndex();
    if (listed > 0) {
        const int row = int(file.findings.size());
        if (visible)
            beginInsertRows(fileIndex, row, row + int(listed) - 1);
        file.findings.insert(file.findings.end(), found.listed.cbegin(), found.listed.cbegin() + listed);
        // New findings start checked (1), and checked stays as long as findings.
        file.checked.resize(file.findings.size(), 1);
        list.listed += listed;
        if (visible)
            endInsertRows();
    }
    // The file row's text shows its count, so it is refreshed even when no finding was added.
    if (visible)
        Q_EMIT dataChanged(fileIndex, fileIndex, {Qt::DisplayRole});
}

qsizetype SearchResultsModel::room() const
{
    // Room of the newest list, the one a running search fills; 0 without lists.
    return m_lists.empty() ? 0 : MaxListed - m_lists.back().listed;
}

void SearchResultsModel::finishList(const QString &summary)
{
    if (m_lists.empty())
        return;
    // Goes on the newest list, the one the search filled, even while another list is shown.
    m_lists.back().summary = summary;
    Q_EMIT listsChanged();
}

QStringList SearchResultsModel::listTitles() const
{
    QStringList titles;
    for (const List &list : m_lists)
        titles.append(list.title);
    return titles;
}

void SearchResultsModel::showList(int index)
{
    // An index out of range or already shown changes nothing and emits nothing.
    if (index < 0 || index >= int(m_lists.size()) || index == m_shown)
        return;
    beginResetModel();
    m_shown = index;
    endResetModel();
    Q_EMIT listsChanged();
}

QString SearchResultsModel::summary() const
{
    return shown() ? shown()->summary : QString();
}

bool SearchResultsModel::checkable() const
{
    return shown() && shown()->checkable;
}

qsizetype SearchResultsModel::findingCount() const
{
    return shown() ? shown()->total : 0;
}

qsizetype SearchResultsModel::fileCount() const
{
    return shown() ? qsizetype(shown()->files.size()) : 0;
}

const Finding *SearchResultsModel::finding(const QModelIndex &index) const
{
    const List *list = shown();
    // File rows (id 0) hold no finding; a finding row's id minus 1 is its file's row.
    if (!list || !index.isValid() || index.internalId() == 0)
        return nullptr;
    const FileGroup &file = list->files[size_t(index.internalId() - 1)];
    return &file.findings[size_t(index.row())];
}

QList<SearchResultsModel::CheckedFile> SearchResultsModel::checkedFiles() const
{
    QList<CheckedFile> result;
    const List *list = shown();
    if (!list)
        return result;
    for (const FileGroup &file : list->files) {
        CheckedFile checked{file.path, file.rootIndex, file.unitIndex, {}};
        // Only files with a checked finding are returned, each with its checked findings in list
        // order.
        for (size_t i = 0; i < file.findings.size(); ++i) {
            if (file.checked[i])
                checked.findings.append(file.findings[i]);
        }
        if (!checked.findings.isEmpty())
            result.append(std::move(checked));
    }
    return result;
}

QModelIndex SearchResultsModel::index(int row, int column, const QModelIndex &parent) const
{
    const List *list = shown();
    // A one-column, two-level tree: top rows are files, their children findings.
    if (!list || column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < int(list->files.size()) ? createIndex(row, 0, quintptr(0)) : QModelIndex();
    // Findings have no children.
    if (parent.internalId() != 0)
        return {};
    const FileGroup &file = list->files[size_t(parent.row())];
    return row < int(file.findings.size()) ? createIndex(row, 0, quintptr(parent.row() + 1)) : QModelIndex();
}

QModelIndex SearchResultsModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return {};
    // The file row is recovered from the child's id.
    return createIndex(int(child.internalId() - 1), 0, quintptr(0));
}

int SearchResultsModel::rowCount(const QModelIndex &parent) const
{
    const List *list = shown();
    if (!list)
        return 0;
    if (!parent.isValid())
        return int(list->files.size());
    if (parent.internalId() != 0)
        return 0;
    return int(list->files[size_t(parent.row())].findings.size());
}

int SearchResultsModel::columnCount(const QModelIndex &) const
{
    return 1;
}

Qt::CheckState SearchResultsModel::fileCheckState(const FileGroup &file) const
{
    // Tri-state: none checked (also a file with no findings listed) is Unchecked, all checked is
    // Checked, anything between PartiallyChecked.
    const auto checked = std::count(file.checked.begin(), file.checked.end(), 1);
    if (checked == 0)
        return Qt::Unchecked;
    return checked == qsizetype(file.checked.size()) ? Qt::Checked : Qt::PartiallyChecked;
}

QVariant SearchResultsModel::data(const QModelIndex &index, int role) const
{
    const List *list = shown();
    if (!list || !index.isValid())
        return {};
    if (index.internalId() == 0) {
        const FileGroup &file = list->files[size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole:
            // The file's path in native separators with its hit count, which includes hits beyond
            // those listed.
            return u"%1 (%2)"_s.arg(QDir::toNativeSeparators(file.path)).arg(file.count);
        case Qt::ToolTipRole:
            return file.path;
        case Qt::CheckStateRole:
            // Check boxes appear only in a replace list; an invalid QVariant shows none.
            return list->checkable ? QVariant(int(fileCheckState(file))) : QVariant();
        case IsFileRole:
            return true;
        default:
            return {};
        }
    }
    const FileGroup &file = list->files[size_t(index.internalId() - 1)];
    const Finding &f = file.findings[size_t(index.row())];
    // "line:column" only when the finding has a line; its kind, when set, follows.
    const QString place = f.line > 0 ? u"%1:%2"_s.arg(f.line).arg(f.column) : QString();
    switch (role) {
    case Qt::DisplayRole:
        return (f.kind.isEmpty() ? place : place + u' ' + f.kind) + u": "_s + f.text;
    case Qt::ToolTipRole:
        return f.text;
    case Qt::CheckStateRole:
        return list->checkable ? QVariant(int(file.checked[size_t(index.row())] ? Qt::Checked : Qt::Unchecked)) : QVariant();
    case PlaceRole:
        return f.kind.isEmpty() ? place : place + u' ' + f.kind;
    case LineTextRole:
        return f.text;
    case MatchStartRole:
        return f.matchStart;
    case MatchLengthRole:
        return f.matchLength;
    case IsFileRole:
        return false;
    default:
        return {};
    }
}

bool SearchResultsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    List *list = shown();
    if (!list || !list->checkable || role != Qt::CheckStateRole || !index.isValid())
        return false;
    // Anything but Unchecked counts as on, so setting a file to PartiallyChecked checks all its
    // findings.
    const bool on = value.toInt() != Qt::Unchecked;
    if (index.internalId() == 0) {
        FileGroup &file = list->files[size_t(index.row())];
        // A file row sets every finding of the file and refreshes their boxes.
        std::fill(file.checked.begin(), file.checked.end(), char(on));
        if (!file.findings.empty())
            Q_EMIT dataChanged(this->index(0, 0, index), this->index(int(file.findings.size()) - 1, 0, index), {role});
    } else {
        FileGroup &file = list->files[size_t(index.internalId() - 1)];
        file.checked[size_t(index.row())] = char(on);
        // A finding changes its file's tri-state, so the file row is refreshed too.
        const QModelIndex fileIndex = parent(index);
        Q_EMIT dataChanged(fileIndex, fileIndex, {role});
    }
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags SearchResultsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Every row of a replace list can be checked, file rows included.
    if (checkable())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}
