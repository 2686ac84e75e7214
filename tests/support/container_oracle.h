#pragma once

#include <QByteArray>

// Test data and an independent model of the container layout.
namespace oracle {

constexpr int Chunk = 16384;

QByteArray randomBytes(int size, quint32 seed = 7);
QByteArray textBytes(int size);
QByteArray lengthBytes(qint32 length);

// The container as the format defines it, built through zlib's one-shot
// compress2, which uses the same stream settings as the chunk rule.
QByteArray expectedContainer(const QByteArray& data);

} // namespace oracle
