// The stanzas of recipients and identities in an age header: made for a new
// file, and matched against the identities when a file is opened. Between
// age_keys.cpp and age_format.cpp; not a public interface.
#pragma once

#include "age/age_header.h"
#include "age/age_keys.h"

#include <span>
#include <vector>

namespace halvane::age::detail {

inline constexpr const char* kCauseNoIdentity = "no identity matched";
// OpenSSL or libsodium failed to compute a key (not the file's fault).
inline constexpr const char* kCauseKeyFailed = "a key could not be computed";

// The file key wrapped for each recipient (Failed, or BadKey for a recipient
// that cannot be used).
Outcome recipientStanzas(const FileKey& fileKey, std::span<const Recipient> recipients, std::vector<Stanza>& stanzas);

// Checks the arguments and bodies of the stanzas of the known types (Damaged),
// then tries every identity on every stanza: Ok with the file key, or
// NoIdentityMatched. The header MAC is left to the caller.
Outcome openWithIdentities(const StanzaHeader& header, std::span<const Identity> identities, FileKey& fileKey);

}  // namespace halvane::age::detail
