/*
 * Encodes and decodes the package container, signs and checks it with libsodium, and keeps
 * packages in storage beside their signatures. A download is verified, decoded as a check and then
 * written; loading reads both files, then verifies and decodes them again. Signing and verifying
 * build their input with the same signedMessage(), which ties a signature to one name. Each
 * refusal while storing or loading also tries to remove both files under that name.
 */
#include "platform/package.h"

#include <sodium.h>

#include <cstring>
#include <set>

namespace quorlin {
namespace {

constexpr char kMagic[4] = {'Q', 'P', 'K', 'G'};
constexpr std::uint32_t kVersion = 1;
// Opens what a signature is made over, so that it can be taken for nothing else.
constexpr char kSignedTag[] = "QPKG-SIGNED";

bool sodiumReady() {
  // The static runs sodium_init() once, at the first call, and keeps the outcome. A result of 1
  // means the library was already initialised, so only a negative one is a failure.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

void putU16(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putU32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Reads the container front to back; every read is checked against the bytes left.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t left() const { return bytes_.size() - pos_; }
  bool u16(std::uint16_t& v) {
    if (left() < 2) return false;
    v = static_cast<std::uint16_t>(bytes_[pos_] | bytes_[pos_ + 1] << 8);
    pos_ += 2;
    return true;
  }
  bool u32(std::uint32_t& v) {
    if (left() < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += 4;
    return true;
  }
  bool take(std::size_t n, std::span<const std::uint8_t>& out) {
    // Comparing n with the bytes left, rather than pos_ + n with the size, keeps a huge length
    // from wrapping round. out becomes a view into the input, so it lasts only as long as those
    // bytes.
    if (left() < n) return false;
    out = bytes_.subspan(pos_, n);
    pos_ += n;
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

// The pointer leads into entries, so it holds only until that vector changes or the package is
// destroyed; null when no entry has exactly this name.
const PackageEntry* Package::find(std::string_view name) const {
  for (const auto& e : entries)
    if (e.name == name) return &e;
  return nullptr;
}

std::optional<std::string> packageName(int level) {
  if (level < kFirstLevel || level > kLastLevel) return std::nullopt;
  return "Pellimor_" + std::to_string(level);
}

std::string signatureName(std::string_view packageName) {
  return std::string(packageName) + ".sig";
}

bool validEntryName(std::string_view name) {
  if (name.empty() || name.size() > kMaxEntryNameLength) return false;
  std::size_t start = 0;
  // Checks one '/'-separated part per round: a/b passes, while /a, a/ and a//b each yield an empty
  // part and fail. After a trailing '/', start equals the name's length, so the last part is
  // empty.
  for (;;) {
    std::size_t end = name.find('/', start);
    std::string_view part = name.substr(start, end == std::string_view::npos ? name.npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '.' || c == '_' || c == '-';
      if (!plain) return false;
    }
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

Result<Bytes> encodePackage(const Package& package) {
  if (package.entries.size() > kMaxPackageEntries) return Error{"package has too many entries"};
  // The views point at names inside package, which does not change here, so no copies are needed.
  std::set<std::string_view> names;
  Bytes out(kMagic, kMagic + 4);
  putU32(out, kVersion);
  putU32(out, static_cast<std::uint32_t>(package.entries.size()));
  for (const auto& e : package.entries) {
    if (!validEntryName(e.name)) return Error{"bad package entry name \"" + e.name + "\""};
    if (!names.insert(e.name).second) return Error{"duplicate package entry \"" + e.name + "\""};
    if (e.data.size() > UINT32_MAX) return Error{"package entry too large: " + e.name};
    // validEntryName() has limited the name to 255 bytes, so this cast loses nothing.
    putU16(out, static_cast<std::uint16_t>(e.name.size()));
    out.insert(out.end(), e.name.begin(), e.name.end());
    putU32(out, static_cast<std::uint32_t>(e.data.size()));
    out.insert(out.end(), e.data.begin(), e.data.end());
  }
  return out;
}

Result<Package> decodePackage(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  std::span<const std::uint8_t> magic;
  if (!in.take(4, magic) || std::memcmp(magic.data(), kMagic, 4) != 0)
    return Error{"not a package"};
  std::uint32_t version = 0, count = 0;
  if (!in.u32(version) || !in.u32(count)) return Error{"package header is cut short"};
  if (version != kVersion) return Error{"unknown package version " + std::to_string(version)};
  // Checked before reserve(), so a damaged header cannot ask for a huge allocation.
  if (count > kMaxPackageEntries) return Error{"package has too many entries"};
  // Each entry takes at least 6 bytes, so a count the bytes cannot hold is refused up front.
  if (count > in.left() / 6) return Error{"package entry count past the end"};

  Package package;
  package.entries.reserve(count);
  // This set owns its strings, since entryName is moved into the package at the end of each round.
  std::set<std::string> names;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint16_t nameLength = 0;
    std::uint32_t dataLength = 0;
    std::span<const std::uint8_t> name, data;
    if (!in.u16(nameLength) || !in.take(nameLength, name))
      return Error{"package entry name past the end"};
    std::string entryName(name.begin(), name.end());
    if (!validEntryName(entryName)) return Error{"bad package entry name"};
    if (!names.insert(entryName).second)
      return Error{"duplicate package entry \"" + entryName + "\""};
    if (!in.u32(dataLength) || !in.take(dataLength, data))
      return Error{"package entry \"" + entryName + "\" past the end"};
    package.entries.push_back({std::move(entryName), Bytes(data.begin(), data.end())});
  }
  if (in.left() != 0) return Error{"bytes after the last package entry"};
  return package;
}

std::optional<PublicKey> parsePublicKey(std::string_view text) {
  if (!sodiumReady()) return std::nullopt;
  PublicKey key{};
  std::size_t length = 0;
  const char* end = nullptr;
  std::string s(text);
  // Given an end pointer, the libsodium parsers stop at the first foreign character and still
  // return 0, so the length and end tests are what refuse a partly read key. Hex is tried only at
  // 64 characters; base64 of that length would decode to more than 32 bytes, so no text fits both
  // forms.
  if (s.size() == 2 * key.size() &&
      sodium_hex2bin(key.data(), key.size(), s.c_str(), s.size(), nullptr, &length, &end) == 0 &&
      length == key.size() && end == s.c_str() + s.size())
    return key;
  if (sodium_base642bin(key.data(), key.size(), s.c_str(), s.size(), nullptr, &length, &end,
                        sodium_base64_VARIANT_ORIGINAL) == 0 &&
      length == key.size() && end == s.c_str() + s.size())
    return key;
  return std::nullopt;
}

Bytes signedMessage(std::string_view packageName, std::span<const std::uint8_t> bytes) {
  // The - 1 leaves out the literal's closing zero.
  Bytes message(kSignedTag, kSignedTag + sizeof kSignedTag - 1);
  message.reserve(message.size() + 2 + packageName.size() + bytes.size());
  // The length marks where the name ends. Without it, name ab with bytes c and name a with bytes
  // bc would give the same message, and a signature for one would hold for the other.
  putU16(message, static_cast<std::uint16_t>(packageName.size()));
  message.insert(message.end(), packageName.begin(), packageName.end());
  message.insert(message.end(), bytes.begin(), bytes.end());
  return message;
}

Bytes signPackage(std::string_view packageName, std::span<const std::uint8_t> bytes,
                  std::span<const std::uint8_t> secretKey) {
  if (!sodiumReady() || secretKey.size() != crypto_sign_SECRETKEYBYTES || !Storage::validName(packageName))
    return {};
  const Bytes message = signedMessage(packageName, bytes);
  Bytes signature(kSignatureSize);
  crypto_sign_detached(signature.data(), nullptr, message.data(), message.size(), secretKey.data());
  return signature;
}

bool verifyPackage(std::string_view packageName, std::span<const std::uint8_t> bytes,
                   std::span<const std::uint8_t> signature, const PublicKey& publicKey) {
  // crypto_sign_verify_detached() takes a bare pointer and reads 64 bytes from it, so the size has
  // to be checked first.
  if (!sodiumReady() || signature.size() != kSignatureSize || !Storage::validName(packageName)) return false;
  const Bytes message = signedMessage(packageName, bytes);
  return crypto_sign_verify_detached(signature.data(), message.data(), message.size(),
                                     publicKey.data()) == 0;
}

Status removeStoredPackage(Storage& storage, std::string_view name) {
  Status a = storage.remove(name);
  Status b = storage.remove(signatureName(name));
  // Both removals are tried even when the first fails; if both fail, the first error is returned.
  return a ? b : a;
}

Status storeDownloadedPackage(Storage& storage, std::string_view name,
                              std::span<const std::uint8_t> bytes,
                              std::span<const std::uint8_t> signature,
                              const std::optional<PublicKey>& publicKey) {
  // The kind defaults to BadInput; failed writes pass Storage, so a caller can tell a bad package
  // from a failing store.
  auto refuse = [&](const std::string& why, ErrorKind kind = ErrorKind::BadInput) -> Status {
    (void)removeStoredPackage(storage, name);
    return Error{"package " + std::string(name) + " refused: " + why, kind};
  };
  if (!publicKey) return refuse("no package key is configured");
  if (!verifyPackage(name, bytes, signature, *publicKey)) return refuse("bad signature");
  // The decoded package is dropped: this step only keeps a correctly signed but malformed file out
  // of storage.
  if (auto decoded = decodePackage(bytes); !decoded) return refuse(decoded.error());
  // The signature goes first: a package file is only ever beside the signature that covers it.
  if (Status s = storage.writeAll(signatureName(name), signature); !s)
    return refuse(s.error(), ErrorKind::Storage);
  // If this write fails, refuse() also tries to delete the signature just written, so that it does
  // not stay behind alone.
  if (Status s = storage.writeAll(name, bytes); !s) return refuse(s.error(), ErrorKind::Storage);
  return {};
}

Result<Package> loadStoredPackage(Storage& storage, std::string_view name,
                                  const std::optional<PublicKey>& publicKey) {
  auto refuse = [&](const std::string& why) -> Result<Package> {
    (void)removeStoredPackage(storage, name);
    return Error{"package " + std::string(name) + " refused: " + why};
  };
  if (!publicKey) return refuse("no package key is configured");
  auto bytes = storage.readAll(name, kMaxPackageBytes);
  if (!bytes) return refuse(bytes.error());
  auto signature = storage.readAll(signatureName(name), kSignatureSize);
  if (!signature) return refuse("no signature: " + signature.error());
  // Verified before decoding, so decodePackage() sees only bytes signed under this name.
  if (!verifyPackage(name, bytes.value(), signature.value(), *publicKey)) return refuse("bad signature");
  auto package = decodePackage(bytes.value());
  if (!package) return refuse(package.error());
  return package;
}

}  // namespace quorlin
