/*
 * Turns a table file into parsed JSON and hands its rows one by one to the caller's callbacks.
 * ReadTableRows builds on LoadTableJson, which has already logged the reason when it returns none,
 * so a false result needs no second log line.
 */
#include "foundation/config/table_loader.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace fighter {

std::string TableFileName(std::string_view path) {
  const std::string file = std::string(path) + ".json";
  return file + " (" + (engine::Resources::Root() / file).string() + ")";
}

std::optional<nlohmann::json> LoadTableJson(std::string_view path) {
  const auto text = engine::Resources::LoadBytes(path, ".json");
  if (!text) {
    engine::Log::Error("Config table " + TableFileName(path) + " is missing");
    return std::nullopt;
  }
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error("Config table " + TableFileName(path) + " does not parse: " + e.what());
    return std::nullopt;
  }
  // The order matters: contains comes before the subscript, because operator[] on a mutable object
  // would insert a missing member as null.
  if (!json.is_object() || !json.contains("records") || !json["records"].is_array()) {
    engine::Log::Error("Config table " + TableFileName(path) + " is not a table: it needs a \"records\" list");
    return std::nullopt;
  }
  if (json.contains("primaryKeyName") && !json["primaryKeyName"].is_string()) {
    engine::Log::Error("Config table " + TableFileName(path) + " is not a table: \"primaryKeyName\" is not a text");
    return std::nullopt;
  }
  return json;
}

bool ReadTableRows(std::string_view path,
                   const std::function<void(const std::string& primaryKeyName, std::size_t rows)>& begin,
                   const std::function<void(const nlohmann::json& row)>& readRow) {
  auto json = LoadTableJson(path);
  if (!json) return false;
  const auto& rows = (*json)["records"];
  // Must run before the first row: LoadTable creates the table in begin, and its row callback
  // writes into it. An empty list still gets this call and succeeds.
  begin(json->value("primaryKeyName", std::string()), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    try {
      readRow(rows[i]);
    } catch (const engine::JsonRefusal& refusal) {
      // A path of "/" means the row itself and is dropped: row 1 gives /records/1, while a bad id
      // in it gives /records/1/id.
      const std::string inRow = refusal.path == "/" ? "" : refusal.path;
      engine::Log::Error("Config table " + TableFileName(path) + ": /records/" + std::to_string(i) + inRow + ": " +
                         refusal.what);
      // The first refused row ends the read; LoadTable then returns null and drops the rows read
      // so far.
      return false;
    } catch (const std::exception& e) {
      engine::Log::Error("Config table " + TableFileName(path) + ": /records/" + std::to_string(i) + ": " + e.what());
      return false;
    }
  }
  return true;
}

}  // namespace fighter
