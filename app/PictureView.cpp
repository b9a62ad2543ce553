/*
 * Describes the running picture puzzle in text for the terminal. AddPictureView registers two
 * callbacks, one giving a line for each board slot and one giving a tappable for each loose piece.
 * Both look up the round and the main camera afresh on each call and return an empty list when
 * either is absent, so nothing is kept between calls. World positions go through the camera to
 * screen pixels, and At turns those into the fractions that the commands take.
 */
#include "app/PictureView.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "minigames/picture/CombineCardController.h"
#include "minigames/picture/SlotCombine.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Objects.h"
#include "platform/world/Camera.h"
#include "platform/world/Physics.h"

namespace tallyfold {

using namespace platform;

namespace {

// Used for slot positions and for a piece's idCard alike, so both must count the same way: bottom
// row first, left before right, which makes 2 the top-left.
constexpr std::array<const char*, 4> kQuarters{"bottom-left", "bottom-right", "top-left",
                                               "top-right"};

const char* QuarterName(int index) {
    return index >= 0 && index < 4 ? kQuarters[static_cast<size_t>(index)] : "unknown";
}

// " at X Y" in the screen fractions of the command language (from the top-left corner).
std::string At(Vector2 screen) {
    const Engine& engine = Engine::Current();
    char text[48];
    // Screen points have y growing upward while the commands count from the top, hence the 1 - y.
    // On a 1080x1920 screen the point (270, 480) prints as " at 0.250 0.750". snprintf cuts a
    // longer text off at the buffer's size.
    std::snprintf(text, sizeof text, " at %.3f %.3f",
                  static_cast<double>(screen.x / static_cast<float>(engine.screenWidth())),
                  static_cast<double>(1 - screen.y / static_cast<float>(engine.screenHeight())));
    return text;
}

// The viewport runs from 0 to 1 on both axes, edges included, and its z is the depth from the
// camera. A point no deeper than the near plane is refused even if its x and y fall inside the
// range.
std::optional<Vector2> OnScreen(const Camera& camera, Vector3 world) {
    const Vector3 vp = camera.WorldToViewportPoint(world);
    if (vp.z <= camera.nearClipPlane() || vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1)
        return std::nullopt;
    const Vector3 s = camera.ViewportToScreenPoint(vp);
    return Vector2{s.x, s.y};
}

// A point where a press picks this piece: its centre, else a point near one of its corners,
// that a ray against the pieces' layer reaches before any other piece.
std::optional<Vector2> PickPoint(const Camera& camera, CardCombine& piece) {
    Collider* collider = piece.Collider();
    if (!collider || !collider->enabled()) return std::nullopt;
    const Bounds bounds = collider->bounds();
    const Vector3 c = bounds.center, e = bounds.extents * 0.6f;
    // The centre comes first, then four points at the same height, 60% of the half-size out
    // towards the corners: a half-width of 1 is tried at 0.6 to either side. A piece with its
    // centre covered can still be picked at a free corner.
    const Vector3 tries[] = {c, c + Vector3{e.x, 0, e.z}, c + Vector3{-e.x, 0, e.z},
                             c + Vector3{e.x, 0, -e.z}, c + Vector3{-e.x, 0, -e.z}};
    const int mask = LayerMask::GetMask({"Card"});
    for (const Vector3& point : tries) {
        const std::optional<Vector2> screen = OnScreen(camera, point);
        if (!screen) continue;
        RaycastHit hit;
        // The mask limits the ray to the "Card" layer, so objects on other layers do not stop it.
        // Hitting some collider is not enough: if the first hit belongs to another piece, that
        // piece would take the press.
        if (Physics::Raycast(camera.ScreenPointToRay({screen->x, screen->y, 0}), hit,
                             Mathf::Infinity, mask) &&
            hit.collider == collider)
            return screen;
    }
    return std::nullopt;
}

std::string PieceName(const CardCombine& piece) {
    return piece.CardData().CardDataSO.NameCard + ", " + QuarterName(piece.CardData().idCard) +
           " quarter";
}

std::vector<std::string> BoardNotices() {
    std::vector<std::string> out;
    auto* round = FindObjectOfType<CombineCardController>();
    Camera* camera = Camera::main();
    if (!round || !round->combineHolder || !camera) return out;
    CombineHolder& board = *round->combineHolder;
    // slotCombines and posSplit run in parallel, and the shorter one ends the loop. A null slot is
    // skipped without shifting the index, so the quarter names of the others still fit.
    for (size_t i = 0; i < board.slotCombines.size() && i < board.posSplit.size(); ++i) {
        SlotCombine* slot = board.slotCombines[i].get();
        if (!slot) continue;
        std::string line = std::string("board ") + QuarterName(static_cast<int>(i)) + ": ";
        if (CardCombine* piece = slot->CardHold.get())
            line += PieceName(*piece) + (slot->IsCombine() ? ", joined" : "");
        else
            line += "empty";
        // A slot out of the camera's view keeps its line but gets no position.
        if (auto screen = OnScreen(*camera, board.posSplit[i])) line += At(*screen);
        out.push_back(line);
    }
    // Being active is not enough: a card scaled to zero width cannot be seen and is not reported.
    if (CardCombine* whole = board.CardComplete.get();
        whole && whole->gameObject().activeInHierarchy() && whole->transform().localScale().x > 0)
        out.push_back("board shows " + whole->CardData().CardDataSO.NameCard + " rebuilt");
    return out;
}

std::vector<TappableEntry> TablePieces() {
    std::vector<TappableEntry> out;
    auto* round = FindObjectOfType<CombineCardController>();
    Camera* camera = Camera::main();
    if (!round || !camera) return out;
    const auto& pieces = round->Pieces();
    for (size_t i = 0; i < pieces.size(); ++i) {
        CardCombine* piece = pieces[i].get();
        // OnSlot is -1 for a piece that lies in no slot. Skipped pieces still count in i, so the
        // third piece stays "piece 3" after the first has gone to the board.
        if (!piece || !piece->gameObject().activeInHierarchy() || piece->OnSlot != -1) continue;
        std::string name = "piece " + std::to_string(i + 1) + ": " + PieceName(*piece);
        // A covered piece is aimed at its centre, so a tap there names what covers it.
        const std::optional<Vector2> point = PickPoint(*camera, *piece);
        name += point ? At(*point) : std::string(" (covered)");
        std::optional<Vector2> aim = point;
        if (!aim && piece->Collider()) aim = OnScreen(*camera, piece->Collider()->bounds().center);
        // Without a collider, or with its centre out of view, the aim is (-1, -1), which lies
        // outside the screen. The piece is listed all the same.
        out.push_back({name, aim.value_or(Vector2{-1, -1}), &piece->gameObject()});
    }
    return out;
}

}  // namespace

// Both callbacks are appended, so views registered earlier stay, and a second call would list
// everything twice.
void AddPictureView(FrontEndHooks& hooks) {
    hooks.notices.push_back(BoardNotices);
    hooks.tappables.push_back(TablePieces);
}

}  // namespace tallyfold
