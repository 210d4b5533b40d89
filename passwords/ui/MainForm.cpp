// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls, menus, placement and closing; the record commands are in
// MainFormRecords.cpp.
#include "passwords/ui/MainForm.h"

#include "passwords/AppSetupInfo.h"
#include "passwords/Records.h"
#include "passwords/ui/FindForm.h"
#include "passwords/PasswordGenerator.h"
#include "passwords/ui/PrefForm.h"
#include "passwords/ui/RecordListView.h"
#include "platform/Asker.h"
#include "platform/Registry.h"
#include "platform/ui/Desktop.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Keyfold {

namespace {
QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLineEdit *lineEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

// Placement values of the window in the program's key.
const QString MaxValue = u"Max"_s;
const QString LeftValue = u"Left"_s;
const QString TopValue = u"Top"_s;
const QString WidthValue = u"Width"_s;
const QString HeightValue = u"Height"_s;
} // namespace

TMainForm::TMainForm(TRecords &store, TAppSetupInfo &options, Asker &asker, Registry &userHive,
                     QWidget *parent)
    : QMainWindow(parent), m_store(store), m_options(options), m_asker(asker), m_userHive(userHive)
{
    setObjectName(u"KeyfoldMainForm"_s);
    setWindowTitle(caption());
    setMinimumSize(580, 340);
    buildControls();
    buildMenus();
    m_pref = new TPrefForm(m_options, this);
    restorePlacement();
    FillList();
    if (TAppSetupInfo::isViewStyle(m_options.viewstyle))
        setViewStyle(m_options.viewstyle);
}

TMainForm::~TMainForm() = default;

QString TMainForm::caption()
{
    return tr("Tarvo Password Manager 1.5");
}

