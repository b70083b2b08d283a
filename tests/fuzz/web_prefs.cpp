// The web's preference store on any stored text (localStorage is the user's to edit): it never
// crashes; a text that reads as a value writes out as text that reads back the same value, and
// a text that does not is skipped, leaving the store without the key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/web/core/stored_prefs.h"

namespace {

class OneItem : public web::KeyValueStorage {
 public:
  explicit OneItem(std::string value) : value_(std::move(value)) {}
  bool Available() override { return true; }
  std::vector<std::pair<std::string, std::string>> Items() override {
    return {{"pebblewick.key", value_}};
  }
  bool Set(const std::string&, const std::string& value) override {
    value_ = value;
    return true;
  }

 private:
  std::string value_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto decoded = web::DecodeStoredValue(text);
  OneItem storage(text);
  engine::Log log;
  web::StoredPrefs prefs(storage, log);
  if (prefs.HasKey("key") != decoded.has_value()) std::abort();
  if (!decoded) return 0;
  if (prefs.All().at("key") != *decoded) std::abort();
  if (web::DecodeStoredValue(web::EncodeStoredValue(*decoded)) != decoded) std::abort();
  return 0;
}
