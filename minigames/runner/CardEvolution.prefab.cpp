/*
 * Builds the runner round's whole object tree in code and registers one builder per loaded track.
 * BuildRound turns the track's points into a Path, then places the course, the player's rig, the
 * finish and the screen, and wires their components to the CardEvolution and RunnerCourse on the
 * root. What stands along the track is placed through At, which turns a distance and a sideways
 * offset into a position and rotation. In that frame local z is forward, local y is right and
 * local -x is up, so box sizes read as height, width, depth.
 */
#include <string>
#include <vector>

#include "data/ECardRarity.h"
#include "data/RunnerTracks.h"
#include "minigames/runner/CardEvolution.h"
#include "minigames/runner/FingerAnimation.h"
#include "minigames/runner/Gate.h"
#include "minigames/runner/PathFollower.h"
#include "minigames/runner/PlayerCollisions.h"
#include "minigames/runner/PlayerMovement.h"
#include "minigames/runner/RunnerCourse.h"
#include "minigames/runner/SawTrap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/math/Bounds.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/AnimatorController.h"
#include "platform/world/AuthoredPath.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/PictureLibrary.h"
#include "platform/world/TextMesh.h"
#include "ui/UiPrefabs.h"

using namespace platform;

namespace {

// The track's frame at a distance: a path rotation faces the direction of travel with its
// local y to the right, so a sideways offset is a local y.
struct Frame {
    // In world space; Placed writes both fields straight to the object's world transform.
    Vector3 position;
    Quaternion rotation;
};

// Each point's up vector is the horizontal right of its segment, so the rig's local y points
// sideways (the steering slides along it).
Path TrackPath(const RunnerTrack& track) {
    // One up vector per path point, in the same order. Point 0 takes the segment to point 1 and a
    // later point i takes the segment from i - 1, so the track needs at least two points. A
    // segment heading along +z gives up x forward = (1, 0, 0), which is world right.
    std::vector<Vector3> ups;
    for (size_t i = 0; i < track.path.size(); ++i) {
        const Vector3 a = track.path[i == 0 ? 0 : i - 1];
        const Vector3 b = track.path[i == 0 ? 1 : i];
        Vector3 forward = b - a;
        // Dropping the height keeps the sideways axis level on slopes. A segment that goes
        // straight up or down then has no direction left, and the length test below falls back to
        // world right instead of normalizing a zero vector.
        forward.y = 0;
        Vector3 right = Vector3::Cross(Vector3::up(), forward);
        ups.push_back(right.sqrMagnitude() > 1e-8f ? right.normalized() : Vector3::right());
    }
    return Path(track.path, ups);
}

Frame At(const Path& path, float distance, float offset = 0) {
    // The rotation serves twice: it is returned, and it turns the offset into world space. Where
    // the track heads along +z, an offset of 2 moves the point 2 units along world +x. A negative
    // offset goes left.
    const Quaternion rotation = path.GetRotationAtDistance(distance, EndOfPath::Stop);
    return {path.GetPointAtDistance(distance, EndOfPath::Stop) + rotation * Vector3{0, offset, 0},
            rotation};
}

// The position is relative to the parent and the rotation is left alone, so a node under a placed
// object inherits the track's frame: its x is still height and its y still across.
GameObject* Node(const std::string& name, Transform& parent, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(local);
    return go;
}

// Sets the world pose after parenting, so the frame holds whatever the parent's own transform is.
GameObject* Placed(const std::string& name, Transform& parent, const Frame& frame) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetPositionAndRotation(frame.position, frame.rotation);
    return go;
}

// The bounds are centred on the object's origin; a caller whose mesh lies elsewhere must move the
// centre, as BuildRound does for the road. With no material name given, the mesh name also names
// the material.
MeshRenderer* Mesh(GameObject& go, const std::string& mesh, Vector3 size,
                   const std::string& material = {}) {
    auto* renderer = go.AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->localBounds = Bounds{Vector3::zero(), size};
    renderer->SetSharedMaterial(Material::Create(material.empty() ? mesh : material));
    return renderer;
}

