#include "platform/os/OpenAddress.h"

#include "platform/os/Utf8.h"

#include <spawn.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

extern char** environ;

namespace fw {
namespace {

constexpr size_t kLongestAddress = 8192;

std::function<void(const std::string&)>& Handler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

std::vector<pid_t>& RunningOpeners() {
  static std::vector<pid_t> pids;
  return pids;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// The address as it may be shown on a terminal: control characters and other bytes outside printable ASCII
// are written as \xNN, so a refused address cannot rewrite the user's screen.
std::string Printable(std::string_view text) {
  std::string out;
  size_t shown = std::min(text.size(), size_t{200});
  for (size_t i = 0; i < shown; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  if (shown < text.size()) out += "...";
  return out;
}

// Starts `file` (searched on PATH) so that it carries nothing of the game with it: no open descriptor
// beyond standard input, output and error (the store's database, the display connection), no blocked or
// ignored signals, and a session of its own, so a Ctrl+C in the game's terminal does not close the browser.
int SpawnDetached(pid_t& pid, const char* file, char* const argv[]) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (int failure = posix_spawn_file_actions_init(&actions)) return failure;
  if (int failure = posix_spawnattr_init(&attributes)) {
    posix_spawn_file_actions_destroy(&actions);
    return failure;
  }
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGCHLD}) sigaddset(&defaults, signal);
  int failure = posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  if (!failure) failure = posix_spawnattr_setsigmask(&attributes, &none);
  if (!failure) failure = posix_spawnattr_setsigdefault(&attributes, &defaults);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID;
  if (!failure) failure = posix_spawnattr_setflags(&attributes, flags);
  if (!failure) failure = posix_spawnp(&pid, file, &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return failure;
}

} // namespace

std::optional<std::string> CheckAddress(std::string_view url) {
  if (url.empty()) return "empty address";
  if (url.size() > kLongestAddress) return "address longer than 8192 bytes";
  size_t schemeLength = 0;
  for (std::string_view scheme : {"http://", "https://", "market://"}) {
    if (StartsWithNoCase(url, scheme)) schemeLength = scheme.size();
  }
  if (schemeLength == 0) return "unsupported scheme (only http://, https:// and market:// are opened)";
  if (url.size() == schemeLength) return "nothing after the scheme";
  for (size_t pos = 0; pos < url.size();) {
    char32_t code = 0;
    size_t length = DecodeUtf8(url, pos, code);
    if (length == 0) return "invalid UTF-8";
    if (code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F)) return "control character";
    if (code == ' ') return "space (spaces must be written as %20)";
    pos += length;
  }
  return std::nullopt;
}

bool OpenAddress(const std::string& url) {
  if (std::optional<std::string> problem = CheckAddress(url)) {
    std::fprintf(stderr, "fenwold: refusing to open address \"%s\": %s\n", Printable(url).c_str(),
                 problem->c_str());
    return false;
  }
  if (Handler()) {
    Handler()(url);
    return true;
  }

  ReapOpenedPrograms();
  // posix_spawnp takes non-const strings; these copies live until it returns.
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  int failure = SpawnDetached(pid, program.c_str(), argv);
  if (failure != 0) {
    if (failure == ENOENT)
      std::fprintf(stderr, "fenwold: cannot open address \"%s\": xdg-open was not found (install xdg-utils)\n",
                   Printable(url).c_str());
    else
      std::fprintf(stderr, "fenwold: cannot open address \"%s\": starting xdg-open failed: %s\n",
                   Printable(url).c_str(), std::strerror(failure));
    return false;
  }
  RunningOpeners().push_back(pid);
  return true;
}

void SetOpenAddressHandlerForTesting(std::function<void(const std::string&)> handler) {
  Handler() = std::move(handler);
}

void ReapOpenedPrograms() {
  auto& pids = RunningOpeners();
  // Each pid is waited for by name, so children that other parts of the program started are left alone.
  std::erase_if(pids, [](pid_t pid) {
    int status = 0;
    pid_t result = waitpid(pid, &status, WNOHANG);
    if (result == pid) {
      // xdg-open reports a missing browser or handler only through its exit status.
      if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "fenwold: xdg-open could not open the address (exit status %d)\n",
                     WEXITSTATUS(status));
      return true;
    }
    return result < 0 && errno == ECHILD;
  });
}

} // namespace fw
