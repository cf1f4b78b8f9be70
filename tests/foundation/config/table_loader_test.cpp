/*
 * Writes small JSON files into a temporary data root and loads them through LoadTable, to pin down
 * what the loader accepts and how it reports what it refuses. A file loads as a whole or not at
 * all: one bad value in one row gives a null table and a single log line. Missing and unknown
 * members are tolerated, but a member that is present must fit the type of its field exactly. The
 * tests differ only in the text they write and in the record type they load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/config/config_tables.h"
#include "foundation/config/table_loader.h"
#include "tests/foundation/config/config_test_tables.h"

namespace fighter {
namespace {

class ConfigTableLoader : public testtables::TablesTest {
 protected:
  ConfigTableLoader() {
    // The folder must exist before Write is called, because a file stream does not create
    // directories.
    std::filesystem::create_directories(root_.path() / "DataTable");
    engine::Resources::SetRoot(root_.path());
  }
  // Overwrites a file of the same name and closes it before returning, so a load right after sees
  // the full text.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root_.path() / "DataTable" / (name + ".json")) << text;
  }

 private:
  testsupport::TempFolder root_;
};

TEST_F(ConfigTableLoader, ReadsRowsInOrderWithDefaultsForMissingMembers) {
  Write("ConfigFighter", R"({"primaryKeyName": "name", "records": [
      {"name": "A", "skin_name": "a", "image": "a_img", "level_data": "a1,a2", "unlock_price": 0, "price_type": "RUMAE"},
      {"name": "B", "unlock_price": 30, "price_type": 1, "extra": true}]})");
  // The path has no extension; the loader adds ".json" itself.
  const auto table = LoadTable<ConfigFighter>("DataTable/ConfigFighter");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->primaryKeyName, "name");
  ASSERT_EQ(table->records.size(), 2u);
  EXPECT_EQ(table->records[0].image, "a_img");
  EXPECT_EQ(table->records[0].GetLevelData().size(), 2u);
  // The number 1 in the file stands for DIAMOND, so a currency can be given by value as well as by
  // name.
  EXPECT_EQ(table->records[1].price_type, CurrencyType::DIAMOND);
  EXPECT_EQ(table->records[1].unlock_price, 30);
  EXPECT_EQ(table->records[1].skin_name, "");
  // GetRecord points into the table's own records and does not copy, so the result is good only
  // while the table lives and its records stay put.
  EXPECT_EQ(table->GetRecord("B"), &table->records[1]);
}

TEST_F(ConfigTableLoader, ABadFileIsReportedOnceNamingTheFile) {
  struct Case {
    const char* what;
    std::string text;  // empty: no file at all
    std::string report;
  };
  // Paths in the reports count rows from 0, so /records/1/id is the id of the second row.
  // 2147483648 and -2147483649 lie one step outside a 32-bit int.
  const std::vector<Case> cases = {
      {"missing", "", "is missing"},
      {"not JSON", "{\"records\": [", "does not parse"},
      {"no list", R"({"primaryKeyName": "id", "records": 5})", "needs a \"records\" list"},
      {"bad key name", R"({"primaryKeyName": 3, "records": []})", "\"primaryKeyName\" is not a text"},
      {"row of wrong type", R"({"records": [{"id": 1}, {"id": "two"}]})",
       "/records/1/id: expected a whole number, found \"two\""},
      {"row not an object", R"({"records": [7]})", "/records/0: expected an object, found 7"},
      {"fraction in an int column", R"({"records": [{"id": 1}, {"id": 2.75}]})",
       "/records/1/id: expected a whole number, found 2.75"},
      {"past the int range", R"({"records": [{"reward": 2147483648}]})",
       "/records/0/reward: expected a whole number, found 2147483648"},
      {"below the int range", R"({"records": [{"limit_time": -2147483649}]})",
       "/records/0/limit_time: expected a whole number, found -2147483649"},
      {"past 64 bits", R"({"records": [{"difficult": 1e30}]})", "/records/0/difficult: expected a whole number"},
  };
  int i = 0;
  for (const auto& c : cases) {
    // Each case gets its own file name, so the "missing" case cannot pick up a file from another
    // one, and the log line can be tied to its case.
    const std::string name = "Broken" + std::to_string(i++);
    if (!c.text.empty()) Write(name, c.text);
    const auto before = logLines().size();
    EXPECT_EQ(LoadTable<ConfigGameMode>("DataTable/" + name), nullptr) << c.what;
    // Exactly one line may be added; stopping here also keeps back() from being called on an empty
    // log.
    ASSERT_EQ(logLines().size(), before + 1) << c.what;
    EXPECT_NE(logLines().back().find("DataTable/" + name + ".json"), std::string::npos) << c.what;
    EXPECT_NE(logLines().back().find(c.report), std::string::npos) << c.what << ": " << logLines().back();
  }
}

TEST_F(ConfigTableLoader, NumberFieldsTakeOnlyValuesTheirTypeHolds) {
  struct Case {
    std::string member;  // one member of an AI row
    bool loads;
  };
  // An int field takes 2.0, which has no fraction, but not 2.5. 18446744073709551615 is the
  // largest unsigned 64-bit number and would become -1 if it were simply cut to an int. 1e300 and
  // -1e39 fit a double but exceed the float range of about 3.4e38.
  const std::vector<Case> cases = {
      {R"("diffcult": 2)", true},
      {R"("diffcult": 2.0)", true},
      {R"("diffcult": -2147483648)", true},
      {R"("diffcult": 2147483647)", true},
      {R"("diffcult": 2.5)", false},
      {R"("diffcult": 2147483648)", false},
      {R"("diffcult": 18446744073709551615)", false},
      {R"("melee_range": 1.5)", true},
      {R"("melee_range": 3)", true},
      {R"("melee_range": 1e300)", false},
      {R"("melee_range": -1e39)", false},
  };
  for (const auto& c : cases) {
    // Reuses one file name for all cases, so LoadTable has to read the file afresh on each call.
    Write("ConfigAI", R"({"primaryKeyName": "id", "records": [{"id": 1, )" + c.member + "}]}");
    const auto table = LoadTable<ConfigAI>("DataTable/ConfigAI");
    EXPECT_EQ(table != nullptr, c.loads) << c.member;
  }
  Write("ConfigAI", R"({"primaryKeyName": "id", "records": [{"id": 1, "diffcult": 3.0, "melee_range": 2}]})");
  const auto table = LoadTable<ConfigAI>("DataTable/ConfigAI");
  ASSERT_NE(table, nullptr);
  // A successful load is not enough: 3.0 must arrive as the int 3, and the whole number 2 as a
  // float.
  EXPECT_EQ(table->records[0].diffcult, 3);
  EXPECT_FLOAT_EQ(table->records[0].melee_range, 2.0f);
}

TEST_F(ConfigTableLoader, ACurrencyMustBeAMemberNameOrValue) {
  // The name must match the enum's own spelling, so "COMING_SOON" with one M is refused. The value
  // 5 is accepted and 6 is not, and true is not taken as the number 1.
  const std::vector<std::pair<std::string, bool>> cases = {{R"("COMMING_SOON")", true},
                                                           {"5", true},
                                                           {R"("COMING_SOON")", false},
                                                           {"6", false},
                                                           {"-1", false},
                                                           {"true", false}};
  for (const auto& [value, loads] : cases) {
    Write("ConfigDailyMission", R"({"primaryKeyName": "id", "records": [{"id": 1, "reward_type": )" + value + "}]}");
    EXPECT_EQ(LoadTable<ConfigDailyMission>("DataTable/ConfigDailyMission") != nullptr, loads) << value;
  }
}

}  // namespace
}  // namespace fighter
