#pragma once

#include "design_editors/start_action.h"

struct A_CForm;
class QWidget;
class TDesignerDocument;

// The names the action editor offers as targets on `page`.
TActionContext actionContext(const TDesignerDocument& document, const A_CForm& page);

// "Start Action": edits the page's start action; OK is one undoable change.
void editStartAction(TStartAction& editor, TDesignerDocument& document, A_CForm& page);

// "Click Action": edits the object's click action; OK is one undoable
// change. Browser, Flash and Avi objects have none, and a message says so.
void editClickAction(TStartAction& editor, TDesignerDocument& document, QWidget& object,
                     const A_CForm& page);
