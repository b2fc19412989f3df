/*
 * Hands out the nodes of a list by index, refusing a bad index, and with it any index into an
 * empty list, before the vector is touched.
 */
#include "platform/framework/xml/XmlNodeList.h"

#include "platform/framework/runtime/Exceptions.h"

std::shared_ptr<XmlNode> XmlNodeList::Item(int index) const {
  if (index < 0 || index >= Length()) throw OutOfBoundsException("Item index " + std::to_string(index) + " is out of bounds");
  return nodes_[static_cast<std::size_t>(index)];
}
