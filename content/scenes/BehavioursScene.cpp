/*
 * Builds a showcase scene in which fourteen behaviours each run on a station of their own, set out
 * on a grid in front of a fixed camera. BuildBehavioursScene registers the painted textures, then
 * builds the world, then a screen-space strip that shows three of the behaviours on widgets. Each
 * station is a root object with a plate and two labels; exhibits hang under it, so their positions
 * are relative to the station. Three small helper behaviours supply what the exhibits need to
 * react to: a turning stand, a circling target and a timed call to the particle spawner. They
 * share no state with the exhibits except through object references and
 * ParticleController::Instance().
 */
#include "content/scenes/BehavioursScene.h"

#include "behaviours/BillBoard.h"
#include "behaviours/ButtonRotate.h"
#include "behaviours/CameraFollow.h"
#include "behaviours/CameraLookAt.h"
#include "behaviours/FixRotateUIWorldSpace.h"
#include "behaviours/ParticleController.h"
#include "behaviours/RotateUI_Test.h"
#include "behaviours/ScalePulse.h"
#include "behaviours/TextWink.h"
#include "behaviours/TextureMove.h"
#include "behaviours/WaveControl.h"
#include "behaviours/WaveDelayControl.h"
#include "behaviours/WaveRotateControl.h"
#include "behaviours/colorSwitch.h"
#include "content/ui/UiKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/TextureBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "platform/view/Camera.h"
#include "platform/view/MeshRenderer.h"
#include "platform/view/ParticleEmitter.h"
#include "platform/view/SceneLighting.h"
#include "platform/view/SpriteLibrary.h"
#include "platform/view/WorldLabel.h"

#include <cmath>
#include <memory>
#include <string>

