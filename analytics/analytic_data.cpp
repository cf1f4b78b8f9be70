/*
 * Finds a field by scanning the vector from the front, so that updating, reading and sending all
 * work on one ordered list.
 */
#include "analytics/analytic_data.h"

void AnalyticData::AddField(std::string_view name, std::string value) {
  for (auto& field : fields_) {
    if (field.first == name) {
      field.second = std::move(value);
      return;
    }
  }
  fields_.emplace_back(std::string(name), std::move(value));
}

void AnalyticData::AddField(std::string_view name, long long value) { AddField(name, std::to_string(value)); }

const std::string* AnalyticData::GetField(std::string_view name) const {
  for (const auto& field : fields_) {
    // The pointer leads into the vector, so it may dangle after a later AddField appends a field.
    if (field.first == name) return &field.second;
  }
  return nullptr;
}

engine::WebForm AnalyticData::GetWWForm() const {
  engine::WebForm form;
  for (const auto& [name, value] : fields_) form.AddField(name, value);
  return form;
}

std::string AnalyticData::Encode() const { return engine::FormEncode(fields_); }
