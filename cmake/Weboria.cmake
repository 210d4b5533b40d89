# SPDX-License-Identifier: GPL-3.0-or-later
# Common build settings, the helpers every folder uses, and the check that keeps the
# logic libraries free of Qt Gui and Widgets.

find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Network)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(ARCHIVE REQUIRED IMPORTED_TARGET libarchive)

# Moc runs only for the targets that need it (weboria_enable_moc_where_needed, at the end).
set(CMAKE_AUTOMOC OFF)

# mold links the suite's many executables in a fraction of the default linker's time.
find_program(WEBORIA_MOLD mold)
if(WEBORIA_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Precompiled headers, one set per kind of target (logic, windows, tests, window tests),
# built once and reused. Turn off (WEBORIA_PCH=OFF scripts/build ...) to share ccache hits
# between checkouts: a precompiled header belongs to one build folder.
option(WEBORIA_PCH "Precompile the Qt, standard and test headers" ON)
set(WEBORIA_PCH_CORE
    <algorithm> <array> <functional> <map> <memory> <optional> <utility> <vector>
    <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
    <QObject> <QProcess> <QRegularExpression> <QSet> <QString> <QStringList> <QTimer> <QUrl>)
set(WEBORIA_PCH_WIDGETS ${WEBORIA_PCH_CORE}
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox>
    <QFormLayout> <QGridLayout> <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit> <QListWidget>
    <QMenu> <QMessageBox> <QPlainTextEdit> <QPushButton> <QRadioButton> <QSpinBox>
    <QStackedWidget> <QTabWidget> <QToolButton> <QTreeWidget> <QVBoxLayout> <QWidget>)

add_library(weboria_common INTERFACE)
target_compile_features(weboria_common INTERFACE cxx_std_20)
target_compile_options(weboria_common INTERFACE -Wall -Wextra -Wno-unused-parameter)
target_compile_definitions(weboria_common INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_FOREACH)
target_include_directories(weboria_common INTERFACE ${CMAKE_SOURCE_DIR})

# The donors of the precompiled headers: each compiles with exactly the flags of the targets
# that reuse its header (libraries -fPIC, tests -fPIE; Qt modules define their macros).
if(WEBORIA_PCH)
    set(pch_source ${CMAKE_BINARY_DIR}/weboria_pch.cpp)
    file(CONFIGURE OUTPUT ${pch_source} CONTENT "// The precompiled header's own unit.\n")
    add_library(weboria_pch_logic STATIC ${pch_source})
    target_link_libraries(weboria_pch_logic PRIVATE weboria_common Qt6::Core)
    target_precompile_headers(weboria_pch_logic PRIVATE ${WEBORIA_PCH_CORE})
    add_library(weboria_pch_window STATIC ${pch_source})
    target_link_libraries(weboria_pch_window PRIVATE weboria_common Qt6::Widgets)
    target_precompile_headers(weboria_pch_window PRIVATE ${WEBORIA_PCH_WIDGETS})
    if(WEBORIA_TESTS)
        # Empty test programs; their link is the price of a -fPIE header for the tests.
        add_executable(weboria_pch_test ${pch_source})
        target_link_libraries(weboria_pch_test PRIVATE weboria_testmain weboria_common)
        target_precompile_headers(weboria_pch_test PRIVATE ${WEBORIA_PCH_CORE} <gtest/gtest.h>)
        add_executable(weboria_pch_test_gui ${pch_source})
        target_link_libraries(weboria_pch_test_gui PRIVATE weboria_testmain_gui weboria_common)
        target_precompile_headers(weboria_pch_test_gui PRIVATE ${WEBORIA_PCH_WIDGETS} <gtest/gtest.h>)
        set_target_properties(weboria_pch_test weboria_pch_test_gui PROPERTIES
                              RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
    endif()
endif()

function(_weboria_reuse_pch target donor)
    if(WEBORIA_PCH)
        target_precompile_headers(${target} REUSE_FROM ${donor})
    endif()
endfunction()

# QScintilla has no CMake package on Debian; an imported target stands in for it.
find_library(QSCINTILLA_LIBRARY NAMES qscintilla2_qt6 REQUIRED)
find_path(QSCINTILLA_INCLUDE_DIR Qsci/qsciscintilla.h
          PATHS /usr/include/x86_64-linux-gnu/qt6 /usr/include/qt6 REQUIRED)
add_library(QScintilla::QScintilla UNKNOWN IMPORTED)
set_target_properties(QScintilla::QScintilla PROPERTIES
    IMPORTED_LOCATION ${QSCINTILLA_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${QSCINTILLA_INCLUDE_DIR}
    INTERFACE_LINK_LIBRARIES "Qt6::Widgets;Qt6::PrintSupport")

set_property(GLOBAL PROPERTY WEBORIA_LOGIC_LIBRARIES "")

function(weboria_add_folders)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/${root}/CMakeLists.txt)
        list(SORT lists)
        foreach(list_file IN LISTS lists)
            get_filename_component(dir ${list_file} DIRECTORY)
            file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
            add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/${rel})
        endforeach()
    endforeach()
endfunction()

# weboria_logic_library(NAME SOURCES ... [LIBS ...]): a static library of Qt Core code.
function(weboria_logic_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC weboria_common Qt6::Core ${ARG_LIBS})
    _weboria_reuse_pch(${name} weboria_pch_logic)
    set_property(GLOBAL APPEND PROPERTY WEBORIA_LOGIC_LIBRARIES ${name})
endfunction()

# weboria_window_library(NAME SOURCES ... [LIBS ...]): a static library of windows.
function(weboria_window_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC weboria_common Qt6::Widgets ${ARG_LIBS})
    _weboria_reuse_pch(${name} weboria_pch_window)
endfunction()

# weboria_program(NAME SOURCES ... [LIBS ...]): one of the suite's programs in bin/.
function(weboria_program name)
    cmake_parse_arguments(ARG "NO_SELF_TEST" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE weboria_common ${ARG_LIBS})
    add_dependencies(${name} weboria_data)
    if(WEBORIA_TESTS AND NOT ARG_NO_SELF_TEST)
        add_test(NAME selftest_${name} COMMAND ${name})
        weboria_test_environment(selftest_${name} TRUE)
        set_property(TEST selftest_${name} APPEND PROPERTY ENVIRONMENT WEBORIA_SELF_TEST=1)
    endif()
endfunction()

# Tests run against throw-away folders: they never see the real user's settings.
function(weboria_test_environment test gui)
    set(scratch ${CMAKE_BINARY_DIR}/test-home/${test})
    set(env
        HOME=${scratch}/home
        XDG_CONFIG_HOME=${scratch}/config
        XDG_DATA_HOME=${scratch}/data
        XDG_STATE_HOME=${scratch}/state
        XDG_RUNTIME_DIR=${scratch}/runtime
        WEBORIA_TEST_SCRATCH=${scratch}
        WEBORIA_SOURCE_DIR=${CMAKE_SOURCE_DIR}
        WEBORIA_BIN_DIR=${CMAKE_BINARY_DIR}/bin
        QTWEBENGINE_DISABLE_SANDBOX=1
        LC_ALL=C.UTF-8)
    if(gui)
        list(APPEND env QT_QPA_PLATFORM=offscreen)
    endif()
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${env}")
endfunction()

# weboria_add_test(NAME SOURCES ... [LIBS ...] [GUI]): a GoogleTest binary run by CTest.
# GUI tests get a QApplication and the offscreen platform; others a QCoreApplication.
function(weboria_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE weboria_testmain_gui)
        _weboria_reuse_pch(${name} weboria_pch_test_gui)
    else()
        target_link_libraries(${name} PRIVATE weboria_testmain)
        _weboria_reuse_pch(${name} weboria_pch_test)
    endif()
    target_link_libraries(${name} PRIVATE weboria_common ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    weboria_test_environment(${name} ${ARG_GUI})
endfunction()

# data/ is copied beside the programs so that a build folder is a complete installation.
function(weboria_copy_data)
    file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
    set(stamp ${CMAKE_BINARY_DIR}/data.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data
                ${CMAKE_BINARY_DIR}/bin
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${data_files}
        COMMENT "Copying data beside the programs")
    add_custom_target(weboria_data ALL DEPENDS ${stamp})
endfunction()

function(_weboria_collect_links target out)
    set(seen ${${out}})
    if(NOT TARGET ${target} OR ${target} IN_LIST seen)
        set(${out} ${seen} PARENT_SCOPE)
        return()
    endif()
    list(APPEND seen ${target})
    get_target_property(type ${target} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${target} LINK_LIBRARIES)
        if(direct)
            list(APPEND links ${direct})
        endif()
    endif()
    get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
    if(iface)
        list(APPEND links ${iface})
    endif()
    foreach(dep IN LISTS links)
        if(dep MATCHES "^\\$<")
            continue()
        endif()
        _weboria_collect_links(${dep} seen)
    endforeach()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Logic libraries are unit-tested without a display: fail the configure step when one of
# them reaches Qt Gui or Widgets, directly or through another library.
function(weboria_check_logic_libraries)
    get_property(libs GLOBAL PROPERTY WEBORIA_LOGIC_LIBRARIES)
    foreach(lib IN LISTS libs)
        set(all "")
        _weboria_collect_links(${lib} all)
        foreach(forbidden Qt6::Gui Qt6::Widgets Qt6::PrintSupport QScintilla::QScintilla)
            if(forbidden IN_LIST all)
                message(FATAL_ERROR "Logic library ${lib} links ${forbidden}; "
                                    "move the window code into a window library.")
            endif()
        endforeach()
    endforeach()
endfunction()

# Turns moc on for each target whose sources (or the headers beside its .cpp files) declare
# a Q_OBJECT, Q_GADGET or Q_NAMESPACE; an automoc step for every other target costs time
# on each build for nothing.
function(weboria_enable_moc_where_needed dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        set(files "")
        foreach(source IN LISTS sources)
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
            list(APPEND files ${source})
            if(source MATCHES "\\.cpp$")
                string(REGEX REPLACE "\\.cpp$" ".h" header ${source})
                list(APPEND files ${header})
            endif()
        endforeach()
        foreach(file IN LISTS files)
            if(EXISTS ${file})
                file(STRINGS ${file} moc_lines REGEX "Q_(OBJECT|GADGET|NAMESPACE)")
                if(moc_lines)
                    set_target_properties(${target} PROPERTIES AUTOMOC ON)
                    break()
                endif()
            endif()
        endforeach()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        weboria_enable_moc_where_needed(${subdir})
    endforeach()
endfunction()

# translations/*.ts are compiled to bin/translations/*.qm, beside the programs, so that a build
# folder is a complete installation in every language. scripts/update-translations refreshes
# the .ts files from the sources.
function(weboria_compile_translations)
    find_program(LRELEASE_PROGRAM lrelease PATHS /usr/lib/qt6/bin REQUIRED)
    file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/*.ts)
    set(qm_files "")
    foreach(ts IN LISTS ts_files)
        get_filename_component(base ${ts} NAME_WE)
        set(qm ${CMAKE_BINARY_DIR}/bin/translations/${base}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${LRELEASE_PROGRAM} -silent ${ts} -qm ${qm}
            DEPENDS ${ts}
            COMMENT "Compiling the translation ${base}")
        list(APPEND qm_files ${qm})
    endforeach()
    add_custom_target(weboria_translations ALL DEPENDS ${qm_files})
    add_dependencies(weboria_data weboria_translations)
endfunction()
