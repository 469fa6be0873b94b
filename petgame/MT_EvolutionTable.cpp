/*
 * Holds the game's fixed numbers and texts as functions of their arguments: what a form needs,
 * what a farm level costs, how much grew during an absence and each form's story. No state is kept
 * here, so home, farm and diary get the same answers for the same input.
 */
#include "petgame/MT_EvolutionTable.h"

#include <cmath>

MT_FormData MT_EvolutionTable::FormData(int form) {
  MT_FormData d;
  if (IsFinal(form)) {
    // One of one gives a full bar and keeps the divisor above zero.
    d.nowDNA = 1.0f;
    d.evolDNA = 1.0f;
    d.DNA_require = 0;
    d.isFinal = true;
    return d;
  }
  const float next = static_cast<float>(form + 1);
  // The need grows with the square of the form's number counted from 1, the feed amount just in
  // step with it. Form 0 needs 20 DNA at 1 a feed; form 2 needs 180 at 3 a feed, which makes 60
  // feeds.
  d.evolDNA = 20.0f * next * next;
  d.DNA_require = form + 1;
  return d;
}

std::optional<int> MT_EvolutionTable::UpgradePrice(int level) {
  // The entry at a level pays for the step to the next one, so the last, 960, leads from level 10
  // to 11, and level 11 has no price.
  static constexpr std::array<int, 11> kPrices = {25, 60, 105, 165, 240, 325, 425, 540, 665, 805, 960};
  if (level < 0 || level >= static_cast<int>(kPrices.size())) return std::nullopt;
  return kPrices[static_cast<size_t>(level)];
}

int MT_EvolutionTable::OfflineAttempts(std::optional<double> elapsedSeconds) {
  // An unknown time counts as 100 seconds, which gives 20 attempts.
  const double elapsed = elapsedSeconds.value_or(100.0);
  // Written as a negation so that NaN is turned away along with negative times, such as after the
  // clock was set back.
  if (!(elapsed >= 0.0)) return 0;
  // Tested before the cast so that a very long absence cannot overflow the int. Below this limit
  // 12 seconds give 2 attempts and 104 give 20.
  if (elapsed >= 105.0) return 20;
  const int n = static_cast<int>(elapsed);
  return n / 5;
}

const char* MT_EvolutionTable::Story(int form) {
  static constexpr std::array<const char*, kForms> kStories = {
      "I was arrested by alien for experiment and now I am finally back on earth. I am so hungry, so I have to "
      "find something to eat.",
      "What? Why do I have arms like the shrimp I ate? Is it because of alien experiment?",
      "Now I have six legs like crab and it makes me walk like crab and it is very difficult.",
      "Now my body turned in to fish and it makes me swim faster and dive longer than the normal duck.",
      "After eating a bat, it makes me fly but it is not fast enough. I want to fly faster.",
      "Haha! Now that I can fly faster than birds and dive longer.",
      "My body changed dramatically. It is long like snake and it makes me move inconvenient.",
      "DNA of Fox gives me envelop to run fast like a fox. Haha!!!",
      "Now my body has terrible horn like crab to use as weapon and a small wings which are unable to fly.",
      "This body has hair all over and it makes the movement inconvenient and it makes me unable to swim.",
      "Now, my neck is long like the alpaca and it makes me see farther but hairy body makes me move difficultly "
      "anyway.",
      "Now I get rid of unnecessary hair out of my body and it gets me to be able swim again. Moreover, I have "
      "claws and fangs to hunt the preys.",
      "Now my body is huge and does not need to have eyes. I can see things through vibration all around.",
      "What? Why is my body so weak and mixed up? There must be something wrong. I will not stop doing this.",
      "I finally reached the ultimate form and can do anything which the best in every aspects. Nobody can take "
      "me down!",
  };
  // Callers test for null and then leave the text they show unchanged.
  if (form < 0 || form >= kForms) return nullptr;
  return kStories[static_cast<size_t>(form)];
}
