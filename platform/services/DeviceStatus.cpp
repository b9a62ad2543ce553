/*
 * Names the kind of network access in lower case. A value outside the enum reads as "none".
 */
#include "platform/services/DeviceStatus.h"

namespace platform {

const char* ToString(Reachability reachability) {
    switch (reachability) {
        case Reachability::None:
            return "none";
        case Reachability::Carrier:
            return "carrier";
        case Reachability::Wifi:
            return "wifi";
    }
    return "none";
}

}  // namespace platform
