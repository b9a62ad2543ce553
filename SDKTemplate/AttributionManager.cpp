/*
 * Starts the attribution client in a routine that never waits.
 */
#include "SDKTemplate/AttributionManager.h"

#include "platform/services/Services.h"

platform::Routine AttributionManager::StartAttribution() {
    platform::Services::Attribution().Start();
    co_return;
}
