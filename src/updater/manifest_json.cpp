/*
 * Parses the body through nlohmann's SAX events, because a finished tree no longer shows repeated
 * member names. Builder writes each value into the document as its event arrives and logs object
 * keys under the object's JSON pointer. Its stack holds the open containers, the innermost last. A
 * callback that returns false stops the parse, and read_manifest_json turns that into one error.
 */
#include "updater/manifest_json.h"

namespace qmh::updater {
namespace {

using Json = nlohmann::ordered_json;

// Deep nesting would overflow the stack of the recursive writers later on.
constexpr std::size_t kMaxDepth = 128;

class Builder final : public nlohmann::json_sax<Json> {
 public:
  explicit Builder(ManifestJson& out) : out_(out) {}

  bool null() override { return put(Json(nullptr)); }
  bool boolean(bool value) override { return put(Json(value)); }
  bool number_integer(number_integer_t value) override { return put(Json(value)); }
  bool number_unsigned(number_unsigned_t value) override { return put(Json(value)); }
  bool number_float(number_float_t value, const string_t&) override { return put(Json(value)); }
  bool string(string_t& value) override { return put(Json(std::move(value))); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return open(Json::object()); }
  bool key(string_t& name) override {
    // Logged without a check for duplicates: {"a":1,"a":2} gives the names a, a and the value 2.
    out_.member_names[stack_.back().pointer].push_back(name);
    stack_.back().key = name;
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Json::array()); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  struct Open {
    // Stays valid while the container is open, since only the innermost container on the stack
    // gains elements.
    Json* value;
    std::string pointer;
    std::string key;
  };

  // Where the next value goes, and the JSON pointer it will have.
  std::pair<Json*, std::string> slot() {
    if (stack_.empty()) return {&out_.value, ""};
    Open& parent = stack_.back();
    if (parent.value->is_array()) {
      const auto index = parent.value->size();
      // The null placeholder gives the element an address to write to; the first element of the
      // array at "/a" gets the pointer "/a/0".
      parent.value->push_back(nullptr);
      return {&parent.value->back(), parent.pointer + "/" + std::to_string(index)};
    }
    return {&(*parent.value)[parent.key], member_pointer(parent.pointer, parent.key)};
  }

  bool put(Json value) {
    *slot().first = std::move(value);
    return true;
  }

  bool open(Json container) {
    // Checked before the push, so 128 nested containers pass and the 129th stops the parse.
    if (stack_.size() >= kMaxDepth) return false;
    auto [place, pointer] = slot();
    *place = std::move(container);
    // A repeated member starts over: only the names of the value kept count.
    if (place->is_object()) out_.member_names[pointer].clear();
    stack_.push_back({place, std::move(pointer), {}});
    return true;
  }

  bool close() {
    stack_.pop_back();
    return true;
  }

  ManifestJson& out_;
  std::vector<Open> stack_;
};

}  // namespace

std::string member_pointer(const std::string& parent, const std::string& name) {
  std::string out = parent + "/";
  for (char c : name) {
    // One pass over the characters keeps the escapes intact: "a/b~" becomes "a~1b~0".
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

const std::vector<std::string>& ManifestJson::names_at(const std::string& pointer) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<std::string> kNone;
  auto found = member_names.find(pointer);
  return found == member_names.end() ? kNone : found->second;
}

Result<ManifestJson> read_manifest_json(std::string_view body) {
  ManifestJson document;
  Builder builder(document);
  if (!Json::sax_parse(body, &builder)) return fail("error decoding response body");
  return document;
}

}  // namespace qmh::updater