// A trigger box in the track's frame: x is height, y is across the track, z along it.
BoxCollider* Trigger(GameObject& go, const std::string& tag, Vector3 size) {
    go.SetTag(tag);
    auto* box = go.AddComponent<BoxCollider>();
    box->size = size;
    box->SetIsTrigger(true);
    return box;
}

// The effect neither loops nor starts by itself: it plays when code calls Play, as FinishLine does
// for its show-up and confetti effects. An effect made inactive must be activated first.
ParticleSystem* Effect(Transform& parent, const std::string& name, bool active = true) {
    GameObject* go = GameObject::Create(name, &parent);
    auto* effect = go->AddComponent<ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = 0.6f;
    go->SetActive(active);
    return effect;
}

// Sprite r belongs to rarity r, because CardMinigameEvolution::ChangeHeader uses the rarity as the
// index. Keep the order of the enum values and the list in step.
std::vector<Ref<Sprite>> ByRarity(const std::string& folder) {
    std::vector<Ref<Sprite>> out;
    for (int r = 0; r < CardMinigameEvolution::kShownRarities; ++r)
        out.emplace_back(
            PictureLibrary::LoadSprite(folder + ToString(static_cast<ECardRarity>(r))));
    return out;
}

// A runner card lying in its holder: face, border, four pips, the rarity effects, the star
// counter and the header.
CardMinigameEvolution* BuildCard(GameObject& go, bool withStars) {
    auto* card = go.AddComponent<CardMinigameEvolution>();
    // The face must stay the first child: BuildFinish and FinishLine::ShowCard find it with
    // GetChild(0). The z offsets stack the layers so that they don't share a plane: border 0, face
    // 0.01, star border 0.015, then pips, header and star label at 0.02.
    card->cardMeshRenderer =
        Mesh(*Node("Face", go.transform(), {0, 0, 0.01f}), "RunnerCardFace", {1, 1.4f, 0.02f});
    card->cardBorderMeshRenderer = {Ref<MeshRenderer>(
        Mesh(*Node("Border", go.transform()), "RunnerCardBorder", {1.1f, 1.5f, 0.02f}))};
    // Pips sit at x -0.3, -0.1, 0.1 and 0.3, centred on the card. Their order in _start matters,
    // since pip i is lit while i is below the level.
    for (int i = 0; i < CardMinigameEvolution::kMaxLevel; ++i) {
        GameObject* pip = Node("Pip" + std::to_string(i + 1), go.transform(),
                               {-0.3f + 0.2f * static_cast<float>(i), -0.6f, 0.02f});
        Mesh(*pip, "RunnerCardPip", {0.12f, 0.12f, 0.01f});
        card->_start.emplace_back(pip);
    }
    // Indexed by rarity like the sprites. Just the first is active, which matches a new card's
    // rarity of 0; UpdateCard switches them later.
    GameObject* effects = Node("RarityEffects", go.transform());
    for (int r = 0; r < CardMinigameEvolution::kShownRarities; ++r)
        card->vfxShowUp.emplace_back(
            Effect(effects->transform(), "Rarity" + ToString(static_cast<ECardRarity>(r)), r == 0));
    // Without the label TextStar stays null, and UpdateTextStar then returns before it touches the
    // counter. The rival's card is built this way.
    if (withStars) {
        GameObject* label = Node("Stars", go.transform(), {0.35f, 0.62f, 0.02f});
        card->TextStar = label->AddComponent<TextMesh>();
        card->TextStar->characterSize = 0.15f;  // in the star border's corner
    }
    card->imgHeader =
        Node("Header", go.transform(), {0, 0.62f, 0.02f})->AddComponent<SpriteRenderer>();
    card->imgBoderStar =
        Node("StarBorder", go.transform(), {0.35f, 0.62f, 0.015f})->AddComponent<SpriteRenderer>();
    card->sprHeaders = ByRarity("Runner/Header/");
    card->sprBoderStars = ByRarity("Runner/StarBorder/");
    return card;
}

// Run loops, while Flip_Card lasts half a second and returns to Run through a transition that has
// no conditions, so whoever starts the flip need not end it.
std::shared_ptr<AnimatorController> CardAnimations() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "RunnerCard";
    controller->states = {AnimatorState("Run", AnimationClip("runner_card_run", 1, true)),
                          AnimatorState("Flip_Card", AnimationClip("runner_card_flip", 0.5f), 1, {},
                                        {AnimatorTransition("Run", {}, true, 1, 0.1f)})};
    controller->defaultState = "Run";
    return controller;
}

