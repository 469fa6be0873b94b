/*
 * Puts samples of the platform's rendering, particles and UI into one scene and keeps them moving.
 * BuildShowcaseScene makes a ShowcaseDriver first and passes it to both builders, which store
 * references in it to the things they create. From then on the driver animates them by itself: a
 * repeating timer fires the burst, and each frame it refills the bars and writes out the
 * joystick's position. The remaining pieces run on their own components.
 */
#include "content/scenes/ShowcaseScene.h"

#include "content/ui/UiKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticlePresets.h"
#include "platform/ui/AnimatedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"
#include "platform/view/Camera.h"
#include "platform/view/MeshRenderer.h"
#include "platform/view/MiniMap.h"
#include "platform/view/ParticleEmitter.h"
#include "platform/view/SceneLighting.h"
#include "platform/view/WorldLabel.h"

#include <cmath>
#include <memory>
#include <string>

namespace content {

namespace {

// Turns its object slowly, so the light moves over its faces.
class ShowcaseSpin : public fw::Behaviour<ShowcaseSpin> {
public:
  // At 25 degrees a second a full turn takes 14.4 seconds; scaling by the frame time keeps that
  // the same at any frame rate.
  float degreesPerSecond = 25.0f;
  void Update() override { transform().RotateYaw(degreesPerSecond * fw::Time::deltaTime()); }
};

// Fires its emitter every `interval` seconds and fills the bars, to show effects over time.
class ShowcaseDriver : public fw::Behaviour<ShowcaseDriver> {
public:
  fw::Ref<fw::ParticleEmitter> burst;
  fw::Ref<fw::Image> bar;
  fw::Ref<fw::Image> radial;
  fw::Ref<fw::Text> joystickText;
  fw::Ref<fw::Joystick> joystick;
  // Read once, when Start sets up the timer, so changing it later has no effect on the bursts.
  float interval = 1.2f;
  // The first burst comes after 0.3 seconds and the next at 1.5, 2.7 and so on.
  void Start() override { InvokeRepeating("Fire", 0.3f, interval); }
  void Fire() { burst.Call(&fw::ParticleEmitter::Burst, -1); }
  // Each reference is tested before use, so a part that was not set or has been destroyed is left
  // out while the others go on.
  void Update() override {
    const float t = static_cast<float>(fw::Time::time());
    // The sine is shifted into the range 0 to 1, the limits of a fill, and swings there and back
    // in about 7.9 seconds.
    if (auto* b = bar.get()) b->SetFillAmount(0.5f + 0.5f * std::sin(t * 0.8f));
    // Climbs from 0 to 1 in 4 seconds and then jumps back: at t = 5 it is 1.25 mod 1 = 0.25.
    if (auto* r = radial.get()) r->SetFillAmount(std::fmod(t * 0.25f, 1.0f));
    // Four characters are cut off, not rounded: 0.707107 shows as 0.70, and -0.707107 as -0.7
    // because the sign takes up one of them.
    if (auto* label = joystickText.get(); label && joystick)
      label->text = "stick " + std::to_string(joystick.get()->Horizontal()).substr(0, 4) + ", " +
                    std::to_string(joystick.get()->Vertical()).substr(0, 4);
  }
  // InvokeRepeating asks for Fire by this string, so the entry and the name used in Start have to
  // stay the same.
  static void DeclareMessages(fw::MessageTableBuilder<ShowcaseDriver>& t) { t.Add("Fire", &ShowcaseDriver::Fire); }
};

// Facets the mesh and freezes it behind a shared const pointer, the form a renderer takes.
std::shared_ptr<const fw::MeshData> Shared(fw::MeshData mesh) {
  return std::make_shared<const fw::MeshData>(fw::MeshBuilder::Faceted(mesh));
}

// Vertex colours are switched on for each shape. The callers here pass white as the material
// colour and put the real colours into the mesh.
fw::GameObject& Shape(fw::Engine& e, const std::string& name, std::shared_ptr<const fw::MeshData> mesh,
                      glm::vec3 at, glm::vec4 colour) {
  fw::GameObject& o = e.CreateObject(name);
  o.transform().SetLocalPosition(at);
  fw::MeshRenderer& r = o.AddComponent<fw::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material.colour = colour;
  r.material.vertexColours = true;
  return o;
}

// Gives the driver only its burst emitter; the other references come from BuildInterface.
void BuildWorld(fw::Engine& e, ShowcaseDriver& driver) {
  fw::GameObject& cam = e.CreateObject("Main Camera");
  // From here to the target the view drops 6.5 over a distance of 15, which is about 23 degrees
  // downwards.
  cam.transform().SetLocalPosition(glm::vec3(0.0f, 7.5f, -15.0f));
  cam.transform().LookAt(glm::vec3(0.0f, 1.0f, 0.0f));
  fw::Camera& camera = cam.AddComponent<fw::Camera>();
  camera.fieldOfView = 50.0f;
  camera.skyLowestElevation = -20.0f;  // the terrain fills the view below this

  fw::GameObject& sun = e.CreateObject("Sun");
  // The object stays at the origin, so the point it looks at doubles as the light's direction:
  // mostly down, and a little to -X and +Z.
  sun.transform().LookAt(glm::vec3(-0.45f, -0.8f, 0.4f));
  fw::SceneLighting& light = sun.AddComponent<fw::SceneLighting>();
  light.sun.shadowCenter = glm::vec3(0.0f);
  // Takes in all the shapes, which stand within 6 units of the centre, but not the outer ground,
  // which reaches 30 units out.
  light.sun.shadowRadius = 16.0f;
  // The shapes are about 17 to 19 units from the camera, so they stay clear of the fog and only
  // the distant ground fades.
  light.fog.start = 25.0f;
  light.fog.end = 90.0f;

  // Waves of at most 0.6 on a shallow bowl. The bowl's factor is 0.02 * 0.05 = 0.001, so it rises
  // 0.9 at 30 units from the centre.
  auto hills = [](float x, float z) { return 0.6f * std::sin(x * 0.25f) * std::cos(z * 0.2f) + 0.02f * (x * x + z * z) * 0.05f; };
  auto grass = [](float x, float z, float y) {
    // A wave between 0 and 1 that varies the green across the ground; the height adds red, so
    // hilltops look yellower.
    const float v = 0.5f + 0.5f * std::sin(x * 1.7f + z * 1.3f);
    return glm::vec4(0.36f + 0.06f * v + 0.05f * y, 0.58f + 0.08f * v, 0.27f, 1.0f);
  };
  // The ground only receives shadows: that takes the renderer's cheaper shadow path for it.
  Shape(e, "Ground", Shared(fw::MeshBuilder::Plane(60.0f, 60.0f, 30, 30, hills, grass)), glm::vec3(0.0f),
        glm::vec4(1.0f))
      .GetComponent<fw::MeshRenderer>()
      ->material.castShadows = false;

  Shape(e, "Box", Shared(fw::MeshBuilder::Box(glm::vec3(2.2f), glm::vec4(0.86f, 0.52f, 0.28f, 1.0f))),
        glm::vec3(-5.0f, 1.4f, 1.0f), glm::vec4(1.0f))
      .AddComponent<ShowcaseSpin>();
  fw::GameObject& sphere = Shape(e, "Sphere", Shared(fw::MeshBuilder::Sphere(1.3f, 14, 10, glm::vec4(0.35f, 0.62f, 0.86f, 1.0f))),
        glm::vec3(-1.5f, 1.5f, 3.0f), glm::vec4(1.0f));
  fw::MiniMapMarker& sphereMark = sphere.AddComponent<fw::MiniMapMarker>();
  sphereMark.colour = glm::vec4(0.3f, 0.7f, 1.0f, 1.0f);
  sphereMark.showCircle = true;
  sphereMark.circleRadius = 4.0f;
  Shape(e, "Cone", Shared(fw::MeshBuilder::Cone(1.2f, 2.8f, 10, glm::vec4(0.30f, 0.50f, 0.22f, 1.0f))),
        glm::vec3(2.5f, 0.2f, 2.5f), glm::vec4(1.0f));
  fw::GameObject& pillar =
      Shape(e, "Pillar", Shared(fw::MeshBuilder::Cylinder(0.7f, 3.2f, 12, glm::vec4(0.78f, 0.74f, 0.66f, 1.0f))),
            glm::vec3(5.5f, 1.6f, 0.5f), glm::vec4(1.0f));
  pillar.AddComponent<fw::MiniMapMarker>().colour = glm::vec4(1.0f, 0.35f, 0.25f, 1.0f);
  fw::WorldLabel& name = pillar.AddComponent<fw::WorldLabel>();
  ui::Keyed(name, "select.name1");
  name.offset = glm::vec3(0.0f, 2.6f, 0.0f);
  name.colour = ui::kGold;

  fw::GameObject& fx = e.CreateObject("Fireworks");
  fx.transform().SetLocalPosition(glm::vec3(0.0f, 5.0f, 4.0f));
  fw::ParticleEmitter& emitter = fx.AddComponent<fw::ParticleEmitter>();
  emitter.def = fw::ParticlePresets::Firework();
  // The driver sets this one off. The glow below has playOnStart instead and needs no driver.
  driver.burst = emitter;

  fw::GameObject& glow = e.CreateObject("HealGlow");
  // Has the same x and z as the sphere, so the glow starts from beneath it.
  glow.transform().SetLocalPosition(glm::vec3(-1.5f, 0.2f, 3.0f));
  fw::ParticleEmitter& heal = glow.AddComponent<fw::ParticleEmitter>();
  heal.def = fw::ParticlePresets::HealGlow();
  heal.playOnStart = true;
}

// Fills the driver's bar, radial, joystick and joystickText references. Until they are set, the
// driver's Update passes over them.
void BuildInterface(fw::Engine& e, ShowcaseDriver& driver) {
  namespace u = ui;
  fw::GameObject& canvas = u::Canvas(e, "Canvas");

  fw::GameObject& header = u::Node(e, canvas, "Header", {0.5f, 0.0f}, {560.0f, 74.0f}, {0.0f, 48.0f});
  u::Picture(header, "panel_header");
  fw::AnimatedText& title = u::Fill(e, header, "Title", 6.0f).AddComponent<fw::AnimatedText>();
  ui::Keyed(title, "showcase.title");
  title.fontSize = 34.0f;
  title.color = u::kCream;
  title.effect = fw::TextEffect::Outline;
  title.effectColor = u::kOutline;
  title.playOnEnable = true;

  // A side panel with a button, a toggle, a bar and a radial fill.
  fw::GameObject& panel = u::Node(e, canvas, "Panel", {1.0f, 0.5f}, {330.0f, 430.0f}, {-190.0f, -25.0f});
  u::Picture(panel, "panel");
  panel.AddComponent<fw::PanelAnimation>().playOnEnable = true;
  u::Label(e, u::Node(e, panel, "Caption", {0.5f, 0.0f}, {300.0f, 44.0f}, {0.0f, 36.0f}), "生命值: 188  攻击力: 52",
           24.0f, u::kInk, fw::TextAnchor::MiddleCenter, false);
  fw::Text& count = u::Label(e, u::Node(e, panel, "Count", {0.5f, 0.0f}, {300.0f, 40.0f}, {0.0f, 80.0f}),
                             "等级. 10   经验: MAX", 22.0f, u::kInk, fw::TextAnchor::MiddleCenter, false);
  // Made with an empty caption because Keyed supplies the text from its key.
  fw::Button& upgrade = u::Keyed(u::TextButton(e, panel, "Upgrade_button", {0.5f, 0.0f}, {220.0f, 70.0f},
                                               {0.0f, 150.0f}, "button_green", ""),
                                "showcase.upgrade");
  // The listener can outlast the label, so it holds a reference that it tests at each press and
  // not a plain pointer.
  fw::Ref<fw::Text> countRef(count);
  // The count lives on the heap because the listener runs long after this function has returned,
  // and copies of the listener share it. It is raised before it is shown, so the first press reads
  // 1.
  auto presses = std::make_shared<int>(0);
  upgrade.AddListener([countRef, presses] {
    if (auto* c = countRef.get()) c->text = "Upgrade × " + std::to_string(++*presses);
  });
  u::IconToggle(e, panel, "toggle_SFX", {0.3f, 0.0f}, 72.0f, {0.0f, 228.0f}, "icon_sound_on", "icon_sound_off");
  fw::GameObject& cool = u::Node(e, panel, "Cooldown", {0.7f, 0.0f}, {72.0f, 72.0f}, {0.0f, 228.0f});
  u::Picture(cool, "button_round");
  // A half-transparent black disc over the round button; as its radial fill grows, the button
  // darkens like a cooldown.
  fw::Image& radial = u::Picture(u::Fill(e, cool, "Fill", 6.0f), "disc", glm::vec4(0.0f, 0.0f, 0.0f, 0.45f));
  radial.fillMethod = fw::ImageFill::Radial360;
  driver.radial = radial;
  driver.bar = u::Bar(e, panel, "EXP", {0.5f, 0.0f}, {270.0f, 30.0f}, {0.0f, 298.0f}, "bar_fill_yellow");
  u::Label(e, u::Node(e, panel, "ExpText", {0.5f, 0.0f}, {270.0f, 30.0f}, {0.0f, 298.0f}), "EXP : 45.50%", 18.0f);
  fw::Text& wrapped =
      u::Label(e, u::Node(e, panel, "Wrap", {0.5f, 0.0f}, {280.0f, 52.0f}, {0.0f, 346.0f}), "", 16.0f, u::kInk,
               fw::TextAnchor::MiddleCenter, false);
  wrapped.wrap = true;
  u::Keyed(wrapped, "showcase.wrap");

  // The mini-map, top left: centred on the camera's target.
  fw::GameObject& map = u::Node(e, canvas, "MiniMap", {0.0f, 0.0f}, {170.0f, 170.0f}, {105.0f, 105.0f});
  u::Picture(map, "disc", glm::vec4(0.10f, 0.22f, 0.12f, 0.75f)).raycastTarget = false;
  map.AddComponent<fw::MiniMap>().worldRadius = 12.0f;

  // The battle joystick, bottom left.
  fw::GameObject& stick = u::Node(e, canvas, "Joystick", {0.0f, 1.0f}, {220.0f, 220.0f}, {150.0f, -160.0f});
  // The base stays a raycast target while the knob is not, so a press on the knob reaches the
  // base, where the Joystick sits.
  u::Picture(stick, "joystick_base", glm::vec4(1.0f, 1.0f, 1.0f, 0.8f));
  fw::Joystick& joystick = stick.AddComponent<fw::Joystick>();
  fw::GameObject& knob = u::Node(e, stick, "Knob", {0.5f, 0.5f}, {90.0f, 90.0f});
  u::Picture(knob, "joystick_knob").raycastTarget = false;
  joystick.handle = knob;
  // The base has a radius of 110 and the knob one of 45, so with 65 of travel the knob's edge just
  // meets the base's edge. Resizing either picture calls for a new range.
  joystick.handleRange = 65.0f;
  driver.joystick = joystick;
  driver.joystickText = u::Label(e, u::Node(e, canvas, "StickText", {0.0f, 1.0f}, {260.0f, 30.0f}, {150.0f, -22.0f}),
                                 "stick", 18.0f);

  // Action buttons, bottom right.
  u::IconButton(e, canvas, "AttackButton", {1.0f, 1.0f}, 120.0f, {-95.0f, -90.0f}, "icon_claw", "button_orange");
  u::IconButton(e, canvas, "GrowlButton", {1.0f, 1.0f}, 84.0f, {-225.0f, -62.0f}, "icon_roar", "button_blue");
}

} // namespace

// The driver has to exist before both builders, as they write into it. Its Start and Update run
// only afterwards, when the references are in place.
void BuildShowcaseScene(fw::Engine& engine) {
  fw::GameObject& director = engine.CreateObject("Showcase");
  ShowcaseDriver& driver = director.AddComponent<ShowcaseDriver>();
  BuildWorld(engine, driver);
  BuildInterface(engine, driver);
}

} // namespace content
