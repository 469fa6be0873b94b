// A mono clip being made: notes are rendered on their own and mixed in at a time, then the whole is given
// room, levelled and faded.
//
// A looping buffer (music) wraps: what is mixed past its end comes back in at its start, and the filters and
// the reverb run round it twice, so the last sample leads into the first without a seam.
#pragma once

#include "content/audio/Reverb.h"
#include "platform/audio/ClipData.h"

#include <cstddef>
#include <vector>

namespace synth {

constexpr float kEffectPeak = 0.708f; // -3 dBFS
constexpr float kMusicPeak = 0.5f;    // -6 dBFS: music sits under the effects
// Dense effects (a buzz, a roar) sound much louder than sparse ones at the same peak; their loudest 50 ms
// are held at or below this RMS (-10 dBFS) so that no effect jumps out of the mix.
constexpr float kEffectLoudness = 0.316f;

class SampleBuffer {
public:
  SampleBuffer(double seconds, bool loop);

  size_t size() const { return samples_.size(); }
  float& operator[](size_t i) { return samples_[i]; }
  float operator[](size_t i) const { return samples_[i]; }
  // The frame at `seconds` (rounded).
  size_t Frame(double seconds) const;

  // Adds `note` starting at `seconds`, scaled by `gain`. Past the end it wraps (loop) or is cut off.
  void Mix(const std::vector<float>& note, double seconds, float gain = 1.0f);
  void Mix(const SampleBuffer& other, double seconds, float gain = 1.0f) { Mix(other.samples_, seconds, gain); }

  // Removes any offset and rumble below ~25 Hz, which would turn into a thump at the clip's ends.
  void RemoveDc();
  // Adds the room's wet signal at `wet` (0..1).
  void AddReverb(const ReverbDef& def, float wet);
  // Smooth saturation so layered peaks round off instead of clipping.
  void Saturate(float drive);
  // Scales so the highest peak is `peak` (0.708 = -3 dBFS).
  void Normalize(float peak);
  // Drops the silent end (below `floor` relative to the peak), keeping `keepSeconds` after it.
  void TrimTail(float floor = 0.0005f, double keepSeconds = 0.02);
  // Raised-cosine fade in and out so the clip starts and ends at exactly zero (a clip, not a loop).
  void FadeEdges(double inSeconds, double outSeconds);

  float Peak() const;
  // The highest RMS over any `seconds` long stretch.
  float LoudestRms(double seconds) const;
  fw::ClipData Take();
  // The last steps of every effect and jingle: no offset, no silent tail, zero at both ends, `peak` high
  // (or lower, to keep within kEffectLoudness).
  fw::ClipData FinishEffect(float peak = kEffectPeak);
  // The last steps of a music loop: no offset, `peak` high; the ends are left to join each other.
  fw::ClipData FinishLoop(float peak = kMusicPeak);
  const std::vector<float>& samples() const { return samples_; }

private:
  std::vector<float> samples_;
  bool loop_;
};

} // namespace synth
