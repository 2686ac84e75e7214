#pragma once

#include "cursor_animator.h"
#include "cursor_frames.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

class QWidget;

// The application's numbered cursor slots. A slot holds a cursor read from
// an ".ico", ".cur" or ".ani" file; an ".ani" cursor animates on every
// widget that shows it.
class TCursorTable {
public:
    // Reads the file into the slot. The name must be longer than four
    // characters and end in ".ico", ".ani" or ".cur" in any letter case.
    // False, with the slot unchanged, when the name does not qualify or the
    // file cannot be read.
    bool load(int slot, const QString& filePath);

    // Shows the slot's cursor over the widget; nothing when the slot is empty.
    void use(int slot, QWidget& widget);

private:
    // Ends the animation running on the widget, and those of widgets gone.
    void stopAnimating(const QWidget& widget);

    // Shared with the animations, so that loading a slot again leaves the
    // cursors already shown running.
    std::map<int, std::shared_ptr<const TCursorFrames>> m_slots;
    std::vector<std::unique_ptr<TCursorAnimator>> m_animators;
};

// The application's table.
TCursorTable& applicationCursors();
