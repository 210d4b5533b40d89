// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/preferences/PrefPages.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

class Asker;
class PackListEditor;
class PrefPage;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class ButtonsPage;
class ColorsPage;
class EditorPage;
class OnStartPage;
class PanelsPage;
struct WorkshopSettings;

// What the preferences need from the workshop. `settings` and `asker` outlive the dialog.
struct PreferencesContext
{
    WorkshopSettings &settings;
    Asker &asker;
    // Steps 5 to 7 of "&Apply", after the settings took the pages: the open pages and their
    // highlighters, the tool bars, the message panel and the status bar take the current
    // user's options; with `paletteChanged` the palette and the "&Command" menu are rebuilt
    // first (the collections or their components changed).
    std::function<void(bool paletteChanged)> applied;
    // The collections' folder, ending in '/'; empty means ProgramDir() + "packages/".
    QString packagesDir = {};
};

// The "Preferences" dialog `PrefForm`: the category tree `PrefTree` beside the pages of
// `PropBook`, and "&Ok", "&Cancel", "&Apply", "&Help". The pages are filled from the settings
// once, when the dialog is made, and after every "&Apply"; "&Cancel" leaves what was typed
// in the controls (except passwords) and the settings as they are. A user who is not the
// administrator gets no "Администратор" page.
class TPrefForm : public QDialog
{
    Q_OBJECT
public:
    TPrefForm(PreferencesContext context, QWidget *parent = nullptr);
    ~TPrefForm() override;

    // Before every showing: "On start" from the settings and empty password fields.
    void prepareShow();
    // "&Apply": false when the settings refused the pages (the reason was shown).
    bool ApplyBtnClick();
    // Shows the page at this position of the tree (0..12).
    void showPage(int position);
    int currentPage() const;
    // Whether "&Apply" or "&Ok" took the pages since the last prepareShow().
    bool appliedSinceShown() const { return m_applied; }

    // Help topic of each page, by position.
    static int helpTopic(int position);

    QTreeWidget *PrefTree;
    QStackedWidget *PropBook;
    QPushButton *OkBtn, *CancelBtn, *ApplyBtn, *HelpBtn;

private:
    void buildPages();
    void buildTree();
    void loadPages();
    void updateSamples();

    PreferencesContext m_context;
    PrefPages m_values;
    std::unique_ptr<PackListEditor> m_packs;
    QList<PrefPage *> m_pages;   // the pages that show PrefPages values
    EditorPage *m_editor = nullptr;
    ColorsPage *m_colors = nullptr;
    OnStartPage *m_onStart = nullptr;
    PanelsPage *m_panels = nullptr;
    ButtonsPage *m_buttons = nullptr;
    bool m_applied = false;
};

// Shows the preferences over `parent`. The dialog is made once per parent and kept (a
// child named "PrefForm"), so that what was typed and not applied is there again next
// time. True when "&Apply" or "&Ok" took the pages.
//
// PreferencesCommand.h connects it to the main window.
bool RunPreferences(const PreferencesContext &context, QWidget *parent);
