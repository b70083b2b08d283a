/*
 * Finds the client by starting at the connection's own address and reading the forwarded list from
 * its right end. It moves one entry left while the current address is in trustedProxies, so an
 * unlisted peer is returned without the list being read.
 */
#include "reports/client_address.h"

#include <algorithm>

namespace reports {
namespace {

std::string Trim(std::string_view text) {
  auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::string ClientAddress(const std::string& peer, const std::string& forwardedFor,
                          const std::vector<std::string>& trustedProxies) {
  auto trusted = [&](const std::string& address) {
    return std::find(trustedProxies.begin(), trustedProxies.end(), address) != trustedProxies.end();
  };
  std::string client = peer;
  // With proxies P and Q, peer P and the list "A, B, Q", client goes P, Q, B and stops there.
  std::string_view rest = forwardedFor;
  // From the right: each trusted hop vouches for the entry before it.
  while (trusted(client) && !rest.empty()) {
    std::size_t comma = rest.rfind(',');
    std::string entry = Trim(comma == std::string_view::npos ? rest : rest.substr(comma + 1));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(0, comma);
    if (entry.empty()) break;
    client = entry;
  }
  return client;
}

}  // namespace reports
