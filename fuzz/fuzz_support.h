#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Starts the one QApplication of a fuzz target on the offscreen platform,
// with Qt's own warnings about malformed input silenced (they are expected
// by the thousand and would only slow the run).
void startFuzzApplication(int* argc, char*** argv);

// The input as a byte array of its own.
QByteArray fuzzInput(const uint8_t* data, size_t size);

// A folder of this process's own for files the input is laid out into,
// in memory (/dev/shm) where there is one; made on first use, removed at exit.
QString fuzzScratchFolder();

// Deletes what was handed to deleteLater, as an event loop would between
// two inputs, so that nothing piles up over a run.
void finishFuzzInput();

// A broken promise of the code under test: prints it and aborts, which
// libFuzzer records as a finding with the input that caused it.
[[noreturn]] void fuzzFailure(const char* what);
