/*
 * Moves its object along its own up direction until the removal scheduled in Start.
 */
#include "petgame/MTFood_DNAScore.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

void MTFood_DNAScore::Start() { fw::Engine::Current().Destroy(gameObject(), lifetime); }

void MTFood_DNAScore::Update() { transform().Translate(transform().up() * speed * fw::Time::deltaTime()); }
