/*
 * Builds the Home shop: an item shop with a gold page and an offer page, a small gem shop, a panel
 * for unlocking the second character, and the sparkles that appear over pressed buttons. Both
 * shops are built complete and then hidden, and the main menu opens and closes them. Button
 * listeners hold references and look up their target at the moment of the press, so panels can be
 * built before the menu is there. The gem shop also fills in fields of the effects component it is
 * given, which must therefore exist first. The caption, icon, sound and menu-call helpers serve
 * the panels throughout.
 */
#include "content/home/ShopPanels.h"

#include "behaviours/ParticleController.h"
#include "channel/LocalizationText.h"

#include "content/home/HomeSounds.h"
#include "content/home/RisingText.h"
#include "content/home/MainMenu.h"
#include "content/home/TopBar.h"
#include "content/sprites/GameSprites.h"
#include "content/home/OfferPanels.h"
#include "content/ui/UiKit.h"
#include "home/DinoHome_BuyGemButtonController.h"
#include "home/DinoHome_BuyGoldButtonController.h"
#include "home/DinoHome_BuyGoldText_Label.h"
#include "home/DinoHome_GameController.h"
#include "home/DinoHome_GoldGemBuyEffectController.h"
#include "home/DinoHome_ItemShopNonConsume_Label.h"
#include "home/DinoHome_MiniGemShop_Label.h"
#include "home/DinoHome_Sound.h"
#include "home/DinoHome_TextRewardMove.h"
#include "platform/audio/Audio.h"
#include "platform/ui/AnimatedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/ui/UiRect.h"
#include "state/StaticStatus_Player.h"

#include <array>
#include <memory>

