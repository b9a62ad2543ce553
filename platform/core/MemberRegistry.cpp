/*
 * Function-local statics hold the registry, so registrations made during static initialisation
 * find it already built.
 */
#include "platform/core/MemberRegistry.h"

namespace platform {

std::vector<MemberRegistry::Entry>& MemberRegistry::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

std::mutex& MemberRegistry::Mutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace platform
