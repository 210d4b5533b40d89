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

QString TQLMainForm::uniqueName(const QString &caption)
{
    return QlDocument::MenuItemName(caption, ++m_usedNames[QlDocument::MenuItemName(caption, 0)]);
}

QAction *TQLMainForm::addItem(QMenu *menu, const QString &caption, const QString &shortcut)
{
    auto *item = menu->addAction(caption);
    item->setObjectName(uniqueName(caption));
    if (!shortcut.isEmpty())
        item->setShortcut(QKeySequence(shortcut));
    return item;
}

QMenu *TQLMainForm::addSnippetMenu(const QString &caption,
                                   const QList<TagSnippets::Submenu> &submenus)
{
    QMenu *top = menuBar()->addMenu(caption);
    top->setObjectName(uniqueName(caption));
    for (const TagSnippets::Submenu &submenu : submenus) {
        QMenu *sub = top->addMenu(QString::fromUtf16(submenu.caption));
        sub->setObjectName(uniqueName(QString::fromUtf16(submenu.caption)));
        for (const TagSnippets::Entry &entry : submenu.entries) {
            QAction *item = addItem(sub, QString::fromUtf16(entry.caption),
                                    QString::fromUtf16(entry.shortcut));
            connect(item, &QAction::triggered, this, [this, &entry] { InsertEntry(entry); });
        }
    }
    return top;
}

