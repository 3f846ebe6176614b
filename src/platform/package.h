// Packages: one file holding a movie's data as named entries (its data file, text tables per
// language, images, sounds). A level package is named `Pellimor_<n>`; a downloaded package is
// trusted only with its detached Ed25519 signature, published beside it as `<name>.sig` and
// checked against the package public key of the settings. The signature is made over the
// package's name together with its bytes, so it holds only for the name it was made for: a
// level's package and signature served under another level's name are refused.
//
// File layout, little-endian:
//   "QPKG"  u32 version (1)  u32 entry count
//   per entry: u16 name length, name bytes, u32 data length, data bytes
// and nothing after the last entry. Entry names are relative names of '/'-separated parts made
// of letters, digits, '.', '_' and '-' (no empty, "." or ".." part), unique within a package.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/result.h"
#include "platform/storage.h"

namespace quorlin {

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 50;
inline constexpr std::size_t kMaxPackageEntries = 4096;
inline constexpr std::size_t kMaxEntryNameLength = 255;
// The largest package the game downloads or reads from storage.
inline constexpr std::uint64_t kMaxPackageBytes = 64u << 20;

// The stored promotion movie's file name.
inline constexpr std::string_view kPromotionMovieName = "newGamepromotionsize3new";

struct PackageEntry {
  std::string name;
  Bytes data;
};

struct Package {
  std::vector<PackageEntry> entries;

  const PackageEntry* find(std::string_view name) const;
};

using PublicKey = std::array<std::uint8_t, 32>;
inline constexpr std::size_t kSignatureSize = 64;

// "Pellimor_<n>" for levels 1 to 50; nothing for any other number.
std::optional<std::string> packageName(int level);
// The file name of a package's detached signature.
std::string signatureName(std::string_view packageName);

bool validEntryName(std::string_view name);

// Refuses bad or duplicate entry names.
Result<Bytes> encodePackage(const Package& package);
// Bounded: every length is checked against the bytes left; bad input gives an error.
Result<Package> decodePackage(std::span<const std::uint8_t> bytes);

// A public key written as 64 hex digits or as base64 (44 characters).
std::optional<PublicKey> parsePublicKey(std::string_view text);

// What a package's signature is made over, little-endian:
//   "QPKG-SIGNED"  u16 name length, name bytes (the package's file name: `Pellimor_<n>` names
//   its level)  then the package bytes
Bytes signedMessage(std::string_view packageName, std::span<const std::uint8_t> bytes);

// The detached signature of the package under that name, with an Ed25519 secret key of
// libsodium's form (64 bytes); empty for a key of another size or a name that is no file name.
Bytes signPackage(std::string_view packageName, std::span<const std::uint8_t> bytes,
                  std::span<const std::uint8_t> secretKey);

// True only for a 64-byte signature made by the key's owner over exactly these bytes under
// exactly this name.
bool verifyPackage(std::string_view packageName, std::span<const std::uint8_t> bytes,
                   std::span<const std::uint8_t> signature, const PublicKey& publicKey);

// A downloaded package and its signature: verified, then both written to storage. A package
// that fails verification is not stored and any stored copy under that name is deleted.
// A missing key (no key in the settings) fails every package.
Status storeDownloadedPackage(Storage& storage, std::string_view name,
                              std::span<const std::uint8_t> bytes,
                              std::span<const std::uint8_t> signature,
                              const std::optional<PublicKey>& publicKey);

// A stored package: read with its signature, verified, decoded. On any failure the package and
// its signature are deleted from storage, so the next try downloads it afresh.
Result<Package> loadStoredPackage(Storage& storage, std::string_view name,
                                  const std::optional<PublicKey>& publicKey);

// Deletes a stored package together with its signature.
Status removeStoredPackage(Storage& storage, std::string_view name);

}  // namespace quorlin
