/*
 * Builds the timed offers: cards for the shop's packs, and a gift button with the hidden panel it
 * opens. Each builder lays out the objects first, then hands them with a running time in minutes
 * to a label component (DinoHome_ItemShopExtraPack_Label or DinoHome_FreeItem_Label), and last
 * connects the buttons. The listeners hold Refs to the components, not plain pointers. Both offers
 * lead on into the main menu's operations: a pack's Buy button to the gem panel, the gift's view
 * button to the shop's offer page.
 */
#include "content/home/OfferPanels.h"

#include "content/home/MainMenu.h"

#include "content/home/ShopPanels.h"
#include "content/ui/UiKit.h"
#include "home/DinoHome_FreeItem_Label.h"
#include "home/DinoHome_GameController.h"
#include "home/DinoHome_ItemShopExtraPack_Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/ui/UiRect.h"
#include "state/StaticStatus_Player.h"

namespace content::home {

namespace {

using glm::vec2;
using glm::vec4;
namespace kit = content::ui;

constexpr vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr vec4 kCountdown{0.85f, 0.18f, 0.12f, 1.0f};
constexpr vec2 kCardSize{300.0f, 410.0f};

// What differs between the packs. `gems` is shown on the button as it stands, not looked up as a
// language key, and `icon` is a sprite name. The pointers refer to string literals, so copies of
// the struct stay valid.
struct PackLook {
  const char* title;    // language keys
  const char* contents;
  const char* gems;
  const char* icon;
  float minutes;
};

// A name other than "ExtraPack_2", an unknown one included, gets the first pack's look and its 2 *
// 24 * 60 = 2880 minutes.
PackLook LookOf(const std::string& packName) {
  if (packName == "ExtraPack_2")
    return {"home.pack2.title", "home.pack2.contents", "300", "icon_medal", offers::kExtraPack2Minutes};
  return {"home.pack1.title", "home.pack1.contents", "120", "icon_gift", offers::kExtraPack1Minutes};
}

} // namespace

// `packName` serves three times: it picks the look, names the card object and tells the label
// component which pack it stands for.
fw::GameObject& BuildExtraPackCard(fw::Engine& engine, fw::GameObject& parent, DinoHome_GameController& controller,
                                   const std::string& packName, glm::vec2 offset) {
  fw::Engine& e = engine;
  const PackLook look = LookOf(packName);
  fw::GameObject& card = kit::Node(e, parent, packName, {0.5f, 0.5f}, kCardSize, offset);
  kit::Picture(card, "panel");
  KeyedCaption(e, card, "Title", look.title, {0.5f, 0.0f}, {260.0f, 44.0f}, {0.0f, 26.0f}, 30.0f);

  // The running look: what the pack holds.
  fw::GameObject& normal = kit::Fill(e, card, "Normal");
  Icon(e, normal, "Icon", look.icon, {0.5f, 0.0f}, 110.0f, {0.0f, 70.0f});
  fw::Text& contents = KeyedCaption(e, normal, "Contents", look.contents, {0.5f, 0.0f}, {270.0f, 60.0f},
                                    {0.0f, 190.0f}, 19.0f);
  contents.wrap = true;

  // The countdown stays in view in both looks ("00:00:00" once expired).
  fw::GameObject& clock = kit::Node(e, card, "Countdown", {0.5f, 1.0f}, {250.0f, 40.0f}, {0.0f, -96.0f});
  kit::Picture(clock, "panel_dark", vec4(1.0f, 1.0f, 1.0f, 0.85f)).raycastTarget = false;
  fw::Text& countdown = Caption(e, clock, "countTime_text", "00:00:00", {0.5f, 0.5f}, {230.0f, 36.0f}, {}, 24.0f,
                                kit::kCream, true);

  // The button, priced in gems: the gem panel opens, since gems cannot be had.
  fw::Button& buy = kit::TextButton(e, card, "Buy", {0.5f, 1.0f}, {200.0f, 58.0f}, {0.0f, -24.0f}, "button_blue",
                                    look.gems, 26.0f);
  Icon(e, buy.gameObject(), "Icon", "icon_gem", {0.0f, 0.5f}, 40.0f, {14.0f, 0.0f});
  // Relies on TextButton naming its caption child "Text"; the label component needs that caption
  // as buttonShow_text.
  fw::Text* caption = buy.gameObject().Find("Text")->GetComponent<fw::Text>();

  // The expired look: the card greyed under a stamp.
  fw::GameObject& expired = kit::Fill(e, card, "Expired");
  // Made after the card's other children, so it draws over them. With raycastTarget off the shade
  // lets presses through to Buy, and it is the status check in Buy's listener that keeps an
  // expired pack from opening anything.
  kit::Picture(kit::Fill(e, expired, "Shade"), "", vec4(0.25f, 0.22f, 0.2f, 0.55f)).raycastTarget = false;
  fw::GameObject& stamp = kit::Node(e, expired, "Stamp", {0.5f, 0.5f}, {260.0f, 66.0f}, {0.0f, -30.0f});
  kit::Picture(stamp, "button_grey").raycastTarget = false;
  KeyedCaption(e, stamp, "Text", "home.pack.expired", {0.5f, 0.5f}, {240.0f, 52.0f}, {}, 32.0f, kit::kCream, true);
  expired.SetActive(false);

  auto& label = card.AddComponent<DinoHome_ItemShopExtraPack_Label>();
  label.packName = packName;
  label.Normal = normal;
  label.Expired = expired;
  label.countTime_text = countdown;
  label.buttonShow_text = *caption;
  label.timeExpiredMin = look.minutes;

  // The Refs are resolved again at each press and tested for null, so a press after the card or
  // the controller is gone does nothing.
  fw::Ref<DinoHome_ItemShopExtraPack_Label> pack(label);
  fw::Ref<DinoHome_GameController> home(controller);
  buy.AddListener([pack, home] {
    const DinoHome_ItemShopExtraPack_Label* l = pack.get();
    DinoHome_GameController* c = home.get();
    // The status is read at the moment of the press, not when the card is built, so the same
    // listener serves the running and the expired pack.
    if (!l || !c || l->nowStatus != "Normal") return;
    if (fw::Component* menu = c->buttonController.get()) fw::Engine::CallOperation(*menu, "MainMenu_MiniShop", {});
  });
  return card;
}

fw::GameObject& BuildFreeItemOffer(fw::Engine& engine, fw::GameObject& canvas, DinoHome_GameController& controller) {
  fw::Engine& e = engine;

  // The panel, above the main screen.
  fw::GameObject& panel = kit::Fill(e, canvas, "freeItem");
  kit::Picture(kit::Fill(e, panel, "Shade"), "", kDim);
  fw::GameObject& board = kit::Node(e, panel, "Board", {0.5f, 0.5f}, {560.0f, 440.0f});
  kit::Picture(board, "panel");
  fw::GameObject& header = kit::Node(e, board, "Header", {0.5f, 0.0f}, {420.0f, 92.0f}, {0.0f, -40.0f});
  kit::Picture(header, "panel_header").raycastTarget = false;
  KeyedCaption(e, header, "Title", "home.free.title", {0.5f, 0.5f}, {380.0f, 66.0f}, {0.0f, -4.0f}, 34.0f, kit::kCream,
               true);
  Icon(e, board, "Icon", "icon_gift", {0.5f, 0.0f}, 120.0f, {0.0f, 60.0f});
  fw::Text& about = KeyedCaption(e, board, "Description", "home.free.about", {0.5f, 0.0f}, {500.0f, 70.0f},
                                 {0.0f, 186.0f}, 20.0f);
  about.wrap = true;
  KeyedCaption(e, board, "TimeLeft", "home.free.timeLeft", {0.5f, 1.0f}, {300.0f, 30.0f}, {0.0f, -150.0f}, 18.0f);
  fw::GameObject& clock = kit::Node(e, board, "Countdown", {0.5f, 1.0f}, {250.0f, 46.0f}, {0.0f, -96.0f});
  kit::Picture(clock, "panel_dark", vec4(1.0f, 1.0f, 1.0f, 0.85f)).raycastTarget = false;
  fw::Text& countdown = Caption(e, clock, "countTime_text", "00:00:00", {0.5f, 0.5f}, {230.0f, 40.0f}, {}, 28.0f,
                                kit::kCream, true);
  fw::Button& close = kit::IconButton(e, board, "CloseButton", {1.0f, 0.0f}, 70.0f, {-12.0f, 12.0f}, "icon_close",
                                      "button_red");
  // Straight to the offer it announces: the shop's offer page.
  fw::Button& view = kit::Keyed(kit::TextButton(e, board, "ViewOffer", {0.5f, 1.0f}, {220.0f, 60.0f}, {0.0f, -24.0f},
                                                "button_green", "", 24.0f),
                                "home.free.view");
  panel.AddComponent<fw::PanelAnimation>();
  panel.SetActive(false);

  // The open button on the left of the main screen; it carries the offer's component, which stays active.
  // Top left, above the main menu's column of round buttons and in their style.
  fw::Button& open = kit::IconButton(e, canvas, "OpenFreeItem", {0.0f, 0.0f}, 84.0f, {34.0f, 12.0f}, "icon_gift",
                                     "button_round");
  // Anchored at the button's bottom edge and moved down by 26, so most of the 30 high plate hangs
  // below the round button and only 4 units cover it.
  fw::GameObject& plate = kit::Node(e, open.gameObject(), "Label", {0.5f, 1.0f}, {100.0f, 30.0f}, {0.0f, 26.0f});
  kit::Picture(plate, "panel_dark").raycastTarget = false;
  KeyedCaption(e, plate, "Text", "home.free.open", {0.5f, 0.5f}, {100.0f, 30.0f}, {}, 18.0f, kit::kCream, true);
  // The component receives the panel as a handle because it lives on another object: the panel
  // starts inactive, the open button does not.
  auto& offer = open.gameObject().AddComponent<DinoHome_FreeItem_Label>();
  offer.freeItem = panel;
  offer.countTime_text = countdown;
  offer.timeExpiredMin = offers::kFreeItemMinutes;
  // The sound is placed with the open button for the same reason, apart from the panel that is
  // being closed.
  offer.close_sound = ShopSound(e, open.gameObject(), SoundName::Close);

  fw::Ref<DinoHome_FreeItem_Label> target(offer);
  open.AddListener([target] { target.Call(&DinoHome_FreeItem_Label::OpenFreeItem); });
  close.AddListener([target] { target.Call(&DinoHome_FreeItem_Label::CloseButton); });
  // ViewOffer does two things on a press: this listener closes the gift panel, and CallMenuOnClick
  // below adds the call that opens the shop's offer page. Without this one the gift panel would
  // not be told to close.
  view.AddListener([target] { target.Call(&DinoHome_FreeItem_Label::CloseButton); });
  // Adds the wave motion and the component that holds it still under overlays, as on the main
  // menu's own offer button.
  BobButton(open.gameObject());
  CallMenuOnClick(view.gameObject(), controller, "MainMenu_GemItemShop");
  return open.gameObject();
}

} // namespace content::home
