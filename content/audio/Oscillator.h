// A band-limited oscillator: sine, triangle, saw or square at a frequency that may change every sample.
#pragma once

namespace synth {

constexpr int kRate = 44100;          // frames per second of every synthesized clip
constexpr double kTwoPi = 6.283185307179586;

enum class Wave { Sine, Triangle, Saw, Square };

class Oscillator {
public:
  explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}

  // The next sample (-1..1) at `hz`. Saw and square are smoothed at their jumps (polyBLEP), so high notes
  // do not fold back into harsh inharmonic whistles.
  float Next(double hz);
  double phase() const { return phase_; }

private:
  Wave wave_;
  double phase_; // 0..1
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);

} // namespace synth
