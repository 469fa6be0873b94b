// The player's hit volumes: which one an attack makes, where, for how long, and that a target touched by
// one sees its tag.
#include "BattleFixture.h"

#include "battle/player/DinoPlay_EnemyController_Test.h"
#include "battle/player/DinoPlay_Tag.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace battle_test {
namespace {

using Attack = DinoPlay_CharacterAttackController;

// A player with an attack point and one template per kind of volume, in a world with physics so
// that volumes can touch targets.
class HitVolumes : public BattleTest {
protected:
  HitVolumes() {
    fw::GameObject& player = engine.CreateObject("Player");
    // Away from the origin so that local and world positions differ: the attack point at local (0,
    // 1, 2) lies at (10, 1, 2) in the world.
    player.transform().SetPosition({10.0f, 0.0f, 0.0f});
    attack = &player.AddComponent<Attack>();
    fw::GameObject& point = engine.CreateObject("attackPoint", &player);
    point.transform().SetLocalPosition({0.0f, 1.0f, 2.0f});
    attack->attackPoint = point;
    attack->normalBullet = Attack::CreateHitVolumeTemplate(engine, {.name = "NormalBullet", .tag = "NormalBullet"});
    attack->skillBullet = Attack::CreateHitVolumeTemplate(engine, {.name = "SkillBullet", .tag = "SkillBullet"});
    // Only the growl gives a size here; the other two templates keep the default one.
    attack->growlBullet = Attack::CreateHitVolumeTemplate(
        engine, {.name = "GrowlBullet", .tag = "GrowlBullet", .size = glm::vec3(10.0f)});
    // Starts the attack component, so that calls through the static access point reach it.
    Step();
  }
  // The physics world is a member of this class and is destroyed before the engine of the base
  // class. Shutting the engine down first lets the scene's objects go while the physics world
  // still exists.
  ~HitVolumes() override { engine.Shutdown(); }

  std::vector<fw::GameObject*> WithTag(std::string_view tag) { return engine.FindAllWithTag(tag); }

  fw::PhysicsWorld physics{engine};
  Attack* attack = nullptr;
};

TEST_F(HitVolumes, AttackMakesTheNormalOrSkillVolumeAtTheAttackPointForThreeTenthsOfASecond) {
  struct Case {
    bool usingSkill;
    std::string_view made;
    std::string_view notMade;
  };
  // The cases share one scene. The second can expect no normal volume only because the first case
  // waits until its own has expired.
  const Case cases[] = {{false, DinoPlay_Tag::NormalBullet, DinoPlay_Tag::SkillBullet},
                        {true, DinoPlay_Tag::SkillBullet, DinoPlay_Tag::NormalBullet}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.made);
    // The flag is read when the attack happens, so setting it just before the call decides which
    // template is used.
    StaticStatus_Player::NowPlayer.isUsingSkill = c.usingSkill;
    StaticDinoPlay_CharacterAttackController::Attack(); // as the attack clip's hit calls it
    ASSERT_EQ(WithTag(c.made).size(), 1u);
    EXPECT_TRUE(WithTag(c.notMade).empty());
    fw::GameObject* volume = WithTag(c.made)[0];
    EXPECT_EQ(volume->parent(), nullptr) << "placed once, it does not follow the player";
    EXPECT_NEAR(glm::distance(volume->transform().position(), glm::vec3(10.0f, 1.0f, 2.0f)), 0.0f, 1e-5f);
    // A step is 0.02 s, so the two checks at 14 and 16 steps lie one step on either side of the
    // 0.3 s lifetime and do not depend on rounding at the limit.
    Step(14); // 0.28 s
    EXPECT_EQ(WithTag(c.made).size(), 1u);
    Step(2);  // 0.32 s
    EXPECT_TRUE(WithTag(c.made).empty());
  }
}

TEST_F(HitVolumes, GrowlVolumeAppearsAroundThePlayer) {
  StaticDinoPlay_CharacterAttackController::Growl();
  ASSERT_EQ(WithTag(DinoPlay_Tag::GrowlBullet).size(), 1u);
  // The growl is centred on the player's own position and ignores the attack point, hence no (0,
  // 1, 2) offset.
  EXPECT_EQ(WithTag(DinoPlay_Tag::GrowlBullet)[0]->transform().position(), glm::vec3(10.0f, 0.0f, 0.0f));
  Step(16);
  EXPECT_TRUE(WithTag(DinoPlay_Tag::GrowlBullet).empty());
}

TEST_F(HitVolumes, WithoutTemplateOrAttackPointNothingIsMade) {
  // The normal template is still set, so the missing point alone has to stop the attack. The growl
  // needs no point and is stopped by its missing template.
  attack->attackPoint = nullptr;
  attack->Attack();
  attack->growlBullet = nullptr;
  attack->Growl();
  EXPECT_TRUE(WithTag(DinoPlay_Tag::NormalBullet).empty());
  EXPECT_TRUE(WithTag(DinoPlay_Tag::GrowlBullet).empty());
}

TEST_F(HitVolumes, PracticeTargetsShowTheHitOfEachVolumeThatTouchesThem) {
  auto target = [&](const char* name, glm::vec3 at) -> DinoPlay_EnemyController_Test& {
    fw::GameObject& o = engine.CreateObject(name);
    o.tag = std::string(DinoPlay_Tag::Enemy);
    o.transform().SetPosition(at);
    o.AddComponent<fw::BoxCollider>();
    auto& t = o.AddComponent<DinoPlay_EnemyController_Test>();
    // Each target gets its own pair of templates. The counts below look for copies by the
    // template's name and rely on SceneObjects leaving the templates themselves out.
    fw::GameObject& normal = engine.CreateTemplate("normal_effect");
    fw::GameObject& skill = engine.CreateTemplate("skill_effect");
    t.normal_effect = normal;
    t.skill_effect = skill;
    return t;
  };
  // Two targets in front of the jaws, one far away.
  target("Near", {10.5f, 1.0f, 2.0f});
  target("Beside", {9.5f, 1.0f, 2.0f});
  // 28 units beyond the attack point, so a third effect would mean that targets are hit without
  // being touched.
  target("Far", {10.0f, 1.0f, 30.0f});
  Step();
  attack->Attack();
  Step();
  std::vector<fw::GameObject*> effects;
  for (fw::GameObject* o : engine.SceneObjects())
    if (o->name == "normal_effect") effects.push_back(o);
  ASSERT_EQ(effects.size(), 2u) << "one volume hits every target it touches";
  // The near targets stand 0.5 to either side of the attack point, so an effect shown at its
  // target is less than 1 away.
  for (fw::GameObject* e : effects) EXPECT_LT(glm::distance(e->transform().position(), glm::vec3(10, 1, 2)), 1.0f);

  StaticStatus_Player::NowPlayer.isUsingSkill = true;
  // 20 steps are 0.4 s, longer than the 0.3 s lifetime, so only the skill volume can cause the
  // effects counted next.
  Step(20); // the first volume is gone
  attack->Attack();
  Step();
  int skillEffects = 0;
  for (fw::GameObject* o : engine.SceneObjects())
    if (o->name == "skill_effect") ++skillEffects;
  EXPECT_EQ(skillEffects, 2);
  // 52 steps are 1.04 s, just past the lifetime of the effects.
  Step(52); // each effect lasts 1 s
  for (fw::GameObject* o : engine.SceneObjects()) EXPECT_NE(o->name, "skill_effect");
}

} // namespace
} // namespace battle_test
