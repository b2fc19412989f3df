/*
 * Gives images a template flag without storing one: setTemplate: changes the image's class, and
 * isTemplate is answered by whichever class the image then has. A template class is made the first
 * time an image of its plain class needs one, and the table in plainClasses leads back from it.
 */
#include "platform/shims/ImageTemplate.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

#include <map>
#include <string>

namespace shims {

namespace {

// Each plain class by the template class made for it.
std::map<Class, Class>& plainClasses() {
  static std::map<Class, Class> classes;
  return classes;
}

bool isTemplateClass(Class type) { return plainClasses().count(type) != 0; }

BOOL answerYes(id, SEL) { return YES; }
BOOL answerNo(id, SEL) { return NO; }

Class plainClass(id self, SEL) { return class_getSuperclass(object_getClass(self)); }

// Searches by plain class first, because a class name can be registered only once. NSImage gets
// GullrakeTemplateNSImage, and later NSImage templates share it.
Class templateClassOf(Class plain) {
  for (const auto& [made, original] : plainClasses())
    if (original == plain) return made;
  const std::string name = class_getName(plain);
  Class made = objc::ClassBuilder("GullrakeTemplate" + name, name)
                   .method("isTemplate", objc::implementation(answerYes), "C@:")
                   .method("class", objc::implementation(plainClass), "#@:")
                   .registerClass();
  plainClasses()[made] = plain;
  return made;
}

void setTemplate(id self, SEL, BOOL value) {
  objc::guard([&] {
    Class current = object_getClass(self);
    // Changing the class in place works because the subclass adds no instance variables. Setting
    // YES twice changes nothing the second time, so no template of a template is made.
    if (value && !isTemplateClass(current)) object_setClass(self, templateClassOf(current));
    else if (!value && isTemplateClass(current)) object_setClass(self, plainClasses()[current]);
  });
}

}  // namespace

void installImageTemplate() {
  Class image = objc::lookUpClass("NSImage");
  if (image == nullptr || class_getInstanceMethod(image, objc::selector("isTemplate")) != nullptr) return;
  class_addMethod(image, objc::selector("setTemplate:"), objc::implementation(setTemplate), "v@:C");
  class_addMethod(image, objc::selector("isTemplate"), objc::implementation(answerNo), "C@:");
}

}  // namespace shims
