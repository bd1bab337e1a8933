// The answer of one bridge command: a JSON success value or an error text.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace mapper {

// Objects keep their keys in the order they were written, as the page's answers list them.
using Json = nlohmann::ordered_json;

struct Outcome {
  bool ok = true;
  Json value;  // the success value, or the error text as a string

  static Outcome success(Json v = nullptr) { return {true, std::move(v)}; }
  static Outcome failure(std::string text) { return {false, std::move(text)}; }
  std::string error() const { return ok ? std::string() : value.get<std::string>(); }
};

}  // namespace mapper
