/*
 * Gives one "fps" line, with "-" while the counter's text is empty, or none without a counter.
 */
#include "app/ServiceState.h"

#include "SDKTemplate/QORCounterFps.h"

namespace tallyfold {

StateLines ServiceState() {
    QORCounterFps* counter = QORCounterFps::InstanceRaw();
    if (!counter) return {};
    const std::string& shown = counter->stringFPS();
    return {{"fps", shown.empty() ? "-" : shown}};
}

}  // namespace tallyfold
