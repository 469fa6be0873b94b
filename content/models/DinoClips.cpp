/*
 * Makes a species' animation clips from formulas instead of stored keys. Each clip function
 * describes the pose at time t as offsets from rest; Sample evaluates it at even steps and bakes
 * the results into rotation and position tracks. MakeDinoClips lays out the rig once, passes the
 * same Body to the clip functions and collects the clips. Looping clips must give the same pose at
 * both ends, so their waves run in whole cycles or fade to zero. Offsets for bones the rig lacks
 * are dropped in Sample, so pose code may name them freely.
 */
#include "content/models/DinoClips.h"

#include "content/models/DinoRig.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>

namespace content {

namespace {

constexpr float kTau = glm::two_pi<float>();

// Offsets from the rest pose for one moment: per bone, degrees (pitch up, yaw left, roll left-up, applied in the
// bone's own frame) and a position offset in the parent's frame. Offsets given twice add up.
struct Pose {
  std::map<std::string, glm::vec3> turn;
  std::map<std::string, glm::vec3> move;
  void Turn(const std::string& bone, float pitchUp, float yawLeft = 0.0f, float rollLeftUp = 0.0f) {
    turn[bone] += glm::vec3(pitchUp, yawLeft, rollLeftUp);
  }
  void Move(const std::string& bone, glm::vec3 offset) { move[bone] += offset; }
};

using PoseFn = std::function<void(float t, Pose&)>;

// Eased (cosine) interpolation through (time, value) points; held before the first and after the last.
float Env(float t, std::initializer_list<std::pair<float, float>> points) {
  // Needs at least one point, with times in rising order. Motion comes to rest at each point:
  // through (0.3, 0) and (1, 1), t = 0.2 gives 0, t = 0.65 gives 0.5 and t = 1.5 gives 1.
  const auto* first = points.begin();
  if (t <= first->first) return first->second;
  for (const auto* p = first; p + 1 != points.end(); ++p) {
    const auto& a = *p;
    const auto& b = *(p + 1);
    if (t <= b.first) {
      // The floor keeps two points at the same time from dividing by zero.
      const float span = std::max(b.first - a.first, 1e-6f);
      const float u = 0.5f - 0.5f * std::cos(glm::pi<float>() * (t - a.first) / span);
      return a.second + (b.second - a.second) * u;
    }
  }
  return (points.end() - 1)->second;
}

// What the pose functions need to know of the body.
struct Body {
  const DinoSpeciesDef& s;
  DinoRigLayout rig;
  bool has(const std::string& bone) const { return rig.Find(bone) >= 0; }
  int tails() const { return s.tailSegments; }
  std::string neckTop() const { return has(DinoBones::kNeck2) ? DinoBones::kNeck2 : DinoBones::kNeck; }
  float hipsY() const { return rig.Bone(DinoBones::kHips)->position.y; }
};

// fn is called only in here and not kept, which is why the clip functions can let their lambdas
// capture locals by reference.
std::shared_ptr<const fw::AnimClip> Sample(const Body& body, const char* name, float length, bool loop, const PoseFn& fn,
                                           std::vector<fw::AnimEvent> events = {}) {
  auto clip = std::make_shared<fw::AnimClip>();
  clip->name = name;
  clip->length = length;
  clip->loop = loop;
  // Sixteen samples a second, but at least eight: 3 s gives 48, 0.8 s gives 13, 0.4 s gives 8. One
  // more pose is taken than that, so both ends are keyed.
  const int samples = std::max(8, int(std::ceil(length * 16.0f)));
  std::vector<Pose> poses(size_t(samples) + 1);
  // Collects the bones that some sample touches: such a bone gets a key at every sample, at rest
  // where a pose leaves it out, and the others get no track.
  std::set<std::string> turned, moved;
  for (int i = 0; i <= samples; ++i) {
    fn(length * float(i) / float(samples), poses[size_t(i)]);
    for (auto& [bone, _] : poses[size_t(i)].turn) turned.insert(bone);
    for (auto& [bone, _] : poses[size_t(i)].move) moved.insert(bone);
  }
  for (const DinoBoneDef& bone : body.rig.bones) {
    const bool turns = turned.count(bone.name) > 0, moves = moved.count(bone.name) > 0;
    if (!turns && !moves) continue;
    fw::AnimBoneTrack track;
    track.bone = bone.name;
    for (int i = 0; i <= samples; ++i) {
      const float t = length * float(i) / float(samples);
      const Pose& pose = poses[size_t(i)];
      if (turns) {
        auto it = pose.turn.find(bone.name);
        const glm::vec3 e = it == pose.turn.end() ? glm::vec3(0.0f) : it->second;
        // The product reads from the right: roll acts first, then yaw, then pitch, and the rest
        // rotation last.
        track.rotation.push_back({t, glm::normalize(bone.rotation * PitchUp(e.x) * YawLeft(e.y) * RollLeftUp(e.z))});
      }
      if (moves) {
        auto it = pose.move.find(bone.name);
        track.position.push_back({t, bone.position + (it == pose.move.end() ? glm::vec3(0.0f) : it->second)});
      }
    }
    clip->tracks.push_back(std::move(track));
  }
  std::stable_sort(events.begin(), events.end(), [](const fw::AnimEvent& a, const fw::AnimEvent& b) { return a.time < b.time; });
  clip->events = std::move(events);
  return clip;
}

fw::AnimEvent Event(float time, const char* operation) { return {time, operation, {}}; }

// Tail segments follow one another with a lag, so a sway travels down the tail.
void TailWave(const Body& b, Pose& p, float w, float yaw, float pitch, float lift = 0.0f) {
  // Segment 1 trails the sway by 0.7 radians, segment 3 by 2.1; the pitch runs at twice the rate.
  // lift is a constant taken off each segment's pitch. Without tail segments nothing happens.
  for (int k = 1; k <= b.tails(); ++k)
    p.Turn(DinoBones::Tail(k), -lift + pitch * std::sin(2.0f * w - 0.8f * float(k)), yaw * std::sin(w - 0.7f * float(k)));
}

// One leg through a stride at phase angle `phi`: swinging forward while cos > 0, the knee lifting the foot.
void Stride(Pose& p, const std::string& upper, const std::string& lower, const std::string& foot, float phi, float swing,
            float lift, bool hasFoot) {
  // At phi = 0 the leg passes its rest angle with the knee bent most; a quarter cycle later it is
  // furthest forward and unbent, and it stays unbent while it swings back, until three quarters.
  const float s = std::sin(phi), raise = std::max(0.0f, std::cos(phi));
  p.Turn(upper, swing * s);
  p.Turn(lower, -lift * raise);
  // Takes back 80% of the two turns above to keep the foot near its rest angle: with swing 24 and
  // lift 30 at phi = 0, the lower leg turns -30 and the foot +24.
  if (hasFoot) p.Turn(foot, -0.8f * (swing * s - lift * raise));
}

void Legs(const Body& b, Pose& p, float w, float swing, float lift, bool gallop) {
  const float pi = glm::pi<float>();
  for (bool left : {true, false}) {
    // Outside a gallop the right leg is half a cycle off the left; in a gallop the hind pair is
    // only 0.35 radians apart and lands almost together.
    const float hind = w + (left ? 0.0f : (gallop ? 0.35f : pi));
    Stride(p, DinoBones::Leg(left, "Upper"), DinoBones::Leg(left, "Lower"), DinoBones::Leg(left, "Foot"), hind, swing, lift,
           true);
    if (b.s.quadruped) {
      const float front = gallop ? hind + pi : hind + pi;
      Stride(p, DinoBones::Arm(left, "Upper"), DinoBones::Arm(left, "Lower"), DinoBones::Arm(left, "Foot"), front,
             0.9f * swing, lift, true);
    } else {
      // Free arms swing against the leg on their own side, at 0.3 of its angle.
      p.Turn(DinoBones::Arm(left, "Upper"), 0.3f * swing * std::sin(hind + pi));
    }
  }
}

void Wings(const Body& b, Pose& p, float roll, float tipRoll, float yaw = 0.0f) {
  if (!b.has(DinoBones::Wing(true, false))) return;
  for (bool left : {true, false}) {
    // Mirrors yaw and roll, so a positive roll raises both wings together.
    const float side = left ? 1.0f : -1.0f;
    p.Turn(DinoBones::Wing(left, false), 0.0f, side * yaw, side * roll);
    p.Turn(DinoBones::Wing(left, true), 0.0f, 0.0f, side * tipRoll);
  }
}

std::shared_ptr<const fw::AnimClip> Idle(const Body& b) {
  const float L = 3.0f;
  return Sample(b, "Idle", L, true, [&](float t, Pose& p) {
    const float w = kTau * t / L;
    p.Turn(DinoBones::kSpine, 1.2f * std::sin(w));
    // Dips twice per pass, by up to 1.2% of the leg length, and never rises above the rest height.
    p.Move(DinoBones::kHips, {0.0f, -0.012f * b.s.legLength * (0.5f - 0.5f * std::cos(2.0f * w)), 0.0f});
    p.Turn(DinoBones::kNeck, 2.0f * std::sin(2.0f * w), 10.0f * std::sin(w));
    p.Turn(DinoBones::kHead, -1.5f * std::sin(2.0f * w), 6.0f * std::sin(w - 0.5f));
    p.Turn(DinoBones::kJaw, 4.0f * std::max(0.0f, std::sin(2.0f * w)));
    TailWave(b, p, w, 6.0f, 1.5f);
    Wings(b, p, 3.0f * std::sin(w), 2.0f * std::sin(w - 0.4f));
  });
}

std::shared_ptr<const fw::AnimClip> Walk(const Body& b) {
  const float L = b.s.gaitSeconds;
  const float pi = glm::pi<float>();
  const float swing = b.s.quadruped ? 16.0f : 24.0f;
  return Sample(b, "Walk", L, true, [&, swing](float t, Pose& p) {
    const float w = kTau * t / L;
    // The left hind leg is furthest forward at a quarter of the cycle and the right at three
    // quarters, which is where the two footstep events below sit.
    Legs(b, p, w, swing, 30.0f, false);
    p.Move(DinoBones::kHips, {0.0f, -0.035f * b.s.legLength * (0.5f + 0.5f * std::cos(2.0f * w)), 0.0f});
    p.Turn(DinoBones::kHips, 0.0f, 3.0f * std::sin(w), b.s.quadruped ? 0.0f : 3.0f * std::sin(w));
    p.Turn(DinoBones::kSpine, 1.5f * std::sin(2.0f * w), -3.0f * std::sin(w));
    p.Turn(DinoBones::kNeck, 3.0f * std::sin(2.0f * w + 0.5f), -2.0f * std::sin(w));
    p.Turn(DinoBones::kHead, -2.5f * std::sin(2.0f * w + 0.5f));
    TailWave(b, p, w + pi, 7.0f, 2.0f);
    Wings(b, p, 4.0f * std::sin(2.0f * w), 3.0f * std::sin(2.0f * w - 0.5f));
  }, {Event(0.25f * L, DinoEvents::kFootStep), Event(0.75f * L, DinoEvents::kFootStep)});
}

std::shared_ptr<const fw::AnimClip> Run(const Body& b) {
  if (b.s.fliesWhenRunning) {
    // Flight: legs tucked up, tail streaming, one wing beat per pass.
    const float L = 0.8f;
    return Sample(b, "Run", L, true, [&](float t, Pose& p) {
      const float w = kTau * t / L;
      for (bool left : {true, false}) {
        p.Turn(DinoBones::Leg(left, "Upper"), -40.0f + 4.0f * std::sin(w));
        p.Turn(DinoBones::Leg(left, "Lower"), 55.0f);
        p.Turn(DinoBones::Leg(left, "Foot"), 35.0f);
        p.Turn(DinoBones::Arm(left, "Upper"), 25.0f);
      }
      // The clip only bobs the hips by 0.06; the height of the flight is not in it.
      // DinoAnimationCycler raises the model itself while this state plays.
      p.Move(DinoBones::kHips, {0.0f, 0.06f * std::sin(w + 0.5f * glm::pi<float>()), 0.0f});
      p.Turn(DinoBones::kSpine, -4.0f + 2.0f * std::sin(w));
      p.Turn(DinoBones::kNeck, -6.0f);
      p.Turn(DinoBones::kHead, 4.0f);
      TailWave(b, p, w, 4.0f, 3.0f, 8.0f);
      // The roll swings between -30 and 54 degrees, and the tip follows 0.9 radians later. The
      // flap event at a quarter of the pass falls at the top of the stroke, as the beat down
      // starts.
      Wings(b, p, 12.0f + 42.0f * std::sin(w), 22.0f * std::sin(w - 0.9f), 8.0f);
    }, {Event(0.25f * L, DinoEvents::kWingFlap)});
  }
  const float L = 0.55f * b.s.gaitSeconds;
  return Sample(b, "Run", L, true, [&](float t, Pose& p) {
    const float w = kTau * t / L;
    const bool gallop = b.s.quadruped;
    Legs(b, p, w, b.s.quadruped ? 26.0f : 40.0f, 50.0f, gallop);
    p.Move(DinoBones::kHips, {0.0f, -0.07f * b.s.legLength * (0.5f + 0.5f * std::cos(2.0f * w)), 0.0f});
    p.Turn(DinoBones::kHips, 0.0f, 2.0f * std::sin(w));
    p.Turn(DinoBones::kSpine, -4.0f + (gallop ? 4.0f * std::sin(w) : 2.0f * std::sin(2.0f * w)));
    p.Turn(DinoBones::kNeck, -8.0f + 4.0f * std::sin(2.0f * w + 0.5f));
    p.Turn(DinoBones::kHead, 6.0f - 3.0f * std::sin(2.0f * w + 0.5f));
    p.Turn(DinoBones::kJaw, 8.0f);
    TailWave(b, p, w, 4.0f, 3.0f, 6.0f);
  }, {Event(0.25f * L, DinoEvents::kFootStep), Event(0.75f * L, DinoEvents::kFootStep)});
}

// The lunge with the jaws (also the player's first attack).
std::shared_ptr<const fw::AnimClip> Bite(const Body& b, const char* name, float h) {
  // h is the time of the hit. At least 0.55 s is kept after it, so the later keys stay ahead of L,
  // as Env needs: h = 0.3 gives 0.95, h = 0.6 gives 1.15.
  const float L = std::max(h + 0.55f, 0.95f);
  const float reach = 0.12f * b.s.bodyLength;
  return Sample(b, name, L, false, [&, h, L, reach](float t, Pose& p) {
    const float back = 0.6f * h;
    p.Turn(DinoBones::kNeck, Env(t, {{0, 0}, {back, 14}, {h, -16}, {h + 0.2f, -12}, {L, 0}}));
    p.Turn(DinoBones::kHead, Env(t, {{0, 0}, {back, 10}, {h, -8}, {L, 0}}));
    // With h = 0.5 the neck is drawn back furthest at 0.3 s, the jaw is widest at 0.425 s, and it
    // shuts at 0.5 s, together with the attack event.
    p.Turn(DinoBones::kJaw, Env(t, {{0, 0}, {0.85f * h, 38}, {h, 0}, {h + 0.15f, 4}, {L, 0}}));
    p.Turn(DinoBones::kSpine, Env(t, {{0, 0}, {back, 4}, {h, -6}, {L, 0}}));
    p.Move(DinoBones::kHips, {0.0f, 0.0f, Env(t, {{0, 0}, {back, -0.4f * reach}, {h, reach}, {h + 0.15f, reach}, {L, 0}})});
    for (int k = 1; k <= b.tails(); ++k) p.Turn(DinoBones::Tail(k), Env(t, {{0, 0}, {back, 3}, {h, -5}, {L, 0}}));
  }, {Event(h, DinoEvents::kAttack)});
}

// Horns first: head down, a charge and a toss.
std::shared_ptr<const fw::AnimClip> Ram(const Body& b, float h) {
  const float L = std::max(h + 0.6f, 1.0f);
  const float reach = 0.22f * b.s.bodyLength;
  return Sample(b, "Attack", L, false, [&, h, L, reach](float t, Pose& p) {
    p.Move(DinoBones::kHips, {0.0f, 0.0f, Env(t, {{0, 0}, {0.6f * h, -0.5f * reach}, {h, reach}, {h + 0.2f, reach}, {L, 0}})});
    // The hips reach furthest at h, with the attack event; the upward toss peaks 0.15 s later.
    p.Turn(DinoBones::kNeck, Env(t, {{0, 0}, {0.6f * h, -12}, {h, -6}, {h + 0.15f, 14}, {L, 0}}));
    p.Turn(DinoBones::kHead, Env(t, {{0, 0}, {0.6f * h, -14}, {h, -4}, {h + 0.15f, 16}, {L, 0}}));
    p.Turn(DinoBones::kSpine, Env(t, {{0, 0}, {0.6f * h, -3}, {h, 2}, {L, 0}}));
    // Only the left forefoot scrapes, and its last key has it back at rest by h.
    for (bool left : {true, false}) {
      // A scrape of the forefoot during the wind-up.
      p.Turn(DinoBones::Arm(left, "Upper"), left ? Env(t, {{0, 0}, {0.3f * h, 18}, {0.6f * h, -10}, {h, 0}}) : 0.0f);
      p.Turn(DinoBones::Leg(left, "Upper"), Env(t, {{0, 0}, {0.6f * h, 8}, {h, -10}, {L, 0}}));
    }
  }, {Event(h, DinoEvents::kAttack)});
}

// A turn of the hips that whips the tail (club, spikes) round.
std::shared_ptr<const fw::AnimClip> TailSwing(const Body& b, float h) {
  const float L = std::max(h + 0.6f, 1.1f);
  return Sample(b, "Attack", L, false, [&, h, L](float t, Pose& p) {
    // The other joints work against this angle: the upper legs take it back in full, the spine by
    // 0.6 and the neck by 0.5. At -30 the spine turns +18 and the neck +15, which nearly cancels
    // the turn for the head while the tail is thrown round.
    const float hips = Env(t, {{0, 0}, {0.7f * h, 22}, {h, -30}, {h + 0.25f, -24}, {L, 0}});
    p.Turn(DinoBones::kHips, 0.0f, hips);
    p.Turn(DinoBones::kSpine, 0.0f, -0.6f * hips);
    for (bool left : {true, false}) p.Turn(DinoBones::Leg(left, "Upper"), 0.0f, -hips);
    // Each segment peaks 0.04 s after the one before, so the whip runs towards the tip. With L at
    // h + 0.6, up to 14 segments keep that key before the end.
    for (int k = 1; k <= b.tails(); ++k)
      p.Turn(DinoBones::Tail(k), -4.0f, Env(t, {{0, 0}, {0.7f * h, 14}, {h + 0.04f * float(k), -26}, {L, 0}}));
    p.Turn(DinoBones::kNeck, 0.0f, -0.5f * hips);
  }, {Event(h, DinoEvents::kAttack)});
}

// Rear up on the hind legs and come down hard on the forelegs.
std::shared_ptr<const fw::AnimClip> Stomp(const Body& b, float h) {
  const float L = std::max(h + 0.7f, 1.3f);
  return Sample(b, "Attack", L, false, [&, h, L](float t, Pose& p) {
    const float rear = Env(t, {{0, 0}, {0.75f * h, 24}, {h, -2}, {h + 0.15f, 0}, {L, 0}});
    p.Turn(DinoBones::kHips, rear);
    // The hind legs turn back by the full hip angle, so they do not tilt with the body. The max
    // keeps the forelegs out of the -2 dip at h: at the peak of 24 they fold by 28.8, and by h
    // they are straight for the landing.
    for (bool left : {true, false}) {
      p.Turn(DinoBones::Leg(left, "Upper"), -rear);
      p.Turn(DinoBones::Arm(left, "Upper"), 1.2f * std::max(0.0f, rear));
      p.Turn(DinoBones::Arm(left, "Lower"), -1.2f * std::max(0.0f, rear));
    }
    p.Turn(DinoBones::kNeck, Env(t, {{0, 0}, {0.75f * h, -10}, {h, 8}, {L, 0}}));
    p.Turn(DinoBones::kHead, Env(t, {{0, 0}, {0.75f * h, 6}, {h, -6}, {L, 0}}));
    for (int k = 1; k <= b.tails(); ++k) p.Turn(DinoBones::Tail(k), -0.3f * rear);
  }, {Event(h, DinoEvents::kAttack)});
}

// The player's second attack: a sideways sweep of the jaws.
std::shared_ptr<const fw::AnimClip> Swipe(const Body& b, float h) {
  const float L = std::max(h + 0.6f, 1.0f);
  return Sample(b, "Attack 2", L, false, [&, h, L](float t, Pose& p) {
    // The sweep ends 0.1 s after h and the jaw shuts at the same moment, so the attack event of
    // this clip sits at h + 0.1.
    const float yaw = Env(t, {{0, 0}, {0.7f * h, 28}, {h + 0.1f, -30}, {h + 0.3f, -24}, {L, 0}});
    p.Turn(DinoBones::kNeck, Env(t, {{0, 0}, {0.7f * h, 8}, {h, -8}, {L, 0}}), yaw);
    p.Turn(DinoBones::kHead, 0.0f, 0.4f * yaw, Env(t, {{0, 0}, {0.7f * h, -12}, {h + 0.1f, 14}, {L, 0}}));
    p.Turn(DinoBones::kJaw, Env(t, {{0, 0}, {0.8f * h, 40}, {h + 0.1f, 0}, {L, 0}}));
    p.Turn(DinoBones::kSpine, 0.0f, 0.3f * yaw);
    p.Turn(DinoBones::kHips, 0.0f, -0.15f * yaw);
    for (int k = 1; k <= b.tails(); ++k) p.Turn(DinoBones::Tail(k), 0.0f, -0.4f * yaw);
  }, {Event(h + 0.1f, DinoEvents::kAttack)});
}

// The player's third attack: a full spin that sweeps the tail round (the winged one beats its wings instead).
std::shared_ptr<const fw::AnimClip> Spin(const Body& b, float h) {
  if (b.s.features.wings) {
    const float L = std::max(h + 0.7f, 1.2f);
    return Sample(b, "Attack 3", L, false, [&, h, L](float t, Pose& p) {
      // The wings rise until 0.7 h, where the flap event is, then beat down from 60 to -25 degrees
      // by h, where the attack event is.
      const float raise = Env(t, {{0, 0}, {0.7f * h, 60}, {h, -25}, {h + 0.2f, -20}, {L, 0}});
      Wings(b, p, raise, 0.4f * raise, Env(t, {{0, 0}, {0.7f * h, -10}, {h, 30}, {L, 0}}));
      p.Turn(DinoBones::kSpine, Env(t, {{0, 0}, {0.7f * h, 10}, {h, -4}, {L, 0}}));
      p.Turn(DinoBones::kNeck, Env(t, {{0, 0}, {0.7f * h, 12}, {h, -10}, {L, 0}}));
      p.Turn(DinoBones::kJaw, Env(t, {{0, 0}, {0.7f * h, 30}, {h, 10}, {L, 0}}));
      p.Move(DinoBones::kHips, {0.0f, Env(t, {{0, 0}, {0.7f * h, 0.15f}, {h, 0}, {L, 0}}), 0.0f});
    }, {Event(0.7f * h, DinoEvents::kWingFlap), Event(h, DinoEvents::kAttack)});
  }
  const float start = 0.15f, L = std::max(h + 0.6f, 1.1f);
  const float end = std::min(L - 0.15f, h + 0.4f);
  return Sample(b, "Attack 3", L, false, [&, h, L, start, end](float t, Pose& p) {
    // With h = 0.5, L is 1.1 and the turn runs from 0.15 to 0.9 s, so the hit finds it just short
    // of half way round.
    const float u = std::clamp((t - start) / (end - start), 0.0f, 1.0f);
    // A full circle ends in the rest orientation, so nothing has to unwind. The keys hold
    // orientations, not turn counts, so neighbouring samples must stay well under half a turn
    // apart: for h = 0.5 they are about 46 degrees apart at the fastest.
    const float turn = -360.0f * (0.5f - 0.5f * std::cos(glm::pi<float>() * u));
    p.Turn(DinoBones::kHips, 0.0f, turn);
    p.Move(DinoBones::kHips, {0.0f, 0.12f * b.s.legLength * std::sin(glm::pi<float>() * u), 0.0f});
    for (bool left : {true, false}) {
      p.Turn(DinoBones::Leg(left, "Upper"), 20.0f * std::sin(glm::pi<float>() * u));
      p.Turn(DinoBones::Leg(left, "Lower"), -25.0f * std::sin(glm::pi<float>() * u));
    }
    for (int k = 1; k <= b.tails(); ++k) p.Turn(DinoBones::Tail(k), -4.0f * std::sin(glm::pi<float>() * u), 12.0f * std::sin(glm::pi<float>() * u));
    p.Turn(DinoBones::kJaw, Env(t, {{0, 0}, {h, 30}, {L, 0}}));
    (void)L;
  }, {Event(h, DinoEvents::kAttack)});
}

std::shared_ptr<const fw::AnimClip> Growl(const Body& b) {
  const float L = 1.8f;
  return Sample(b, "Growl", L, false, [&](float t, Pose& p) {
    const float up = Env(t, {{0, 0}, {0.35f, 1}, {1.4f, 1}, {L, 0}});
    // The 1 s window holds five whole cycles, so the shake starts and stops at zero without a
    // jump. Sample takes just over three keys per cycle here; a much faster shake would be lost.
    const float shake = (t > 0.4f && t < 1.4f) ? std::sin(kTau * 5.0f * (t - 0.4f)) : 0.0f;
    p.Turn(DinoBones::kSpine, 6.0f * up);
    p.Turn(DinoBones::kNeck, 22.0f * up, 6.0f * shake * up);
    p.Turn(DinoBones::kHead, 12.0f * up, 6.0f * shake * up);
    p.Turn(DinoBones::kJaw, 42.0f * up);
    for (int k = 1; k <= b.tails(); ++k) p.Turn(DinoBones::Tail(k), -5.0f * up, 4.0f * shake);
    Wings(b, p, 45.0f * up, -15.0f * up, 10.0f * up);
    for (bool left : {true, false}) p.Turn(DinoBones::Arm(left, "Upper"), b.s.quadruped ? 0.0f : 20.0f * up);
  });
}

std::shared_ptr<const fw::AnimClip> Die(const Body& b) {
  const float L = 1.8f, fall = 1.0f;
  // Lying on its side, the hips rest about half a body's width above the ground.
  const float drop = b.hipsY() - (0.95f * 0.5f * b.s.bodyWidth + b.rig.groundOffset);
  return Sample(b, "Die", L, false, [&, drop](float t, Pose& p) {
    // f stays at 1 after the fall, so the clip ends lying down, and the Die state has no
    // transition of its own that would raise the body. As an example of the drop, hips at 1.5, a
    // width of 1 and no ground offset give 1.5 - 0.475 = 1.025.
    const float f = Env(t, {{0.3f, 0}, {fall, 1}});
    // A short rebound: at 1.1 s the roll eases from 84 to 81 degrees and the hips rise by 4% of
    // the drop.
    const float bounce = Env(t, {{fall, 0}, {fall + 0.1f, 1}, {fall + 0.25f, 0}});
    p.Turn(DinoBones::kHips, 0.0f, 0.0f, 84.0f * f - 3.0f * bounce);
    p.Move(DinoBones::kHips, {0.0f, -drop * f + 0.04f * drop * bounce, 0.0f});
    p.Turn(DinoBones::kNeck, Env(t, {{0, 0}, {0.3f, 20}, {fall, -8}}), 0.0f, -10.0f * f);
    p.Turn(DinoBones::kHead, Env(t, {{0, 0}, {0.3f, 12}, {fall, -6}}));
    p.Turn(DinoBones::kJaw, Env(t, {{0, 0}, {0.3f, 35}, {fall, 20}}));
    for (bool left : {true, false}) {
      p.Turn(DinoBones::Leg(left, "Upper"), (left ? 15.0f : 25.0f) * f);
      p.Turn(DinoBones::Leg(left, "Lower"), -20.0f * f);
      p.Turn(DinoBones::Arm(left, "Upper"), 15.0f * f);
    }
    for (int k = 1; k <= b.tails(); ++k) p.Turn(DinoBones::Tail(k), 0.0f, 0.0f, -6.0f * f);
    Wings(b, p, -45.0f * f, -15.0f * f);
  }, {Event(fall, DinoEvents::kFall)});
}

std::shared_ptr<const fw::AnimClip> StageFail(const Body& b) {
  const float L = 2.4f, down = 1.3f;
  // Slumped onto the belly: the hips come down to about the body's half height.
  const float drop = b.hipsY() - (0.9f * 0.5f * b.s.bodyHeight + b.rig.groundOffset);
  return Sample(b, "StageFail", L, false, [&, drop](float t, Pose& p) {
    const float f = Env(t, {{0.5f, 0}, {down, 1}});
    // The sway is over at 0.5 s, just when the slump starts, so the two never overlap.
    const float sway = Env(t, {{0, 0}, {0.25f, 1}, {0.5f, 0}});
    p.Move(DinoBones::kHips, {0.0f, -drop * f, -0.08f * b.s.bodyLength * sway});
    p.Turn(DinoBones::kSpine, 6.0f * sway - 3.0f * f);
    // The species' neckPitch is added to the 12 degrees, so a larger one brings the neck down
    // further: 40 gives -52.
    p.Turn(DinoBones::kNeck, 14.0f * sway - (b.s.neckPitch + 12.0f) * f);
    p.Turn(DinoBones::kHead, -8.0f * f, 0.0f, 10.0f * f);
    p.Turn(DinoBones::kJaw, 12.0f * f);
    for (bool left : {true, false}) {
      // The three leg turns add up to zero (55 - 95 + 40), so the legs fold while the feet return
      // to their rest angle.
      p.Turn(DinoBones::Leg(left, "Upper"), 55.0f * f);
      p.Turn(DinoBones::Leg(left, "Lower"), -95.0f * f);
      p.Turn(DinoBones::Leg(left, "Foot"), 40.0f * f);
      if (b.s.quadruped) {
        p.Turn(DinoBones::Arm(left, "Upper"), -45.0f * f);
        p.Turn(DinoBones::Arm(left, "Lower"), 80.0f * f);
      }
    }
    for (int k = 1; k <= b.tails(); ++k) p.Turn(DinoBones::Tail(k), 4.0f * f);
    Wings(b, p, -22.0f * f, -12.0f * f);
  }, {Event(down, DinoEvents::kFall)});
}

std::shared_ptr<const fw::AnimClip> StageClear(const Body& b) {
  const float L = 2.4f, roar = 0.35f;
  std::vector<fw::AnimEvent> events{Event(roar, DinoEvents::kStageClear)};
  if (b.s.features.wings) events.push_back(Event(1.5f, DinoEvents::kWingFlap));
  return Sample(b, "StageClear", L, true, [&](float t, Pose& p) {
    const float up = Env(t, {{0, 0}, {roar, 1}, {1.4f, 1}, {1.9f, 0}});
    // L holds 7.2 cycles of this shake, not a whole number; the clip still loops without a jump
    // because up is 0 from 1.9 s to the end.
    const float shake = std::sin(kTau * 3.0f * t) * up;
    p.Turn(DinoBones::kSpine, 10.0f * up);
    p.Turn(DinoBones::kNeck, 30.0f * up, 5.0f * shake);
    p.Turn(DinoBones::kHead, 20.0f * up, 4.0f * shake);
    p.Turn(DinoBones::kJaw, 45.0f * up);
    for (int k = 1; k <= b.tails(); ++k) p.Turn(DinoBones::Tail(k), -6.0f * up, 8.0f * std::sin(kTau * t / L - 0.6f * float(k)));
    for (bool left : {true, false}) p.Turn(DinoBones::Arm(left, "Upper"), b.s.quadruped ? 0.0f : 25.0f * up);
    // One whole beat between 1.4 and 2.2 s, zero at both ends, added while the raised wings come
    // down.
    const float flap = t > 1.4f && t < 2.2f ? std::sin(kTau * (t - 1.4f) / 0.8f) : 0.0f;
    Wings(b, p, 50.0f * up + 35.0f * flap, -10.0f * up + 15.0f * flap, 10.0f * up);
  }, std::move(events));
}

} // namespace

DinoClipSet MakeDinoClips(const DinoSpeciesDef& species) {
  const Body body{species, MakeDinoRigLayout(species)};
  const float h = species.attackHitTime;
  DinoClipSet set;
  set.idle = Idle(body);
  set.walk = Walk(body);
  set.run = Run(body);
  // A player character bites whatever its own attackStyle says. The second and third attacks are
  // filled in for players only, and the state machine adds their states on the same condition.
  switch (species.player ? DinoAttackStyle::Bite : species.attackStyle) {
    case DinoAttackStyle::Bite: set.attack = Bite(body, "Attack", h); break;
    case DinoAttackStyle::Ram: set.attack = Ram(body, h); break;
    case DinoAttackStyle::TailSwing: set.attack = TailSwing(body, h); break;
    case DinoAttackStyle::Stomp: set.attack = Stomp(body, h); break;
  }
  if (species.player) {
    set.attack2 = Swipe(body, h);
    set.attack3 = Spin(body, h);
  }
  set.growl = Growl(body);
  set.die = Die(body);
  set.stageClear = StageClear(body);
  set.stageFail = StageFail(body);
  return set;
}

} // namespace content
