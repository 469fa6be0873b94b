// The pet game's art, painted in code at first use: the pet's fifteen forms ("pet_form_0" … "pet_form_14"),
// the twelve farm foods ("pet_food_0" … "pet_food_11"), the two backgrounds ("pet_bg_home", "pet_bg_farm"),
// and its effect sprites ("pet_ring", "pet_splat", "pet_glow"). Every creature is drawn facing left.
#pragma once
#include <string>

void RegisterPetSprites();
std::string PetFormSprite(int form);
std::string PetFoodSprite(int level);
