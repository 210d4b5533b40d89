// SPDX-License-Identifier: GPL-3.0-or-later
// The light editor's menus and tool bar.
#include "lighteditor/ui/TQLMainForm.h"

#include "lighteditor/QlDocument.h"
#include "platform/Asker.h"
#include "platform/ui/Desktop.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QActionGroup>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The key is the caption's name with number 0, so every use of one caption shares one counter; the
// pre-increment makes the first use number 1 and the next number 2, as in "HTML1" then "HTML2".
QString TQLMainForm::uniqueName(const QString &caption)
{
    return QlDocument::MenuItemName(caption, ++m_usedNames[QlDocument::MenuItemName(caption, 0)]);
}

QAction *TQLMainForm::addItem(QMenu *menu, const char *context, const char *caption,
                              const QString &shortcut)
{
    // Named after the English caption, so that names stay the same in every language.
    auto *item = menu->addAction(QCoreApplication::translate(context, caption));
    // The untranslated caption is passed on, so the object name never depends on the translation
    // shown in the menu.
    item->setObjectName(uniqueName(QString::fromUtf8(caption)));
    // An empty shortcut leaves the item with no key at all.
    if (!shortcut.isEmpty())
        item->setShortcut(QKeySequence(shortcut));
    return item;
}

QMenu *TQLMainForm::addMenu(QMenu *parent, const char *context, const char *caption)
{
    const QString text = QCoreApplication::translate(context, caption);
    // A null parent puts the menu on the menu bar; otherwise it becomes a submenu of the parent.
    QMenu *menu = parent ? parent->addMenu(text) : menuBar()->addMenu(text);
    menu->setObjectName(uniqueName(QString::fromUtf8(caption)));
    return menu;
}

// Builds one top-level menu, with one submenu per `submenus` entry and one item per entry inside
// it. The top caption is translated in the window's context, and the submenus and items in the
// TagSnippets context.
QMenu *TQLMainForm::addSnippetMenu(const char *caption, const QList<TagSnippets::Submenu> &submenus)
{
    QMenu *top = addMenu(nullptr, "TQLMainForm", caption);
    for (const TagSnippets::Submenu &submenu : submenus) {
        QMenu *sub = addMenu(top, "TagSnippets", submenu.caption);
        for (const TagSnippets::Entry &entry : submenu.entries) {
            QAction *item = addItem(sub, "TagSnippets", entry.caption, QString::fromUtf16(entry.shortcut));
            // Each item hands its own entry to InsertEntry, so the shortcut, caption and inserted
            // text all come from the same TagSnippets entry.
            connect(item, &QAction::triggered, this, [this, &entry] { InsertEntry(entry); });
        }
    }
    return top;
}