void TQLMainForm::createMenus()
{
    // Menus are named after their caption as the items are: "File1", "HTML1".
    auto topMenu = [this](const QString &caption) {
        QMenu *menu = menuBar()->addMenu(caption);
        menu->setObjectName(uniqueName(caption));
        return menu;
    };

    QMenu *file = topMenu(u"&File"_s);
    connect(addItem(file, u"New blank"_s), &QAction::triggered, this, &TQLMainForm::NewBlank1Click);
    QMenu *newMenu = file->addMenu(u"&New"_s);
    newMenu->setObjectName(uniqueName(newMenu->title()));
    for (const QlDocument::NewCommand &command : QlDocument::NewCommands()) {
        connect(addItem(newMenu, QString::fromUtf16(command.caption)), &QAction::triggered,
                this, [this, &command] {
                    if (CloseDocument())
                        NewDocument(command);
                });
    }
    file->addSeparator();
    connect(addItem(file, u"&Open..."_s, u"Ctrl+O"_s), &QAction::triggered, this,
            &TQLMainForm::Open1Click);
    connect(addItem(file, u"&Save"_s, u"Ctrl+S"_s), &QAction::triggered, this,
            &TQLMainForm::Save1Click);
    connect(addItem(file, u"Save &As..."_s, u"Shift+Ctrl+S"_s), &QAction::triggered, this,
            &TQLMainForm::SaveAs1Click);
    file->addSeparator();
    connect(addItem(file, u"&Print..."_s), &QAction::triggered, this, &TQLMainForm::Print1Click);
    file->addSeparator();
    connect(addItem(file, u"E&xit"_s), &QAction::triggered, this, &QWidget::close);

    QMenu *edit = topMenu(u"&Edit"_s);
    connect(addItem(edit, u"Undo"_s, u"Ctrl+Z"_s), &QAction::triggered, m_editor, &TMyEdit::undo);
    edit->addSeparator();
    connect(addItem(edit, u"Copy"_s, u"Ctrl+C"_s), &QAction::triggered, m_editor, &TMyEdit::copy);
    QAction *paste = addItem(edit, u"Paste"_s, u"Ctrl+V"_s);
    // The key stays the editor's own: it pastes into the text even while the find dialog
    // is open; the menu item (and the tool bar) fill the open dialog instead.
    paste->setShortcutContext(Qt::WidgetShortcut);
    connect(paste, &QAction::triggered, this, &TQLMainForm::Paste1Click);
    connect(addItem(edit, u"Cut"_s, u"Ctrl+X"_s), &QAction::triggered, m_editor, &TMyEdit::cut);
    connect(addItem(edit, u"Delete"_s), &QAction::triggered, m_editor,
            &TMyEdit::removeSelectedText);
    connect(addItem(edit, u"Select All"_s, u"Ctrl+A"_s), &QAction::triggered, m_editor,
            [this] { m_editor->selectAll(); });
    edit->addSeparator();
    connect(addItem(edit, u"Seach/&Replace"_s, u"Ctrl+F"_s), &QAction::triggered, this,
            &TQLMainForm::SearchReplace1Click);
    QMenu *conversion = edit->addMenu(u"Text conversion"_s);
    conversion->setObjectName(uniqueName(conversion->title()));
    for (const TagSnippets::Conversion &entry : TagSnippets::Conversions()) {
        connect(addItem(conversion, QString::fromUtf16(entry.caption)), &QAction::triggered,
                this, [this, &entry] { TextConversion(entry.transform); });
    }

    QMenu *show = topMenu(u"&Show"_s);
    const struct
    {
        const char16_t *caption;
        const char16_t *shortcut;
        QString QlSettings::*program;
    } programs[] = {{u"&Netscape", u"Alt+1", &QlSettings::netscape},
                    {u"&MSIE", u"Alt+2", &QlSettings::msie},
                    {u"&Custom", u"Alt+3", &QlSettings::custom},
                    {u"Open in e&xtended", u"Alt+5", &QlSettings::extended}};
    for (const auto &program : programs) {
        QString QlSettings::*member = program.program;
        QAction *item = addItem(show, QString::fromUtf16(program.caption),
                                QString::fromUtf16(program.shortcut));
        connect(item, &QAction::triggered, this, [this, member] { RunProgram(Settings.*member); });
        m_programItems.append({item, member});
    }
    show->addSeparator();
    connect(addItem(show, u"&Setup..."_s, u"F10"_s), &QAction::triggered, this,
            &TQLMainForm::Setup1Click);

    addSnippetMenu(u"&HTML"_s, TagSnippets::HtmlMenu());
    addSnippetMenu(u"&JavaScript"_s, TagSnippets::JavaScriptMenu());
    addSnippetMenu(u"&CSS"_s, TagSnippets::CssMenu());

    QMenu *help = topMenu(u"&?"_s);
    help->setObjectName(u"Help1"_s);   // a caption of no letters
    connect(addItem(help, u"&Contents"_s, u"F1"_s), &QAction::triggered, this,
            [this] { Desktop::ShowHelpTopic(QlDocument::HelpTopic, this); });
    connect(addItem(help, u"&About..."_s), &QAction::triggered, this,
            [this] {
        m_asker.inform(u"Tarvo Quillet "_s + QlDocument::Version
                           + u"\nA small editor for HTML, style sheets, JavaScript, PHP "
                             u"and text."_s,
                       u"About"_s);
    });
    connect(addItem(help, u"Tarvo Software online"_s), &QAction::triggered, this,
            [] { Desktop::OpenUrl(QlDocument::VendorSite); });
}