// Clip names derive from the animal's name, so "bear" needs bear_idle, bear_show_up and
// bear_attack. ShowUp falls back to Idle by itself; Attack loops with no transition out and goes
// on until another state is played. The sound event comes 0.1 before the effect event in each
// pass.
std::shared_ptr<AnimatorController> AnimalAnimations(const std::string& animal) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Animal_" + animal;
    controller->states = {
        AnimatorState("Idle", AnimationClip(animal + "_idle", 1, true)),
        AnimatorState("ShowUp", AnimationClip(animal + "_show_up", 1), 1, {},
                      {AnimatorTransition("Idle", {}, true, 1, 0.1f)}),
        AnimatorState("Attack", AnimationClip(animal + "_attack", 1.5f, true,
                                              {AnimationEvent(0.5f, "AttackSound"),
                                               AnimationEvent(0.6f, "SpawnVFX")}))};
    controller->defaultState = "Idle";
    return controller;
}

// The order pairs animals with card faces: face 0 fights as the bear, face 1 as the wolf.
// Reordering the list changes which animal a face brings to the duel.
const std::vector<std::string>& Animals() {
    static const std::vector<std::string> animals = {"bear", "wolf", "tiger", "eagle", "boar"};
    return animals;
}

void BuildCourse(const RunnerTrack& track, const Path& path, Transform& trackRoot,
                 RunnerCourse& course) {
    // Gate width, a little less than half of the 2 * limitX the card can steer across. With a
    // limitX of 2 a gate is 1.8 wide and its posts stand at -0.9 and 0.9.
    const float across = track.limitX * 0.9f;
    for (size_t i = 0; i < track.pickups.size(); ++i) {
        const RunnerPlace& p = track.pickups[i];
        GameObject* go =
            Placed("Size" + std::to_string(i + 1), trackRoot, At(path, p.at, p.offset));
        Mesh(*go, "RunnerSizePickup", {0.6f, 0.6f, 0.6f});
        // The trigger is 4 tall and slightly wider than the 0.6 mesh, so a near touch counts too.
        Trigger(*go, "Size", {4, 0.8f, 0.8f});
    }
    // Index 0 is the plus look and index 1 the minus look in both lists. They are made once,
    // before the loop, and the gates share them.
    std::vector<Ref<Material>> plate = {Material::Create("RunnerGatePlus"),
                                        Material::Create("RunnerGateMinus")};
    std::vector<Ref<Material>> fields = {Material::Create("RunnerFieldPlus"),
                                         Material::Create("RunnerFieldMinus")};
    for (size_t i = 0; i < track.gates.size(); ++i) {
        const RunnerGate& g = track.gates[i];
        GameObject* go =
            Placed("Gate" + std::to_string(i + 1), trackRoot, At(path, g.at, g.offset));
        auto* gate = go->AddComponent<Gate>();
        // A plain numeric cast: the track data's operation numbers must match the values of
        // OperationType.
        gate->gateOperation = static_cast<OperationType>(g.operation);
        gate->value = g.value;
        // Local -x is up, so -2 is the top edge of the 4 tall gate, and -0.1 along z puts the text
        // on the side the runner comes from.
        GameObject* label = Node("Label", go->transform(), {-2, 0, -0.1f});
        // Upright on the gate's top, facing the runner: its right is the track's right.
        label->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
        gate->operationText = label->AddComponent<TextMesh>();
        gate->forceField = Mesh(*go, "RunnerGate", {4, across, 0.1f});
        for (int side = 0; side < 2; ++side)
            gate->forceFields.emplace_back(
                Mesh(*Node(side == 0 ? "PostLeft" : "PostRight", go->transform(),
                           {0, (side == 0 ? -0.5f : 0.5f) * across, 0}),
                     "RunnerGatePost", {4, 0.1f, 0.1f}));
        gate->operationTypeMaterial = plate;
        gate->operationTypeMaterials = fields;
        Trigger(*go, "Gate", {4, across, 0.4f});
        // These three lists run in parallel: entry i of each describes the same gate, so add to
        // them together.
        course.gates.emplace_back(gate);
        course.gateDistances.push_back(g.at);
        course.gateOffsets.push_back(g.offset);
    }
    for (size_t i = 0; i < track.saws.size(); ++i) {
        const RunnerSaw& s = track.saws[i];
        // Placed on the centre line with no offset, so `from` and `to` are measured across the
        // track from its middle.
        GameObject* go = Placed("Saw" + std::to_string(i + 1), trackRoot, At(path, s.at));
        auto* saw = go->AddComponent<SawTrap>();
        saw->edges = {Ref<Transform>(&Node("Edge0", go->transform(), {0, s.from, 0})->transform()),
                      Ref<Transform>(&Node("Edge1", go->transform(), {0, s.to, 0})->transform())};
        // The blade starts on Edge0. The edges are its siblings, not its children, so they stay
        // put when the blade moves, and the trigger sits on the blade so that it travels along.
        GameObject* blade = Node("Blade", go->transform(), {0, s.from, 0});
        Mesh(*blade, "RunnerSawBlade", {1, 1, 0.1f});
        Trigger(*blade, "Saw", {4, 0.8f, 0.4f});
        saw->sawObject = &blade->transform();
        saw->rotationSpeed = s.rotationSpeed;
        saw->delayTime = s.delayTime;
        saw->movementSpeed = s.movementSpeed;
    }
    for (size_t i = 0; i < track.obstacles.size(); ++i) {
        const RunnerObstacle& o = track.obstacles[i];
        GameObject* go =
            Placed("Obstacle" + std::to_string(i + 1), trackRoot, At(path, o.at, o.offset));
        Mesh(*go, "RunnerObstacle", {1, o.width, 0.5f});
        Trigger(*go, "Obstacle", {4, o.width, 0.5f});
    }
    // Reaches one unit past the steering limit on both sides: a limitX of 2 gives a width of 6, so
    // a card at either limit still crosses it. The visible line is a separate object that
    // BuildFinish puts at the same distance.
    GameObject* finish = Placed("FinishTrigger", trackRoot, At(path, track.finish));
    Trigger(*finish, "Finish", {6, 2 * track.limitX + 2, 0.5f});
}

