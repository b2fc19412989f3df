#include "platform/framework/xml/XmlContentStream.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/xml/ExternalEntitiesRefused.h"
#include "platform/framework/xml/XmlDocumentData.h"

#include <libxml/SAX2.h>

#include <memory>

namespace {

std::string_view view(const xmlChar* text) {
  return text != nullptr ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

bool isBlank(std::string_view text) { return text.find_first_not_of(" \t\n\r") == std::string_view::npos; }

// The attributes as the SAX2 parser gives them: five pointers each (local name, prefix, namespace,
// value and its end).
class StreamAttributes : public XmlContentHandler::Attributes {
 public:
  StreamAttributes(const xmlChar** attributes, int count) : attributes_(attributes), count_(count) {}

  std::string Value(std::string_view name) const override {
    for (int index = 0; index < count_; ++index) {
      const xmlChar** attribute = attributes_ + 5 * index;
      const std::string_view local = view(attribute[0]), prefix = view(attribute[1]);
      const bool named = prefix.empty() ? local == name
                                        : name.size() == prefix.size() + 1 + local.size() && name.starts_with(prefix) &&
                                              name[prefix.size()] == ':' && name.ends_with(local);
      if (named) return valueOf(attribute);
    }
    return "";
  }

 private:
  // Without entity substitution the parser writes an ampersand of the value as "&#38;", which
  // the tree reads back as one.
  static std::string valueOf(const xmlChar** attribute) {
    const std::string_view raw(reinterpret_cast<const char*>(attribute[3]),
                               static_cast<std::size_t>(attribute[4] - attribute[3]));
    std::string value;
    value.reserve(raw.size());
    std::size_t from = 0;
    for (std::size_t at = raw.find("&#38;"); at != std::string_view::npos; at = raw.find("&#38;", from)) {
      value.append(raw, from, at - from).push_back('&');
      from = at + 5;
    }
    return value.append(raw, from);
  }

  const xmlChar** attributes_;
  int count_;
};

}  // namespace

XmlContentStream& XmlContentStream::of(void* context) {
  return *static_cast<XmlContentStream*>(static_cast<xmlParserCtxtPtr>(context)->_private);
}

template <typename Step>
void XmlContentStream::guarded(void* context, Step step) {
  XmlContentStream& stream = of(context);
  if (stream.failure_) return;
  try {
    step(stream);
  } catch (...) {
    stream.failure_ = std::current_exception();
    xmlStopParser(stream.parser_);
  }
}

void XmlContentStream::setOpen() { parser_->node = open_.empty() ? nullptr : &open_.back(); }

void XmlContentStream::hasChild(bool text) {
  if (open_.empty()) return;
  xmlNode& parent = open_.back();
  parent.last = text ? &textChild_ : &otherChild_;
  if (parent.children == nullptr) parent.children = parent.last;
}

void XmlContentStream::flush() {
  if (runType_ == XmlNodeType::Other) return;
  const XmlNodeType type = runType_;
  runType_ = XmlNodeType::Other;
  if (type == XmlNodeType::Text && !preserveWhitespace_ && isBlank(run_)) return;
  handler_.Leaf(type, run_);
}

void XmlContentStream::leaf(XmlNodeType type, std::string_view value) {
  flush();
  if (!rootStarted_) {
    prolog_.emplace_back(type, value);
    return;
  }
  hasChild(false);
  handler_.Leaf(type, value);
}

void XmlContentStream::startElement(void* context, const xmlChar* name, const xmlChar* prefix, const xmlChar*, int,
                                    const xmlChar**, int attributeCount, int, const xmlChar** attributes) {
  guarded(context, [&](XmlContentStream& stream) {
    stream.flush();
    if (!stream.rootStarted_) {
      stream.rootStarted_ = true;
      for (const auto& [type, value] : stream.prolog_) stream.handler_.Leaf(type, value);
      stream.prolog_.clear();
    }
    stream.hasChild(false);
    stream.open_.emplace_back();
    stream.open_.back().type = XML_ELEMENT_NODE;
    stream.setOpen();
    stream.name_.clear();
    if (prefix != nullptr) stream.name_.append(view(prefix)).push_back(':');
    stream.name_.append(view(name));
    stream.handler_.StartElement(stream.name_, StreamAttributes(attributes, attributeCount));
  });
}

void XmlContentStream::endElement(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  guarded(context, [](XmlContentStream& stream) {
    stream.flush();
    stream.open_.pop_back();
    stream.setOpen();
    stream.handler_.EndElement();
  });
}

void XmlContentStream::append(XmlNodeType type, const xmlChar* text, int length) {
  if (runType_ != type) {
    flush();
    run_.clear();
    runType_ = type;
  }
  hasChild(type == XmlNodeType::Text);
  run_.append(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
}

void XmlContentStream::characters(void* context, const xmlChar* text, int length) {
  guarded(context, [&](XmlContentStream& stream) { stream.append(XmlNodeType::Text, text, length); });
}

void XmlContentStream::cdata(void* context, const xmlChar* text, int length) {
  guarded(context, [&](XmlContentStream& stream) { stream.append(XmlNodeType::CDATASection, text, length); });
}

void XmlContentStream::comment(void* context, const xmlChar* text) {
  guarded(context, [&](XmlContentStream& stream) { stream.leaf(XmlNodeType::Comment, view(text)); });
}

void XmlContentStream::instruction(void* context, const xmlChar*, const xmlChar* data) {
  guarded(context, [&](XmlContentStream& stream) { stream.leaf(XmlNodeType::ProcessingInstruction, view(data)); });
}

void XmlContentStream::documentType(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  guarded(context, [](XmlContentStream& stream) {
    stream.needsTree_ = true;
    xmlStopParser(stream.parser_);
  });
}

XmlContentStream::Outcome XmlContentStream::Read(const std::string& text) {
  std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(xmlNewParserCtxt(), xmlFreeParserCtxt);
  if (context == nullptr) throw OutOfMemoryException("No memory for the XML parser");
  parser_ = context.get();
  xmlSAXHandler& sax = *context->sax;
  xmlSAXVersion(&sax, 2);
  // No document is made; the declarations a document type could bring are left to the tree.
  sax.startDocument = nullptr;
  sax.endDocument = nullptr;
  sax.internalSubset = documentType;
  sax.externalSubset = nullptr;
  sax.entityDecl = nullptr;
  sax.attributeDecl = nullptr;
  sax.elementDecl = nullptr;
  sax.notationDecl = nullptr;
  sax.unparsedEntityDecl = nullptr;
  sax.reference = nullptr;
  sax.startElementNs = startElement;
  sax.endElementNs = endElement;
  sax.characters = characters;
  // With blanks kept they are text; without, the options make the parser drop what it takes for
  // blanks.
  sax.ignorableWhitespace = characters;
  sax.cdataBlock = cdata;
  sax.comment = comment;
  sax.processingInstruction = instruction;
  context->_private = this;
  textChild_.type = XML_TEXT_NODE;
  otherChild_.type = XML_ELEMENT_NODE;
  {
    ExternalEntitiesRefused refused;
    xmlFreeDoc(xmlCtxtReadMemory(context.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                 kXmlParseOptions | (preserveWhitespace_ ? 0 : XML_PARSE_NOBLANKS)));
  }
  context->node = nullptr;
  if (failure_) std::rethrow_exception(failure_);
  if (needsTree_) return Outcome::NeedsTree;
  return context->wellFormed != 0 ? Outcome::Read : Outcome::Malformed;
}
