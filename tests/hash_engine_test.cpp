// The hash engine through its flat entry points and through ThvHash.
#include "engine/halvane_engine.h"
#include "engine/hvhash.h"
#include "support/read_fault.h"
#include "support/test_data.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using halvane::EhvHash;
using halvane::ThvHash;
using halvane::test::randomBytes;
using halvane::test::TempDir;
using halvane::test::toHex;

// Offset added to a property or event id to get its UTF-16 form. The sink folds both forms
// together with id % kUtf16, and the UTF-16 reads below add it to the plain index.
constexpr int kUtf16 = HALVANE_UTF16;
// Size of each piece the engine reads and reports progress on, 256 KiB. The progress tests expect
// events at its multiples, 262144 and 524288 bytes, and the file tests use three of them plus a
// tail so that reading takes several pieces.
constexpr size_t kChunk = 262144;

// Capitalises only the letters a to f and leaves every other character as it is. This lets
// openssl's lowercase hex be compared with the engine's uppercase text.
std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// One progress call as the sink saw it. The defaulted == lets whole vectors of events be compared
// with a single EXPECT_EQ.
struct ProgressEvent {
  int id;
  int64_t bytes;
  int percent;
  bool operator==(const ProgressEvent&) const = default;
};

// One engine instance driven through the flat entry points.
class HashEngine : public ::testing::Test {
 protected:
  // Each test gets a fresh engine whose events go to the static sink, with this fixture as the
  // user pointer. The unique_ptr hands the handle to HalvaneEngine_Hash_Destroy when the fixture
  // is torn down.
  HashEngine() : h_(HalvaneEngine_Hash_Create(&HashEngine::sink, this, nullptr), &HalvaneEngine_Hash_Destroy) {}

  // Raw handle for the flat entry points; the fixture keeps ownership.
  void* h() const { return h_.get(); }

  // Integer properties travel inside the pointer argument itself, with length 0, rather than
  // through memory the pointer refers to.
  int setInt(int index, int64_t v) {
    return HalvaneEngine_Hash_Set(h(), index, 0, reinterpret_cast<const void*>(static_cast<intptr_t>(v)), 0);
  }
  // Reads an integer property the same way: the returned pointer is the value, cast back through
  // intptr_t.
  int64_t getInt(int index) {
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(HalvaneEngine_Hash_Get(h(), index, 0, nullptr)));
  }
  // Byte properties take a pointer and a length; an empty string is passed with length 0.
  int setBytes(int index, const std::string& v) {
    return HalvaneEngine_Hash_Set(h(), index, 0, v.data(), static_cast<int>(v.size()));
  }
  // The engine writes the length through len; a null pointer is read as an empty string, so an
  // unset value and an empty value look alike here.
  std::string getBytes(int index) {
    int len = -1;
    const auto* p = static_cast<const char*>(HalvaneEngine_Hash_Get(h(), index, 0, &len));
    return p ? std::string(p, static_cast<size_t>(len)) : std::string();
  }
  // Runs a method that takes no arguments: count 0 and null argument arrays.
  int call(int id) { return HalvaneEngine_Hash_Do(h(), id, 0, nullptr, nullptr); }
  // Config in the byte form: the result code and the reply.
  std::pair<int, std::string> config(const std::string& request) {
    // The request goes in slot 0 and the engine fills slot 1 and lengths[1] with the reply. Slot 2
    // stays unused, and the count passed is 1.
    void* args[3] = {const_cast<char*>(request.data()), nullptr, nullptr};
    int lengths[3] = {static_cast<int>(request.size()), 0, 0};
    int rc = HalvaneEngine_Hash_Do(h(), HALVANE_HASH_CONFIG, 1, args, lengths);
    // A null reply pointer becomes an empty reply rather than a crash.
    std::string reply = args[1] ? std::string(static_cast<const char*>(args[1]), static_cast<size_t>(lengths[1])) : "";
    return {rc, reply};
  }
  // HashBlock in the byte form: the result code and the string handed back.
  std::pair<int, std::string> hashBlock(const std::string& bytes, bool last) {
    // The last flag travels as a pointer-sized integer in slot 1, and the engine puts the
    // completed digest in slot 2. Unflagged pieces leave slot 2 null, which comes back as "".
    void* args[3] = {const_cast<char*>(bytes.data()), reinterpret_cast<void*>(static_cast<intptr_t>(last)), nullptr};
    int lengths[3] = {static_cast<int>(bytes.size()), 0, 0};
    int rc = HalvaneEngine_Hash_Do(h(), HALVANE_HASH_HASHBLOCK, 2, args, lengths);
    std::string out = args[2] ? std::string(static_cast<const char*>(args[2]), static_cast<size_t>(lengths[2])) : "";
    return {rc, out};
  }
  // Text of the most recent failure, streamed after failed assertions so that the cause shows in
  // the log.
  std::string lastError() { return HalvaneEngine_Hash_GetLastError(h()); }

  // Digest of a message as hexadecimal text.
  std::string digest(int algorithm, const std::string& message, const std::string& key = {}, int sha3Version = 1) {
    // Reset first, so no running block sequence, input file or key from an earlier call affects
    // this digest.
    EXPECT_EQ(call(HALVANE_HASH_RESET), 0);
    // Reset keeps SHA3Version, so it has to be set on every call or the previous vector's version
    // would leak into this one.
    EXPECT_EQ(config("SHA3Version=" + std::to_string(sha3Version)).first, 0);
    EXPECT_EQ(setInt(HALVANE_HASH_ALGORITHM, algorithm), 0);
    EXPECT_EQ(setBytes(HALVANE_HASH_KEY, key), 0);
    EXPECT_EQ(setBytes(HALVANE_HASH_INPUTMESSAGE, message), 0);
    // ComputeHash takes the message because reset cleared the input file.
    EXPECT_EQ(call(HALVANE_HASH_COMPUTEHASH), 0) << lastError();
    return getBytes(HALVANE_HASH_HASHVALUE);
  }

  // Every event is expected to carry two parameters. Only progress events, in either form, are
  // logged: the byte count comes through a pointer to int64 in params[0], and the percent arrives
  // as an integer in params[1].
  static int sink(void* user, int id, int count, void** params, int* /*lengths*/) {
    auto* self = static_cast<HashEngine*>(user);
    EXPECT_EQ(count, 2);
    if (id % kUtf16 == HALVANE_EVENT_PROGRESS)
      self->events_.push_back(
          {id, *static_cast<int64_t*>(params[0]), static_cast<int>(reinterpret_cast<intptr_t>(params[1]))});
    // The value returned to the engine for every event. ProgressPerChunk sets it to
    // HALVANE_WANT_UTF16 so that each event is repeated in its UTF-16 form.
    return self->answer_;
  }

  // Owns the engine handle for the fixture's lifetime.
  std::unique_ptr<void, int (*)(void*)> h_;
  // Progress events in the order the engine raised them; tests clear it before the call they
  // check.
  std::vector<ProgressEvent> events_;
  // 0 by default, so events are only observed and nothing more is asked of the engine.
  int answer_ = 0;
};

