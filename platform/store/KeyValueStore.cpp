/*
 * Resolves the process-wide store anew on each Store() call, so a reference kept from before
 * InstallStore still reaches the earlier store.
 */
#include "platform/store/KeyValueStore.h"

#include "platform/store/MemoryStore.h"
#include "platform/store/StoredProperty.h"

namespace fw {

namespace {
KeyValueStore* installed = nullptr;

KeyValueStore& StandIn() {
  static MemoryStore store;
  return store;
}
} // namespace

KeyValueStore& Store() { return installed ? *installed : StandIn(); }

void InstallStore(KeyValueStore* store) {
  installed = store;
  ForgetReportedStoredValues();
}

} // namespace fw
