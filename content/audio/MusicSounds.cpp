// The jingles and the two music loops, written out as note lists.
//
// A loop is exactly a whole number of bars long and is mixed into a wrapping buffer: notes that ring past
// the last bar come back in over the first, the way they would when the loop plays again, so the join has
// no seam. Percussion notes are rendered once and reused.
#include "content/audio/Instruments.h"
#include "content/audio/Noise.h"
#include "content/audio/SampleBuffer.h"
#include "content/audio/SoundRecipes.h"

#include <vector>

namespace recipes {

using namespace synth;

namespace {

std::vector<double> Chord(std::initializer_list<int> midi) {
  std::vector<double> hz;
  for (int m : midi) hz.push_back(NoteHz(m));
  return hz;
}

struct Note {
  double beat;   // from the start of its bar
  int midi;
  double beats;  // length
};

} // namespace

fw::ClipData StageClear() {
  // A short fanfare: G4 C5 E5 G5, a turn, and a held C major with a drum and a sparkle on top.
  const double beat = 60.0 / 150.0;
  SampleBuffer out(4.0, false);
  const Note lead[] = {{0.0, 67, 0.3}, {0.33, 72, 0.3}, {0.66, 76, 0.3}, {1.0, 79, 0.6},
                       {1.66, 76, 0.3}, {2.0, 84, 2.2}};
  for (const Note& n : lead) {
    out.Mix(Brass({NoteHz(n.midi)}, n.beats * beat, 1.1), n.beat * beat, 0.45f);
    out.Mix(Lead(NoteHz(n.midi), n.beats * beat), n.beat * beat, 0.25f);
  }
  const double chordAt = 2.0 * beat;
  out.Mix(Brass(Chord({60, 64, 67, 72}), 2.2 * beat, 1.0), chordAt, 0.5f);
  out.Mix(Bass(NoteHz(36), 2.2 * beat, 0.6), chordAt, 0.5f);
  out.Mix(Bass(NoteHz(43), 0.25 * beat, 0.6), 1.0 * beat, 0.35f);
  out.Mix(Taiko(501), chordAt, 0.6f);
  out.Mix(Snare(502), 1.66 * beat, 0.25f);
  out.Mix(Snare(503), 1.83 * beat, 0.3f);
  const int sparkle[] = {91, 96, 100, 103};
  for (int i = 0; i < 4; ++i) out.Mix(Bell(NoteHz(sparkle[i]), 0.8), chordAt + 0.07 * i, 0.12f);
  out.AddReverb({.room = 0.65, .damp = 0.35}, 0.3f);
  return out.FinishEffect();
}

fw::ClipData GameOver() {
  // A slow fall through A minor (A4 E4 C4) to a low A held over a soft minor chord: sad, not harsh.
  const double beat = 60.0 / 72.0;
  SampleBuffer out(5.0, false);
  const Note lead[] = {{0.0, 69, 0.85}, {1.0, 64, 0.85}, {2.0, 60, 0.85}, {3.0, 57, 2.0}};
  for (const Note& n : lead) {
    out.Mix(Brass({NoteHz(n.midi)}, n.beats * beat, 0.5), n.beat * beat, 0.55f);
    out.Mix(Marimba(NoteHz(n.midi), 1.2), n.beat * beat, 0.25f);
  }
  out.Mix(Pad(Chord({45, 52, 57, 60}), 2.0 * beat), 2.9 * beat, 0.5f);
  out.Mix(Bass(NoteHz(33), 2.0 * beat, 0.3), 3.0 * beat, 0.45f);
  out.Mix(Taiko(601), 0.0, 0.35f);
  out.Mix(Taiko(602), 3.0 * beat, 0.45f);
  out.AddReverb({.room = 0.75, .damp = 0.5}, 0.35f);
  return out.FinishEffect();
}

fw::ClipData MusicHome() {
  // Calm jungle at 80 beats a minute, 8 bars of 4 (24 s): a soft pad and bass under a marimba pattern and
  // a plucked pentatonic tune, hand drums and a shaker, and now and then a bird.
  const double beat = 60.0 / 80.0;
  const double bar = 4.0 * beat;
  SampleBuffer out(8.0 * bar, true);

  // Am7 | Fmaj7 | Cadd9 | G | Am7 | Fmaj7 | Dm7 | Esus4 E
  const std::vector<std::vector<int>> chords = {{57, 60, 64, 67}, {53, 57, 60, 64}, {60, 62, 64, 67},
                                                {55, 59, 62, 67}, {57, 60, 64, 67}, {53, 57, 60, 64},
                                                {50, 57, 60, 65}, {52, 57, 59, 64}};
  const int roots[] = {45, 41, 48, 43, 45, 41, 38, 40};
  for (int b = 0; b < 8; ++b) {
    std::vector<double> hz;
    for (int m : chords[b]) hz.push_back(NoteHz(m));
    out.Mix(Pad(hz, bar * 0.9), b * bar, 0.32f);
    out.Mix(Bass(NoteHz(roots[b]), beat * 1.8, 0.25), b * bar, 0.42f);
    out.Mix(Bass(NoteHz(roots[b] + 7), beat * 0.9, 0.25), b * bar + 2.0 * beat, 0.3f);
    out.Mix(Bass(NoteHz(roots[b] + 12), beat * 0.4, 0.25), b * bar + 3.5 * beat, 0.22f);

    // The marimba walks up and down the chord on a lilting pattern of eighths.
    const int steps[] = {0, 2, 3, 5, 6};
    const int pick[] = {0, 2, 1, 3, 2};
    for (int i = 0; i < 5; ++i) {
      int midi = chords[b][pick[i]] + 12;
      float level = i == 0 ? 0.3f : 0.2f;
      out.Mix(Marimba(NoteHz(midi), 1.0), b * bar + steps[i] * 0.5 * beat, level);
    }
  }

  const Note tune[] = {
      // bar 0-1
      {0, 76, 1.5}, {1.5, 74, 0.5}, {2, 72, 1}, {3, 69, 1}, {4, 72, 1}, {5, 69, 1}, {6, 67, 2},
      // bar 2-3
      {8, 76, 1.5}, {9.5, 79, 0.5}, {10, 76, 1}, {11, 74, 1}, {12, 74, 2}, {14, 71, 1}, {15, 67, 1},
      // bar 4-5
      {16, 76, 1}, {17, 81, 1.5}, {18.5, 79, 0.5}, {19, 76, 1}, {20, 72, 2}, {22, 69, 1}, {23, 72, 1},
      // bar 6-7, leading back to the top
      {24, 74, 1.5}, {25.5, 77, 0.5}, {26, 76, 1}, {27, 74, 1}, {28, 76, 2}, {30, 71, 1}, {31, 68, 1},
  };
  uint32_t seed = 1000;
  for (const Note& n : tune) {
    out.Mix(Pluck(NoteHz(n.midi), std::max(0.8, n.beats * beat + 0.6), seed++), n.beat * beat, 0.42f);
  }

  // Hand drums: a low heartbeat with an answer, the same every bar.
  const auto low = HandDrum(105.0, 1101), mid = HandDrum(150.0, 1102), high = HandDrum(215.0, 1103);
  const auto shaker = Shaker(1104);
  for (int b = 0; b < 8; ++b) {
    double at = b * bar;
    out.Mix(low, at, 0.3f);
    out.Mix(mid, at + 1.5 * beat, 0.22f);
    out.Mix(low, at + 2.0 * beat, 0.3f);
    out.Mix(high, at + 3.5 * beat, 0.18f);
    if (b % 2 == 1) out.Mix(mid, at + 3.75 * beat, 0.14f);
    for (int i = 0; i < 8; ++i) out.Mix(shaker, at + i * 0.5 * beat, i % 2 ? 0.08f : 0.05f);
  }

  const double birds[] = {4.1, 11.2, 15.7, 19.6};
  for (int i = 0; i < 4; ++i) out.Mix(BirdCall(1200 + i), birds[i], 0.12f);

  out.AddReverb({.room = 0.7, .damp = 0.4}, 0.35f);
  return out.FinishLoop();
}

fw::ClipData MusicBattle() {
  // A chase at 120 beats a minute, 12 bars of 4 (24 s) in D minor: kick, snare and eighth-note hats, taiko
  // on the downbeats, a pumping bass ostinato, brass stabs, and in the last four bars a lead over the climb.
  const double beat = 0.5;
  const double bar = 4.0 * beat;
  SampleBuffer out(12.0 * bar, true);

  // Dm Dm Bb C | Dm Dm Bb A | Gm Bb C A
  const int roots[] = {38, 38, 34, 36, 38, 38, 34, 33, 31, 34, 36, 33};
  const std::vector<std::vector<int>> stabs = {{62, 65, 69}, {62, 65, 69}, {58, 62, 65}, {60, 64, 67},
                                               {62, 65, 69}, {62, 65, 69}, {58, 62, 65}, {57, 61, 64},
                                               {55, 58, 62}, {58, 62, 65}, {60, 64, 67}, {57, 61, 64}};

  const auto kick = Kick();
  const auto snare = Snare(2001), snareGhost = Snare(2002);
  const auto hat = HiHat(false, 2003), openHat = HiHat(true, 2004);
  const auto taiko = Taiko(2005);
  const auto lowTom = HandDrum(90.0, 2006), highTom = HandDrum(140.0, 2007);

  for (int b = 0; b < 12; ++b) {
    double at = b * bar;
    bool lastOfPhrase = b % 4 == 3;

    out.Mix(kick, at, 0.8f);
    out.Mix(kick, at + 2.0 * beat, 0.75f);
    out.Mix(kick, at + 2.5 * beat, 0.55f);
    out.Mix(snare, at + 1.0 * beat, 0.5f);
    out.Mix(snare, at + 3.0 * beat, 0.5f);
    out.Mix(snareGhost, at + 3.75 * beat, 0.15f);
    for (int i = 0; i < 8; ++i) {
      if (i == 7 && b % 2 == 1) continue;
      out.Mix(hat, at + i * 0.5 * beat, i % 2 ? 0.2f : 0.12f);
    }
    if (b % 2 == 1) out.Mix(openHat, at + 3.5 * beat, 0.12f);
    if (b % 4 == 0 || b >= 8) out.Mix(taiko, at, b % 4 == 0 ? 0.7f : 0.45f);
    out.Mix(lowTom, at + 0.5 * beat, 0.22f);
    out.Mix(highTom, at + 1.5 * beat, 0.16f);
    if (lastOfPhrase) {
      // A tom fill into the next phrase (and, after bar 12, into the top of the loop).
      const double fill[] = {3.0, 3.25, 3.5, 3.75};
      for (int i = 0; i < 4; ++i) out.Mix(i < 2 ? highTom : lowTom, at + fill[i] * beat, 0.3f);
    }

    // The bass pumps in eighths, jumping to the octave and the fifth.
    const int pattern[] = {0, 0, 12, 0, 0, 7, 12, 0};
    for (int i = 0; i < 8; ++i) {
      out.Mix(Bass(NoteHz(roots[b] + pattern[i]), 0.18, i % 2 ? 0.7 : 1.0), at + i * 0.5 * beat, 0.42f);
    }

    std::vector<double> hz;
    for (int m : stabs[b]) hz.push_back(NoteHz(m));
    out.Mix(Brass(hz, 0.16, 0.9), at, 0.3f);
    out.Mix(Brass(hz, 0.12, 0.8), at + 1.5 * beat, 0.22f);
    if (lastOfPhrase) out.Mix(Brass(hz, 0.5, 1.0), at + 2.5 * beat, 0.26f);
  }

  // Gm | Bb | C | A: the lead climbs, then hangs on the A chord's C# to pull back to D minor.
  const Note lead[] = {{32, 74, 1}, {33, 70, 0.5}, {33.5, 72, 0.5}, {34, 74, 1}, {35, 77, 1},
                       {36, 77, 1.5}, {37.5, 74, 0.5}, {38, 70, 2},
                       {40, 72, 1}, {41, 74, 1}, {42, 76, 1}, {43, 79, 1},
                       {44, 76, 2.5}, {46.5, 73, 1.5}};
  for (const Note& n : lead) out.Mix(Lead(NoteHz(n.midi), n.beats * beat * 0.9), n.beat * beat, 0.22f);

  out.AddReverb({.room = 0.45, .damp = 0.45}, 0.18f);
  out.Saturate(1.3f);
  return out.FinishLoop();
}

} // namespace recipes
