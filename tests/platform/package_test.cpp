/*
 * Checks the package container from its bytes up to its stored copy. Small helpers lay out
 * containers by hand so that decodePackage can be given exact damage, while samplePackage and
 * sampleBytes supply a good one. The Signed fixture signs that good one with fresh libsodium keys,
 * and its tests follow a package through verifying, storing and loading again. A package and its
 * signature are kept as two files, and the tests expect a failure to delete both.
 */
#include "platform/package.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <climits>

#include "platform/bytes_of.h"
#include "platform/temp_folder.h"

namespace quorlin {
namespace {

using test::bytesOf;

// The entries differ on purpose: plain text, names with a folder part, binary data and an entry
// with no data at all.
Package samplePackage() {
  Bytes binary(300);
  // The cast keeps the low eight bits, so the 300 bytes run 0 to 255 and then 0 to 43. The data
  // thus holds each byte value, zero included.
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<std::uint8_t>(i);
  return Package{{{"movie.json", bytesOf("{\"symbols\":[]}")},
                  {"texts/txt1_en.xml", bytesOf("<txt1/>")},
                  {"images/door-1.png", binary},
                  {"sounds/empty.wav", {}}}};
}

Bytes sampleBytes() { return encodePackage(samplePackage()).value(); }

// Little-endian pieces for hand-made containers.
Bytes u16(std::uint16_t v) { return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}; }
// Lowest byte first: u32(1000) gives E8 03 00 00 in hex.
Bytes u32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}
Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// The fixed start of a container is 12 bytes: four letters, the version and the entry count. The
// count is written as given, so a test can promise more entries than follow.
Bytes header(std::uint32_t count, std::uint32_t version = 1) {
  return cat({bytesOf("QPKG"), u32(version), u32(count)});
}
// One entry is a two-byte name length, the name, a four-byte data length and the data. entry("a",
// "x") is 2 + 1 + 4 + 1 = 8 bytes, and the smallest possible entry takes 6. Names are not checked
// here, which lets the tests write forbidden ones.
Bytes entry(std::string_view name, std::string_view data) {
  return cat({u16(static_cast<std::uint16_t>(name.size())), bytesOf(name),
              u32(static_cast<std::uint32_t>(data.size())), bytesOf(data)});
}

// Both ends of the range are accepted and their outer neighbours, 0 and 51, are refused. The int
// limits catch a range check that overflows.
TEST(Package, NamesComeOnlyFromLevelNumbersOneToFifty) {
  EXPECT_EQ(packageName(1), "Pellimor_1");
  EXPECT_EQ(packageName(8), "Pellimor_8");
  EXPECT_EQ(packageName(50), "Pellimor_50");
  for (int bad : {0, -1, 51, 100, INT_MIN, INT_MAX}) EXPECT_FALSE(packageName(bad)) << bad;
  EXPECT_EQ(signatureName("Pellimor_8"), "Pellimor_8.sig");
}

TEST(Package, RoundTripsEveryEntry) {
  auto decoded = decodePackage(sampleBytes());
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  const Package original = samplePackage();
  ASSERT_EQ(decoded.value().entries.size(), original.entries.size());
  // Entries are looked up by name, so this test does not depend on the order in which the decoder
  // returns them.
  for (const auto& e : original.entries) {
    const PackageEntry* found = decoded.value().find(e.name);
    ASSERT_NE(found, nullptr) << e.name;
    EXPECT_EQ(found->data, e.data) << e.name;
  }
  EXPECT_EQ(decoded.value().find("missing"), nullptr);
  EXPECT_TRUE(decodePackage(encodePackage(Package{}).value()).value().entries.empty());
}

