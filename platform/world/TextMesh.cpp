/*
 * Describes a label by its text in quotes, or by nothing when the text is empty.
 */
#include "platform/world/TextMesh.h"

namespace platform {

std::string TextMesh::Describe() const {
    if (text.empty()) return {};
    return "text \"" + text + "\"";
}

}  // namespace platform
