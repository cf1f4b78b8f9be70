/*
 * Runs SaveGameManager against real files in the data folder and checks which text each block
 * owner gets back. Owners register under a name; Save packs their names and JSON texts into two
 * parallel arrays, scrambled with the device id, and Load hands each owner its text through
 * SetData. A current file and a backup, named with a leading underscore, form the pair from which
 * a damaged save is recovered. Owners must be registered before Save or Load, and the manager is
 * shared, so the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/core/engine.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/device.h"
#include "foundation/save/save_codec.h"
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
  // Inside the parentheses state is the parameter, outside it is the member. The parentheses
  // matter: with braces, nlohmann can wrap the value in a one-element array.
  FakeBlock(std::string name, Json state) : name_(std::move(name)), state(std::move(state)) {}
  [[nodiscard]] Json GetData() const override { return state; }
  void SetData(const std::string& data) override {
    // Recorded before the throw below, so received shows the hand-over even when the block refuses
    // the text.
    received.push_back(data);
    if (failOnSet) throw std::runtime_error("cannot use this text");
    // Empty text is what a block gets when nothing was saved, and Json::parse would throw on it.
    state = data.empty() ? Json::object() : Json::parse(data);
  }
  // Registers its own address, so a block must stay where it is while it is registered.
  void RegisterSaveData() override { SaveGameManager::I().RegisterMandatoryData(name_, this); }

  std::string name_;
  Json state;
  std::vector<std::string> received;
  bool failOnSet = false;
};

class SaveBlockFiles : public testsupport::HeadlessEngineTest {
 protected:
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
    // A missing file reads as empty text. Scrambling twice with the same key restores the bytes,
    // so the same call serves to unscramble.
    std::string bytes = engine::ReadWholeFile(file).value_or("");
    savecodec::Scramble(bytes, engine::Device::UniqueId());
    return bytes;
  }
  static void WriteRaw(const fs::path& file, const std::string& bytes) {
    // Binary mode keeps the bytes as they are, and the temporary stream closes at the end of the
    // statement, so the file is complete before the manager reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Changes only the gift block; the other one is saved with the state it has. Both must be
  // registered already, or their state does not reach the file.
  void SaveState(const Json& gift) {
    giftCodes.state = gift;
    SaveGameManager::I().Save(true, true);
  }
  // Loads into fresh owners and returns the texts the two blocks were handed.
  std::pair<std::string, std::string> LoadIntoFreshOwners() {
    // These take over the two names from the fixture's owners, so the texts they receive come from
    // the files and not from state held in memory.
    FakeBlock gift("gift_code", Json::object());
    FakeBlock noel("noel_gift", Json::object());
    gift.RegisterSaveData();
    noel.RegisterSaveData();
    SaveGameManager::I().Load(true, true);
    giftCodes.RegisterSaveData();  // the fixture's owners take their places back
    noelGift.RegisterSaveData();
    // back() needs a non-empty list, so this relies on Load calling SetData on every registered
    // block, with empty text if there is no data. The texts are copied out before the local owners
    // die.
    return {gift.received.back(), noel.received.back()};
  }

  // nlohmann reads a braced list of name and value pairs as an object, so this is
  // {"UsedGiftCode":[]} and not a nested array.
  FakeBlock giftCodes{"gift_code", Json{{"UsedGiftCode", Json::array()}}};
  FakeBlock noelGift{"noel_gift", Json{{"ClaimedDay", "12/25/2024 00:00:00"}}};
};

TEST_F(SaveBlockFiles, FirstRunHandsEmptyTextsAndTheSecondSaveMakesTheBackup) {
  giftCodes.RegisterSaveData();
  noelGift.RegisterSaveData();
  SaveGameManager::I().Load(true, true);
  EXPECT_EQ(giftCodes.received, std::vector<std::string>{""});
  EXPECT_EQ(noelGift.received, std::vector<std::string>{""});

  giftCodes.state = Json{{"UsedGiftCode", {"A"}}};
  noelGift.state = Json{{"ClaimedDay", "x"}};
  // There is no current file yet to move aside, so the first save leaves no backup.
  SaveGameManager::I().Save(true, true);
  EXPECT_TRUE(fs::exists(Current()));
  EXPECT_FALSE(fs::exists(Backup()));
  EXPECT_FALSE(fs::exists(dataFolder() / std::string(SaveGameManager::OPTIONAL_SAVE_NAME)));  // no optional blocks
  // Entry i of _keys belongs to entry i of _values. Each value is a JSON text stored as a string,
  // hence the escaped quotes.
  EXPECT_EQ(Plain(Current()),
            R"({"_keys":["gift_code","noel_gift"],"_values":["{\"UsedGiftCode\":[\"A\"]}","{\"ClaimedDay\":\"x\"}"]})");

  const std::string first = *engine::ReadWholeFile(Current());
  SaveState(Json{{"UsedGiftCode", {"A", "B"}}});
  // The backup is the previous current file byte for byte, still scrambled.
  EXPECT_EQ(engine::ReadWholeFile(Backup()), first);
  EXPECT_NE(engine::ReadWholeFile(Current()), first);
}

TEST_F(SaveBlockFiles, BlocksComeBackAfterARelaunch) {
  giftCodes.RegisterSaveData();
  noelGift.RegisterSaveData();
  SaveState(Json{{"UsedGiftCode", {"SPRING", "ZARVO"}}});
  RestartEngine();
  const auto [gift, noel] = LoadIntoFreshOwners();
  EXPECT_EQ(gift, R"({"UsedGiftCode":["SPRING","ZARVO"]})");
  EXPECT_EQ(noel, R"({"ClaimedDay":"12/25/2024 00:00:00"})");
}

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
         // Inverting every bit makes sure each of the six bytes really changes. In a 90-byte file
         // these are bytes 30 to 35.
         for (size_t i = bytes.size() / 3; i < bytes.size() / 3 + 6; ++i) bytes[i] = static_cast<char>(~bytes[i]);
         WriteRaw(f, bytes);
       }},
      {"deleted", [](const fs::path& f) { fs::remove(f); }},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.what);
    // Each kind of damage starts without files. DeleteAll also empties the registries, so both
    // owners have to register again.
    SaveGameManager::I().DeleteAll();
    giftCodes.RegisterSaveData();
    noelGift.RegisterSaveData();
    SaveState(Json{{"UsedGiftCode", {"OLD"}}});
    // The second save moves the OLD file to the backup, so the damage below hits only the file
    // that holds NEW.
    SaveState(Json{{"UsedGiftCode", {"OLD", "NEW"}}});
    damage.apply(Current());

    auto [gift, noel] = LoadIntoFreshOwners();
    EXPECT_EQ(gift, R"({"UsedGiftCode":["OLD"]})");            // the copy before the damaged write
    EXPECT_EQ(noel, R"({"ClaimedDay":"12/25/2024 00:00:00"})");  // the other block is all there

    // The next save replaces the damaged file but never rotates it over the good backup.
    const auto goodBackup = engine::ReadWholeFile(Backup());
    SaveState(Json{{"UsedGiftCode", {"OLD", "NEWER"}}});
    EXPECT_EQ(engine::ReadWholeFile(Backup()), goodBackup);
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
  // Only one save was made, so there is no backup to fall back on; KEPT can come only from the
  // current file, with the partial one ignored.
  WriteRaw(temp, engine::ReadWholeFile(Current())->substr(0, 10));
  const auto [gift, noel] = LoadIntoFreshOwners();
  EXPECT_EQ(gift, R"({"UsedGiftCode":["KEPT"]})");
}

TEST_F(SaveBlockFiles, BothCopiesUnreadableGiveEmptyBlocks) {
  // As with files copied from another device: they unscramble to nothing usable.
  giftCodes.RegisterSaveData();
  noelGift.RegisterSaveData();
  SaveState(Json{{"UsedGiftCode", {"A"}}});
  // The second save creates the backup, so that both copies exist to be spoiled.
  SaveState(Json{{"UsedGiftCode", {"B"}}});
  for (const auto& file : {Current(), Backup()}) {
    // Unscrambling with this device's id and scrambling with another gives the bytes that the
    // other device would have written for the same content.
    std::string bytes = Plain(file);
    savecodec::Scramble(bytes, "00000000-1111-4222-8333-444444444444");
    WriteRaw(file, bytes);
  }
  const auto [gift, noel] = LoadIntoFreshOwners();
  EXPECT_EQ(gift, "");
  EXPECT_EQ(noel, "");
  EXPECT_TRUE(LogContains("is damaged"));
}

TEST_F(SaveBlockFiles, ABlockThatRefusesItsTextDoesNotStopTheOthers) {
  giftCodes.RegisterSaveData();
  noelGift.RegisterSaveData();
  SaveState(Json{{"UsedGiftCode", {"A"}}});
  FakeBlock gift("gift_code", Json::object());
  FakeBlock noel("noel_gift", Json::object());
  // The gift block comes first in the saved order, so its exception is thrown before the other
  // block has had its turn.
  gift.failOnSet = true;
  gift.RegisterSaveData();
  noel.RegisterSaveData();
  SaveGameManager::I().Load(true, false);
  EXPECT_EQ(noel.received, std::vector<std::string>{R"({"ClaimedDay":"12/25/2024 00:00:00"})"});
  EXPECT_TRUE(LogContains("[error] [SaveGameManager] save block \"gift_code\" could not take its data"));
}

TEST_F(SaveBlockFiles, RegistriesReplaceByNameAndForgetOwnersThatGo) {
  giftCodes.RegisterSaveData();
  {
    FakeBlock replacement("gift_code", Json{{"UsedGiftCode", {"R"}}});
    replacement.RegisterSaveData();
    // Registering a name again replaces its owner instead of adding a second entry, so the save
    // below holds R and not the empty list of the fixture's block.
    EXPECT_EQ(SaveGameManager::I().MandatoryNames(), std::vector<std::string>{"gift_code"});
    SaveGameManager::I().Save(true, false);
    EXPECT_EQ(Plain(Current()), R"({"_keys":["gift_code"],"_values":["{\"UsedGiftCode\":[\"R\"]}"]})");
  }
  // The replacement is gone: saving and loading touch no dead owner.
  EXPECT_TRUE(SaveGameManager::I().MandatoryNames().empty());
  SaveGameManager::I().Save(true, true);
  SaveGameManager::I().Load(true, true);
  // The displaced owner does not get its name back when the replacement dies; it would have to
  // register again.
  EXPECT_TRUE(giftCodes.received.empty());
}

TEST_F(SaveBlockFiles, DeleteAllRemovesFilesBackupsAndRegistries) {
  giftCodes.RegisterSaveData();
  SaveState(Json{{"UsedGiftCode", {"A"}}});
  SaveState(Json{{"UsedGiftCode", {"B"}}});
  ASSERT_TRUE(fs::exists(Backup()));
  SaveGameManager::I().DeleteAll();
  EXPECT_FALSE(fs::exists(Current()));
  EXPECT_FALSE(fs::exists(Backup()));
  EXPECT_TRUE(SaveGameManager::I().MandatoryNames().empty());
  EXPECT_TRUE(SaveGameManager::I().DeleteSave(SaveGameManager::MANDATORY_SAVE_NAME));  // nothing left: still fine
}

TEST_F(SaveBlockFiles, FileNamesThatLeaveTheDataFolderAreRefused) {
  // The names cover a step up to the parent, a subfolder, no name at all and the parent itself;
  // saving and loading must both refuse them.
  for (const char* name : {"../escape", "a/b", "", ".."}) {
    std::string bytes = "{}";
    EXPECT_FALSE(SaveGameManager::I().SaveToFile(name, bytes, true)) << name;
    EXPECT_FALSE(SaveGameManager::I().LoadFromFile(name, bytes, true)) << name;
  }
  // Looks on the disk as well, where "../escape" would have landed, instead of relying on the
  // return value alone.
  EXPECT_FALSE(fs::exists(dataFolder().parent_path() / "escape"));
}

TEST_F(SaveBlockFiles, ScrambleAndBase64UndoThemselves) {
  const std::string key = engine::Device::UniqueId();
  EXPECT_FALSE(key.empty());
  // The run of 0xff bytes is not valid UTF-8, so it shows that arbitrary bytes survive and not
  // just text.
  for (const std::string& text : std::vector<std::string>{"", "a", R"({"UsedGiftCode":["ABC"]})", std::string(100, '\xff')}) {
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

TEST_F(SaveBlockFiles, Base64TextThatDoesNotDecodeGivesEmptyTextAndALogLine) {
  // In order: a length that is no multiple of four, a character outside the alphabet, a single
  // character whose six bits make no whole byte, and padding placed before data, twice.
  for (const char* bad : {"abc", "ab$=", "a===", "=abc", "ab=c"}) {
    EXPECT_EQ(SaveGameManager::I().EncryptBase64ToString(bad), "") << bad;
  }
  EXPECT_TRUE(LogContains("[error] [SaveGameManager]"));
  std::string error;
  // The 16 bits of "hi" split into 26, 6 and, filled up with two zero bits, 36, which are a, G and
  // k; one = completes the group of four.
  EXPECT_EQ(savecodec::Base64Decode("aGk=", error), "hi");
  EXPECT_EQ(savecodec::Base64Encode("hi"), "aGk=");
}

}  // namespace
}  // namespace fighter
