/*
 * Holds the proportions, features, colours and timings of every dinosaur in one table, and finds
 * entries in it by character index or by name. The table is built on first use and stays unchanged
 * afterwards, so the references and pointers handed out remain valid while the program runs. The
 * rig layout and the model builder read these numbers, which are in rig units before `size` is
 * applied. Entry order matters, because the character lookup goes by position while the name
 * lookup searches.
 */
#include "content/models/DinoSpecies.h"

namespace content {

namespace {

// Maps 0–255 channels to 0–1 with full opacity, so 196 becomes about 0.77. The divisor must stay a
// float, or integer division would turn every value below 255 into 0.
glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Each block starts from a fresh definition, so a field it doesn't set keeps the struct's default
// rather than the previous species' value. The two player characters must stay first and in this
// order, since PlayerCharacterSpecies picks them by index; new species belong after them.
std::vector<DinoSpeciesDef> MakeTable() {
  std::vector<DinoSpeciesDef> t;

  { // The starting character: a lean, long-legged hunter with brow horns and dark stripes.
    DinoSpeciesDef d;
    d.name = kPlayerAllosaurus;
    d.player = true;
    d.size = 1.0f;
    // Standing height of the leg, not the sum of its segments. The rig keeps a tenth for the foot
    // (0.115) and divides the rest by the reach of the bent leg: 1.035 / 1.714 gives about 0.604
    // for each of the two long segments.
    d.legLength = 1.15f;
    d.bodyLength = 1.7f;
    d.bodyWidth = 0.5f;
    d.bodyHeight = 0.62f;
    d.neckLength = 0.5f;
    d.headLength = 0.85f;
    d.headWidth = 0.32f;
    d.headHeight = 0.38f;
    d.tailLength = 2.3f;
    d.armLength = 0.5f;
    d.features.crest = DinoCrest::BrowHorns;
    d.features.stripes = true;
    // The four colours are matched by position, so swapping two still compiles but repaints the
    // model.
    d.colours = {Rgb(196, 140, 74), Rgb(238, 222, 180), Rgb(120, 52, 36), Rgb(236, 228, 205)};
    d.walkSpeed = 3.5f;
    d.runSpeed = 10.0f;
    d.gaitSeconds = 1.0f;
    d.attackHitTime = 0.4f;
    t.push_back(d);
  }
  { // The second character: bigger, horned and winged; it takes to the air when it runs.
    DinoSpeciesDef d;
    d.name = kPlayerMountainDragon;
    d.player = true;
    d.size = 1.2f;
    d.legLength = 1.05f;
    d.legThickness = 0.26f;
    d.bodyLength = 1.8f;
    d.bodyWidth = 0.62f;
    d.bodyHeight = 0.72f;
    d.neckLength = 0.7f;
    d.neckPitch = 35.0f;
    d.headLength = 0.8f;
    d.headWidth = 0.36f;
    d.headHeight = 0.38f;
    d.tailLength = 2.4f;
    d.armLength = 0.45f;
    // Adds four bones to the chest, an inner wing and a tip on each side. The span is fixed at 2.3
    // rig units, split 1.035 and 1.265, so only `size` changes how wide the wings reach.
    d.features.wings = true;
    d.features.crest = DinoCrest::DragonHorns;
    // Besides the plates, this raises the HeadTop margin from 0.1 to 0.3 rig units.
    d.features.backPlates = true;
    d.colours = {Rgb(56, 78, 140), Rgb(200, 190, 140), Rgb(222, 170, 50), Rgb(246, 222, 140)};
    d.walkSpeed = 3.8f;
    d.runSpeed = 11.0f;
    d.gaitSeconds = 1.1f;
    d.attackHitTime = 0.5f;
    // Gives the layout a groundOffset of 0.54 / 1.2 = 0.45 rig units. The builder lowers the rig
    // by the same distance, so changing `size` keeps the feet on the ground.
    d.fliesWhenRunning = true;
    t.push_back(d);
  }
  { // Tiny, quick and bright green.
    DinoSpeciesDef d;
    d.name = "COMPSOGNATHUS";
    // Scales the whole rig, so the legs stand 1.1 * 0.55 = 0.605 high in the model. Change this
    // for a bigger or smaller animal, and the lengths below for a different shape.
    d.size = 0.55f;
    d.legLength = 1.1f;
    d.bodyLength = 1.3f;
    d.bodyWidth = 0.42f;
    d.bodyHeight = 0.5f;
    d.neckLength = 0.65f;
    d.neckWidth = 0.2f;
    d.neckPitch = 40.0f;
    d.headLength = 0.6f;
    d.headWidth = 0.26f;
    d.headHeight = 0.28f;
    d.tailLength = 2.2f;
    d.tailWidth = 0.26f;
    d.armLength = 0.45f;
    d.features.stripes = true;
    d.colours = {Rgb(110, 168, 64), Rgb(232, 220, 120), Rgb(54, 96, 40), Rgb(240, 236, 210)};
    d.walkSpeed = 2.5f;
    d.runSpeed = 8.0f;
    d.gaitSeconds = 0.6f;
    d.attackHitTime = 0.5f;
    t.push_back(d);
  }
  { // A beaked egg thief with a tall casque and feathered arms.
    DinoSpeciesDef d;
    d.name = "OVIRAPTOR";
    d.size = 0.7f;
    d.legLength = 1.2f;
    d.bodyLength = 1.3f;
    d.bodyWidth = 0.5f;
    d.bodyHeight = 0.62f;
    d.neckLength = 0.75f;
    d.neckWidth = 0.2f;
    // A steep neck doesn't tip the head back: the rig subtracts the body and neck pitch at the
    // head, which ends 6 degrees below level.
    d.neckPitch = 50.0f;
    d.headLength = 0.5f;
    d.headWidth = 0.26f;
    d.headHeight = 0.34f;
    d.tailLength = 1.5f;
    d.armLength = 0.7f;
    d.armThickness = 0.1f;
    d.features.beak = true;
    d.features.crest = DinoCrest::Casque;
    d.colours = {Rgb(70, 110, 170), Rgb(230, 230, 220), Rgb(236, 120, 40), Rgb(60, 50, 50)};
    d.walkSpeed = 2.8f;
    d.runSpeed = 8.5f;
    d.gaitSeconds = 0.75f;
    d.attackHitTime = 0.5f;
    t.push_back(d);
  }
  { // Frill and three horns on a heavy four-legged body.
    DinoSpeciesDef d;
    d.name = "TRICERATOPS";
    // Switches the rig to forelegs with feet and straighter hind legs, and lays the body capsule
    // along Z. The forelegs then take their size from frontLegLength instead of armLength.
    d.quadruped = true;
    d.size = 1.25f;
    d.legLength = 0.75f;
    d.legThickness = 0.3f;
    // Together with legLength this sets the slope of the back, which the rig solves so that the
    // shoulders rest on the forelegs. Here 0.68 against 0.75 gives a pitch of about -2.2 degrees.
    d.frontLegLength = 0.68f;
    d.bodyLength = 1.9f;
    d.bodyWidth = 0.95f;
    d.bodyHeight = 0.9f;
    d.neckLength = 0.3f;
    d.neckWidth = 0.4f;
    // A negative neck pitch on a quadruped also makes the head hang 12 degrees below level instead
    // of 6.
    d.neckPitch = -10.0f;
    d.headLength = 0.85f;
    d.headWidth = 0.45f;
    d.headHeight = 0.45f;
    d.tailLength = 1.2f;
    d.tailWidth = 0.4f;
    d.features.frillHorns = true;
    d.features.beak = true;
    d.colours = {Rgb(120, 132, 80), Rgb(206, 196, 150), Rgb(210, 110, 50), Rgb(240, 232, 206)};
    d.walkSpeed = 2.5f;
    d.runSpeed = 7.5f;
    d.gaitSeconds = 1.3f;
    d.attackHitTime = 0.5f;
    d.attackStyle = DinoAttackStyle::Ram;
    t.push_back(d);
  }
  { // Twin head crests, yellow with red.
    DinoSpeciesDef d;
    d.name = "DILOPHOSAURUS";
    d.size = 0.95f;
    d.legLength = 1.15f;
    d.bodyLength = 1.5f;
    d.bodyWidth = 0.46f;
    d.bodyHeight = 0.58f;
    d.neckLength = 0.6f;
    d.neckWidth = 0.22f;
    d.neckPitch = 35.0f;
    d.headLength = 0.7f;
    d.headWidth = 0.26f;
    d.headHeight = 0.3f;
    d.tailLength = 2.1f;
    d.features.crest = DinoCrest::TwinCrests;
    d.features.stripes = true;
    d.colours = {Rgb(214, 190, 70), Rgb(240, 232, 190), Rgb(200, 50, 40), Rgb(240, 230, 200)};
    d.walkSpeed = 3.0f;
    d.runSpeed = 9.0f;
    d.gaitSeconds = 0.95f;
    d.attackHitTime = 0.5f;
    t.push_back(d);
  }
  { // Slender, low-headed and striped, with a long stiff tail.
    DinoSpeciesDef d;
    d.name = "RAPTOR";
    d.size = 0.8f;
    d.legLength = 1.05f;
    d.bodyLength = 1.35f;
    d.bodyWidth = 0.4f;
    d.bodyHeight = 0.5f;
    d.neckLength = 0.5f;
    d.neckWidth = 0.2f;
    d.neckPitch = 30.0f;
    d.headLength = 0.72f;
    d.headWidth = 0.24f;
    d.headHeight = 0.26f;
    d.tailLength = 2.3f;
    d.tailWidth = 0.24f;
    d.armLength = 0.6f;
    d.features.stripes = true;
    d.colours = {Rgb(150, 120, 90), Rgb(220, 205, 170), Rgb(60, 46, 40), Rgb(235, 230, 215)};
    d.walkSpeed = 3.2f;
    d.runSpeed = 10.0f;
    d.gaitSeconds = 0.8f;
    d.attackHitTime = 0.5f;
    t.push_back(d);
  }
  { // A duck-billed browser with a long tube crest; stands on four legs, front ones short.
    DinoSpeciesDef d;
    // Names are matched letter for letter, so this spelling is the key callers must use. With any
    // other, the lookup returns null and the builder leaves an empty model.
    d.name = "PERASAUROLOPHUS";
    d.quadruped = true;
    d.size = 1.2f;
    d.legLength = 1.15f;
    d.legThickness = 0.28f;
    // Much shorter than the hind legs, so the solved body line slopes down toward the shoulders by
    // about 17.7 degrees.
    d.frontLegLength = 0.78f;
    d.bodyLength = 1.8f;
    d.bodyWidth = 0.66f;
    d.bodyHeight = 0.82f;
    d.bodyPitch = -8.0f;
    d.neckLength = 0.6f;
    d.neckWidth = 0.28f;
    d.neckPitch = 45.0f;
    d.headLength = 0.7f;
    d.headWidth = 0.28f;
    d.headHeight = 0.3f;
    d.tailLength = 2.0f;
    d.features.beak = true;
    d.features.crest = DinoCrest::Tube;
    d.colours = {Rgb(96, 130, 90), Rgb(214, 206, 160), Rgb(232, 140, 60), Rgb(230, 200, 150)};
    d.walkSpeed = 2.8f;
    d.runSpeed = 8.0f;
    d.gaitSeconds = 1.2f;
    d.attackHitTime = 0.6f;
    d.attackStyle = DinoAttackStyle::TailSwing;
    t.push_back(d);
  }
  { // A low, sprawling reptile with a tall fin on its back.
    DinoSpeciesDef d;
    d.name = "DIMETRODON";
    d.quadruped = true;
    d.size = 1.0f;
    d.legLength = 0.42f;
    d.legThickness = 0.2f;
    d.frontLegLength = 0.4f;
    d.bodyLength = 1.8f;
    d.bodyWidth = 0.6f;
    d.bodyHeight = 0.5f;
    d.neckLength = 0.25f;
    d.neckWidth = 0.26f;
    d.neckPitch = 5.0f;
    d.headLength = 0.7f;
    d.headWidth = 0.3f;
    d.headHeight = 0.3f;
    d.tailLength = 1.8f;
    d.tailWidth = 0.28f;
    d.features.sail = true;
    // The upper legs splay 55 degrees outward and the lower legs stay vertical. The reach factor
    // is then cos 55 + 1 = 1.574, so each long hind segment is 0.378 / 1.574, about 0.24.
    d.features.sprawling = true;
    d.colours = {Rgb(120, 100, 140), Rgb(200, 180, 170), Rgb(222, 96, 60), Rgb(240, 226, 200)};
    d.walkSpeed = 2.2f;
    d.runSpeed = 7.0f;
    d.gaitSeconds = 1.0f;
    d.attackHitTime = 0.5f;
    t.push_back(d);
  }
  { // The giant: long forelegs, a sloping back and a very long neck.
    DinoSpeciesDef d;
    d.name = "BRACHIOSAURUS";
    d.quadruped = true;
    d.size = 1.7f;
    d.legLength = 1.3f;
    d.legThickness = 0.32f;
    // Longer than the hind legs, which raises the shoulders: the solved pitch is about 19.7
    // degrees. The rig limits the sine to 0.6, so beyond about 37 degrees the forelegs and the
    // body line would no longer meet the ground together.
    d.frontLegLength = 1.7f;
    d.bodyLength = 1.9f;
    d.bodyWidth = 0.9f;
    d.bodyHeight = 1.0f;
    d.bodyPitch = 14.0f;
    d.neckLength = 1.25f;
    d.neckWidth = 0.28f;
    d.neckPitch = 45.0f;
    // Splits the neck into two bones of 1.25 / 2 = 0.625, the second pitched 8 degrees further up.
    // The rig builds at most two neck bones, so a higher count would only shorten the neck.
    d.neckSegments = 2;
    d.headLength = 0.5f;
    d.headWidth = 0.24f;
    d.headHeight = 0.26f;
    d.tailLength = 2.0f;
    d.tailWidth = 0.38f;
    d.colours = {Rgb(120, 140, 150), Rgb(210, 210, 196), Rgb(80, 96, 110), Rgb(232, 228, 210)};
    d.walkSpeed = 2.4f;
    d.runSpeed = 6.0f;
    d.gaitSeconds = 1.6f;
    d.attackHitTime = 0.9f;
    d.attackStyle = DinoAttackStyle::Stomp;
    t.push_back(d);
  }
  { // Wide and low, armoured, with side spikes and a tail club.
    DinoSpeciesDef d;
    d.name = "ANKYLOSAURUS";
    d.quadruped = true;
    d.size = 1.15f;
    d.legLength = 0.5f;
    d.legThickness = 0.28f;
    d.frontLegLength = 0.46f;
    d.bodyLength = 1.9f;
    // Wider than it is high, so the width sets the capsule radius: 0.55 * 1.15, about 0.63. The
    // hips stand at about 0.67, so a slightly wider body would already push the lying capsule
    // through the ground.
    d.bodyWidth = 1.1f;
    d.bodyHeight = 0.66f;
    d.neckLength = 0.22f;
    d.neckWidth = 0.36f;
    d.neckPitch = -5.0f;
    d.headLength = 0.55f;
    d.headWidth = 0.46f;
    d.headHeight = 0.32f;
    d.tailLength = 1.7f;
    d.tailWidth = 0.32f;
    d.features.armour = true;
    d.features.clubTail = true;
    d.features.beak = true;
    d.colours = {Rgb(140, 110, 76), Rgb(200, 180, 140), Rgb(90, 70, 56), Rgb(226, 214, 186)};
    d.walkSpeed = 2.0f;
    d.runSpeed = 6.0f;
    d.gaitSeconds = 1.2f;
    d.attackHitTime = 0.6f;
    d.attackStyle = DinoAttackStyle::TailSwing;
    t.push_back(d);
  }
  { // High hips, a small low head, two rows of plates and a spiked tail.
    DinoSpeciesDef d;
    d.name = "STEGOSAURUS";
    d.quadruped = true;
    d.size = 1.25f;
    d.legLength = 1.0f;
    d.legThickness = 0.3f;
    d.frontLegLength = 0.6f;
    d.bodyLength = 1.9f;
    d.bodyWidth = 0.8f;
    d.bodyHeight = 0.9f;
    d.bodyPitch = -12.0f;
    d.neckLength = 0.45f;
    d.neckWidth = 0.26f;
    d.neckPitch = -8.0f;
    d.headLength = 0.5f;
    d.headWidth = 0.24f;
    d.headHeight = 0.24f;
    d.tailLength = 1.9f;
    d.features.backPlates = true;
    d.features.tailSpikes = true;
    d.features.beak = true;
    d.colours = {Rgb(110, 140, 86), Rgb(214, 210, 160), Rgb(220, 96, 50), Rgb(236, 226, 196)};
    d.walkSpeed = 2.2f;
    d.runSpeed = 6.5f;
    d.gaitSeconds = 1.3f;
    d.attackHitTime = 0.6f;
    d.attackStyle = DinoAttackStyle::TailSwing;
    t.push_back(d);
  }
  { // The tyrant: massive head, deep body, tiny arms.
    DinoSpeciesDef d;
    d.name = "T-REX";
    d.size = 1.55f;
    d.legLength = 1.2f;
    d.legThickness = 0.32f;
    d.bodyLength = 1.8f;
    d.bodyWidth = 0.72f;
    d.bodyHeight = 0.86f;
    d.neckLength = 0.42f;
    d.neckWidth = 0.36f;
    d.neckPitch = 20.0f;
    d.headLength = 1.05f;
    d.headWidth = 0.5f;
    d.headHeight = 0.55f;
    d.tailLength = 2.3f;
    d.tailWidth = 0.42f;
    // Split evenly into an upper and a lower arm of 0.16 each; a biped's arms get no foot bone.
    d.armLength = 0.32f;
    d.armThickness = 0.07f;
    d.colours = {Rgb(100, 96, 66), Rgb(210, 196, 150), Rgb(60, 56, 40), Rgb(240, 234, 214)};
    d.walkSpeed = 3.0f;
    d.runSpeed = 8.5f;
    d.gaitSeconds = 1.25f;
    d.attackHitTime = 0.5f;
    t.push_back(d);
  }
  { // A long crocodile snout and a great sail.
    DinoSpeciesDef d;
    d.name = "SPINOSAURUS";
    d.size = 1.6f;
    d.legLength = 1.0f;
    d.legThickness = 0.3f;
    d.bodyLength = 1.9f;
    d.bodyWidth = 0.64f;
    d.bodyHeight = 0.72f;
    // A biped's pitch is used as it stands. Six degrees lift the shoulders 1.235 * sin 6, about
    // 0.13 rig units, above the hips, and the rig takes the pitch back out of the arms and head.
    d.bodyPitch = 6.0f;
    d.neckLength = 0.65f;
    d.neckWidth = 0.28f;
    d.neckPitch = 30.0f;
    d.headLength = 1.1f;
    d.headWidth = 0.28f;
    d.headHeight = 0.3f;
    d.tailLength = 2.3f;
    d.tailWidth = 0.34f;
    d.armLength = 0.6f;
    d.armThickness = 0.1f;
    d.features.sail = true;
    d.features.longSnout = true;
    d.colours = {Rgb(86, 110, 130), Rgb(206, 200, 180), Rgb(196, 60, 50), Rgb(236, 230, 214)};
    d.walkSpeed = 3.0f;
    d.runSpeed = 8.5f;
    d.gaitSeconds = 1.3f;
    d.attackHitTime = 0.5f;
    t.push_back(d);
  }
  { // A short deep head with bull horns and stubby arms.
    DinoSpeciesDef d;
    d.name = "CARNOTAURUS";
    d.size = 1.3f;
    d.legLength = 1.25f;
    d.legThickness = 0.26f;
    d.bodyLength = 1.6f;
    d.bodyWidth = 0.56f;
    // The capsule radius uses the larger of bodyWidth and 0.8 * bodyHeight. Both are 0.56 here, so
    // raising either one alone widens the collision volume.
    d.bodyHeight = 0.7f;
    d.neckLength = 0.5f;
    d.neckWidth = 0.3f;
    d.neckPitch = 25.0f;
    d.headLength = 0.62f;
    d.headWidth = 0.36f;
    d.headHeight = 0.46f;
    d.tailLength = 2.2f;
    d.armLength = 0.26f;
    d.armThickness = 0.07f;
    d.features.crest = DinoCrest::BullHorns;
    d.colours = {Rgb(170, 70, 50), Rgb(224, 196, 160), Rgb(70, 40, 36), Rgb(236, 224, 196)};
    d.walkSpeed = 3.4f;
    d.runSpeed = 10.0f;
    d.gaitSeconds = 1.1f;
    d.attackHitTime = 0.5f;
    t.push_back(d);
  }
  return t;
}

} // namespace

const std::vector<DinoSpeciesDef>& DinoSpeciesTable() {
  // A function-local static is initialised once, even if several threads arrive together, and
  // needs no particular start-up order between source files.
  static const std::vector<DinoSpeciesDef> table = MakeTable();
  return table;
}

// Index 1 gives the second character; any other value, negative ones included, falls back to the
// first, so the table is not read out of range.
const DinoSpeciesDef& PlayerCharacterSpecies(int characterIndex) {
  return DinoSpeciesTable()[characterIndex == 1 ? 1 : 0];
}

// Splits off the boss suffix and searches for what is left: "T-REX_Boss" finds T-REX and reports a
// boss. `boss` may be null, and it is written only when a species is found, so callers should
// initialise it.
const DinoSpeciesDef* FindDinoSpecies(std::string_view templateName, bool* boss) {
  const std::string_view suffix = kBossSuffix;
  bool isBoss = false;
  // The strict comparison leaves a name that is nothing but the suffix untouched, and it keeps the
  // subtraction from wrapping below zero for shorter names.
  if (templateName.size() > suffix.size() && templateName.substr(templateName.size() - suffix.size()) == suffix) {
    templateName.remove_suffix(suffix.size());
    isBoss = true;
  }
  // The first match wins, so names must be unique. A table name ending in the boss suffix could
  // not be found, because the suffix has already been removed from the search key.
  for (const DinoSpeciesDef& d : DinoSpeciesTable())
    if (d.name == templateName) {
      if (boss) *boss = isBoss;
      return &d;
    }
  return nullptr;
}

} // namespace content
