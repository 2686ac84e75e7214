#pragma once

#include <QString>

using GstRegistry = struct _GstRegistry;

// Whether Qt's media player can work on this machine, found out without
// making any of its objects: Qt Multimedia builds its GStreamer pipelines
// without checking that their elements exist, and an audio sink that cannot
// reach a device may hang inside the sound library, so either would take the
// whole program down with it.
//
// Safe on a worker thread; it initialises GStreamer but plays nothing.

// The first element Qt's media pipelines need that `registry` lacks; empty
// when it has them all.
QString missingMediaElement(GstRegistry* registry);

// Whether the Qt media backend that plays through GStreamer loads.
bool qtGStreamerBackendLoads();

// Whether sound can reach a sound server or an audio device through the
// sinks the automatic audio sink tries first (sinks of sound servers that
// hang while none runs are never tried).
bool audioOutputReachable();

// Why media cannot play here; empty when it can.
QString mediaSupportProblem();
