#pragma once
// Reads a configuration table from its data asset, data/<path>.json:
//   {"primaryKeyName": "id", "records": [ {...}, ... ]}
// A missing file, a file that does not parse, a wrong shape or a malformed
// row gives none and one error line naming the file (and, for a row, the JSON
// path of the fault, in the one reader's wording, engine/core/json_reader.h):
//   "Config table DataTable/ConfigAI.json (...): /records/1/id: expected a whole number, found 2.75"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace fighter {

/// The table's JSON object with a "records" array, or none (logged).
[[nodiscard]] std::optional<nlohmann::json> LoadTableJson(std::string_view path);
/// "DataTable/ConfigAI.json (/full/path/data/DataTable/ConfigAI.json)", for log lines.
[[nodiscard]] std::string TableFileName(std::string_view path);

template <class Table>
[[nodiscard]] std::shared_ptr<Table> LoadTable(std::string_view path) {
  auto json = LoadTableJson(path);
  if (!json) return nullptr;
  auto table = std::make_shared<Table>();
  table->primaryKeyName = json->value("primaryKeyName", std::string());
  const auto& rows = (*json)["records"];
  table->records.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    try {
      table->records.push_back(Table::RecordType::FromJson(rows[i]));
    } catch (const engine::JsonRefusal& refusal) {
      const std::string inRow = refusal.path == "/" ? "" : refusal.path;
      engine::Log::Error("Config table " + TableFileName(path) + ": /records/" + std::to_string(i) + inRow + ": " +
                         refusal.what);
      return nullptr;
    } catch (const std::exception& e) {
      engine::Log::Error("Config table " + TableFileName(path) + ": /records/" + std::to_string(i) + ": " + e.what());
      return nullptr;
    }
  }
  return table;
}

}  // namespace fighter
