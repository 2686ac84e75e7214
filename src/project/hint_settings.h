#pragma once

class TCustomHintLabel;

// Copies what the project keeps of the hint settings: the enabled state,
// the caption (the project title), direction, colours, font and times.
void copyHintSettings(const TCustomHintLabel& from, TCustomHintLabel& to);
