/*
 * Puts together the farm scene: the stage and its sounds, one controller object, the templates for
 * foods and effects, then the canvas. Links are made by plain assignment: the foods, the upgrade
 * effect and the widgets that change go to the controller, while the score and bite effects go to
 * the foods. Presses travel the other way, from a button's listener through a component handle to
 * a method on the controller object. That object therefore has to exist before the foods and the
 * buttons.
 */
#include "content/scenes/MutariaFoodScene.h"

#include "channel/Fading.h"
#include "content/scenes/PetSceneKit.h"
#include "content/sprites/PetSprites.h"
#include "content/ui/UiKit.h"
#include "petgame/MTFood_ButtonController.h"
#include "petgame/MTFood_DNAScore.h"
#include "petgame/MTFood_Food.h"
#include "petgame/MTFood_GameController.h"
#include "petgame/MTFood_MoreDNA.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/view/SpriteRenderer.h"
#include "platform/view/WorldLabel.h"

namespace content {

namespace {
namespace kit = content::ui;
using glm::vec3;
using glm::vec4;
} // namespace

void BuildMutariaFoodScene(fw::Engine& e) {
  Fading::Ensure(e);
  pet::PetSounds& sounds = pet::PetSounds::Of(e);
  pet::AddCamera(e);
  pet::AddBackground(e, "pet_bg_farm");
  pet::AddMusic(e);

  fw::GameObject& controllerObject = e.CreateObject("MyGameController");
  auto& controller = controllerObject.AddComponent<MTFood_GameController>();
  auto& buttons = controllerObject.AddComponent<MTFood_ButtonController>();
  buttons.controller = controller;
  buttons.ClickSound = sounds.Clip("click");
  // The listeners below outlive this function, so each captures its own copy of this handle;
  // capturing the local by reference would leave them dangling.
  fw::Ref<MTFood_ButtonController> b = buttons;

  // What an eaten food leaves: the rising score, blood and a bite flash.
  fw::GameObject& score = e.CreateTemplate("DNA_Score");
  auto& label = score.AddComponent<fw::WorldLabel>();
  label.text = "+1";
  label.size = 34.0f;
  label.colour = {1.0f, 0.9f, 0.3f, 1.0f};
  score.AddComponent<MTFood_DNAScore>();
  fw::GameObject& splat = pet::SpriteTemplate(e, "kill_Effect", "pet_splat", {1.3f, 1.3f}, 1, vec4(1.0f, 1.0f, 1.0f, 0.9f));
  fw::GameObject& flash = pet::SpriteTemplate(e, "kill_Effect2", "spark", {1.4f, 1.4f}, 6, vec4(1.0f, 0.95f, 0.6f, 1.0f));

  // Level n is the n-th template appended, counting from 0, so "Food_5" with PetFoodSprite(5) goes
  // in sixth. Changing the order of the loop would break the match between position and level.
  for (int level = 0; level < 12; ++level) {
    fw::GameObject& t = pet::SpriteTemplate(e, "Food_" + std::to_string(level), PetFoodSprite(level), {1.5f, 1.5f}, 3);
    // The radius 0.65 is a little under half the 1.5 picture (0.75), so the sphere stays just
    // inside the picture's edges.
    t.AddComponent<fw::SphereCollider>().radius = 0.65f;
    auto& f = t.AddComponent<MTFood_Food>();
    f.bite_Sound = sounds.Clip("pet-bite");
    f.blood_Sound = sounds.Clip("pet-squish");
    f.bite_robot_Sound = sounds.Clip("hit");
    // All twelve foods refer to the same three effect templates, which is why those are built
    // once, before the loop.
    f.DNA_Score = score;
    f.kill_Effect = splat;
    f.kill_Effect2 = flash;
    controller.food.push_back(t);
  }
  fw::GameObject& upgradeEffect = e.CreateTemplate("UpgradeEffect_1");
  // The three layers share a centre and are told apart by their orders 20, 21 and 22, well above
  // the foods at 3 and the bite flash at 6.
  pet::AddSprite(e, "Glow", "pet_glow", {11.0f, 11.0f}, 20, vec3(0.0f), &upgradeEffect).color = {1.0f, 0.9f, 0.4f, 0.8f};
  pet::AddSprite(e, "Ring", "pet_ring", {8.0f, 8.0f}, 21, vec3(0.0f), &upgradeEffect).color = {1.0f, 1.0f, 0.8f, 1.0f};
  pet::AddSprite(e, "Spark", "spark", {6.0f, 6.0f}, 22, vec3(0.0f), &upgradeEffect).color = {1.0f, 0.85f, 0.3f, 1.0f};
  controller.UpgradeEffect_1 = upgradeEffect;
  // Both effect slots hold the same template, so an edit to it changes both.
  controller.UpgradeEffect_2 = upgradeEffect;

  fw::GameObject& canvas = kit::Canvas(e, "Canvas");
  pet::TopBar top = pet::BuildTopBar(e, canvas);
  controller.DNA_Show = *top.DNA_Show;
  controller.Progress_fill = *top.Progress_fill;

  fw::Button& upgrade = kit::TextButton(e, canvas, "Upgrade", {1.0f, 1.0f}, {250.0f, 120.0f}, {-40.0f, -40.0f},
                                        "pet_button_light", "UPGRADE\n25", 30.0f);
  // A white face, so that the controller's tint (red while allowed, grey while not) is the button's colour.
  upgrade.gameObject().GetComponent<fw::Image>()->sprite = "pet_button_light";
  controller.UpgradeButton = *upgrade.gameObject().GetComponent<fw::Image>();
  // The lookup depends on the caption child being called "Text", and its result is dereferenced at
  // once, so the name has to stay in step with kit::TextButton.
  controller.Upgrade_text = *upgrade.gameObject().Find("Text")->GetComponent<fw::Text>();
  upgrade.AddListener([b] { b.Call(&MTFood_ButtonController::UpgradeDNA); });

  // The right-hand column is spaced by hand: 40 + 120 for Upgrade leaves a gap of 20 before 180,
  // and 180 + 96 for this button leaves 14 before Rate at 290.
  fw::Button& jackpot = kit::TextButton(e, canvas, "MoreDNA", {1.0f, 1.0f}, {250.0f, 96.0f}, {-40.0f, -180.0f},
                                        "pet_button_light", "JACKPOT", 32.0f);
  auto& more = controllerObject.AddComponent<MTFood_MoreDNA>();
  more.GameController = controllerObject;
  more.ClickSound = sounds.Clip("click");
  more.image = *jackpot.gameObject().GetComponent<fw::Image>();
  fw::Ref<MTFood_MoreDNA> m = more;
  jackpot.AddListener([m] { m.Call(&MTFood_MoreDNA::Press); });

  kit::TextButton(e, canvas, "Rate", {1.0f, 1.0f}, {250.0f, 86.0f}, {-40.0f, -290.0f}, "button_blue", "RATE", 30.0f)
      .AddListener([b] { b.Call(&MTFood_ButtonController::Rate); });
  kit::TextButton(e, canvas, "Home", {0.0f, 1.0f}, {220.0f, 96.0f}, {40.0f, -60.0f}, "button_orange", "HOME", 36.0f)
      .AddListener([b] { b.Call(&MTFood_ButtonController::Home); });
  pet::AddKeyHint(e, canvas, "tap a creature for DNA   U upgrade   H home");
  kit::Label(e, kit::Node(e, canvas, "FarmTitle", {0.0f, 0.0f}, {280.0f, 40.0f}, {30.0f, 96.0f}), "DNA FARM", 30.0f,
             kit::kGold, fw::TextAnchor::MiddleLeft);
  // The offset 136 is the title's 96 plus its height 40, which puts this line directly under it.
  controller.FarmLevel_text = kit::Label(e, kit::Node(e, canvas, "FarmLevel_text", {0.0f, 0.0f}, {280.0f, 34.0f}, {30.0f, 136.0f}),
                                         "FARM LEVEL 1", 24.0f, kit::kCream, fw::TextAnchor::MiddleLeft);
}

} // namespace content
