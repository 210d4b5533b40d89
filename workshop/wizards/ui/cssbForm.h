// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/cssb.h"
#include "workshop/wizards/ui/BuilderDialog.h"

class QButtonGroup;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;

// "Style Builder": an inline declaration, document-wide rules or an external style sheet;
// in declaration-only mode the declaration for another builder's STYLE attribute.
class TCSSBForm : public BuilderDialog
{
    Q_OBJECT
public:
    TCSSBForm(BuilderCall call, QWidget *parent = nullptr);

    // Declaration-only mode, set before showing.
    struct Preset
    {
        QString tag;
        bool blockLevel = true;
        bool elementGroup = false;   // the "Element" group stays enabled
        bool textGroup = true;       // the "Text" group stays enabled
        QString color;
        QString font;
        int align = -1;              // AlignBox position, -1 unchanged
    };
    void setDeclarationOnly(const Preset &preset);
    // The declaration confirmed in declaration-only mode; empty when closed otherwise.
    QString declaration() const { return m_declaration; }
    // The answers of the declaration page as they stand.
    CssDeclarationAnswers answers() const;

    enum Page { WhatMake, Inline, DocLevel, FromFile };

private:
    QWidget *makeInline();
    QWidget *makeDocLevel();
    QWidget *makeFromFile();
    void showPage(Page page);
    void nextClick();
    void backClick();
    void previewClick();
    void defineRule();
    void finishInline();
    void finishRule();
    void finishDocLevel();
    void finishFromFile();
    void browseCss();
    void viewSource();
    // The reference to the chosen file and, when `copy`, the copy made (or asked about).
    std::optional<QString> externalReference(bool copy);
    void insertTag(const QString &open, const QString &close, int kind);

    QStackedWidget *Book1 = nullptr;
    QPushButton *BackBtn = nullptr;
    QPushButton *ChkBtn = nullptr;
    QButtonGroup *MakeRadio = nullptr;
    bool m_declarationOnly = false;
    bool m_ruleMode = false;
    QString m_declaration;
};
