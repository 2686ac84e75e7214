#pragma once

#include "edit_form.h"
#include "platform/picture.h"
#include "resizer.h"

#include <QPointer>
#include <QUndoCommand>

#include <vector>

// An object put on a page (made by a palette click or dropped from the
// template strip). Undone, it leaves the page and the command keeps it.
class TPlaceObjectCommand : public QUndoCommand {
public:
    TPlaceObjectCommand(TEditForm& form, QWidget& object, TObjectArrival arrival,
                        QUndoCommand* parent = nullptr);
    ~TPlaceObjectCommand() override;

    void redo() override;
    void undo() override;

private:
    QPointer<TEditForm> m_form;
    QPointer<QWidget> m_object;
    TObjectArrival m_arrival;
    bool m_placed = false;
    bool m_hidden = false;
};

// Objects that a drag moved or resized, all in one step.
class TBoundsCommand : public QUndoCommand {
public:
    TBoundsCommand(TEditForm& form, std::vector<TBoundsChange> changes);

    void redo() override;
    void undo() override;

protected:
    std::vector<TBoundsChange>& changes() { return m_changes; }
    const std::vector<TBoundsChange>& changes() const { return m_changes; }

private:
    void apply(bool after);

    QPointer<TEditForm> m_form;
    std::vector<TBoundsChange> m_changes;
};

// The page's background picture replaced by a dropped one.
class TBackImageCommand : public QUndoCommand {
public:
    TBackImageCommand(TEditForm& form, const TPicture& picture, QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

private:
    void swap();

    QPointer<TEditForm> m_form;
    TPicture m_picture;
};
