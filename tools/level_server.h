// A small HTTP/1.1 server on 127.0.0.1 that serves the files of one folder, for tests and play
// scripts: GET only, one connection at a time, request heads up to 8 KiB, paths made of plain
// name parts (a query is ignored), anything else 400/404/405. It can send bodies slowly, in
// chunks with a pause between them, to show download progress, and without announcing their
// length (chunked transfer coding), as servers that stream do.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/package.h"

namespace quorlin::tools {

// Chunk size and transfer coding are independent: `chunked` with `chunkBytes` 0 sends the whole
// body as one coded chunk, and `chunkBytes` alone only paces a body of announced length.
struct LevelServerOptions {
  std::filesystem::path folder;
  std::uint16_t port = 0;      // 0: any free port
  std::size_t chunkBytes = 0;  // 0: a body goes out at once
  // Milliseconds slept before every piece but the first, so it has no effect while a body goes out
  // at once.
  int chunkDelayMs = 0;
  bool chunked = false;  // no Content-Length: the body goes in chunks of the transfer coding
};

// Requests are served one after another on whichever thread is in `run`: the caller's own, or the
// one `startThread` makes. The options, listener and port are set in the constructor alone, so
// that thread reads them without a lock.
class LevelServer {
 public:
  explicit LevelServer(LevelServerOptions options) : options_(std::move(options)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) return;
    int one = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(options_.port);
    socklen_t len = sizeof addr;
    // With port 0 the system picks the port at bind, so `getsockname` writes the real address back
    // into `addr` for `port_`. Any failure leaves `listener_` at -1, which `listening` reports and
    // which makes `run` return at once.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      ::close(listener_);
      listener_ = -1;
      return;
    }
    port_ = ntohs(addr.sin_port);
  }
  ~LevelServer() {
    // The thread must be joined before the listener is closed, as it may still be polling that
    // descriptor.
    stopThread();
    if (listener_ >= 0) ::close(listener_);
  }
  LevelServer(const LevelServer&) = delete;
  LevelServer& operator=(const LevelServer&) = delete;

  bool listening() const { return listener_ >= 0; }
  std::uint16_t port() const { return port_; }
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int requestCount() const { return requests_; }

  // Serves until stop is set.
  void run(const std::atomic<bool>& stop) {
    while (!stop && listening()) {
      pollfd p{listener_, POLLIN, 0};
      // The 50 ms limit lets an idle server notice `stop` without a connection arriving.
      if (::poll(&p, 1, 50) <= 0) continue;
      int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      ++requests_;
      serve(client, stop);
      ::close(client);
    }
  }
  void startThread() {
    // Cleared before the thread starts, so that a server stopped earlier can run again.
    stop_ = false;
    thread_ = std::thread([this] { run(stop_); });
  }
  // Sets only the server's own flag: a `run` called with another flag goes on. Without a thread it
  // does nothing more, so the destructor can call it again.
  void stopThread() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

 private:
  void serve(int client, const std::atomic<bool>& stop) {
    // The limit holds for each `recv`; a silent client would otherwise block all later ones. On a
    // timeout the connection closes without a reply.
    timeval timeout{5, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos) {
      if (head.size() > 8192) return reply(client, 400, "", stop);
      ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      head.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t sp1 = head.find(' '), sp2 = head.find(' ', sp1 + 1);
    if (sp1 == std::string::npos || sp2 == std::string::npos) return reply(client, 400, "", stop);
    if (head.compare(0, sp1, "GET") != 0) return reply(client, 405, "", stop);
    // For "GET /a.json?v=2 HTTP/1.1", `sp1` is 3 and `sp2` 15: the target is "/a.json?v=2", then
    // "/a.json" once the query is cut.
    std::string target = head.substr(sp1 + 1, sp2 - sp1 - 1);
    target = target.substr(0, target.find('?'));
    if (target.empty() || target[0] != '/' || !validEntryName(target.substr(1)))
      return reply(client, 404, "", stop);
    std::filesystem::path file = options_.folder / target.substr(1);
    std::error_code ec;
    // `symlink_status` doesn't follow a link, so a name that is itself a link gets 404. A missing
    // file does too, without throwing, thanks to `ec`.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec)))
      return reply(client, 404, "", stop);
    std::ifstream in(file, std::ios::binary);
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    reply(client, in.bad() ? 500 : 200, body, stop);
  }

  void reply(int client, int status, const std::string& body, const std::atomic<bool>& stop) {
    const char* reason = status == 200 ? "OK" : status == 404 ? "Not Found"
                         : status == 405 ? "Method Not Allowed" : status == 400 ? "Bad Request"
                                                                                : "Error";
    // Error replies keep a Content-Length, here 0.
    const bool chunked = options_.chunked && status == 200;
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason +
                       (chunked ? std::string("\r\nTransfer-Encoding: chunked")
                                : "\r\nContent-Length: " + std::to_string(body.size())) +
                       "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    if (!sendAll(client, head.data(), head.size())) return;
    std::size_t chunk = options_.chunkBytes ? options_.chunkBytes : body.size();
    // A body of 2500 bytes with `chunkBytes` 1000 goes out as 1000, 1000 and 500. An empty body
    // makes the step 0, but then the loop never starts.
    for (std::size_t done = 0; done < body.size() && !stop; done += chunk) {
      if (done > 0 && options_.chunkDelayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(options_.chunkDelayMs));
      std::size_t n = std::min(chunk, body.size() - done);
      if (chunked) {
        char size[32];
        // The coding wants the size in hexadecimal: 1000 bytes are announced as "3e8".
        int len = std::snprintf(size, sizeof size, "%zx\r\n", n);
        if (!sendAll(client, size, static_cast<std::size_t>(len))) return;
      }
      if (!sendAll(client, body.data() + done, n)) return;
      if (chunked && !sendAll(client, "\r\n", 2)) return;
    }
    // The zero-sized chunk marks a complete body. It is held back after a stop, so the client can
    // tell that the body was cut short.
    if (chunked && !stop) sendAll(client, "0\r\n\r\n", 5);
  }

  // `send` may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that hung
  // up into a false result instead of a SIGPIPE that would end the process.
  static bool sendAll(int client, const char* data, std::size_t size) {
    while (size > 0) {
      ssize_t n = ::send(client, data, size, MSG_NOSIGNAL);
      if (n <= 0) return false;
      data += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }

  LevelServerOptions options_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  // Counts accepted connections, whatever the reply; atomic, so a test can read it while the
  // thread serves.
  std::atomic<int> requests_ = 0;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

}  // namespace quorlin::tools
