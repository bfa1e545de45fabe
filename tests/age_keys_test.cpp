// age with keys: Bech32 against BIP 173, the published test kit's X25519
// headers and armored files, round trips to X25519, ssh-ed25519 and ssh-rsa
// recipients (keys made by ssh-keygen) several at a time, files for nobody
// here, the scrypt stanza alone, identity and recipients files (comments,
// SSH keys, a passphrase-sealed identity file) and hostile ones (a fifo, a
// link to /dev/zero, 2 MiB, bytes that are not UTF-8, RSA 1024, an encrypted
// OpenSSH key), and new identity files (mode 0600, never over a file).
#include "age/age_keys.h"

#include "age/age_header.h"
#include "age/bech32.h"
#include "age/key_stanzas.h"
#include "base/ascii.h"
#include "support/age_kit.h"
#include "support/run_program.h"
#include "support/test_data.h"
#include "support/test_files.h"

#include <openssl/sha.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace age = halvane::age;
namespace detail = halvane::age::detail;
using age::Status;
using halvane::test::onPath;
using halvane::test::readFile;
using halvane::test::run;
using halvane::test::TempDir;

namespace {

const std::string kData = HALVANE_AGE_TEST_DATA;
constexpr std::string_view kPlain = "a plain text for people, not passphrases\n";

// The bytes of a Bech32 vector line: \xNN escapes.
std::string unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.substr(i).starts_with("\\x") && i + 3 < s.size() + 1) {
      out.push_back(static_cast<char>(std::stoi(std::string(s.substr(i + 2, 2)), nullptr, 16)));
      i += 3;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

age::Identity identityOf(std::string_view text) {
  std::vector<age::Identity> ids;
  age::Outcome o = age::parseIdentities(text, ids);
  EXPECT_TRUE(o.ok()) << o.cause;
  return ids.empty() ? age::Identity{} : ids.front();
}

age::Recipient recipientOf(std::string_view text) {
  age::Recipient r;
  age::Outcome o = age::parseRecipient(text, r);
  EXPECT_TRUE(o.ok()) << o.cause << " for " << text;
  return r;
}

age::Outcome open(std::string_view file, const std::vector<age::Identity>& ids, std::string* plain = nullptr) {
  std::string out = "left over";
  age::Outcome o = age::decryptBytes(file, out, age::Unlock{ids, std::nullopt});
  EXPECT_EQ(o.ok(), o.cause.empty()) << o.cause;
  if (!o.ok()) EXPECT_TRUE(out.empty()) << "a refused file gave bytes";
  if (plain) *plain = out;
  return o;
}

std::string sha256Hex(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  return halvane::test::toHex(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
}

bool sshKeygenMissing() { return !onPath("ssh-keygen"); }

// A new SSH key pair in `dir`: "NAME" and "NAME.pub".
std::string sshKey(const TempDir& dir, const std::string& name, const std::string& type, int bits = 0) {
  std::vector<std::string> args = {"ssh-keygen", "-q", "-t",           type, "-N",
                                   "",           "-C", "test@halvane", "-f", dir.path(name)};
  if (bits) args.insert(args.end(), {"-b", std::to_string(bits)});
  EXPECT_EQ(run(args), 0) << name;
  return dir.path(name);
}

}  // namespace

// ------------------------------------------------------------ Bech32

TEST(Bech32, Bip173VectorsAndRoundTrips) {
  std::string table = readFile(kData + "/bech32_bip173");
  int valid = 0, invalid = 0;
  for (std::size_t at = 0; at < table.size();) {
    std::size_t end = table.find('\n', at);
    std::string line = table.substr(at, end - at);
    at = end + 1;
    if (line.empty() || line[0] == '#') continue;
    std::string verdict = line.substr(0, line.find(' '));
    std::string text = unescape(line.substr(verdict.size() + 1, line.find("  #") - verdict.size() - 1));
    SCOPED_TRACE(line);
    std::optional<detail::Bech32> decoded = detail::decodeBech32(text);
    if (verdict == "invalid") {
      EXPECT_FALSE(decoded);
      ++invalid;
      continue;
    }
    ASSERT_TRUE(decoded);
    ++valid;
    // Encoding what was decoded gives the text back (in its case), when the data are whole bytes.
    std::string again = detail::encodeBech32(decoded->hrp, decoded->data);
    if (again.size() == text.size()) EXPECT_EQ(again, text);
  }
  EXPECT_EQ(valid, 8);
  EXPECT_EQ(invalid, 11);

  for (std::size_t size : {0, 1, 31, 32, 33}) {
    std::string data = halvane::test::randomBytes(size, static_cast<uint32_t>(size + 7));
    for (std::string_view hrp : {"age", "AGE-SECRET-KEY-"}) {
      std::string text = detail::encodeBech32(hrp, data);
      std::optional<detail::Bech32> back = detail::decodeBech32(text);
      ASSERT_TRUE(back) << text;
      EXPECT_EQ(back->hrp, hrp);
      EXPECT_EQ(back->data, data);
      // Any one character changed is caught by the checksum.
      for (std::size_t i = hrp.size() + 1; i < text.size(); ++i) {
        std::string changed = text;
        changed[i] = changed[i] == 'q' || changed[i] == 'Q' ? (hrp == "age" ? 'p' : 'P') : (hrp == "age" ? 'q' : 'Q');
        EXPECT_FALSE(detail::decodeBech32(changed)) << changed;
      }
    }
  }
}

// ------------------------------------------------------------ the published test kit

// The kit's X25519 headers (their binary payloads are not kept): a success
// opens the stanza to the kit's file key, whose MAC matches; "no match" and
// "header failure" come out as NoIdentityMatched and Damaged.
TEST(PublishedVectors, X25519Headers) {
  const std::map<std::string, Status> expected = {
      {"x25519", Status::Ok},
      {"x25519_grease", Status::Ok},
      {"x25519_multiple_recipients", Status::Ok},
      {"x25519_bad_tag", Status::NoIdentityMatched},
      {"x25519_no_match", Status::NoIdentityMatched},
      {"x25519_lowercase", Status::NoIdentityMatched},
      {"x25519_extra_argument", Status::Damaged},
      {"x25519_not_canonical_body", Status::Damaged},
      {"x25519_not_canonical_share", Status::Damaged},
      {"x25519_short_share", Status::Damaged},
      {"x25519_low_order", Status::Damaged},
      {"x25519_identity", Status::Damaged},
      {"scrypt_and_x25519", Status::Damaged},
  };
  for (const auto& [name, status] : expected) {
    SCOPED_TRACE(name);
    halvane::test::AgeVector v = halvane::test::readAgeVector(kData, name);
    std::string expect = v.keys["expect"].at(0);
    EXPECT_EQ(status == Status::Ok, expect == "success");
    EXPECT_EQ(status == Status::NoIdentityMatched, expect == "no match");
    std::vector<age::Identity> ids;
    for (const std::string& line : v.keys["identity"]) ids.push_back(identityOf(line));
    if (ids.empty())
      ids.push_back(identityOf("AGE-SECRET-KEY-1XMWWC06LY3EE5RYTXM9MFLAZ2U56JJJ36S0MYPDRWSVLUL66MV4QX3S7F6"));

    detail::StanzaHeader header;
    age::Outcome o = detail::parseStanzas(v.file, header);
    detail::FileKey fileKey{};
    if (o.ok()) o = detail::openWithIdentities(header, ids, fileKey);
    EXPECT_EQ(o.status, status) << o.cause;
    if (status == Status::Ok) {
      EXPECT_EQ(fileKey, halvane::test::ageFileKey(v.keys["file key"].at(0)));
      detail::Header mac;
      mac.macInput = header.macInput;
      mac.mac = header.mac;
      EXPECT_TRUE(detail::macMatches(mac, fileKey));
    }
    // The whole file (header only) never opens; a header refused stays refused for the same reason.
    age::Outcome whole = open(v.file, ids);
    EXPECT_EQ(whole.status, status == Status::Ok ? Status::Damaged : status);
  }
}

// The kit's armored files are whole: the sound ones open with the kit's
// identity to the payload whose SHA-256 the kit gives.
TEST(PublishedVectors, ArmoredFilesOpenToTheirPayload) {
  int opened = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kData)) {
    std::string name = entry.path().filename().string();
    if (!name.starts_with("armor")) continue;
    SCOPED_TRACE(name);
    halvane::test::AgeVector v = halvane::test::readAgeVector(kData, name);
    std::string expect = v.keys["expect"].at(0);
    std::string plain;
    age::Outcome o = open(v.file, {identityOf(v.keys["identity"].at(0))}, &plain);
    if (expect == "success") {
      ASSERT_TRUE(o.ok()) << o.cause;
      EXPECT_TRUE(halvane::equalsNoCase(sha256Hex(plain), v.keys["payload"].at(0)));
      ++opened;
    } else {
      EXPECT_EQ(o.status, expect == "no match" ? Status::NoIdentityMatched : Status::Damaged) << expect;
    }
  }
  EXPECT_EQ(opened, 3);
}

