/*
 * Gives masks an empty description, which DescribeWorldObject leaves out of its text.
 */
#include "platform/world/SpriteMask.h"

namespace platform {

std::string SpriteMask::Describe() const {
    return {};
}

}  // namespace platform
