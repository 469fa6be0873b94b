// The meshes of one dinosaur: one rigid, faceted, vertex-coloured piece per bone (and a few glowing pieces
// with their own material), made from the species table and the rig layout.
//
// Meshes are shared: every model of the same species and variant draws the same MeshData, built once on first
// use and kept for the program's life.
#pragma once

#include "content/models/DinoRig.h"
#include "content/models/DinoSpecies.h"
#include "platform/render/MeshData.h"
#include "platform/render/RenderFrame.h"

#include <memory>
#include <string>
#include <vector>

namespace content {

struct DinoMeshPart {
  std::string bone{};       // the bone that carries it
  std::string objectName{}; // empty: drawn by the bone itself; else by a child object of that name
  std::shared_ptr<const fw::MeshData> mesh{};
  fw::Material material{};
};

struct DinoMeshSet {
  std::vector<DinoMeshPart> parts{};
  size_t TriangleCount() const;
};

// The colours a model is painted with: the species' own, or the boss variant's darker ones with red accents.
DinoColours DinoPaint(const DinoSpeciesDef& species, bool boss);

// The pieces of `species` (boss variant when `boss`), cached.
const DinoMeshSet& DinoMeshesFor(const DinoSpeciesDef& species, bool boss);

} // namespace content
