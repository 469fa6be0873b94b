/*
 * Builds the Home screen's character selection in one pass: a camera, two display stands, the
 * models to copy, and four groups of interface that start hidden. Two components on one logic
 * object and a glide on the camera are wired to each other and to the given controller. Presses
 * travel as messages, by operation name, to the logic object, the controller's object or the
 * unlock offer. The models, the descriptions and the select buttons are lists matched by position,
 * so they must keep the same character order. A camera, stand or model list that the caller leaves
 * out is made here.
 */
#include "content/home/SelectionPanel.h"

#include "content/ui/UiKit.h"
#include "home/DinoHome_BuyGemButtonController.h"
#include "home/DinoHome_CameraMove.h"
#include "home/DinoHome_GameController.h"
#include "home/DinoHome_MissionController.h"
#include "home/DinoHome_SelectCharacterController.h"
#include "platform/render/MeshBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/view/Camera.h"
#include "platform/view/MeshRenderer.h"

#include <memory>
#include <string>

namespace content::home {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

// The result is shared and const so that many parts can draw one mesh: StandInModel makes a single
// box and hands it to all of its blocks.
std::shared_ptr<const fw::MeshData> Faceted(fw::MeshData mesh) {
  return std::make_shared<const fw::MeshData>(fw::MeshBuilder::Faceted(mesh));
}

// Since the mesh may be shared, what tells parts apart sits on their own objects: the position and
// scale, both relative to the parent, and the colour of the renderer's material.
fw::GameObject& Part(fw::Engine& e, fw::GameObject& parent, const std::string& name,
                     std::shared_ptr<const fw::MeshData> mesh, vec3 at, vec4 colour, vec3 scale = vec3(1.0f)) {
  fw::GameObject& o = e.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalScale(scale);
  fw::MeshRenderer& r = o.AddComponent<fw::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material.colour = colour;
  return o;
}

// A display stand: child 0 is the mount the model stands on, child 1 the plinth.
fw::GameObject& Stand(fw::Engine& e, const std::string& name, vec3 at) {
  fw::GameObject& stand = e.CreateObject(name);
  stand.transform().SetLocalPosition(at);
  // Made before the base and the rim, because the mount has to be child 0. A part created ahead of
  // it would be taken for the mount.
  fw::GameObject& mount = e.CreateObject("Mount", &stand);
  // The mount's height equals the base's height of 0.42, so the model stands on top of the plinth.
  // The base sits at 0.21, half of that; the three numbers change together.
  mount.transform().SetLocalPosition(vec3(0.0f, 0.42f, 0.0f));
  Part(e, stand, "Base", Faceted(fw::MeshBuilder::Cylinder(1.7f, 0.42f, 24, vec4(1.0f))), vec3(0.0f, 0.21f, 0.0f),
       vec4(0.62f, 0.58f, 0.52f, 1.0f));
  Part(e, stand, "Rim", Faceted(fw::MeshBuilder::Cylinder(1.85f, 0.12f, 24, vec4(1.0f))), vec3(0.0f, 0.06f, 0.0f),
       vec4(0.45f, 0.40f, 0.34f, 1.0f));
  return stand;
}

// A simple dinosaur of boxes and cones, for scenes built before the real models: child 0 is its body.
fw::GameObject& StandInModel(fw::Engine& e, fw::GameObject& parent, const std::string& name, vec4 main,
                             vec4 belly, float size) {
  fw::GameObject& model = e.CreateObject(name, &parent);
  // One scale on the root sizes the whole figure, so the part positions below are written for size
  // 1 and hold for the second model's 1.15 too.
  model.transform().SetLocalScale(vec3(size));
  model.transform().SetLocalEulerAngles(vec3(0.0f, -35.0f, 0.0f));
  fw::GameObject& body = e.CreateObject("Body", &model);
  // Both meshes are made once and shared. With a unit box, a part's scale is its size and its
  // position is its centre: the foot is 0.12 high at 0.06 and the leg 1.0 high at 0.5, so both
  // start at height 0.
  const auto box = Faceted(fw::MeshBuilder::Box(vec3(1.0f)));
  const auto cone = Faceted(fw::MeshBuilder::Cone(0.5f, 1.0f, 8));
  Part(e, body, "Torso", box, vec3(0.0f, 1.25f, 0.0f), main, vec3(0.8f, 0.75f, 1.5f));
  Part(e, body, "Belly", box, vec3(0.0f, 1.05f, 0.05f), belly, vec3(0.7f, 0.4f, 1.2f));
  Part(e, body, "Neck", box, vec3(0.0f, 1.65f, 0.8f), main, vec3(0.45f, 0.55f, 0.5f));
  Part(e, body, "Head", box, vec3(0.0f, 1.95f, 1.2f), main, vec3(0.5f, 0.45f, 0.8f));
  Part(e, body, "Jaw", box, vec3(0.0f, 1.7f, 1.25f), belly, vec3(0.42f, 0.15f, 0.7f));
  fw::GameObject& tail = Part(e, body, "Tail", cone, vec3(0.0f, 1.25f, -1.45f), main, vec3(0.7f, 1.6f, 0.6f));
  // The tail's longest axis is its local y, scaled by 1.6. A turn of -100 degrees about x lays
  // that axis backwards along -z and tips it slightly down; at -90 it would be level.
  tail.transform().SetLocalEulerAngles(vec3(-100.0f, 0.0f, 0.0f));
  // Mirrors the limbs across x = 0: -1 gives the R parts, with a leg at -0.3, and 1 gives the L
  // parts, with a leg at 0.3.
  for (float side : {-1.0f, 1.0f}) {
    Part(e, body, side < 0 ? "LegR" : "LegL", box, vec3(0.3f * side, 0.5f, -0.15f), main, vec3(0.28f, 1.0f, 0.35f));
    Part(e, body, side < 0 ? "FootR" : "FootL", box, vec3(0.3f * side, 0.06f, 0.05f), belly, vec3(0.3f, 0.12f, 0.5f));
    Part(e, body, side < 0 ? "ArmR" : "ArmL", box, vec3(0.38f * side, 1.2f, 0.75f), main, vec3(0.12f, 0.4f, 0.14f));
  }
  return model;
}

fw::GameObject& Group(fw::Engine& e, fw::GameObject& canvas, const std::string& name, vec2 anchor, vec2 size,
                      vec2 offset) {
  fw::GameObject& g = ui::Node(e, canvas, name, anchor, size, offset);
  g.SetActive(false); // shown when the camera arrives
  return g;
}

// The language keys of a character's description.
struct CharacterText {
  const char* name;
  const char* kind;
  const char* line;
  const char* growth;
};

// The position is the character index, and BuildSelectionScreen asks for 0 and 1. A third
// character needs an entry here as well as a higher bound in that loop.
constexpr CharacterText kCharacters[] = {
    {"select.name1", "select.kind1", "select.line1", "select.growth1"},
    {"select.name2", "select.kind2", "select.line2", "select.growth2"},
};

// The panel fills its parent, so the panels of both characters take the same rectangle, one over
// the other. `index` must have an entry in kCharacters; the object's name counts from 1, so index
// 0 gives Description_1.
fw::GameObject& Description(fw::Engine& e, fw::GameObject& parent, int index) {
  const CharacterText& c = kCharacters[index];
  fw::GameObject& panel = ui::Fill(e, parent, "Description_" + std::to_string(index + 1));
  ui::Picture(panel, "panel");
  fw::GameObject& header = ui::Node(e, panel, "Header", vec2(0.5f, 0.0f), vec2(360.0f, 70.0f), vec2(0.0f, 20.0f));
  ui::Picture(header, "panel_header");
  // The label is made with empty text because Keyed then ties it to a language key. The other
  // captions here follow the same pattern.
  ui::Keyed(ui::Label(e, ui::Fill(e, header, "Name"), "", 36.0f, ui::kCream), c.name);
  ui::Keyed(ui::Label(e, ui::Node(e, panel, "English", vec2(0.5f, 0.0f), vec2(340.0f, 34.0f), vec2(0.0f, 96.0f)), "",
                      22.0f, ui::kInk, fw::TextAnchor::MiddleCenter, false),
            c.kind);
  fw::Text& line = ui::Label(e, ui::Node(e, panel, "Line", vec2(0.5f, 0.0f), vec2(330.0f, 130.0f), vec2(0.0f, 140.0f)),
                             "", 24.0f, ui::kInk, fw::TextAnchor::MiddleCenter, false);
  // This is the one text of the panel meant to run over several lines, hence the wrapping and the
  // box 130 units high.
  line.wrap = true;
  ui::Keyed(line, c.line);
  fw::GameObject& badge = ui::Node(e, panel, "Growth", vec2(0.5f, 1.0f), vec2(220.0f, 56.0f), vec2(0.0f, -20.0f));
  ui::Picture(badge, "badge");
  ui::Keyed(ui::Label(e, ui::Fill(e, badge, "Text"), "", 26.0f, ui::kGold), c.growth);
  return panel;
}

// The operation is matched by name when the button is pressed, so the compiler does not notice a
// misspelt one. The string has to be an operation that a component on `target` answers to.
void Listen(fw::Button& button, fw::GameObject& target, const std::string& operation, fw::MessageArg arg = {}) {
  button.AddMessageListener(target.ref(), operation, std::move(arg));
}

} // namespace

