#pragma once

#include "cursor_frames.h"

#include <QByteArray>

#include <optional>

// The frames and steps of an animated cursor file: a RIFF "ACON" form with an
// "anih" header, optional "rate" and "seq " chunks, and a "fram" list of
// "icon" chunks, each an ".ico" or ".cur" file image. Nothing when the bytes
// are not such a file or any part of it is damaged.
std::optional<TCursorFrames> parseAnimatedCursor(const QByteArray& fileBytes);
