// A disabled button's template picture, clearly dimmed as current desktops dim it: GNUstep draws a
// disabled cell's image at half opacity, which on a grey button reads as merely a lighter grey.
#pragma once

namespace appkit {

// The opacity a template picture of a disabled button cell is drawn at.
inline constexpr double kDisabledTemplateOpacity = 0.3;

// Later calls do nothing.
void installDisabledTemplates();

}  // namespace appkit
