#pragma once

// What the media actions of a page ask of its media objects (media players
// and slide shows); each object gives the operations its own meaning.
enum class TMediaOperation { Play, Stop, Pause, Previous, Next, FirstBack, LastStep, FullScreen };

class TMediaOperations {
public:
    virtual ~TMediaOperations() = default;
    virtual void runMediaOperation(TMediaOperation operation) = 0;
};
