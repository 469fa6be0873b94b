#include "content/terrain/IslandTerrain.h"

#include "content/models/LowPolyMesh.h"
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace content {

namespace {

constexpr float kPi = glm::pi<float>();
constexpr float kSeaFloor = -4.0f;

// splitmix64: small, fast, and the same everywhere.
uint64_t Next(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
float Uniform(uint64_t& state) { return float(Next(state) >> 40) / float(1ull << 24); }
float Uniform(uint64_t& state, float lo, float hi) { return lo + (hi - lo) * Uniform(state); }

float Hash(int x, int z, uint32_t seed) {
  uint64_t s = (uint64_t(uint32_t(x)) << 32) ^ uint64_t(uint32_t(z)) ^ (uint64_t(seed) * 0x632BE59BD9B4E019ull);
  return float(Next(s) >> 40) / float(1ull << 24);
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
float SmoothStep(float edge0, float edge1, float x) {
  return Smooth(std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f));
}

float ValueNoise(float x, float z, uint32_t seed) {
  // floor rather than a cast keeps cells right below zero: x = -0.3 lies in cell -1 at fraction
  // 0.7. The four corner values are blended with smoothed weights, so no crease shows at cell
  // borders, and the result stays within 0..1.
  const int ix = int(std::floor(x)), iz = int(std::floor(z));
  const float fx = Smooth(x - float(ix)), fz = Smooth(z - float(iz));
  const float a = Hash(ix, iz, seed), b = Hash(ix + 1, iz, seed), c = Hash(ix, iz + 1, seed), d = Hash(ix + 1, iz + 1, seed);
  return (a + (b - a) * fx) * (1.0f - fz) + (c + (d - c) * fx) * fz;
}

// Sums four octaves weighted 0.5, 0.25, 0.125 and 0.0625; dividing by their total of 0.9375 brings
// the result back to 0..1. The step of 2.03 instead of 2 keeps most lattice points of the octaves
// from coinciding.
float Fbm(float x, float z, uint32_t seed) {
  float sum = 0.0f, amplitude = 0.5f, norm = 0.0f;
  for (int octave = 0; octave < 4; ++octave) {
    sum += amplitude * ValueNoise(x, z, seed + uint32_t(octave) * 101u);
    norm += amplitude;
    x *= 2.03f;
    z *= 2.03f;
    amplitude *= 0.5f;
  }
  return sum / norm;
}

glm::vec4 Rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }
glm::vec4 Vary(glm::vec4 c, float amount) { return glm::vec4(glm::clamp(glm::vec3(c) * amount, 0.0f, 1.0f), c.a); }

// The sand under shallow water, and the whole sea floor.
const glm::vec4 kWetSand = Rgb(0.64f, 0.58f, 0.42f);
// The sea is drawn opaque, with this much of the floor's colour mixed in: the look of water that lets a little
// of the sand through, at the price of a plain surface (a blended one costs a software rasteriser about 2 ms
// a frame wherever the sea is in view).
constexpr float kFloorThroughWater = 0.18f;

} // namespace

IslandTerrain::IslandTerrain(const IslandTerrainDef& def) : def_(def) {
  // Raised in the stored copy, so that the grid size and the later loops agree on it. With a size
  // of 200 and 100 cells, cell_ is 2 and the grid has 101 × 101 corners from -100 to 100, stored
  // in rows of equal z.
  def_.cells = std::max(def_.cells, 4);
  cell_ = def_.size / float(def_.cells);
  uint64_t rng = uint64_t(def_.seed) * 0x2545F4914F6CDD1Dull + 1u;
  PlaceClearings(rng);
  heights_.resize(size_t(def_.cells + 1) * size_t(def_.cells + 1));
  for (int j = 0; j <= def_.cells; ++j)
    for (int i = 0; i <= def_.cells; ++i) {
      const float x = -0.5f * def_.size + float(i) * cell_, z = -0.5f * def_.size + float(j) * cell_;
      heights_[size_t(j) * size_t(def_.cells + 1) + size_t(i)] = Field(x, z);
    }
  PlaceMarkers(rng);
  PlaceScenery(rng);
}

float IslandTerrain::RawField(float x, float z) const {
  const uint32_t seed = def_.seed;
  // A coastline that wanders in and out around a round island.
  const float angle = std::atan2(z, x);
  // The noise is read along a circle of radius 3, so the coast meets itself where atan2 jumps from
  // pi to -pi. The wobble lies within ±0.14, which puts r = 1 between 86% and 114% of the island's
  // radius.
  const float wobble = 0.14f * (ValueNoise(3.0f * std::cos(angle) + 10.0f, 3.0f * std::sin(angle) + 10.0f, seed + 7u) - 0.5f) * 2.0f;
  const float r = std::sqrt(x * x + z * z) / (def_.islandRadius * (1.0f + wobble));
  // Full land up to r = 0.78, sea floor from 1.06. With the water at 0, r = 0.92 gives land 0.5
  // and h = -4 + 5.6 × 0.5 = -1.2; the shoreline falls near r = 0.88, where the hills have also
  // faded out.
  const float land = 1.0f - SmoothStep(0.78f, 1.06f, r);
  float h = kSeaFloor + (def_.waterLevel + 1.6f - kSeaFloor) * land;
  // Hills inland, rising out of rolling ground.
  const float inland = 1.0f - SmoothStep(0.55f, 0.88f, r);
  const float n = Fbm(x / 48.0f + 3.7f, z / 48.0f - 1.3f, seed);
  // Noise below 0.42 gives no hill and 0.66 or more the full height; 0.54 gives 0.5^1.4, about
  // 38%. The clamp must come before pow, which yields NaN for a negative base with this exponent.
  const float hills = std::pow(std::clamp((n - 0.42f) / 0.24f, 0.0f, 1.0f), 1.4f) * def_.hillHeight;
  const float roll = 1.2f * (Fbm(x / 14.0f, z / 14.0f, seed + 50u) - 0.5f);
  h += inland * (hills + roll);
  return h;
}

// Pulls the raw ground to each clearing's level: fully within its radius, fading out over the next
// 9 units. The clearings are applied in list order, so where two overlap the later one has the
// last word.
float IslandTerrain::Field(float x, float z) const {
  float h = RawField(x, z);
  for (const TerrainClearing& c : clearings_) {
    const float d = glm::distance(glm::vec2(x, z), c.centre);
    const float w = 1.0f - SmoothStep(c.radius, c.radius + 9.0f, d);
    h += (c.height - h) * w;
  }
  return h;
}

glm::vec3 IslandTerrain::GridPoint(int i, int j) const {
  return {-0.5f * def_.size + float(i) * cell_, GridHeight(i, j), -0.5f * def_.size + float(j) * cell_};
}

float IslandTerrain::Height(float x, float z) const {
  const float gx = (x + 0.5f * def_.size) / cell_, gz = (z + 0.5f * def_.size) / cell_;
  if (gx < 0.0f || gz < 0.0f || gx > float(def_.cells) || gz > float(def_.cells)) return kSeaFloor;
  // The far edge, where gx equals the cell count, is read from the last cell with u = 1 instead of
  // from a cell past the grid.
  const int i = std::min(int(gx), def_.cells - 1), j = std::min(int(gz), def_.cells - 1);
  const float u = gx - float(i), v = gz - float(j);
  // Follows the same two planes as the ground mesh, so things placed by Height sit on the drawn
  // surface. With corner heights ha 1, hb 2, hc 4, hd 3, the point u = 0.75, v = 0.25 gives 1 +
  // 0.75 + 0.5 = 2.25.
  const float ha = GridHeight(i, j), hb = GridHeight(i + 1, j), hc = GridHeight(i + 1, j + 1), hd = GridHeight(i, j + 1);
  // The cell's two triangles meet on the diagonal from (i, j) to (i + 1, j + 1).
  if (u >= v) return ha + (hb - ha) * u + (hc - hb) * v;
  return ha + (hd - ha) * v + (hc - hd) * u;
}

glm::vec3 IslandTerrain::Normal(float x, float z) const {
  const float e = 0.25f * cell_;
  // Central differences across half a cell. Level ground gives (0, 1, 0) and a rise of 1 in 1
  // gives y of about 0.71, so the limits 0.85 and 0.75 used in placing allow slopes up to about 32
  // and 41 degrees.
  const float dx = Height(x + e, z) - Height(x - e, z), dz = Height(x, z + e) - Height(x, z - e);
  return glm::normalize(glm::vec3(-dx, 2.0f * e, -dz));
}

// The margin of 0.4 counts the lowest strip of the beach as sea; Navigation uses a smaller one of
// 0.2.
bool IslandTerrain::IsLand(float x, float z) const { return Height(x, z) > def_.waterLevel + 0.4f; }

// The central clearing must stay first in the list, since PlaceMarkers takes it with front() and
// indexes the outer ones from 1. Levels are read from RawField because Field would blend with
// clearing heights still at 0.
void IslandTerrain::PlaceClearings(uint64_t& rng) {
  // One in the middle (the boss's ground), the others spread round it at similar distances.
  clearings_.push_back({{0.0f, 0.0f}, 17.0f, 0.0f});
  const float start = Uniform(rng, 0.0f, 2.0f * kPi);
  for (int k = 0; k < def_.clearings; ++k) {
    // Each outer clearing gets an equal sector with a jitter of 15% of it either way: five have
    // sectors of 72 degrees, shifted by up to 10.8, so neighbours stay at least 50.4 degrees
    // apart.
    const float a = start + 2.0f * kPi * (float(k) + Uniform(rng, -0.15f, 0.15f)) / float(std::max(def_.clearings, 1));
    const float d = def_.islandRadius * Uniform(rng, 0.42f, 0.55f);
    clearings_.push_back({{d * std::cos(a), d * std::sin(a)}, Uniform(rng, 9.0f, 12.0f), 0.0f});
  }
  // Each clearing is levelled at the ground height it already had (never below the beach).
  for (TerrainClearing& c : clearings_)
    c.height = std::clamp(RawField(c.centre.x, c.centre.y), def_.waterLevel + def_.beachHeight + 0.8f, def_.waterLevel + 6.0f);
}

// An obstacle adds its own scale to the margin, a marker does not: with margin 4, a rock of scale
// 2 keeps new things 6 away. The player's start is not tested here; it lies in the central
// clearing, which PlaceScenery avoids.
bool IslandTerrain::Open(glm::vec2 p, float margin) const {
  for (const TerrainObstacle& o : obstacles_)
    if (glm::distance(p, glm::vec2(o.position.x, o.position.z)) < margin + o.scale) return false;
  for (const auto* list : {&movePoints_, &bossMovePoints_, &fountainSpots_})
    for (const glm::vec3& m : *list)
      if (glm::distance(p, glm::vec2(m.x, m.z)) < margin) return false;
  return true;
}

void IslandTerrain::PlaceMarkers(uint64_t& rng) {
  auto ground = [&](glm::vec2 p) { return glm::vec3(p.x, Height(p.x, p.y), p.y); };
  const TerrainClearing& centre = clearings_.front();
  const glm::vec2 start = centre.centre + glm::vec2(0.0f, -0.6f * centre.radius);
  playerStart_ = ground(start);
  // Opponents appear on their wander points: one that appeared on the player could neither be kept off it
  // (both walk on paths, nothing pushes them apart) nor be told apart from its surroundings.
  auto clearOfStart = [&](glm::vec2 p) { return glm::distance(p, start) > def_.startClearance; };

  // Boss wander points: round the central clearing (one that would stand at the player's start turned round
  // the ring away from it), and in the middle of the outer ones.
  const float startAngle = std::atan2(start.y - centre.centre.y, start.x - centre.centre.x);
  auto onRing = [&](float a) { return centre.centre + 0.55f * centre.radius * glm::vec2(std::cos(a), std::sin(a)); };
  for (int k = 0; k < def_.bossMovePoints; ++k) {
    glm::vec2 p;
    if (k < 3) {
      float a = 2.0f * kPi * float(k) / 3.0f + 0.5f;
      const float away = std::remainder(a - startAngle, 2.0f * kPi) < 0.0f ? -1.0f : 1.0f;
      for (int turn = 0; turn < 36 && !clearOfStart(onRing(a)); ++turn) a += away * kPi / 36.0f;
      p = onRing(a);
    } else {
      const TerrainClearing& c = clearings_[1 + size_t(k - 3) % (clearings_.size() - 1)];
      p = c.centre;
    }
    if (clearOfStart(p)) bossMovePoints_.push_back(ground(p));
  }
  // Fountain spots: at the edge of the central clearing and in two outer clearings.
  for (int k = 0; k < def_.fountainSpots; ++k) {
    glm::vec2 p;
    if (k == 0) {
      p = centre.centre + glm::vec2(0.75f * centre.radius, 0.2f * centre.radius);
    } else {
      const TerrainClearing& c = clearings_[1 + size_t(2 * (k - 1)) % (clearings_.size() - 1)];
      p = c.centre + glm::vec2(0.45f * c.radius, 0.0f);
    }
    fountainSpots_.push_back(ground(p));
  }
  // Opponents' wander points: two in each outer clearing, the rest on open dry ground away from each other
  // and from the coast, so ten opponents spread over the whole island.
  for (size_t c = 1; c < clearings_.size() && int(movePoints_.size()) < def_.movePoints; ++c)
    for (float side : {-1.0f, 1.0f}) {
      if (int(movePoints_.size()) >= def_.movePoints) break;
      const glm::vec2 p = clearings_[c].centre + glm::vec2(side * 0.5f * clearings_[c].radius, -0.3f * side * clearings_[c].radius);
      if (clearOfStart(p)) movePoints_.push_back(ground(p));
    }
  for (int attempt = 0; attempt < 4000 && int(movePoints_.size()) < def_.movePoints; ++attempt) {
    const float a = Uniform(rng, 0.0f, 2.0f * kPi), d = def_.islandRadius * std::sqrt(Uniform(rng, 0.05f, 0.55f));
    const glm::vec2 p(d * std::cos(a), d * std::sin(a));
    if (Height(p.x, p.y) < def_.waterLevel + def_.beachHeight + 0.5f || Normal(p.x, p.y).y < 0.85f) continue;
    if (!clearOfStart(p)) continue;
    bool far = true;
    for (const glm::vec3& m : movePoints_) far = far && glm::distance(p, glm::vec2(m.x, m.z)) > 16.0f;
    if (far) movePoints_.push_back(ground(p));
  }
}

void IslandTerrain::PlaceScenery(uint64_t& rng) {
  auto inClearing = [&](glm::vec2 p, float margin) {
    for (const TerrainClearing& c : clearings_)
      if (glm::distance(p, c.centre) < c.radius + margin) return true;
    return false;
  };
  auto place = [&](TerrainObstacle::Kind kind, int count, float minHeight, float spacing) {
    int placed = 0;
    // Rejected spots cost an attempt, so the loop ends even on a crowded island, then with fewer
    // than `count` placed. Scale and yaw are drawn only for accepted spots, so changing a limit
    // shifts the random sequence for everything placed after.
    for (int attempt = 0; attempt < count * 60 && placed < count; ++attempt) {
      const float a = Uniform(rng, 0.0f, 2.0f * kPi), d = def_.islandRadius * 0.9f * std::sqrt(Uniform(rng));
      const glm::vec2 p(d * std::cos(a), d * std::sin(a));
      const float h = Height(p.x, p.y);
      if (h < def_.waterLevel + minHeight || inClearing(p, 2.5f) || !Open(p, spacing)) continue;
      if (kind != TerrainObstacle::Kind::Rock && Normal(p.x, p.y).y < 0.75f) continue;
      TerrainObstacle o;
      o.kind = kind;
      o.scale = kind == TerrainObstacle::Kind::Rock ? Uniform(rng, 0.8f, 2.4f) : Uniform(rng, 0.8f, 1.35f);
      o.yaw = Uniform(rng, 0.0f, 2.0f * kPi);
      o.position = {p.x, h, p.y};
      // A rock of scale 2 gets a box from 0.8 below the ground to 2.8 above it. A tree's box is
      // 0.9 across and 4 high at scale 1, so the wider crown does not block.
      if (kind == TerrainObstacle::Kind::Rock)
        o.box = {o.position + glm::vec3(0.0f, 0.5f * o.scale, 0.0f), glm::vec3(0.8f * o.scale, 0.9f * o.scale, 0.8f * o.scale), o.yaw};
      else
        o.box = {o.position + glm::vec3(0.0f, 2.0f * o.scale, 0.0f), glm::vec3(0.45f * o.scale, 2.0f * o.scale, 0.45f * o.scale), 0.0f};
      obstacles_.push_back(o);
      ++placed;
    }
  };
  // Woods on the higher ground, pines and broad trees mixed; rocks anywhere dry, some on the beach.
  place(TerrainObstacle::Kind::Pine, def_.trees / 2, def_.beachHeight + 0.8f, 4.0f);
  place(TerrainObstacle::Kind::Broadleaf, def_.trees - def_.trees / 2, def_.beachHeight + 0.6f, 4.5f);
  place(TerrainObstacle::Kind::Rock, def_.rocks, 0.3f, 4.0f);
  // Bushes go in their own list, so they get no collider or navigation box, and as Open does not
  // look at them they may overlap one another.
  for (int attempt = 0; attempt < def_.bushes * 40 && int(bushes_.size()) < def_.bushes; ++attempt) {
    const float a = Uniform(rng, 0.0f, 2.0f * kPi), d = def_.islandRadius * 0.88f * std::sqrt(Uniform(rng));
    const glm::vec2 p(d * std::cos(a), d * std::sin(a));
    const float h = Height(p.x, p.y);
    if (h < def_.waterLevel + def_.beachHeight + 0.3f || inClearing(p, 0.5f) || !Open(p, 2.5f)) continue;
    bushes_.push_back({p.x, h, p.y});
  }
}

void IslandTerrain::GroundTriangles(std::vector<glm::vec3>* positions, std::vector<uint32_t>* indices) const {
  const int n = def_.cells;
  positions->clear();
  indices->clear();
  positions->reserve(size_t(n + 1) * size_t(n + 1));
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) positions->push_back(GridPoint(i, j));
  auto at = [n](int i, int j) { return uint32_t(j * (n + 1) + i); };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // With n = 4 the cell (1, 2) has a = 11, b = 12, c = 17, d = 16, giving triangles 11 17 12
      // and 11 16 17. This order makes them face up and splits the cell along the diagonal that
      // Height assumes.
      const uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      indices->insert(indices->end(), {a, c, b, a, d, c});
    }
}

