/*
 * Keeps the carousel's current tile in step with the scroll position and launches it on demand.
 * Rebuild gathers two parallel lists, the tiles and their button components, which the other
 * methods index with currItemIndex. Scroll changes reach OnPositionChanged, which moves the
 * selection, rescales the old and new tile and updates the play and arrow buttons. The arrows go
 * through MoveTo, which changes the selection and then tweens the scroll towards it. Rebuild has
 * to run again when the content's active children change.
 */
#include "minigames/ScrollViewController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/UiTweens.h"

using namespace platform;

void ScrollViewController::Start() {
    if (previousButton) {
        previousButton->onClick.AddListener([this] { Previous(); });
        // With the default index of 0 there is no tile to go back to.
        previousButton->gameObject().SetActive(false);
    }
    if (nextButton) nextButton->onClick.AddListener([this] { Next(); });
    if (playBtn) playBtn->onClick.AddListener([this] { ClickPlay(); });
    if (scrollRect)
        scrollRect->onValueChanged.AddListener([this](Vector2) { OnPositionChanged(); });
    Rebuild();
}

void ScrollViewController::Rebuild() {
    m_ListTransform.clear();
    selectMiniGameButtons.clear();
    if (!content) return;
    Transform& c = content->transform();
    for (int i = 0; i < c.childCount(); ++i) {
        Transform* child = c.GetChild(i);
        if (!child->gameObject().activeSelf()) continue;
        m_ListTransform.emplace_back(child);
        // Added even when the child has no such component, so that one index fits both lists.
        // Users of this list therefore test the entry for null.
        selectMiniGameButtons.emplace_back(child->GetComponent<SelectMiniGameButton>());
    }
    const int last = static_cast<int>(m_ListTransform.size()) - 1;
    // Keeps an old index valid when tiles have gone. For an empty list last is -1, and the max
    // raises the upper bound to 0, because std::clamp needs bounds in order.
    currItemIndex = std::clamp(currItemIndex, 0, std::max(0, last));
    if (Transform* visual = Visual(currItemIndex)) visual->SetLocalScale({1, 1, 1});
}

// Scaling is applied to the tile's first child, which leaves the tile's own transform alone. An
// index out of range or a tile without children gives null, which ScaleToScale accepts.
Transform* ScrollViewController::Visual(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_ListTransform.size()) return nullptr;
    Transform* tile = m_ListTransform[static_cast<size_t>(index)].get();
    return tile && tile->childCount() > 0 ? tile->GetChild(0) : nullptr;
}

int ScrollViewController::IndexAtScrollPosition() const {
    const int count = static_cast<int>(m_ListTransform.size());
    if (!scrollRect || count == 0) return 0;
    const float position = std::clamp(scrollRect->horizontalNormalizedPosition(), 0.0f, 1.0f);
    // With five tiles, position 0.4 gives 1.6 and so tile 2; position 0.625 gives exactly 2.5,
    // which also rounds to 2.
    return static_cast<int>(std::nearbyint(position * static_cast<float>(count - 1)));
}

void ScrollViewController::OnPositionChanged() {
    const int index = IndexAtScrollPosition();
    // Scrolling within the reach of one tile changes nothing, so the scale animations start only
    // when the nearest tile changes.
    if (index == currItemIndex) return;
    ScaleToScale(Visual(currItemIndex), {0.8f, 0.8f, 1});
    currItemIndex = index;
    const auto i = static_cast<size_t>(index);
    if (playBtn && i < selectMiniGameButtons.size() && selectMiniGameButtons[i])
        playBtn->SetInteractable(selectMiniGameButtons[i]->isUnlock || !AnyTileUnlocked());
    ScaleToScale(Visual(currItemIndex), {1, 1, 1});
    const int count = static_cast<int>(m_ListTransform.size());
    if (previousButton && nextButton) {
        previousButton->gameObject().SetActive(index > 0);
        nextButton->gameObject().SetActive(index < count - 1);
    }
}

