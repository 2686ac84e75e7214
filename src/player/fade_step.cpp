#include "fade_step.h"

#include <algorithm>
#include <cmath>

int fadeStep(int percent)
{
    // Multiplying first keeps the quotient exact, so that 30 % lands on the
    // tie 76.5 and rounds to the even 76 rather than drifting below it.
    const double step = std::nearbyint(percent * 255.0 / 100.0);
    return std::clamp(static_cast<int>(step), 1, 255);
}
