// The operator's secret files in the data folder: the service key (made at first start) and the
// moderator's password hash (made by `pebblewick-reports passwd`). Both are readable by their
// owner alone and written atomically, so a crash leaves the old file or the new one.
#pragma once

#include <optional>
#include <string>

namespace reports {

constexpr const char* SERVICE_KEY_FILE = "service-key";
constexpr const char* PASSWORD_FILE = "moderator-password";

// Writes `content` to dir/name with mode 0600, owned as the folder is (so a file that root makes
// for a service that runs as its own user stays readable by that user). Throws std::runtime_error.
void WriteSecretFile(const std::string& dir, const std::string& name, const std::string& content);

// The file's content, or nothing when it does not exist. Throws std::runtime_error when it
// exists but cannot be read, is not a regular file, or others may read it.
std::optional<std::string> ReadSecretFile(const std::string& dir, const std::string& name);

}  // namespace reports