// The player's rig at the path's start: the follower and the steering on the rig, the camera
// behind it, the card on the sliding pivot.
CardMinigameEvolution* BuildPlayer(const RunnerTrack& track, AuthoredPath& authored,
                                   const Path& path, Transform& root, CardEvolution& round,
                                   RunnerCourse& course) {
    GameObject* rig = Placed("Player", root, At(path, 0));
    auto* follower = rig->AddComponent<PathFollower>();
    // Points at the component on the Track node, which therefore has to exist before the rig is
    // built and live as long as the follower.
    follower->path = &authored;
    follower->endOfPath = EndOfPath::Stop;
    follower->speed = track.speed;
    course.follower = follower;
    auto* steering = rig->AddComponent<PlayerMovement>();
    steering->limitX = track.limitX;
    steering->sidewaySpeed = track.sidewaySpeed;

    // Behind and above the card (the rig's local -x is world up), looking ahead and down.
    GameObject* holder = Node("CameraHolder", rig->transform(), {-3, 0, -6});
    // The 90 degree roll undoes the track frame's tilt, making the holder's right the track's
    // right and its up world up; the 20 degree pitch, applied in that upright frame, then looks
    // down. Swapping the two factors would change the view.
    holder->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90) * Quaternion::Euler(20, 0, 0));
    round.cameraFollow = holder->AddComponent<CameraHolder>();
    GameObject* shake = Node("Shake", holder->transform());
    GameObject* eye = Node("Camera", shake->transform());
    // Camera::main() finds the camera by this tag, and FinishLine::ShowCard widens the view
    // through it.
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();

    GameObject* model = Node("Model", rig->transform());
    GameObject* pivot = Node("Pivot", model->transform());
    steering->playerModel = &model->transform();
    steering->playerModelPivot = &pivot->transform();
    // The holder is the card's direct parent because FinishLine::ShowCard moves
    // cardPlayer->parent() to the finish line. Model and Pivot, which the steering refers to, stay
    // behind on the rig.
    GameObject* cardHolder = Node("CardHolder", pivot->transform());
    GameObject* cardObject = Node("Card", cardHolder->transform());
    CardMinigameEvolution* card = BuildCard(*cardObject, true);
    auto* animator = cardObject->AddComponent<Animator>();
    animator->SetController(CardAnimations());
    auto* collisions = cardObject->AddComponent<PlayerCollisions>();
    collisions->playerAnim = animator;
    collisions->cardEvolution = card;
    collisions->vfxUp = Effect(cardObject->transform(), "VfxUp");
    collisions->vfxDown = Effect(cardObject->transform(), "VfxDown");
    // On the same object as PlayerCollisions and the card, so the hit area follows the card as it
    // slides. It is 0.8 across, narrower than the card's face.
    auto* box = cardObject->AddComponent<BoxCollider>();
    box->size = {4, 0.8f, 0.3f};
    box->SetIsTrigger(true);
    return card;
}

