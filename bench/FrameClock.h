#pragma once

// The wall and processor time of runs of frames, for frame benchmarks with manual timing: the
// wall time per frame is the iteration's time, the processor time per frame a counter (on a
// loaded machine the wall time also holds the time the process waited for a processor).
//
//   FrameClock clock;
//   clock.Start();
//   for (int i = 0; i < n; ++i) engine.Step(kFrame);
//   state.SetIterationTime(clock.Stop(n));
//   clock.Report(state);

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdint>

namespace tallyfold::bench {

class FrameClock {
public:
    void Start() {
        wallStart_ = std::chrono::steady_clock::now();
        cpuStart_ = CpuSeconds();
    }
    // Ends a run of n frames; its wall seconds per frame.
    double Stop(int64_t n) {
        cpu_ += CpuSeconds() - cpuStart_;
        frames_ += n;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
        return n > 0 ? wall / static_cast<double>(n) : 0;
    }
    // The counters "frames" and "cpu_us_per_frame" over every run.
    void Report(benchmark::State& state) const {
        state.counters["frames"] = static_cast<double>(frames_);
        state.counters["cpu_us_per_frame"] =
            frames_ > 0 ? cpu_ * 1e6 / static_cast<double>(frames_) : 0;
    }

private:
    static double CpuSeconds() {
        timespec t{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }

    std::chrono::steady_clock::time_point wallStart_;
    double cpuStart_ = 0;
    double cpu_ = 0;
    int64_t frames_ = 0;
};

}  // namespace tallyfold::bench
