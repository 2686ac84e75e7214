#pragma once

#include <QUndoCommand>

#include <memory>

class TCustomHintLabel;

// Gives the project's hint settings (title, custom hint window on or off,
// its look and times) the values of another set, undoably.
class THintSettingsCommand : public QUndoCommand {
public:
    THintSettingsCommand(TCustomHintLabel& settings, const TCustomHintLabel& wanted);
    ~THintSettingsCommand() override;

    // False when the wanted settings are the ones the project has.
    bool changesAnything() const;

    void redo() override;
    void undo() override;

private:
    TCustomHintLabel& m_settings;
    std::unique_ptr<TCustomHintLabel> m_before;
    std::unique_ptr<TCustomHintLabel> m_after;
};
