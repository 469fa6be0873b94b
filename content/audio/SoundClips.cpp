/*
 * Supplies the samples of each sound, read from the asset cache when they are there and
 * synthesized otherwise. SoundSamples passes a request to one static worker, which starts its
 * thread on the first request and keeps one shared future per sound, so repeated requests share
 * one result. LoadSoundClip gives the Audio the length from the built table and a callback that
 * asks for the samples.
 */
#include "content/audio/SoundClips.h"

#include "content/audio/SoundFactsTable.h"
#include "content/audio/SoundLibrary.h"
#include "platform/os/AssetCache.h"

#include <array>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

static_assert(sizeof(kBuiltSoundFacts) / sizeof(kBuiltSoundFacts[0]) == kSoundNameCount,
              "the build's sound table lists every sound");

fw::ClipData LoadOrMakeSound(SoundName name) {
  const SoundFacts& facts = FactsOf(name);
  fw::ClipData clip;
  clip.sampleRate = facts.sampleRate;
  if (auto bytes = fw::AssetCache::Read("sounds", facts.hash, facts.sampleCount * sizeof(float))) {
    clip.samples.resize(facts.sampleCount);
    std::memcpy(clip.samples.data(), bytes->data(), bytes->size());
    return clip;
  }
  clip = SynthesizeSound(name);
  // Only samples that match the table's hash are stored, since that hash is the key they are read
  // back by.
  if (clip.sampleRate == facts.sampleRate && HashSamples(clip) == facts.hash) fw::AssetCache::Write("sounds", facts.hash, SampleBytes(clip));
  return clip;
}

namespace {

// One thread makes the sounds in the order they are asked for, so the first scene's sounds come first.
class SoundWorker {
public:
  // `name` must be one of the kSoundNameCount sounds, as it indexes futures_ directly.
  std::shared_future<fw::ClipData> Request(SoundName name) {
    std::lock_guard lock(mutex_);
    auto& slot = futures_[size_t(name)];
    if (slot.valid()) return slot;
    std::promise<fw::ClipData> promise;
    slot = promise.get_future().share();
    queue_.push_back({name, std::move(promise)});
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_one();
    return slot;
  }
  ~SoundWorker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    // A job already under way is finished first; those still queued are dropped, and their futures
    // then report a broken promise.
    if (thread_.joinable()) thread_.join();
  }

private:
  struct Job {
    SoundName name;
    std::promise<fw::ClipData> promise;
  };
  void Run() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return; // the program is ending: nobody is left to hear the rest
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      // Done without the lock, so new requests can be queued while a sound is being made.
      job.promise.set_value(LoadOrMakeSound(job.name));
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  std::array<std::shared_future<fw::ClipData>, kSoundNameCount> futures_;
  std::thread thread_;
  bool stop_ = false;
};

SoundWorker& Worker() {
  static SoundWorker worker;
  return worker;
}

} // namespace

const SoundFacts& FactsOf(SoundName name) {
  static const SoundFacts none;
  const int i = int(name);
  return i >= 0 && i < kSoundNameCount ? kBuiltSoundFacts[i] : none;
}

std::shared_future<fw::ClipData> SoundSamples(SoundName name) { return Worker().Request(name); }

fw::ClipId LoadSoundClip(fw::Audio& audio, SoundName name) {
  return audio.LoadClipLater(FactsOf(name).Seconds(), [name] { return SoundSamples(name); });
}

void MakeEverySound() {
  // Waits for each sound before asking for the next, and returns once the last is ready.
  for (int i = 0; i < kSoundNameCount; ++i) SoundSamples(SoundName(i)).wait();
}

std::filesystem::path SoundCacheFolder() { return fw::AssetCache::Folder("sounds"); }
