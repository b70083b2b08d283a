/*
 * Keeps one secret key and derives keyed digests from it. LoadOrCreate must come first, since it
 * starts libsodium and fills the key. ClientHash and FormToken both go through Digest under
 * different purposes, and CheckFormToken recomputes a token instead of looking it up, so no issued
 * tokens are stored.
 */
#include "reports/service_key.h"

#include <sodium.h>

#include <stdexcept>

#include "reports/secret_files.h"

namespace reports {
namespace {

constexpr std::int64_t FORM_TOKEN_SECONDS = 24 * 3600;

std::string Hex(const unsigned char* bytes, std::size_t size) {
  // sodium_bin2hex also writes a closing NUL: 16 bytes need 33 characters, and the last is then
  // dropped.
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

}  // namespace

ServiceKey ServiceKey::LoadOrCreate(const std::string& dataDir) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  ServiceKey key;
  std::optional<std::string> stored = ReadSecretFile(dataDir, SERVICE_KEY_FILE);
  if (!stored) {
    randombytes_buf(key.key_.data(), key.key_.size());
    WriteSecretFile(dataDir, SERVICE_KEY_FILE, Hex(key.key_.data(), key.key_.size()) + "\n");
    return key;
  }
  std::size_t length = 0;
  // Skips the newline that the write above adds. Other characters that are not hex fail, and a
  // short key is caught by its length.
  if (sodium_hex2bin(key.key_.data(), key.key_.size(), stored->data(), stored->size(), "\n",
                     &length, nullptr) != 0 ||
      length != key.key_.size())
    throw std::runtime_error(dataDir + "/" + SERVICE_KEY_FILE +
                             " is not 64 hex digits: restore it from a copy (or remove it to "
                             "make a new key, which makes earlier client hashes unmatched)");
  return key;
}

std::string ServiceKey::Digest(const std::string& purpose, const std::string& value) const {
  // The NUL keeps purpose and value apart, so digests for different purposes never share a
  // message.
  std::string message = purpose + '\0' + value;
  unsigned char out[16];
  crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(message.data()),
                     message.size(), key_.data(), key_.size());
  return Hex(out, sizeof out);
}

std::string ServiceKey::ClientHash(const std::string& address) const {
  return Digest("client", address);
}

std::string ServiceKey::FormToken(const std::string& binding, std::int64_t nowSeconds) const {
  std::string issued = std::to_string(nowSeconds);
  return issued + "." + Digest("form", issued + '\0' + binding);
}

bool ServiceKey::CheckFormToken(const std::string& token, const std::string& binding,
                                std::int64_t nowSeconds) const {
  std::size_t dot = token.find('.');
  if (dot == std::string::npos || dot == 0 || dot > 19) return false;
  std::string issued = token.substr(0, dot);
  if (issued.find_first_not_of("0123456789") != std::string::npos) return false;
  std::int64_t at = std::stoll(issued);
  // A token issued at second 1000 passes from 940 to 87400; the 60 seconds allow for a clock set
  // back slightly.
  if (at > nowSeconds + 60 || nowSeconds - at > FORM_TOKEN_SECONDS) return false;
  std::string expected = issued + "." + Digest("form", issued + '\0' + binding);
  // The sizes must match first, as the constant-time comparison reads token.size() bytes from
  // both.
  return expected.size() == token.size() &&
         sodium_memcmp(expected.data(), token.data(), token.size()) == 0;
}

}  // namespace reports
