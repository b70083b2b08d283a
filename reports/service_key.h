// The service's own key, kept in the data folder (made with random bytes at first start): it
// turns client addresses into hashes that cannot be reversed by trying every address, and signs
// the moderation page's form tokens. Instances behind one load balancer share one copy of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace reports {

class ServiceKey {
 public:
  static ServiceKey LoadOrCreate(const std::string& dataDir);

  // A keyed hash of the client's address, in hex: the same address gives the same hash under
  // one key, and nothing else can be learned from it.
  std::string ClientHash(const std::string& address) const;

  // A form token bound to `binding` (the moderator's password hash, so a new password voids old
  // tokens), valid for a day from `nowSeconds`.
  std::string FormToken(const std::string& binding, std::int64_t nowSeconds) const;
  bool CheckFormToken(const std::string& token, const std::string& binding,
                      std::int64_t nowSeconds) const;

  // A keyed digest for comparing secrets held in memory without keeping them.
  std::string Digest(const std::string& purpose, const std::string& value) const;

 private:
  std::array<unsigned char, 32> key_{};
};

}  // namespace reports
