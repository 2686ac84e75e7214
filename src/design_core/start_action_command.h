#pragma once

#include <QString>
#include <QUndoCommand>

struct A_CForm;

// The page's start action as the page record keeps it, texts as they are,
// so that undo restores them exactly.
struct TStoredStartAction {
    QString action, files, parameter, close;
    friend bool operator==(const TStoredStartAction&, const TStoredStartAction&) = default;
};

TStoredStartAction storedStartAction(const A_CForm& page);

// Gives the page's start action other texts, undoably.
class TStartActionCommand : public QUndoCommand {
public:
    TStartActionCommand(A_CForm& page, TStoredStartAction after);

    bool changesAnything() const { return m_before != m_after; }
    void redo() override { apply(m_after); }
    void undo() override { apply(m_before); }

private:
    void apply(const TStoredStartAction& stored);

    A_CForm& m_page;
    TStoredStartAction m_before;
    TStoredStartAction m_after;
};
