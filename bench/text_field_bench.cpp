// What a long text costs the text fields, by its length in characters: the repaint of a field the
// player types into (a new text at every key, the caret at its end), a click that puts the caret
// into it, and the memo's wrapping of one long paragraph it was just given.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/controls.h"
#include "app/window.h"
#include "paint/looks.h"
#include "paint/text_field.h"

namespace {

using skid::Rect;

// `length` letters, the last four different for each `key` up to 26^4.
std::string typed(size_t length, size_t key) {
  std::string text;
  for (size_t i = 0; i < length; ++i) text += char('a' + (i * 7) % 26);
  for (size_t i = 1; i <= std::min<size_t>(4, length); ++i, key /= 26) text[length - i] = char('a' + key % 26);
  return text;
}

class Fields {
 public:
  Fields() {
    skid::TextStyle codeField;  // as the game code's field
    codeField.px = 16;
    codeField.bold = true;
    edit.setStyle(codeField);
    edit.setBounds(0, 0, 329, 28);
    memo.setBounds(0, 0, 489, 281);
  }
  static Rect boundsOf(const skid::Control& c) { return {c.left(), c.top(), c.width(), c.height()}; }

  skid::Window window{"Bench"};
  skid::Edit& edit = window.add(std::make_unique<skid::Edit>(window, "Edit1"), nullptr);
  skid::Memo& memo = window.add(std::make_unique<skid::Memo>(window, "Memo1"), nullptr);
  skid::Pixmap picture{329, 28, 0xFF000000u};
};

void RepaintTypedField(benchmark::State& state) {
  Fields f;
  size_t key = 0;
  for (auto _ : state) {
    f.edit.setText(typed(size_t(state.range(0)), ++key));
    f.edit.setCaret(f.edit.text().size(), false);
    skid::looks::edit(skid::Canvas(f.picture), f.edit, Fields::boundsOf(f.edit), true);
  }
}
BENCHMARK(RepaintTypedField)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

void ClickIntoTypedField(benchmark::State& state) {
  Fields f;
  f.edit.setText(typed(size_t(state.range(0)), 0));
  f.edit.setCaret(f.edit.text().size(), false);
  const skid::EditLayout layout = skid::editLayout(f.edit, Fields::boundsOf(f.edit));
  for (auto _ : state) benchmark::DoNotOptimize(skid::editOffsetAt(f.edit, layout, 160));
}
BENCHMARK(ClickIntoTypedField)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

void WrapLongParagraph(benchmark::State& state) {
  Fields f;
  std::string text;
  for (size_t i = 0; text.size() < size_t(state.range(0)); ++i) text += i % 5 ? "skid " : "moor ";
  size_t key = 0;
  for (auto _ : state) {
    text.back() = char('a' + ++key % 26);  // a new text: the memo's last wrapping does not serve
    f.memo.setText(text);
    benchmark::DoNotOptimize(skid::memoLayout(f.memo, Fields::boundsOf(f.memo)));
  }
}
BENCHMARK(WrapLongParagraph)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace
