#include "channel/RewardNode.h"

#include "channel/Constant.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"

RewardNode& RewardNode::Create(fw::Engine& engine) {
  fw::GameObject& node = engine.CreateObject("RewardNode");
  // Made before the first scene: it must already count as a survivor when that scene (or the notice scene's
  // hand-over, before any frame) replaces the objects around it.
  node.DontDestroyOnLoad();
  return node.AddComponent<RewardNode>();
}

// Done here, not in Create, so a node added another way survives loads too.
void RewardNode::Start() { gameObject().DontDestroyOnLoad(); }

void RewardNode::Update() {
  if (fw::Input::GetKeyDown("Delete")) {
    fw::Store().DeleteAll();
    fw::DebugLog("Delete: every stored key was erased");
  }
}

void RewardNode::RewardSuccess() { Constant::OnRewardSuccess(); }
