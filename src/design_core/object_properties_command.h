#pragma once

#include "objects/dfm_document.h"

#include <QPointer>
#include <QUndoCommand>
#include <QWidget>

#include <vector>

// Gives properties of one object new values (dotted paths of its class's
// table, as component text writes them), undoably: undo gives each its old
// value back.
class TObjectPropertiesCommand : public QUndoCommand {
public:
    TObjectPropertiesCommand(const QString& text, QWidget& object,
                             std::vector<TDfmProperty> values);

    // False when every property already has its new value.
    bool changesAnything() const { return m_before != m_after; }

    void redo() override;
    void undo() override;

private:
    void assign(const std::vector<TDfmValue>& values);

    QPointer<QWidget> m_object;
    QStringList m_paths;
    std::vector<TDfmValue> m_before;
    std::vector<TDfmValue> m_after;
};
