/*
 * Expands PW_SERVICE_LIST once to fill each member through MakeUnavailable and once to collect
 * plain pointers, so a service added to the list reaches both.
 */
#include "app/service_set.h"

#include "app/unavailable_services.h"

namespace app {

ServiceSet ServiceSet::Unavailable() {
  ServiceSet s;
#define PW_SERVICE_UNAVAILABLE(Interface, name) s.name = MakeUnavailable<engine::Interface>();
  PW_SERVICE_LIST(PW_SERVICE_UNAVAILABLE)
#undef PW_SERVICE_UNAVAILABLE
  return s;
}

engine::Services ServiceSet::View() const {
  engine::Services view;
#define PW_SERVICE_VIEW(Interface, name) view.name = name.get();
  PW_SERVICE_LIST(PW_SERVICE_VIEW)
#undef PW_SERVICE_VIEW
  return view;
}

}  // namespace app
