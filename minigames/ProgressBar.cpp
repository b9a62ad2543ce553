/*
 * Counts a round's time down and turns the remaining share into a fill amount, lit stars and a
 * star level. InitProcess comes first, because the share is divided by the total it stores. Two
 * flags then gate Update: the delayed callback sets onStart, and the first press after that sets
 * onTouch. EndProces clears onStart, which freezes currentTime so the star level can still be read
 * afterwards.
 */
#include "minigames/ProgressBar.h"

#include <algorithm>
#include <cstdio>

#include "framework/kit/utils/TimeUtils.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"

using namespace platform;

// The time must be above 0, since UpdateFill and GetStarLevel divide by it.
void ProgressBar::InitProcess(int time, float delayStart) {
    currentTime = totalTime = static_cast<float>(time);
    UpdateText();
    UpdateFill();
    SetupMileStone();
    onTouch = false;
    Brask::Utils::TimeUtils::Schedule(*this, delayStart, [this] { onStart = true; });
}

void ProgressBar::ShowAnim() {
    if (!animShow) animShow = GetComponent<TweenPlayer>();
    if (animShow) animShow->Play();
}

void ProgressBar::EndProces() {
    onStart = false;
}

void ProgressBar::SetupMileStone() {
    for (size_t i = 0; i < mileStonePercent.size(); ++i) {
        if (i < milestone.size() && milestone[i])
            milestone[i]->transform().SetLocalPosition(
                {mileStonePercent[i] * maxPosMileStone, 0, 0});
        if (i < starActive.size() && starActive[i]) starActive[i]->gameObject().SetActive(true);
    }
}

void ProgressBar::UpdateFill() {
    const float share = currentTime / totalTime;
    if (fill) fill->SetFillAmount(share);
    for (size_t i = 0; i < mileStonePercent.size() && i < starActive.size(); ++i) {
        if (!starActive[i]) continue;
        const bool lit = share >= mileStonePercent[i];
        GameObject& star = starActive[i]->gameObject();
        // Update gets here on every frame of the countdown, so a star is switched only when its
        // state changes.
        if (star.activeSelf() != lit) star.SetActive(lit);
    }
}

void ProgressBar::UpdateText() {
    if (textTime) textTime->SetText(FormatTime(static_cast<int>(currentTime)));
}

int ProgressBar::GetStarLevel() const {
    const float share = currentTime / totalTime;
    // Walks down from the highest milestone, so the first one reached gives the most stars. With
    // milestones 0.2, 0.5 and 0.8 and 30 of 60 seconds left, the share 0.5 passes at index 1 and
    // the result is 2.
    for (size_t i = mileStonePercent.size(); i-- > 0;)
        if (share >= mileStonePercent[i]) return static_cast<int>(i) + 1;
    return 0;
}

std::string ProgressBar::FormatTime(int totalSeconds) {
    // The second modulo drops the hours: 3725 seconds is 62 minutes, which becomes 2, and with 5
    // seconds over the text is "02:05".
    const int minutes = (totalSeconds / 60) % 60;
    const int seconds = totalSeconds % 60;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

void ProgressBar::Update() {
    if (!onStart) return;
    if (onTouch) {
        currentTime = std::max(0.0f, currentTime - Time::deltaTime());
        UpdateText();
        UpdateFill();
    } else if (Input::GetMouseButtonDown(0)) {
        // The press itself takes no time off; the countdown begins with the next Update.
        onTouch = true;
    }
}
