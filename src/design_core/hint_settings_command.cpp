/*
 * Makes a change of the hint settings undoable by keeping two full copies, the state before and
 * the state wanted. redo() and undo() each copy one of them over the live settings.
 */
#include "hint_settings_command.h"

#include "controls/custom_hint_label.h"
#include "objects/custom_hint_label_table.h"
#include "project/hint_settings.h"

#include <algorithm>

// Build the command while the settings still hold their old values, as the before state is copied
// here. The live settings are held by reference and must outlive the command.
THintSettingsCommand::THintSettingsCommand(TCustomHintLabel& settings,
                                           const TCustomHintLabel& wanted)
    : QUndoCommand(QStringLiteral("Project Options"))
    , m_settings(settings)
    , m_before(std::make_unique<TCustomHintLabel>())
    , m_after(std::make_unique<TCustomHintLabel>())
{
    copyHintSettings(settings, *m_before);
    copyHintSettings(wanted, *m_after);
}

THintSettingsCommand::~THintSettingsCommand() = default;

bool THintSettingsCommand::changesAnything() const
{
    // Both hold only what the project keeps, so whole snapshots compare it.
    const std::vector<TDfmProperty> before = propertySnapshot(customHintLabelTable(), m_before.get());
    const std::vector<TDfmProperty> after = propertySnapshot(customHintLabelTable(), m_after.get());
    // The four-iterator form also finds snapshots of different lengths unequal.
    return !std::equal(before.begin(), before.end(), after.begin(), after.end(),
                       [](const TDfmProperty& a, const TDfmProperty& b) {
                           return a.path == b.path && a.value == b.value;
                       });
}

// QUndoStack::push() calls this at once, so pushing the command is what first applies the change.
void THintSettingsCommand::redo()
{
    copyHintSettings(*m_after, m_settings);
}

void THintSettingsCommand::undo()
{
    copyHintSettings(*m_before, m_settings);
}
