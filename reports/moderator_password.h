// The moderator's password: stored only as a memory-hard hash (Argon2id), checked one attempt at
// a time so a flood of logins cannot take the machine's memory, and a password that was just
// checked is not checked again at every page.
#pragma once

#include <mutex>
#include <string>

#include "reports/service_key.h"

namespace reports {

std::string HashPassword(const std::string& password);

class PasswordCheck {
 public:
  explicit PasswordCheck(const ServiceKey& key) : key_(key) {}
  bool Matches(const std::string& storedHash, const std::string& password);

 private:
  const ServiceKey& key_;
  std::mutex mutex_;
  std::string lastHash_;    // the stored hash the last good password matched
  std::string lastDigest_;  // that password's keyed digest
};

}  // namespace reports
