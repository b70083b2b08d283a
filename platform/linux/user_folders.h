// The desktop user's folders that the program writes into for the user rather than for itself:
// the pictures folder (the gallery's albums go in it) and the external-storage root (the game
// launcher's data folder, where the game's own data folder is looked for).
#pragma once

#include <string>

namespace platform_linux {

// $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of $XDG_CONFIG_HOME/user-dirs.dirs (default
// ~/.config/user-dirs.dirs), else ~/Pictures; "" without a home folder.
std::string DefaultPicturesDir();
// The same for the downloads folder: XDG_DOWNLOAD_DIR, else ~/Downloads.
std::string DefaultDownloadsDir();
// The game launcher's data folder $XDG_DATA_HOME/mcpelauncher (default
// ~/.local/share/mcpelauncher) when it exists, else the home folder; "" without one.
std::string DefaultStorageRoot();
// The folder a user-dirs.dirs line gives for `key`: "$HOME/…" or an absolute path in double
// quotes; "" when the text has no such line.
std::string UserDirFromFile(const std::string& text, const std::string& key,
                            const std::string& home);

}  // namespace platform_linux