namespace content {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;
namespace kit = content::ui;

// Turns its object about the world's up axis: the stands under the camera-facing signs, so that the signs
// would turn away without their behaviour.
class BehavioursTurntable : public fw::Behaviour<BehavioursTurntable> {
public:
  // At 45 degrees a second a full turn takes 8 seconds. Update multiplies by the frame time, so
  // the rate does not depend on the frame rate.
  float degreesPerSecond = 45.0f;
  void Update() override { transform().RotateYaw(degreesPerSecond * fw::Time::deltaTime()); }
};

// Moves its object round a circle in a plane about where it started: the targets the followers chase.
class BehavioursOrbit : public fw::Behaviour<BehavioursOrbit> {
public:
  // The two axes span the plane of the circle. They must be perpendicular and of unit length, or
  // the path becomes an ellipse of a different size. The defaults give a level circle in x-z.
  vec3 axisA{1.0f, 0.0f, 0.0f}, axisB{0.0f, 0.0f, 1.0f};
  float radius = 1.0f;
  // One lap takes 2*pi / speed, so about 5.2 seconds at 1.2.
  float speed = 1.2f; // radians per second
  // The centre is read once, so the object has to be placed before Start runs; moving it
  // afterwards has no lasting effect, because Update overwrites the position from this centre.
  void Start() override { centre_ = transform().position(); }
  void Update() override {
    const float a = static_cast<float>(fw::Time::time()) * speed;
    // The position is computed afresh from the clock instead of being added to, so no error builds
    // up. At angle 0 the object sits at centre + radius * axisA, a quarter lap later at centre +
    // radius * axisB; it therefore leaves its authored position for the rim on the first update.
    transform().SetPosition(centre_ + radius * (std::cos(a) * axisA + std::sin(a) * axisB));
  }

private:
  vec3 centre_{0.0f};
};

// Asks the shared spawner for an effect in front of its object every `interval` seconds.
class BehavioursSpawnDriver : public fw::Behaviour<BehavioursSpawnDriver> {
public:
  // Read once, when Start sets up the repeat, so it has to be set before then. The
  // ParticleController station's note quotes the default 0.9 as text; change both together.
  float interval = 0.9f;
  // The call is made by name, so the string has to match the entry in DeclareMessages. The first
  // effect comes after 0.2 seconds, the next ones at the chosen interval.
  void Start() override { InvokeRepeating("Spawn", 0.2f, interval); }
  void Spawn() {
    // With no spawner alive nothing happens and turn_ stays as it is, so the alternation resumes
    // where it stopped. turn_ is tested before it is raised: 0 picks buttonEffect, 1 picks
    // buttonEffect2, 2 picks buttonEffect again.
    if (ParticleController* p = ParticleController::Instance())
      p->CreateParticle(&gameObject(), (turn_++ % 2 ? p->buttonEffect2 : p->buttonEffect).get());
  }
  static void DeclareMessages(fw::MessageTableBuilder<BehavioursSpawnDriver>& t) {
    t.Add("Spawn", &BehavioursSpawnDriver::Spawn);
  }

private:
  int turn_ = 0;
};

// Stations on a board facing the camera: five columns, three rows (screen left to right is world -x).
constexpr float kColumnSpacing = 4.7f;
constexpr float kRowSpacing = 3.9f;
constexpr float kTopRow = 8.0f;
// Column 2 is the middle, at x = 0. Column 0 gives x = 2 * 4.7 = 9.4 and column 4 gives -9.4; rows
// 0, 1 and 2 give y = 8.0, 4.1 and 0.2. Indices are not checked, so a larger one simply lands
// outside the board. The overload below that takes a name creates the station object at this
// point.
vec3 Station(int column, int row) { return vec3((2.0f - float(column)) * kColumnSpacing, kTopRow - row * kRowSpacing, 0.0f); }

// Moves a mesh into shared, read-only ownership for a renderer. By default the mesh is first
// rebuilt with flat facets; Board and the textured colorSwitch box pass false to keep the mesh as
// it was built.
std::shared_ptr<const fw::MeshData> Shared(const fw::MeshData& mesh, bool faceted = true) {
  return std::make_shared<const fw::MeshData>(faceted ? fw::MeshBuilder::Faceted(mesh) : mesh);
}

// The mesh may be null here: the flag and the wheel add their renderer first and assign a merged
// mesh afterwards. Vertex colours are switched on for every object, so an exhibit that should show
// its texture alone has to switch them off again, as the water and the colorSwitch box do.
fw::MeshRenderer& Draw(fw::GameObject& o, std::shared_ptr<const fw::MeshData> mesh, vec4 colour = vec4(1.0f)) {
  fw::MeshRenderer& r = o.AddComponent<fw::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material.colour = colour;
  r.material.vertexColours = true;
  return r;
}

// Places the object before returning it, so a behaviour the caller adds to the result finds it
// already in position. The result always carries a MeshRenderer, which is why callers dereference
// GetComponent<fw::MeshRenderer>() without a test.
fw::GameObject& Shape(fw::Engine& e, const std::string& name, fw::GameObject* parent, vec3 at,
                      std::shared_ptr<const fw::MeshData> mesh, vec4 colour = vec4(1.0f)) {
  fw::GameObject& o = e.CreateObject(name, parent);
  o.transform().SetLocalPosition(at);
  Draw(o, std::move(mesh), colour);
  return o;
}

// A flat board (x by y, facing -z, towards the camera) for textures and signs.
std::shared_ptr<const fw::MeshData> Board(float width, float height) {
  // The plane's second size, its depth, becomes the board's height: turning by -90 degrees about x
  // takes +z to +y and the upward normal to -z.
  fw::MeshData plane = fw::MeshBuilder::Plane(width, height);
  fw::MeshData board;
  // The plane lies in x-z with its normal up; stood up it faces -z.
  fw::MeshBuilder::Append(board, plane, glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), vec3(1, 0, 0)));
  return Shared(board, false);
}

