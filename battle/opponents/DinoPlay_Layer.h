// Object layers the opponents use besides the terrain's (9).
#pragma once

namespace DinoPlay_Layer {

inline constexpr int Terrain = 9; // the ground: spawn heights are found by rays on this layer only
inline constexpr int Boss = 10;   // the layer named "Boss": a dead boss's remains are moved onto it

} // namespace DinoPlay_Layer
