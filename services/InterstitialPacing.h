#pragma once

// Whether the pacing of interstitials lets one show now: the remote interval has passed since
// the last interstitial, the remote delay since the last rewarded video, and no-ads was not
// bought. A time never stored counts as a day ago; a value not fetched counts as 0.
bool InterstitialPacingAllows();
