/*
 * Stands in for the body, clock and outputs that fighter states work with, and turns what they ask
 * for into data a test can read. move and moveATK both go through Step, which updates the
 * position, the velocity and the landing flag. NextFrame has to follow each frame to clear that
 * flag and advance the clock. SpawnPrefab hands out effect ids and links them to skills the test
 * mapped beforehand, which SkillOf then finds.
 */
#pragma once
// A FighterParts double for the fighter states: the body is a point that
// moves by exactly what the states ask, on a flat ground at y = 0, and every
// outward call (animation, sound, effect, haptic, HUD, analytics) is kept in
// order so a test reads what a player would have seen, heard and felt.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/states/fighter_parts.h"

namespace testsupport {

// The public fields work both ways: a test writes them to stage a situation and reads them
// afterwards. Nothing empties the recorded lists, so counts run over the object's whole life
// unless the test clears them.
class RecordingParts : public fighter::FighterParts {
 public:
  // A fixed step shared by deltaTime(), the clock in NextFrame and the velocity in Step; the three
  // must agree. Fifteen frames make half a second.
  static constexpr float kDt = 1.0f / 30.0f;

  // ---- the body and the mover, as the test sets them
  engine::Vector3 position;
  float scaleX = 1.0f;
  engine::Vector3 bodyRight{1.0f, 0.0f, 0.0f};
  engine::Vector2 lastVelocity;
  bool grounded = true;         ///< overridden by position when followGround
  bool followGround = true;     ///< grounded = y <= 0
  bool becameGrounded = false;  ///< this frame; cleared by NextFrame
  // Neither flag is worked out from the position or cleared by NextFrame. Step does not look at
  // them either, so the body still moves when a test reports a wall or the sky.
  bool wall = false;
  bool sky = false;
  // CalDashPosition answers this for any direction, so a test of a dash to the left must set a
  // negative x itself.
  engine::Vector2 dashOffset{20.0f, 0.0f};
  float now = 1.0f;  ///< game time
  bool vibrateOn = true;
  std::vector<engine::Vector2> moves;     ///< move and moveATK displacements, in order
  std::vector<engine::Vector2> atkMoves;  ///< moveATK only

  // ---- what went out
  std::vector<std::string> animations;
  std::vector<fighter::SoundIndex> sounds;
  struct Spawn {
    std::string prefab;
    engine::Vector3 position;
    engine::Vector3 right;
    fighter::EffectId id;
  };
  std::vector<Spawn> spawns;
  std::vector<fighter::EffectId> despawns;
  std::map<std::string, int> registered;                      ///< prefab -> preload of its first registration
  std::vector<std::string> calls;                             ///< every other call by name, in order
  std::vector<std::string> events;                            ///< analytics events
  // Both maps hold plain pointers; the test owns the skills and must keep them alive while states
  // may ask for them.
  std::map<fighter::EffectId, fighter::BaseSkill*> skills;    ///< what SkillOf answers
  std::map<std::string, fighter::BaseSkill*> skillForPrefab;  ///< a skill given to each spawn of a prefab
  int vibrateMs = 0;
  int vibrateAmplitude = 0;

  // Only the landing flag is per frame. lastVelocity keeps the value of the last move, even when a
  // later frame has none.
  void NextFrame() {
    becameGrounded = false;
    now += kDt;
  }
  // Matches the whole string, suffix included: after RecordWin(250), Count("RecordWin:250") is 1
  // and Count("RecordWin") is 0.
  [[nodiscard]] int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  [[nodiscard]] int Played(const std::string& animation) const {
    return static_cast<int>(std::count(animations.begin(), animations.end(), animation));
  }
  [[nodiscard]] int Heard(fighter::SoundIndex sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }
  [[nodiscard]] int Spawned(const std::string& prefab) const {
    return static_cast<int>(
        std::count_if(spawns.begin(), spawns.end(), [&](const Spawn& s) { return s.prefab == prefab; }));
  }
  // Gives an empty string before anything has played, because back() must not be called on an
  // empty vector.
  [[nodiscard]] std::string LastAnimation() const { return animations.empty() ? "" : animations.back(); }