// Files that age 1.1.1 sealed (tests/data/age/keys) for an ssh-ed25519 key,
// an ssh-rsa key and all of them with an age identity: each key opens exactly
// the files made for it, to the same plain text.
TEST(PublishedVectors, FilesSealedByAgeForSshAndX25519Keys) {
  const std::string keys = kData + "/keys/";
  const std::string plain = readFile(keys + "plain");
  ASSERT_FALSE(plain.empty());
  const std::map<std::string, std::set<std::string>> opens = {
      {"ssh_ed25519", {"by_age_ssh_ed25519", "by_age_three"}},
      {"ssh_rsa", {"by_age_ssh_rsa", "by_age_three"}},
      {"age_identity", {"by_age_three"}},
  };
  for (const auto& [key, files] : opens) {
    std::vector<age::Identity> ids;
    ASSERT_TRUE(age::readIdentityFile(keys + key, ids).ok()) << key;
    for (const std::string file : {"by_age_ssh_ed25519", "by_age_ssh_rsa", "by_age_three"}) {
      SCOPED_TRACE(key + " on " + file);
      std::string out;
      age::Outcome o = open(readFile(keys + file), ids, &out);
      if (files.count(file)) {
        EXPECT_TRUE(o.ok()) << o.cause;
        EXPECT_EQ(out, plain);
      } else {
        EXPECT_EQ(o.status, Status::NoIdentityMatched);
      }
    }
    // The recipient of each identity is its public key as the key's .pub file or age-keygen -y gives it.
    std::vector<age::Recipient> pub;
    if (key != "age_identity") {
      ASSERT_TRUE(age::readRecipientsFile(keys + key + ".pub", pub).ok());
      EXPECT_EQ(pub.at(0).text, ids.at(0).recipient.text);
    }
  }
}

