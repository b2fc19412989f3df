// What a drag brings to the control it is dropped on.
#pragma once

#include <optional>
#include <string>
#include <utility>

class DragItem {
 public:
  enum Actions { DragActionDefault = 0, DragActionCopy = 1, DragActionMove = 2, DragActionLink = 3 };

  explicit DragItem(std::optional<std::string> text) : text_(std::move(text)) {}

  bool TextAvailable() const { return text_.has_value(); }
  // The dragged text; empty when the drag holds none.
  std::string Text() const { return text_.value_or(""); }

 private:
  std::optional<std::string> text_;
};