TEST(Package, MalformedContainersAreRefused) {
  // Each case breaks one container, and what names it in a failure message. The case over the
  // entry limit adds 6 zero bytes for each promised entry, the size of the smallest entry, so a
  // check of the count against the bytes left cannot be what refuses it. The case with UINT32_MAX
  // entries has no bytes behind its count.
  struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"bad magic", cat({bytesOf("QPKX"), u32(1), u32(0)})},
      {"unknown version", header(0, 2)},
      {"header cut short", cat({bytesOf("QPKG"), u32(1), u16(0)})},
      {"too many entries", header(UINT32_MAX)},
      {"over the entry limit", cat({header(kMaxPackageEntries + 1), Bytes(6 * (kMaxPackageEntries + 1), 0)})},
      {"count past the end", cat({header(2), entry("a", "x")})},
      {"name past the end", cat({header(1), u16(200), bytesOf("abc")})},
      {"data past the end", cat({header(1), u16(1), bytesOf("a"), u32(1000), bytesOf("xy")})},
      {"data length cut short", cat({header(1), u16(1), bytesOf("a"), u16(0)})},
      {"duplicate names", cat({header(2), entry("movie.json", "1"), entry("movie.json", "2")})},
      {"empty name", cat({header(1), entry("", "x")})},
      {"parent part", cat({header(1), entry("../Quorlin.conf", "x")})},
      {"absolute name", cat({header(1), entry("/etc/passwd", "x")})},
      {"empty part", cat({header(1), entry("texts//txt1.xml", "x")})},
      {"dot part", cat({header(1), entry("./movie.json", "x")})},
      {"NUL in name", cat({header(1), entry(std::string_view("a\0b", 3), "x")})},
      {"space in name", cat({header(1), entry("my movie", "x")})},
      {"bytes after the last entry", cat({header(1), entry("a", "x"), bytesOf("!")})},
  };
  for (const auto& c : cases) {
    auto decoded = decodePackage(c.bytes);
    EXPECT_FALSE(decoded.ok()) << c.what;
    // The message is looked at only after a refusal, because a successful result has no error to
    // read.
    if (!decoded.ok()) {
      EXPECT_FALSE(decoded.error().empty()) << c.what;
    }
  }
  // Every cut of a good package is refused.
  Bytes good = sampleBytes();
  // n stops one short of the full size, so the whole package is not among the cuts. The first cut
  // that decodes ends the test and gives its length.
  for (std::size_t n = 0; n < good.size(); ++n)
    ASSERT_FALSE(decodePackage(std::span(good.data(), n)).ok()) << "cut at " << n;
}

TEST(Package, EncodingRefusesNamesTheReaderWouldRefuse) {
  for (const char* bad : {"", "..", "a/../b", "/abs", "a//b", "tab\tname"})
    EXPECT_FALSE(encodePackage(Package{{{bad, {}}}}).ok()) << bad;
  // Two entries under one name are refused when writing too, as find could return just one of
  // them.
  EXPECT_FALSE(encodePackage(Package{{{"same", {}}, {"same", {}}}}).ok());
  // The length limit is inclusive: one character over is refused, and the next line accepts a name
  // of exactly the limit.
  EXPECT_FALSE(encodePackage(Package{{{std::string(kMaxEntryNameLength + 1, 'n'), {}}}}).ok());
  EXPECT_TRUE(encodePackage(Package{{{std::string(kMaxEntryNameLength, 'n'), {}}}}).ok());
}

// Gives each test two fresh key pairs, the sample package and its signature as Pellimor_8. A test
// that stores the package under another name has to call sign with that name, because the name is
// part of what is signed. tmp stands before storage because storage is built from its path.
class Signed : public ::testing::Test {
 protected:
  void SetUp() override {
    // sodium_init returns 0 the first time, 1 when the library is already set up and -1 on
    // failure. SetUp runs before each test, so 1 is a normal answer here.
    ASSERT_GE(sodium_init(), 0);
    crypto_sign_keypair(publicKey.data(), secretKey);
    crypto_sign_keypair(otherKey.data(), otherSecret);
    bytes = sampleBytes();
    signature = sign(bytes);
  }
  Bytes sign(const Bytes& b, std::string_view name = "Pellimor_8") {
    return signPackage(name, b, std::span(secretKey));
  }

  PublicKey publicKey{}, otherKey{};
  unsigned char secretKey[crypto_sign_SECRETKEYBYTES], otherSecret[crypto_sign_SECRETKEYBYTES];
  Bytes bytes, signature;
  test::TempFolder tmp;
  Storage storage{tmp.path()};
};

