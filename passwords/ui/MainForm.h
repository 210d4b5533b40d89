// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class Asker;
class QActionGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class Registry;
class TAppSetupInfo;
struct TPassRecord;
class TRecords;

namespace Keyfold {

class RecordListView;
class TFindForm;
class TPrefForm;

// The password manager's main window: the record list, the fields of the selected record,
// the generator, the search and the preferences. The store must be open (loaded); closing
// the window saves it (after the question when so configured) and stores the options and
// the placement in the current user's hive.
class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    TMainForm(TRecords &store, TAppSetupInfo &options, Asker &asker, Registry &userHive,
              QWidget *parent = nullptr);
    ~TMainForm() override;

    static QString caption();   // "Tarvo Password Manager 1.5"

    // Selects a record and shows its fields (the search dialog uses it).
    void selectRecord(int row);
    void setViewStyle(int style);
    TPrefForm *prefForm() const { return m_pref; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void restorePlacement();
    void storeSettings();

    void FillList();
    void ShowRecord(int row);
    void clearFields();
    TPassRecord fieldRecord() const;
    bool fieldsDifferFromRecord(int row) const;

    void AddBtnClick();
    void ModifyBtnClick();
    void DeleteBtnClick();
    void PassGenBtnClick();
    void describeGenerator();
    void GoURLBtnClick();
    void GoMailBtnClick();
    void LoadCommBtnClick();
    void FindBtnClick();
    void Preferences1Click();
    void About1Click();
    bool applyPendingEdits();   // false: the window stays open
    bool saveBeforeClose();

    TRecords &m_store;
    TAppSetupInfo &m_options;
    Asker &m_asker;
    Registry &m_userHive;

    RecordListView *m_list = nullptr;
    QLineEdit *m_title = nullptr;
    QLineEdit *m_login = nullptr;
    QLineEdit *m_pass = nullptr;
    QCheckBox *m_showPass = nullptr;
    QLineEdit *m_url = nullptr;
    QLineEdit *m_email = nullptr;
    QLineEdit *m_person = nullptr;
    QPlainTextEdit *m_notes = nullptr;
    QActionGroup *m_viewGroup = nullptr;
    TPrefForm *m_pref = nullptr;
    TFindForm *m_find = nullptr;
    bool m_applying = false;   // an automatic apply is running (its error box takes focus)
};

} // namespace Keyfold
