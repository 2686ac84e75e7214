#pragma once

#include "design_surface/mover.h"
#include "objects/dfm_document.h"
#include "objects/object_kinds.h"
#include "platform/picture.h"
#include "project/page_frame.h"
#include "storage/page_record.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

struct TClassInfo;
class TEditForm;

// Everything an edit in the grid may change of its target, so that an
// undo step can put it back: the object's properties and the enter sound
// its grab frame plays, and the page's record, frame and pictures (an
// object's rename changes its page's lists).
struct TTargetState {
    std::vector<TDfmProperty> objectProperties;
    TFrameSound frameSound;
    A_CForm page;
    TPageFrame frame;
    TPicture pageIcon;
    TPicture backImage;
};

// What the grid shows and edits: the current page, or one object on it.
class TGridTarget {
public:
    TGridTarget() = default;
    static TGridTarget ofPage(A_CForm& page);
    // Null class info for a control of no stored class.
    static TGridTarget ofObject(QWidget& object, A_CForm& page);

    // The target is gone (its window or object was freed) or was never set.
    bool isValid() const;
    bool isObject() const { return m_objectSet; }
    QWidget* object() const { return m_object; }
    A_CForm* page() const { return isValid() ? m_page : nullptr; }
    // The page's design window, which keeps its caption, size, colours and
    // pictures.
    TEditForm* form() const;
    TObjectKind kind() const { return m_kind; }
    // The object's component, which its class's property table acts on;
    // null for a page.
    void* properties();
    const void* properties() const;
    bool sameAs(const TGridTarget& other) const;

    TTargetState capture() const;
    void restore(const TTargetState& state);
    // An object that sizes itself (with AutoSize on) takes the size of its
    // caption or text as drawn now.
    void fitObjectToContent();
    // Labels keep a copy of their caption, and the text objects of their
    // text, for the text a hover puts back.
    void keepBackupText();
    // An Avi object's animation is the clip its stored file names in the
    // base folder; without a file it has none.
    void loadObjectClip(const QString& baseFolder);
    // While the author designs, the object's grab frame plays the enter
    // sound the object names, unless that is "None".
    void followEnterSound();
    // The object's control takes its changed settings (font, colours,
    // caption, size) and is drawn again; its grab frame follows its bounds
    // and name.
    void showObjectChanges();

private:
    A_CForm* m_page = nullptr;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_object;
    bool m_objectSet = false;
    const TClassInfo* m_classInfo = nullptr;
    TObjectKind m_kind = kindNone;
    TEditForm* m_form = nullptr;
};