namespace content::home {

namespace {

using glm::vec2;
using glm::vec4;
namespace kit = content::ui;

// The shop's effects go through the shared spawner: a sparkle pops over what was pressed. Its templates are
// interface sparkles kept hidden under the spawner, so they go with it (a later Home scene's own spawner
// removes itself, templates and all).
void BuildShopEffects(fw::Engine& e) {
  fw::GameObject& holder = e.CreateObject("ParticleController");
  ParticleController& spawner = holder.AddComponent<ParticleController>();
  fw::GameObject& templates = e.CreateObject("Templates", &holder);
  // Switched off before the sparkles are added. RisingText begins its animation when its object is
  // shown, so the templates stay still and each copy plays from the start.
  templates.SetActive(false);
  // Makes one template and returns a reference to it for the spawner. The templates differ only in
  // name, tint and size; the timing is common to all four.
  auto sparkle = [&](const char* name, glm::vec4 tint, float size) {
    fw::GameObject& t = e.CreateObject(name, &templates);
    t.AddComponent<fw::UiRect>().Place({0.5f, 0.35f}, glm::vec2(size));
    // A sparkle appears right over the button, where it would otherwise catch the next press.
    kit::Picture(t, "spark", tint).raycastTarget = false;
    auto& pop = t.AddComponent<RisingText>();
    // With these values the sparkle reaches full size at 0.15 s, starts to fade at 0.4 of 0.7 s,
    // which is 0.28 s, and is gone at 0.7 s. The growth is thus over before the fading begins.
    pop.lifetime = 0.7f;
    pop.riseDistance = 30.0f;
    pop.popScale = 0.3f;
    pop.popSeconds = 0.15f;
    pop.fadeFrom = 0.4f;
    return fw::ObjectRef(t);
  };
  // The cards below use the first two templates. The other two are filled in as well, so that each
  // of these effects of the spawner has something to copy.
  spawner.buttonEffect = sparkle("ButtonEffect", {1.0f, 0.86f, 0.35f, 1.0f}, 210.0f);
  spawner.buttonEffect2 = sparkle("ButtonEffect2", {0.75f, 0.9f, 1.0f, 1.0f}, 170.0f);
  spawner.useItemEffect = sparkle("UseItemEffect", {0.6f, 1.0f, 0.6f, 1.0f}, 170.0f);
  spawner.fullFillEffect = sparkle("FullFillEffect", {1.0f, 1.0f, 1.0f, 1.0f}, 260.0f);
}

// `effect` names a field of the spawner, not a template. The template is read from whichever
// spawner is current when the button is pressed, so a button does not depend on the spawner that
// existed when it was built.
void SparkleOnPress(fw::Button& button, fw::ObjectRef ParticleController::*effect) {
  // The listener keeps a reference that can be tested, since the object may be gone by the time it
  // is used.
  const fw::ObjectRef pressed(button.gameObject());
  button.AddListener([pressed, effect] {
    ParticleController* spawner = ParticleController::Instance();
    // With no spawner, or with the button's object gone, the press simply has no sparkle. The
    // button's other listeners are not affected.
    if (fw::GameObject* at = pressed.get(); spawner && at) spawner->CreateParticle(at, (spawner->*effect).get());
  });
}

constexpr vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr vec4 kGemColour{0.62f, 0.92f, 1.0f, 1.0f};
constexpr vec2 kShopSize{1080.0f, 600.0f};
constexpr vec2 kPageSize{1000.0f, 430.0f};
// Three cards with gaps of 30 take 3 * 300 + 2 * 30 = 960 units, which fits the page's width of
// 1000. Wider cards or a fourth one would need a wider page.
constexpr vec2 kCardSize{300.0f, 410.0f};

// A full-screen shade that also keeps presses from reaching what lies below.
void Shade(fw::Engine& e, fw::GameObject& parent) { kit::Picture(kit::Fill(e, parent, "Shade"), "", kDim); }

// A page of the item shop: child 0 the viewport, whose child 0 is the content the menu scrolls back.
fw::GameObject& Page(fw::Engine& e, fw::GameObject& shop, const std::string& name, fw::GameObject*& content) {
  // The page hangs under the shop, not the board, so its offset counts from the middle of the
  // screen. Offsets grow downwards: the page runs from -135 to 295, while the tabs end at -150 and
  // the board at 320, so it sits between the two.
  fw::GameObject& page = kit::Node(e, shop, name, {0.5f, 0.5f}, kPageSize, {0.0f, 80.0f});
  fw::GameObject& viewport = kit::Fill(e, page, "Viewport");
  // Cards go under this object and not under the page itself, or they would stay put when the
  // content is scrolled. It is set before the return, so the caller can use it at once.
  content = &kit::Fill(e, viewport, "Content");
  return page;
}

// One gold pack card; the whole card is the pack's button.
void GoldPackCard(fw::Engine& e, fw::GameObject& content, DinoHome_BuyGoldButtonController& buyer, int index) {
  // `index` picks from both arrays and must be 0, 1 or 2, the range of the loop in BuildItemShop.
  static constexpr std::array<const char*, 3> kTitles{"home.gold1.title", "home.gold2.title", "home.gold3.title"};
  // These are only the figures shown. BuyGoldPack receives the pack's name and no price, so a
  // figure changed here does not change what is charged.
  static constexpr std::array<const char*, 3> kPrices{"40", "70", "100"};
  // Index 0 gives "moreGold_pack1". The same string names the card, tells the label which pack it
  // describes and is the argument of the purchase, so all three stay in step.
  const std::string pack = "moreGold_pack" + std::to_string(index + 1);
  // Centres the row on the middle card: indices 0, 1 and 2 give -330, 0 and 330.
  const float x = (index - 1) * (kCardSize.x + 30.0f);

  fw::GameObject& o = kit::Node(e, content, pack, {0.5f, 0.5f}, kCardSize, {x, 0.0f});
  kit::Picture(o, "panel");
  fw::Button& card = o.AddComponent<fw::Button>();
  KeyedCaption(e, o, "Title", kTitles[index], {0.5f, 0.0f}, {260.0f, 44.0f}, {0.0f, 26.0f}, 30.0f);
  // More coins for the bigger packs.
  for (int c = 0; c <= index; ++c)
    Icon(e, o, "Coin_" + std::to_string(c + 1), "icon_gold", {0.5f, 0.0f}, 104.0f,
         {(c - index * 0.5f) * 54.0f, 80.0f - c * 8.0f});
  // Starts empty and is handed, with the pack's name, to the label component below.
  fw::Text& text = Caption(e, o, "showText", "", {0.5f, 0.0f}, {250.0f, 80.0f}, {0.0f, 196.0f}, 22.0f);
  text.wrap = true;
  auto& label = o.AddComponent<DinoHome_BuyGoldText_Label>();
  label.pack = pack;
  label.showText = text;
  // The price in gems.
  fw::GameObject& price = kit::Node(e, o, "Price", {0.5f, 1.0f}, {170.0f, 58.0f}, {0.0f, -24.0f});
  // The price lies on the card, and the card is the button, so a press on the price has to pass
  // through.
  kit::Picture(price, "button_blue").raycastTarget = false;
  Icon(e, price, "Icon", "icon_gem", {0.0f, 0.5f}, 44.0f, {14.0f, 0.0f});
  Caption(e, price, "Text", kPrices[index], {0.5f, 0.5f}, {90.0f, 44.0f}, {20.0f, 0.0f}, 28.0f, kit::kCream, true);

  fw::Ref<DinoHome_BuyGoldButtonController> target(buyer);
  // The listener outlives this call, so it holds the reference and the pack's name by value.
  // Capturing the locals by reference would leave it pointing at dead variables.
  card.AddListener([target, pack] { target.Call(&DinoHome_BuyGoldButtonController::BuyGoldPack, pack); });
  SparkleOnPress(card, &ParticleController::buttonEffect);
}

// The ultimate-character offer card of the offer page.
void UltimateCard(fw::Engine& e, fw::GameObject& content, DinoHome_GameController& controller, vec2 offset) {
  // The card has three faces built on top of each other: the Buy button, a grey "unlocked" plate
  // in the same place, and a stamp across the middle. The last two start hidden, and the
  // components added here receive them so they can switch between them.
  fw::GameObject& o = kit::Node(e, content, "ultimateCharacter", {0.5f, 0.5f}, kCardSize, offset);
  kit::Picture(o, "panel");
  KeyedCaption(e, o, "Title", "select.name2", {0.5f, 0.0f}, {260.0f, 44.0f}, {0.0f, 26.0f}, 30.0f);
  Icon(e, o, "Icon", "icon_star", {0.5f, 0.0f}, 120.0f, {0.0f, 70.0f});
  fw::Text& about = KeyedCaption(e, o, "Description", "home.ultimate.about", {0.5f, 0.0f}, {270.0f, 80.0f},
                                 {0.0f, 200.0f}, 20.0f);
  about.wrap = true;

  auto& offer = o.AddComponent<DinoHome_BuyGemButtonController>();
  offer.gameController = controller;
  offer.click_sound = ShopSound(e, o, SoundName::Click);
  fw::Button& buy = kit::Keyed(kit::TextButton(e, o, "Buy", {0.5f, 1.0f}, {230.0f, 62.0f}, {0.0f, -24.0f},
                                               "button_green", "", 26.0f),
                               "home.ultimate.unlock");
  Icon(e, buy.gameObject(), "Icon", "icon_video", {0.0f, 0.5f}, 40.0f, {12.0f, 0.0f});
  // Relies on the kit's text button calling its caption "Text", and on Keyed having put a
  // LocalizationText on it. The lines below use both without a check.
  fw::GameObject* caption = buy.gameObject().Find("Text");
  // Right of the video icon.
  caption->GetComponent<fw::UiRect>()->Stretch(0.0f);
  // In the 230 wide button the caption becomes 170 wide with its centre 26 right of the middle, so
  // it runs from 56 to 226. The icon ends at 52, which leaves a gap of 4.
  caption->GetComponent<fw::UiRect>()->anchoredPosition = {26.0f, 0.0f};
  caption->GetComponent<fw::UiRect>()->sizeDelta = {-60.0f, -8.0f};
  // The offer's label writes "SOLD OUT" here once the character is owned.
  caption->GetComponent<LocalizationText>()->yieldToGame = true;
  fw::Ref<DinoHome_BuyGemButtonController> target(offer);
  buy.AddListener([target] { target.Call(&DinoHome_BuyGemButtonController::BuyGemPack, std::string("ultimateCharacter")); });
  SparkleOnPress(buy, &ParticleController::buttonEffect2);

  // Takes exactly the place of the Buy button, with the same anchor, size and offset, so a change
  // to one must be made to the other. It is a label, not a button, and lets presses through.
  fw::GameObject& choose = kit::Node(e, o, "Choose", {0.5f, 1.0f}, {230.0f, 62.0f}, {0.0f, -24.0f});
  kit::Picture(choose, "button_grey").raycastTarget = false;
  KeyedCaption(e, choose, "Text", "home.ultimate.unlocked", {0.5f, 0.5f}, {220.0f, 50.0f}, {}, 22.0f, kit::kCream, true);
  choose.SetActive(false);
  // The offer component needs both objects, since one stands in for the other.
  offer.Buy = buy.gameObject();
  offer.Choose = choose;

  // The stamp across the card once the character is owned. The Buy button is hidden by then, so the stamp's
  // caption is the one the label writes "SOLD OUT" into: the caption the player sees.
  fw::GameObject& stamp = kit::Node(e, o, "SoldOut", {0.5f, 0.5f}, {280.0f, 70.0f}, {0.0f, -20.0f});
  kit::Picture(stamp, "button_red").raycastTarget = false;
  fw::Text& stampText = Caption(e, stamp, "Text", "", {0.5f, 0.5f}, {260.0f, 56.0f}, {}, 32.0f, kit::kCream, true);
  stamp.SetActive(false);
  auto& look = o.AddComponent<DinoHome_ItemShopNonConsume_Label>();
  look.SoldOut = stamp;
  look.buttonShow_text = stampText;
}

// The frame, the gold page and the offer page must be children 0, 1 and 2 of the shop, so nothing
// else may be created directly under it before or between them. The shop starts on the gold page
// with the offer page hidden.
fw::GameObject& BuildItemShop(fw::Engine& e, fw::GameObject& canvas, DinoHome_GameController& controller) {
  // The main menu finds its panels by these names ("mainMenu_ItemShop", "MiniShop").
  fw::GameObject& shop = kit::Fill(e, canvas, "mainMenu_ItemShop");

  // Child 0: the frame (shade, board, title, tabs, close).
  fw::GameObject& frame = kit::Fill(e, shop, "Frame");
  Shade(e, frame);
  fw::GameObject& board = kit::Node(e, frame, "Board", {0.5f, 0.5f}, kShopSize, {0.0f, 20.0f});
  kit::Picture(board, "panel");
  fw::GameObject& header = kit::Node(e, board, "Header", {0.5f, 0.0f}, {480.0f, 96.0f}, {0.0f, -40.0f});
  kit::Picture(header, "panel_header").raycastTarget = false;
  KeyedCaption(e, header, "Title", "home.shop.title", {0.5f, 0.5f}, {440.0f, 70.0f}, {0.0f, -4.0f}, 38.0f, kit::kCream,
               true);
  fw::Button& goldTab = kit::Keyed(kit::TextButton(e, board, "MainMenu_GoldItemShop", {0.5f, 0.0f}, {240.0f, 60.0f},
                                                   {-140.0f, 70.0f}, "button_orange", "", 26.0f),
                                   "home.shop.goldTab");
  // The button's name and the operation happen to be the same string, but only the operation is
  // passed on to the menu. The other tab and the close button work alike.
  CallMenuOnClick(goldTab.gameObject(), controller, "MainMenu_GoldItemShop");
  fw::Button& offerTab = kit::Keyed(kit::TextButton(e, board, "MainMenu_GemItemShop", {0.5f, 0.0f}, {240.0f, 60.0f},
                                                    {140.0f, 70.0f}, "button_blue", "", 26.0f),
                                    "home.shop.offersTab");
  CallMenuOnClick(offerTab.gameObject(), controller, "MainMenu_GemItemShop");
  fw::Button& close = kit::IconButton(e, board, "MainMenu_Close", {1.0f, 0.0f}, 76.0f, {-14.0f, 14.0f}, "icon_close",
                                      "button_red");
  CallMenuOnClick(close.gameObject(), controller, "MainMenu_Close");

  // Child 1: the gold packs.
  fw::GameObject* goldContent = nullptr;
  fw::GameObject& goldPage = Page(e, shop, "GoldPage", goldContent);
  // One purchase component on the page serves all three cards, which tell it apart by pack name.
  auto& buyer = goldPage.AddComponent<DinoHome_BuyGoldButtonController>();
  buyer.gameController = controller;
  buyer.buttonController = controller.buttonController; // when the menu is already built; else looked up later
  buyer.click_sound = ShopSound(e, goldPage, SoundName::Coin);
  // Page has set `goldContent` by now. The bound equals the number of titles and prices in
  // GoldPackCard.
  for (int i = 0; i < 3; ++i) GoldPackCard(e, *goldContent, buyer, i);

  // Child 2: the ultimate character and the two timed packs.
  fw::GameObject* offerContent = nullptr;
  fw::GameObject& offerPage = Page(e, shop, "OfferPage", offerContent);
  // The same 330 that GoldPackCard uses between its cards, written out a second time. Keep both
  // alike so the two pages line up.
  const float step = kCardSize.x + 30.0f;
  UltimateCard(e, *offerContent, controller, {-step, 0.0f});
  BuildExtraPackCard(e, *offerContent, controller, "ExtraPack_1", {0.0f, 0.0f});
  BuildExtraPackCard(e, *offerContent, controller, "ExtraPack_2", {step, 0.0f});
  offerPage.SetActive(false);

  shop.AddComponent<fw::PanelAnimation>();
  // Hidden as the last step, when the frame, both pages and the opening animation are in place.
  shop.SetActive(false);
  return shop;
}

fw::GameObject& BuildMiniShop(fw::Engine& e, fw::GameObject& canvas, DinoHome_GameController& controller,
                              DinoHome_GoldGemBuyEffectController& effects) {
  // Builds the gem panel and also completes `effects`, which belongs to the caller. Until this has
  // run, that component has no balance text, gem mark or flying text from this panel.
  fw::GameObject& mini = kit::Fill(e, canvas, "MiniShop");
  Shade(e, mini);
  fw::GameObject& board = kit::Node(e, mini, "Board", {0.5f, 0.5f}, {600.0f, 430.0f}, {0.0f, 10.0f});
  kit::Picture(board, "panel");
  fw::GameObject& header = kit::Node(e, board, "Header", {0.5f, 0.0f}, {400.0f, 92.0f}, {0.0f, -40.0f});
  kit::Picture(header, "panel_header").raycastTarget = false;
  KeyedCaption(e, header, "Title", "home.gems.title", {0.5f, 0.5f}, {360.0f, 66.0f}, {0.0f, -4.0f}, 36.0f, kit::kCream,
               true);

  // The balance.
  fw::GameObject& row = kit::Node(e, board, "Balance", {0.5f, 0.0f}, {260.0f, 70.0f}, {0.0f, 76.0f});
  kit::Picture(row, "panel_dark").raycastTarget = false;
  fw::GameObject& mark = Icon(e, row, "MiniGem_Mark", "icon_gem", {0.0f, 0.5f}, 76.0f, {-12.0f, 0.0f});
  fw::GameObject& text = kit::Node(e, row, "showMiniGem_text", {0.5f, 0.5f}, {150.0f, 56.0f}, {30.0f, 0.0f});
  // The balance is an animated text added directly rather than through the kit's Label, so its
  // size, colour and outline have to be set by hand here.
  auto& balance = text.AddComponent<fw::AnimatedText>();
  balance.SetText("0");
  balance.fontSize = 36.0f;
  balance.color = kGemColour;
  balance.effect = fw::TextEffect::Outline;
  balance.effectColor = kit::kOutline;
  // Starts just under the balance: the box is 40 high and its lower edge lies 44 below the row's,
  // which leaves a gap of 4.
  fw::GameObject& flying = kit::Node(e, row, "MiniGemText", {0.5f, 1.0f}, {200.0f, 40.0f}, {30.0f, 44.0f});
  kit::Label(e, flying, "+0", 28.0f, kGemColour);
  auto& move = flying.AddComponent<DinoHome_TextRewardMove>();
  move.speed = 120.0f;
  // The "+0" is only a placeholder. The text stays out of sight until something shows the object.
  flying.SetActive(false);

  fw::Text& note = KeyedCaption(e, board, "Message", "home.gems.message", {0.5f, 0.0f}, {520.0f, 100.0f},
                                {0.0f, 166.0f}, 22.0f);
  note.wrap = true;
  fw::Button& close = kit::Keyed(kit::TextButton(e, board, "MainMenu_MiniShop_Close", {0.5f, 1.0f}, {220.0f, 66.0f},
                                                 {0.0f, -30.0f}, "button_orange", "", 26.0f),
                                 "home.gems.close");
  CallMenuOnClick(close.gameObject(), controller, "MainMenu_MiniShop_Close");

  auto& watcher = mini.AddComponent<DinoHome_MiniGemShop_Label>();
  watcher.goldGemBuyEffectController = effects;
  watcher.showMiniGem_text = balance;
  // The watcher and the effects component share one balance text. Calling BuildMiniShop again with
  // the same `effects` would point these three fields at the newer panel.
  effects.showMiniGem_text = balance;
  effects.MiniGem_Mark = mark;
  effects.MiniGemText = flying;

  mini.AddComponent<fw::PanelAnimation>();
  mini.SetActive(false);
  return mini;
}

} // namespace

// For text that is a plain figure or that a component writes later; text that follows the language
// goes through KeyedCaption. It is centred in its box in both cases.
fw::Text& Caption(fw::Engine& e, fw::GameObject& parent, const std::string& name, const std::string& text,
                  glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, float fontSize, glm::vec4 colour, bool outline) {
  return kit::Label(e, kit::Node(e, parent, name, anchor, size, offset), text, fontSize, colour,
                    fw::TextAnchor::MiddleCenter, outline);
}

// Passes an empty text on to Caption, because the key supplies the words. The returned text is the
// label itself, so callers can still change it, for example to turn on wrapping.
fw::Text& KeyedCaption(fw::Engine& e, fw::GameObject& parent, const std::string& name, const std::string& key,
                       glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, float fontSize, glm::vec4 colour,
                       bool outline) {
  return kit::Keyed(Caption(e, parent, name, "", anchor, size, offset, fontSize, colour, outline), key);
}

// Always square, and never in the way of a press: icons are placed on cards and buttons that must
// still react beneath them.
fw::GameObject& Icon(fw::Engine& e, fw::GameObject& parent, const std::string& name, const std::string& sprite,
                     glm::vec2 anchor, float size, glm::vec2 offset) {
  fw::GameObject& o = kit::Node(e, parent, name, anchor, {size, size}, offset);
  kit::Picture(o, sprite).raycastTarget = false;
  return o;
}

// Each call makes an object of its own under `parent`, even for a sound already in use elsewhere,
// so the sound goes when its panel goes. The result is a general component reference, the type the
// click_sound fields take.
fw::Ref<fw::Component> ShopSound(fw::Engine& engine, fw::GameObject& parent, SoundName name) {
  fw::GameObject& o = engine.CreateObject(std::string(SoundNameText(name)) + "_sound", &parent);
  auto& sound = o.AddComponent<DinoHome_Sound>();
  sound.clip = HomeSounds::Of(engine).Clip(name);
  return sound;
}

// Ties a button to an operation of the main menu without needing the menu yet. On a press it goes
// from the controller to its buttonController and calls the operation there by name.
void CallMenuOnClick(fw::GameObject& button, DinoHome_GameController& controller, const std::string& operation) {
  fw::Button* b = button.GetComponent<fw::Button>();
  // An object without a Button is passed over without a report, so the button has to be added
  // before this call.
  if (!b) return;
  fw::Ref<DinoHome_GameController> home(controller);
  b->AddListener([home, operation] {
    // Both links are looked up anew on each press. If the controller is gone or has no menu yet,
    // the press does nothing.
    if (DinoHome_GameController* c = home.get())
      if (fw::Component* menu = c->buttonController.get()) fw::Engine::CallOperation(*menu, operation, {});
  });
}

ShopPanelObjects BuildShopPanels(fw::Engine& engine, fw::GameObject& canvas, DinoHome_GameController& controller,
                                 DinoHome_GoldGemBuyEffectController& effects) {
  ShopPanelObjects out;
  // The buttons look the spawner up only when pressed, so building the panels does not itself
  // depend on this step.
  BuildShopEffects(engine);
  out.itemShop = &BuildItemShop(engine, canvas, controller);
  out.miniShop = &BuildMiniShop(engine, canvas, controller, effects);
  return out;
}

fw::GameObject& BuildUnlockCharacterPanel(fw::Engine& engine, fw::GameObject& parent,
                                          DinoHome_GameController& controller) {
  fw::Engine& e = engine;
  fw::GameObject& panel = kit::Node(e, parent, "解锁恐龙界面", {0.5f, 0.5f}, {420.0f, 200.0f});
  kit::Picture(panel, "panel");
  KeyedCaption(e, panel, "Title", "home.unlock.title", {0.5f, 0.0f}, {380.0f, 44.0f}, {0.0f, 16.0f}, 28.0f);
  KeyedCaption(e, panel, "Description", "home.unlock.about", {0.5f, 0.0f}, {390.0f, 36.0f}, {0.0f, 64.0f}, 19.0f);
  // The row fills the panel and carries the offer, under the same object name as the card in the
  // shop.
  fw::GameObject& row = kit::Fill(e, panel, "ultimateCharacter");
  auto& offer = row.AddComponent<DinoHome_BuyGemButtonController>();
  offer.gameController = controller;
  offer.click_sound = ShopSound(e, row, SoundName::Click);
  fw::Button& buy = kit::Keyed(kit::TextButton(e, row, "Buy", {0.5f, 1.0f}, {230.0f, 60.0f}, {0.0f, -20.0f},
                                               "button_green", "", 26.0f),
                               "home.ultimate.unlock");
  // `Choose` is not set here, unlike on the shop card: this panel has no "unlocked" plate to put
  // in the button's place.
  offer.Buy = buy.gameObject();
  fw::Ref<DinoHome_BuyGemButtonController> target(offer);
  buy.AddListener([target] { target.Call(&DinoHome_BuyGemButtonController::BuyGemPack, std::string("ultimateCharacter")); });
  // Read once, while the panel is being built. For a player who already owns the character the
  // panel is still made and returned, but starts hidden.
  if (StaticStatus_Player::Character_2.isUnlock) panel.SetActive(false);
  return panel;
}

void BuildShopTestScene(fw::Engine& engine) {
  fw::Engine& e = engine;
  // Comes first because the panels built below refer to their pictures by sprite name.
  RegisterGameSprites();
  DinoHome_GameController& controller = e.CreateObject("GameController").AddComponent<DinoHome_GameController>();
  fw::GameObject& canvas = kit::Canvas(e, "Canvas");
  // Built before the shop, so that the controller can already know its menu when BuildItemShop
  // copies that link to the gold page.
  MainMenuParts menu = BuildMainMenu(e, canvas, controller);
  // Has to come before the shop panels, since it supplies the effects component that the gem shop
  // completes.
  TopBarObjects top = BuildTopBar(e, canvas, controller);
  BuildFreeItemOffer(e, canvas, controller);
  BuildShopPanels(e, canvas, controller, *top.effects);
  // Comes last because the menu finds its panels by name, so they must all exist by then.
  ConnectMainMenu(e, *menu.buttons);
}

} // namespace content::home