// ------------------------------------------------------------ round trips

// Each kind of recipient alone and all of them together, binary and armored:
// each identity opens the file; an identity the file is not for does not, and
// gives no bytes; a file sealed with a passphrase asks for it.
TEST(RoundTrip, EveryKindAndSeveralAtOnce) {
  if (sshKeygenMissing()) GTEST_SKIP() << "ssh-keygen is not installed";
  TempDir dir;
  age::Identity x25519;
  ASSERT_TRUE(age::generateIdentity(x25519).ok());
  std::vector<age::Identity> ed, rsa, other;
  ASSERT_TRUE(age::readIdentityFile(sshKey(dir, "ed", "ed25519"), ed).ok());
  ASSERT_TRUE(age::readIdentityFile(sshKey(dir, "rsa", "rsa", 2048), rsa).ok());
  ASSERT_TRUE(age::generateIdentity(other.emplace_back()).ok());
  ASSERT_TRUE(age::readIdentityFile(sshKey(dir, "ed2", "ed25519"), other).ok());

  // The recipient texts as files give them: the .pub files read as recipients files.
  std::vector<age::Recipient> fromPub;
  ASSERT_TRUE(age::readRecipientsFile(dir.path("ed.pub"), fromPub).ok());
  ASSERT_TRUE(age::readRecipientsFile(dir.path("rsa.pub"), fromPub).ok());
  ASSERT_EQ(fromPub.size(), 2u);
  EXPECT_EQ(fromPub[0].key, ed.at(0).recipient.key);
  EXPECT_EQ(fromPub[1].key, rsa.at(0).recipient.key);

  const std::vector<std::vector<age::Identity>> owners = {{x25519}, ed, rsa};
  for (bool armor : {false, true}) {
    for (std::size_t only = 0; only <= owners.size(); ++only) {
      SCOPED_TRACE(std::to_string(only) + (armor ? " armored" : " binary"));
      std::vector<age::Recipient> to;
      for (std::size_t i = 0; i < owners.size(); ++i)
        if (only == owners.size() || only == i) to.push_back(owners[i].at(0).recipient);
      std::string file, plain;
      ASSERT_TRUE(age::encryptBytes(kPlain, file, to, armor).ok());
      EXPECT_EQ(file.starts_with("-----BEGIN AGE"), armor);
      for (std::size_t i = 0; i < owners.size(); ++i) {
        age::Outcome o = open(file, owners[i], &plain);
        if (only == owners.size() || only == i) {
          EXPECT_TRUE(o.ok() && plain == kPlain) << i << ": " << o.cause;
        } else {
          EXPECT_EQ(o.status, Status::NoIdentityMatched) << i;
          EXPECT_EQ(o.cause, "no identity matched");
        }
      }
      EXPECT_EQ(open(file, other).status, Status::NoIdentityMatched);
      // Among other identities, the right one is found.
      std::vector<age::Identity> all = other;
      all.insert(all.end(), owners[only % owners.size()].begin(), owners[only % owners.size()].end());
      EXPECT_TRUE(open(file, all).ok());
      // A passphrase alone does not open a file for keys.
      std::string out;
      EXPECT_EQ(age::decryptBytes(file, out, age::Unlock{{}, "a passphrase"}).status, Status::NotPassphraseFile);
    }
  }

  std::string sealed, plain;
  ASSERT_TRUE(age::encryptBytes(kPlain, sealed, "pass", 2, false).ok());
  EXPECT_EQ(open(sealed, {x25519}).status, Status::PassphraseNeeded);
  EXPECT_EQ(age::decryptBytes(sealed, plain, age::Unlock{std::span(&x25519, 1), "pass"}).status, Status::Ok);
  EXPECT_EQ(plain, kPlain);
  EXPECT_EQ(age::decryptBytes(sealed, plain, age::Unlock{{}, "wrong"}).status, Status::WrongPassphrase);
}