fw::NavGeometry IslandTerrain::Navigation() const {
  std::vector<glm::vec3> positions;
  std::vector<uint32_t> all, dry;
  GroundTriangles(&positions, &all);
  // Only dry ground is walked on: a triangle with a corner in the sea is left out.
  for (size_t t = 0; t + 2 < all.size(); t += 3) {
    const float low = std::min({positions[all[t]].y, positions[all[t + 1]].y, positions[all[t + 2]].y});
    if (low > def_.waterLevel + 0.2f) dry.insert(dry.end(), {all[t], all[t + 1], all[t + 2]});
  }
  fw::NavGeometry nav;
  nav.AddWalkable(positions, dry);
  for (const TerrainObstacle& o : obstacles_) nav.AddObstacleBox(o.box);
  return nav;
}

fw::MeshData IslandTerrain::GroundMesh() const {
  fw::MeshData m;
  const int n = def_.cells;
  const glm::vec4 sand = Rgb(0.87f, 0.79f, 0.56f), wetSand = kWetSand;
  const glm::vec4 grass = Rgb(0.42f, 0.64f, 0.28f), darkGrass = Rgb(0.30f, 0.50f, 0.22f);
  const glm::vec4 rock = Rgb(0.52f, 0.50f, 0.46f), dirt = Rgb(0.62f, 0.54f, 0.36f), meadow = Rgb(0.5f, 0.68f, 0.3f);
  // The first test that matches wins, so low ground is sand however steep it is, and steep ground
  // inside a clearing is rock. Each triangle gets one colour, with a brightness between 0.94 and
  // 1.04 hashed from its place.
  auto colour = [&](glm::vec3 centre, glm::vec3 normal, int i, int j) {
    const float variation = 0.94f + 0.1f * Hash(i, j, def_.seed + 999u);
    const float above = centre.y - def_.waterLevel;
    if (above < 0.15f) return Vary(wetSand, variation);
    if (above < def_.beachHeight) return Vary(sand, variation);
    if (normal.y < 0.78f) return Vary(rock, variation);
    for (const TerrainClearing& c : clearings_) {
      const float d = glm::distance(glm::vec2(centre.x, centre.z), c.centre);
      if (d < 0.7f * c.radius && Fbm(centre.x / 7.0f, centre.z / 7.0f, def_.seed + 11u) > 0.56f) return Vary(dirt, variation);
      if (d < c.radius) return Vary(meadow, variation);
    }
    const float patch = Fbm(centre.x / 22.0f, centre.z / 22.0f, def_.seed + 300u);
    glm::vec4 g = patch > 0.52f ? darkGrass : grass;
    if (above < def_.beachHeight + 0.5f) g = 0.5f * (g + sand);
    return Vary(g, variation);
  };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const glm::vec3 a = GridPoint(i, j), b = GridPoint(i + 1, j), c = GridPoint(i + 1, j + 1), d = GridPoint(i, j + 1);
      for (auto [p, q, r] : {std::tuple{a, c, b}, std::tuple{a, d, c}}) {
        const glm::vec3 normal = glm::normalize(glm::cross(q - p, r - p));
        // The two triangles of a cell need separate hash inputs: for i = 3 they are 6 and 7, told
        // apart by whether the second corner is c.
        LowPolyMesh::Triangle(m, p, q, r, colour((p + q + r) / 3.0f, normal, i * 2 + (p == a && q == c ? 0 : 1), j));
      }
    }
  // Nothing is drawn of the sea floor beyond the map's square: the opaque sea covers it everywhere. (A height
  // field's triangles, wound as above, all face up.)
  // Drawn in cells of one grid square: only the squares a shadow can reach take the shadow look-up.
  m.cellSize = def_.size / float(n);
  return m;
}

