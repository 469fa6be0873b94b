#include "bot/AutopilotBattle.h"

#include "battle/opponents/DinoPlay_BossStatusController.h"
#include "battle/opponents/DinoPlay_HealingFountainController.h"
#include "battle/opponents/DinoPlay_OpponentController.h"
#include "battle/opponents/DinoPlay_OpponentStatusController.h"
#include "battle/player/DinoPlay_ActionButtonEnergy_Label.h"
#include "battle/player/DinoPlay_AttackButton_Label.h"
#include "battle/player/DinoPlay_CharacterController.h"
#include "battle/player/DinoPlay_CharacterLookAtController.h"
#include "battle/player/DinoPlay_CharacterStatusController.h"
#include "battle/player/DinoPlay_Tag.h"
#include "battle/player/StaticStatus_DinoPlayObject.h"
#include "bot/AutopilotHome.h"
#include "bot/AutopilotPath.h"
#include "bot/AutopilotSteering.h"
#include "platform/automation/ObjectPath.h"
#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/UiSystem.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResultPlayerAbility.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kArrived = 2.0f;          // units from a fountain's centre that count as there
constexpr double kFountainTripSeconds = 30.0; // a trip that takes longer gives the fountain up

// The largest scale of the object's world matrix (its colliders follow it).
float WorldScale(const fw::GameObject& o) {
  const glm::mat4 m = o.transform().WorldMatrix();
  return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// How far the body reaches out from its centre on the ground: its first solid capsule (a lying one reaches
// half its length ahead) or sphere.
float BodyRadius(const fw::GameObject& body) {
  if (const auto* c = body.GetComponentInChildren<fw::CapsuleCollider>(); c && !c->isTrigger)
    return (c->direction == 1 ? c->radius : std::max(c->radius, 0.5f * c->height)) * WorldScale(c->gameObject());
  if (const auto* s = body.GetComponentInChildren<fw::SphereCollider>(); s && !s->isTrigger)
    return s->radius * WorldScale(s->gameObject());
  return 0.5f;
}

bool Near(const std::vector<glm::vec3>& points, const glm::vec3& p) {
  return std::any_of(points.begin(), points.end(),
                     [&](const glm::vec3& q) { return AutopilotSteering::GroundDistance(p, q) < kArrived; });
}

// How many upgrades the gold buys now, cheapest first (each ability once: the next level's price is unknown).
int AffordableUpgrades(const AutopilotHomeFacts& facts) {
  std::vector<double> costs;
  for (const AutopilotAbility& a : facts.abilities)
    if (a.level < a.maxLevel && a.level < facts.playerLevel) costs.push_back(a.costUpgrade);
  std::sort(costs.begin(), costs.end());
  double gold = facts.gold;
  int n = 0;
  for (double c : costs) {
    if (gold < c) break;
    gold -= c;
    ++n;
  }
  return n;
}

} // namespace

AutopilotBattle::AutopilotBattle(AutopilotBattleDef def) : def_(def) {}

void AutopilotBattle::Reset() {
  const AutopilotBattleDef def = def_;
  const int farm = farmUntilLevel;
  *this = AutopilotBattle(def);
  farmUntilLevel = farm;
}

void AutopilotBattle::SetOutcome(Outcome outcome) { outcome_ = outcome; }

