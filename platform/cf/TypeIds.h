// The fixed type ids of the Core Foundation types (not part of the C API).
#pragma once

#include "platform/cf/CFBase.h"
#include "platform/objc/Message.h"

namespace cf {

enum TypeId : CFTypeID {
  kNullTypeId = 1,
  kBooleanTypeId,
  kNumberTypeId,
  kStringTypeId,
  kAttributedStringTypeId,
  kArrayTypeId,
  kDictionaryTypeId,
  kDataTypeId,
  kDateTypeId,
  kURLTypeId,
  kUUIDTypeId,
  kErrorTypeId,
  kBundleTypeId,
  kLocaleTypeId,
  kWriteStreamTypeId,
  kImageTypeId,
  kContextTypeId,
  kColorSpaceTypeId,
  kColorTypeId,
  kPathTypeId,
  kFunctionTypeId,
  kShadingTypeId,
  kPatternTypeId,
  kDataProviderTypeId,
  kPDFDocumentTypeId,
  kPDFPageTypeId,
  kFontTypeId,
  kReadStreamTypeId,
  kRunLoopTypeId,
  kRunLoopSourceTypeId,
  kFirstClassTypeId = 64,
};

// The run-time classes of the types that GNUstep lacks (built on first use).
Class systemBundleClass();
Class writeStreamClass();
Class readStreamClass();
Class runLoopSourceClass();

// The run-time classes of the Core Graphics stand-in, found by name once it has made them.
inline constexpr char imageClassName[] = "GullrakeCGImage";
inline constexpr char contextClassName[] = "GullrakeCGContext";
inline constexpr char colorSpaceClassName[] = "GullrakeCGColorSpace";
inline constexpr char colorClassName[] = "GullrakeCGColor";
inline constexpr char pathClassName[] = "GullrakeCGPath";
inline constexpr char functionClassName[] = "GullrakeCGFunction";
inline constexpr char shadingClassName[] = "GullrakeCGShading";
inline constexpr char patternClassName[] = "GullrakeCGPattern";
inline constexpr char dataProviderClassName[] = "GullrakeCGDataProvider";
inline constexpr char pdfDocumentClassName[] = "GullrakeCGPDFDocument";
inline constexpr char pdfPageClassName[] = "GullrakeCGPDFPage";
inline constexpr char fontClassName[] = "GullrakeCGFont";

bool isBoolean(id value);

}  // namespace cf