fw::MeshData IslandTerrain::WaterMesh() const {
  fw::MeshData m;
  // The sea spans six map sizes. With a size of 200 it is 12 × 12 cells of 100; the four over the
  // map are split into pieces of 20, each tested for dryness at 25 points 5 apart.
  const float far = 3.0f * def_.size, y = def_.waterLevel;
  const int cells = 12;
  const float step = 2.0f * far / float(cells);
  // Over the map the cells are split finer, and those wholly under dry land are left out: the sea there would
  // only be hidden by the ground, and a software rasteriser pays for every hidden pixel it tests.
  const int split = 5;
  const float half = 0.5f * def_.size;
  // A single low sample keeps the piece, as does one beyond the map, where Height gives the sea
  // floor.
  auto dry = [&](glm::vec3 a, float edge) {
    for (int v = 0; v <= 4; ++v)
      for (int u = 0; u <= 4; ++u)
        if (Height(a.x + edge * float(u) / 4.0f, a.z + edge * float(v) / 4.0f) < y + 0.3f) return false;
    return true;
  };
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      const glm::vec3 corner(-far + float(i) * step, y, -far + float(j) * step);
      const float shade = 0.95f + 0.08f * Hash(i, j, def_.seed + 77u);
      const glm::vec4 colour = glm::mix(Vary(Rgb(0.22f, 0.55f, 0.72f), shade), kWetSand, kFloorThroughWater);
      const bool overMap = corner.x < half && corner.x + step > -half && corner.z < half && corner.z + step > -half;
      const int n = overMap ? split : 1;
      const float edge = step / float(n);
      for (int v = 0; v < n; ++v)
        for (int u = 0; u < n; ++u) {
          const glm::vec3 a = corner + glm::vec3(float(u) * edge, 0.0f, float(v) * edge);
          if (overMap && dry(a, edge)) continue;
          const glm::vec3 b = a + glm::vec3(edge, 0, 0), c = a + glm::vec3(edge, 0, edge), d = a + glm::vec3(0, 0, edge);
          LowPolyMesh::Triangle(m, a, c, b, colour);
          LowPolyMesh::Triangle(m, a, d, c, colour);
        }
    }
  return m;
}

