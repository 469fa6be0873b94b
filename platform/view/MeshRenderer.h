// Draws a mesh at its object's transform with a lit material. The mesh stays on the CPU side (shared between
// renderers, usable headless); the view uploads it once, on first draw.
#pragma once

#include "platform/core/Component.h"
#include "platform/render/MeshData.h"
#include "platform/render/RenderFrame.h"

#include <memory>

namespace fw {

class MeshRenderer : public Behaviour<MeshRenderer> {
public:
  std::shared_ptr<const MeshData> mesh;
  Material material;
};

} // namespace fw