// Writes into `controller` as well as returning its result. The returned pointers refer to objects
// and components of the scene and are of use only while those exist.
SelectionScreen BuildSelectionScreen(fw::Engine& e, fw::GameObject& canvas, DinoHome_GameController& controller,
                                     const SelectionScreenDef& def) {
  SelectionScreen out;

  // --- world: camera, stands, models ---------------------------------------------------------------------
  fw::GameObject* camera = def.camera;
  // A camera from the caller keeps its own lens and is only moved and turned below. The field of
  // view is set just for one made here.
  if (!camera) {
    camera = &e.CreateObject("Main Camera");
    camera->AddComponent<fw::Camera>().fieldOfView = 50.0f;
  }
  camera->transform().SetLocalPosition(selection::kMainMenuView);
  // LookAt takes a point, not a direction, so the direction is added to the position: (0, 2.6, -7)
  // plus (0, -0.22, 1) looks at (0, 2.38, -6), slightly downwards.
  camera->transform().LookAt(selection::kMainMenuView + selection::kViewDirection);
  out.camera = camera;

  // Stands from the caller stay where they are; the position constants apply only to stands made
  // here. The camera's two views are fixed either way, so a caller's stands should be placed to
  // suit them.
  fw::GameObject& mainStand =
      def.showModel_mainMenu ? *def.showModel_mainMenu : Stand(e, "ShowModel_MainMenu", selection::kMainMenuStand);
  fw::GameObject& selectStand =
      def.showModel_select ? *def.showModel_select : Stand(e, "ShowModel_Select", selection::kSelectStand);

  std::vector<fw::GameObject*> models = def.charModel;
  if (models.empty()) {
    fw::GameObject& shelf = e.CreateObject("CharacterModels");
    models.push_back(&StandInModel(e, shelf, "Model_1", vec4(0.42f, 0.55f, 0.30f, 1.0f), vec4(0.86f, 0.80f, 0.60f, 1.0f),
                                   1.0f));
    models.push_back(&StandInModel(e, shelf, "Model_2", vec4(0.38f, 0.22f, 0.52f, 1.0f), vec4(0.95f, 0.78f, 0.30f, 1.0f),
                                   1.15f));
    shelf.SetActive(false); // kept as originals to copy, never shown
  }

  // The select and mission components share this object, so a button can send its message here
  // without knowing which of the two answers.
  fw::GameObject& logic = e.CreateObject("SelectionController");
  DinoHome_SelectCharacterController& select = logic.AddComponent<DinoHome_SelectCharacterController>();
  DinoHome_MissionController& buttons = logic.AddComponent<DinoHome_MissionController>();
  DinoHome_CameraMove& glide = camera->AddComponent<DinoHome_CameraMove>();
  // The glide and the mission component refer to each other: this is one direction, and
  // `cameraMove` below is the other.
  glide.buttonController = fw::Ref<fw::Component>(&buttons);
  glide.target_MainMenu = selection::kMainMenuView;
  glide.target_SelectChar = selection::kSelectView;
  // The first target is the position the camera was just given, so there is no gap to glide across
  // when the scene starts.
  glide.target = selection::kMainMenuView;
  glide.speed = selection::kGlideSpeed;

  select.showModel_mainMenu = mainStand;
  select.showModel_select = selectStand;
  // The order of this list is the character index, which the descriptions and select buttons below
  // must follow.
  for (fw::GameObject* m : models) select.charModel.push_back(m);
  controller.selectCharacterController = fw::Ref<fw::Component>(&select);

  buttons.cameraMove = glide;
  buttons.selectCharacterController = select;
  // This and the two balance objects may be null, which is what the default definition gives.
  buttons.mainMenu = def.mainMenu;
  buttons.show_Gold = def.show_Gold;
  buttons.show_Gem = def.show_Gem;
  buttons.showModel_select = selectStand;
  buttons.click_sound = def.click_sound;
  buttons.close_sound = def.close_sound;

  // --- interface: four groups, hidden until the camera arrives ----------------------------------------------
  fw::GameObject& topLeft = Group(e, canvas, "selectChar_TopLeft", vec2(0.0f, 0.0f), vec2(200.0f, 130.0f),
                                  vec2(24.0f, 20.0f));
  fw::Button& back = ui::IconButton(e, topLeft, "SelectChar_Back", vec2(0.0f, 0.5f), 96.0f, vec2(10.0f, -12.0f),
                                    "icon_arrow_left");
  Listen(back, logic, "SelectChar_Back");
  ui::Keyed(ui::Label(e, ui::Node(e, topLeft, "Caption", vec2(0.0f, 1.0f), vec2(116.0f, 30.0f), vec2(0.0f, 0.0f)), "",
                      20.0f),
            "select.back");

  fw::GameObject& topMid = Group(e, canvas, "selectChar_TopMid", vec2(0.5f, 0.0f), vec2(620.0f, 84.0f),
                                 vec2(0.0f, 16.0f));
  ui::Picture(topMid, "panel_header");
  ui::Keyed(ui::Label(e, ui::Node(e, topMid, "Title", vec2(0.5f, 0.5f), vec2(600.0f, 46.0f), vec2(0.0f, -12.0f)), "",
                      34.0f),
            "select.title");
  ui::Keyed(ui::Label(e, ui::Node(e, topMid, "Subtitle", vec2(0.5f, 1.0f), vec2(600.0f, 26.0f), vec2(0.0f, -6.0f)), "",
                      18.0f, ui::kGold),
            "select.subtitle");

  fw::GameObject& midRight = Group(e, canvas, "selectChar_MidRight", vec2(1.0f, 0.5f), vec2(400.0f, 380.0f),
                                   vec2(-40.0f, -10.0f));
  for (int i = 0; i < 2; ++i) select.description.push_back(Description(e, midRight, i));

  fw::GameObject& bottomMid = Group(e, canvas, "selectChar_BottomMid", vec2(0.5f, 1.0f), vec2(760.0f, 120.0f),
                                    vec2(0.0f, -20.0f));
  fw::Button& previous = ui::IconButton(e, bottomMid, "BackSelectCharacter", vec2(0.0f, 0.5f), 100.0f,
                                        vec2(20.0f, 0.0f), "icon_arrow_left", "button_blue");
  // The arrows report to the controller's object, unlike the back and choose buttons, which report
  // to `logic`.
  Listen(previous, controller.gameObject(), "BackSelectCharacter");
  fw::Button& next = ui::IconButton(e, bottomMid, "NextSelectCharacter", vec2(1.0f, 0.5f), 100.0f,
                                    vec2(-20.0f, 0.0f), "icon_arrow_right", "button_blue");
  Listen(next, controller.gameObject(), "NextSelectCharacter");

  fw::Button& choose = ui::Keyed(ui::TextButton(e, bottomMid, "SelectThisCharacter", vec2(0.5f, 0.5f),
                                                vec2(320.0f, 96.0f), vec2(0.0f), "button_green", "", 34.0f),
                                 "select.go");
  Listen(choose, logic, "SelectThisCharacter");
  // Slot 0 of the list. The unlock offer becomes slot 1 further down, so the two additions must
  // not change places.
  select.buttonSelect.push_back(choose.gameObject());

  // The second character's unlock offer: a rewarded video, in place of the choose button.
  fw::GameObject& offer = ui::Node(e, bottomMid, "ultimateCharacter", vec2(0.5f, 0.5f), vec2(380.0f, 110.0f));
  fw::Button& buy = ui::Keyed(ui::TextButton(e, offer, "Buy", vec2(0.5f, 0.5f), vec2(380.0f, 96.0f), vec2(0.0f),
                                             "button_orange", "", 30.0f),
                              "select.unlock");
  // The icon lies on top of the button, so it must not catch presses meant for it.
  ui::Picture(ui::Node(e, buy.gameObject(), "Icon", vec2(0.0f, 0.5f), vec2(60.0f), vec2(24.0f, 0.0f)), "icon_video")
      .raycastTarget = false;
  // The caption takes the room right of the video icon.
  if (fw::GameObject* caption = buy.gameObject().Find("Text")) {
    fw::UiRect& rect = *caption->GetComponent<fw::UiRect>();
    // The caption is 102 narrower than the button, 90 of that for the icon, and moves right by
    // half of the 90. In the 380 wide button it is 278 wide and runs from 96 to 374, clear of the
    // icon, which ends at 84.
    rect.anchoredPosition.x = 45.0f;
    rect.sizeDelta.x = -12.0f - 90.0f;
  }
  ui::Keyed(ui::Label(e, ui::Node(e, offer, "Hint", vec2(0.5f, 0.0f), vec2(380.0f, 26.0f), vec2(0.0f, -30.0f)), "",
                      18.0f, ui::kGold),
            "select.unlockHint");
  DinoHome_BuyGemButtonController& offerButton = offer.AddComponent<DinoHome_BuyGemButtonController>();
  offerButton.gameController = controller;
  offerButton.click_sound = def.click_sound;
  offerButton.Buy = buy.gameObject();
  // This is the same object as slot 0 of `buttonSelect`, so two components hold it, and a change
  // that either makes to it shows in both.
  offerButton.Choose = choose.gameObject();
  // The argument is the pack's name, and the shop card and the unlock panel in ShopPanels.cpp pass
  // the same string. Rename it in all three places or in none.
  Listen(buy, offer, "BuyGemPack", std::string("ultimateCharacter"));
  select.buttonSelect.push_back(offer);

  // Group left these four hidden and nothing else here shows them again. The mission component
  // needs these references to reach them.
  buttons.selectChar_TopLeft = topLeft;
  buttons.selectChar_TopMid = topMid;
  buttons.selectChar_MidRight = midRight;
  buttons.selectChar_BottomMid = bottomMid;

  out.buttons = &buttons;
  out.select = &select;
  out.cameraMove = &glide;
  return out;
}

} // namespace content::home