namespace {

// A trunk of `sides` faces without its end caps (one sits in the crown, the other below the ground).
fw::MeshData OpenTrunk(float height, float radius, float topRadius, int sides, glm::vec4 colour) {
  fw::MeshData m;
  for (int k = 0; k < sides; ++k) {
    const float a0 = 2.0f * kPi * float(k) / float(sides), a1 = 2.0f * kPi * float(k + 1) / float(sides);
    const glm::vec3 d0(std::cos(a0), 0.0f, std::sin(a0)), d1(std::cos(a1), 0.0f, std::sin(a1));
    const glm::vec3 b0 = d0 * radius + glm::vec3(0, -0.2f, 0), b1 = d1 * radius + glm::vec3(0, -0.2f, 0);
    const glm::vec3 t0 = d0 * topRadius + glm::vec3(0, height, 0), t1 = d1 * topRadius + glm::vec3(0, height, 0);
    LowPolyMesh::Triangle(m, b0, t1, b1, colour);
    LowPolyMesh::Triangle(m, b0, t0, t1, colour);
  }
  return m;
}

// A cone's sides without its base, which looks down where no camera and no sun reach.
fw::MeshData OpenCone(float base, float height, float radius, int sides, glm::vec4 colour) {
  fw::MeshData m;
  const glm::vec3 tip(0.0f, base + height, 0.0f);
  for (int k = 0; k < sides; ++k) {
    const float a0 = 2.0f * kPi * float(k) / float(sides), a1 = 2.0f * kPi * float(k + 1) / float(sides);
    LowPolyMesh::Triangle(m, glm::vec3(std::cos(a0) * radius, base, std::sin(a0) * radius), tip,
                          glm::vec3(std::cos(a1) * radius, base, std::sin(a1) * radius), colour);
  }
  return m;
}

} // namespace

