/*
 * Passes label refreshes on to the ability rows and the level panel, and shows or hides the menu
 * panels. Start records where the shop pages' contents lie, and OpenShopPage puts those positions
 * back whenever a page is opened, so Start has to run before the first opening. The file-local
 * helpers check each reference and each step down the tree, so an absent object skips only its own
 * part of an operation.
 */
#include "home/DinoHome_ButtonController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiRect.h"
#include "state/StaticStatus_Game.h"

void DinoHome_ButtonController::DeclareMessages(fw::MessageTableBuilder<DinoHome_ButtonController>& t) {
  DeclareLabelMessages(t);
  DeclareMenuMessages(t);
}

// --- ability and level labels -----------------------------------------------------------------------------

void DinoHome_ButtonController::DeclareLabelMessages(fw::MessageTableBuilder<DinoHome_ButtonController>& t) {
  t.Add("SetAllAbilityLabel", &DinoHome_ButtonController::SetAllAbilityLabel);
  t.Add("SetExpLabel", &DinoHome_ButtonController::SetExpLabel);
}

void DinoHome_ButtonController::SetAllAbilityLabel() {
  fw::GameObject* group = allAbilityGroup.get();
  if (!group) return;
  // A copy of the list: a row's refresh may show or hide objects, never add rows, but the copy costs little.
  const std::vector<fw::GameObject*> rows = group->children();
  for (fw::GameObject* row : rows) row->SendMessage("SetLabel");
}

void DinoHome_ButtonController::SetExpLabel() {
  if (fw::GameObject* panel = exp_group.get()) panel->SendMessage("SetLabel");
}

// --- menu panels ------------------------------------------------------------------------------------------

namespace {

// The sound is held as a plain Component, so it is reached by operation name rather than by a
// typed call.
void PlayClip(const fw::Ref<fw::Component>& clip) {
  if (fw::Component* sound = clip.get()) fw::Engine::CallOperation(*sound, "Play", {});
}

// Shown panels pop up with their opening animation (a panel without one simply appears).
void ShowPanel(const fw::ObjectRef& panel) {
  if (fw::GameObject* o = panel.get()) {
    // Activation comes first because messages reach only shown objects; sent earlier, the opening
    // animation would not run on a hidden panel.
    o->SetActive(true);
    o->SendMessage("RunAnimationStart");
  }
}

void HidePanel(const fw::ObjectRef& panel) {
  if (fw::GameObject* o = panel.get()) o->SetActive(false);
}

// Child 0 of child 0 of page `page` of the item shop: the content that the page scrolls.
fw::GameObject* PageContent(const fw::ObjectRef& shop, size_t page) {
  // Each step runs only if the one before found an object, so a missing shop, page or child gives
  // null. For page 1 the path is the shop's child 1, then its child 0, then that one's child 0.
  fw::GameObject* o = shop.get();
  if (o) o = o->child(page);
  if (o) o = o->child(0);
  if (o) o = o->child(0);
  return o;
}

// Interface content is placed by its UiRect; the transform's position only matters for other objects.
glm::vec3 ContentPosition(const fw::GameObject& content) {
  // An anchored position has only x and y, so z is filled with 0 here and dropped again in
  // SetContentPosition.
  if (const auto* rect = content.GetComponent<fw::UiRect>()) return {rect->anchoredPosition, 0.0f};
  return content.transform().localPosition();
}

void SetContentPosition(fw::GameObject& content, const glm::vec3& position) {
  if (auto* rect = content.GetComponent<fw::UiRect>())
    rect->anchoredPosition = glm::vec2(position);
  else
    content.transform().SetLocalPosition(position);
}

} // namespace