std::vector<AutopilotBattle::Foe> AutopilotBattle::Foes(const fw::Engine& engine, const glm::vec3& from) {
  // The opponents are found through their status components (the engine keeps those by type); only a scene
  // without any (practice targets) is searched by tag, which walks the whole tree.
  std::vector<std::pair<fw::GameObject*, std::string_view>> tagged;
  for (DinoPlay_OpponentStatusController* s : engine.FindObjectsOfType<DinoPlay_OpponentStatusController>()) {
    fw::GameObject& o = s->gameObject();
    if (o.tag == DinoPlay_Tag::Enemy || o.tag == DinoPlay_Tag::Boss) tagged.emplace_back(&o, o.tag);
  }
  if (tagged.empty())
    for (std::string_view tag : {DinoPlay_Tag::Enemy, DinoPlay_Tag::Boss})
      for (fw::GameObject* o : engine.FindAllWithTag(tag)) tagged.emplace_back(o, tag);
  std::vector<Foe> foes;
  std::vector<const fw::GameObject*> seen;
  for (auto [object, tag] : tagged) {
    if (object->IsPendingDestroy()) continue;
    // One entry per body: a tagged collider below the opponent's root counts as that opponent.
    const auto* status = object->GetComponentInParent<DinoPlay_OpponentStatusController>();
    fw::GameObject* body = status ? &status->gameObject() : object;
    if (std::find(seen.begin(), seen.end(), body) != seen.end()) continue;
    seen.push_back(body);
    if (status && (status->isDead() || (status->maxHP > 0.0 && status->HP <= 0.0))) continue;
    const auto* controller = body->GetComponent<DinoPlay_OpponentController>();
    if (controller && controller->isDie) continue;

    Foe f;
    f.body = body;
    f.position = body->transform().position();
    f.radius = BodyRadius(*body);
    f.distance = AutopilotSteering::GroundDistance(from, f.position);
    f.boss = tag == DinoPlay_Tag::Boss || dynamic_cast<const DinoPlay_BossStatusController*>(status) != nullptr;
    using State = DinoPlay_OpponentController::StateBot;
    f.fighting = controller && (controller->nowState == State::Attack || controller->nowState == State::Growl);
    if (status) {
      f.level = status->level;
      f.hp = status->HP;
      f.maxHp = status->maxHP;
      f.attack = status->attackDmg;
    }
    foes.push_back(f);
  }
  std::sort(foes.begin(), foes.end(), [](const Foe& a, const Foe& b) { return a.distance < b.distance; });
  return foes;
}

bool AutopilotBattle::BossReady(const Foe& boss, double hp, double attack) const {
  if (boss.maxHp <= 0.0 || attack <= 0.0) return true; // nothing known: try it
  const double timeToKill = boss.hp / (attack / def_.attackSeconds);
  const double timeToDie = boss.attack > 0.0 ? hp / (boss.attack / def_.biteSeconds) : 1e9;
  return timeToKill <= def_.bossMargin * timeToDie;
}

std::vector<AutopilotBattle::Fountain> AutopilotBattle::Fountains(const fw::Engine& engine) {
  std::vector<Fountain> out;
  for (const fw::GameObject* volume : engine.FindAllWithTag(DinoPlay_Tag::Healing)) {
    sawHealingVolume_ = true;
    if (volume->IsPendingDestroy()) continue;
    if (const auto* f = volume->GetComponentInParent<DinoPlay_HealingFountainController>(); f && f->healingTime <= 0.0f)
      continue;
    const glm::vec3 p = volume->transform().position();
    if (!Near(dryFountains_, p)) out.push_back({p, volume});
  }
  if (!sawHealingVolume_) {
    // A scene without tagged volumes: the fountains' markers.
    for (int i = 1; i <= 8; ++i)
      if (const fw::GameObject* spot = engine.Find("FountainSpot_" + std::to_string(i))) {
        const glm::vec3 p = spot->transform().position();
        if (!Near(dryFountains_, p)) out.push_back({p, nullptr});
      }
  }
  return out;
}

bool AutopilotBattle::PanelsClosed(AutopilotHands& hands, double realNow, bool paused) {
  if (!paused && realNow < nextPanelLook_) return true;
  nextPanelLook_ = realNow + 0.25;
  if (realNow - lastPanelPress_ < def_.pressSeconds) return false;
  const std::vector<std::string> buttons = fw::UiSystem::ButtonPaths();
  auto find = [&](std::string_view tail) -> const std::string* {
    for (const std::string& b : buttons)
      if (AutopilotPath::EndsWith(b, tail)) return &b;
    return nullptr;
  };
  auto press = [&](const std::string& path) {
    lastPanelPress_ = realNow;
    return hands.Press(path);
  };
  if (leaving_) {
    if (homePressed_) return false;
    if (const std::string* home = find("Home_Button")) {
      homePressed_ = press(*home);
      return false;
    }
    if (realNow - leaveStarted_ > 3.0) {
      // The menu offers no way Home (or never opened): play on.
      leaving_ = false;
      tripDeclined_ = true;
      if (const std::string* close = find("MenuCloseButton")) press(*close);
      return false;
    }
    return false;
  }
  if (std::string close = AutopilotHome::CloseBlockingPanel(buttons); !close.empty()) {
    press(close);
    return false;
  }
  if (const std::string* close = find("MenuCloseButton"); close && !leaving_) {
    press(*close);
    return false;
  }
  return true;
}

