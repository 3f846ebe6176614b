// package_tool: builds and signs packages.
//   package_tool build DIR OUT          every file under DIR becomes an entry named by its path
//   package_tool sign OUT SECRETKEYFILE writes OUT.sig, the detached Ed25519 signature of OUT
//                                       under its file name (Pellimor_<n> names its level), so
//                                       sign it under the name it is served by
//   package_tool keygen PUB SEC         a new key pair: PUB gets the public key as hex (the
//                                       packagePublicKey setting), SEC the secret key (mode 0600)
// The secret key is never printed; keep SEC outside the repository.
#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/package.h"

namespace fs = std::filesystem;
using quorlin::Bytes;

namespace {

// Returns 1 so a caller can print the reason and leave with `return fail(...)`; main passes that
// on as the exit status.
int fail(const std::string& message) {
  std::fprintf(stderr, "package_tool: %s\n", message.c_str());
  return 1;
}

// Replaces whatever out held. An empty file is a success with no bytes, so callers that need a
// length check it themselves.
bool readFile(const fs::path& path, Bytes& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// extraFlags replaces O_TRUNC rather than adding to it, and mode counts only when the file is
// created.
bool writeFile(const fs::path& path, const Bytes& bytes, int extraFlags = O_TRUNC, mode_t mode = 0644) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | extraFlags, mode);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  // close comes first in the condition so the descriptor is released even after a failed or short
  // write.
  return ::close(fd) == 0 && ok;
}

int build(const fs::path& dir, const fs::path& out) {
  quorlin::Package package;
  std::error_code ec;
  // An error while listing ends the loop as well, so ec is tested again below before anything is
  // encoded.
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    // is_directory follows links, so a link to a directory needs the second test; it falls through
    // and is refused below.
    if (it->is_directory() && !it->is_symlink()) continue;
    // With DIR "data", the file data/img/a.png gets the name "img/a.png".
    std::string name = fs::relative(it->path(), dir).generic_string();
    if (!it->is_regular_file() || it->is_symlink()) return fail(name + " is not a plain file");
    if (!quorlin::validEntryName(name)) return fail("bad entry name " + name);
    quorlin::PackageEntry entry{name, {}};
    if (!readFile(it->path(), entry.data)) return fail("cannot read " + it->path().string());
    package.entries.push_back(std::move(entry));
  }
  if (ec) return fail("cannot list " + dir.string() + ": " + ec.message());
  // Directory order is unspecified; sorting makes the entry order depend on the names alone. The
  // comparison is bytewise, so "a.txt" comes before "a/b".
  std::sort(package.entries.begin(), package.entries.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
  auto bytes = quorlin::encodePackage(package);
  if (!bytes) return fail(bytes.error());
  if (!writeFile(out, bytes.value())) return fail("cannot write " + out.string());
  std::printf("%s: %zu entries, %zu bytes\n", out.c_str(), package.entries.size(), bytes.value().size());
  return 0;
}

int sign(const fs::path& package, const fs::path& secretFile) {
  Bytes bytes, secret;
  if (!readFile(package, bytes)) return fail("cannot read " + package.string());
  // The decoded result is dropped: this only keeps a file that doesn't parse as a package from
  // being signed.
  if (auto decoded = quorlin::decodePackage(bytes); !decoded) return fail(decoded.error());
  if (!readFile(secretFile, secret) || secret.size() != crypto_sign_SECRETKEYBYTES)
    return fail(secretFile.string() + " is no secret key made by keygen");
  // Only the last path component is signed: out/Pellimor_3 is signed as "Pellimor_3".
  const std::string name = package.filename().string();
  Bytes signature = quorlin::signPackage(name, bytes, secret);
  // Wiped before the result is checked, so a refused name also leaves no key in this buffer.
  sodium_memzero(secret.data(), secret.size());
  if (signature.empty()) return fail(name + " is no package name");
  fs::path out = package;
  out += ".sig";
  if (!writeFile(out, signature)) return fail("cannot write " + out.string());
  std::printf("%s\n", out.c_str());
  return 0;
}

int keygen(const fs::path& pubFile, const fs::path& secretFile) {
  if (fs::exists(secretFile)) return fail(secretFile.string() + " exists; not overwritten");
  Bytes pub(crypto_sign_PUBLICKEYBYTES), secret(crypto_sign_SECRETKEYBYTES);
  crypto_sign_keypair(pub.data(), secret.data());
  // O_EXCL makes open fail if the file appeared after the check above. The secret is stored first,
  // so PUB is never written without it.
  bool ok = writeFile(secretFile, secret, O_EXCL, 0600);
  sodium_memzero(secret.data(), secret.size());
  if (!ok) return fail("cannot write " + secretFile.string());
  // A 32-byte key gives 64 digits plus the terminating NUL that sodium_bin2hex writes; the newline
  // then takes the NUL's place.
  std::string hex(2 * pub.size() + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), pub.data(), pub.size());
  hex.back() = '\n';
  if (!writeFile(pubFile, Bytes(hex.begin(), hex.end()))) return fail("cannot write " + pubFile.string());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A repeated sodium_init returns 1, so only a negative result is a failure.
  if (sodium_init() < 0) return fail("libsodium cannot start");
  std::string command = argc > 1 ? argv[1] : "";
  if (argc == 4 && command == "build") return build(argv[2], argv[3]);
  if (argc == 4 && command == "sign") return sign(argv[2], argv[3]);
  if (argc == 4 && command == "keygen") return keygen(argv[2], argv[3]);
  // Status 2 marks wrong usage, apart from the 1 of a failed command.
  std::fprintf(stderr,
               "usage: package_tool build DIR OUT | sign OUT SECRETKEYFILE | keygen PUB SEC\n");
  return 2;
}
