// A control given its bounds and its place in the tab order in one step, as window designs do.
#pragma once

#include <memory>

template <class C>
std::shared_ptr<C> placed(std::shared_ptr<C> control, int left, int top, int width, int height, int tabIndex) {
  control->SetBounds(left, top, width, height);
  control->TabIndex = tabIndex;
  return control;
}
