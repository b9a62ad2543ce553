#pragma once

// The shared no-ads value of the services (off while their shared values are not loaded).
bool BoughtNoAds();