bool ScrollViewController::AnyTileUnlocked() const {
    return std::any_of(
        selectMiniGameButtons.begin(), selectMiniGameButtons.end(),
        [](const Ref<SelectMiniGameButton>& tile) { return tile && tile->isUnlock; });
}

void ScrollViewController::MoveTo(int index) {
    ScaleToScale(Visual(currItemIndex), {0.8f, 0.8f, 1});
    currItemIndex = index;
    ScaleToScale(Visual(currItemIndex), {1, 1, 1});
    // An earlier arrow's tween would go on pulling the scroll to its own target, so it is stopped
    // before a new one starts.
    if (tween.valid()) tween.Kill();
    const int count = static_cast<int>(m_ListTransform.size());
    if (!scrollRect || count < 1) return;
    // The inverse of IndexAtScrollPosition: with five tiles, index 3 gives 3 / 4 = 0.75. A single
    // tile gets 0, which avoids dividing by zero.
    const float target =
        count > 1
            ? std::clamp(static_cast<float>(index) / static_cast<float>(count - 1), 0.0f, 1.0f)
            : 0.0f;
    tween = tweens::HorizontalNormalizedPosition(*scrollRect, target, 0.5f);
}

void ScrollViewController::Next() {
    const int count = static_cast<int>(m_ListTransform.size());
    const int index = currItemIndex + 1;
    // With five tiles, stepping from 3 to 4 reaches the end, so the arrow goes at once and does
    // not wait for the scroll.
    if (nextButton && index >= count - 1) nextButton->gameObject().SetActive(false);
    MoveTo(index);
}

void ScrollViewController::Previous() {
    const int index = currItemIndex - 1;
    if (previousButton && index <= 0) previousButton->gameObject().SetActive(false);
    MoveTo(index);
}

void ScrollViewController::ClickPlay() {
    // A negative index would turn into a huge unsigned value and fail the size test below.
    const auto i = static_cast<size_t>(currItemIndex);
    if (i < selectMiniGameButtons.size() && selectMiniGameButtons[i])
        selectMiniGameButtons[i]->OnClickMiniGame();
}

float ScrollViewController::GetNormalizedPositionOfItem(const RectTransform& item) const {
    if (!scrollRect || !content) return 0;
    const RectTransform* view =
        scrollRect->viewport ? scrollRect->viewport.get() : AsRect(scrollRect->gameObject());
    // The distance the content can scroll. When content and view are equally wide it is 0, and the
    // method returns before dividing by it.
    const float range = content->rect().width - (view ? view->rect().width : 0);
    if (range == 0) return 0;
    return std::clamp((item.anchoredPosition().x + item.rect().width / 2) / range, 0.0f, 1.0f);
}

void ScrollViewController::ScaleToScale(Transform* tf, Vector3 scale, float animationSpeed) {
    // An inactive object gets the final scale in one step, since there is no animation to run on
    // it. The z scale is kept on both paths.
    if (!tf || !gameObject().activeInHierarchy()) {
        if (tf) tf->SetLocalScale({scale.x, scale.y, tf->localScale().z});
        return;
    }
    StartCoroutine(ScaleToScaleInternal(tf, scale, animationSpeed));
}

// Takes a Ref because the tile can be destroyed between frames; it is tested again after each
// wait.
Routine ScrollViewController::ScaleToScaleInternal(Ref<Transform> tf, Vector3 scale,
                                                   float animationSpeed) {
    const Vector3 start = tf->localScale();
    // animationSpeed must be above 0; a speed of 2 halves the time to 0.125 s.
    const float duration = 0.25f / animationSpeed;
    float elapsed = 0;
    while (elapsed < duration) {
        co_await NextFrame{};
        if (!tf) co_return;
        elapsed += Time::unscaledDeltaTime();
        // Capped at 1 so that a long frame cannot overshoot the target. Halfway from 0.8 to 1, f
        // is 0.5 and the scale 0.9.
        const float f = std::min(1.0f, elapsed / duration);
        tf->SetLocalScale(
            {start.x + (scale.x - start.x) * f, start.y + (scale.y - start.y) * f, start.z});
    }
    if (tf) tf->SetLocalScale({scale.x, scale.y, start.z});
}
