/*
 * Assembles the pet's home scene: the pet and its evolution effect, the morsel templates, the
 * pointer glow, the controller object, and two canvases, one for the play interface and one for
 * the story and diary panels. The parts refer to one another, so they are created first and linked
 * as soon as both ends exist; the pet gets its controller only once that object has been made.
 * Buttons do no work here: their listeners forward to one button component through a handle. Both
 * panels are built in full, then switched off and handed to the controller.
 */
#include "content/scenes/MutariaHomeScene.h"

#include "channel/Fading.h"
#include "content/scenes/PetSceneKit.h"
#include "content/sprites/PetSprites.h"
#include "content/ui/UiKit.h"
#include "petgame/AlienMove.h"
#include "petgame/DNAFeed.h"
#include "petgame/DNAFeed_new.h"
#include "petgame/DNAFood_List.h"
#include "petgame/DNA_Finger.h"
#include "petgame/Evolution_Effect.h"
#include "petgame/MTHome_ButtonController.h"
#include "petgame/MTHome_Diary.h"
#include "petgame/MTHome_GameController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/Text.h"
#include "platform/view/SpriteRenderer.h"

namespace content {

namespace {

namespace kit = content::ui;
using glm::vec3;
using glm::vec4;

// The position in the list is the form number, 0 to 14. The pet, the story panel and the diary
// each get a list from here, so one index names the same form in all three.
std::vector<std::string> FormSprites() {
  std::vector<std::string> out;
  for (int f = 0; f < 15; ++f) out.push_back(PetFormSprite(f));
  return out;
}

// A morsel template: the DNA picture, a collider to press and drag it by, and its flight.
template <class Flight>
fw::GameObject& MorselTemplate(fw::Engine& e, const std::string& name) {
  // Order 5 puts a morsel behind the pet, which is drawn at 10. The two kinds of morsel differ
  // only in the Flight component added below, so picture, start point and collider are changed
  // here for both.
  fw::GameObject& t = pet::SpriteTemplate(e, name, "icon_dna", {0.8f, 0.8f}, 5);
  t.transform().SetPosition({0.15f, -5.2f, 0.0f});  // launched from the bottom of the screen
  t.AddComponent<fw::SphereCollider>().radius = 0.5f;
  t.AddComponent<Flight>();
  return t;
}

} // namespace

void BuildMutariaHomeScene(fw::Engine& e) {
  Fading::Ensure(e);
  pet::PetSounds& sounds = pet::PetSounds::Of(e);
  pet::AddCamera(e);
  fw::SpriteRenderer& background = pet::AddBackground(e, "pet_bg_home");
  pet::AddMusic(e);
  // Kept until the button component exists further down, which is what receives it.
  const fw::ObjectRef advertHost = pet::AddInterstitialHost(e);

  // The world: the pet, the morsel list, the pointer glow, the templates.
  fw::SpriteRenderer& petPicture = pet::AddSprite(e, "Player", PetFormSprite(0), {3.3f, 3.3f}, 10, {0.15f, 0.5f, 0.0f});
  fw::GameObject& player = petPicture.gameObject();
  auto& alien = player.AddComponent<AlienMove>();
  alien.monsters = FormSprites();
  alien.background = background;
  alien.Evolution1_sound = sounds.Clip("pet-evolve-1");
  alien.Evolution2_sound = sounds.Clip("pet-evolve-2");
  alien.boil_sound = sounds.Clip("pet-boil");
  alien.yahoo_sound = sounds.Clip("pet-yahoo");

  fw::GameObject& show = e.CreateTemplate("Evolution_Effect");
  // The spot is AlienMove's own constant, so the effect follows if that constant is moved.
  show.transform().SetPosition(AlienMove::kShowSpot);
  auto& effect = show.AddComponent<Evolution_Effect>();
  // Makes one square layer of the effect as a child of the template and returns a reference to it.
  // It captures locals by reference, which is fine only because it is called within this function
  // and never stored.
  auto part = [&](const char* name, const char* sprite, float size, vec4 tint, int order, bool shown) {
    fw::SpriteRenderer& r = pet::AddSprite(e, name, sprite, {size, size}, order, vec3(0.0f), &show);
    r.color = tint;
    r.gameObject().SetActive(shown);
    return r.gameObject().ref();
  };
  effect.effect1 = part("effect1", "pet_glow", 6.0f, vec4(0.7f, 0.4f, 1.0f, 0.9f), 8, false);
  // The one layer that is active from the start; the other three begin switched off. All four use
  // orders 8 and 9, just behind the pet at 10.
  effect.effect3 = part("effect3", "pet_ring", 4.5f, vec4(0.6f, 1.0f, 0.8f, 0.9f), 9, true);
  effect.effect2 = part("effect2", "pet_glow", 8.0f, vec4(1.0f, 0.95f, 0.7f, 1.0f), 8, false);
  effect.effect4 = part("effect4", "spark", 5.0f, vec4(1.0f, 0.85f, 0.3f, 1.0f), 9, false);
  alien.Evolution_Effect = show;

  fw::GameObject& list = e.CreateObject("DNAFood_List");
  list.AddComponent<DNAFood_List>().player = player;

  // The eating effects use orders 12 and 13, in front of the pet at 10, whereas the morsel itself
  // is behind it at 5.
  fw::GameObject& eatGlow = pet::SpriteTemplate(e, "EatGlow", "pet_glow", {2.4f, 2.4f}, 12, vec4(0.5f, 1.0f, 0.7f, 0.8f));
  fw::GameObject& eatSpark = pet::SpriteTemplate(e, "EatSpark", "spark", {1.6f, 1.6f}, 13, vec4(0.7f, 1.0f, 1.0f, 1.0f));
  fw::GameObject& morselNew = MorselTemplate<DNAFeed_new>(e, "DNA_feed_new");
  {
    // This morsel takes two effects and three sounds, the plain one below just one of each. The
    // component is fetched without a check because MorselTemplate has just added it.
    auto& m = *morselNew.GetComponent<DNAFeed_new>();
    m.effect1 = eatGlow;
    m.effect2 = eatSpark;
    m.sound1 = sounds.Clip("pet-slurp");
    m.sound2 = sounds.Clip("pet-gulp");
    m.sound3 = sounds.Clip("pet-bite");
  }
  fw::GameObject& morsel = MorselTemplate<DNAFeed>(e, "DNA_feed");
  morsel.GetComponent<DNAFeed>()->effect = eatGlow;
  morsel.GetComponent<DNAFeed>()->sound = sounds.Clip("pet-gulp");

  fw::GameObject& finger = e.CreateObject("DNA_Finger");
  auto& fingerGlow = finger.AddComponent<fw::SpriteRenderer>();
  fingerGlow.sprite = "soft_dot";
  fingerGlow.size = {0.9f, 0.9f};
  fingerGlow.color = {0.6f, 1.0f, 0.9f, 0.5f};
  fingerGlow.sortingOrder = 20;
  // The renderer starts disabled, so no glow shows at the origin before the pointer is used;
  // DNA_Finger receives it in order to control it.
  fingerGlow.SetEnabled(false);
  finger.AddComponent<DNA_Finger>().glow = fingerGlow;

  // The controller, on the object the morsels report to.
  fw::GameObject& controllerObject = e.CreateObject("MyGameController");
  auto& controller = controllerObject.AddComponent<MTHome_GameController>();
  auto& buttons = controllerObject.AddComponent<MTHome_ButtonController>();
  // Closes the loop between pet and controller: the pet was built first, so it can be given the
  // controller's object only now, and the controller gets the pet on the next line.
  alien.MyGameController = controllerObject;
  controller.Player = player;
  // The controller receives the list object and both morsel templates, not live morsels; nothing
  // has been launched when this function returns.
  controller.DNAFood_List = list;
  controller.DNA_feed = morsel;
  controller.DNA_feed_new = morselNew;
  controller.FeedDNA_sound = sounds.Clip("pet-feed");
  buttons.controller = controller;
  buttons.interstitialHost = advertHost;
  buttons.ClickSound = sounds.Clip("click");
  buttons.ClickSound2 = sounds.Clip("pet-page");
  // Each listener below copies this handle, since the listeners are kept by their buttons after
  // this function has returned.
  fw::Ref<MTHome_ButtonController> b = buttons;

  // The interface: top bar, the action column on the right, the key hint.
  fw::GameObject& canvas = kit::Canvas(e, "Canvas");
  pet::TopBar top = pet::BuildTopBar(e, canvas);
  controller.DNA_Show = *top.DNA_Show;
  controller.Progress_fill = *top.Progress_fill;

  fw::Button& feed = kit::TextButton(e, canvas, "Feed", {1.0f, 1.0f}, {250.0f, 110.0f}, {-40.0f, -40.0f},
                                     "button_green", "FEED", 36.0f);
  // Moves the caption to the upper part of the button, which leaves the lower part free for the
  // cost row added next.
  feed.gameObject().Find("Text")->GetComponent<fw::UiRect>()->Place({0.5f, 0.0f}, {220.0f, 60.0f}, {0.0f, 12.0f});
  {
    fw::GameObject& cost = kit::Node(e, feed.gameObject(), "Cost", {0.5f, 1.0f}, {200.0f, 36.0f}, {10.0f, -12.0f});
    // The icon is taken out of press detection so that it does not get in the way of the button
    // beneath it.
    kit::Picture(kit::Node(e, cost, "Icon", {0.0f, 0.5f}, {40.0f, 40.0f}, {30.0f, 0.0f}), "icon_dna").raycastTarget = false;
    fw::GameObject& costText = kit::Node(e, cost, "DNA_require_text", {0.0f, 0.5f}, {110.0f, 36.0f}, {74.0f, 0.0f});
    controller.DNA_require_text = kit::Label(e, costText, "1", 26.0f, kit::kGold, fw::TextAnchor::MiddleLeft);
  }
  feed.AddListener([b] { b.Call(&MTHome_ButtonController::Feed); });
  // The column keeps gaps of 20: Feed takes 40 + 110 = 150, so Hunt starts at 170, and Hunt ends
  // at 170 + 96 = 266, so Diary starts at 286. A change in one height shifts the offsets below it
  // in this list.
  kit::TextButton(e, canvas, "Hunt", {1.0f, 1.0f}, {250.0f, 96.0f}, {-40.0f, -170.0f}, "button_orange", "HUNT", 36.0f)
      .AddListener([b] { b.Call(&MTHome_ButtonController::Hunt); });
  kit::TextButton(e, canvas, "ShowDiary", {1.0f, 1.0f}, {250.0f, 96.0f}, {-40.0f, -286.0f}, "button_blue", "DIARY", 36.0f)
      .AddListener([b] { b.Call(&MTHome_ButtonController::ShowDiary); });
  kit::TextButton(e, canvas, "MoreGames", {1.0f, 0.0f}, {230.0f, 70.0f}, {-30.0f, 24.0f}, "button_blue", "MORE GAMES", 24.0f)
      .AddListener([b] { b.Call(&MTHome_ButtonController::MoreGames); });
  pet::AddKeyHint(e, canvas, "F feed   H hunt   D diary   drag a DNA to steer it");

  // The story panel.
  fw::GameObject& panels = kit::Canvas(e, "Panels", 10);
  fw::GameObject& story = kit::Fill(e, panels, "DescriptionEvol");
  // A black layer over the whole canvas at 55% opacity, which dims the scene around the box. The
  // box is a child of the same node, so both appear and disappear together.
  kit::Picture(story, "", vec4(0.0f, 0.0f, 0.0f, 0.55f));
  story.AddComponent<fw::PanelAnimation>();
  {
    fw::GameObject& box = kit::Node(e, story, "Box", {0.5f, 0.5f}, {780.0f, 380.0f}, {0.0f, 20.0f});
    kit::Picture(box, "panel");
    fw::GameObject& header = kit::Node(e, box, "Header", {0.5f, 0.0f}, {440.0f, 90.0f}, {0.0f, -32.0f});
    kit::Picture(header, "panel_header");
    kit::Label(e, kit::Fill(e, header, "Text", 10.0f), "MY STORY", 34.0f, kit::kGold);
    fw::GameObject& frame = kit::Node(e, box, "Frame", {0.0f, 0.5f}, {210.0f, 210.0f}, {50.0f, 0.0f});
    kit::Picture(frame, "tile").raycastTarget = false;
    controller.DescriptionEvol_img = kit::Picture(kit::Node(e, frame, "DescriptionEvol_img", {0.5f, 0.5f}, {190.0f, 190.0f}), PetFormSprite(0));
    // The controller gets the full list of pictures beside the image widget, so it can swap the
    // picture by form number; form 0 is only the starting one.
    controller.formPictures = FormSprites();
    fw::GameObject& textNode = kit::Node(e, box, "DescriptionEvol_text", {1.0f, 0.5f}, {460.0f, 200.0f}, {-46.0f, 0.0f});
    fw::Text& text = kit::Label(e, textNode, "", 27.0f, kit::kInk, fw::TextAnchor::MiddleLeft, false);
    // Wrapping is switched on because the text is left empty here and has to fit a box 460 wide
    // whatever its length.
    text.wrap = true;
    controller.DescriptionEvol_text = text;
    kit::TextButton(e, box, "CloseDescriptionEvol", {0.5f, 1.0f}, {220.0f, 80.0f}, {0.0f, 30.0f}, "button_green", "OK", 32.0f)
        .AddListener([b] { b.Call(&MTHome_ButtonController::CloseDescriptionEvol); });
  }
  // Switched off only after its children and listeners are in place, so the panel is complete the
  // first time it is shown.
  story.SetActive(false);
  controller.DescriptionEvol = story;

  // The diary.
  fw::GameObject& diary = kit::Fill(e, panels, "Diary");
  kit::Picture(diary, "", vec4(0.0f, 0.0f, 0.0f, 0.55f));
  // Unlike the story panel's animation, this one has playOnEnable set, so activating the diary is
  // enough to start it.
  diary.AddComponent<fw::PanelAnimation>().playOnEnable = true;
  // The page component sits on the panel itself and holds the title, picture and text widgets
  // filled in below; its form list must stay in the same order as the pet's.
  auto& pages = diary.AddComponent<MTHome_Diary>();
  pages.alienImgs = FormSprites();
  {
    fw::GameObject& box = kit::Node(e, diary, "Book", {0.5f, 0.5f}, {900.0f, 520.0f}, {0.0f, 10.0f});
    kit::Picture(box, "panel");
    fw::GameObject& header = kit::Node(e, box, "Header", {0.5f, 0.0f}, {400.0f, 90.0f}, {0.0f, -32.0f});
    kit::Picture(header, "panel_header");
    pages.TitleText = kit::Label(e, kit::Fill(e, header, "TitleText", 10.0f), "LEVEL 1", 36.0f, kit::kGold);
    fw::GameObject& frame = kit::Node(e, box, "Frame", {0.0f, 0.5f}, {300.0f, 300.0f}, {70.0f, 0.0f});
    kit::Picture(frame, "tile");
    fw::GameObject& img = kit::Node(e, frame, "Alien_img", {0.5f, 0.5f}, {260.0f, 260.0f});
    pages.Alien_img = kit::Picture(img, PetFormSprite(0));
    fw::GameObject& desc = kit::Node(e, box, "Description", {1.0f, 0.5f}, {440.0f, 300.0f}, {-70.0f, -4.0f});
    fw::Text& text = kit::Label(e, desc, "", 26.0f, kit::kInk, fw::TextAnchor::MiddleLeft, false);
    text.wrap = true;
    pages.Description = text;
    // The offset 46 is half of the button's 92, so the arrow straddles the left edge of the book;
    // the next-page arrow mirrors it on the right with the sign reversed.
    kit::IconButton(e, box, "DiaryBackPage", {0.0f, 0.5f}, 92.0f, {-46.0f, 0.0f}, "icon_arrow_left")
        .AddListener([b] { b.Call(&MTHome_ButtonController::DiaryBackPage); });
    kit::IconButton(e, box, "DiaryNextPage", {1.0f, 0.5f}, 92.0f, {46.0f, 0.0f}, "icon_arrow_right")
        .AddListener([b] { b.Call(&MTHome_ButtonController::DiaryNextPage); });
    kit::IconButton(e, box, "CloseDiary", {1.0f, 0.0f}, 84.0f, {24.0f, -24.0f}, "icon_close", "button_round")
        .AddListener([b] { b.Call(&MTHome_ButtonController::CloseDiary); });
  }
  diary.SetActive(false);
  // The controller keeps the panel by reference, so it can still reach it while it is inactive.
  controller.Diary = diary;
}

} // namespace content
