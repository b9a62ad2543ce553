#pragma once

// What the quest screen, the gift popup and the settings panel do to the home screen (HomeUI)
// and what the home screen asks of them. Nothing happens without a registered home screen.

// HomeUI.modelAnimalPreview shown or hidden.
void SetHomePreviewModelShown(bool shown);
// HomeUI._nativeAdsTf shown or hidden.
void SetHomeNativeAdsShown(bool shown);
// HomeUI.UpdateQuestButton(): the home quest button's preview.
void UpdateHomeQuestButton();

// Points the home screen's links (HomeScreenLinks) at the quest preview of its quest button,
// the quest screen, the settings panel and the gift button. The game scene calls it once.
void LinkHomeScreenToMetaDialogs();
