// Where the desktop program keeps what it writes (preferences, analytics), following the XDG
// base directory rules, and a way to make sure that folder exists.
#pragma once

#include <string>

namespace platform_linux {

// $HOME, else the user's entry in the password database; "" when neither gives one.
std::string HomeDir();
// $XDG_DATA_HOME/pebblewick, else ~/.local/share/pebblewick (a relative .pebblewick when the
// user has no home folder at all).
std::string DefaultDataDir();
// $XDG_CACHE_HOME/pebblewick, else ~/.cache/pebblewick (a relative .pebblewick-cache without a
// home folder).
std::string DefaultCacheDir();

// Creates `path` and any missing parents, the new ones private to the user (0700). On failure
// `error` (when given) names the folder that could not be made and why.
bool EnsureDirectory(const std::string& path, std::string* error);

}  // namespace platform_linux