FinishLine* BuildFinish(const RunnerTrack& track, const Path& path, Transform& root,
                        CardEvolution& round, size_t faces) {
    GameObject* go = Placed("FinishLine", root, At(path, track.finish));
    Mesh(*go, "RunnerFinishLine", {0.2f, 2 * track.limitX + 2, 0.5f});
    auto* line = go->AddComponent<FinishLine>();
    // Index 0 is the player's side and index 1 the rival's; FinishLine uses the same indexes to
    // place the animals and play the effects. Local y of -1 and 1 puts them left and right of the
    // centre, 1.5 past the line.
    line->vfxShowUp = {Ref<ParticleSystem>(Effect(go->transform(), "ShowUpPlayer")),
                       Ref<ParticleSystem>(Effect(go->transform(), "ShowUpRival"))};
    line->vfxShowUp[0]->transform().SetLocalPosition({0, -1, 1.5f});
    line->vfxShowUp[1]->transform().SetLocalPosition({0, 1, 1.5f});
    line->vfxConfetis = {Ref<ParticleSystem>(Effect(go->transform(), "ConfettiLeft")),
                         Ref<ParticleSystem>(Effect(go->transform(), "ConfettiRight"))};
    // The animals stand where the finish line's show-up effects are: their holder sits at the
    // world origin, so their local positions are world positions.
    GameObject* animals = Node("Animals", root);
    // One animal per card face, so a face's index also picks its animal in
    // FinishLine::InitAnimals. The modulo repeats kinds when faces outnumber them: with five
    // kinds, index 5 is a bear again.
    for (size_t i = 0; i < faces; ++i) {
        const std::string& kind = Animals()[i % Animals().size()];
        GameObject* animal = Node("Animal_" + kind, animals->transform());
        Mesh(*animal, "RunnerAnimal_" + kind, {1, 1, 1});
        animal->AddComponent<Animator>()->SetController(AnimalAnimations(kind));
        auto* a = animal->AddComponent<_AnimatorAnimal>();
        a->_pointAttack = &Node("PointAttack", animal->transform(), {0, 0, 0.8f})->transform();
        a->_nameSoundAttack = "animal_attack_" + kind;
        line->animatorAnimals.emplace_back(a);
    }
    // The rival's card stands opposite, its face tilted away until it is brought in.
    GameObject* rival = Node("RivalCard", go->transform(), {0, 1, 0.15f});
    CardMinigameEvolution* rivalCard = BuildCard(*rival, false);
    // Child 0 is the face because BuildCard adds it first. ShowCard later tweens this position and
    // rotation back to zero.
    Transform* face = rival->transform().GetChild(0);
    face->SetLocalPosition({0, 0, 0.6f});
    face->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    // FinishLine reaches the rival's card through the round, not through a field of its own.
    round.enemyCardEvolution = rivalCard;
    return line;
}

