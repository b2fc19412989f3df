#include "platform/framework/runtime/SymbolRegistry.h"

#include <gtest/gtest.h>

namespace {

int standIn() { return 42; }

TEST(SymbolRegistry, EveryKnownLibraryResolvesTheSameSymbols) {
  for (const char* library : {"Carbon.framework", "CoreFoundation.framework", "Cocoa.framework", "CoreMedia.framework",
                              "com.apple.Carbon", "com.apple.CoreFoundation", "com.apple.Cocoa"}) {
    EXPECT_TRUE(SymbolRegistry::IsKnownLibrary(library)) << library;
    EXPECT_NE(SymbolRegistry::Function(library, "objc_allocateClassPair"), nullptr) << library;
    EXPECT_NE(SymbolRegistry::Variable(library, "NSDefaultRunLoopMode"), nullptr) << library;
  }
}

TEST(SymbolRegistry, MissingFunctionsAndUnknownLibrariesRaise) {
  struct Case {
    const char* library;
    const char* name;
  };
  const Case cases[] = {{"CoreMedia.framework", "CMTimeGetSeconds"},
                        {"Carbon.framework", "FSMakeFSSpec"},
                        {"/home/user/Library/Frameworks/Evil.framework", "objc_allocateClassPair"},
                        {"libc.so.6", "printf"},
                        {"Cocoa.framework", ""},
                        {"Cocoa.framework", "NSDefaultRunLoopMode"}};  // a variable, not a function
  for (const Case& c : cases) {
    try {
      SymbolRegistry::Function(c.library, c.name);
      ADD_FAILURE() << c.name << " was found";
    } catch (const FunctionNotFoundException& e) {
      EXPECT_NE(e.Message().find(c.name), std::string::npos);
      EXPECT_NE(e.Message().find(c.library), std::string::npos);
    }
  }
}

TEST(SymbolRegistry, StandInsComeFirstAndCanBeRemoved) {
  void* exported = SymbolRegistry::Find("Carbon.framework", "objc_allocateClassPair");
  SymbolRegistry::Register("objc_allocateClassPair", reinterpret_cast<void*>(&standIn));
  EXPECT_EQ(SymbolRegistry::Function("Carbon.framework", "objc_allocateClassPair"), reinterpret_cast<void*>(&standIn));
  SymbolRegistry::Unregister("objc_allocateClassPair");
  EXPECT_EQ(SymbolRegistry::Find("Carbon.framework", "objc_allocateClassPair"), exported);
}

TEST(SymbolRegistry, VariablesAreOnlyPointerSizedDataSymbols) {
  EXPECT_EQ(SymbolRegistry::Variable("Cocoa.framework", "objc_msg_lookup"), nullptr);
  EXPECT_EQ(SymbolRegistry::Variable("Cocoa.framework", "NoSuchSymbolAnywhere"), nullptr);
  EXPECT_NE(SymbolRegistry::Variable("Cocoa.framework", "NSImageNameRefreshTemplate"), nullptr);
  EXPECT_EQ(SymbolRegistry::Variable("Cocoa.framework", "NSImageNameRefreshTemplate"),
            SymbolRegistry::Variable("Cocoa.framework", "NSImageNameRefresh"));
}

}  // namespace
