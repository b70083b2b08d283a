/*
 * Builds a skin pack's files in memory and keeps the identity that goes into them.
 * NextPackIdentity comes first: its UUIDs and version travel in PackInfo to BuildSkinPack, which
 * turns them, the titles and the skins into JSON, lang text and PNGs. The parts refer to each
 * other by name, so each skin's key must read the same in all of them.
 */
#include "packs/skin_pack.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "skin_model/slim_arms.h"

namespace packs {

namespace {

using nlohmann::ordered_json;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

ordered_json Version(const PackIdentity& id) { return ordered_json::array({1, 0, id.version}); }

std::string Manifest(const PackInfo& info) {
  ordered_json manifest;
  manifest["format_version"] = 1;
  manifest["header"] = {{"name", info.title},
                        {"version", Version(info.identity)},
                        {"uuid", info.identity.headerUuid}};
  // The explicit array() keeps the single module a list of one object, rather than leaving the
  // braces to the library's guess.
  manifest["modules"] = ordered_json::array({{{"type", "skin_pack"},
                                              {"uuid", info.identity.moduleUuid},
                                              {"version", Version(info.identity)}}});
  return manifest.dump(2) + "\n";
}

std::string SkinsJson(const PackInfo& info, const std::vector<PackSkin>& skins) {
  ordered_json list = ordered_json::array();
  // The arm shape is judged from the image itself, and the texture name must match the PNG entry
  // BuildSkinPack adds.
  for (const PackSkin& s : skins)
    list.push_back(
        {{"localization_name", s.key},
         {"geometry", skin_model::IsSlimSkin(s.image) ? SLIM_GEOMETRY : CLASSIC_GEOMETRY},
         {"texture", s.key + ".png"},
         {"type", "free"}});
  ordered_json root;
  root["serialize_name"] = info.serializeName;
  root["localization_name"] = info.serializeName;
  root["skins"] = std::move(list);
  // Invalid UTF-8 in a name becomes U+FFFD rather than failing the export.
  return root.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

// With serializeName "Demo", key "s7" and name "Fox" a line reads skin.Demo.s7=Fox; LangText keeps
// a line break in a name from starting another entry.
std::string Lang(const PackInfo& info, const std::vector<PackSkin>& skins) {
  std::string text = "skinpack." + info.serializeName + "=" + LangText(info.title) + "\n";
  for (const PackSkin& s : skins)
    text += "skin." + info.serializeName + "." + s.key + "=" + LangText(s.name) + "\n";
  return text;
}

}  // namespace

std::string LangText(const std::string& text) {
  std::string line = text;
  // Without the cast, bytes from 0x80 up could be negative where char is signed, and UTF-8 letters
  // would be stripped.
  std::erase_if(line, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
  return line;
}

std::vector<engine::ZipEntry> BuildSkinPack(const PackInfo& info,
                                            const std::vector<PackSkin>& skins) {
  std::vector<engine::ZipEntry> files{{"manifest.json", Bytes(Manifest(info))},
                                      {"skins.json", Bytes(SkinsJson(info, skins))},
                                      {"texts/en_US.lang", Bytes(Lang(info, skins))}};
  for (const PackSkin& s : skins) files.push_back({s.key + ".png", s.image.EncodePng()});
  return files;
}

std::string RandomUuid(engine::Random& random) {
  uint8_t b[16];
  for (uint8_t& byte : b) byte = static_cast<uint8_t>(random.Range(0, 256));
  // The masks keep the random low bits: 0xab becomes 0x4b here, and 0xff becomes 0xbf in b[8].
  b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
  b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80);  // the RFC 4122 variant
  // 32 hex digits, 4 hyphens and the closing zero.
  char text[37];
  std::snprintf(text, sizeof text,
                "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14],
                b[15]);
  return text;
}

PackIdentity NextPackIdentity(engine::PreferenceStore& prefs, engine::Random& random,
                              const std::string& keyPrefix) {
  PackIdentity id;
  for (auto [key, uuid] : {std::pair{keyPrefix + "_header_uuid", &id.headerUuid},
                           std::pair{keyPrefix + "_module_uuid", &id.moduleUuid}}) {
    *uuid = prefs.GetString(key, "");
    // Each UUID is made only when its own key is empty, so losing one leaves the other as it was.
    if (uuid->empty()) {
      *uuid = RandomUuid(random);
      prefs.SetString(key, *uuid);
    }
  }
  // A stored value out of range starts again rather than overflowing.
  id.version = std::clamp(prefs.GetInt(keyPrefix + "_version", 0), 0, INT_MAX - 1) + 1;
  // The first call stores and returns 1, the next 2; at INT_MAX it stays there.
  prefs.SetInt(keyPrefix + "_version", id.version);
  prefs.Save();
  return id;
}

}  // namespace packs
