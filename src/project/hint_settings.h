#pragma once

class TCustomHintLabel;

// Copies what the project keeps of the hint settings, as their table marks
// it: the enabled state, the caption (the project title), direction,
// colours, font and times.
void copyHintSettings(const TCustomHintLabel& from, TCustomHintLabel& to);
