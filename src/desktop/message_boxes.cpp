#include "desktop/message_boxes.h"

#include <SDL.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace skid {

namespace {

// A request is one packet: its kind, then the text.
constexpr char kShow = 's', kShowAndWait = 'w';
constexpr size_t kLongestRequest = 4096;

void waitFor(pid_t pid) {
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
}

// Has this process end when the process that forked it ends, by `signal`; false when that one
// has already gone.
bool endWithParent(int signal, pid_t parent) { return ::prctl(PR_SET_PDEATHSIG, signal) == 0 && ::getppid() == parent; }

// A box: a process of its own group, since SDL shows the box from a child process of its own.
// Returns 0 when there is none.
pid_t openBox(const std::string& text, int requests) {
  const pid_t helper = ::getpid();
  const pid_t box = ::fork();
  if (box != 0) {
    if (box > 0) ::setpgid(box, box);
    return box > 0 ? box : 0;
  }
  ::close(requests);
  ::setpgid(0, 0);
  // When the helper goes, the box's whole group goes too.
  struct sigaction endGroup {};
  endGroup.sa_handler = [](int) { ::kill(0, SIGKILL); };
  ::sigaction(SIGTERM, &endGroup, nullptr);
  if (endWithParent(SIGTERM, helper)) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Skidmoor", text.c_str(), nullptr);
  ::_exit(0);
}

void closeBox(pid_t& box) {
  if (box == 0) return;
  ::kill(-box, SIGKILL);
  waitFor(box);
  box = 0;
}

// The helper: shows what the game asks for until the game closes its end, or ends.
[[noreturn]] void serve(int requests, pid_t game) {
  if (!endWithParent(SIGKILL, game)) ::_exit(0);
  pid_t box = 0;
  std::array<char, kLongestRequest> request;
  for (ssize_t n; (n = ::recv(requests, request.data(), request.size(), 0)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (box != 0 && ::waitpid(box, nullptr, WNOHANG) == box) box = 0;  // the player closed it
    const std::string text(request.data() + 1, size_t(n - 1));
    if (request[0] == kShowAndWait) {
      closeBox(box);
      if (const pid_t last = openBox(text, requests)) waitFor(last);
      break;
    }
    if (box == 0) box = openBox(text, requests);
  }
  closeBox(box);
  ::_exit(0);
}

}  // namespace

MessageBoxes::MessageBoxes() {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return;
  const pid_t game = ::getpid();
  const pid_t helper = ::fork();
  if (helper == 0) {
    ::close(ends[0]);
    serve(ends[1], game);
  }
  ::close(ends[1]);
  if (helper < 0) {
    ::close(ends[0]);
    return;
  }
  helper_ = helper;
  requests_ = ends[0];
}

MessageBoxes::~MessageBoxes() {
  if (helper_ < 0) return;
  ::close(requests_);
  // The box, if one shows, goes with the helper (openBox).
  ::kill(helper_, SIGKILL);
  waitFor(helper_);
}

void MessageBoxes::show(const std::string& text) {
  if (helper_ < 0) return;
  const std::string request = kShow + text.substr(0, kLongestRequest - 1);
  // Never waits, and a helper that has gone costs no SIGPIPE.
  ::send(requests_, request.data(), request.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

void MessageBoxes::showAndWait(const std::string& text) {
  if (helper_ < 0) return;
  const std::string request = kShowAndWait + text.substr(0, kLongestRequest - 1);
  // The helper ends once the player has closed the box, or at once when it cannot show it.
  ::send(requests_, request.data(), request.size(), MSG_NOSIGNAL);
  waitFor(helper_);
  ::close(requests_);
  helper_ = -1;
}

}  // namespace skid