// The station's name under it, and what it shows in a second line.
fw::GameObject& Station(fw::Engine& e, const std::string& name, const std::string& note, int column, int row) {
  // The station object sits at the centre of its exhibit, with no mesh of its own. The plate's top
  // is at -1.45 + 0.06 = -1.39 below it, so exhibits that stand on something start near -1.3, and
  // the two text lines go under the plate.
  fw::GameObject& o = e.CreateObject(name);
  o.transform().SetLocalPosition(Station(column, row));
  fw::GameObject& plate = Shape(e, "Plate", &o, vec3(0.0f, -1.45f, 0.4f),
                                Shared(fw::MeshBuilder::Box(vec3(3.8f, 0.12f, 1.2f), vec4(0.55f, 0.47f, 0.36f, 1.0f))));
  plate.GetComponent<fw::MeshRenderer>()->material.castShadows = false;
  auto line = [&](const char* lineName, const std::string& text, float y, float size, vec4 colour) {
    fw::GameObject& l = e.CreateObject(lineName, &o);
    l.transform().SetLocalPosition(vec3(0.0f, y, 0.0f));
    fw::WorldLabel& label = l.AddComponent<fw::WorldLabel>();
    label.text = text;
    label.size = size;
    label.colour = colour;
  };
  line("Name", name, -1.85f, 20.0f, kit::kGold);
  line("Note", note, -2.35f, 15.0f, kit::kCream);
  return o;
}

// The textures of the scrolling board and of the tap switch.
void RegisterBehaviourTextures() {
  // Returns a painter that makes the image when it is called, not now. It captures colours and
  // kind by value because it outlives this call, whose parameters would be gone by then.
  auto painted = [](vec4 a, vec4 b, int kind) {
    return [a, b, kind] {
      constexpr int n = 64;
      fw::ImageRGBA image = fw::TextureBuilder::Solid(n, n, a);
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          bool other = false;
          // Integer division gives squares of 16 pixels: x = 20, y = 5 gives 1 + 0 = 1, which is
          // odd and so takes the second colour. Four squares fit across 64 pixels, an even number,
          // so the pattern continues across the edge when repeated.
          if (kind == 0) other = ((x / 16) + (y / 16)) % 2 == 1;                                  // checks
          // Each 32-pixel cell holds one dot round its middle at (16, 16). The limit 64 is the
          // squared radius, so the radius is 8, and a pixel exactly 8 away stays background.
          if (kind == 1) other = (x % 32 - 16) * (x % 32 - 16) + (y % 32 - 16) * (y % 32 - 16) < 64; // dots
          // Diagonal bands 11 pixels wide along x: sums 0 to 10 are background, 11 to 21 are the
          // stripe.
          if (kind == 2) other = ((x + y) / 11) % 2 == 1;                                          // stripes
          // The inner sine shifts each row sideways by up to 10 pixels, which bends the lines. The
          // outer one repeats every 2*pi / 0.2, about 31 pixels, and exceeds 0.55 for roughly a
          // third of that, so the crests stay narrower than the gaps.
          if (kind == 3) other = std::sin((x + 10.0f * std::sin(y * 0.19f)) * 0.2f) > 0.55f;      // waves
          if (!other) continue;
          // Rows are stored one after another with four bytes to a pixel: x = 3, y = 2 starts at
          // byte (2 * 64 + 3) * 4 = 524.
          uint8_t* p = &image.pixels[size_t(y * n + x) * 4];
          // The cast drops the fraction, so 0.95 becomes 242. Colour components must stay within 0
          // to 1, as a larger product does not fit the byte.
          for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(b[k] * 255.0f);
        }
      return image;
    };
  };
  // Renderers and colorSwitch refer to these textures by name only, so a renamed entry has to be
  // renamed in BuildWorld as well.
  fw::SpriteLibrary::Register("behaviours_checks", painted({0.95f, 0.92f, 0.85f, 1}, {0.85f, 0.25f, 0.2f, 1}, 0));
  fw::SpriteLibrary::Register("behaviours_dots", painted({0.25f, 0.55f, 0.3f, 1}, {0.95f, 0.9f, 0.4f, 1}, 1));
  fw::SpriteLibrary::Register("behaviours_stripes", painted({0.2f, 0.35f, 0.75f, 1}, {0.9f, 0.95f, 1.0f, 1}, 2));
  fw::SpriteLibrary::Register("behaviours_water", painted({0.16f, 0.45f, 0.68f, 1}, {0.75f, 0.9f, 0.98f, 1}, 3));
}

