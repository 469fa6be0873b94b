/*
 * Assembles the opponents' side of a battle scene from its named markers and the current mission.
 * BuildBattleOpponents translates the scene's parts into screen references, lets
 * BuildOpponentSystems create everything, then gives the closing sequences a way to play their
 * jingle on the scene's music source. Inside BuildOpponentSystems the effect templates come first,
 * because both the opponent templates and the closing sequences are built from them. Points and
 * player are shared through the static fields of StaticStatus_DinoPlayObject.
 */
#include "content/battle/BattleOpponents.h"

#include "battle/opponents/DinoPlay_SpawnEnemyAndBossController.h"
#include "battle/opponents/DinoPlay_SpecialEffectController.h"
#include "battle/player/DinoPlay_Tag.h"
#include "battle/player/StaticStatus_DinoPlayObject.h"
#include "channel/Powerful.h"
#include "content/battle/ClosingSequences.h"
#include "content/battle/HealingFountain.h"
#include "content/battle/MissionDetailPanel.h"
#include "content/battle/OpponentTemplates.h"
#include "content/scenes/BattleScene.h"
#include "home/DinoHome_BackgroundMusic.h"
#include "platform/audio/Audio.h"
#include "content/terrain/IslandScenery.h"
#include "platform/core/Engine.h"
#include "state/StaticStatus_Mission.h"

#include <algorithm>
#include <string>
#include <vector>

namespace content::battle {

namespace {

// Positions of the markers prefix1, prefix2, ... (stopping at the first missing number).
std::vector<glm::vec3> MarkerPositions(const fw::Engine& e, const std::string& prefix) {
  std::vector<glm::vec3> points;
  // Numbering must start at 1 without gaps: with markers 1, 2 and 4 in the scene, only the first
  // two are returned.
  for (int i = 1;; ++i) {
    const fw::GameObject* marker = e.Find(prefix + std::to_string(i));
    if (!marker) break;
    points.push_back(marker->transform().position());
  }
  return points;
}

// Appends names not yet in the list, keeping first-seen order: A, B, A adds A and B. A null list
// adds nothing.
void AddNames(const NameList& names, std::vector<std::string>* into) {
  if (!names) return;
  for (const std::string& n : *names)
    if (std::find(into->begin(), into->end(), n) == into->end()) into->push_back(n);
}

} // namespace

OpponentSystems BuildOpponentSystems(fw::Engine& e, const BattleScreenParts& screen) {
  OpponentSystems systems;

  // The wander points and the player, as the object-assignment step publishes them; filled here too, so the
  // opponents have them whichever runs first.
  if (std::vector<glm::vec3> points = MarkerPositions(e, kMovePointPrefix); !points.empty())
    StaticStatus_DinoPlayObject::normalMovePoints = std::move(points);
  // An empty search leaves the published list as it was, instead of wiping points that another
  // step supplied.
  if (std::vector<glm::vec3> points = MarkerPositions(e, kBossMovePointPrefix); !points.empty())
    StaticStatus_DinoPlayObject::bossMovePoints = std::move(points);
  if (!StaticStatus_DinoPlayObject::player)
    if (fw::GameObject* player = e.FindWithTag(DinoPlay_Tag::Player)) StaticStatus_DinoPlayObject::player = player;

  // Templates of the current mission's opponents, hidden in the scene (they go with it).
  fw::GameObject& holder = e.CreateObject("OpponentTemplates");
  // Switched off before any template is built into it.
  holder.SetActive(false);
  const OpponentEffectTemplates effects = BuildOpponentEffectTemplates(e, holder);
  // Repeats are dropped within each list, but not between them: a name listed as both enemy and
  // boss gets two templates.
  std::vector<std::string> enemies, bosses;
  AddNames(StaticStatus_Mission::NowMission.enemyName, &enemies);
  AddNames(StaticStatus_Mission::NowMission.bossName, &bosses);

  fw::GameObject& spawnerObject = e.CreateObject("SpawnEnemyAndBossController");
  DinoPlay_SpawnEnemyAndBossController& spawner = spawnerObject.AddComponent<DinoPlay_SpawnEnemyAndBossController>();
  for (const std::string& name : enemies) spawner.enemyList.push_back(BuildOpponentTemplate(e, name, holder, effects));
  for (const std::string& name : bosses) spawner.bossList.push_back(BuildOpponentTemplate(e, name, holder, effects));
  systems.spawner = &spawner;

  // Markers come back in number order from 1, so HealingFountain_2 stands at the second fountain
  // spot.
  int fountain = 1;
  for (const glm::vec3& spot : MarkerPositions(e, kFountainSpotPrefix))
    BuildHealingFountain(e, "HealingFountain_" + std::to_string(fountain++), spot);

  systems.missionDetail = &BuildMissionDetailPanel(e);

  DinoPlay_SpecialEffectController& sequences = BuildClosingSequences(e, effects);
  sequences.camera_Main = screen.camera_Main;
  sequences.camera_UI = screen.camera_UI;
  sequences.canvas_UI = screen.canvas_UI;
  sequences.miniMap_UI = screen.miniMap_UI;
  systems.specialEffects = &sequences;

  // A new Powerful is created only when both the type search and the walk over the scene's objects
  // find none, so an existing one is not doubled.
  if (!e.FindObjectOfType<Powerful>()) {
    bool found = false;
    for (const fw::GameObject* o : e.SceneObjects())
      if (o->GetComponent<Powerful>()) found = true;
    if (!found) e.CreateObject("Powerful").AddComponent<Powerful>();
  }
  return systems;
}

void BuildBattleOpponents(fw::Engine& e, const BattleSceneParts& parts) {
  // camera_UI stays empty here; the other three references come from the scene's parts.
  BattleScreenParts screen;
  screen.camera_Main = parts.mainCamera;
  screen.canvas_UI = parts.canvas;
  screen.miniMap_UI = parts.miniMapCanvas;
  const OpponentSystems systems = BuildOpponentSystems(e, screen);
  // The scene's music plays the closing jingle, so the music switch silences it too.
  const fw::ObjectRef music = parts.bgSound;
  // The reference is captured by value and resolved when the jingle is due, not now, since this
  // function has long returned by then. The result tells the caller whether the jingle was
  // started.
  systems.specialEffects->playOnMusic = [music](fw::ClipId jingle) {
    const fw::GameObject* o = music.get();
    const DinoHome_BackgroundMusic* bg = o ? o->GetComponent<DinoHome_BackgroundMusic>() : nullptr;
    fw::Audio& audio = fw::GlobalAudio();
    // Checked before anything is changed: with no music component or no live source, the callback
    // returns false and leaves the audio alone.
    if (!bg || !audio.HasSource(bg->source())) return false;
    audio.SetClip(bg->source(), jingle);
    audio.SetVolume(bg->source(), 1.0f);
    // The source was carrying the scene's music, so looping is turned off to make the jingle play
    // once.
    audio.SetLoop(bg->source(), false);
    audio.Play(bg->source());
    return true;
  };
}

} // namespace content::battle
