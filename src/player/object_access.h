#pragma once

#include "project/page_name_lists.h" // commentNameOf

#include "controls/object_settings.h"

#include <QString>

class QWidget;

// Uniform access to the setting groups that object kinds carry, so the
// player's rules need not know every control class. Null or empty where the
// kind does not carry the group.
const TSoundSettings* soundsOf(const QWidget& object);
const TCommentSettings* commentsOf(const QWidget& object);
// The click action with its target (Files, or ClickFiles for the kinds that
// store it so), parameter and close flag.
const TClickSettings* clickOf(const QWidget& object);
QString cursorFileOf(const QWidget& object);
// ButtomType of Button and ImageButton objects; "Normal" for every other kind.
QString buttonRoleOf(const QWidget& object);
bool windowsMoveHandleOf(const QWidget& object);
