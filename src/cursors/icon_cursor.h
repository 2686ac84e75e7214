#pragma once

#include <QByteArray>
#include <QCursor>

#include <optional>

// The cursor an ".ico" or ".cur" file image shows: its first image, with the
// hotspot a cursor file (type 2) records for that image, or the centre of an
// icon. Nothing when the bytes are not such an image.
std::optional<QCursor> decodeIconCursor(const QByteArray& fileBytes);
