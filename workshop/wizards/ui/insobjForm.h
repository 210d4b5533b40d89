// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/insobj.h"
#include "workshop/wizards/ui/BuilderDialog.h"

#include <memory>

class AddressHistory;

// "Insert object": an OBJECT, EMBED or APPLET element around the selection.
class TInsObjForm : public BuilderDialog
{
    Q_OBJECT
public:
    TInsObjForm(BuilderCall call, const QString &element, QWidget *parent = nullptr);
    ~TInsObjForm() override;   // writes the histories
    ObjectAnswers answers() const;

private:
    void styleClick();
    void okClick();

    QString m_element;
    QString m_declaration;
    std::unique_ptr<AddressHistory> m_addresses;
    std::unique_ptr<AddressHistory> m_plugins;
};
