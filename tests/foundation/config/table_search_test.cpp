/*
 * Builds small game-mode, fighter and AI tables in memory and checks how rows are found by key:
 * the linear lookup behind GetRecord, the binary lookup behind GetRecords, and the errors both
 * raise for bad ranges, a missing list or a key of the wrong kind. Found rows are pointers into
 * the table's own record vector, which the tests turn into row positions where equal keys must be
 * told apart. Each table gets its primaryKeyName before a search, because the key field is looked
 * up through that name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/config/config_tables.h"

namespace fighter {
namespace {

ConfigGameMode TableWithKeys(const std::vector<int>& keys) {
  ConfigGameMode table;
  table.primaryKeyName = "id";
  for (int key : keys) {
    ConfigGameModeRecord r;
    r.id = key;
    table.records.push_back(r);
  }
  return table;
}

// Subtracting the first record's address gives the row index. This holds only while the pointers
// refer to this same table and its vector has not grown since the search.
std::vector<int> Positions(const ConfigGameMode& table, const std::vector<const ConfigGameModeRecord*>& found) {
  std::vector<int> positions;
  for (const auto* r : found) positions.push_back(static_cast<int>(r - table.records.data()));
  return positions;
}

struct GetRecordsCase {
  std::vector<int> keys;
  int key;
  std::vector<int> positions;
};

// Five equal keys are first probed in the middle, (0 + 4) / 2 = 2. Rows below are then collected
// downwards, 1 and 0, followed by the hit and the rows above, 2, 3, 4. In {1, 2, 2, 2, 3} the hit
// is also 2, but only row 1 matches below it, so that result merely looks sorted.
TEST(BNDataTable, GetRecordsReturnsBelowTheHitNearestFirstThenTheHitAndAbove) {
  const std::vector<GetRecordsCase> cases = {
      {{1, 2, 2, 2, 3}, 2, {1, 2, 3}},
      {{2, 2, 2, 2, 2}, 2, {1, 0, 2, 3, 4}},  // the search hits position 2 first
      {{1, 2, 2}, 2, {1, 2}},
      {{2}, 2, {0}},
      {{1, 3, 5}, 2, {}},
      {{}, 2, {}},
  };
  for (const auto& c : cases) {
    const auto table = TableWithKeys(c.keys);
    EXPECT_EQ(Positions(table, table.GetRecords(c.key)), c.positions) << "keys size " << c.keys.size();
  }
}

TEST(BNDataTable, GetRecordFindsTheFirstEqualRowInListOrder) {
  struct Case {
    std::vector<int> keys;
    int key;
    int position;  // -1: none
  };
  const std::vector<Case> cases = {
      {{5, 7, 7}, 7, 1},
      {{9, 3, 9}, 9, 0},  // unsorted is fine for the linear search
      {{5, 7}, 6, -1},
      {{}, 1, -1},
  };
  for (const auto& c : cases) {
    const auto table = TableWithKeys(c.keys);
    const auto* found = table.GetRecord(c.key);
    // The null test has to come first, since subtracting from a null pointer would be undefined.
    EXPECT_EQ(found == nullptr ? -1 : static_cast<int>(found - table.records.data()), c.position);
  }
}

// Any negative result means not found, and complementing it again recovers the insertion point.
// Looking for 4 in {1, 3, 5} gives ~2, which is -3, because 4 belongs before the 5 at position 2.
// A plain minus sign would not do: position 0 would look like a hit, while ~0 is -1.
TEST(BNDataTable, BinarySearchMissGivesTheComplementOfTheInsertionPoint) {
  const auto table = TableWithKeys({1, 3, 5});
  const std::vector<std::pair<int, int>> cases = {{0, ~0}, {2, ~1}, {4, ~2}, {6, ~3}, {3, 1}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(table.BinarySearch(0, 3, value), expected) << value;
  // An empty range is legal and reports its own start as the insertion point.
  EXPECT_EQ(table.BinarySearch(0, 0, 1), ~0);
}

// The second argument is a length, not an end index, so (1, 2) covers rows 1 and 2. Range (3, 1)
// holds just the 8, so the 7s before it stay unseen: the linear search answers -1 and the binary
// one ~3.
TEST(BNDataTable, SearchesStayInsideTheGivenRange) {
  const auto table = TableWithKeys({7, 7, 7, 8});
  EXPECT_EQ(table.NormalSearch(1, 2, 7), 1);
  EXPECT_EQ(table.NormalSearch(3, 1, 7), -1);
  EXPECT_EQ(table.BinarySearch(2, 2, 7), 2);
  EXPECT_EQ(table.BinarySearch(3, 1, 7), ~3);
}

// The names are stored in character-code order, which the binary search depends on. Case matters:
// 'b' is 98 and 'B' is 66, so "beta" matches no row.
TEST(BNDataTable, TextKeysCompareByCharacterCodes) {
  ConfigFighter table;
  table.primaryKeyName = "name";
  for (const char* name : {"ALPHA", "BETA", "GAMMA"})
    table.records.push_back({name, "", "", "", 0, 0, CurrencyType::RUMAE});
  ASSERT_NE(table.GetRecord("BETA"), nullptr);
  EXPECT_EQ(table.GetRecord("BETA")->name, "BETA");
  EXPECT_EQ(table.GetRecord("beta"), nullptr);
  EXPECT_EQ(table.GetRecords("GAMMA").size(), 1u);
}

// What a misused search throws: the error kind, the argument it names and its text.
struct RangeErrorCase {
  int index;
  int length;
  std::string kind;
  std::string paramName;
  std::string text;
};

// Runs the same bad ranges through whichever search is passed in. The table behind it must have
// three rows: {2, 2} fails because 2 + 2 = 4 exceeds 3, and {4, 0} because its start already lies
// past the end.
template <class Search>
void ExpectRangeErrors(const Search& search) {
  const std::vector<RangeErrorCase> cases = {
      {-1, 0, "out of range", "index", "index is less than the lower bound of array."},
      {0, -1, "out of range", "length", "Value has to be >= 0."},
      {2, 2, "invalid argument", "", "index and length do not specify a valid range in array."},
      {4, 0, "invalid argument", "", "index and length do not specify a valid range in array."},
  };
  for (const auto& c : cases) {
    try {
      (void)search(c.index, c.length);
      // Reached when the search returns normally; without this line a missing error would pass
      // unnoticed.
      ADD_FAILURE() << "no error for index " << c.index << " length " << c.length;
    } catch (const ArgumentOutOfRangeError& e) {
      EXPECT_EQ(c.kind, "out of range");
      EXPECT_EQ(e.paramName(), c.paramName);
      EXPECT_EQ(std::string(e.what()), c.text);
    } catch (const InvalidArgumentError& e) {
      EXPECT_EQ(c.kind, "invalid argument");
      EXPECT_EQ(std::string(e.what()), c.text);
    }
  }
}

TEST(BNDataTable, BadRangesAreRejectedWithTheirTexts) {
  const auto table = TableWithKeys({1, 2, 3});
  ExpectRangeErrors([&](int index, int length) { return table.NormalSearch(index, length, 1); });
  ExpectRangeErrors([&](int index, int length) { return table.BinarySearch(index, length, 1); });
}

// The free search functions take the list by pointer, so a null list can be handed to them
// directly, which a table's own records member does not allow.
TEST(BNDataTable, NoRecordListIsAMissingArgumentNamedArray) {
  const auto key = [] { return ConfigGameModeRecord::FindKeyField("id"); };
  const std::vector<ConfigGameModeRecord>* none = nullptr;
  for (bool binary : {false, true}) {
    try {
      (void)(binary ? table_search::BinarySearch(none, 0, 0, 1, key) : table_search::NormalSearch(none, 0, 0, 1, key));
      ADD_FAILURE() << "no error";
    } catch (const ArgumentMissingError& e) {
      EXPECT_EQ(e.paramName(), "array");
    }
  }
}

// The same mismatch surfaces in two ways: GetRecord lets the KeyCastError through, while
// GetRecords wraps it and keeps the original in inner().
TEST(BNDataTable, ComparingAKeyWithAValueOfAnotherKindFails) {
  const auto table = TableWithKeys({1, 2, 3});
  EXPECT_THROW((void)table.GetRecord("2"), KeyCastError);  // the linear search lets it through
  try {
    (void)table.GetRecords("2");
    ADD_FAILURE() << "no error";
  } catch (const InvalidOperationError& e) {
    EXPECT_EQ(std::string(e.what()), "Comparing threw an exception.");
    // Guards the next line, because rethrowing a null exception pointer is undefined.
    ASSERT_TRUE(e.inner());
    EXPECT_THROW(std::rethrow_exception(e.inner()), KeyCastError);
  }
  EXPECT_EQ(table.GetRecord(2.0)->id, 2);  // numbers compare numerically
}

// A wrong key name is not refused when it is set. HasKeyField() reveals it without a search.
TEST(BNDataTable, AKeyNameThatIsNoFieldFailsAtTheFirstKeyRead) {
  auto table = TableWithKeys({1});
  table.primaryKeyName = "key";
  EXPECT_FALSE(table.HasKeyField());
  EXPECT_THROW((void)table.GetRecord(1), KeyCastError);
  try {
    (void)table.GetRecords(1);
    ADD_FAILURE() << "no error";
  } catch (const InvalidOperationError& e) {  // the binary search wraps a failed key read
    EXPECT_EQ(std::string(e.what()), "Comparing threw an exception.");
    EXPECT_THROW(std::rethrow_exception(e.inner()), KeyCastError);
  }
  // Nothing to read, nothing to fail: an empty table still finds none.
  auto empty = TableWithKeys({});
  empty.primaryKeyName = "key";
  EXPECT_EQ(empty.GetRecord(1), nullptr);
  EXPECT_TRUE(empty.GetRecords(1).empty());
}

// Filters on the diffcult column instead of the key, so one value can match several rows:
// difficulty 1 takes rows 0 and 2, ids 4 and 9. A difficulty without rows gives an empty list.
TEST(ConfigAI, GetAiLevelListsTheRowsOfOneDifficultyInTableOrder) {
  ConfigAI table;
  table.primaryKeyName = "id";
  for (auto [id, difficult] : std::vector<std::pair<int, int>>{{4, 1}, {2, 0}, {9, 1}, {3, 2}}) {
    ConfigAIRecord r;
    r.id = id;
    r.diffcult = difficult;
    table.records.push_back(r);
  }
  const std::vector<std::pair<int, std::vector<int>>> cases = {{0, {2}}, {1, {4, 9}}, {2, {3}}, {3, {}}};
  for (const auto& [difficult, ids] : cases) {
    std::vector<int> got;
    for (const auto* r : table.GetAiLevel(difficult)) got.push_back(r->id);
    EXPECT_EQ(got, ids) << difficult;
  }
  // Works on unsorted ids because GetRecord scans linearly.
  EXPECT_EQ(table.GetRecord(9)->diffcult, 1);
}

// There is one piece more than there are commas, so empty text still gives one empty piece and "a,
// b," gives three. Spaces are kept.
TEST(ConfigFighterRecord, GetLevelDataSplitsAtEveryCommaKeepingEmptyPieces) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"kaze_lv1,kaze_lv2,kaze_lv3", {"kaze_lv1", "kaze_lv2", "kaze_lv3"}},
      {"solo", {"solo"}},
      {"", {""}},
      {"a,,b", {"a", "", "b"}},
      {"a, b,", {"a", " b", ""}},
  };
  for (const auto& [text, pieces] : cases) {
    ConfigFighterRecord r;
    r.level_data = text;
    EXPECT_EQ(r.GetLevelData(), pieces) << text;
  }
}

}  // namespace
}  // namespace fighter
