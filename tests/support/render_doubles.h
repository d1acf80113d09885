#pragma once
// Test doubles for the render side: a message sink that keeps what it is told, and
// preferences held in memory.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "render/error_message_sink.h"
#include "render/preference_store.h"

namespace quillon::testing {

class RecordingErrorSink : public ErrorMessageSink {
 public:
  void InfoMessage(const std::string& text) override { messages.push_back(text); }
  void ErrorMessage(const std::string& title, const std::string& text) override {
    errors.push_back(title + "|" + text);
  }
  std::vector<std::string> messages;
  std::vector<std::string> errors;
};

class MemoryPreferences : public PreferenceStore {
 public:
  std::string ReadPreference(std::string_view key) const override {
    const auto it = values.find(std::string(key));
    return it == values.end() ? std::string() : it->second;
  }
  void WritePreference(std::string_view key, std::string_view value) override {
    values[std::string(key)] = std::string(value);
  }
  std::map<std::string, std::string> values;
};

}  // namespace quillon::testing