// Files made by changing one stanza of a good one are refused.
TEST(Header, KnownStanzasAreCheckedAndScryptStaysAlone) {
  age::Identity id;
  ASSERT_TRUE(age::generateIdentity(id).ok());
  detail::FileKey fileKey{};
  std::vector<detail::Stanza> stanzas;
  ASSERT_TRUE(detail::recipientStanzas(fileKey, std::span(&id.recipient, 1), stanzas).ok());
  ASSERT_EQ(stanzas.size(), 1u);
  auto headerWith = [&](std::vector<detail::Stanza> list) {
    std::string header;
    EXPECT_TRUE(detail::buildStanzaHeader(fileKey, list, header).ok());
    return header;
  };
  const detail::Stanza good = stanzas[0];
  detail::Stanza grease{"grease-x", {"a", "b"}, "anything"};
  detail::Stanza scrypt{"scrypt", {"AAAAAAAAAAAAAAAAAAAAAA", "10"}, std::string(32, 'x')};
  detail::Stanza shortBody = good, noShare = good, badRsa{"ssh-rsa", {"AAAA"}, "x"},
                 badEd{"ssh-ed25519", {"AAAAAA"}, ""};
  shortBody.body.pop_back();
  noShare.args.clear();
  struct Case {
    std::vector<detail::Stanza> stanzas;
    Status status;
  };
  const std::vector<Case> cases = {
      {{grease, good, grease}, Status::Ok},  {{good, shortBody}, Status::Damaged}, {{noShare, good}, Status::Damaged},
      {{good, badRsa}, Status::Damaged},     {{badEd, good}, Status::Damaged},     {{good, scrypt}, Status::Damaged},
      {{grease}, Status::NoIdentityMatched},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    detail::StanzaHeader parsed;
    age::Outcome o = detail::parseStanzas(headerWith(cases[i].stanzas), parsed);
    detail::FileKey key{1};
    if (o.ok()) o = detail::openWithIdentities(parsed, std::span(&id, 1), key);
    EXPECT_EQ(o.status, cases[i].status) << o.cause;
    if (o.ok()) EXPECT_EQ(key, fileKey);
  }
}

// ------------------------------------------------------------ identity and recipients files

