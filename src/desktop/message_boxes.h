// The game's error boxes: SDL's simple message box, shown by a helper process so that the game
// goes on while one shows. SDL shows a box and waits for its OK, and while it waits nothing else
// runs in the program that asked: not the game's ticks, not a close request, not the quit that
// SIGTERM brings. The helper is forked as the game starts, before SDL opens the display or starts
// a thread; each box is a process of its own, which the helper takes down with whatever SDL
// started for it, and which goes when the helper or the game goes.
#pragma once
#include <sys/types.h>

#include <string>

namespace skid {

class MessageBoxes {
 public:
  // Forks the helper: to be made while the program has no other thread.
  MessageBoxes();
  // Takes the helper down, and with it the box it shows.
  ~MessageBoxes();
  MessageBoxes(const MessageBoxes&) = delete;
  MessageBoxes& operator=(const MessageBoxes&) = delete;

  // Shows `text` in a box and returns at once. While a box shows, further texts are dropped: the
  // player reads one box at a time.
  void show(const std::string& text);
  // Shows `text` in a box in place of the one showing, and returns once the player has closed it.
  void showAndWait(const std::string& text);

 private:
  pid_t helper_ = -1;
  int requests_ = -1;  // the game's end of a packet socket to the helper
};

}  // namespace skid
