/*
 * Steps a label's alpha up and down between two bounds.
 */
#include "behaviours/TextWink.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void TextWink::Start() {
  word = gameObject().GetComponent<fw::Text>();
  toggle = -1;
}

void TextWink::Update() {
  fw::Text* label = word.get();
  if (!label) return;
  const float a = label->color.a + speed * static_cast<float>(toggle);
  // At speed 0.25 from alpha 1: 0.75, 0.5, 0.25, 0, then 0.25 again.
  if (a <= 0.0f || a >= 1.0f) toggle = -toggle;
  label->color.a = a;
}
