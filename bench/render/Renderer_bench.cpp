// Frame time of the demo scene (about 3000 triangles, a shadow map, 100 particles, a little interface) against an
// empty frame (clear and present) at 1280x720, in one run: with shadows at the renderer's default world scale, at
// full scale, at a reduced scale, and without shadows. cpu_ms is the whole process's processor time per frame
// (llvmpipe's raster threads included): steadier than wall time on a busy machine. Needs a display: run under
//   xvfb-run -a -s "-screen 0 1280x720x24" bench_render
// LP_NUM_THREADS=2 makes Mesa's llvmpipe use two cores, like the smallest machine the game targets.
#include "tests/render/DemoScene.h"

#include "platform/window/Window.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Context {
  std::unique_ptr<fw::Window> window;
  std::unique_ptr<fw::Renderer> renderer;
  std::string error;
  Context() {
    fw::WindowDef def;
    def.hidden = true;
    window = fw::Window::Create(def, error);
    if (window) renderer = fw::Renderer::Create(error);
  }
};

Context& Shared() {
  static Context context;
  return context;
}

// Seconds per frame of the last (measured) run of each benchmark; the summary is printed when the program ends.
double emptySeconds = 0.0;
struct DemoResult {
  std::string name;
  double seconds;
};
std::vector<DemoResult> demoResults;

struct RatioReport {
  ~RatioReport() {
    if (emptySeconds <= 0.0) return;
    std::printf("empty frame %.2f ms (%.0f fps)\n", emptySeconds * 1e3, 1.0 / emptySeconds);
    for (const DemoResult& d : demoResults)
      std::printf("demo, %s: %.2f ms (%.0f fps), ratio to empty %.2f\n", d.name.c_str(), d.seconds * 1e3,
                  1.0 / d.seconds, d.seconds / emptySeconds);
  }
} report;

double ProcessCpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double SecondsPerFrame(const benchmark::State& state, std::chrono::steady_clock::time_point start) {
  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return state.iterations() ? total / double(state.iterations()) : 0.0;
}

// Presenting under Xvfb copies the frame to the X server; on llvmpipe the swap also waits for the frame's
// rasterisation to finish, so the measured time is the whole frame.
void Present(Context& c) { c.window->Swap(); }

void BM_EmptyFrame(benchmark::State& state) {
  Context& c = Shared();
  if (!c.renderer) {
    state.SkipWithError(("no window or renderer: " + c.error).c_str());
    return;
  }
  fw::RenderFrame frame;
  fw::CameraView cam;
  cam.clear = fw::ClearMode::Colour;
  frame.cameras.push_back(cam);
  const glm::ivec2 size = c.window->DrawableSize();
  c.renderer->SetWorldScale(1.0f);  // clear and present only, whatever the default
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    c.renderer->Render(frame, size);
    Present(c);
  }
  emptySeconds = SecondsPerFrame(state, start);
  c.renderer->SetWorldScale(fw::Renderer::kDefaultWorldScale);
}

// Arguments: shadows (1: with the shadow map, the game's setting; 0: without, to show what shadows cost) and the
// world scale in percent (0: the renderer's default).
void BM_DemoFrame(benchmark::State& state) {
  const bool shadows = state.range(0) != 0;
  const float scale = state.range(1) > 0 ? float(state.range(1)) / 100.0f : fw::Renderer::kDefaultWorldScale;
  Context& c = Shared();
  if (!c.renderer) {
    state.SkipWithError(("no window or renderer: " + c.error).c_str());
    return;
  }
  fenwold_demo::DemoScene scene;
  scene.Build(*c.renderer);
  scene.Compose();
  const glm::ivec2 size = c.window->DrawableSize();
  c.renderer->SetWorldScale(scale);
  // A steady stream of about 100 live particles, moved every frame like the game's effects.
  fw::ParticleDef def = fw::ParticlePresets::Dust();
  def.maxParticles = 100;
  def.rate = 100.0f;
  def.lifetimeMin = def.lifetimeMax = 1.0f;
  fw::ParticleSystem stream(def, 3);
  stream.SetPosition({-2.0f, 0.2f, 2.0f});
  stream.Play();
  for (int i = 0; i < 120; ++i) stream.Update(1.0f / 80.0f);
  float angle = 0.0f;
  const double cpu0 = ProcessCpu();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    angle += 0.01f;
    scene.eye = glm::vec3(16.0f * std::sin(angle + 0.4f), 8.0f, 16.0f * std::cos(angle + 0.4f));
    scene.Compose();
    stream.Update(1.0f / 80.0f);
    scene.frame.particles = {stream.Batch(scene.dot)};
    scene.frame.light.shadows = shadows;
    c.renderer->Render(scene.frame, size);
    Present(c);
  }
  const double seconds = SecondsPerFrame(state, start);
  state.counters["cpu_ms"] = (ProcessCpu() - cpu0) * 1e3 / double(state.iterations());
  char name[96];
  std::snprintf(name, sizeof name, "%s, world scale %.2f%s", shadows ? "shadows" : "no shadows", double(scale),
                state.range(1) > 0 ? "" : " (default)");
  // Google Benchmark runs each case a few times while it settles the iteration count: keep the last run.
  const auto same = std::find_if(demoResults.begin(), demoResults.end(), [&](const DemoResult& d) { return d.name == name; });
  if (same != demoResults.end())
    same->seconds = seconds;
  else
    demoResults.push_back({name, seconds});
  c.renderer->SetWorldScale(fw::Renderer::kDefaultWorldScale);
  if (emptySeconds > 0.0) state.counters["ratio"] = seconds / emptySeconds;
  state.counters["triangles"] = c.renderer->Stats().triangles + c.renderer->Stats().shadowTriangles;
  state.counters["particles"] = double(stream.AliveCount());
  state.counters["draws"] = c.renderer->Stats().drawCalls;
  state.counters["shadow_draws"] = c.renderer->Stats().shadowLookups;
}

} // namespace

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_DemoFrame)
    ->Args({1, 0})
    ->Args({1, 100})
    ->Args({1, 70})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
