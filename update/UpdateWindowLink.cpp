#include "update/UpdateWindowLink.h"

namespace Tide {

UpdateWindowLink& UpdateWindowLink::Current() {
  static UpdateWindowLink link;
  return link;
}

}  // namespace Tide
