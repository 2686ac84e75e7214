#pragma once

// The opacity step (of 0...255) of a fade given in percent: percent / 100 x
// 255, rounded to the nearest integer with ties to even; at least 1, so that
// every fade ends.
int fadeStep(int percent);
