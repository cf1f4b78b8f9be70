/*
 * Exercises SaveGameManager on real files in the data folder. Registered blocks are gathered into
 * one JSON text, scrambled with the device id and written, while the file before it becomes a
 * backup whose name starts with an underscore. Loading reads the current file, falls back to the
 * backup when that is unusable, and hands each registered block its own text, or an empty one when
 * nothing was found. Most tests save, change the files directly, then load into new block owners
 * to see what survived.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/device.h"
#include "foundation/save/save_codec.h"
#include "foundation/save/save_failures.h"
#include "foundation/save/save_game_manager.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

namespace fs = std::filesystem;
using DEdoverozu::SaveGameManager;
using Json = nlohmann::ordered_json;

// A block owner that keeps its state as JSON and records what it was handed.
class FakeBlock : public ISaveData {
 public:
  // Inside the parentheses state is the parameter, outside it the member, so the argument is moved
  // into the field.
  FakeBlock(std::string name, Json state) : name_(std::move(name)), state(std::move(state)) {}
  [[nodiscard]] Json GetData() const override { return state; }
  // The text is recorded before the failure is raised, so received also shows a text that was
  // refused. Empty text stands for no saved data and becomes an empty object, because parsing it
  // would throw.
  void SetData(const std::string& data) override {
    received.push_back(data);
    if (failOnSet) throw std::runtime_error("cannot use this text");
    state = data.empty() ? Json::object() : Json::parse(data);
  }
  // The manager gets a plain pointer to this block. A second block registered under the same name
  // takes the first one's place.
  void RegisterSaveData() override { SaveGameManager::I().RegisterMandatoryData(name_, this); }

  std::string name_;
  Json state;
  std::vector<std::string> received;
  bool failOnSet = false;
};

class SaveBlockFiles : public testsupport::HeadlessEngineTest {
 protected:
  // Clears files and registry both before and after a test, since the manager is shared. The
  // destructor body runs while the two block members are still alive, so the registry is emptied
  // before the blocks go.
  SaveBlockFiles() { SaveGameManager::I().DeleteAll(); }
  ~SaveBlockFiles() override { SaveGameManager::I().DeleteAll(); }

  [[nodiscard]] fs::path Current() const { return dataFolder() / std::string(SaveGameManager::MANDATORY_SAVE_NAME); }
  [[nodiscard]] fs::path Backup() const {
    std::string name = "_";
    name += SaveGameManager::MANDATORY_SAVE_NAME;
    return dataFolder() / name;
  }
  // The unscrambled text of a file.
  [[nodiscard]] std::string Plain(const fs::path& file) const {
    // Scrambling is an XOR with the device id, so applying it to the file's bytes gives the text
    // back. A file that cannot be read counts as empty.
    std::string bytes = engine::ReadWholeFile(file).value_or("");
    savecodec::Scramble(bytes, engine::Device::UniqueId());
    return bytes;
  }
  static void WriteRaw(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Copies of `file` kept aside beside it, oldest name first.
  [[nodiscard]] std::vector<fs::path> KeptAside(const fs::path& file) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dataFolder())) {
      // The match starts at the beginning of the name, so copies of the backup, which begin with
      // an underscore, are not counted as copies of the current file.
      if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged-")) {
        found.push_back(entry.path());
      }
    }
    std::sort(found.begin(), found.end());
    return found;
  }
  [[nodiscard]] std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataFolder())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Changes only the gift block but saves everything registered, so noelGift is written again with
  // the state it has.
  void SaveState(const Json& gift) {
    giftCodes.state = gift;
    SaveGameManager::I().Save(true, true);
  }
  // Loads into fresh owners and returns the texts the two blocks were handed.
  std::pair<std::string, std::string> LoadIntoFreshOwners() {
    // These two take over the registered names and start without data, so whatever they receive
    // must come from the files.
    FakeBlock gift("gift_code", Json::object());
    FakeBlock noel("noel_gift", Json::object());
    gift.RegisterSaveData();
    noel.RegisterSaveData();
    SaveGameManager::I().Load(true, true);
    giftCodes.RegisterSaveData();  // the fixture's owners take their places back
    noelGift.RegisterSaveData();
    // Copies the texts out before the two local owners are destroyed. back() needs at least one
    // entry, which holds because Load hands over a text even when it found none.
    return {gift.received.back(), noel.received.back()};
  }

  FakeBlock giftCodes{"gift_code", Json{{"UsedGiftCode", Json::array()}}};
  FakeBlock noelGift{"noel_gift", Json{{"ClaimedDay", "12/25/2024 00:00:00"}}};
};

// The first save finds no file to rotate, so there is no backup yet. The second moves the earlier
// file there with its bytes unchanged.
TEST_F(SaveBlockFiles, FirstRunHandsEmptyTextsAndTheSecondSaveMakesTheBackup) {
  giftCodes.RegisterSaveData();
  noelGift.RegisterSaveData();
  SaveGameManager::I().Load(true, true);
  EXPECT_EQ(giftCodes.received, std::vector<std::string>{""});
  EXPECT_EQ(noelGift.received, std::vector<std::string>{""});

  giftCodes.state = Json{{"UsedGiftCode", {"A"}}};
  noelGift.state = Json{{"ClaimedDay", "x"}};
  SaveGameManager::I().Save(true, true);
  EXPECT_TRUE(fs::exists(Current()));
  EXPECT_FALSE(fs::exists(Backup()));
  EXPECT_FALSE(fs::exists(dataFolder() / std::string(SaveGameManager::OPTIONAL_SAVE_NAME)));  // no optional blocks
  // Names and texts are two parallel arrays: entry i of _values belongs to entry i of _keys. Each
  // value is the block's JSON stored as a string, which is why its quotes are escaped.
  EXPECT_EQ(Plain(Current()),
            R"({"_keys":["gift_code","noel_gift"],"_values":["{\"UsedGiftCode\":[\"A\"]}","{\"ClaimedDay\":\"x\"}"]})");

  const std::string first = *engine::ReadWholeFile(Current());
  SaveState(Json{{"UsedGiftCode", {"A", "B"}}});
  EXPECT_EQ(engine::ReadWholeFile(Backup()), first);
  EXPECT_NE(engine::ReadWholeFile(Current()), first);
}

// The device id has to come through the restart unchanged too, or the file would no longer
// unscramble.
TEST_F(SaveBlockFiles, BlocksComeBackAfterARelaunch) {
  giftCodes.RegisterSaveData();
  noelGift.RegisterSaveData();
  SaveState(Json{{"UsedGiftCode", {"SPRING", "ZARVO"}}});
  RestartEngine();
  const auto [gift, noel] = LoadIntoFreshOwners();
  EXPECT_EQ(gift, R"({"UsedGiftCode":["SPRING","ZARVO"]})");
  EXPECT_EQ(noel, R"({"ClaimedDay":"12/25/2024 00:00:00"})");
}

// Two saves leave OLD in the backup and OLD with NEW in the current file. The damage touches only
// the current file, so loading must give OLD: the latest save is lost and nothing else.
TEST_F(SaveBlockFiles, DamagedCurrentFileFallsBackToTheLastGoodCopyAndKeepsIt) {
  struct Damage {
    const char* what;
    std::function<void(const fs::path&)> apply;
  };
  const Damage damages[] = {
      {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
      {"emptied", [](const fs::path& f) { fs::resize_file(f, 0); }},
      {"bytes corrupted",
       [](const fs::path& f) {
         std::string bytes = *engine::ReadWholeFile(f);
         // Inverts six bytes a third of the way in. Inversion changes every byte it touches, and
         // after unscrambling the ASCII characters there come out as bytes of 0x80 and above, so
         // the damage cannot cancel itself out.
         for (size_t i = bytes.size() / 3; i < bytes.size() / 3 + 6; ++i) bytes[i] = static_cast<char>(~bytes[i]);
         WriteRaw(f, bytes);
       }},
      {"deleted", [](const fs::path& f) { fs::remove(f); }},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.what);
    SaveGameManager::I().DeleteAll();
    giftCodes.RegisterSaveData();
    noelGift.RegisterSaveData();
    SaveState(Json{{"UsedGiftCode", {"OLD"}}});
    SaveState(Json{{"UsedGiftCode", {"OLD", "NEW"}}});
    damage.apply(Current());

    auto [gift, noel] = LoadIntoFreshOwners();
    EXPECT_EQ(gift, R"({"UsedGiftCode":["OLD"]})");              // the copy before the damaged write
    EXPECT_EQ(noel, R"({"ClaimedDay":"12/25/2024 00:00:00"})");  // the other block is all there

    // The next save replaces the damaged file, never rotates it over the good backup,
    // and keeps it aside byte for byte first.
    for (const auto& old : KeptAside(Current())) fs::remove(old);
    const auto goodBackup = engine::ReadWholeFile(Backup());
    // Has no value when the file was deleted. Then there is nothing to keep aside, and the count
    // expected below is 0 instead of 1.
    const auto damaged = engine::ReadWholeFile(Current());
    SaveState(Json{{"UsedGiftCode", {"OLD", "NEWER"}}});
    EXPECT_EQ(engine::ReadWholeFile(Backup()), goodBackup);
    const auto aside = KeptAside(Current());
    ASSERT_EQ(aside.size(), damaged ? 1u : 0u);
    if (damaged) {
      EXPECT_EQ(engine::ReadWholeFile(aside[0]), damaged);
    }
    // The save has put a sound current file in place again, so this load must return the newest
    // state and no longer the backup's.
    std::tie(gift, noel) = LoadIntoFreshOwners();
    EXPECT_EQ(gift, R"({"UsedGiftCode":["OLD","NEWER"]})");
  }
}

TEST_F(SaveBlockFiles, AWriteTornBeforeItsRenameLeavesTheCurrentFile) {
  giftCodes.RegisterSaveData();
  noelGift.RegisterSaveData();
  SaveState(Json{{"UsedGiftCode", {"KEPT"}}});
  // A crash while writing leaves a partial temporary file beside the current one.
  fs::path temp = Current();
  temp += ".tmp";
  // Ten bytes stand for a write that was cut short. A finished write is renamed onto the current
  // name, so a leftover temporary file must never be read as a save.
  WriteRaw(temp, engine::ReadWholeFile(Current())->substr(0, 10));
  const auto [gift, noel] = LoadIntoFreshOwners();
  EXPECT_EQ(gift, R"({"UsedGiftCode":["KEPT"]})");
}

TEST_F(SaveBlockFiles, FilesFromAnotherDeviceGiveEmptyBlocksAndAreKeptAsideBeforeTheySaveOver) {
  // As with files copied from another device: they unscramble to nothing usable.
  giftCodes.RegisterSaveData();
  noelGift.RegisterSaveData();
  SaveState(Json{{"UsedGiftCode", {"A"}}});
  SaveState(Json{{"UsedGiftCode", {"B"}}});
  const std::string otherDevice = "00000000-1111-4222-8333-444444444444";
  for (const auto& file : {Current(), Backup()}) {
    // Swaps the key: Plain takes this device's id off and Scramble puts the other one on. The text
    // stays whole and is readable only with the other id.
    std::string bytes = Plain(file);
    savecodec::Scramble(bytes, otherDevice);
    WriteRaw(file, bytes);
  }
  const std::string foreignCurrent = *engine::ReadWholeFile(Current());
  const std::string foreignBackup = *engine::ReadWholeFile(Backup());
  const auto [gift, noel] = LoadIntoFreshOwners();
  EXPECT_EQ(gift, "");
  EXPECT_EQ(noel, "");
  EXPECT_TRUE(LogContains("is damaged (syntax error at byte ")) << "told without the garbled text";

  // The first save keeps the current file aside and leaves the backup alone; the next one,
  // about to rotate over the backup, keeps that aside too. Both still open with their own id.
  SaveState(Json{{"UsedGiftCode", {"C"}}});
  ASSERT_EQ(KeptAside(Current()).size(), 1u);
  EXPECT_EQ(engine::ReadWholeFile(KeptAside(Current())[0]), foreignCurrent);
  EXPECT_EQ(engine::ReadWholeFile(Backup()), foreignBackup);
  // The current file, holding C, is sound by now and is due to become the backup. That would
  // overwrite the foreign backup, so this save has to copy it aside first.
  SaveState(Json{{"UsedGiftCode", {"C", "D"}}});
  ASSERT_EQ(KeptAside(Backup()).size(), 1u);
  // The foreign backup came from the first of the two saves above, so with the other id it must
  // open to state A and not B.
  std::string kept = *engine::ReadWholeFile(KeptAside(Backup())[0]);
  savecodec::Scramble(kept, otherDevice);
  EXPECT_EQ(kept, R"({"_keys":["gift_code","noel_gift"],"_values":["{\"UsedGiftCode\":[\"A\"]}",)"
                  R"("{\"ClaimedDay\":\"12/25/2024 00:00:00\"}"]})");
  EXPECT_EQ(LoadIntoFreshOwners().first, R"({"UsedGiftCode":["C","D"]})");
}

TEST_F(SaveBlockFiles, TheFileOnDiskIsTheSaveSetXoredWithTheDeviceId) {
  const std::string id = "0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0ff";
  // The id is taken from the device_id file when the engine starts, so the file is written between
  // shutdown and restart. The line break at its end is not part of the id.
  engine().Shutdown();
  WriteRaw(dataFolder() / "device_id", id + "\n");
  RestartEngine();
  ASSERT_EQ(engine::Device::UniqueId(), id);
  FakeBlock gift("gift_code", Json::object());
  gift.RegisterSaveData();
  // The block's state is an empty object, so its stored text is the two characters {}.
  SaveGameManager::I().Save(true, false);
  // {"_keys":["gift_code"],"_values":["{}"]} is 40 bytes, each XORed with the id's byte i mod 36,
  // worked out by hand: byte 0 '{' 0x7b ^ '0' 0x30 = 0x4b, byte 1 '"' 0x22 ^ 'f' 0x66 = 0x44, ...,
  // byte 35 '{' 0x7b ^ 'f' 0x66 = 0x1d; the key starts again at byte 36: '}' 0x7d ^ '0' 0x30 = 0x4d.
  const std::string expected =
      "\x4b\x44\x6e\x0e\x57\x1d\x40\x41\x17\x6f\x40\x52\x08\x4b\x40\x66\x54\x57\x49\x5d"
      "\x14\x64\x19\x0f\x3e\x42\x03\x5f\x16\x57\x17\x13\x5f\x6b\x44\x1d\x4d\x44\x6c\x18";
  EXPECT_EQ(engine::ReadWholeFile(Current()), expected);
  SaveGameManager::I().Unregister(&gift);
}

// These calls handle bytes as they are and never look for JSON. The buffer is refilled before each
// save, so the checks do not depend on what a call leaves in it.
TEST_F(SaveBlockFiles, ByteLevelCallsWriteAndReadAnyBytesWithOneBackup) {
  // The length is given because the text holds zero bytes; built from the bare literal, the string
  // would end at the first one and be empty. The 14 counts both zero bytes.
  const std::string first("\x00\xff not JSON \x01\x00", 14);  // ends in a zero byte
  const std::string second = "[1, 2, 3]";
  std::string bytes = first;
  ASSERT_TRUE(SaveGameManager::I().SaveToMandatoryFile(bytes));
  EXPECT_FALSE(fs::exists(Backup()));
  bytes = second;
  ASSERT_TRUE(SaveGameManager::I().SaveToMandatoryFile(bytes));
  std::string read;
  ASSERT_TRUE(SaveGameManager::I().LoadMandatoryFile(read));
  EXPECT_EQ(read, second);
  EXPECT_EQ(Plain(Backup()), first);
  // One rotation, no temporary names left behind (never "name.tmp.tmp").
  const std::vector<std::string> names = FileNames();
  EXPECT_TRUE(std::none_of(names.begin(), names.end(),
                           [](const std::string& n) { return n.find(".tmp") != std::string::npos; }));
  EXPECT_NE(std::find(names.begin(), names.end(), std::string(SaveGameManager::MANDATORY_SAVE_NAME)), names.end());

  // Without a backup the backup is left as it was; the current file gone, the backup is read.
  bytes = "third";
  // The last argument decides about the backup: with false the current file is replaced without
  // being rotated, so the backup still holds the first text.
  ASSERT_TRUE(SaveGameManager::I().SaveToFile(SaveGameManager::MANDATORY_SAVE_NAME, bytes, false));
  EXPECT_EQ(Plain(Backup()), first);
  fs::remove(Current());
  ASSERT_TRUE(SaveGameManager::I().LoadFromFile(SaveGameManager::MANDATORY_SAVE_NAME, read, true));
  EXPECT_EQ(read, first);
  fs::remove(Backup());
  // With both files gone there is nothing left to read, which is reported as false.
  EXPECT_FALSE(SaveGameManager::I().LoadMandatoryFile(read));
}

TEST_F(SaveBlockFiles, ASaveThatCannotBeWrittenIsReported) {
  giftCodes.RegisterSaveData();
  SaveState(Json{{"UsedGiftCode", {"A"}}});
  EXPECT_FALSE(SaveGameManager::I().LastSaveFailed());
  // Read before the folder is deleted, since the id's file lies in it. The last check shows that
  // the id stays the same even so.
  const std::string id = engine::Device::UniqueId();
  fs::remove_all(dataFolder());
  // A plain file now stands where the folder was, so no file can be created below it. This fails
  // whatever rights the user has, unlike a folder that is only write-protected.
  std::ofstream(dataFolder()) << "not a folder";
  SaveState(Json{{"UsedGiftCode", {"A", "B"}}});
  EXPECT_TRUE(SaveGameManager::I().LastSaveFailed());
  EXPECT_TRUE(LastSaveFailed());  // what the end of a run asks
  EXPECT_TRUE(LogContains("[error] [SaveGameManager] Cannot write"));
  fs::remove(dataFolder());
  fs::create_directories(dataFolder());
  // The failure flag speaks of the latest save only, so a save that works clears it.
  SaveState(Json{{"UsedGiftCode", {"A", "B"}}});
  EXPECT_FALSE(SaveGameManager::I().LastSaveFailed());
  EXPECT_FALSE(LastSaveFailed());
  EXPECT_EQ(engine::Device::UniqueId(), id);
}

// An exception from SetData is caught for that one block and logged with its name, and loading
// goes on. The refusing block is registered first, ahead of the one that must still get its text.
TEST_F(SaveBlockFiles, ABlockThatRefusesItsTextDoesNotStopTheOthers) {
  giftCodes.RegisterSaveData();
  noelGift.RegisterSaveData();
  SaveState(Json{{"UsedGiftCode", {"A"}}});
  FakeBlock gift("gift_code", Json::object());
  FakeBlock noel("noel_gift", Json::object());
  gift.failOnSet = true;
  gift.RegisterSaveData();
  noel.RegisterSaveData();
  SaveGameManager::I().Load(true, false);
  EXPECT_EQ(noel.received, std::vector<std::string>{R"({"ClaimedDay":"12/25/2024 00:00:00"})"});
  EXPECT_TRUE(LogContains("[error] [SaveGameManager] save block \"gift_code\" could not take its data"));
}

// Registering a name again swaps the owner, so the name is listed once and the replacement's state
// is what gets saved. When the replacement is destroyed at the end of the inner scope, its entry
// goes with it.
TEST_F(SaveBlockFiles, RegistriesReplaceByNameAndForgetOwnersThatGo) {
  giftCodes.RegisterSaveData();
  {
    FakeBlock replacement("gift_code", Json{{"UsedGiftCode", {"R"}}});
    replacement.RegisterSaveData();
    EXPECT_EQ(SaveGameManager::I().MandatoryNames(), std::vector<std::string>{"gift_code"});
    SaveGameManager::I().Save(true, false);
    EXPECT_EQ(Plain(Current()), R"({"_keys":["gift_code"],"_values":["{\"UsedGiftCode\":[\"R\"]}"]})");
  }
  // The replacement is gone: saving and loading touch no dead owner.
  EXPECT_TRUE(SaveGameManager::I().MandatoryNames().empty());
  SaveGameManager::I().Save(true, true);
  SaveGameManager::I().Load(true, true);
  // The first owner was displaced and does not come back when its replacement goes. It would have
  // to register again to receive anything.
  EXPECT_TRUE(giftCodes.received.empty());
}

// It takes two saves for a backup to exist. Since the registry is emptied as well, owners must
// register again before the next save or load.
TEST_F(SaveBlockFiles, DeleteAllRemovesFilesBackupsAndRegistries) {
  giftCodes.RegisterSaveData();
  SaveState(Json{{"UsedGiftCode", {"A"}}});
  SaveState(Json{{"UsedGiftCode", {"B"}}});
  ASSERT_TRUE(fs::exists(Backup()));
  SaveGameManager::I().DeleteAll();
  EXPECT_FALSE(fs::exists(Current()));
  EXPECT_FALSE(fs::exists(Backup()));
  EXPECT_TRUE(SaveGameManager::I().MandatoryNames().empty());
  // Deleting a save that does not exist counts as success, so a caller need not check for the file
  // first.
  EXPECT_TRUE(SaveGameManager::I().DeleteSave(SaveGameManager::MANDATORY_SAVE_NAME));  // nothing left: still fine
}

// A step to the parent, a subfolder, an empty name and the bare parent are all refused, for saving
// and loading alike. The last check makes sure that nothing was written beside the data folder.
TEST_F(SaveBlockFiles, FileNamesThatLeaveTheDataFolderAreRefused) {
  for (const char* name : {"../escape", "a/b", "", ".."}) {
    std::string bytes = "{}";
    EXPECT_FALSE(SaveGameManager::I().SaveToFile(name, bytes, true)) << name;
    EXPECT_FALSE(SaveGameManager::I().LoadFromFile(name, bytes, true)) << name;
  }
  EXPECT_FALSE(fs::exists(dataFolder().parent_path() / "escape"));
}

// XOR with the same key twice gives the text back. The samples cover no bytes, one byte, and 100
// bytes of 0xff, where a 36-character id has to start over twice.
TEST_F(SaveBlockFiles, ScrambleAndBase64UndoThemselves) {
  const std::string key = engine::Device::UniqueId();
  EXPECT_FALSE(key.empty());
  for (const std::string& text :
       std::vector<std::string>{"", "a", R"({"UsedGiftCode":["ABC"]})", std::string(100, '\xff')}) {
    std::string bytes = text;
    savecodec::Scramble(bytes, key);
    savecodec::Scramble(bytes, key);
    EXPECT_EQ(bytes, text);
    const std::string encoded = SaveGameManager::I().StringToEncryptBase64(text);
    EXPECT_EQ(SaveGameManager::I().EncryptBase64ToString(encoded), text);
  }
  std::string unchanged = "abc";
  EXPECT_FALSE(savecodec::Scramble(unchanged, ""));  // no key: refused, never a division by zero
  EXPECT_EQ(unchanged, "abc");
}

// Each text breaks the format differently: a length that is no multiple of four, a character
// outside the alphabet, a lone character whose six bits do not fill a byte, and padding at the
// front or in the middle.
TEST_F(SaveBlockFiles, Base64TextThatDoesNotDecodeGivesEmptyTextAndALogLine) {
  for (const char* bad : {"abc", "ab$=", "a===", "=abc", "ab=c"}) {
    EXPECT_EQ(SaveGameManager::I().EncryptBase64ToString(bad), "") << bad;
  }
  EXPECT_TRUE(LogContains("[error] [SaveGameManager]"));
  std::string error;
  // Two bytes are 16 bits, which need three characters of six bits each, and one = fills the group
  // of four.
  EXPECT_EQ(savecodec::Base64Decode("aGk=", error), "hi");
  EXPECT_EQ(savecodec::Base64Encode("hi"), "aGk=");
}

}  // namespace
}  // namespace fighter