// createToolBar and releaseEditorKeys find these items through their object names and shortcuts,
// so the menus must be built before either of them runs.
void TQLMainForm::createMenus()
{
    // Menus are named after their caption as the items are: "File1", "HTML1".
    const auto topMenu = [this](const char *caption) { return addMenu(nullptr, "TQLMainForm", caption); };
    const auto own = [this](QMenu *menu, const char *caption, const QString &shortcut = {}) {
        return addItem(menu, "TQLMainForm", caption, shortcut);
    };

    QMenu *file = topMenu(QT_TR_NOOP("&File"));
    // The tool bar's New button looks this item up by the name derived from its caption, so the
    // caption and that name must change together.
    connect(own(file, QT_TR_NOOP("New blank")), &QAction::triggered, this, &TQLMainForm::NewBlank1Click);
    QMenu *newMenu = addMenu(file, "TQLMainForm", QT_TR_NOOP("&New"));
    // The tool bar's New drop-down pairs the items of this submenu with NewCommands() by position.
    // The submenu must therefore hold exactly one item per command, in the same order.
    for (const QlDocument::NewCommand &command : QlDocument::NewCommands()) {
        connect(addItem(newMenu, "QlDocument", command.caption), &QAction::triggered,
                this, [this, &command] {
                    // CloseDocument asks the save question, and the new document is made only when
                    // that question goes through, so cancelling keeps the current text.
                    if (CloseDocument())
                        NewDocument(command);
                });
    }
    file->addSeparator();
    connect(own(file, QT_TR_NOOP("&Open..."), u"Ctrl+O"_s), &QAction::triggered, this,
            &TQLMainForm::Open1Click);
    connect(own(file, QT_TR_NOOP("&Save"), u"Ctrl+S"_s), &QAction::triggered, this,
            &TQLMainForm::Save1Click);
    connect(own(file, QT_TR_NOOP("Save &As..."), u"Shift+Ctrl+S"_s), &QAction::triggered, this,
            &TQLMainForm::SaveAs1Click);
    file->addSeparator();
    connect(own(file, QT_TR_NOOP("&Print...")), &QAction::triggered, this, &TQLMainForm::Print1Click);
    file->addSeparator();
    // Exit goes through QWidget::close, so the window's closeEvent runs just as it does for the
    // title bar's close button.
    connect(own(file, QT_TR_NOOP("E&xit")), &QAction::triggered, this, &QWidget::close);

    QMenu *edit = topMenu(QT_TR_NOOP("&Edit"));
    connect(own(edit, QT_TR_NOOP("Undo"), u"Ctrl+Z"_s), &QAction::triggered, m_editor, &TMyEdit::undo);
    edit->addSeparator();
    connect(own(edit, QT_TR_NOOP("Copy"), u"Ctrl+C"_s), &QAction::triggered, m_editor, &TMyEdit::copy);
    QAction *paste = own(edit, QT_TR_NOOP("Paste"), u"Ctrl+V"_s);
    // The key stays the editor's own: it pastes into the text even while the find dialog
    // is open; the menu item (and the tool bar) fill the open dialog instead.
    paste->setShortcutContext(Qt::WidgetShortcut);
    connect(paste, &QAction::triggered, this, &TQLMainForm::Paste1Click);
    connect(own(edit, QT_TR_NOOP("Cut"), u"Ctrl+X"_s), &QAction::triggered, m_editor, &TMyEdit::cut);
    connect(own(edit, QT_TR_NOOP("Delete")), &QAction::triggered, m_editor,
            &TMyEdit::removeSelectedText);
    // triggered carries the item's checked flag, which is false for this uncheckable item, and
    // selectAll would take that false as "deselect". The lambda calls selectAll with its default
    // argument instead.
    connect(own(edit, QT_TR_NOOP("Select All"), u"Ctrl+A"_s), &QAction::triggered, m_editor,
            [this] { m_editor->selectAll(); });
    edit->addSeparator();
    // The tool bar finds this item as "SeachReplace1", which is derived from this caption's
    // spelling, so the caption and the button's lookup name must change together.
    connect(own(edit, QT_TR_NOOP("Seach/&Replace"), u"Ctrl+F"_s), &QAction::triggered, this,
            &TQLMainForm::SearchReplace1Click);
    QMenu *conversion = addMenu(edit, "TQLMainForm", QT_TR_NOOP("Text conversion"));
    // Each conversion item passes its entry's transform to TextConversion, and its caption is
    // translated in the TagSnippets context.
    for (const TagSnippets::Conversion &entry : TagSnippets::Conversions()) {
        connect(addItem(conversion, "TagSnippets", entry.caption), &QAction::triggered,
                this, [this, &entry] { TextConversion(entry.transform); });
    }

    QMenu *show = topMenu(QT_TR_NOOP("&Show"));
    // Each row holds a pointer to a QlSettings member rather than a path. The path is then read at
    // the moment the item runs, not when the menu is built.
    const struct
    {
        const char *caption;
        const char16_t *shortcut;
        QString QlSettings::*program;
    } programs[] = {{QT_TR_NOOP("&Netscape"), u"Alt+1", &QlSettings::netscape},
                    {QT_TR_NOOP("&MSIE"), u"Alt+2", &QlSettings::msie},
                    {QT_TR_NOOP("&Custom"), u"Alt+3", &QlSettings::custom},
                    {QT_TR_NOOP("Open in e&xtended"), u"Alt+5", &QlSettings::extended}};
    for (const auto &program : programs) {
        QString QlSettings::*member = program.program;
        QAction *item = own(show, program.caption, QString::fromUtf16(program.shortcut));
        // `Settings.*member` is evaluated on each trigger, so a path changed in Setup is used at
        // once without rebuilding the menu.
        connect(item, &QAction::triggered, this, [this, member] { RunProgram(Settings.*member); });
        // The item and its member are remembered so that updateProgramItems can grey the item
        // whenever its path is empty.
        m_programItems.append({item, member});
    }
    show->addSeparator();
    connect(own(show, QT_TR_NOOP("&Setup..."), u"F10"_s), &QAction::triggered, this,
            &TQLMainForm::Setup1Click);

    addSnippetMenu(QT_TR_NOOP("&HTML"), TagSnippets::HtmlMenu());
    addSnippetMenu(QT_TR_NOOP("&JavaScript"), TagSnippets::JavaScriptMenu());
    addSnippetMenu(QT_TR_NOOP("&CSS"), TagSnippets::CssMenu());

    // "&?" is not marked for translation; the object name set on the next line replaces the one
    // addMenu derived from it.
    QMenu *help = topMenu("&?");
    help->setObjectName(u"Help1"_s);   // a caption of no letters
    connect(own(help, QT_TR_NOOP("&Contents"), u"F1"_s), &QAction::triggered, this,
            [this] { Desktop::ShowHelpTopic(QlDocument::HelpTopic, this); });
    connect(own(help, QT_TR_NOOP("&About...")), &QAction::triggered, this,
            [this] {
        m_asker.inform(tr("Tarvo Quillet %1\nA small editor for HTML, style sheets, JavaScript, PHP and text.")
                           .arg(QlDocument::Version),
                       tr("About"));
    });
    connect(own(help, QT_TR_NOOP("Tarvo Software online")), &QAction::triggered, this,
            [] { Desktop::OpenUrl(QlDocument::VendorSite); });
}

