#pragma once

#include "sheet_definition.h"

// Side effects that rows of several object sheets share.

// Labels keep a copy of their caption, and the text objects of their text.
void keepsBackupText(TGridTarget& target, const TRowChange& change);
// The last entry of the old name in the page list that the object's kind
// joins takes the new name.
void renamesInPageLists(TGridTarget& target, const TRowChange& change);
// An Avi object's animation is the clip its stored file names.
void loadsClip(TGridTarget& target, const TRowChange& change);
// The grab frame plays the enter sound the object names, unless "None".
void followsEnterSound(TGridTarget& target, const TRowChange& change);
