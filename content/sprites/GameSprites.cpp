/*
 * Gathers the recipes from the Add functions into one table built on first use, then answers by
 * name from it: the list of names, a freshly painted image, or the stretch borders.
 */
#include "content/sprites/GameSprites.h"

#include "content/sprites/SpriteArt.h"
#include "platform/view/SpriteLibrary.h"

namespace {

// Every recipe, in the order the groups are listed (the order GameSpriteNames reports).
const std::vector<sprites::SpriteRecipe>& Recipes() {
  // Built once and const from then on, so the pointers Find returns into it stay valid.
  static const std::vector<sprites::SpriteRecipe> recipes = [] {
    std::vector<sprites::SpriteRecipe> all;
    sprites::AddPanelSprites(all);
    sprites::AddButtonSprites(all);
    sprites::AddBarSprites(all);
    sprites::AddItemIcons(all);
    sprites::AddControlIcons(all);
    sprites::AddBattleIcons(all);
    sprites::AddEffectSprites(all);
    sprites::AddServiceIcons(all);
    return all;
  }();
  return recipes;
}

// Scans in table order, so the first of two equal names would win; null when none matches.
const sprites::SpriteRecipe* Find(std::string_view name) {
  for (const sprites::SpriteRecipe& recipe : Recipes()) {
    if (recipe.name == name) return &recipe;
  }
  return nullptr;
}

} // namespace

const std::vector<std::string>& GameSpriteNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const sprites::SpriteRecipe& recipe : Recipes()) out.push_back(recipe.name);
    return out;
  }();
  return names;
}

fw::ImageRGBA MakeGameSprite(std::string_view name) {
  const sprites::SpriteRecipe* recipe = Find(name);
  return recipe ? recipe->paint() : fw::ImageRGBA{};
}

// All zeros can mean an unknown name or a known sprite without borders, such as icon_gold.
SpriteBorder GameSpriteBorder(std::string_view name) {
  const sprites::SpriteRecipe* recipe = Find(name);
  return recipe ? recipe->border : SpriteBorder{};
}