void BuildWorld(fw::Engine& e) {
  fw::GameObject& cam = e.CreateObject("Main Camera");
  cam.transform().SetLocalPosition(vec3(0.0f, 4.6f, -17.5f));
  cam.transform().LookAt(vec3(0.0f, 3.0f, 0.0f));
  fw::Camera& camera = cam.AddComponent<fw::Camera>();
  camera.fieldOfView = 50.0f;
  camera.clear = fw::ClearMode::Sky;

  fw::GameObject& sun = e.CreateObject("Sun");
  // Seen from the origin this point is also a direction: mostly down, and away from the camera
  // because z is positive. The light therefore falls on the sides the viewer sees.
  sun.transform().LookAt(vec3(0.35f, -0.7f, 0.6f));
  fw::SceneLighting& light = sun.AddComponent<fw::SceneLighting>();
  // The outermost station, at (9.4, 8), lies about 11.2 from this centre, within the radius of 14.
  // Spreading the grid further means widening the radius too.
  light.sun.shadowCenter = vec3(0.0f, 2.0f, 0.0f);
  light.sun.shadowRadius = 14.0f;
  light.fog.enabled = false;

  // The ground lies at y = -3, under the lowest text line at 0.2 - 2.35 = -2.15. The colour
  // function maps a sine to 0..1, so red and green vary only slightly across the plane.
  fw::GameObject& ground = Shape(e, "Ground", nullptr, vec3(0.0f, -3.0f, 4.0f),
                                 Shared(fw::MeshBuilder::Plane(60.0f, 30.0f, 12, 6, {}, [](float x, float z, float) {
                                   const float v = 0.5f + 0.5f * std::sin(x * 0.9f + z * 1.3f);
                                   return vec4(0.38f + 0.05f * v, 0.58f + 0.06f * v, 0.30f, 1.0f);
                                 })));
  ground.GetComponent<fw::MeshRenderer>()->material.castShadows = false;

  const vec4 orange{0.93f, 0.55f, 0.22f, 1.0f}, blue{0.32f, 0.6f, 0.9f, 1.0f}, green{0.4f, 0.75f, 0.35f, 1.0f};
  const vec4 red{0.88f, 0.3f, 0.25f, 1.0f}, purple{0.62f, 0.4f, 0.85f, 1.0f}, cream{0.95f, 0.9f, 0.78f, 1.0f};

  // Row 1: the motions.
  {
    fw::GameObject& s = Station(e, "WaveControl", "bobs: sin(t*speed)+1", 0, 0);
    WaveControl& w = Shape(e, "Cube", &s, vec3(0.0f, -0.6f, 0.0f), Shared(fw::MeshBuilder::Box(vec3(1.1f), orange)))
                         .AddComponent<WaveControl>();
    w.direction = vec3(0.0f, 1.0f, 0.0f);
    w.amplitude = 0.55f;
    w.speed = 2.2f;
  }
  {
    fw::GameObject& s = Station(e, "WaveRotateControl", "sways about z", 1, 0);
    // Starts without a mesh, because pole and cloth are first merged into one, so that a single
    // renderer and a single rotation move both.
    fw::GameObject& flag = Shape(e, "Flag", &s, vec3(0.0f, -1.3f, 0.0f), nullptr);
    fw::MeshData pole = fw::MeshBuilder::Box(vec3(0.18f, 2.2f, 0.18f), cream);
    fw::MeshData cloth = fw::MeshBuilder::Box(vec3(1.1f, 0.7f, 0.08f), blue);
    fw::MeshData both;
    // Raising the 2.2 pole by half its height puts its foot at the object's origin. The sway turns
    // about that origin, so the flag leans from its foot and not about its middle.
    fw::MeshBuilder::Append(both, pole, glm::translate(glm::mat4(1.0f), vec3(0.0f, 1.1f, 0.0f)));
    fw::MeshBuilder::Append(both, cloth, glm::translate(glm::mat4(1.0f), vec3(-0.6f, 1.85f, 0.0f)));
    flag.GetComponent<fw::MeshRenderer>()->mesh = Shared(both);
    flag.transform().SetLocalEulerAngles(vec3(0.0f, 0.0f, -25.0f));
    WaveRotateControl& w = flag.AddComponent<WaveRotateControl>();
    w.direction = vec3(0.0f, 0.0f, 1.0f);
    w.amplitude = 25.0f;
    w.speed = 1.8f;
  }
  {
    fw::GameObject& s = Station(e, "WaveDelayControl", "glide, wait 0.6 s, back", 2, 0);
    WaveDelayControl& w =
        Shape(e, "Ball", &s, vec3(0.9f, -0.3f, 0.0f), Shared(fw::MeshBuilder::Sphere(0.45f, 14, 10, green)))
            .AddComponent<WaveDelayControl>();
    // From the start at x = 0.9 this offset leads to 0.9 - 1.8 = -0.9, so the two ends lie evenly
    // about the station's centre. Changing the start means changing the offset with it.
    w.offsetPostion = vec3(-1.8f, 0.0f, 0.0f);
    w.speed = 4.0f;
    w.delayTime = 0.6f;
  }
  {
    fw::GameObject& s = Station(e, "ScalePulse", "shrinks and grows", 3, 0);
    ScalePulse& p = Shape(e, "Sphere", &s, vec3(0.0f, -0.2f, 0.0f), Shared(fw::MeshBuilder::Sphere(0.8f, 16, 12, red)))
                        .AddComponent<ScalePulse>();
    p.scaleVector = vec3(0.45f);
    p.speed = 3.0f;
  }
  {
    fw::GameObject& s = Station(e, "ButtonRotate", "100 degrees a second", 4, 0);
    fw::GameObject& wheel = Shape(e, "Wheel", &s, vec3(0.0f, -0.2f, 0.0f), nullptr);
    fw::MeshData disc = fw::MeshBuilder::Cylinder(0.85f, 0.2f, 20, purple);
    fw::MeshData mark = fw::MeshBuilder::Box(vec3(0.22f, 0.7f, 0.26f), cream);
    fw::MeshData both;
    fw::MeshBuilder::Append(both, disc, glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), vec3(1, 0, 0)));
    // The mark sits above the hub because a plain disc looks the same at each angle; only
    // something off centre makes the turning visible.
    fw::MeshBuilder::Append(both, mark, glm::translate(glm::mat4(1.0f), vec3(0.0f, 0.45f, -0.05f)));
    wheel.GetComponent<fw::MeshRenderer>()->mesh = Shared(both);
    wheel.AddComponent<ButtonRotate>();
  }

  // Row 2: textures and the camera-facing turns.
  {
    fw::GameObject& s = Station(e, "TextureMove", "the water scrolls", 0, 1);
    fw::GameObject& water = Shape(e, "Water", &s, vec3(0.0f, -0.2f, 0.0f), Board(2.6f, 1.9f));
    fw::MeshRenderer& r = *water.GetComponent<fw::MeshRenderer>();
    r.texture = "behaviours_water";
    r.material.vertexColours = false;
    r.material.castShadows = false;
    TextureMove& m = water.AddComponent<TextureMove>();
    m.scollSpeedX = 0.25f;
    m.scollSpeedY = -0.1f;
  }
  // Builds a sign on a turning stand and returns the board, so the caller can add the behaviour
  // under test. The roll is applied before that, so the behaviour finds it in place. The post
  // stands off the axis and circles with the stand, showing that the parent really turns while the
  // sign holds its facing.
  auto sign = [&](const std::string& name, const std::string& note, int column, vec4 colour, float roll) -> fw::GameObject& {
    fw::GameObject& s = Station(e, name, note, column, 1);
    fw::GameObject& stand = Shape(e, "Stand", &s, vec3(0.0f, -1.2f, 0.0f),
                                  Shared(fw::MeshBuilder::Cylinder(0.5f, 0.25f, 6, cream)));
    stand.AddComponent<BehavioursTurntable>();
    Shape(e, "Post", &stand, vec3(0.0f, 0.45f, 0.25f), Shared(fw::MeshBuilder::Box(vec3(0.12f, 0.7f, 0.12f), cream)));
    fw::GameObject& board = Shape(e, "Sign", &stand, vec3(0.0f, 1.2f, 0.0f), Board(1.7f, 1.0f), colour);
    // Board makes a single face towards -z; drawing both sides keeps the sign visible when it is
    // seen from behind.
    board.GetComponent<fw::MeshRenderer>()->material.doubleSided = true;
    board.transform().SetLocalEulerAngles(vec3(0.0f, 0.0f, roll));
    return board;
  };
  sign("BillBoard", "turns as the camera", 1, orange, 0.0f).AddComponent<BillBoard>();
  sign("FixRotateUIWorldSpace", "faces it, keeps its roll", 2, green, 12.0f).AddComponent<FixRotateUIWorldSpace>();
  sign("RotateUI_Test", "the same turn", 3, blue, -12.0f).AddComponent<RotateUI_Test>();
  {
    fw::GameObject& s = Station(e, "colorSwitch", "tap: next texture", 4, 1);
    fw::GameObject& box = Shape(e, "colorSwitch_Box", &s, vec3(0.0f, -0.3f, 0.0f), Shared(fw::MeshBuilder::Box(vec3(1.5f)), false));
    fw::MeshRenderer& r = *box.GetComponent<fw::MeshRenderer>();
    r.texture = "behaviours_checks";
    r.material.vertexColours = false;
    // The tilt brings several faces into view, so a texture change shows on more than one side.
    box.transform().SetLocalEulerAngles(vec3(-20.0f, 35.0f, 0.0f));
    // The collider repeats the mesh's edge length of 1.5; resize both together so that the
    // tappable volume matches the visible box.
    box.AddComponent<fw::BoxCollider>().size = vec3(1.5f);
    colorSwitch& c = box.AddComponent<colorSwitch>();
    // The first texture is the one the renderer already shows, so the box starts in step with the
    // switch's list.
    c.t1 = "behaviours_checks";
    c.t2 = "behaviours_dots";
    c.t3 = "behaviours_stripes";
    c.target = box;
  }

  // Row 3: followers, the spawner, the blinking text.
  {
    fw::GameObject& s = Station(e, "CameraFollow", "a tenth of the way a step", 0, 2);
    fw::GameObject& target = Shape(e, "Target", &s, vec3(0.0f, -0.9f, 0.0f), Shared(fw::MeshBuilder::Sphere(0.3f, 10, 8, red)));
    BehavioursOrbit& orbit = target.AddComponent<BehavioursOrbit>();
    orbit.radius = 1.3f;
    // The follower is a sibling of the target, not its child. As a child it would be carried along
    // by the hierarchy and the behaviour's own movement could not be told apart.
    fw::GameObject& follower = Shape(e, "Follower", &s, vec3(0.0f, 0.2f, 0.0f),
                                     Shared(fw::MeshBuilder::Cone(0.35f, 0.7f, 10, blue)));
    CameraFollow& f = follower.AddComponent<CameraFollow>();
    f.target = target;
    f.ZOffset = -0.4f;
  }
  {
    fw::GameObject& s = Station(e, "CameraLookAt", "trails at its start offset", 1, 2);
    fw::GameObject& player = Shape(e, "Player", &s, vec3(0.0f, -0.8f, 0.0f), Shared(fw::MeshBuilder::Sphere(0.3f, 10, 8, green)));
    BehavioursOrbit& orbit = player.AddComponent<BehavioursOrbit>();
    // Replacing z with y stands the circle upright, facing the camera, so this target moves up and
    // down as well as sideways.
    orbit.axisB = vec3(0.0f, 1.0f, 0.0f);
    orbit.radius = 0.5f;
    orbit.speed = 2.0f;
    fw::GameObject& follower = Shape(e, "Follower", &s, vec3(0.0f, 0.4f, 0.0f),
                                     Shared(fw::MeshBuilder::Box(vec3(0.5f, 0.35f, 0.5f), orange)));
    CameraLookAt& look = follower.AddComponent<CameraLookAt>();
    look.player = player;
    look.speed = 3.0f;
  }
  {
    fw::GameObject& s = Station(e, "ParticleController", "CreateParticle every 0.9 s", 2, 2);
    fw::GameObject& holder = e.CreateObject("ParticleController");
    ParticleController& spawner = holder.AddComponent<ParticleController>();
    fw::GameObject& templates = e.CreateObject("Templates", &holder);
    // The inactive parent keeps the templates from playing in the scene, although each emitter is
    // set to play on start for the sake of the spawned effects.
    templates.SetActive(false);
    // Makes one template under the inactive holder and returns a reference to it, which the
    // spawner's fields keep. The definition is passed by value and moved into the emitter.
    auto effect = [&](const char* name, fw::ParticleDef def) {
      fw::GameObject& o = e.CreateObject(name, &templates);
      fw::ParticleEmitter& emitter = o.AddComponent<fw::ParticleEmitter>();
      emitter.def = std::move(def);
      emitter.playOnStart = true;
      return fw::ObjectRef(o);
    };
    spawner.buttonEffect = effect("ButtonEffect", fw::ParticlePresets::Firework());
    spawner.buttonEffect2 = effect("ButtonEffect2", fw::ParticlePresets::Sparks());
    spawner.useItemEffect = effect("UseItemEffect", fw::ParticlePresets::HealGlow());
    spawner.fullFillEffect = effect("FullFillEffect", fw::ParticlePresets::LevelUpRing());
    fw::GameObject& spot = Shape(e, "Spot", &s, vec3(0.0f, -0.6f, 0.6f), Shared(fw::MeshBuilder::Cylinder(0.5f, 0.3f, 12, purple)));
    spot.AddComponent<BehavioursSpawnDriver>();
  }
  {
    fw::GameObject& s = Station(e, "TextWink", "fades 0.02 a frame", 3, 2);
    // This canvas is a child of the station and works in world space, so the word stays on the
    // board with the other exhibits instead of being laid over the screen.
    fw::GameObject& canvas = e.CreateObject("Canvas", &s);
    canvas.transform().SetLocalPosition(vec3(0.0f, -0.3f, 0.0f));
    canvas.AddComponent<fw::Canvas>().mode = fw::CanvasMode::WorldSpace;
    canvas.AddComponent<fw::UiRect>().sizeDelta = vec2(210.0f, 70.0f);
    fw::Text& text = kit::Label(e, kit::Fill(e, canvas, "Word"), "PLAY", 44.0f, kit::kGold);
    text.gameObject().AddComponent<TextWink>().speed = 0.02f;
  }
}