void AutopilotBattle::SetToggle(fw::Engine& engine, AutopilotHands& hands, std::string_view action, bool on,
                                double realNow) {
  double& last = lastToggle_[action == DinoPlay_ActionButtonEnergy_Label::kActionRun ? 0 : 1];
  if (realNow - last < def_.pressSeconds) return;
  for (DinoPlay_ActionButtonEnergy_Label* label : engine.FindObjectsOfType<DinoPlay_ActionButtonEnergy_Label>()) {
    if (label->actionName != action) continue;
    // A locked button ignores presses, and one without energy only flips back.
    if (label->level < label->unlockLevel || label->state == DinoPlay_ActionButtonEnergy_Label::kStateCannotUsing)
      return;
    const bool isOn = label->state == DinoPlay_ActionButtonEnergy_Label::kStateUsing;
    if (isOn == on) return;
    last = realNow;
    hands.Flip(label->gameObject().Path());
    return;
  }
}

bool AutopilotBattle::LeaveForHome(AutopilotHands& hands, double realNow) {
  if (!hands.Press("MenuButton")) return false;
  leaving_ = true;
  leaveStarted_ = realNow;
  lastPanelPress_ = realNow;
  ++homeTrips_;
  return true;
}

void AutopilotBattle::Steer(AutopilotHands& hands, const fw::GameObject& player, const glm::vec3& goal,
                            bool running, double gameNow, bool direct) {
  const fw::Transform& t = player.transform();
  const glm::vec3 position = t.position();
  glm::vec3 direction = AutopilotSteering::HeadingToward(position, t.forward(), goal,
                                                         direct ? 0.0f : def_.turnRadius * (running ? 3.0f : 1.0f));
  if (gameNow < detourUntil_) direction = detour_;

  // No progress while pushing: something that is not an opponent is in the way; go round it.
  if (stuckSince_ < 0.0 || AutopilotSteering::GroundDistance(position, stuckFrom_) > def_.stuckDistance) {
    stuckFrom_ = position;
    stuckSince_ = gameNow;
  } else if (gameNow - stuckSince_ > def_.stuckSeconds) {
    detour_ = AutopilotSteering::TurnRight(direction, detourSide_ * kPi / 2.0f);
    detourSide_ = -detourSide_;
    detourUntil_ = gameNow + def_.detourSeconds;
    stuckSince_ = gameNow;
    stuckFrom_ = position;
    direction = detour_;
  }
  hands.Stick(AutopilotSteering::StickFor(direction));
}