TEST_F(Signed, OnlyTheOwnersSignatureOverTheExactBytesUnderTheExactNameVerifies) {
  EXPECT_TRUE(verifyPackage("Pellimor_8", bytes, signature, publicKey));
  EXPECT_FALSE(verifyPackage("Pellimor_8", bytes, signature, otherKey)) << "wrong key";
  Bytes tampered = bytes;
  // Flips a single bit in the middle, leaving the size as it was.
  tampered[tampered.size() / 2] ^= 1;
  EXPECT_FALSE(verifyPackage("Pellimor_8", tampered, signature, publicKey)) << "tampered byte";
  Bytes badSig = signature;
  badSig[0] ^= 0x80;
  EXPECT_FALSE(verifyPackage("Pellimor_8", bytes, badSig, publicKey));
  EXPECT_FALSE(verifyPackage("Pellimor_8", bytes, {}, publicKey)) << "missing signature";
  // A signature is 64 bytes; one byte short must be refused rather than read past its end.
  EXPECT_FALSE(verifyPackage("Pellimor_8", bytes, std::span(signature.data(), 63), publicKey));
  // Level 8's signature holds for level 8 alone: not for a neighbour, nor for a name that only
  // begins or ends like it.
  for (const char* other : {"Pellimor_9", "Pellimor_7", "Pellimor_80", "Pellimor_", "pellimor_8",
                            "Pellimor_8.sig", "newGamepromotionsize3new"})
    EXPECT_FALSE(verifyPackage(other, bytes, signature, publicKey)) << other;
  // The bytes alone, signed as they are, are no signature of the package.
  Bytes bare(kSignatureSize);
  // Made with the right key over the right bytes, so what it lacks is just the tag and the name in
  // front of them.
  crypto_sign_detached(bare.data(), nullptr, bytes.data(), bytes.size(), secretKey);
  EXPECT_FALSE(verifyPackage("Pellimor_8", bytes, bare, publicKey));
}

// The signed message is the one laid out for signers outside the game: the tag, the name's
// length (two bytes, low first), the name, the package.
TEST_F(Signed, ASignatureIsMadeOverTheTagTheNameAndTheBytes) {
  Bytes message = bytesOf("QPKG-SIGNED");
  // The name "Pellimor_8" has 10 characters, so its length is the bytes 10 and 0.
  message.insert(message.end(), {10, 0});
  for (char c : std::string("Pellimor_8")) message.push_back(static_cast<std::uint8_t>(c));
  message.insert(message.end(), bytes.begin(), bytes.end());
  EXPECT_EQ(signedMessage("Pellimor_8", bytes), message);
  Bytes made(kSignatureSize);
  crypto_sign_detached(made.data(), nullptr, message.data(), message.size(), secretKey);
  EXPECT_TRUE(verifyPackage("Pellimor_8", bytes, made, publicKey));
  // No signature is made with a key of the wrong size or for a name no file may have.
  EXPECT_TRUE(signPackage("Pellimor_8", bytes, std::span(secretKey).first(32)).empty());
  EXPECT_TRUE(signPackage("", bytes, std::span(secretKey)).empty());
  EXPECT_TRUE(signPackage("../Pellimor_8", bytes, std::span(secretKey)).empty());
}

TEST_F(Signed, PublicKeysParseFromHexOrBase64Only) {
  // 32 key bytes make 64 hex digits, and the last place is for the closing NUL that sodium_bin2hex
  // writes.
  char hex[65];
  sodium_bin2hex(hex, sizeof hex, publicKey.data(), publicKey.size());
  char b64[sodium_base64_ENCODED_LEN(32, sodium_base64_VARIANT_ORIGINAL)];
  sodium_bin2base64(b64, sizeof b64, publicKey.data(), publicKey.size(), sodium_base64_VARIANT_ORIGINAL);
  EXPECT_EQ(parsePublicKey(hex), publicKey);
  EXPECT_EQ(parsePublicKey(b64), publicKey);
  // The cut and lengthened hex strings stand for 31 and 33 bytes, one to each side of the 32 a key
  // needs. The "g" keeps the right length but is no hex digit, and 40 base64 characters hold just
  // 30 bytes.
  for (std::string bad : {std::string(), std::string(hex).substr(0, 62), std::string(hex) + "00",
                          std::string(hex).replace(0, 1, "g"), std::string(b64).substr(0, 40)})
    EXPECT_FALSE(parsePublicKey(bad)) << bad;
}

TEST_F(Signed, AVerifiedDownloadIsStoredAndLoads) {
  ASSERT_TRUE(storeDownloadedPackage(storage, "Pellimor_8", bytes, signature, publicKey).ok());
  EXPECT_EQ(storage.readAll("Pellimor_8", kMaxPackageBytes).value(), bytes);
  // No signature is passed in, so loading depends on the one that was stored beside the package.
  auto loaded = loadStoredPackage(storage, "Pellimor_8", publicKey);
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  EXPECT_NE(loaded.value().find("texts/txt1_en.xml"), nullptr);
}

