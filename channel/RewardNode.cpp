/*
 * Passes the channel's report on to Constant, which holds the pending callback, and polls the
 * Delete key each frame.
 */
#include "channel/RewardNode.h"

#include "channel/Constant.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"

RewardNode& RewardNode::Create(fw::Engine& engine) {
  return engine.CreateObject("RewardNode").AddComponent<RewardNode>();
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
