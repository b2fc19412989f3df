// Written by tests/native/sweep/generate-members addFontServerMembers ATSForFonts: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/TextAndSystemSamples.h"
#include "native/graphics/ATSFont.h"

// Enters the font class in the sweep table, giving it a label and a lambda for each call to be
// tried. A lambda wraps one call and throws the result away, so a font member runs only when its
// lambda is invoked, and the value it returns is compared with nothing here.
void addFontServerMembers(sweep::Table& table) {
  using namespace ATSForFonts;
  {
    auto& c = table.of<ATSForFonts::ATSFont>("ATSFont", {});
    // Empty braces build an object; empty parentheses would declare a function and construct
    // nothing.
    c.constructor("Constructor", []() { ATSForFonts::ATSFont made{}; });
    c.function("FindFromName", [](const std::string & a0) { (void)ATSForFonts::ATSFont::FindFromName(a0); });
    c.function("FindFromPostScriptName", [](const std::string & a0) { (void)ATSForFonts::ATSFont::FindFromPostScriptName(a0); });
    c.method("File", [](const ATSForFonts::ATSFont& self) { (void)self.File(); });
    c.method("HorizontalMetrics", [](const ATSForFonts::ATSFont& self) { (void)self.HorizontalMetrics(); });
    c.method("VerticalMetrics", [](const ATSForFonts::ATSFont& self) { (void)self.VerticalMetrics(); });
    c.method("Operator_Convert", [](const ATSForFonts::ATSFont& self) { (void)self.Operator_Convert(); });
    c.method("Name", [](const ATSForFonts::ATSFont& self) { (void)self.Name(); });
    c.method("PostScriptName", [](const ATSForFonts::ATSFont& self) { (void)self.PostScriptName(); });
  }
}
