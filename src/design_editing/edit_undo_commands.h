#pragma once

#include "design_surface/mover.h"
#include "design_surface/surface_commands.h"

#include <QPointer>
#include <QStringList>
#include <QUndoCommand>

#include <vector>

class TEditForm;

// The order of a design window's child controls, which is the order a save
// writes the objects in; restoring it also puts the glass and grabs back on top.
class TChildOrder {
public:
    static TChildOrder of(const QWidget& form);
    void restore(TEditForm& form) const;

private:
    std::vector<QPointer<QWidget>> m_children;
};

// Objects taken off the page (Delete, or Clear with the page's name lists).
// The command keeps the objects themselves while they are off the page, so
// undoing brings back the very objects: names, settings, place in the
// stacking order, frames and name-list entries.
class TRemoveObjectsCommand : public QUndoCommand {
public:
    enum class TNameLists { LeaveOwnEntries, Empty };

    TRemoveObjectsCommand(TEditForm& form, const QList<QWidget*>& objects, TNameLists nameLists,
                          const QString& text);
    ~TRemoveObjectsCommand() override;

    void redo() override;
    void undo() override;

private:
    // An object's frame as the controller held it.
    struct TRemovedFrame {
        QPointer<QWidget> object;
        size_t index = 0;
        QString objectName;
        QString hintTitle;
        TFrameSound sound;
        bool locked = false;
        bool hidden = false;
    };

    QPointer<TEditForm> m_form;
    QList<QPointer<QWidget>> m_objects;
    TNameLists m_nameLists;
    std::vector<TRemovedFrame> m_frames;
    TChildOrder m_order;
    QStringList m_textViewerNames;
    QStringList m_pictureViewerNames;
    QStringList m_mediaObjectNames;
    bool m_removed = false;
};

// One object brought to the front of the page or sent to the back (below
// it then only the page's own picture controls).
class TStackingCommand : public QUndoCommand {
public:
    enum class TWhere { Front, Back };

    TStackingCommand(TEditForm& form, QWidget& object, TWhere where);

    void redo() override;
    void undo() override;

private:
    QPointer<TEditForm> m_form;
    QPointer<QWidget> m_object;
    TWhere m_where;
    TChildOrder m_before;
};

// The selected objects' frames locked or unlocked.
class TLockCommand : public QUndoCommand {
public:
    TLockCommand(TEditForm& form, const QList<QWidget*>& objects, bool locked);

    void redo() override;
    void undo() override;

private:
    void apply(bool redoing);

    QPointer<TEditForm> m_form;
    std::vector<std::pair<QPointer<QWidget>, bool>> m_before;
    bool m_locked;
};

// A keyboard nudge of the selection; nudges that follow each other on the
// same objects become one step.
class TNudgeCommand : public TBoundsCommand {
public:
    TNudgeCommand(TEditForm& form, std::vector<TBoundsChange> changes);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
};