// Every button is a separate action that mirrors a menu item. A click forwards to the item's
// trigger, and the button's enabled state follows the item's.
void TQLMainForm::createToolBar()
{
    QToolBar *bar = addToolBar(tr("Tools"));
    bar->setObjectName(u"ToolBar"_s);
    bar->setIconSize(QSize(16, 16));
    auto button = [this, bar](const QString &item, const QString &hint,
                              QStyle::StandardPixmap fallback, const QString &themeIcon) {
        // The named menu item must exist, because `source` is used without a check; that is why
        // createMenus has to run first.
        QAction *source = action(item);
        // The theme's icon is used when the theme supplies one, otherwise the style's standard
        // pixmap. The programs pass an empty theme name and so always get the pixmap.
        auto *tool = new QAction(QIcon::fromTheme(themeIcon, style()->standardIcon(fallback)),
                                 hint, bar);
        tool->setObjectName(item + u"Btn"_s);
        // The enabled state is copied once here and then kept in step through enabledChanged.
        // Greying a program item in updateProgramItems therefore greys its button as well.
        tool->setEnabled(source->isEnabled());
        // Forwarding to QAction::trigger runs every connection of the menu item. For Paste this
        // includes the find-dialog handling in Paste1Click.
        connect(tool, &QAction::triggered, source, &QAction::trigger);
        connect(source, &QAction::enabledChanged, tool, &QAction::setEnabled);
        bar->addAction(tool);
        return tool;
    };
    QAction *newButton = button(u"Newblank1"_s, tr("New"), QStyle::SP_FileIcon, u"document-new"_s);
    auto *newDrop = new QMenu(bar);
    newDrop->setObjectName(u"NewPopup"_s);
    // Index i of the New submenu is taken to be NewCommands().at(i), as createMenus builds it; the
    // command supplies the shorter toolCaption for the drop-down.
    const QList<QAction *> newItems = menu(u"New1"_s)->actions();
    for (int i = 0; i < newItems.size(); ++i) {
        const QlDocument::NewCommand &command = QlDocument::NewCommands().at(i);
        QAction *item = newDrop->addAction(QCoreApplication::translate("QlDocument", command.toolCaption));
        connect(item, &QAction::triggered, newItems.at(i), &QAction::trigger);
    }
    newButton->setMenu(newDrop);
    // The tool button exists only after addAction. MenuButtonPopup makes a click on the button run
    // New blank, while its arrow opens the list of types.
    if (auto *tool = qobject_cast<QToolButton *>(bar->widgetForAction(newButton)))
        tool->setPopupMode(QToolButton::MenuButtonPopup);
    button(u"Open1"_s, tr("Open"), QStyle::SP_DialogOpenButton, u"document-open"_s);
    button(u"Save1"_s, tr("Save"), QStyle::SP_DialogSaveButton, u"document-save"_s);
    button(u"Print1"_s, tr("Print"), QStyle::SP_FileDialogDetailedView, u"document-print"_s);
    button(u"SeachReplace1"_s, tr("Search and replace"), QStyle::SP_FileDialogContentsView,
           u"edit-find-replace"_s);
    bar->addSeparator();
    button(u"Cut1"_s, tr("Cut"), QStyle::SP_TrashIcon, u"edit-cut"_s);
    button(u"Copy1"_s, tr("Copy"), QStyle::SP_FileLinkIcon, u"edit-copy"_s);
    button(u"Paste1"_s, tr("Paste"), QStyle::SP_FileDialogListView, u"edit-paste"_s);
    button(u"Undo1"_s, tr("Undo"), QStyle::SP_ArrowBack, u"edit-undo"_s);
    bar->addSeparator();
    button(u"Netscape1"_s, tr("Netscape"), QStyle::SP_ComputerIcon, {});
    button(u"MSIE1"_s, tr("MSIE"), QStyle::SP_DesktopIcon, {});
    button(u"Custom1"_s, tr("Custom"), QStyle::SP_DriveNetIcon, {});
    button(u"Openinextended1"_s, tr("Open in extended"), QStyle::SP_MediaPlay, {});
    bar->addSeparator();

    // The highlighting buttons: one pressed at a time, each choosing the document's type.
    m_highlightGroup = new QActionGroup(this);
    m_highlightGroup->setExclusive(true);
    const struct
    {
        const char16_t *name;
        const char *text;
        const char *hint;
    } highlights[] = {{u"NoHighlightBtn", QT_TR_NOOP("NO"), QT_TR_NOOP("NO highlite")},
                      {u"HTMLHighlightBtn", "HTML", QT_TR_NOOP("HTML highlite")},
                      {u"JSHighlightBtn", "JS", QT_TR_NOOP("JavaScript highlite")},
                      {u"CSSHighlightBtn", "CSS", QT_TR_NOOP("CSS highlite")},
                      {u"PHPHighlightBtn", "PHP", QT_TR_NOOP("PHP highlite")}};
    // The loop index is the document type handed to SetDocType, so the order of the rows fixes the
    // meaning of each type number.
    for (int type = 0; type < 5; ++type) {
        auto *tool = new QAction(tr(highlights[type].text), m_highlightGroup);
        tool->setObjectName(QString::fromUtf16(highlights[type].name));
        tool->setToolTip(tr(highlights[type].hint));
        tool->setCheckable(true);
        // The group is exclusive, so pressing one button releases the one pressed before it.
        connect(tool, &QAction::triggered, this, [this, type] { SetDocType(type); });
        bar->addAction(tool);
    }
}

// For each window action with a shortcut, the first key of its sequence is looked up among the
// editor's commands. Whichever binding holds it, primary or alternate, is cleared, and the
// command's other binding is left in place.
void TQLMainForm::releaseEditorKeys()
{
    // The editor's own key bindings would take the menus' shortcuts (Ctrl+L, Ctrl+D, ...).
    QsciCommandSet *commands = m_editor->standardCommands();
    // findChildren searches recursively, so items owned by menus are found as well.
    for (const QAction *item : findChildren<QAction *>()) {
        if (item->shortcut().isEmpty())
            continue;
        // Only the first key combination counts; the second part of a two-key sequence would not
        // be released.
        const int key = item->shortcut()[0].toCombined();
        if (QsciCommand *command = commands->boundTo(key)) {
            if (command->key() == key)
                command->setKey(0);
            else
                command->setAlternateKey(0);
        }
    }
}

// Enabling is derived from the trimmed path, so a path of only blanks counts as unset. The tool
// bar buttons follow through their enabledChanged connection.
void TQLMainForm::updateProgramItems()
{
    // A program not set in Setup has nothing to start: its item and button are greyed.
    for (const auto &[item, program] : m_programItems)
        item->setEnabled(!(Settings.*program).trimmed().isEmpty());
}
