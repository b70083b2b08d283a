// Which address a request came from. Behind a proxy the connection's address is the proxy's; the
// client is then the last X-Forwarded-For entry that a trusted proxy added (entries further
// left were written by the client itself and prove nothing).
#pragma once

#include <string>
#include <vector>

namespace reports {

std::string ClientAddress(const std::string& peer, const std::string& forwardedFor,
                          const std::vector<std::string>& trustedProxies);

}  // namespace reports