TEST(KeyFiles, IdentityAndRecipientsFilesWithCommentsAndSshLines) {
  age::Identity a, b;
  ASSERT_TRUE(age::generateIdentity(a).ok());
  ASSERT_TRUE(age::generateIdentity(b).ok());
  std::string identities = age::identityFileText(a, 0) + "\n# another\r\n" + age::identityFileText(b, 0);
  EXPECT_TRUE(identities.starts_with("# created: 1970-01-01T00:00:00Z\n# public key: age1"));
  std::vector<age::Identity> ids;
  ASSERT_TRUE(age::parseIdentities(identities, ids).ok());
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0].recipient.text, a.recipient.text);
  EXPECT_EQ(ids[1].recipient.text, b.recipient.text);

  const std::string ed = "AAAAC3NzaC1lZDI1NTE5AAAAIBh/nuFDCV+rmmaDpKRhsNNoowYslEgxXTHzmFTNWzYI";
  std::vector<age::Recipient> rs;
  age::Outcome o =
      age::parseRecipients("# team\n\n" + a.recipient.text + "\n  " + b.recipient.text + "  \r\nssh-ed25519 " + ed +
                               " someone@host\nno-pty,command=\"echo a b\" ssh-ed25519 " + ed + "\n",
                           rs);
  ASSERT_TRUE(o.ok()) << o.cause;
  ASSERT_EQ(rs.size(), 4u);
  EXPECT_EQ(rs[1].text, b.recipient.text);
  EXPECT_EQ(rs[2].kind, age::KeyKind::SshEd25519);
  EXPECT_EQ(rs[2].text, "ssh-ed25519 " + ed);
  EXPECT_EQ(rs[3].key, rs[2].key);

  // Refusals name the line and never show a private key.
  struct Refusal {
    std::string text;
    std::string inCause;
  };
  const std::string secretLine = "AGE-SECRET-KEY-1XMWWC06LY3EE5RYTXM9MFLAZ2U56JJJ36S0MYPDRWSVLUL66MV4QX3S7F7";
  for (const Refusal& r : std::vector<Refusal>{
           {"# nothing\n\n", "no identities"},
           {"\n" + secretLine + "\n", "line 2"},
           {"AGE-PLUGIN-YUBIKEY-1QQQQQQ\n", "plugins"},
           {std::string("\xff\xfe key\n"), "line 1"},
           {"-----BEGIN RSA PRIVATE KEY-----\nAAAA\n-----END RSA PRIVATE KEY-----\n", "ssh-keygen -p"},
       }) {
    std::vector<age::Identity> none;
    age::Outcome refused = age::parseIdentities(r.text, none);
    EXPECT_EQ(refused.status, Status::BadKey) << r.text;
    EXPECT_NE(refused.cause.find(r.inCause), std::string::npos) << refused.cause;
    EXPECT_EQ(refused.cause.find("XMWWC06"), std::string::npos) << refused.cause;
    EXPECT_TRUE(none.empty());
  }
  for (const Refusal& r : std::vector<Refusal>{
           {"age1qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq", "not a valid age recipient"},
           {a.recipient.text + "x", "not a valid"},
           {"# only\n", "no recipients"},
           {"ok\n", "line 1"},
           {a.recipient.text + "\n\nssh-dss AAAAB3NzaC1kc3M= x\n", "line 3"},
           {"ecdsa-sha2-nistp256 AAAAE2VjZHNhLXNoYTItbmlzdHAyNTYAAAAIbmlzdHAyNTY= x", "not supported"},
           {"ssh-rsa " + ed, "does not match"},
           {secretLine, "identity"},
       }) {
    std::vector<age::Recipient> none;
    age::Outcome refused = age::parseRecipients(r.text, none);
    EXPECT_EQ(refused.status, Status::BadKey) << r.text;
    EXPECT_NE(refused.cause.find(r.inCause), std::string::npos) << refused.cause;
    EXPECT_TRUE(none.empty()) << "a refused file gave recipients: " << r.text;
  }
}

