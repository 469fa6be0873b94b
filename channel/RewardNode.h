// The receiver of the channel's reports. It lives for the whole run (it survives scene loads); the channel
// sends it the named message "RewardSuccess" when a rewarded video was fully watched.
// While it exists, the Delete key wipes the whole store (a developer key).
#pragma once

#include "platform/core/Component.h"

class RewardNode : public fw::Behaviour<RewardNode> {
public:
  // Creates the receiver object (call once, at start-up).
  static RewardNode& Create(fw::Engine& engine);

  void Start() override;
  void Update() override;

  void RewardSuccess();
  static void DeclareMessages(fw::MessageTableBuilder<RewardNode>& t) {
    t.Add("RewardSuccess", &RewardNode::RewardSuccess);
  }
};