// Visits the trees, then the bushes, each with a detailed mesh and, if `withFar`, a simpler one;
// otherwise `far` is empty. The generator is seeded afresh and draws the same number of values
// either way, so tints match between TreeMesh and TreeTiles. Both meshes are reused for the next
// visit, so a visitor must copy what it keeps.
void IslandTerrain::ForEachTree(bool withFar, const TreeVisit& visit) const {
  const glm::vec4 bark = Rgb(0.45f, 0.32f, 0.2f);
  uint64_t rng = uint64_t(def_.seed) * 31u + 5u;
  fw::MeshData near, far;
  for (const TerrainObstacle& o : obstacles_) {
    if (o.kind == TerrainObstacle::Kind::Rock) continue;
    const glm::mat4 at = glm::translate(glm::mat4(1.0f), o.position) * glm::rotate(glm::mat4(1.0f), o.yaw, glm::vec3(0, 1, 0)) *
                         glm::scale(glm::mat4(1.0f), glm::vec3(o.scale));
    near = {};
    far = {};
    const float tint = Uniform(rng, 0.85f, 1.1f);
    fw::MeshData tree, light;
    if (o.kind == TerrainObstacle::Kind::Pine) {
      fw::MeshBuilder::Append(tree, LowPolyMesh::Segment({0, -0.2f, 0}, {0, 1.6f, 0}, 0.32f, 0.22f, 5, bark, bark));
      const glm::vec4 needles = Vary(Rgb(0.18f, 0.42f, 0.24f), tint);
      for (int k = 0; k < 3; ++k) {
        // The three tiers start at 1.2, 2.5 and 3.8 and are 2.2 high, so each overlaps the next by
        // 0.9; the radii shrink from 1.8 to 0.9.
        const float base = 1.2f + 1.3f * float(k), radius = 1.8f - 0.45f * float(k);
        const glm::vec4 colour = Vary(needles, 1.0f + 0.08f * float(k));
        fw::MeshBuilder::Append(tree, LowPolyMesh::Spike({0, base, 0}, {0, base + 2.2f, 0}, radius, 6, colour));
        if (withFar) fw::MeshBuilder::Append(light, OpenCone(base, 2.2f, radius, 5, colour));
      }
      if (withFar) fw::MeshBuilder::Append(light, OpenTrunk(1.6f, 0.32f, 0.22f, 3, bark));
    } else {
      fw::MeshBuilder::Append(tree, LowPolyMesh::Segment({0, -0.2f, 0}, {0, 2.4f, 0}, 0.3f, 0.2f, 5, bark, bark));
      const glm::vec4 leaves = Vary(Rgb(0.36f, 0.6f, 0.25f), tint);
      fw::MeshBuilder::Append(tree, LowPolyMesh::Ball({0, 3.4f, 0}, {1.7f, 1.4f, 1.7f}, 6, 4, leaves));
      fw::MeshBuilder::Append(tree, LowPolyMesh::Ball({0.7f, 2.8f, 0.5f}, {1.1f, 0.9f, 1.1f}, 5, 3, Vary(leaves, 0.9f)));
      fw::MeshBuilder::Append(tree, LowPolyMesh::Ball({-0.6f, 4.2f, -0.3f}, {1.0f, 0.9f, 1.0f}, 5, 3, Vary(leaves, 1.1f)));
      if (withFar) {
        // One round ball over the three of the crown.
        fw::MeshBuilder::Append(light, LowPolyMesh::Ball({0.05f, 3.5f, 0.05f}, {1.8f, 1.55f, 1.8f}, 6, 4, leaves));
        fw::MeshBuilder::Append(light, OpenTrunk(2.4f, 0.3f, 0.2f, 3, bark));
      }
    }
    fw::MeshBuilder::Append(near, tree, at);
    if (withFar) fw::MeshBuilder::Append(far, light, at);
    visit(o.position, near, far);
  }
  for (const glm::vec3& p : bushes_) {
    near = {};
    far = {};
    const float s = Uniform(rng, 0.6f, 1.1f);
    const glm::vec4 leaves = Vary(Rgb(0.3f, 0.55f, 0.24f), Uniform(rng, 0.85f, 1.1f));
    fw::MeshBuilder::Append(near, LowPolyMesh::Ball(p + glm::vec3(0, 0.35f * s, 0), glm::vec3(0.9f, 0.6f, 0.9f) * s, 5, 3, leaves));
    fw::MeshBuilder::Append(near, LowPolyMesh::Ball(p + glm::vec3(0.6f * s, 0.25f * s, 0.3f * s), glm::vec3(0.55f) * s, 4, 3, Vary(leaves, 1.1f)));
    if (withFar)
      fw::MeshBuilder::Append(far, LowPolyMesh::Ball(p + glm::vec3(0.2f * s, 0.33f * s, 0.1f * s), glm::vec3(1.05f, 0.65f, 1.0f) * s, 5, 3, leaves));
    visit(p, near, far);
  }
}

