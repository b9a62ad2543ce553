/*
 * Holds a process-wide table of type names behind one mutex; TypeName asks it first and derives a
 * name itself only on null.
 */
#include "platform/core/TypeName.h"

#include <mutex>
#include <unordered_map>

namespace platform::detail {
namespace {
std::mutex mutex;
// Built on first use, so registrations during static initialisation find it constructed.
std::unordered_map<std::type_index, std::string>& names() {
    static std::unordered_map<std::type_index, std::string> n;
    return n;
}
}  // namespace

const std::string* RegisteredTypeName(std::type_index type) {
    std::lock_guard lock(mutex);
    auto it = names().find(type);
    return it == names().end() ? nullptr : &it->second;
}

void RegisterTypeName(std::type_index type, std::string name) {
    std::lock_guard lock(mutex);
    names()[type] = std::move(name);
}

}  // namespace platform::detail