void TQLMainForm::createToolBar()
{
    QToolBar *bar = addToolBar(u"Tools"_s);
    bar->setObjectName(u"ToolBar"_s);
    bar->setIconSize(QSize(16, 16));
    auto button = [this, bar](const QString &item, const QString &hint,
                              QStyle::StandardPixmap fallback, const QString &themeIcon) {
        QAction *source = action(item);
        auto *tool = new QAction(QIcon::fromTheme(themeIcon, style()->standardIcon(fallback)),
                                 hint, bar);
        tool->setObjectName(item + u"Btn"_s);
        tool->setEnabled(source->isEnabled());
        connect(tool, &QAction::triggered, source, &QAction::trigger);
        connect(source, &QAction::enabledChanged, tool, &QAction::setEnabled);
        bar->addAction(tool);
        return tool;
    };
    QAction *newButton = button(u"Newblank1"_s, u"New"_s, QStyle::SP_FileIcon, u"document-new"_s);
    auto *newDrop = new QMenu(bar);
    newDrop->setObjectName(u"NewPopup"_s);
    const QList<QAction *> newItems = menu(u"New1"_s)->actions();
    for (int i = 0; i < newItems.size(); ++i) {
        const QlDocument::NewCommand &command = QlDocument::NewCommands().at(i);
        QAction *item = newDrop->addAction(QString::fromUtf16(command.toolCaption));
        connect(item, &QAction::triggered, newItems.at(i), &QAction::trigger);
    }
    newButton->setMenu(newDrop);
    if (auto *tool = qobject_cast<QToolButton *>(bar->widgetForAction(newButton)))
        tool->setPopupMode(QToolButton::MenuButtonPopup);
    button(u"Open1"_s, u"Open"_s, QStyle::SP_DialogOpenButton, u"document-open"_s);
    button(u"Save1"_s, u"Save"_s, QStyle::SP_DialogSaveButton, u"document-save"_s);
    button(u"Print1"_s, u"Print"_s, QStyle::SP_FileDialogDetailedView, u"document-print"_s);
    button(u"SeachReplace1"_s, u"Search and replace"_s, QStyle::SP_FileDialogContentsView,
           u"edit-find-replace"_s);
    bar->addSeparator();
    button(u"Cut1"_s, u"Cut"_s, QStyle::SP_TrashIcon, u"edit-cut"_s);
    button(u"Copy1"_s, u"Copy"_s, QStyle::SP_FileLinkIcon, u"edit-copy"_s);
    button(u"Paste1"_s, u"Paste"_s, QStyle::SP_FileDialogListView, u"edit-paste"_s);
    button(u"Undo1"_s, u"Undo"_s, QStyle::SP_ArrowBack, u"edit-undo"_s);
    bar->addSeparator();
    button(u"Netscape1"_s, u"Netscape"_s, QStyle::SP_ComputerIcon, {});
    button(u"MSIE1"_s, u"MSIE"_s, QStyle::SP_DesktopIcon, {});
    button(u"Custom1"_s, u"Custom"_s, QStyle::SP_DriveNetIcon, {});
    button(u"Openinextended1"_s, u"Open in extended"_s, QStyle::SP_MediaPlay, {});
    bar->addSeparator();

    // The highlighting buttons: one pressed at a time, each choosing the document's type.
    m_highlightGroup = new QActionGroup(this);
    m_highlightGroup->setExclusive(true);
    const struct
    {
        const char16_t *name;
        const char16_t *text;
        const char16_t *hint;
    } highlights[] = {{u"NoHighlightBtn", u"NO", u"NO highlite"},
                      {u"HTMLHighlightBtn", u"HTML", u"HTML highlite"},
                      {u"JSHighlightBtn", u"JS", u"JavaScript highlite"},
                      {u"CSSHighlightBtn", u"CSS", u"CSS highlite"},
                      {u"PHPHighlightBtn", u"PHP", u"PHP highlite"}};
    for (int type = 0; type < 5; ++type) {
        auto *tool = new QAction(QString::fromUtf16(highlights[type].text), m_highlightGroup);
        tool->setObjectName(QString::fromUtf16(highlights[type].name));
        tool->setToolTip(QString::fromUtf16(highlights[type].hint));
        tool->setCheckable(true);
        connect(tool, &QAction::triggered, this, [this, type] { SetDocType(type); });
        bar->addAction(tool);
    }
}

void TQLMainForm::releaseEditorKeys()
{
    // The editor's own key bindings would take the menus' shortcuts (Ctrl+L, Ctrl+D, ...).
    QsciCommandSet *commands = m_editor->standardCommands();
    for (const QAction *item : findChildren<QAction *>()) {
        if (item->shortcut().isEmpty())
            continue;
        const int key = item->shortcut()[0].toCombined();
        if (QsciCommand *command = commands->boundTo(key)) {
            if (command->key() == key)
                command->setKey(0);
            else
                command->setAlternateKey(0);
        }
    }
}

void TQLMainForm::updateProgramItems()
{
    // A program not set in Setup has nothing to start: its item and button are greyed.
    for (const auto &[item, program] : m_programItems)
        item->setEnabled(!(Settings.*program).trimmed().isEmpty());
}
