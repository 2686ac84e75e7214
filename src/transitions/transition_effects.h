#pragma once

#include <QImage>

// The numbered picture transitions, 1 to TransitionEffectCount.
inline constexpr int TransitionEffectCount = 171;

// One frame of a transition from one picture to the next.
struct TTransitionFrame {
    int style = 1;         // effect number; out-of-range numbers count as 1
    double progress = 0.0; // 0 shows `from` only, 1 shows `to` only
    bool reverse = false;  // runs the effect's motion the other way
    quint32 seed = 0;      // for the effects that scatter at random
};

// Draws the frame; `from` and `to` have the same size, and so has the frame.
QImage renderTransition(const QImage& from, const QImage& to, const TTransitionFrame& frame);

// "001-Expand from right" ... : the number as three digits, a dash, the name.
QString transitionName(int style);
// The number of a transition's full name (letter case ignored); 0 when unknown.
int transitionNumber(const QString& name);