  // ---- FighterParts
  engine::Vector3 Position() const override { return position; }
  void SetPosition(engine::Vector3 p) override { position = p; }
  void SetBodyFacing(float x, engine::Vector3 right) override {
    scaleX = x;
    bodyRight = right;
  }
  // Leaves scaleX alone, so the facing used for spawn positions can differ from bodyRight after
  // this call.
  void SetBodyRight(engine::Vector3 right) override { bodyRight = right; }
  float BodyScaleX() const override { return scaleX; }
  engine::Vector3 RootRight() const override { return {1.0f, 0.0f, 0.0f}; }
  // Only x is mirrored by the facing. With the body at x = 100 and scaleX = -1, an offset of {30,
  // 10, 0} gives x = 70 and a point 10 above the body.
  engine::Vector3 CalculatorSpawnPosition(engine::Vector3 offset) override {
    return {position.x + offset.x * scaleX, position.y + offset.y, position.z + offset.z};
  }
  void move(engine::Vector2 d) override { Step(d, false); }
  void moveATK(engine::Vector2 d) override { Step(d, true); }
  engine::Vector2 velocity() const override { return lastVelocity; }
  bool isGrounded() const override { return followGround ? position.y <= 0.0f : grounded; }
  bool becameGroundedThisFrame() const override { return becameGrounded; }
  bool hitWall() const override { return wall; }
  bool hitSky() const override { return sky; }
  engine::Vector2 CalDashPosition(engine::Vector2) override { return dashOffset; }
  float deltaTime() const override { return kDt; }
  float time() const override { return now; }
  void Play(std::string_view a) override { animations.emplace_back(a); }
  void ChangeSkin(std::string_view skin) override { calls.push_back("ChangeSkin:" + std::string(skin)); }
  void PlaySound(fighter::SoundIndex s) override { sounds.push_back(s); }
  // Pausing and resuming go to `calls` without saying which sound, and do not count in Heard.
  void PauseSound(fighter::SoundIndex) override { calls.emplace_back("PauseSound"); }
  void ResumeSound(fighter::SoundIndex) override { calls.emplace_back("ResumeSound"); }
  void LoadAudio(const std::vector<fighter::SoundData>&) override { calls.emplace_back("LoadAudio"); }
  // emplace leaves an existing entry as it is, so registering a prefab with preload 2 and then 5
  // keeps 2.
  void AddNewPrefab(std::string_view prefab, int preload, int) override { registered.emplace(prefab, preload); }
  fighter::EffectId SpawnPrefab(std::string_view prefab, engine::Vector3 p, engine::Vector3 right) override {
    // Ids count from 1 in spawn order, so the spawn with id 3 is spawns[2]. They come from the
    // list's size: clearing `spawns` starts them at 1 again while old entries remain in `skills`.
    const fighter::EffectId id = static_cast<fighter::EffectId>(spawns.size() + 1);
    spawns.push_back({std::string(prefab), p, right, id});
    // The link is made before the id is returned, so a state can call SkillOf at once. All spawns
    // of one prefab share the same skill object.
    if (auto it = skillForPrefab.find(std::string(prefab)); it != skillForPrefab.end()) skills[id] = it->second;
    return id;
  }
  fighter::BaseSkill* SkillOf(fighter::EffectId id) override {
    auto it = skills.find(id);
    return it == skills.end() ? nullptr : it->second;
  }
  // Only noted: the spawn stays in `spawns`, and SkillOf still answers for the id.
  void DespawnPrefab(fighter::EffectId id) override { despawns.push_back(id); }
  // The ground suffix is added only when showing, so ShowAura(false, true, ...) is recorded as
  // plain "HideAura".
  void ShowAura(bool show, bool ground, engine::Color) override {
    calls.push_back(std::string(show ? "ShowAura" : "HideAura") + (show && ground ? ":ground" : ""));
  }
  void ShowAuraTranform(bool show, engine::Color) override {
    calls.emplace_back(show ? "ShowAuraTranform" : "HideAuraTranform");
  }
  void ActiveSuperAuraFX() override { calls.emplace_back("ActiveSuperAuraFX"); }
  void SpawnJumpFX() override { calls.emplace_back("SpawnJumpFX"); }
  void SpawnMoveFX(bool flip) override { calls.emplace_back(flip ? "SpawnMoveFX:flip" : "SpawnMoveFX"); }
  void SpawnSmokeFX() override { calls.emplace_back("SpawnSmokeFX"); }
  void SpawnGroundSmashFX() override { calls.emplace_back("SpawnGroundSmashFX"); }
  void SpawnBlockFX(engine::Vector3) override { calls.emplace_back("SpawnBlockFX"); }
  // Leaves no trace in any list, so a test cannot check body size through this double.
  void SetBodySize(engine::Vector3) override {}
  void RunGhostFx(engine::Color) override { calls.emplace_back("RunGhostFx"); }
  void StopGhostFx() override { calls.emplace_back("StopGhostFx"); }
  void SetSprSortingOrder(int order) override { calls.push_back("SortingOrder:" + std::to_string(order)); }
  void ShakeShort() override { calls.emplace_back("ShakeShort"); }
  void ShakeNormal() override { calls.emplace_back("ShakeNormal"); }
  bool isVibrateOn() const override { return vibrateOn; }
  // The two fields hold the latest vibration only; earlier ones survive just as entries in
  // `calls`. CancelVibrate zeroes the length but keeps the amplitude.
  void Vibrate(int ms, int amplitude) override {
    vibrateMs = ms;
    vibrateAmplitude = amplitude;
    calls.emplace_back("Vibrate");
  }
  void ImpactLight() override { calls.emplace_back("ImpactLight"); }
  void CancelVibrate() override {
    vibrateMs = 0;
    calls.emplace_back("CancelVibrate");
  }
  void ShowPushButton(bool show) override { calls.emplace_back(show ? "ShowPushButton" : "HidePushButton"); }
  void StartShowDeadOne() override { calls.emplace_back("StartShowDeadOne"); }
  void EndBattle(bool win) override { calls.emplace_back(win ? "EndBattle:win" : "EndBattle:lose"); }
  void RecordWin(int hp) override { calls.push_back("RecordWin:" + std::to_string(hp)); }
  void RecordLoss() override { calls.emplace_back("RecordLoss"); }
  void TrackEvent(std::string_view name) override { events.emplace_back(name); }

 private:
  void Step(engine::Vector2 d, bool atk) {
    // Must be read before the position changes, as landing is the change from airborne to
    // grounded.
    const bool wasGrounded = isGrounded();
    position.x += d.x;
    // The ground stops the fall, but velocity and `moves` keep what was asked. From y = 5 a move
    // of -20 ends at y = 0 with a recorded velocity of -600, not -150.
    position.y = std::max(0.0f, position.y + d.y);
    lastVelocity = {d.x / kDt, d.y / kDt};
    moves.push_back(d);
    if (atk) atkMoves.push_back(d);
    // Pushing down while already on the ground is no landing. The flag is only ever set here, so a
    // second move in the same frame cannot lose it. With followGround off both readings are the
    // same field, and no landing is found.
    if (!wasGrounded && isGrounded()) becameGrounded = true;
  }
};

}  // namespace testsupport