fw::MeshData IslandTerrain::TreeMesh() const {
  fw::MeshData m;
  ForEachTree(false, [&](glm::vec3, const fw::MeshData& near, const fw::MeshData&) { fw::MeshBuilder::Append(m, near); });
  return m;
}

std::vector<SceneryTile> IslandTerrain::TreeTiles(float tile) const {
  std::map<std::pair<int, int>, SceneryTile> tiles;
  ForEachTree(true, [&](glm::vec3 at, const fw::MeshData& near, const fw::MeshData& far) {
    // floor keeps tiles even across zero: with tile 20, x = -5 gives key -1 and centre -10, so the
    // tree is stored around local x = 5. A tree belongs to the tile its trunk stands in, though
    // its crown may reach over the border.
    const std::pair<int, int> key(int(std::floor(at.x / tile)), int(std::floor(at.z / tile)));
    SceneryTile& t = tiles[key];
    t.centre = glm::vec3((float(key.first) + 0.5f) * tile, 0.0f, (float(key.second) + 0.5f) * tile);
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), -t.centre);
    fw::MeshBuilder::Append(t.near, near, local);
    fw::MeshBuilder::Append(t.far, far, local);
  });
  std::vector<SceneryTile> out;
  for (auto& [key, t] : tiles) out.push_back(std::move(t));
  return out;
}

