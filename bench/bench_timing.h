#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

// Processor time of the user-interface thread rather than the wall clock:
// on a shared machine other programs' work would otherwise decide the ratios.
inline double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

template <typename Work> double secondsFor(Work&& work)
{
    const double start = threadSeconds();
    work();
    return threadSeconds() - start;
}

// The wall clock, for work that waits for the disc.
template <typename Work> double wallSecondsFor(Work&& work)
{
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    work();
    clock_gettime(CLOCK_MONOTONIC, &end);
    return double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
}

inline double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.empty() ? 0.0 : times[times.size() / 2];
}

// Ours and its baseline, run in turns (which one goes first alternating
// from round to round), so that a slow spell of the machine hits both;
// each side's median. `prepare` runs untimed before each timed run, `tidy`
// after it.
struct TTurns {
    double ours = 0;
    double baseline = 0;
    double ratio() const { return baseline > 0 ? ours / baseline : 0; }
};

template <typename Ours, typename Baseline>
TTurns inTurns(int rounds, Ours&& ours, Baseline&& baseline)
{
    std::vector<double> oursTimes;
    std::vector<double> baselineTimes;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            oursTimes.push_back(ours());
            baselineTimes.push_back(baseline());
        } else {
            baselineTimes.push_back(baseline());
            oursTimes.push_back(ours());
        }
    }
    return {median(oursTimes), median(baselineTimes)};
}
