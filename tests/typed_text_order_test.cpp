// Typed text while the game's input method looks keys up beside SDL: each character reaches the
// field once, right after its key-down as SDL's own text did, composed characters at once, and what
// a D-Bus input method types instead of the keys it takes comes through as it is.
#include "desktop/typed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using skid::LookedUpKey;

// What SDL queues, in order.
struct Event {
  enum Kind { LookedUp, OtherX11Event, KeyDown, SdlText } kind;
  LookedUpKey key{};  // LookedUp
  std::string text;   // SdlText
};

Event lookedUp(std::string text, bool sdlTypes) { return {Event::LookedUp, {std::move(text), false, sdlTypes}, {}}; }
Event composed(std::string text) { return {Event::LookedUp, {std::move(text), true, false}, {}}; }
const Event kOther{Event::OtherX11Event};
const Event kKeyDown{Event::KeyDown};
Event sdlText(std::string text) { return {Event::SdlText, {}, std::move(text)}; }

// The game's handling: "<key>" where it handles a key-down, then each text typed.
std::vector<std::string> played(const std::vector<Event>& events) {
  skid::TypedText typed;
  std::vector<std::string> seen;
  const auto type = [&](const std::optional<std::string>& text) {
    if (text) seen.push_back(*text);
  };
  for (const Event& e : events) {
    switch (e.kind) {
      case Event::LookedUp: type(typed.lookedUp(e.key)); break;
      case Event::OtherX11Event: type(typed.lookedUp(std::nullopt)); break;
      case Event::KeyDown:
        seen.push_back("<key>");
        type(typed.keyDown());
        break;
      case Event::SdlText: type(typed.sdlText(e.text)); break;
    }
  }
  return seen;
}

TEST(TypedText, EachCharacterOnceAfterItsKey) {
  struct Case {
    const char* what;
    std::vector<Event> events;
    std::vector<std::string> typed;
  };
  const Case cases[] = {
      {"no input method: SDL's text", {kKeyDown, sdlText("a")}, {"<key>", "a"}},
      {"a Latin-1 key: the input method's text in place of SDL's",
       {lookedUp("a", true), kKeyDown, sdlText("a"), kOther},
       {"<key>", "a"}},
      {"a key beyond Latin-1, for which SDL types nothing", {lookedUp("ж", false), kKeyDown, kOther}, {"<key>", "ж"}},
      {"Backspace types nothing", {lookedUp("", false), kKeyDown, kOther}, {"<key>"}},
      {"a dead key, then the character it composes",
       {kKeyDown, kOther, composed("é"), lookedUp("x", true), kKeyDown, sdlText("x")},
       {"<key>", "é", "<key>", "x"}},
      {"a key SDL has no code for", {lookedUp("a", true), sdlText("a")}, {"a"}},
      {"a key a D-Bus input method takes, then what it types",
       {lookedUp("n", true), kOther, sdlText("你")},
       {"你"}},
      {"what a D-Bus input method types right after a key that SDL types nothing for",
       {lookedUp("ж", false), kKeyDown, sdlText("你")},
       {"<key>", "ж", "你"}},
      {"a key taken by a D-Bus input method leaves nothing for the next key-down",
       {lookedUp("n", true), kOther, kKeyDown},
       {"<key>"}},
  };
  for (const Case& c : cases) EXPECT_EQ(played(c.events), c.typed) << c.what;
}

}  // namespace