// Hostile identity files are refused at once with a cause; nothing is read
// from a fifo or a device, nothing past 1 MiB.
TEST(KeyFiles, HostileFilesAreRefused) {
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.path("fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir.path("zero"));
  age::Identity id;
  ASSERT_TRUE(age::generateIdentity(id).ok());
  std::string big = age::identityFileText(id, 0);
  big += std::string(2 * 1024 * 1024, '#');
  dir.write("big", big);
  dir.write("latin1", "# cl\xe9\n" + age::identityFileText(id, 0));
  struct Case {
    std::string name;
    Status status;
    std::string inCause;
  };
  for (const Case& c : std::vector<Case>{{"fifo", Status::BadKey, "fifo"},
                                         {"zero", Status::BadKey, "device"},
                                         {"big", Status::BadKey, "1 MiB"},
                                         {"missing", Status::ReadError, "No such file"},
                                         {".", Status::BadKey, "folder"}}) {
    std::vector<age::Identity> ids;
    std::vector<age::Recipient> rs;
    age::Outcome o = age::readIdentityFile(dir.path(c.name), ids);
    EXPECT_EQ(o.status, c.status) << c.name << ": " << o.cause;
    EXPECT_NE(o.cause.find(c.inCause), std::string::npos) << o.cause;
    EXPECT_EQ(age::readRecipientsFile(dir.path(c.name), rs).status, c.status) << c.name;
  }
  // A comment in another encoding is still a comment.
  std::vector<age::Identity> ids;
  EXPECT_TRUE(age::readIdentityFile(dir.path("latin1"), ids).ok());
}

TEST(KeyFiles, SshKeysWeakOrEncryptedAreRefused) {
  if (sshKeygenMissing()) GTEST_SKIP() << "ssh-keygen is not installed";
  TempDir dir;
  std::string weak = sshKey(dir, "weak", "rsa", 1024);
  std::vector<age::Identity> ids;
  std::vector<age::Recipient> rs;
  age::Outcome o = age::readIdentityFile(weak, ids);
  EXPECT_EQ(o.status, Status::BadKey);
  EXPECT_NE(o.cause.find("2048"), std::string::npos) << o.cause;
  EXPECT_EQ(age::readRecipientsFile(weak + ".pub", rs).status, Status::BadKey);

  ASSERT_EQ(run({"ssh-keygen", "-q", "-t", "ed25519", "-N", "a passphrase", "-f", dir.path("locked")}), 0);
  o = age::readIdentityFile(dir.path("locked"), ids);
  EXPECT_EQ(o.status, Status::BadKey);
  EXPECT_NE(o.cause.find("ssh-keygen -p"), std::string::npos) << o.cause;
  EXPECT_TRUE(ids.empty());

  // A key whose private part was changed is refused, not used.
  std::string ed = readFile(sshKey(dir, "ed", "ed25519"));
  std::size_t mid = ed.find('\n', 200) - 5;
  for (char c : {'A', 'B'}) {
    std::string changed = ed;
    if (changed[mid] == c) continue;
    changed[mid] = c;
    EXPECT_EQ(age::parseIdentities(changed, ids).status, Status::BadKey);
  }
  EXPECT_TRUE(ids.empty());
}

// An identity file that is itself an age file sealed with a passphrase.
TEST(KeyFiles, PassphraseSealedIdentityFile) {
  age::Identity id;
  ASSERT_TRUE(age::generateIdentity(id).ok());
  std::string sealed;
  ASSERT_TRUE(age::encryptBytes(age::identityFileText(id, 0), sealed, "key pass", 2, true).ok());
  std::vector<age::Identity> ids;
  EXPECT_EQ(age::parseIdentities(sealed, ids).status, Status::PassphraseNeeded);
  EXPECT_EQ(age::parseIdentities(sealed, ids, "wrong").status, Status::WrongPassphrase);
  ASSERT_TRUE(age::parseIdentities(sealed, ids, "key pass").ok());
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0].recipient.text, id.recipient.text);
}

TEST(KeyFiles, NewKeyFilesAreTheUsersAloneAndNeverReplaceAFile) {
  TempDir dir;
  age::Identity id;
  ASSERT_TRUE(age::generateIdentity(id).ok());
  std::string text = age::identityFileText(id, 1714564800);
  EXPECT_TRUE(
      text.starts_with("# created: 2024-05-01T12:00:00Z\n# public key: " + id.recipient.text + "\nAGE-SECRET-KEY-1"));
  mode_t old = umask(0);
  age::Outcome o = age::writeNewKeyFile(dir.path("key.txt"), text);
  umask(old);
  ASSERT_TRUE(o.ok()) << o.cause;
  struct stat st {};
  ASSERT_EQ(stat(dir.path("key.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(readFile(dir.path("key.txt")), text);

  dir.write("taken", "someone's file");
  std::filesystem::create_symlink(dir.path("elsewhere"), dir.path("link"));
  for (const char* name : {"taken", "key.txt", "link"}) {
    o = age::writeNewKeyFile(dir.path(name), text);
    EXPECT_EQ(o.status, Status::WriteError) << name;
  }
  EXPECT_EQ(readFile(dir.path("taken")), "someone's file");
  EXPECT_FALSE(std::filesystem::exists(dir.path("elsewhere")));
  EXPECT_EQ(age::writeNewKeyFile(dir.path("no/such/folder"), text).status, Status::WriteError);
}
