#include "content/audio/SoundClips.h"

#include "content/audio/SoundFactsTable.h"
#include "content/audio/SoundLibrary.h"

#include <array>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>
#include <unistd.h>

static_assert(sizeof(kBuiltSoundFacts) / sizeof(kBuiltSoundFacts[0]) == kSoundNameCount,
              "the build's sound table lists every sound");

namespace {

constexpr char kMagic[8] = {'F', 'W', 'S', 'O', 'U', 'N', 'D', '1'};

struct CacheHeader {
  char magic[8];
  uint64_t sampleCount;
  int64_t sampleRate;
  uint64_t hash;
};

std::filesystem::path EntryPath(SoundName name) {
  const std::filesystem::path folder = SoundCacheFolder();
  if (folder.empty()) return {};
  char file[64];
  std::snprintf(file, sizeof file, "%016llx.sound", static_cast<unsigned long long>(FactsOf(name).hash));
  return folder / file;
}

// The cached samples of `name`, when the entry is whole and is exactly what this build makes.
std::optional<fw::ClipData> ReadCached(SoundName name) {
  const std::filesystem::path path = EntryPath(name);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  CacheHeader header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  const SoundFacts& facts = FactsOf(name);
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.sampleCount != facts.sampleCount ||
      header.sampleRate != facts.sampleRate || header.hash != facts.hash)
    return std::nullopt;
  fw::ClipData clip;
  clip.sampleRate = facts.sampleRate;
  clip.samples.resize(facts.sampleCount);
  if (!in.read(reinterpret_cast<char*>(clip.samples.data()), std::streamsize(clip.samples.size() * sizeof(float))))
    return std::nullopt;
  if (in.peek() != std::char_traits<char>::eof()) return std::nullopt; // longer than it should be
  if (HashSamples(clip) != facts.hash) return std::nullopt;            // damaged
  return clip;
}

void WriteCached(SoundName name, const fw::ClipData& clip) {
  const std::filesystem::path path = EntryPath(name);
  if (path.empty() || HashSamples(clip) != FactsOf(name).hash) return; // not what the table names
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temporary = path.string() + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    CacheHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.sampleCount = clip.samples.size();
    header.sampleRate = clip.sampleRate;
    header.hash = FactsOf(name).hash;
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(clip.samples.data()), std::streamsize(clip.samples.size() * sizeof(float)));
    if (!out) {
      out.close();
      std::filesystem::remove(temporary, ec);
      return; // a full disk or a read-only cache: the game goes on without it
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) std::filesystem::remove(temporary, ec);
}

} // namespace

fw::ClipData LoadOrMakeSound(SoundName name) {
  if (std::optional<fw::ClipData> cached = ReadCached(name)) return std::move(*cached);
  fw::ClipData clip = SynthesizeSound(name);
  WriteCached(name, clip);
  return clip;
}

namespace {

// One thread makes the sounds in the order they are asked for, so the first scene's sounds come first.
class SoundWorker {
public:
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
  for (int i = 0; i < kSoundNameCount; ++i) SoundSamples(SoundName(i)).wait();
}

std::filesystem::path SoundCacheFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "fenwold/sounds";
  if (const char* home = std::getenv("HOME"); home && *home == '/') return std::filesystem::path(home) / ".cache/fenwold/sounds";
  return {};
}
