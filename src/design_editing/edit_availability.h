#pragma once

// Which editing commands a selection allows.
struct TEditAvailability {
    bool startAction = false;
    bool clickAction = false;
    bool align = false;
    bool alignAll = false; // every align item, not only "Align to Grid"
    bool size = false;
    bool sizeExtremes = false; // the "Smallest" and "Largest" items
    bool copy = false;
    bool deleteObjects = false;
    bool clear = false;
    bool selectAll = false;
    bool stacking = false; // Bring to Front, Send to Back
    bool clone = false;
    bool lock = false;
    bool lockChecked = false;
    bool paste = false;
};

// For `selected` selected objects, of which `lockedSelected` are locked, and
// whether there is something to paste.
TEditAvailability editAvailability(int selected, bool lockedSelected, bool canPaste);
