#include "fade_step.h"

#include <algorithm>
#include <cmath>

int fadeStep(int percent)
{
    // Multiplying first keeps the quotient exact, so that 30 % lands on the
    // tie 76.5 and rounds to the even 76 rather than drifting below it.
    const double step = std::nearbyint(percent * 255.0 / 100.0);
    // Clamped while a double: a stored percentage past 842 million would not
    // fit an int.
    return static_cast<int>(std::clamp(step, 1.0, 255.0));
}