// Builds the central widget: the record list in the upper pane of a vertical splitter, with the
// fields and command buttons in the lower pane. The pointer members are filled here, so every
// other method depends on this running first.
void TMainForm::buildControls()
{
    auto *central = new QWidget(this);
    m_list = new RecordListView(central);
    // Every change of the list selection refills the fields through ShowRecord. A cleared
    // selection gives -1, which ShowRecord ignores, so the fields keep their text.
    connect(m_list, &RecordListView::currentRowChanged, this, &TMainForm::ShowRecord);

    m_title = lineEdit(u"TitleEd"_s, central);
    m_login = lineEdit(u"LoginEd"_s, central);
    m_pass = lineEdit(u"PassEd"_s, central);
    m_pass->setEchoMode(QLineEdit::Password);
    m_showPass = new QCheckBox(tr("&Show"), central);
    m_showPass->setObjectName(u"ShowPassChk"_s);
    // The check box only switches the echo mode of the password edit; the text is the same either
    // way.
    connect(m_showPass, &QCheckBox::toggled, this, [this](bool shown) {
        m_pass->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    m_url = lineEdit(u"URLEd"_s, central);
    m_email = lineEdit(u"EmailEd"_s, central);
    m_person = lineEdit(u"PersEd"_s, central);
    m_notes = new QPlainTextEdit(central);
    m_notes->setObjectName(u"CommEd"_s);
    m_notes->setTabChangesFocus(true);

    // The object names matter: describeGenerator finds PassGenBtn, and the connections below find
    // HelpBtn, CloseBtn and AddBtn by name.
    auto *passGen = button(u"PassGenBtn"_s, tr("Ma&ke"), central);
    auto *goUrl = button(u"GoURLBtn"_s, tr("&Go!"), central);
    auto *goMail = button(u"GoMailBtn"_s, tr("&Write"), central);
    auto *loadComm = button(u"LoadCommBtn"_s, tr("&Load"), central);
    connect(passGen, &QPushButton::clicked, this, &TMainForm::PassGenBtnClick);
    // This must come after the generator button is created, because describeGenerator looks the
    // button up with findChild. It is also called again after the preferences close.
    describeGenerator();
    connect(goUrl, &QPushButton::clicked, this, &TMainForm::GoURLBtnClick);
    connect(goMail, &QPushButton::clicked, this, &TMainForm::GoMailBtnClick);
    connect(loadComm, &QPushButton::clicked, this, &TMainForm::LoadCommBtnClick);

    auto *fields = new QGridLayout;
    // Puts a labelled field into grid row at: label in column 0, field in column 1, and optional
    // buttons in columns 2 and 3. The label becomes the field's buddy, so its ampersand key moves
    // focus to the field.
    const auto row = [fields, central](int at, const QString &text, QWidget *field, QWidget *extra,
                                       QWidget *extra2 = nullptr) {
        auto *label = new QLabel(text, central);
        label->setBuddy(field);
        // The several-line notes keep their label and button at the top.
        const Qt::Alignment align = qobject_cast<QPlainTextEdit *>(field) ? Qt::AlignTop : Qt::AlignVCenter;
        fields->addWidget(label, at, 0, align);
        fields->addWidget(field, at, 1);
        if (extra)
            fields->addWidget(extra, at, 2, align);
        if (extra2)
            fields->addWidget(extra2, at, 3);
    };
    row(0, tr("&Title"), m_title, nullptr);
    row(1, tr("Log&in"), m_login, nullptr);
    row(2, tr("&Password"), m_pass, passGen, m_showPass);
    row(3, tr("&URL"), m_url, goUrl);
    row(4, tr("&Email"), m_email, goMail);
    row(5, tr("Pers&on"), m_person, nullptr);
    row(6, tr("&Notes"), m_notes, loadComm);
    // Column 1 takes all extra width. Row 6, the notes, takes all extra height, so the single-line
    // edits keep their size.
    fields->setColumnStretch(1, 1);
    fields->setRowStretch(6, 1);

    auto *buttons = new QVBoxLayout;
    const QList<std::pair<QString, QString>> commands{
        {u"AddBtn"_s, tr("&Add")},   {u"ModifyBtn"_s, tr("&Modify")}, {u"DeleteBtn"_s, tr("&Delete")},
        {u"HelpBtn"_s, tr("&Help")}, {u"FindBtn"_s, tr("&Find")},     {u"CloseBtn"_s, tr("&Close")}};
    // These handlers pair with commands by index. Help and Close are null here because they are
    // connected by name just after the loop.
    const QList<void (TMainForm::*)()> handlers{
        &TMainForm::AddBtnClick, &TMainForm::ModifyBtnClick, &TMainForm::DeleteBtnClick,
        nullptr, &TMainForm::FindBtnClick, nullptr};
    for (int i = 0; i < commands.size(); ++i) {
        QPushButton *b = button(commands.at(i).first, commands.at(i).second, central);
        if (handlers.at(i))
            connect(b, &QPushButton::clicked, this, handlers.at(i));
        buttons->addWidget(b);
        // After the third button (Delete), a 12-pixel gap separates Add, Modify and Delete from
        // Help, Find and Close.
        if (i == 2)
            buttons->addSpacing(12);
    }
    connect(central->findChild<QPushButton *>(u"HelpBtn"_s), &QPushButton::clicked, this,
            [this] { Desktop::ShowHelpTopic(10, this); });
    connect(central->findChild<QPushButton *>(u"CloseBtn"_s), &QPushButton::clicked, this, &QWidget::close);
    buttons->addStretch();

    auto *editor = new QHBoxLayout;
    editor->addLayout(fields, 1);
    editor->addLayout(buttons);

    auto *bottom = new QWidget(central);
    bottom->setLayout(editor);
    // The list gets stretch factor 1, so resizing the window grows the list first. Neither pane
    // can be collapsed to nothing. The 280 and 240 sizes are only the starting split.
    auto *splitter = new QSplitter(Qt::Vertical, central);
    splitter->addWidget(m_list);
    splitter->addWidget(bottom);
    splitter->setStretchFactor(0, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({280, 240});
    m_notes->setMinimumHeight(48);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(splitter);
    setCentralWidget(central);

    // Tab walks the fields with the button beside each, then the command buttons.
    const QList<QWidget *> tabOrder{
        m_list->activeView(), m_title, m_login, m_pass, passGen, m_showPass, m_url, goUrl, m_email,
        goMail, m_person, m_notes, loadComm};
    // Chains each widget to the next, so Tab goes from the active list view through the fields,
    // each followed by its button.
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
    // After the notes button, Tab goes on to Add, the first command button.
    setTabOrder(loadComm, central->findChild<QPushButton *>(u"AddBtn"_s));

    // Only these seven fields are watched. A focus-out from any of them can trigger the automatic
    // apply in eventFilter.
    for (QWidget *field : {static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_login),
                           static_cast<QWidget *>(m_pass), static_cast<QWidget *>(m_url),
                           static_cast<QWidget *>(m_email), static_cast<QWidget *>(m_person),
                           static_cast<QWidget *>(m_notes)})
        field->installEventFilter(this);
}

// Builds the Records, View and "?" menus. Entries that share a command with a button call the same
// handler.
void TMainForm::buildMenus()
{
    // Adds an entry named name to the menu and connects it when a handler is given. With a null
    // handler, the caller connects the returned action itself, as Exit, Help topics and Online do.
    const auto action = [this](QMenu *menu, const QString &name, const QString &text,
                               void (TMainForm::*handler)(), const QKeySequence &keys = {}) {
        QAction *a = menu->addAction(text);
        a->setObjectName(name);
        a->setShortcut(keys);
        if (handler)
            connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu *records = menuBar()->addMenu(tr("&Records"));
    records->setObjectName(u"Records1"_s);
    action(records, u"Addnew1"_s, tr("Add new"), &TMainForm::AddBtnClick, QKeySequence(Qt::Key_Insert));
    action(records, u"Modify1"_s, tr("Modify"), &TMainForm::ModifyBtnClick);
    action(records, u"Delete1"_s, tr("Delete"), &TMainForm::DeleteBtnClick);
    action(records, u"Find1"_s, tr("&Find"), &TMainForm::FindBtnClick, QKeySequence(u"Ctrl+F"_s));
    records->addSeparator();
    connect(action(records, u"Exit1"_s, tr("E&xit"), nullptr), &QAction::triggered, this, &QWidget::close);

    QMenu *view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(u"View1"_s);
    m_viewGroup = new QActionGroup(this);
    const QStringList names{u"Astable1"_s, u"Asicons1"_s, u"Aslist1"_s};
    const QStringList texts{tr("As &table"), tr("As &icons"), tr("As &list")};
    // The three View entries are checkable and belong to one action group, so only one is checked
    // at a time. Style 0 (table) starts checked.
    for (int style = 0; style < names.size(); ++style) {
        QAction *a = action(view, names.at(style), texts.at(style), nullptr);
        a->setCheckable(true);
        a->setChecked(style == 0);
        m_viewGroup->addAction(a);
        // Each entry captures its own style number: 0 for table, 1 for icons, 2 for list.
        connect(a, &QAction::triggered, this, [this, style] { setViewStyle(style); });
    }
    view->addSeparator();
    action(view, u"Preferences1"_s, tr("Preferences..."), &TMainForm::Preferences1Click);

    QMenu *about = menuBar()->addMenu(u"?"_s);
    about->setObjectName(u"N1"_s);
    connect(action(about, u"Helptopics1"_s, tr("Help topics"), nullptr, QKeySequence::HelpContents),
            &QAction::triggered, this, [this] { Desktop::ShowHelpTopic(10, this); });
    action(about, u"About1"_s, tr("About..."), &TMainForm::About1Click);
    QAction *online = action(about, u"Online1"_s, tr("Online..."), nullptr);
    // The Online entry is hidden when no online address is configured.
    online->setVisible(!m_options.onlineUrl.isEmpty());
    connect(online, &QAction::triggered, this, [this] { Desktop::OpenUrl(m_options.onlineUrl); });
}

void TMainForm::setViewStyle(int style)
{
    // Out-of-range styles are ignored, so the action lookup below never indexes past the three
    // View entries.
    if (!TAppSetupInfo::isViewStyle(style))
        return;
    m_list->setViewStyle(style);
    // The actions were added in style order 0, 1, 2, so the style number is also the action's
    // index in the group.
    m_viewGroup->actions().at(style)->setChecked(true);
    // The style is also written into the options, so it is saved at closing.
    m_options.viewstyle = style;
}

void TMainForm::Preferences1Click()
{
    // Runs as a modal dialog. The tooltip is rebuilt afterwards whether Ok or Cancel was pressed;
    // after Cancel the options are unchanged, so the text stays the same.
    m_pref->exec();
    describeGenerator();
}

void TMainForm::describeGenerator()
{
    findChild<QPushButton *>(u"PassGenBtn"_s)
        ->setToolTip(tr("Makes a password of %1").arg(PasswordGenerator::describe(m_options.generatorOptions())));
}

void TMainForm::About1Click()
{
    m_asker.inform(caption() + tr("\n\nKeeps the owner's site log-ins and passwords in a sealed file."),
                   tr("About"));
}

void TMainForm::FindBtnClick()
{
    // The search dialog is created on first use and then kept as a child of this window. Later
    // calls just show it again and bring it to the front.
    if (!m_find)
        m_find = new TFindForm(m_store, [this](int row) { selectRecord(row); }, this);
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
}

// Starts at 760 by 520. If the program's key can be read, the stored size, position and maximized
// flag replace that, with the current values as defaults for missing entries. Otherwise the window
// is centred on the primary screen's available area: a 1920 by 1040 area puts the window's corner
// at (580, 260).
void TMainForm::restorePlacement()
{
    const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect();
    resize(760, 520);
    if (m_userHive.openKeyReadOnly(TAppSetupInfo::KeyfoldKey)) {
        resize(m_userHive.readInteger(WidthValue, width()), m_userHive.readInteger(HeightValue, height()));
        move(m_userHive.readInteger(LeftValue, x()), m_userHive.readInteger(TopValue, y()));
        if (m_userHive.readBool(MaxValue, false))
            setWindowState(windowState() | Qt::WindowMaximized);
        m_userHive.closeKey();
    } else if (screen.isValid()) {
        move(screen.center() - rect().center());
    }
}

void TMainForm::storeSettings()
{
    m_options.viewstyle = m_list->viewStyle();   // the checked view, whatever was stored
    // The options are saved before the placement, but a failure is reported only after the
    // placement has been written.
    const Status options = m_options.SaveOptions(m_userHive, QCoreApplication::applicationFilePath());
    if (m_userHive.openKey(TAppSetupInfo::KeyfoldKey, true)) {
        // normalGeometry keeps the un-maximized size and position, so a maximized window returns
        // to its earlier size when it is un-maximized. Maximized state is stored separately in
        // Max.
        const QRect normal = normalGeometry();
        (void)m_userHive.writeBool(MaxValue, isMaximized());
        (void)m_userHive.writeInteger(LeftValue, normal.x());
        (void)m_userHive.writeInteger(TopValue, normal.y());
        (void)m_userHive.writeInteger(WidthValue, normal.width());
        (void)m_userHive.writeInteger(HeightValue, normal.height());
        m_userHive.closeKey();
    }
    if (!options)
        m_asker.warn(options.error());
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // A refusal (Cancel, or a failed apply or save the user chose not to abandon) ignores the
    // event, so the window stays open and nothing is stored.
    if (!saveBeforeClose()) {
        event->ignore();
        return;
    }
    storeSettings();
    // The search dialog is a separate window, so it is closed explicitly along with the main
    // window.
    if (m_find)
        m_find->close();
    event->accept();
}

} // namespace Keyfold