// A strip of widgets as the Home screen uses them.
void BuildInterface(fw::Engine& e) {
  // In the kit calls the first pair is the anchor within the parent, the next the size and the
  // last the offset. Offsets are positive from an anchor of 0 and negative from an anchor of 1,
  // which keeps a widget inside its parent; the badge does the reverse on purpose and so overhangs
  // its button's corner.
  fw::GameObject& canvas = kit::Canvas(e, "Canvas");
  fw::GameObject& header = kit::Node(e, canvas, "Header", {0.5f, 0.0f}, {620.0f, 64.0f}, {0.0f, 14.0f});
  kit::Picture(header, "panel_header");
  kit::Keyed(kit::Label(e, kit::Fill(e, header, "Title", 6.0f), "", 30.0f, kit::kCream), "behaviours.title");

  fw::GameObject& strip = kit::Node(e, canvas, "Widgets", {1.0f, 1.0f}, {330.0f, 206.0f}, {-16.0f, -16.0f});
  kit::Picture(strip, "panel_dark", vec4(1.0f, 1.0f, 1.0f, 0.85f));
  kit::Keyed(kit::Label(e, kit::Node(e, strip, "Caption", {0.5f, 0.0f}, {310.0f, 30.0f}, {0.0f, 8.0f}), "", 20.0f),
             "behaviours.widgets");
  // The button spans x = 22 to 102 and its caption 8 to 118, so their centres, 62 and 63, nearly
  // coincide. Moving one means moving the other.
  fw::Button& gift = kit::IconButton(e, strip, "Gift", {0.0f, 0.0f}, 80.0f, {22.0f, 52.0f}, "icon_gift");
  WaveControl& bob = gift.gameObject().AddComponent<WaveControl>();
  bob.direction = vec3(0.0f, 1.0f, 0.0f);
  // Measured in canvas units here, hence 6 where the cube in the world uses 0.55.
  bob.amplitude = 6.0f;
  bob.speed = 3.0f;
  kit::Label(e, kit::Node(e, strip, "GiftName", {0.0f, 1.0f}, {110.0f, 26.0f}, {8.0f, -14.0f}), "WaveControl", 16.0f);

  fw::Button& upgrade = kit::IconButton(e, strip, "Upgrade", {0.5f, 0.0f}, 80.0f, {0.0f, 52.0f}, "icon_upgrade",
                                        "button_orange");
  fw::GameObject& badge = kit::Node(e, upgrade.gameObject(), "Badge", {1.0f, 0.0f}, vec2(30.0f), {4.0f, -4.0f});
  // The badge lies over the button's corner; not being a raycast target, the disc lets presses
  // there reach the button.
  kit::Picture(badge, "disc", vec4(0.9f, 0.2f, 0.15f, 1.0f)).raycastTarget = false;
  kit::Label(e, badge, "!", 20.0f);
  ScalePulse& pulse = badge.AddComponent<ScalePulse>();
  pulse.scaleVector = vec3(0.3f, 0.3f, 0.0f);
  pulse.speed = 5.0f;
  kit::Label(e, kit::Node(e, strip, "BadgeName", {0.5f, 1.0f}, {110.0f, 26.0f}, {0.0f, -14.0f}), "ScalePulse", 16.0f);

  fw::GameObject& play = kit::Node(e, strip, "Play", {1.0f, 0.0f}, {100.0f, 60.0f}, {-12.0f, 62.0f});
  kit::Label(e, play, "PLAY", 34.0f, kit::kGold).gameObject().AddComponent<TextWink>().speed = 0.02f;
  kit::Label(e, kit::Node(e, strip, "PlayName", {1.0f, 1.0f}, {110.0f, 26.0f}, {-8.0f, -14.0f}), "TextWink", 16.0f);
}

} // namespace

// Textures are registered first, so their names exist before BuildWorld hands them to renderers.
// The world and the interface share no objects, so neither depends on the other.
void BuildBehavioursScene(fw::Engine& engine) {
  RegisterBehaviourTextures();
  BuildWorld(engine);
  BuildInterface(engine);
}

} // namespace content
