/*
 * Pulls nodes one at a time from a libxml2 text reader over a string or a file descriptor. Read
 * moves the cursor and records the kind of node; the accessors then ask libxml2 about the node
 * under the cursor, so they are meaningful only after Read has answered true. The first start tag
 * is also the point where the document is claimed from libxml2 and checked for entity
 * declarations.
 */
#include "platform/framework/xml/XmlReader.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/xml/ExternalEntitiesRefused.h"
#include "platform/framework/xml/XmlDocumentData.h"

#include <libxml/xmlreader.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

xmlTextReaderPtr native(void* reader) { return static_cast<xmlTextReaderPtr>(reader); }

// Borrows libxml2's string instead of copying it, so a text view must not be kept past the next
// Read. Null gives an empty view.
std::string_view view(const xmlChar* text) {
  return text != nullptr ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

XmlReader::Node kindOf(int type) {
  switch (type) {
    case XML_READER_TYPE_ELEMENT: return XmlReader::Node::StartTag;
    case XML_READER_TYPE_END_ELEMENT: return XmlReader::Node::EndTag;
    case XML_READER_TYPE_TEXT:
    // White space between tags counts as text: "<a> <b/></a>" reads as StartTag, Text, StartTag,
    // EndTag.
    case XML_READER_TYPE_WHITESPACE:
    case XML_READER_TYPE_SIGNIFICANT_WHITESPACE: return XmlReader::Node::Text;
    default: return XmlReader::Node::Other;
  }
}

}  // namespace

XmlReader::XmlReader(const std::string& text)
    : reader_(xmlReaderForMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, kXmlParseOptions)) {
  if (reader_ == nullptr) throw OutOfMemoryException("No memory for the XML reader");
}

XmlReader::XmlReader(const std::filesystem::path& file) : descriptor_(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (descriptor_ < 0) throw IOException("Could not open " + file.string() + ": " + std::strerror(errno), errno);
  reader_ = xmlReaderForFd(descriptor_, nullptr, nullptr, kXmlParseOptions);
  if (reader_ == nullptr) {
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    close(descriptor_);
    throw OutOfMemoryException("No memory for the XML reader");
  }
}

XmlReader::~XmlReader() {
  // The reader goes first because it still refers to the document and the descriptor released
  // below.
  xmlFreeTextReader(native(reader_));
  // Once asked for, the document is left to its caller to free.
  xmlFreeDoc(static_cast<xmlDocPtr>(document_));
  if (descriptor_ >= 0) close(descriptor_);
}

bool XmlReader::Read() {
  int status;
  {
    ExternalEntitiesRefused refused;
    // Clears an error left by earlier libxml2 work on this thread, so that a failure below reports
    // its own.
    xmlResetLastError();
    status = xmlTextReaderRead(native(reader_));
  }
  if (status < 0) throw parseError(xmlGetLastError());
  if (status == 0) return false;
  kind_ = kindOf(xmlTextReaderNodeType(native(reader_)));
  // The internal subset is complete once the root element starts.
  if (document_ == nullptr && kind_ == Node::StartTag) {
    // Stored before the check, so that the destructor frees the document when the check throws.
    document_ = xmlTextReaderCurrentDoc(native(reader_));
    if (declaresEntities(static_cast<xmlDocPtr>(document_))) throw XmlException("Entity declarations are not supported");
  }
  return true;
}

std::string_view XmlReader::Name() const { return view(xmlTextReaderConstName(native(reader_))); }

std::string_view XmlReader::Text() const { return view(xmlTextReaderConstValue(native(reader_))); }

// libxml2 answers -1 on error, which counts as not empty here.
bool XmlReader::IsEmptyElement() const { return xmlTextReaderIsEmptyElement(native(reader_)) == 1; }

// Answers a string of its own, unlike Name and Text, so it may be kept across Read.
std::string XmlReader::Attribute(const std::string& name) const {
  return takeXmlString(xmlTextReaderGetAttribute(native(reader_), xmlText(name)));
}

std::string XmlReader::OuterXml() {
  // Expanding reads the whole subtree into memory; the node still belongs to the reader and is not
  // freed here.
  xmlNodePtr node = xmlTextReaderExpand(native(reader_));
  if (node == nullptr) throw parseError(xmlGetLastError());
  return markupOf(node);
}
