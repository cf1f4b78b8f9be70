// The player's combo steps, strong attack, KI blast, counter and ultimate on recorded parts.

#include <gtest/gtest.h>

#include "battle/states/base_skill.h"
#include "tests/battle/support/duel.h"
#include "tests/support/headless_engine.h"

namespace {

using fighter::HitDataIndexName;
using fighter::InputManager;
using testsupport::Duel;
using testsupport::Press;

// Plays the player's attacks on a Duel with recording parts, feeding one input per frame. A charge
// frame opens the strong attack, the counter and the ultimate, which are then chosen by attack,
// block or ki while charge is held. Contact is simulated by naming the active hit with
// SetHitDataIndex and calling hitOpponent, and clash results arrive through ReloadState. Frame
// counts are picked to fall just before or just after a time limit at 30 frames a second.
class PlayerAttack : public testsupport::HeadlessEngineTest {};

TEST_F(PlayerAttack, ComboPressTimesAgainstChangeAndEndTime) {
  // changeTime 0.2 s, endTime 0.5 s; the state time after k frames is k / 30.
  struct Case {
    const char* name;
    int pressFrame;  // the k-th frame in step 0 carries the press
    int wantStep;    // -1: Idle
  };
  // The presses fall at 0.1, 0.233, 0.4 and 0.533 s, on either side of the window from 0.2 to 0.5
  // s. An early press is dropped, not stored until the window opens.
  const Case cases[] = {
      {"before changeTime: ignored, the step runs out", 3, -1},
      {"just after changeTime", 7, 1},
      {"well inside the window", 12, 1},
      {"after endTime: the step has ended", 16, -1},
  };
  for (const Case& c : cases) {
    Duel d;
    d.Frame(Press(&InputManager::attack));
    ASSERT_TRUE(d.In(d.p().atkComboState[0])) << c.name;
    for (int k = 1; k < c.pressFrame; ++k) d.Frame();
    d.Frame(Press(&InputManager::attack));
    // A chained step is checked on the frame of the press itself. The Idle cases get 20 more
    // frames, 0.67 s, enough for a 0.5 s step to finish.
    d.Frames(c.wantStep < 0 ? 20 : 0);
    // The cast to the base pointer gives the conditional a common type, as the two states are of
    // different classes.
    const fighter::BasicState* want =
        c.wantStep < 0 ? static_cast<fighter::BasicState*>(d.p().idleState) : d.p().atkComboState[c.wantStep];
    EXPECT_TRUE(d.In(want)) << c.name;
  }
}

TEST_F(PlayerAttack, ComboChainsToTheLastStepWhichCancelsIntoTheKiBlast) {
  // Each step plays its own animation, by name: the second step's is "Atk_Combo_7".
  const char* const animations[4] = {"Atk_Combo_0", "Atk_Combo_7", "Atk_Combo_2", "Atk_Combo_3"};
  Duel d;
  d.Frame(Press(&InputManager::attack));
  EXPECT_EQ(d.playerParts.LastAnimation(), animations[0]);
  for (int step = 1; step < 4; ++step) {
    // Seven frames reach 0.233 s, so the next press lies inside the window. No hit is needed to
    // chain.
    d.Frames(7);
    d.Frame(Press(&InputManager::attack));
    ASSERT_TRUE(d.In(d.p().atkComboState[step])) << step;
    EXPECT_EQ(d.playerParts.LastAnimation(), animations[step]) << "step " << step;
  }
  for (const char* animation : animations) EXPECT_EQ(d.playerParts.Played(animation), 1) << animation;
  d.Frames(7);
  d.Frame(Press(&InputManager::attack));
  EXPECT_TRUE(d.In(d.p().atkComboState[3])) << "the last step takes no attack";
  d.Frame(Press(&InputManager::ki));
  EXPECT_TRUE(d.In(d.p().normalMoveState));
}

TEST_F(PlayerAttack, BlockedStepStopsItsLungeAndGivesNoKi) {
  Duel d;
  d.n().block = true;
  d.Frame();  // the opponent blocks
  ASSERT_TRUE(d.n().IsIn(d.n().blockState));
  d.p().SetKI(40.0f);
  d.Frame(Press(&InputManager::attack));
  d.Frame();
  // The count is taken while the lunge is running, and the assertion below it proves that there
  // was a lunge to stop.
  const auto lunges = d.playerParts.atkMoves.size();
  ASSERT_GT(lunges, 0u);
  d.p().SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
  d.p().hitOpponent({90.0f, 0.0f, 0.0f});
  EXPECT_TRUE(d.p().atkComboState[0]->_isHitBlock);
  EXPECT_EQ(d.playerParts.Count("SpawnBlockFX"), 1);
  EXPECT_EQ(d.playerParts.Heard(fighter::SoundIndex::HIT_3), 1);
  d.Frames(3);
  EXPECT_EQ(d.playerParts.atkMoves.size(), lunges) << "no lunge after the block";
  d.Frames(20);
  EXPECT_TRUE(d.In(d.p().idleState));
  // A landed step would have raised this to 45.
  EXPECT_FLOAT_EQ(d.p().KI(), 40.0f);
  EXPECT_EQ(d.n().HP(), 1000);
}

// The gain of 5 is given when KI is below 100 and is not capped afterwards, so 97 becomes 102. At
// 100 or above nothing is added, and nothing is cut back either: 101 stays 101.
TEST_F(PlayerAttack, LandedStepKiGainTable) {
  struct Case {
    float ki, want;
  };
  const Case cases[] = {{97.0f, 102.0f}, {100.0f, 100.0f}, {101.0f, 101.0f}, {20.0f, 25.0f}};
  for (const Case& c : cases) {
    Duel d;
    d.Frame(Press(&InputManager::attack));
    d.p().SetKI(c.ki);
    d.p().SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
    d.p().hitOpponent({90.0f, 0.0f, 0.0f});
    EXPECT_TRUE(d.p().atkComboState[0]->_isHitOP);
    // The gain is read after the step has run its 0.5 s.
    d.Frames(20);
    EXPECT_FLOAT_EQ(d.p().KI(), c.want) << "from " << c.ki;
  }
}

// Contact replaces the time limit with a longer one counted from the hit. Without it, 5 + 12
// frames are 0.57 s and two more pass 0.6. With it, 23 frames are 0.77 s and two more pass 0.8,
// though the whole move is by then far beyond 0.6.
TEST_F(PlayerAttack, SuperMoveEndsByContact) {
  // endMoveTime 0.6 s without contact; endAtkTime 0.8 s from the contact.
  for (const bool contact : {false, true}) {
    Duel d;
    InputManager charge;
    charge.charge = true;
    d.Frame(charge);
    InputManager atk = charge;
    atk.attack = true;
    d.Frame(atk);
    ASSERT_TRUE(d.In(d.p().superMoveState));
    d.Frames(5);
    if (contact) {
      d.p().SetHitDataIndex(HitDataIndexName::SUPER_ATK_PUSH);
      d.p().hitOpponent({90.0f, 0.0f, 0.0f});
      EXPECT_EQ(d.playerParts.LastAnimation(), "Atk_Strong_1");
      EXPECT_EQ(d.n().HP(), 990);
    }
    d.Frames(contact ? 23 : 12);  // just under 0.8 s from the contact, or 0.6 s in all
    EXPECT_TRUE(d.In(d.p().superMoveState)) << contact;
    d.Frames(2);
    EXPECT_TRUE(d.In(d.p().idleState)) << contact;
  }
}

// An opponent in a combo step is not affected by the strong attack, and the move must not record a
// contact, or it would switch to the longer ending.
TEST_F(PlayerAttack, StrongAttackPassesThroughAnOpponentMidCombo) {
  Duel d;
  d.Frame(Press(&InputManager::charge));
  InputManager atk;
  atk.charge = atk.attack = true;
  d.Frame(atk);
  ASSERT_TRUE(d.In(d.p().superMoveState));
  d.n().ChangeState(*d.n().atkComboState[1]);
  d.p().SetHitDataIndex(HitDataIndexName::SUPER_ATK_PUSH);
  d.p().hitOpponent({90.0f, 0.0f, 0.0f});
  EXPECT_EQ(d.n().HP(), 1000);
  EXPECT_FALSE(d.p().superMoveState->_isHitOP);
}

TEST_F(PlayerAttack, KiBlastWithExactlyItsCostLeavesZeroAndAlternatesHands) {
  Duel d;
  // Exactly the cost: the blast must be allowed when KI equals 10, not only above it.
  d.p().SetKI(10.0f);
  d.Frame(Press(&InputManager::ki));
  ASSERT_TRUE(d.In(d.p().normalMoveState));
  EXPECT_FLOAT_EQ(d.p().KI(), 0.0f);
  EXPECT_EQ(d.playerParts.LastAnimation(), "Normal_Skill_1");
  d.Frames(8);
  EXPECT_EQ(d.playerParts.Spawned(std::string(fighter::effect_names::kKiBlastFlash)), 1);
  EXPECT_EQ(d.playerParts.Spawned(std::string(fighter::effect_names::kKiBlast)), 1);
  EXPECT_FLOAT_EQ(d.playerParts.spawns.back().right.x, 1.0f) << "aimed at the opponent";
  d.Frames(10);
  ASSERT_TRUE(d.In(d.p().idleState));
  // The first blast used up all KI, so it is refilled before the second can show the other hand.
  d.p().SetKI(10.0f);
  d.Frame(Press(&InputManager::ki));
  EXPECT_EQ(d.playerParts.LastAnimation(), "Normal_Skill_0");
}

// The counter window is open only while the state lasts. 19 frames are 0.63 s, just past the end,
// where the held button decides between Block and Idle.
TEST_F(PlayerAttack, CounterUntriggeredEndsInBlockWhileBlockIsHeld) {
  for (const bool hold : {true, false}) {
    Duel d;
    d.Frame(Press(&InputManager::charge));
    InputManager in;
    in.charge = in.blockPress = true;
    d.Frame(in);
    ASSERT_TRUE(d.In(d.p().counterState));
    EXPECT_TRUE(d.p().canCounterAtk);
    InputManager after;
    after.blockHold = hold;
    d.Frames(19, after);  // endTime 0.6 s
    EXPECT_TRUE(d.In(hold ? static_cast<fighter::BasicState*>(d.p().blockState) : d.p().idleState)) << hold;
    EXPECT_FALSE(d.p().canCounterAtk);
  }
}

TEST_F(PlayerAttack, TriggeredCounterFiresItsListsOnceEach) {
  Duel d;
  d.Frame(Press(&InputManager::charge));
  InputManager in;
  in.charge = in.blockPress = true;
  d.Frame(in);
  // Reloading the state is how an incoming hit triggers the counter. From here its 0.5 s run: 10
  // frames see both effects spawned, and 16 frames, 0.53 s, see the state ended.
  d.p().counterState->ReloadState(nullptr);
  EXPECT_EQ(d.playerParts.LastAnimation(), "Push");
  d.Frames(10);
  EXPECT_EQ(d.playerParts.Spawned(std::string(fighter::effect_names::kCounterKi)), 1);
  EXPECT_EQ(d.playerParts.Spawned(std::string(fighter::effect_names::kCounterBurst)), 1);
  d.Frames(6);
  EXPECT_TRUE(d.In(d.p().idleState)) << "counterTime 0.5 s";
}

/// A beam double: records pushes.
class FakeBeam : public fighter::BaseSkill {
 public:
  float pushed = 0.0f;
  int started = 0;
  void StartSkill(fighter::FighterControl& o) override {
    // The override does not call the base version, so it stores the owner itself.
    owner = &o;
    ++started;
  }
  void OwnerPushSpeed(float s) override { pushed += s; }
};

// Brings a duel to the first frame of the ultimate. The fake beam is registered under the beam's
// effect name before the input is given, so the launch finds it instead of a real skill. The duel
// is held by reference and must outlive this object.
struct Ultimate {
  explicit Ultimate(Duel& d, bool vibrateOn = true) : duel(d) {
    beam = d.playerObject->AddComponent<FakeBeam>();
    d.playerParts.skillForPrefab[std::string(fighter::effect_names::kBeam)] = beam.get();
    d.playerParts.vibrateOn = vibrateOn;
    d.p().SetKI(100.0f);
    d.Frame(Press(&InputManager::charge));
    InputManager in;
    in.charge = in.ki = true;
    d.Frame(in);
  }
  Duel& duel;
  engine::Ref<FakeBeam> beam;
};

TEST_F(PlayerAttack, UltimateVibratesOnlyWithVibrateOnAndCancelsOnExit) {
  for (const bool on : {true, false}) {
    Duel d;
    Ultimate u(d, on);
    ASSERT_TRUE(d.In(d.p().ultimateMoveState));
    // Half of the 100 KI set by the helper is spent on entry.
    EXPECT_FLOAT_EQ(d.p().KI(), 50.0f);
    EXPECT_EQ(d.playerParts.Count("Vibrate"), on ? 1 : 0);
    if (on) {
      EXPECT_EQ(d.playerParts.vibrateMs, 10000);
      EXPECT_EQ(d.playerParts.vibrateAmplitude, 20);
    }
    d.Frames(61);  // endTime 2 s, nothing hit
    EXPECT_TRUE(d.In(d.p().idleState)) << on;
    // The cancel is sent on exit in both cases, even when no vibration was started.
    EXPECT_EQ(d.playerParts.Count("CancelVibrate"), 1);
    EXPECT_EQ(u.beam->started, 1);
    EXPECT_FALSE(d.p().canBeDashAtk);
  }
}

TEST_F(PlayerAttack, UltimateOpensItsChargingWindowAndKeepsItsEffects) {
  Duel d;
  Ultimate u(d);
  d.Frame();
  EXPECT_TRUE(d.p().canBeDashAtk) << "the charging window";
  d.Frames(10);
  EXPECT_FALSE(d.p().canBeDashAtk);
  // 17 frames in total, 0.57 s, lie just past the launch.
  d.Frames(6);  // the beam launches after 0.5 s
  // A reference, so the counts read after the later frames are up to date.
  const auto& s = d.playerParts;
  EXPECT_EQ(s.Spawned(std::string(fighter::effect_names::kBeam)), 1);
  EXPECT_EQ(s.despawns.size(), 1u) << "the prepare effect goes when the beam launches";
  d.Frames(50);
  ASSERT_TRUE(d.In(d.p().idleState));
  EXPECT_EQ(s.despawns.size(), 3u) << "the aura effect and the beam go at the end";
}

TEST_F(PlayerAttack, ClashHoldsTheUltimateAndEachTapPushesTheBeam) {
  Duel d;
  Ultimate u(d);
  // The clash begins at 0.53 s, once the beam has launched and there is something to push.
  d.Frames(16);
  ReloadWith<fighter::SuperSkillReloadParam>(d.p().currentState, false, true, false);
  EXPECT_EQ(d.playerParts.Count("ShowPushButton"), 1);
  InputManager tap;
  tap.screenTab = true;
  d.Frame(tap);
  // The frame without input releases the button, so the second press is a new tap. Two taps of 40
  // make the 80 below.
  d.Frame();
  d.Frame(tap);
  EXPECT_FLOAT_EQ(u.beam->pushed, 80.0f);
  EXPECT_EQ(d.playerParts.events, (std::vector<std::string>{"PUSH_BTN", "PUSH_BTN"}));
  // 100 frames are more than 3 s, well past the 2 s at which an ultimate that hit nothing ends.
  d.Frames(100);
  EXPECT_TRUE(d.In(d.p().ultimateMoveState)) << "a clash lasts until it is decided";
  ReloadWith<fighter::SuperSkillReloadParam>(d.p().currentState, true, false, false);
  EXPECT_TRUE(d.In(d.p().idleState));
}

// The loss is served by a hit looked up in the level, which costs 60 HP and ends in the hard hit
// state. Without that entry the clash must still finish, with HP untouched.
TEST_F(PlayerAttack, LostClashTakesTheLosingHitOrEndsInIdleWithoutIt) {
  for (const bool hasLoseHit : {true, false}) {
    auto level = testsupport::TestLevel();
    if (!hasLoseHit)
      std::erase_if(level.hitDataList,
                    [](const fighter::HitData& h) { return h.index == HitDataIndexName::ULTIMATE_MOVE_LOSE; });
    Duel d({level});
    Ultimate u(d);
    d.Frames(16);
    ReloadWith<fighter::SuperSkillReloadParam>(d.p().currentState, false, true, false);
    // The third flag decides: the clash counts as lost although the other two are set as well.
    ReloadWith<fighter::SuperSkillReloadParam>(d.p().currentState, true, true, true);
    EXPECT_EQ(d.playerParts.Count("HidePushButton"), 1);
    if (hasLoseHit) {
      EXPECT_TRUE(d.In(d.p().hitHardState));
      EXPECT_EQ(d.p().HP(), 940);
    } else {
      EXPECT_TRUE(d.In(d.p().idleState)) << "not held in the clash for ever";
      EXPECT_EQ(d.p().HP(), 1000);
      EXPECT_TRUE(LogContains("ULTIMATE_MOVE_LOSE"));
    }
  }
}

}  // namespace
