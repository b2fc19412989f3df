// Every message that the native library and the platform send by name, checked against the types
// the runtime declares for its selector without sending it: a new member cannot escape the check.
#include "platform/objc/Message.h"
#include "platform/objc/SendTypes.h"
#include "platform/services/Services.h"
#include "platform/shims/Shims.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Implementation {
  Class owner;
  Method method;
};

// The methods of every registered class and metaclass, by selector name.
using Implementations = std::map<std::string, std::vector<Implementation>>;

Implementations implementations() {
  Implementations found;
  std::vector<Class> classes(static_cast<std::size_t>(objc_getClassList(nullptr, 0)));
  classes.resize(static_cast<std::size_t>(objc_getClassList(classes.data(), static_cast<int>(classes.size()))));
  for (Class c : classes) {
    for (Class owner : {c, object_getClass(objc::asId(c))}) {
      unsigned count = 0;
      Method* methods = class_copyMethodList(owner, &count);
      for (unsigned i = 0; i < count; ++i)
        found[sel_getName(method_getName(methods[i]))].push_back({owner, methods[i]});
      std::free(methods);
    }
  }
  return found;
}

// Sites sent only where the receiver's method declares that result (the sender asks
// objc::declaredResult first): the original platform's type beside GNUstep's.
struct ChosenSite {
  const char* selector;
  objc::TypeKind result;
};
constexpr ChosenSite chosenByDeclaredResult[] = {{"systemUptime", objc::TypeKind::Floating}};

bool chosen(const objc::SendSite& site) {
  for (const ChosenSite& c : chosenByDeclaredResult)
    if (site.selector == std::string_view(c.selector) && site.signature.shapes[0].kind == c.result) return true;
  return false;
}

// A site whose every implementation declares other types is sent wrongly wherever it is sent. A
// selector no class answers is sent only behind a check that it is answered; one that some classes
// declare otherwise than the site is judged by the check of each message sent.
std::vector<std::string> faults(const objc::SendSite* sites, const Implementations& known) {
  std::vector<std::string> found;
  for (const objc::SendSite* site = sites; site != nullptr; site = site->next) {
    auto answering = known.find(site->selector);
    if (answering == known.end() || chosen(*site)) continue;
    std::optional<std::string> fault;
    for (const Implementation& i : answering->second) {
      fault = objc::signatureFault(i.owner, objc::selector(site->selector), i.method, site->signature);
      if (!fault) break;
    }
    if (fault) found.push_back(*fault);
  }
  return found;
}

class SendSites : public testing::Test {
 protected:
  // The classes and methods the platform adds to the runtime, which the library's sites address.
  static void SetUpTestSuite() {
    shims::install();
    services::install();
  }
};

TEST_F(SendSites, EachFaultOfAFixtureIsReportedOnce) {
  const objc::SendSite absent{"noClassAnswersThisSelector:", objc::signatureOf<void, id>(), nullptr};
  const objc::SendSite wide{"fastestEncoding", objc::signatureOf<unsigned long>(), &absent};
  const objc::SendSite right{"fastestEncoding", objc::signatureOf<objc::NativeEnum>(), &wide};
  const objc::SendSite count{"objectAtIndex:", objc::signatureOf<id, unsigned long, unsigned long>(), &right};
  const std::vector<std::string> found = faults(&count, implementations());
  ASSERT_EQ(found.size(), 2u) << testing::PrintToString(found);
  EXPECT_NE(found[0].find("argument count sent 2, declared 1"), std::string::npos) << found[0];
  EXPECT_NE(found[1].find("fastestEncoding]: the result is sent as integer of 8 bytes"), std::string::npos) << found[1];
}

TEST_F(SendSites, TheLibraryAndThePlatformAreRecorded) {
  std::map<std::string, int> seen;
  for (const objc::SendSite* site = objc::sendSites(); site != nullptr; site = site->next) ++seen[site->selector];
  // One selector from each library linked into this test: a library left out would leave its sends unchecked.
  for (const char* selector : {"imageForSegment:", "AMSymbol", "ICCProfileData", "addItem:",
                               "URLByAppendingPathComponent:", "URLForAuxiliaryExecutable:", "addCollection:options:",
                               "canRedo", "addButtonWithTitle:", "UUIDString", "GSSetSurface:::", "addTypes:owner:",
                               "numberWithInt:", "attachedMenu"})
    EXPECT_GT(seen[selector], 0) << selector;
  EXPECT_GT(seen.size(), 1500u);
}

TEST_F(SendSites, EverySiteAgreesWithWhatTheRuntimeDeclares) {
  for (const std::string& fault : faults(objc::sendSites(), implementations())) ADD_FAILURE() << fault;
}

}  // namespace
