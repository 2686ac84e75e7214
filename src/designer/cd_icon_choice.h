#pragma once

class QUndoStack;
class QWidget;
class TCdIconPicture;
struct A_CForm;

// The CD Icon command: the page's window icon picked in the image editor
// (icons only), as one undoable step; no icon falls back to the designer's
// own. The tool bar's picture shows the result. False when cancelled.
bool chooseCdIcon(A_CForm& page, QUndoStack& stack, TCdIconPicture& preview,
                  QWidget* parent = nullptr);