void AutopilotBattle::Think(fw::Engine& engine, AutopilotHands& hands, double realNow) {
  const double gameNow = engine.time().time;
  const bool paused = engine.time().timeScale <= 0.0f;
  if (battleStart_ < 0.0) battleStart_ = gameNow;

  if (!PanelsClosed(hands, realNow, paused)) {
    phase_ = "panel";
    return;
  }
  if (paused) {
    phase_ = "paused";
    return;
  }

  // The end of the battle: the closing sequence plays by itself and returns Home.
  const StaticStatus_Mission::NowMissionRecord& mission = StaticStatus_Mission::NowMission;
  fw::GameObject* player = StaticStatus_DinoPlayObject::player.get();
  if (!player || !player->activeInHierarchy()) player = engine.FindWithTag(DinoPlay_Tag::Player);
  const DinoPlay_CharacterStatusController* status =
      player ? player->GetComponent<DinoPlay_CharacterStatusController>() : nullptr;
  if (mission.isWaitStageClear || mission.isGameEnd) {
    hands.ReleaseStick();
    // Flags left over from the last battle read the same until this battle's spawner clears them. Which
    // end it is shows in the defeat count once the game returns Home (Autopilot reads it then).
    if (running_ && outcome_ == Outcome::None) outcome_ = status && status->nowHP <= 0.0 ? Outcome::Lost : Outcome::Won;
    phase_ = "closing";
    return;
  }
  running_ = true;
  if (!player || leaving_) {
    hands.ReleaseStick();
    phase_ = leaving_ ? "leaving" : "waiting";
    return;
  }

  const glm::vec3 position = player->transform().position();
  const glm::vec3 facing = player->transform().forward();
  const double maxHp = status && status->maxHP > 0.0 ? status->maxHP : 1.0;
  const double hp = status ? status->nowHP : maxHp;
  const double energyFraction = status && status->maxEnergy > 0.0 ? status->nowEnergy / status->maxEnergy : 0.0;
  const double attack = StaticStatus_ResultPlayerAbility::resultAttack;
  // How far ahead a bite reaches: the hit volume appears at the player's "AttackPoint".
  float biteReach = BodyRadius(*player) + def_.attackReach;
  if (const fw::GameObject* point = player->Find("AttackPoint"))
    biteReach = AutopilotSteering::GroundDistance(position, point->transform().position()) + def_.attackReach;
  std::vector<Foe> foes = Foes(engine, position);
  std::erase_if(ignored_, [&](const std::pair<fw::ObjectRef, double>& i) { return !i.first || gameNow >= i.second; });
  if (!ignored_.empty())
    std::erase_if(foes, [&](const Foe& f) {
      return std::any_of(ignored_.begin(), ignored_.end(),
                         [&](const std::pair<fw::ObjectRef, double>& i) { return i.first == f.body->ref(); });
    });

  auto inReach = [&](const Foe& f) { return f.distance <= biteReach + f.radius; };
  auto inFront = [&](const Foe& f) {
    return std::abs(AutopilotSteering::AngleTo(facing, f.position - position)) <= def_.attackDegrees * kPi / 180.0f;
  };
  // Pressing attack turns the dinosaur toward the enemy its look-at range took in first.
  const fw::GameObject* lookFirst = nullptr;
  if (auto* look = player->GetComponentInChildren<DinoPlay_CharacterLookAtController>())
    for (const fw::ObjectRef& r : look->myListEnemy)
      if ((lookFirst = r.get())) break;
  auto faceable = [&](const Foe& f) {
    if (inFront(f)) return true;
    for (const fw::GameObject* o = lookFirst; o; o = o->parent())
      if (o == f.body) return true;
    return false;
  };
  // A press during the button's cool-down is ignored, and one while an action plays restarts the cool-down
  // without biting: press when both are over, as a player watching the button and the dinosaur would.
  const auto* controller = player->GetComponent<DinoPlay_CharacterController>();
  const DinoPlay_AttackButton_Label* attackButton = nullptr;
  // The button stays for the whole battle: look it up again only when it is gone or hidden.
  const fw::GameObject* button = attackButtonObject_.get();
  if (!button || !button->activeInHierarchy()) {
    button = fw::FindActiveObjectByPath(engine, "AttackButton");
    attackButtonObject_ = fw::ObjectRef(button);
  }
  if (button) attackButton = button->GetComponent<DinoPlay_AttackButton_Label>();
  const bool attackReady = (controller || attackButton)
                               ? (!controller || !controller->isCanNotMoveOrAction()) &&
                                     (!attackButton || attackButton->nowCooldownTime <= 0.0f)
                               : gameNow - lastAttack_ >= def_.attackSeconds;
  attackReady_ = attackReady;
  auto tryAttack = [&](const Foe& f) {
    if (!inReach(f) || !faceable(f) || !attackReady || gameNow - lastAttack_ < 0.1) return false;
    if (!hands.Press("AttackButton")) return false;
    lastAttack_ = gameNow;
    stuckSince_ = -1.0;
    ++attacks_;
    return true;
  };

  // --- healing --------------------------------------------------------------------------------------------
  if (!healing_ && status && hp < def_.healBelow * maxHp) {
    const std::vector<Fountain> fountains = Fountains(engine);
    if (!fountains.empty()) {
      healing_ = true;
      ++fountainTrips_;
      healSince_ = gameNow;
      arrivedAt_ = -1.0;
      lastHp_ = hp;
    }
  }
  if (healing_) {
    if (hp >= def_.healedAbove * maxHp) {
      healing_ = false;
    } else {
      const std::vector<Fountain> fountains = Fountains(engine);
      const Fountain* best = nullptr;
      for (const Fountain& f : fountains)
        if (!best || AutopilotSteering::GroundDistance(position, f.position) <
                         AutopilotSteering::GroundDistance(position, best->position))
          best = &f;
      if (!best) {
        healing_ = false;
      } else {
        healGoal_ = best->position;
        const float distance = AutopilotSteering::GroundDistance(position, healGoal_);
        if (hp > lastHp_ + 1e-6) {
          healSince_ = gameNow;
          lastHp_ = hp;
        }
        if (distance < kArrived && arrivedAt_ < 0.0) arrivedAt_ = gameNow;
        const bool standingIn = status->isRecoveryHP;
        const bool dry = (standingIn && gameNow - healSince_ > def_.dryFountainSeconds) ||
                         (!standingIn && arrivedAt_ >= 0.0 && gameNow - arrivedAt_ > def_.dryFountainSeconds) ||
                         (!standingIn && gameNow - healSince_ > kFountainTripSeconds);
        if (dry) {
          dryFountains_.push_back(healGoal_);
          healing_ = false;
        } else {
          phase_ = "healing";
          targetName_ = best->volume ? best->volume->name : "FountainSpot";
          targetDistance_ = distance;
          if (standingIn) {
            hands.ReleaseStick();
            stuckSince_ = -1.0;
            SetToggle(engine, hands, DinoPlay_ActionButtonEnergy_Label::kActionRun, false, realNow);
          } else {
            const bool run = distance > def_.runUntil && energyFraction > 0.15;
            SetToggle(engine, hands, DinoPlay_ActionButtonEnergy_Label::kActionRun, run, realNow);
            Steer(hands, *player, healGoal_, run, gameNow);
          }
          // Whatever followed it in gets bitten back.
          if (!foes.empty()) tryAttack(foes.front());
          return;
        }
      }
    }
  }

  // --- leaving for Home -----------------------------------------------------------------------------------
  const Foe* boss = nullptr;
  const Foe* enemy = nullptr;
  int nearEnemies = 0;
  for (const Foe& f : foes) {
    if (f.boss) {
      if (!boss) boss = &f;
    } else {
      if (!enemy) enemy = &f;
      if (f.distance < def_.nearRadius) ++nearEnemies;
    }
  }
  const int playerLevel = StaticStatus_Player::NowPlayer.nowLevel;
  const bool farming = farmUntilLevel > 0;
  const bool farmDone = farming && playerLevel >= farmUntilLevel;
  const bool bossReady = !boss || BossReady(*boss, hp, attack);
  const bool safe = foes.empty() || foes.front().distance > def_.safeRadius;
  if (def_.homeTrips && !tripDeclined_ && safe && hp >= 0.5 * maxHp && gameNow >= nextTripLook_) {
    nextTripLook_ = gameNow + 2.0;
    const int affordable = gameNow - battleStart_ >= def_.homeTripAfter ? AffordableUpgrades(AutopilotHome::ReadFacts()) : 0;
    const bool upgradesWaiting = affordable >= 3 || (affordable >= 2 && !bossReady);
    if ((farmDone || upgradesWaiting) && LeaveForHome(hands, realNow)) {
      hands.ReleaseStick();
      phase_ = "leaving";
      return;
    }
  }

  // --- the target -------------------------------------------------------------------------------------------
  const Foe* target = enemy;
  if (boss) {
    const bool engaged = bossReady && boss->distance < 6.0f && (!enemy || boss->distance <= enemy->distance);
    const bool wanted = farming ? farmDone
                                : (nearEnemies <= def_.thinWave && bossReady) ||
                                      gameNow - battleStart_ >= def_.farmSeconds;
    if (!enemy || engaged || wanted) target = boss;
  }
  // A boss too strong for the player that has taken up the chase: run until it gives up (it does once the
  // player is out of its sight range).
  if (boss && target != boss && !bossReady && boss->fighting && boss->distance < def_.fleeWithin) {
    const glm::vec3 away = position + (position - boss->position) * 4.0f;
    SetToggle(engine, hands, DinoPlay_ActionButtonEnergy_Label::kActionRun, true, realNow);
    phase_ = "fleeing";
    targetName_ = boss->body->name;
    targetDistance_ = boss->distance;
    if (!foes.empty()) tryAttack(foes.front());
    Steer(hands, *player, away, true, gameNow);
    return;
  }
  if (!target) {
    hands.ReleaseStick();
    SetToggle(engine, hands, DinoPlay_ActionButtonEnergy_Label::kActionRun, false, realNow);
    phase_ = "searching";
    targetName_.clear();
    stuckSince_ = -1.0;
    return;
  }
  // A target that has held the autopilot for long without a single bite is let go for a while: whatever keeps
  // them apart (a slope, a rock, a body in the way), another target is better than standing there.
  if (target->body->ref() != targetBody_) {
    targetBody_ = target->body->ref();
    targetSince_ = gameNow;
    attacksAtTarget_ = attacks_;
  } else if (attacks_ != attacksAtTarget_) {
    targetSince_ = gameNow;
    attacksAtTarget_ = attacks_;
  } else if (gameNow - targetSince_ > def_.giveUpSeconds) {
    ignored_.push_back({targetBody_, gameNow + def_.giveUpSeconds});
    targetBody_ = fw::ObjectRef();
  }
  phase_ = target->boss ? "boss" : "fighting";
  targetName_ = target->body->name;
  targetDistance_ = target->distance;
  targetBearing_ = AutopilotSteering::AngleTo(facing, target->position - position) * 180.0f / kPi;

  // --- presses ----------------------------------------------------------------------------------------------
  const bool running = StaticStatus_Player::NowPlayer.isRunning;
  const bool wantRun = target->distance > def_.runFrom ? energyFraction >= def_.runEnergy
                                                       : running && target->distance > def_.runUntil;
  SetToggle(engine, hands, DinoPlay_ActionButtonEnergy_Label::kActionRun, wantRun, realNow);
  const bool wantSkill = target->distance < 12.0f && (target->boss || energyFraction >= def_.skillEnergy);
  SetToggle(engine, hands, DinoPlay_ActionButtonEnergy_Label::kActionSkill, wantSkill, realNow);

  // Bite what is within reach and in front, or what the attack will turn to, the target first.
  bool bit = tryAttack(*target);
  for (const Foe& f : foes)
    if (!bit && &f != target) bit = tryAttack(f);

  const bool anyInReach = std::any_of(foes.begin(), foes.end(), inReach);
  if (!target->fighting && !anyInReach && target->distance >= def_.growlFrom && target->distance <= def_.growlTo &&
      gameNow - lastGrowl_ >= def_.growlSeconds && hands.Press("GrowlButton")) {
    lastGrowl_ = gameNow;
    stuckSince_ = -1.0;
    ++growls_;
  }

  // Standing at it, or letting it come: an opponent that chases the player walks into the bite, while
  // chasing it back at close range only circles it.
  bool waitForIt = target->fighting && target->distance < def_.waitWithin && faceable(*target);
  if (!waitForIt) waitingSince_ = -1.0;
  else if (waitingSince_ < 0.0) waitingSince_ = gameNow;
  else if (gameNow - waitingSince_ > def_.waitSeconds) waitForIt = false; // it does not come: go to it
  if ((inReach(*target) && faceable(*target)) || waitForIt) {
    hands.ReleaseStick();
    stuckSince_ = -1.0;
    return;
  }
  // Within reach but not yet faced: straight at it, so the dinosaur turns (its body stops it from walking on).
  Steer(hands, *player, target->position, running, gameNow, inReach(*target));
}
