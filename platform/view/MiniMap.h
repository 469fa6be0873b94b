// The mini-map: a small map widget in a corner that shows a marker for every MiniMapMarker of the scene,
// placed by its position relative to the map's centre object (north, world +Z, is up).
//
// MiniMap sits on an interface widget (an object with a UiRect under a canvas); it keeps one child widget per
// marker and moves them each frame. A marker can be removed (its widget goes at once) and its circle hidden.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <vector>

namespace fw {

class Image;
class UiRect;

class MiniMapMarker : public Behaviour<MiniMapMarker> {
public:
  glm::vec4 colour{1.0f};
  std::string sprite = "disc";
  float size = 14.0f;            // reference pixels
  int order = 0;                 // higher draws above lower
  bool showCircle = false;       // an area drawn around the marker (a fountain's reach)
  float circleRadius = 5.0f;     // world units
  glm::vec4 circleColour{0.4f, 0.8f, 1.0f, 0.35f};

  // Takes the marker off the map now.
  void Remove() { removed_ = true; }
  void HideCircle() { showCircle = false; }
  bool removed() const { return removed_; }

private:
  bool removed_ = false;
};

class MiniMap : public Behaviour<MiniMap> {
public:
  ObjectRef centre;               // usually the player; without one, the map's world origin
  float worldRadius = 60.0f;      // world units from the centre to the map's edge
  bool clampToEdge = true;        // markers beyond the edge sit on it

  void LateUpdate() override;
  void OnDestroy() override;

private:
  struct Shown {
    ObjectRef widget;
    ObjectRef circle;
    // Their parts, kept rather than looked up on every update.
    Ref<UiRect> widgetRect, circleRect;
    Ref<Image> widgetImage, circleImage;
    uint64_t pass = 0; // the last update that saw its marker
  };
  std::map<uint64_t, Shown> shown_;
  uint64_t pass_ = 0;
  std::vector<MiniMapMarker*> markers_; // scratch of one update, kept for its storage
};

} // namespace fw
