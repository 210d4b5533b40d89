// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passwords/RecordSearch.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class TRecords;

namespace Keyfold {

// "Data search", a window beside the main window: finds the first or next record whose
// chosen fields hold the text and has the main window select it.
class TFindForm : public QDialog
{
    Q_OBJECT
public:
    using SelectRecord = std::function<void(int row)>;
    TFindForm(const TRecords &store, SelectRecord select, QWidget *parent = nullptr);

private:
    void FindFirstBtnClick();
    void FindNextBtnClick();
    SearchFields fields() const;
    void selectFound(std::optional<int> row);

    const TRecords &m_store;
    SelectRecord m_select;
    RecordSearch m_search;
    QLineEdit *m_text;
    QCheckBox *m_title;
    QCheckBox *m_login;
    QCheckBox *m_url;
    QCheckBox *m_email;
    QCheckBox *m_person;
    QCheckBox *m_notes;
};

} // namespace Keyfold