void DinoHome_ButtonController::DeclareMenuMessages(fw::MessageTableBuilder<DinoHome_ButtonController>& t) {
  t.Add("MainMenu_Upgrade", &DinoHome_ButtonController::MainMenu_Upgrade);
  t.Add("MainMenu_Shop", &DinoHome_ButtonController::MainMenu_Shop);
  t.Add("MainMenu_GoldItemShop", &DinoHome_ButtonController::MainMenu_GoldItemShop);
  t.Add("MainMenu_GemItemShop", &DinoHome_ButtonController::MainMenu_GemItemShop);
  t.Add("MainMenu_Setting", &DinoHome_ButtonController::MainMenu_Setting);
  t.Add("MainMenu_MiniShop", &DinoHome_ButtonController::MainMenu_MiniShop);
  t.Add("MainMenu_MiniShop_Close", &DinoHome_ButtonController::MainMenu_MiniShop_Close);
  t.Add("ShowMiniShop", &DinoHome_ButtonController::ShowMiniShop);
  t.Add("MainMenu_Close", &DinoHome_ButtonController::MainMenu_Close);
}

void DinoHome_ButtonController::Start() {
  // Read at scene start, before the player can scroll; a later reading would store a scrolled
  // offset as the page's start.
  RememberShopPagePositions();
  // A lost battle adds to dieCount before it returns here, so this runs on the fourth, eighth, ... return.
  const int32_t defeats = StaticStatus_Game::dieCount;
  // Zero needs its own test because 0 % 4 is also 0 and would open the panel without any defeat.
  // With 3 defeats nothing happens, with 4 or 8 the panel opens.
  if (defeats != 0 && defeats % 4 == 0) ShowMiniShop();
}

void DinoHome_ButtonController::RememberShopPagePositions() {
  // A page whose content is not found keeps the zero position from its initialiser.
  if (const fw::GameObject* gold = PageContent(mainMenu_ItemShop, 1)) firstPos_GoldItemShop = ContentPosition(*gold);
  if (const fw::GameObject* gem = PageContent(mainMenu_ItemShop, 2)) firstPos_GemItemShop = ContentPosition(*gem);
}

// Shared path of both shop pages: the gold page passes 1 and 2, the other 2 and 1, so showing one
// hides its counterpart. The settings panel is left as it is.
void DinoHome_ButtonController::OpenShopPage(size_t shownPage, size_t hiddenPage, const glm::vec3& contentPosition) {
  HidePanel(mainMenu_Upgrade);
  HidePanel(MiniShop);
  // The scroll position and the page switch are settled before ShowPanel, so a hidden shop comes
  // up already on the right page.
  if (fw::GameObject* content = PageContent(mainMenu_ItemShop, shownPage))
    SetContentPosition(*content, contentPosition);
  if (fw::GameObject* shop = mainMenu_ItemShop.get()) {
    if (fw::GameObject* page = shop->child(shownPage)) page->SetActive(true);
    if (fw::GameObject* page = shop->child(hiddenPage)) page->SetActive(false);
  }
  ShowPanel(mainMenu_ItemShop);
  PlayClip(click_sound);
}

void DinoHome_ButtonController::MainMenu_Upgrade() {
  // Leaves an open item shop or mini shop showing, whereas OpenShopPage hides this panel.
  ShowPanel(mainMenu_Upgrade);
  PlayClip(click_sound);
}

void DinoHome_ButtonController::MainMenu_Shop() {
  MainMenu_GoldItemShop();
  PlayClip(click_sound);
}

void DinoHome_ButtonController::MainMenu_GoldItemShop() { OpenShopPage(1, 2, firstPos_GoldItemShop); }
void DinoHome_ButtonController::MainMenu_GemItemShop() { OpenShopPage(2, 1, firstPos_GemItemShop); }

void DinoHome_ButtonController::MainMenu_Setting() {
  ShowPanel(mainMenu_Setting);
  PlayClip(click_sound);
}

void DinoHome_ButtonController::MainMenu_MiniShop() {
  ShowPanel(MiniShop);
  PlayClip(click_sound);
}

void DinoHome_ButtonController::MainMenu_MiniShop_Close() {
  HidePanel(MiniShop);
  PlayClip(close_sound);
}

// Start calls this rather than MainMenu_MiniShop, so a panel that opens by itself makes no click.
void DinoHome_ButtonController::ShowMiniShop() { ShowPanel(MiniShop); }

void DinoHome_ButtonController::MainMenu_Close() {
  HidePanel(mainMenu_ItemShop);
  HidePanel(mainMenu_Upgrade);
  HidePanel(mainMenu_Setting);
  PlayClip(close_sound);
}
