// The settings of a run: outside addresses, ad identifiers and switches that are not constants of
// the code. Every field has a built-in default; a front end reads a settings file over them
// (app/settings_reader.h) and hands the result to the App, which gives it to the engine.
#pragma once

#include <array>
#include <string>

namespace engine {

enum class AdsMode { House, None };
// The viewer's idle pose: Auto leaves it to the player's option, but off in a run a script
// drives; On lets a driven run have it too; Off never shows it.
enum class IdlePoseMode { Auto, On, Off };

struct Settings {
  std::string privacyUrl = "https://pebblewick.app/privacy-policy";
  // The store's web page of the app, which phones hand to the store app; a "market:" link
  // works on phones only, so it is used only where the settings give one.
  std::string storeUrl = "https://play.google.com/store/apps/details?id=app.pebblewick";
  // Ends in "/": the catalog's skin files are published under it.
  std::string skinFileHostBase = "https://pebblewick.app/";
  // Scheme and host of the game's web profile site.
  std::string gameWebSkinPage = "https://www.minecraft.net";
  // Scheme and host of the report web service.
  std::string reportServiceBase = "https://reports.pebblewick.app";
  // The mobile ad network's identifiers, in slot order: two application identifiers
  // (publisher "~" number), then eight ad-unit identifiers (publisher "/" number).
  std::array<std::string, 10> adIds = {
      "ca-app-pub-7154832699010023~4412873309", "ca-app-pub-7154832699010023~8264017725",
      "ca-app-pub-7154832699010023/1933845102", "ca-app-pub-7154832699010023/6025117868",
      "ca-app-pub-7154832699010023/3470236514", "ca-app-pub-7154832699010023/9783104257",
      "ca-app-pub-7154832699010023/2157890346", "ca-app-pub-7154832699010023/5601427793",
      "ca-app-pub-7154832699010023/8046375120", "ca-app-pub-7154832699010023/4390561837"};
  // The video ad network's game identifier: decimal digits.
  std::string videoGameId = "3715425";
  AdsMode ads = AdsMode::House;
  // Where the external storage lies; empty: the front end's own default.
  std::string storageRoot;
  IdlePoseMode idlePose = IdlePoseMode::Auto;

  bool operator==(const Settings&) const = default;
};

}  // namespace engine
