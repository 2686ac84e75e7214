#pragma once

#include "controls/custom_hint_label.h"
#include "storage/page_list.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

// The open project: its base folder, pages, hint settings and undo stack.
// Every change to the project is a command on the stack; the project is
// modified exactly while the stack is away from the state last saved (or
// after a change that was made without a command and so cannot be undone).
class TDesignerDocument : public QObject {
    Q_OBJECT
public:
    // `windowOwner` frees the windows and tabs of the pages when they go.
    // The base folder is kept as an absolute path.
    TDesignerDocument(const QString& baseFolder, TPageWindowOwner& windowOwner);
    ~TDesignerDocument() override;

    const QString& baseFolder() const { return m_baseFolder; }
    TPageList& pages() { return m_pages; }
    const TPageList& pages() const { return m_pages; }
    TCustomHintLabel& hintSettings() { return m_hintSettings; }
    QUndoStack& undoStack() { return m_undoStack; }

    bool isModified() const { return !m_undoStack.isClean(); }
    // A change that is not on the stack: the project stays modified until
    // the next save, whatever is undone.
    void markModified() { m_undoStack.resetClean(); }
    // The project as it is now is the saved one (Save, or "No" in the save
    // prompt).
    void markSaved() { m_undoStack.setClean(); }

Q_SIGNALS:
    void modifiedChanged(bool modified);

private:
    QString m_baseFolder;
    TPageList m_pages;
    TCustomHintLabel m_hintSettings;
    QUndoStack m_undoStack;
};
