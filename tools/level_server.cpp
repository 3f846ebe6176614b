// level_server DIR [PORT] [CHUNK_BYTES DELAY_MS]: serves DIR on http://127.0.0.1:PORT/ until
// interrupted, for play scripts that download level packages. With a chunk size and a delay,
// bodies go out slowly.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "level_server.h"

namespace {
std::atomic<bool> stopRequested = false;
void onSignal(int) { stopRequested = true; }
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: level_server DIR [PORT] [CHUNK_BYTES DELAY_MS]\n");
    return 2;
  }
  quorlin::tools::LevelServerOptions options;
  options.folder = argv[1];
  if (argc >= 3) options.port = static_cast<std::uint16_t>(std::strtoul(argv[2], nullptr, 10));
  if (argc == 5) {
    options.chunkBytes = std::strtoul(argv[3], nullptr, 10);
    options.chunkDelayMs = std::atoi(argv[4]);
  }
  if (!std::filesystem::is_directory(options.folder)) {
    std::fprintf(stderr, "level_server: %s is not a folder\n", argv[1]);
    return 1;
  }
  quorlin::tools::LevelServer server(options);
  if (!server.listening()) {
    std::fprintf(stderr, "level_server: cannot listen on 127.0.0.1:%s\n", argc >= 3 ? argv[2] : "0");
    return 1;
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  std::printf("%s\n", server.baseUrl().c_str());
  std::fflush(stdout);
  server.run(stopRequested);
  return 0;
}
