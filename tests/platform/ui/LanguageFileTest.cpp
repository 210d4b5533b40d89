// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/LanguageFile.h"

#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Names the object and, for widget types only, adds it to the parent's layout when one exists;
// QAction is not a QWidget, so if constexpr keeps addWidget from being compiled for it, and it is
// only named.
template <typename T>
T *named(QWidget *parent, const QString &name, T *object)
{
    object->setObjectName(name);
    if constexpr (std::is_base_of_v<QWidget, T>) {
        if (parent->layout())
            parent->layout()->addWidget(object);
    }
    return object;
}

// A window with one control of every kind the language file addresses.
struct TestWindow
{
    // The raw pointers below are owned by window through Qt parenting: layouts reparent the
    // laid-out widgets, the menu and action take window as parent, and addTab reparents the page.
    QWidget window;
    QPushButton *ok;
    QLabel *name;
    QGroupBox *options;
    QRadioButton *first;
    QRadioButton *second;
    QComboBox *kind;
    QListWidget *files;
    QPlainTextEdit *memo;
    QTreeWidget *tree;
    QTableWidget *grid;
    QAction *save;
    QMenu *fileMenu;
    QTabWidget *tabs;
    QWidget *page;
    QLineEdit *title;

    TestWindow()
    {
        window.setObjectName(u"TestForm"_s);
        window.setWindowTitle(u"Test window"_s);
        // The layout has to exist before the named calls, because named adds a widget only when
        // the parent already has a layout.
        new QVBoxLayout(&window);
        ok = named(&window, u"OkBtn"_s, new QPushButton(u"OK"_s));
        name = named(&window, u"NameLbl"_s, new QLabel(u"Name:"_s));
        options = named(&window, u"OptGrp"_s, new QGroupBox(u"Mode"_s));
        // The radio buttons get no object names; the test expects the first to keep its text and
        // the second to be renamed.
        auto *radios = new QVBoxLayout(options);
        first = new QRadioButton(u"First"_s);
        second = new QRadioButton(u"Second"_s);
        radios->addWidget(first);
        radios->addWidget(second);
        kind = named(&window, u"KindBox"_s, new QComboBox);
        kind->addItems({u"Page"_s, u"Style"_s});
        files = named(&window, u"FileList"_s, new QListWidget);
        files->addItems({u"one"_s, u"two"_s});
        memo = named(&window, u"InfoMemo"_s, new QPlainTextEdit(u"Line one\nLine two"_s));
        tree = named(&window, u"FileTree"_s, new QTreeWidget);
        tree->setHeaderLabels({u"Name"_s, u"Size"_s});
        grid = named(&window, u"Grid"_s, new QTableWidget(2, 2));
        fileMenu = named(&window, u"File1"_s, new QMenu(u"&File"_s, &window));
        save = named(&window, u"Save1"_s, new QAction(u"&Save"_s, &window));
        fileMenu->addAction(save);
        tabs = named(&window, u"Pages"_s, new QTabWidget);
        // Named by hand instead of through named, so it is not put into window's layout; addTab
        // parents it to the tab widget.
        page = new QWidget;
        page->setObjectName(u"PageSheet"_s);
        tabs->addTab(page, u"Page"_s);
        title = named(&window, u"TitleEd"_s, new QLineEdit);
    }
};

TEST(LanguageFile, RenamesTheControlsOfItsWindow)
{
    TestWindow w;
    ApplyLanguageFile(&w.window, TestSupport::dataFile(u"platform/Russian.loc"_s));
    EXPECT_EQ(w.window.windowTitle(), u"Тестовое окно"_s);
    EXPECT_EQ(w.ok->text(), u"&Готово"_s);
    EXPECT_EQ(w.ok->toolTip(), u"Закрыть окно"_s);
    EXPECT_EQ(w.name->text(), u"Имя:"_s);
    EXPECT_EQ(w.options->title(), u"Режим"_s);
    EXPECT_EQ(w.first->text(), u"First"_s);
    EXPECT_EQ(w.second->text(), u"Второй"_s);
    EXPECT_EQ(w.kind->itemText(0), u"Страница"_s);
    EXPECT_EQ(w.kind->count(), 2);   // no item made up for an index out of range
    EXPECT_EQ(w.files->item(1)->text(), u"Файл два"_s);
    // "fsdef" keeps a line; lines past the end are added.
    EXPECT_EQ(w.memo->toPlainText(), u"Line one\nВторая строка\n\n\nПятая строка"_s);
    // Column 0 of the tree header keeps "Name"; only column 1 is translated.
    EXPECT_EQ(w.tree->headerItem()->text(0), u"Name"_s);
    EXPECT_EQ(w.tree->headerItem()->text(1), u"Размер"_s);
    // The grid starts with no header items, so this checks that applying the file created one for
    // column 0 before its text is read.
    ASSERT_NE(w.grid->horizontalHeaderItem(0), nullptr);
    EXPECT_EQ(w.grid->horizontalHeaderItem(0)->text(), u"Колонка"_s);
    EXPECT_EQ(w.save->text(), u"&Сохранить"_s);
    EXPECT_EQ(w.save->toolTip(), u"Сохранить файл"_s);
    EXPECT_EQ(w.fileMenu->title(), u"&Файл"_s);
    EXPECT_EQ(w.tabs->tabText(0), u"Вкладка"_s);
    EXPECT_EQ(w.title->toolTip(), u"Заголовок страницы"_s);   // names in any case
}

TEST(LanguageFile, OtherWindowsAndMissingFilesChangeNothing)
{
    TestWindow w;
    // A window name with no section in the file leaves every text, title included, as it was.
    w.window.setObjectName(u"UnknownForm"_s);
    ApplyLanguageFile(&w.window, TestSupport::dataFile(u"platform/Russian.loc"_s));
    EXPECT_EQ(w.ok->text(), u"OK"_s);
    EXPECT_EQ(w.window.windowTitle(), u"Test window"_s);

    w.window.setObjectName(u"TestForm"_s);
    // A nonexistent language file is tolerated and changes nothing.
    ApplyLanguageFile(&w.window, TestSupport::scratchDir() + u"none.loc"_s);
    EXPECT_EQ(w.ok->text(), u"OK"_s);
    // The default file is Russian.loc in the program folder.
    EXPECT_EQ(DefaultLanguageFile(), ProgramDir() + u"Russian.loc"_s);
}

} // namespace