TEST_F(Signed, AFailedDownloadIsNotStoredAndDeletesTheOldCopy) {
  Bytes tampered = bytes;
  tampered.back() ^= 1;
  Bytes unsignedJunk = bytesOf("not a package");
  // Valid for the untouched bytes as Pellimor_9. The cases that use it therefore fail through the
  // bytes or the key, not through the name.
  const Bytes nine = sign(bytes, "Pellimor_9");
  struct Case {
    const char* what;
    const Bytes* bytes;
    Bytes signature;
    // An empty optional means that no key is configured. Such a download has to be refused, not
    // accepted unchecked.
    std::optional<PublicKey> key;
  } cases[] = {
      {"tampered byte", &tampered, nine, publicKey},
      {"wrong key", &bytes, nine, otherKey},
      {"missing signature", &bytes, {}, publicKey},
      {"no key configured", &bytes, nine, std::nullopt},
      {"signed but no package", &unsignedJunk, sign(unsignedJunk, "Pellimor_9"), publicKey},
      {"level 8's package and signature as level 9's", &bytes, signature, publicKey},
  };
  for (const auto& c : cases) {
    // A good copy is stored again before each case. Without it the exists checks below would pass
    // even if the failed download had deleted nothing.
    ASSERT_TRUE(storeDownloadedPackage(storage, "Pellimor_9", bytes, nine, publicKey).ok());
    Status s = storeDownloadedPackage(storage, "Pellimor_9", *c.bytes, c.signature, c.key);
    EXPECT_FALSE(s.ok()) << c.what;
    EXPECT_EQ(s.errorKind(), ErrorKind::BadInput) << c.what;  // corrupt, not the network's fault
    EXPECT_FALSE(storage.exists("Pellimor_9")) << c.what;
    EXPECT_FALSE(storage.exists("Pellimor_9.sig")) << c.what;
  }
}

TEST_F(Signed, AStoredPackageThatFailsIsDeletedAndReportedAsFailed) {
  const Bytes ten = sign(bytes, "Pellimor_10");
  // Stores a good package, lets spoil damage it, and expects the load to fail and remove both
  // files. An ASSERT inside a lambda leaves just that lambda, so the calls after it still run.
  auto storeThen = [&](auto spoil) {
    ASSERT_TRUE(storeDownloadedPackage(storage, "Pellimor_10", bytes, ten, publicKey).ok());
    spoil();
    auto loaded = loadStoredPackage(storage, "Pellimor_10", publicKey);
    EXPECT_FALSE(loaded.ok());
    EXPECT_FALSE(storage.exists("Pellimor_10"));
    EXPECT_FALSE(storage.exists("Pellimor_10.sig"));
  };
  storeThen([&] {
    Bytes tampered = bytes;
    tampered[20] ^= 4;
    ASSERT_TRUE(storage.writeAll("Pellimor_10", tampered).ok());
  });
  // The package itself is untouched here; the missing signature file alone must make the load
  // fail.
  storeThen([&] { ASSERT_TRUE(storage.remove("Pellimor_10.sig").ok()); });
  storeThen([&] { ASSERT_TRUE(storage.writeAll("Pellimor_10.sig", Bytes(64, 0)).ok()); });
  ASSERT_TRUE(storeDownloadedPackage(storage, "Pellimor_10", bytes, ten, publicKey).ok());
  // The stored files are good and the key is the wrong one, and the copy is deleted all the same.
  // A load with a mistaken key therefore costs a new download.
  EXPECT_FALSE(loadStoredPackage(storage, "Pellimor_10", otherKey).ok());
  EXPECT_FALSE(storage.exists("Pellimor_10"));
  EXPECT_FALSE(loadStoredPackage(storage, "Pellimor_11", publicKey).ok()) << "never stored";
  // Level 8's stored package and signature renamed to level 9's.
  ASSERT_TRUE(storeDownloadedPackage(storage, "Pellimor_8", bytes, signature, publicKey).ok());
  // Both files move together, so the bytes and the signature still belong to each other and the
  // name is the one thing that differs.
  ASSERT_TRUE(storage.rename("Pellimor_8", "Pellimor_9").ok());
  ASSERT_TRUE(storage.rename("Pellimor_8.sig", "Pellimor_9.sig").ok());
  auto renamed = loadStoredPackage(storage, "Pellimor_9", publicKey);
  ASSERT_FALSE(renamed.ok());
  // Checks the reason as well, since a file that was not found would also make the load fail.
  EXPECT_NE(renamed.error().find("bad signature"), std::string::npos) << renamed.error();
  EXPECT_FALSE(storage.exists("Pellimor_9"));
  EXPECT_FALSE(storage.exists("Pellimor_9.sig"));
}

}  // namespace
}  // namespace quorlin
