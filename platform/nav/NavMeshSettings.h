// NavMeshSettings: optional scene settings for the navigation mesh and its crowd. The first active one found
// when the mesh is built is used; without one the defaults of NavMeshDef and NavCrowdDef apply.
#pragma once

#include "platform/core/Component.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"

namespace fw {

class NavMeshSettings : public Behaviour<NavMeshSettings> {
public:
  NavMeshDef mesh;
  NavCrowdDef crowd;
};

} // namespace fw
