/*
 * Makes the stored hash of a new password and checks attempts against it. Matches remembers the
 * last success as a keyed digest, so repeating it skips the slow hash.
 */
#include "reports/moderator_password.h"

#include <sodium.h>

#include <stdexcept>

namespace reports {

std::string HashPassword(const std::string& password) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("not enough memory to hash the password");
  return hash;
}

bool PasswordCheck::Matches(const std::string& storedHash, const std::string& password) {
  std::string digest = key_.Digest("password", password);
  std::lock_guard lock(mutex_);
  // The stored hash must be the same too, so a newly set password makes the remembered one useless
  // at once.
  if (storedHash == lastHash_ && !lastDigest_.empty() &&
      sodium_memcmp(digest.data(), lastDigest_.data(), digest.size()) == 0)
    return true;
  if (crypto_pwhash_str_verify(storedHash.c_str(), password.data(), password.size()) != 0)
    return false;
  // Only a success is remembered; a wrong password costs the full hash every time.
  lastHash_ = storedHash;
  lastDigest_ = digest;
  return true;
}

}  // namespace reports
