#pragma once
// Reads a configuration table from its data asset, data/<path>.json:
//   {"primaryKeyName": "id", "records": [ {...}, ... ]}
// A missing file, a file that does not parse, a wrong shape or a malformed
// row gives none and one error line naming the file (and, for a row, the JSON
// path of the fault, in the one reader's wording, engine/core/json_reader.h):
//   "Config table DataTable/ConfigAI.json (...): /records/1/id: expected a whole number, found 2.75"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace fighter {

/// The table's JSON object with a "records" array, or none (logged).
[[nodiscard]] std::optional<nlohmann::json> LoadTableJson(std::string_view path);
/// "DataTable/ConfigAI.json (/full/path/data/DataTable/ConfigAI.json)", for log lines.
[[nodiscard]] std::string TableFileName(std::string_view path);

/// Reads the table as LoadTableJson does; `begin` gets its primary key's name and its number of
/// rows, then `readRow` each row in order. False when the file or a row is refused (logged, with
/// the row's JSON path).
[[nodiscard]] bool ReadTableRows(std::string_view path,
                                 const std::function<void(const std::string& primaryKeyName, std::size_t rows)>& begin,
                                 const std::function<void(const nlohmann::json& row)>& readRow);

template <class Table>
[[nodiscard]] std::shared_ptr<Table> LoadTable(std::string_view path) {
  std::shared_ptr<Table> table;
  const bool read = ReadTableRows(
      path,
      [&](const std::string& primaryKeyName, std::size_t rows) {
        table = std::make_shared<Table>();
        table->primaryKeyName = primaryKeyName;
        table->records.reserve(rows);
      },
      [&](const nlohmann::json& row) { table->records.push_back(Table::RecordType::FromJson(row)); });
  return read ? table : nullptr;
}

}  // namespace fighter
