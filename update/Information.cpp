#include "update/Information.h"

#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/gui/Graphics.h"
#include "platform/framework/xml/JSONItem.h"
#include "platform/framework/gui/Picture.h"
#include "update/TideException.h"

namespace Tide {

namespace {

bool writtenToJSON(const std::string& type) {
  return type == "String" || type == "Double" || type == "Single" || type == "Text" || type == "Boolean" ||
         type.rfind("Int", 0) == 0 || type.rfind("UInt", 0) == 0;
}

JSONValue ToJSON(const Variant& value) {
  switch (value.Type()) {
    case Variant::TypeBoolean: return value.BooleanValue();
    case Variant::TypeInt32:
    case Variant::TypeInt64: return value.Int64Value();
    case Variant::TypeDouble: return value.DoubleValue();
    case Variant::TypeNil: return JSONValue();
  }
  return value.StringValue();
}

}  // namespace

bool Information::IsValid() {
  std::string reason;
  const bool invalid = IsInvalid(reason);
  mInvalidReason = reason;
  return !invalid;
}

std::shared_ptr<JSONItem> Information::ConvertToJSON() {
  auto json = std::make_shared<JSONItem>("{}");
  for (const auto& property : GetType().GetProperties()) {
    if (property.IsShared || !property.CanRead() || !property.CanWrite() || !property.IsPublic) continue;
    if (!writtenToJSON(property.PropertyType)) continue;
    json->SetValue(property.Name, ToJSON(property.Get(*this)));
  }
  return json;
}

void Information::CopyFrom(const Information& other) {
  if (GetType().FullName != other.GetType().FullName)
    throw TideException("Must clone from like types", "Tide.Information.Constructor");
  auto& source = const_cast<Information&>(other);  // reading runs getters, which do not change it
  for (const bool computedPass : {true, false}) {
    for (const auto& property : GetType().GetProperties()) {
      if (property.IsComputed != computedPass || !property.CanRead() || !property.CanWrite() || property.IsShared)
        continue;
      try {
        property.Set(*this, CloneValue(property.Get(source)));
      } catch (TideException& error) {
        error.Message(error.Message() + " (" + property.Name + ")");
        throw;
      }
    }
  }
}

Variant Information::CloneValue(const Variant& value) {
  if (value.IsArray()) throw TideException("Can't clone property", "Tide.Information.CloneValue");
  if (value.Type() != Variant::TypeObject) return value;  // nil and plain values
  if (auto record = value.As<Information>()) {
    const auto& clone = record->GetType().CloneConstructor;
    if (!clone) throw TideException("Can't find constructor", "Tide.Information.CloneValue");
    return Variant(clone(*record));
  }
  if (auto picture = value.As<Picture>()) {
    auto copy = std::make_shared<Picture>(picture->Width(), picture->Height());
    copy->Graphics().DrawPicture(*picture, 0, 0);
    return Variant(copy);
  }
  if (auto dictionary = value.As<Dictionary>()) {
    auto copy = std::make_shared<Dictionary>();
    for (const auto& key : dictionary->Keys()) copy->Value(CloneValue(key), CloneValue(dictionary->Value(key)));
    return Variant(copy);
  }
  throw TideException("Can't clone property", "Tide.Information.CloneValue");
}

void JSONToProperties(const JSONItem& data, Information& target) {
  for (const auto& property : target.GetType().GetProperties()) {
    if (!property.CanWrite() || !data.HasName(property.Name)) continue;
    const JSONValue member = data.Value(property.Name);
    if (member.Type() == JSONValue::Kind::Item) continue;
    property.Set(target, Properties::FromJSON(member));
  }
}

namespace Properties {

Variant FromJSON(const JSONValue& value) {
  switch (value.Type()) {
    case JSONValue::Kind::Null: return Variant();
    case JSONValue::Kind::Boolean: return value.BooleanValue();
    case JSONValue::Kind::Integer: return value.IntegerValue();
    case JSONValue::Kind::Double: return value.DoubleValue();
    case JSONValue::Kind::String: return value.StringValue();
    case JSONValue::Kind::Item: break;
  }
  throw TypeMismatchException("A JSON object or array is no plain value");
}

}  // namespace Properties

}  // namespace Tide
