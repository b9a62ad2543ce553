#pragma once

// What the quest screen, the gift popup, the settings panel and the profile dialog do to the
// home screen, through the home hooks. Nothing happens while a hook is not installed.

void SetHomePreviewModelShown(bool shown);
void SetHomeNativeAdsShown(bool shown);
void UpdateHomeQuestButton();
