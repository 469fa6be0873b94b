// The times of a scene's frames, for the means and for how steady they are: how smooth a scene looks is about
// the slow frames as much as the mean.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

class FrameTimes {
public:
  void Add(double ms) { ms_.push_back(ms); }

  // Sets `<label>_ms` (the mean), `<label>_fps`, and `<label>_p99_ms`: 99 frames in 100 took at most that long.
  void Report(benchmark::State& state, const std::string& label) const {
    if (ms_.empty()) return;
    const double mean = MeanMs();
    std::vector<double> sorted = ms_;
    const size_t at = std::min(sorted.size() - 1, sorted.size() * 99 / 100);
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(at), sorted.end());
    state.counters[label + "_ms"] = mean;
    state.counters[label + "_fps"] = 1e3 / mean;
    state.counters[label + "_p99_ms"] = sorted[at];
  }

  [[nodiscard]] bool Empty() const { return ms_.empty(); }
  [[nodiscard]] size_t Count() const { return ms_.size(); }

  [[nodiscard]] double MeanMs() const {
    double sum = 0.0;
    for (double m : ms_) sum += m;
    return ms_.empty() ? 0.0 : sum / static_cast<double>(ms_.size());
  }

private:
  std::vector<double> ms_;
};
