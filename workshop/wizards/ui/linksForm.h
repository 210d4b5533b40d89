// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/links.h"
#include "workshop/wizards/ui/BuilderDialog.h"

#include <memory>

class QComboBox;

// The address picker of the link and object wizards ("..." beside the address): a page or
// web shortcut chosen on disk fills the URI type and the address.
void PickAddress(const BuilderCall &call, QComboBox *typeBox, QComboBox *addressBox);

// Fills an editable drop-down with a history's entries.
void ShowHistory(QComboBox *box, const AddressHistory &history);

// The URI types offered by the link and object wizards.
const QStringList &UriTypes();

// "Links": wraps the selection (or the given text) in an A element.
class TLinkForm : public BuilderDialog
{
    Q_OBJECT
public:
    TLinkForm(BuilderCall call, const QString &linkText, QWidget *parent = nullptr);
    ~TLinkForm() override;   // writes the history
    LinkAnswers answers() const;

private:
    void okClick();

    std::unique_ptr<AddressHistory> m_history;
};
