// Draws a mesh at its object's transform with a lit material. The mesh stays on the CPU side (shared between
// renderers, usable headless); the view uploads it once, on first draw.
#pragma once

#include "platform/core/Component.h"
#include "platform/render/MeshData.h"
#include "platform/render/RenderFrame.h"

#include <glm/geometric.hpp>
#include <memory>
#include <string>

namespace fw {

class MeshRenderer : public Behaviour<MeshRenderer> {
public:
  std::shared_ptr<const MeshData> mesh;
  Material material;
  // A material several renderers share (a theme colour changed once for all of them): used instead of
  // `material` while set. A template copy shares it too.
  std::shared_ptr<Material> sharedMaterial;
  const Material& drawnMaterial() const { return sharedMaterial ? *sharedMaterial : material; }
  // A sprite of the sprite library laid over the mesh by its texture coordinates, repeating (so a texture
  // offset scrolls it round), when `material.texture` is not set; empty: none. The view makes its texture.
  std::string texture;
  // A lighter model drawn instead of `mesh` (in every pass, so shadows match) while the object stands further
  // than `farDistance` from the main camera: what is small on screen needs fewer triangles. None: always `mesh`.
  std::shared_ptr<const MeshData> farMesh;
  float farDistance = 0.0f;

  // The model to draw with the main camera at `eye` (none: `mesh`).
  const std::shared_ptr<const MeshData>& MeshSeenFrom(const glm::vec3* eye) const {
    if (!farMesh || !eye) return mesh;
    const glm::vec3 d = transform().position() - *eye;
    return glm::dot(d, d) > farDistance * farDistance ? farMesh : mesh;
  }
};

} // namespace fw
