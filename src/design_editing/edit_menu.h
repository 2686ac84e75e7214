#pragma once

#include "edit_availability.h"
#include "edit_geometry.h"
#include "object_clipboard.h"

#include <QObject>

#include <functional>

class QWidget;
class TDesignPages;
class TEditForm;
class TObjectList;
struct TDesignerActions;

// The commands of the "Edit" menu, the object context menu and the command
// tool bar, on the selection of the current design window; every change is
// a command on the project's undo stack.
class TEditMenu : public QObject {
    Q_OBJECT
public:
    // `clientSize` is the main window's client size, which the smallest
    // left, top, width and height start from; `dialogParent` owns the size dialog.
    TEditMenu(const TDesignerActions& actions, TDesignPages& pages, TObjectList& objectList,
              std::function<QSize()> clientSize, QWidget* dialogParent);

    TObjectClipboard& clipboard() { return m_clipboard; }

    void copy();
    void paste();
    void clone();
    void deleteSelected();
    void clear();
    void bringToFront();
    void sendToBack();
    void lock();
    void selectAll();
    void align(TAlignCommand command);
    void size(TSizeCommand command);
    void nudge(TNudge nudge);

    // Enables the commands by the selection of the current design window.
    void refreshAvailability();
    TEditAvailability availability() const;

Q_SIGNALS:
    // A command is done: the main window's refresh step.
    void done();

private:
    void connectActions();
    void pasteOnto(TEditForm& form, const QList<QWidget*>& sources);
    void afterRemoving();
    void applyBounds(TEditForm& form, const std::vector<QRect>& bounds, bool nudging);
    std::vector<TSelectedBox> selectedBoxes(const TEditForm& form) const;
    bool canPaste() const;

    const TDesignerActions& m_actions;
    TDesignPages& m_pages;
    TObjectList& m_objectList;
    std::function<QSize()> m_clientSize;
    QWidget* m_dialogParent;
    TObjectClipboard m_clipboard;
    bool m_systemClipboardOffers = false;
};