void BuildScreen(GameObject& root, CardEvolution& round) {
    auto* canvas = CreateUIObject<Canvas>("RunnerCanvas", &root.transform());
    canvas->sortingOrder = 5;
    RectTransform* start = UiPrefabs::Stretched(canvas->transform(), "StartPanel");
    // Alpha is 0, so the area draws nothing visible and serves to take the start press.
    Image* area = UiPrefabs::Backdrop(*start, "Start", {0, 0, 0, 0}, true);
    round.btnStart = area->gameObject().AddComponent<EventTrigger>();
    UiPrefabs::Label(area->transform(), "Hint", "Tap to start, then drag to steer", 56, {0, -300},
                     {1000, 100});
    Image* hand = UiPrefabs::Picture(*start, "HintHand", {-250, -500}, {160, 160}, "hint_hand");
    auto* finger = hand->gameObject().AddComponent<FingerAnimation>();
    finger->destinations = {Ref<RectTransform>(UiPrefabs::Node(*start, "HandLeft", {-250, -500})),
                            Ref<RectTransform>(UiPrefabs::Node(*start, "HandRight", {250, -500}))};

    Image* stats = UiPrefabs::Panel(canvas->transform(), "UIStats", {0, 700}, {900, 200},
                                    {0, 0, 0, 0.5f}, false);
    UiPrefabs::Label(stats->transform(), "Title", "Duel!", 72, {0, 0}, {900, 120});
    // Hidden from the start; the round keeps a reference, since the panel has to be activated
    // before it can be seen.
    stats->gameObject().SetActive(false);
    round.UIStats = &stats->gameObject();
}

GameObject* BuildRound(const RunnerTrack& track, int number) {
    GameObject* root = GameObject::Create("CardEvolution");
    auto* round = root->AddComponent<CardEvolution>();
    auto* course = root->AddComponent<RunnerCourse>();
    course->trackName = track.name;
    course->finishDistance = track.finish;

    // Built once and shared by the course, the rig and the finish, so a distance means the same
    // place for all three.
    const Path path = TrackPath(track);
    GameObject* trackRoot = Node("Track", root->transform());
    auto* authored = trackRoot->AddComponent<AuthoredPath>();
    authored->SetPath(path);
    // The road under the whole path, as wide as the steering reaches and a unit more each side.
    Bounds road(track.path.front(), Vector3::zero());
    // Starts as an empty box on the first point and grows over the rest. Points from (0, 0, 0) to
    // (0, 0, 100) with a limitX of 2 give a size of (6, 0.1, 100) and a centre of (0, 0, 50),
    // which replaces the origin-centred bounds set by Mesh.
    for (const Vector3& p : track.path) road.Encapsulate(p);
    Mesh(*trackRoot, "RunnerTrack" + std::to_string(number),
         road.size() + Vector3{2 * track.limitX + 2, 0.1f, 0})
        ->localBounds.center = road.center;
    BuildCourse(track, path, trackRoot->transform(), *course);

    round->cardEvolution = BuildPlayer(track, *authored, path, root->transform(), *round, *course);
    // Must come before BuildFinish, which makes as many animals as there are icons. File names
    // count from 1 while icon indexes count from 0, so index 0 is "Runner/Face/1".
    for (int i = 0; i < 4; ++i)
        round->spriteCardIcons.emplace_back(
            PictureLibrary::LoadSprite("Runner/Face/" + std::to_string(i + 1)));
    round->finishLine =
        BuildFinish(track, path, root->transform(), *round, round->spriteCardIcons.size());
    // Needs the card from BuildPlayer and the line from BuildFinish, so it comes after both.
    // ShowCard moves the player's card through this reference.
    round->finishLine->cardPlayer = &round->cardEvolution->transform();
    BuildScreen(*root, *round);
    return root;
}

}  // namespace

void RegisterCardEvolutionTemplates() {
    // A local that is gone once this function returns, so each builder below captures its own copy
    // of its track rather than a reference.
    const RunnerTracks tracks = RunnerTracks::Load();
    for (size_t i = 0; i < tracks.tracks.size(); ++i) {
        // The name follows the track's place in the loaded list: the first is "1". Reordering the
        // tracks therefore changes which one a number loads.
        const int number = static_cast<int>(i) + 1;
        Resources::RegisterPrefab(
            CardEvolution::kResourcePathPrefix + std::to_string(number),
            [track = tracks.tracks[i], number] { return BuildRound(track, number); });
    }
    Resources::RegisterPrefab("skybox", [] {
        GameObject* sky = GameObject::Create("skybox");
        Mesh(*sky, "Skybox", {1000, 1000, 1000});
        return sky;
    });
}
