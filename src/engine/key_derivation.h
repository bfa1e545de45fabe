// Key and IV material from a password: the digest chain (MD5, SHA1, MD2, ten
// rounds, no salt) or PBKDF2 with HMAC (10000 iterations, empty salt).
#pragma once

#include <string>
#include <string_view>

namespace halvane::engine {

// Throws 101 "Invalid KeyPasswordAlgorithm." for a name that is not accepted,
// and 200 when PBKDF2 is asked for more than 29 digests of output.
void checkDerivationName(std::string_view name);
std::string deriveKeyMaterial(std::string_view name, std::string_view password, size_t length);

}  // namespace halvane::engine