// One published case. A sha3Version of 1 selects the original Keccak padding and any other value
// selects FIPS 202. The expected digest is uppercase hex.
struct Vector {
  int algorithm;
  int sha3Version;
  std::string key;
  std::string message;
  std::string hex;
};

// Messages and keys shared by several vectors and tests.
const std::string kAbc = "abc";
const std::string kAbcdb = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
const std::string kJefe = "Jefe";
const std::string kJefeData = "what do ya want for nothing?";

// Published vectors: FIPS 180 examples, RFC 1319/1320/1321 test suites, the
// RIPEMD-160 page, RFC 2202/4231/2286 HMAC cases (and the widely quoted
// empty-key HMAC values), FIPS 202 examples and the Keccak team's
// original-padding values.
const std::vector<Vector>& vectors() {
  // Built on first use and kept for the rest of the run, so every test shares one copy.
  static const std::vector<Vector> v = {
      {0, 1, "", kAbc, "A9993E364706816ABA3E25717850C26C9CD0D89D"},
      {0, 1, "", kAbcdb, "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
      {1, 1, "", kAbc, "23097D223405D8228642A477BDA255B32AADBCE4BDA0B3F7E36C9DA7"},
      {2, 1, "", kAbc, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
      {2, 1, "", kAbcdb, "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
      {3, 1, "", kAbc,
       "CB00753F45A35E8BB5A03D699AC65007272C32AB0EDED1631A8B605A43FF5BED8086072BA1E7CC2358BAECA134C825A7"},
      {4, 1, "", kAbc,
       "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
       "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F"},
      {5, 1, "", "", "8350E5A3E24C153DF2275C9F80692773"},
      {5, 1, "", kAbc, "DA853B0D3F88D99B30283A69E6DED6BB"},
      {5, 1, "", "message digest", "AB4F496BFB2A530B219FF33031FE06B0"},
      {6, 1, "", "", "31D6CFE0D16AE931B73C59D7E0C089C0"},
      {6, 1, "", kAbc, "A448017AAF21D8525FC10AE87AA6729D"},
      {6, 1, "", "message digest", "D9130A8164549FE818874806E1C7014B"},
      {7, 1, "", "", "D41D8CD98F00B204E9800998ECF8427E"},
      {7, 1, "", kAbc, "900150983CD24FB0D6963F7D28E17F72"},
      {7, 1, "", "message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {8, 1, "", "", "9C1185A5C5E9FC54612808977EE8F548B2258D31"},
      {8, 1, "", kAbc, "8EB208F7E05D987A9B044A8E98C6B087F15A0BFC"},
      {9, 1, "", kAbc, "900150983CD24FB0D6963F7D28E17F72A9993E364706816ABA3E25717850C26C9CD0D89D"},
      {10, 1, "", "", "74E6F7298A9C2D168935F58C001BAD88"},  // an empty key
      {10, 1, std::string(16, '\x0b'), "Hi There", "9294727A3638BB1C13F48EF8158BFC9D"},
      {10, 1, kJefe, kJefeData, "750C783E6AB0B503EAA86E310A5DB738"},
      {11, 1, "", "", "FBDB1D1B18AA6C08324B7D64B71FB76370690E1D"},
      {11, 1, kJefe, kJefeData, "EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79"},
      {12, 1, kJefe, kJefeData, "A30E01098BC6DBBF45690F3A7E9E6D0F8BBEA2A39E6148008FD05E44"},
      {13, 1, std::string(20, '\x0b'), "Hi There", "B0344C61D8DB38535CA8AFCEAF0BF12B881DC200C9833DA726E9376C2E32CFF7"},
      {13, 1, kJefe, kJefeData, "5BDCC146BF60754E6A042426089575C75A003F089D2739839DEC58B964EC3843"},
      {14, 1, kJefe, kJefeData,
       "AF45D2E376484031617F78D2B58A6B1B9C7EF464F5A01B47E42EC3736322445E8E2240CA5E69E2C78B3239ECFAB21649"},
      {15, 1, kJefe, kJefeData,
       "164B7A7BFCF819E2E395FBE73B56E0A387BD64222E831FD610270CD7EA250554"
       "9758BF75C05A994A6D034F65F8F0E6FDCAEAB1A34D4A6B4B636E070A38BCE737"},
      {15, 1, std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
       "80B24263C7C1A3EBB71493C1DD7BE8B49B46D1F41B4AEEC1121B013783F8F352"
       "6B56D037E05F2598BD0FD2215D6A1E5295E64F73F63F0AEC8B915A985D786598"},
      {16, 1, kJefe, kJefeData, "DDA6C0213A485A9E24F4742064A7F033B43C4069"},
      {17, 2, "", kAbc, "E642824C3F8CF24AD09234EE7D3C766FC9A3A5168D0C94AD73B46FDF"},
      {18, 2, "", kAbc, "3A985DA74FE225B2045C172D6BD390BD855F086E3E9D525B46BFE24511431532"},
      {19, 2, "", kAbc,
       "EC01498288516FC926459F58E2C6AD8DF9B473CB0FC08C2596DA7CF0E49BE4B298D88CEA927AC7F539F1EDF228376D25"},
      {20, 2, "", kAbc,
       "B751850B1A57168A5693CD924B6B096E08F621827444F70D884F5D0240D2712E"
       "10E116E9192AF3C91A7EC57647E3934057340B4CF408D5A56592F8274EEC53F0"},
      {17, 1, "", "", "F71837502BA8E10837BDD8D365ADB85591895602FC552B48B7390ABD"},
      {18, 1, "", "", "C5D2460186F7233C927E7DB2DCC703C0E500B653CA82273B7BFAD8045D85A470"},
      {18, 1, "", kAbc, "4E03657AEA45A94FC7D47BA826C8D667C0D1E6E33A64A036EC44F58FA12D6C45"},
      {19, 1, "", "",
       "2C23146A63A29ACF99E73B88F8C24EAA7DC60AA771780CCC006AFBFA8FE2479B2DD2B21362337441AC12B515911957FF"},
      {20, 1, "", "",
       "0EAB42DE4C3CEB9235FC91ACFFE746B29C29A8C366B7C60E4E67C466F36A4304"
       "C00FA9CAF9D87976BA469BCBE06713B435F091EF2769FB160CDAB33D3670680E"},
  };
  return v;
}

// seen covers algorithm ids 0 to 20. The check at the end fails for any id without a vector, so
// supporting a new id means growing the array and adding a vector for it.
TEST_F(HashEngine, PublishedVectorsForEveryAlgorithm) {
  bool seen[21] = {};
  for (const Vector& v : vectors()) {
    SCOPED_TRACE("algorithm " + std::to_string(v.algorithm) + ", SHA3Version " + std::to_string(v.sha3Version) +
                 ", message \"" + v.message + "\"");
    EXPECT_EQ(digest(v.algorithm, v.message, v.key, v.sha3Version), v.hex);
    // HashSize is reported in bits, four per hex character. For example, the 40 characters of the
    // SHA-1 digest give "160".
    EXPECT_EQ(config("HashSize"), std::make_pair(0, std::to_string(v.hex.size() * 4)));
    // The raw form is the same digest.
    EXPECT_EQ(setInt(HALVANE_HASH_ENCODEHASH, 0), 0);
    EXPECT_EQ(toHex(getBytes(HALVANE_HASH_HASHVALUE)), v.hex);
    seen[v.algorithm] = true;
  }
  for (int id = 0; id < 21; ++id) EXPECT_TRUE(seen[id]) << "no vector for algorithm " << id;
}

// For these ids a key makes no difference: the digest with "some key" equals the digest with no
// key.
TEST_F(HashEngine, KeyIsIgnoredByPlainAlgorithms) {
  for (int id : {0, 7, 9, 18}) EXPECT_EQ(digest(id, kAbc, "some key"), digest(id, kAbc)) << id;
}

// Needs openssl on the PATH. Each algorithm is checked against `openssl dgst -r`, whose output
// puts the digest first, followed by a space.
TEST_F(HashEngine, FilesMatchOpensslDgst) {
  TempDir dir;
  // Three full chunks and a tail, so that the file is read ahead in pieces.
  std::string file = dir.write("data.bin", randomBytes(3 * kChunk + 12345, 7));
  struct Case {
    int algorithm;
    int sha3Version;
    std::string key;
    std::string opensslArgs;
  };
  // Each engine id is paired with the openssl flag for the same digest. The keyed case passes the
  // same key, Jefe, to both sides.
  const Case cases[] = {
      {7, 1, "", "-md5"},    {0, 1, "", "-sha1"},      {2, 1, "", "-sha256"},
      {4, 1, "", "-sha512"}, {20, 2, "", "-sha3-512"}, {13, 1, kJefe, "-sha256 -hmac Jefe"},
  };
  for (const Case& c : cases) {
    std::string command = "openssl dgst " + c.opensslArgs + " -r '" + file + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    ASSERT_TRUE(pipe);
    char line[512] = {};
    ASSERT_TRUE(std::fgets(line, sizeof line, pipe.get())) << command;
    // Keeps what comes before the first space and capitalises it. For example, "900150...7f72
    // *file" becomes "900150...7F72".
    std::string expected = upper(std::string(line).substr(0, std::string(line).find(' ')));

    ASSERT_EQ(call(HALVANE_HASH_RESET), 0);
    ASSERT_EQ(config("SHA3Version=" + std::to_string(c.sha3Version)).first, 0);
    ASSERT_EQ(setInt(HALVANE_HASH_ALGORITHM, c.algorithm), 0);
    ASSERT_EQ(setBytes(HALVANE_HASH_KEY, c.key), 0);
    // The file is set before the message, and the message set after it does not displace the file.
    ASSERT_EQ(setBytes(HALVANE_HASH_INPUTFILE, file), 0);
    ASSERT_EQ(setBytes(HALVANE_HASH_INPUTMESSAGE, "ignored while a file is set"), 0);
    // Twice in a row: the second computation starts afresh.
    for (int round = 0; round < 2; ++round) {
      ASSERT_EQ(call(HALVANE_HASH_COMPUTEHASH), 0) << lastError();
      EXPECT_EQ(getBytes(HALVANE_HASH_HASHVALUE), expected) << command << " round " << round;
    }
  }
}

// The cuts give pieces of 1, 16, 47, 1, 135, 1, 576, 722 and 1 bytes, which add up to the
// 1500-byte message. Boundaries fall on and beside 64 and 200.
TEST_F(HashEngine, HashBlockInOddPiecesEqualsOneCall) {
  const std::string message = randomBytes(1500, 3);
  const std::vector<size_t> cuts = {0, 1, 17, 64, 65, 200, 201, 777, 1499};  // piece boundaries
  struct Case {
    int algorithm;
    int sha3Version;
  };
  for (Case c : {Case{0, 1}, Case{4, 1}, Case{5, 1}, Case{8, 1}, Case{9, 1}, Case{14, 1}, Case{16, 1}, Case{17, 1},
                 Case{19, 2}}) {
    SCOPED_TRACE("algorithm " + std::to_string(c.algorithm));
    // The whole-message digest, computed with key Jefe so that keyed algorithms are covered too.
    // digest() also leaves these settings in place for the pieces that follow.
    const std::string whole = digest(c.algorithm, message, kJefe, c.sha3Version);
    // Same instance, same settings: feed the pieces, the last one flagged.
    for (size_t i = 0; i < cuts.size(); ++i) {
      // The final piece runs to the end of the message, and only that piece carries the last flag.
      size_t end = i + 1 < cuts.size() ? cuts[i + 1] : message.size();
      bool last = i + 1 == cuts.size();
      auto [rc, out] = hashBlock(message.substr(cuts[i], end - cuts[i]), last);
      ASSERT_EQ(rc, 0);
      // Unflagged pieces return nothing; the flagged piece returns the finished digest.
      EXPECT_EQ(out, last ? whole : "");
    }
    // Completing a sequence also stores its digest as HASHVALUE.
    EXPECT_EQ(getBytes(HALVANE_HASH_HASHVALUE), whole);
    // A finished sequence is followed by a fresh one; a flagged empty block completes it.
    EXPECT_EQ(hashBlock(message, false).first, 0);
    // The whole message, unflagged, starts a new sequence after the finished one. The flagged
    // empty block then completes it with the same digest, which shows the earlier pieces did not
    // carry over.
    EXPECT_EQ(hashBlock("", true), std::make_pair(0, whole));
  }
}

// The key in force when a sequence's first block is fed is the one used. Changing it mid-sequence
// changes nothing until the next sequence starts.
TEST_F(HashEngine, HmacTakesTheKeyAtTheFirstBlock) {
  const std::string jefe = digest(13, kJefeData, kJefe);
  const std::string other = digest(13, kJefeData, "other");
  ASSERT_NE(jefe, other);
  ASSERT_EQ(setBytes(HALVANE_HASH_KEY, kJefe), 0);
  ASSERT_EQ(hashBlock(kJefeData.substr(0, 5), false).first, 0);
  ASSERT_EQ(setBytes(HALVANE_HASH_KEY, "other"), 0);
  EXPECT_EQ(hashBlock(kJefeData.substr(5), true).second, jefe);
  // The next computation keys itself afresh.
  EXPECT_EQ(hashBlock(kJefeData, true).second, other);
}

// A new instance reports SHA3Version 1. The version is read when a sequence's first block arrives,
// and a change later in the sequence waits for the next one.
TEST_F(HashEngine, Sha3VersionIsTakenWhenAComputationStarts) {
  EXPECT_EQ(config("SHA3Version"), std::make_pair(0, std::string("1")));  // a new instance
  const std::string keccak = digest(17, kAbc, "", 1);
  const std::string sha3 = digest(17, kAbc, "", 2);
  ASSERT_NE(keccak, sha3);
  ASSERT_EQ(config("SHA3Version=1").first, 0);
  ASSERT_EQ(hashBlock("a", false).first, 0);
  // The name is matched without regard to case, and the value may carry spaces after "=" and a 0x
  // prefix; this request sets 2. The sequence begun under version 1 still finishes as Keccak.
  ASSERT_EQ(config("sha3version= 0x2 ").first, 0);
  EXPECT_EQ(hashBlock("bc", true).second, keccak);
  // A fresh sequence picks up version 2.
  EXPECT_EQ(hashBlock(kAbc, true).second, sha3);
  // Any value other than 1 means FIPS 202.
  ASSERT_EQ(config("SHA3Version=7").first, 0);
  EXPECT_EQ(hashBlock(kAbc, true).second, sha3);
}

// An id out of range is refused with code 101, yet it is stored: getInt returns it. The stored
// digest and HashSize stay those of SHA-256.
TEST_F(HashEngine, RefusedAlgorithmKeepsTheIdButNotTheDigest) {
  const std::string sha256 = digest(2, kAbc);
  EXPECT_EQ(setInt(HALVANE_HASH_ALGORITHM, 21), 101);
  EXPECT_EQ(getInt(HALVANE_HASH_ALGORITHM), 21);
  EXPECT_EQ(getBytes(HALVANE_HASH_HASHVALUE), sha256);  // not cleared
  EXPECT_EQ(config("HashSize"), std::make_pair(0, std::string("256")));
  // Computing after the refusal still gives the SHA-256 digest, so computations keep using the
  // last id that was accepted.
  ASSERT_EQ(call(HALVANE_HASH_COMPUTEHASH), 0);
  EXPECT_EQ(getBytes(HALVANE_HASH_HASHVALUE), sha256);
  // A running digest survives the refusal.
  ASSERT_EQ(hashBlock("a", false).first, 0);
  // -1 is refused too, and the sequence already running finishes as SHA-256.
  EXPECT_EQ(setInt(HALVANE_HASH_ALGORITHM, -1), 101);
  EXPECT_EQ(hashBlock("bc", true).second, sha256);
}

// raw holds the 16 bytes whose hex form, checked just below, is the MD5 digest of "abc". Switching
// ENCODEHASH converts the stored value in place, in both directions.
TEST_F(HashEngine, EncodeHashConvertsTheStoredValueBothWays) {
  const std::string hex = digest(7, kAbc);
  const std::string raw(
      reinterpret_cast<const char*>("\x90\x01\x50\x98\x3c\xd2\x4f\xb0\xd6\x96\x3f\x7d\x28\xe1\x7f\x72"), 16);
  ASSERT_EQ(toHex(raw), hex);
  ASSERT_EQ(setInt(HALVANE_HASH_ENCODEHASH, 0), 0);
  EXPECT_EQ(getInt(HALVANE_HASH_ENCODEHASH), 0);
  EXPECT_EQ(getBytes(HALVANE_HASH_HASHVALUE), raw);
  EXPECT_EQ(getBytes(HALVANE_HASH_HASHVALUE), raw);  // reading does not change the value
  // Any non-zero value is stored as 1, as the read-back shows.
  ASSERT_EQ(setInt(HALVANE_HASH_ENCODEHASH, 5), 0);  // any non-zero value is true
  EXPECT_EQ(getInt(HALVANE_HASH_ENCODEHASH), 1);
  EXPECT_EQ(getBytes(HALVANE_HASH_HASHVALUE), hex);
  int len = 0;
  // The UTF-16 read goes through kUtf16 plus the index. Its length counts 16-bit units: 32 for the
  // 32 hex characters.
  const auto* text =
      static_cast<const char16_t*>(HalvaneEngine_Hash_Get(h(), kUtf16 + HALVANE_HASH_HASHVALUE, 0, &len));
  ASSERT_EQ(len, 32);
  EXPECT_EQ(std::u16string(text, 32), std::u16string(hex.begin(), hex.end()));

  // HashBlock hands back the value in the form asked for when it completes.
  ASSERT_EQ(setInt(HALVANE_HASH_ENCODEHASH, 0), 0);
  EXPECT_EQ(hashBlock(kAbc, true).second, raw);

  // After a change of algorithm the length decides: 16 bytes are no SHA-256
  // digest, so they count as text and are decoded pairwise (0xFF for non-hex).
  ASSERT_EQ(setInt(HALVANE_HASH_ALGORITHM, 2), 0);
  ASSERT_EQ(setInt(HALVANE_HASH_ENCODEHASH, 1), 0);
  EXPECT_EQ(getBytes(HALVANE_HASH_HASHVALUE), raw);
  ASSERT_EQ(setInt(HALVANE_HASH_ENCODEHASH, 0), 0);
  EXPECT_EQ(getBytes(HALVANE_HASH_HASHVALUE), std::string(8, '\xff'));
}

// With HALVANE_WANT_UTF16 returned, each progress event comes twice, first with the plain id and
// then with kUtf16 added. The percent is truncated, not rounded: 262144 of 262145 bytes is
// 99.9996%, reported as 99.
TEST_F(HashEngine, ProgressPerChunk) {
  TempDir dir;
  answer_ = HALVANE_WANT_UTF16;  // every event comes again in the UTF-16 form
  struct Case {
    size_t size;
    std::vector<std::pair<int64_t, int>> expected;
  };
  const Case cases[] = {
      {0, {}},
      {kChunk, {{262144, 100}}},
      {kChunk + 1, {{262144, 99}, {262145, 100}}},
  };
  for (const Case& c : cases) {
    std::string content = randomBytes(c.size, 11);
    std::vector<ProgressEvent> expected;
    for (auto [bytes, percent] : c.expected) {
      expected.push_back({HALVANE_EVENT_PROGRESS, bytes, percent});
      expected.push_back({kUtf16 + HALVANE_EVENT_PROGRESS, bytes, percent});
    }
    // A file and a message of the same size must give the same events.
    for (bool fromFile : {true, false}) {
      SCOPED_TRACE(std::to_string(c.size) + (fromFile ? " bytes in a file" : " bytes in a message"));
      ASSERT_EQ(call(HALVANE_HASH_RESET), 0);
      ASSERT_EQ(setInt(HALVANE_HASH_ALGORITHM, 2), 0);
      const int index = fromFile ? HALVANE_HASH_INPUTFILE : HALVANE_HASH_INPUTMESSAGE;
      // The same file name is reused, so each case overwrites the previous content.
      ASSERT_EQ(setBytes(index, fromFile ? dir.write("p.bin", content) : content), 0);
      events_.clear();
      ASSERT_EQ(call(HALVANE_HASH_COMPUTEHASH), 0) << lastError();
      EXPECT_EQ(events_, expected);
    }
  }
}

// Every setting is changed, a digest is computed, an unopenable file is set and a sequence is left
// running before the reset.
TEST_F(HashEngine, ResetRestoresTheDefaults) {
  ASSERT_EQ(config("SHA3Version=2").first, 0);
  ASSERT_EQ(setInt(HALVANE_HASH_ALGORITHM, 15), 0);
  ASSERT_EQ(setInt(HALVANE_HASH_ENCODEHASH, 0), 0);
  ASSERT_EQ(setBytes(HALVANE_HASH_KEY, "k"), 0);
  ASSERT_EQ(setBytes(HALVANE_HASH_INPUTMESSAGE, "m"), 0);
  ASSERT_EQ(call(HALVANE_HASH_COMPUTEHASH), 0);
  ASSERT_EQ(setBytes(HALVANE_HASH_INPUTFILE, "/nonexistent"), 0);
  ASSERT_EQ(hashBlock("left running", false).first, 0);

  // Reset restores algorithm 0 and ENCODEHASH 1 and empties the digest, file, message and key. It
  // keeps SHA3Version and drops the running sequence.
  ASSERT_EQ(call(HALVANE_HASH_RESET), 0);
  EXPECT_EQ(getInt(HALVANE_HASH_ALGORITHM), 0);
  EXPECT_EQ(getInt(HALVANE_HASH_ENCODEHASH), 1);
  for (int index : {HALVANE_HASH_HASHVALUE, HALVANE_HASH_INPUTFILE, HALVANE_HASH_INPUTMESSAGE, HALVANE_HASH_KEY})
    EXPECT_EQ(getBytes(index), "") << index;
  EXPECT_EQ(config("SHA3Version"), std::make_pair(0, std::string("2")));  // kept
  // The running digest is gone: SHA-1 of "abc" from a clean state.
  EXPECT_EQ(hashBlock(kAbc, true).second, "A9993E364706816ABA3E25717850C26C9CD0D89D");
}

// The UTF-16 text holds a NUL at index 2. Although length 5 is passed, only "ab" is stored, and
// the MD5 computed from it equals that of "ab".
TEST_F(HashEngine, Utf16MessageStopsAtTheFirstNul) {
  const std::u16string text(u"ab\0cd", 5);
  ASSERT_EQ(setInt(HALVANE_HASH_ALGORITHM, 7), 0);
  ASSERT_EQ(HalvaneEngine_Hash_Set(h(), kUtf16 + HALVANE_HASH_INPUTMESSAGE, 0, text.data(), 5), 0);
  EXPECT_EQ(getBytes(HALVANE_HASH_INPUTMESSAGE), "ab");
  ASSERT_EQ(call(HALVANE_HASH_COMPUTEHASH), 0);
  const std::string md5 = getBytes(HALVANE_HASH_HASHVALUE);
  EXPECT_EQ(md5, digest(7, "ab"));
}

// With a null handle, every int-returning entry point gives 200 and the pointer-returning ones
// give null.
TEST(HashEngineBoundary, NullHandle) {
  void* args[3] = {};
  int lengths[3] = {};
  EXPECT_EQ(HalvaneEngine_Hash_Set(nullptr, HALVANE_HASH_ALGORITHM, 0, nullptr, 0), 200);
  EXPECT_EQ(HalvaneEngine_Hash_Do(nullptr, HALVANE_HASH_COMPUTEHASH, 0, args, lengths), 200);
  EXPECT_EQ(HalvaneEngine_Hash_GetLastErrorCode(nullptr), 200);
  EXPECT_EQ(HalvaneEngine_Hash_CheckIndex(nullptr, 1, 0), 200);
  int len = 7;
  EXPECT_EQ(HalvaneEngine_Hash_Get(nullptr, HALVANE_HASH_HASHVALUE, 0, &len), nullptr);
  EXPECT_EQ(HalvaneEngine_Hash_GetLastError(nullptr), nullptr);
}

// Every failure with its code and text, at the boundary and as the component's exception.
TEST(HashEngineFailures, CodesAndTexts) {
  TempDir dir;
  const std::string openText = "Can't open the file for read (doesn't exist?)";
  // "/" followed by 1022 characters makes 1023 bytes. That is still tried as a path and fails to
  // open with code 4, while one byte more gives code 16 before any open.
  const std::string tooLong = "/" + std::string(1022, 'x');  // 1023 bytes is still a path
  struct Case {
    const char* name;
    int code;
    std::string text;
    // Returns the result code that the entry points hand back.
    std::function<int(void*)> raw;               // through the entry points
    // Null where the case is only checked through the entry points.
    std::function<void(ThvHash&)> viaComponent;  // the same through ThvHash, where it offers it
  };
  auto setPath = [](void* h, const std::string& p) {
    return HalvaneEngine_Hash_Set(h, HALVANE_HASH_INPUTFILE, 0, p.data(), static_cast<int>(p.size()));
  };
  auto compute = [](void* h) { return HalvaneEngine_Hash_Do(h, HALVANE_HASH_COMPUTEHASH, 0, nullptr, nullptr); };
  // Same request form as the fixture's config, but it works on any handle and drops the reply.
  auto configRaw = [](void* h, const std::string& s) {
    void* args[3] = {const_cast<char*>(s.data()), nullptr, nullptr};
    int lengths[3] = {static_cast<int>(s.size()), 0, 0};
    return HalvaneEngine_Hash_Do(h, HALVANE_HASH_CONFIG, 1, args, lengths);
  };
  const std::string missing = dir.path("missing");
  const std::string folder = dir.path();
  // The codes and texts each failure must produce. Cases with an empty text check that the text of
  // the priming failure is not left behind.
  const std::vector<Case> cases = {
      {"missing file", 4, openText,
       [&](void* h) {
         setPath(h, missing);
         return compute(h);
       },
       [&](ThvHash& hv) {
         hv.SetInputFile(std::u16string(missing.begin(), missing.end()));
         hv.ComputeHash();
       }},
      {"folder", 4, openText,
       [&](void* h) {
         setPath(h, folder);
         return compute(h);
       },
       [&](ThvHash& hv) {
         hv.SetInputFile(std::u16string(folder.begin(), folder.end()));
         hv.ComputeHash();
       }},
      {"1023-byte path", 4, openText,
       [&](void* h) {
         setPath(h, tooLong);
         return compute(h);
       },
       nullptr},
      {"1024-byte path", 16, "The given filename doesn't exist",
       [&](void* h) {
         setPath(h, tooLong + "y");
         return compute(h);
       },
       [&](ThvHash& hv) {
         hv.SetInputFile(std::u16string(1024, u'y'));
         hv.ComputeHash();
       }},
      {"algorithm 21", 101, "Unsupported algorithm",
       [](void* h) { return HalvaneEngine_Hash_Set(h, HALVANE_HASH_ALGORITHM, 0, reinterpret_cast<void*>(21), 0); },
       [](ThvHash& hv) { hv.SetAlgorithm(static_cast<halvane::ThvhashTAlgorithm>(21)); }},
      {"unknown setting", -1, "Unknown config setting.", [&](void* h) { return configRaw(h, "Bogus"); },
       [](ThvHash& hv) { hv.Config(u"Bogus"); }},
      {"HashSize written", -1, "Unknown config setting.", [&](void* h) { return configRaw(h, "HashSize=128"); },
       [](ThvHash& hv) { hv.Config(u"HashSize=128"); }},
      {"blank before =", -1, "Unknown config setting.", [&](void* h) { return configRaw(h, "SHA3Version =2"); },
       nullptr},
      {"HashValue written", -1, "",
       [](void* h) { return HalvaneEngine_Hash_Set(h, HALVANE_HASH_HASHVALUE, 0, "x", 1); }, nullptr},
      {"not a property", -1, "", [](void* h) { return HalvaneEngine_Hash_Set(h, 7, 0, "x", 1); }, nullptr},
      {"not a method", -1, "", [](void* h) { return HalvaneEngine_Hash_Do(h, 9, 0, nullptr, nullptr); }, nullptr},
      {"unconvertible text", 434, "",
       [&](void* h) {
         // An unknown code page makes the next UTF-16 text fail to convert, with code 434 and no
         // text.
         configRaw(h, "CodePage=77777");
         return HalvaneEngine_Hash_Set(h, kUtf16 + HALVANE_HASH_INPUTMESSAGE, 0, u"x", 0);
       },
       [](ThvHash& hv) {
         hv.Config(u"CodePage=77777");
         hv.SetInputMessage(u"x");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own component, and its Handle drives the raw calls.
    ThvHash hv;
    // A failure with a text of its own comes first, so a stale text would show.
    EXPECT_EQ(configRaw(hv.Handle(), "NoSuchSetting"), -1);
    EXPECT_EQ(c.raw(hv.Handle()), c.code);
    EXPECT_EQ(HalvaneEngine_Hash_GetLastErrorCode(hv.Handle()), c.code);
    EXPECT_EQ(std::string(HalvaneEngine_Hash_GetLastError(hv.Handle())), c.text);
    // No failure leaves a digest behind on a fresh instance.
    EXPECT_EQ(hv.HashValueB(), "");
    if (!c.viaComponent) continue;
    ThvHash fresh;
    // The component throws EhvHash for the same priming failure before the case runs.
    EXPECT_THROW(fresh.Config(u"NoSuchSetting"), EhvHash);
    try {
      c.viaComponent(fresh);
      ADD_FAILURE() << "no exception";
    } catch (const EhvHash& e) {
      EXPECT_EQ(e.Code, c.code);
      // what() is the code, a colon and a space, then the text. For example: "101: Unsupported
      // algorithm".
      EXPECT_EQ(std::string(e.what()), std::to_string(c.code) + ": " + c.text);
    }
  }
}

// A file whose third chunk cannot be read: the two chunks before it were
// hashed and reported, yet the call fails and its bytes do not linger.
TEST_F(HashEngine, ReadFailingPartWayThroughAFile) {
  TempDir dir;
  // 3 × 262144 + 100 = 786532 bytes. Progress is 262144 × 100 / 786532 = 33.3, reported as 33, and
  // 524288 gives 66.6, reported as 66.
  const std::string content = randomBytes(3 * kChunk + 100, 5);
  const std::string file = dir.write("torn.bin", content);
  const std::string whole = digest(2, content);
  // The message left by digest() is cleared, so the later success can only come from the file.
  ASSERT_EQ(setBytes(HALVANE_HASH_INPUTMESSAGE, ""), 0);
  ASSERT_EQ(setBytes(HALVANE_HASH_INPUTFILE, file), 0);
  {
    halvane::test::ReadFaultGuard guard;
    // Reads fail from offset 524288 on, which is the third chunk.
    ASSERT_TRUE(halvane::test::armReadFault(file, 2 * kChunk));
    events_.clear();
    EXPECT_EQ(call(HALVANE_HASH_COMPUTEHASH), 5);
    EXPECT_EQ(lastError(), "Can't read from file");
    EXPECT_GT(halvane::test::readFaultsInjected(), 0);
  }
  EXPECT_EQ(getBytes(HALVANE_HASH_HASHVALUE), "");
  EXPECT_EQ(events_,
            (std::vector<ProgressEvent>{{HALVANE_EVENT_PROGRESS, 262144, 33}, {HALVANE_EVENT_PROGRESS, 524288, 66}}));
  // Succeeds with the digest of the full content, so nothing from the failed attempt lingers.
  ASSERT_EQ(call(HALVANE_HASH_COMPUTEHASH), 0);
  EXPECT_EQ(getBytes(HALVANE_HASH_HASHVALUE), whole);
}

// A read that fails part-way must fail the computation instead of passing for
// the end of the file, and must not leave its bytes in the next digest.
TEST_F(HashEngine, ReadFailureFailsAndTheNextComputationStartsClean) {
  const std::string sha256 = digest(2, kAbc);
  // A running sequence is left open, and its bytes must not reach the next digest.
  ASSERT_EQ(hashBlock("bytes fed before the failure", false).first, 0);
  ASSERT_EQ(setBytes(HALVANE_HASH_INPUTFILE, "/proc/self/mem"), 0);  // opens, but reading offset 0 fails
  int rc = call(HALVANE_HASH_COMPUTEHASH);
  // The test is skipped where the read succeeds (0) or where the open already fails (4), since
  // neither case reaches a read error.
  if (rc == 0 || rc == 4) GTEST_SKIP() << "/proc/self/mem gives no read error on this system";
  EXPECT_EQ(rc, 5);
  EXPECT_EQ(lastError(), "Can't read from file");
  EXPECT_EQ(getBytes(HALVANE_HASH_HASHVALUE), "");
  ASSERT_EQ(setBytes(HALVANE_HASH_INPUTFILE, ""), 0);
  // The message is still "abc" from digest(), and the file is cleared. The result equals SHA-256
  // of "abc", so neither the fed bytes nor the failed read's bytes survived.
  ASSERT_EQ(call(HALVANE_HASH_COMPUTEHASH), 0);
  EXPECT_EQ(getBytes(HALVANE_HASH_HASHVALUE), sha256);

  // The component reports the same failure as an exception whose text is "5: Can't read from
  // file".
  ThvHash hv;
  hv.SetInputFile(u"/proc/self/mem");
  try {
    hv.ComputeHash();
    ADD_FAILURE() << "no exception";
  } catch (const EhvHash& e) {
    EXPECT_EQ(std::string(e.what()), "5: Can't read from file");
  }
}

}  // namespace
