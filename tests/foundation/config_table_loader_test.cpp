/*
 * Writes small JSON files below a temporary resource root and loads them with LoadTable, checking
 * which content becomes a table and which is turned down. A failed load gives a null table and one
 * log line with the file and the cause, so a caller tests the pointer.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/config/config_tables.h"
#include "foundation/config/table_loader.h"
#include "tests/foundation/config_test_tables.h"

namespace fighter {
namespace {

// Points the resource root at the temporary folder, so "DataTable/X" resolves to what Write("X",
// ...) stored. The DataTable folder is made first because an output stream does not create
// folders.
class ConfigTableLoader : public testtables::TablesTest {
 protected:
  ConfigTableLoader() {
    std::filesystem::create_directories(root_.path() / "DataTable");
    engine::Resources::SetRoot(root_.path());
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root_.path() / "DataTable" / (name + ".json")) << text;
  }

 private:
  testsupport::TempFolder root_;
};

// Row B leaves out several members and adds an unknown one, "extra", which is ignored. Its
// currency is given as a number, 1, and reads as DIAMOND, while row A uses the member name.
TEST_F(ConfigTableLoader, ReadsRowsInOrderWithDefaultsForMissingMembers) {
  Write("ConfigFighter", R"({"primaryKeyName": "name", "records": [
      {"name": "A", "skin_name": "a", "image": "a_img", "level_data": "a1,a2", "unlock_price": 0, "price_type": "RUMAE"},
      {"name": "B", "unlock_price": 30, "price_type": 1, "extra": true}]})");
  const auto table = LoadTable<ConfigFighter>("DataTable/ConfigFighter");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->primaryKeyName, "name");
  ASSERT_EQ(table->records.size(), 2u);
  EXPECT_EQ(table->records[0].image, "a_img");
  EXPECT_EQ(table->records[0].GetLevelData().size(), 2u);
  EXPECT_EQ(table->records[1].price_type, CurrencyType::DIAMOND);
  EXPECT_EQ(table->records[1].unlock_price, 30);
  EXPECT_EQ(table->records[1].skin_name, "");
  EXPECT_EQ(table->GetRecord("B"), &table->records[1]);
}

TEST_F(ConfigTableLoader, ABadFileIsReportedOnceNamingTheFile) {
  struct Case {
    const char* what;
    std::string text;  // empty: no file at all
    std::string report;
  };
  const std::vector<Case> cases = {
      {"missing", "", "is missing"},
      {"not JSON", "{\"records\": [", "does not parse"},
      {"no list", R"({"primaryKeyName": "id", "records": 5})", "needs a \"records\" list"},
      {"bad key name", R"({"primaryKeyName": 3, "records": []})", "\"primaryKeyName\" is not a text"},
      {"row of wrong type", R"({"records": [{"id": 1}, {"id": "two"}]})", "row 1 is malformed: field 'id' is not a number"},
      {"row not an object", R"({"records": [7]})", "row 0 is malformed"},
  };
  int i = 0;
  for (const auto& c : cases) {
    // Each case has its own file name, Broken0, Broken1 and so on. The first is never written, so
    // it is really missing, and no case can read the file of another.
    const std::string name = "Broken" + std::to_string(i++);
    if (!c.text.empty()) Write(name, c.text);
    const auto before = logLines().size();
    EXPECT_EQ(LoadTable<ConfigGameMode>("DataTable/" + name), nullptr) << c.what;
    ASSERT_EQ(logLines().size(), before + 1) << c.what;
    EXPECT_NE(logLines().back().find("DataTable/" + name + ".json"), std::string::npos) << c.what;
    EXPECT_NE(logLines().back().find(c.report), std::string::npos) << c.what << ": " << logLines().back();
  }
}

// Names must match a member exactly, and numbers must lie in the members' range: 5 loads, 6 and -1
// do not. A boolean is not accepted as a number.
TEST_F(ConfigTableLoader, ACurrencyMustBeAMemberNameOrValue) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {R"("COMMING_SOON")", true}, {"5", true}, {R"("COMING_SOON")", false}, {"6", false}, {"-1", false}, {"true", false}};
  for (const auto& [value, loads] : cases) {
    // The same file is overwritten in each round, so the load has to read it afresh.
    Write("ConfigDailyMission", R"({"primaryKeyName": "id", "records": [{"id": 1, "reward_type": )" + value + "}]}");
    EXPECT_EQ(LoadTable<ConfigDailyMission>("DataTable/ConfigDailyMission") != nullptr, loads) << value;
  }
}

}  // namespace
}  // namespace fighter