fw::MeshData IslandTerrain::RockMesh() const {
  fw::MeshData m;
  uint64_t rng = uint64_t(def_.seed) * 977u + 3u;
  for (const TerrainObstacle& o : obstacles_) {
    if (o.kind != TerrainObstacle::Kind::Rock) continue;
    // A lumpy ball: the sphere's shared corners pushed in and out before faceting, so the facets stay closed.
    fw::MeshData ball = fw::MeshBuilder::Sphere(1.0f, 6, 4, glm::vec4(1.0f));
    // The push depends on the corner's place only, so the sphere's duplicated seam corners move together.
    const uint32_t lumps = uint32_t(Next(rng));
    for (glm::vec3& p : ball.positions) {
      // Rounding to fiftieths absorbs tiny differences between the duplicated corners. On the unit
      // sphere the rounded values stay within ±50, so qx * 1009 + qy differs for each pair. The
      // push then scales a corner by 0.75 to 1.15.
      const int qx = int(std::lround(p.x * 50.0f)), qy = int(std::lround(p.y * 50.0f)), qz = int(std::lround(p.z * 50.0f));
      p *= 0.75f + 0.4f * Hash(qx * 1009 + qy, qz, lumps);
    }
    const glm::vec4 grey = Vary(Rgb(0.55f, 0.53f, 0.5f), Uniform(rng, 0.8f, 1.1f));
    fw::MeshBuilder::SetColour(ball, grey);
    const glm::mat4 at = glm::translate(glm::mat4(1.0f), o.position + glm::vec3(0.0f, 0.3f * o.scale, 0.0f)) *
                         glm::rotate(glm::mat4(1.0f), o.yaw, glm::vec3(0, 1, 0)) *
                         glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 0.75f, 0.9f) * o.scale);
    fw::MeshBuilder::Append(m, fw::MeshBuilder::Faceted(ball), at);
  }
  return m;
}

} // namespace content
