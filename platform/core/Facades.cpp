// The static faces of the current engine.
#include <algorithm>
#include <array>

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/LayerMask.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
// Looked up again on every call instead of being cached, so the getters below follow a change of
// the current engine.
const TimeState& T() {
    return Engine::Current().time();
}
}  // namespace

// During a fixed step the step length stands in for the frame time, so the same movement code
// works in both places: with a fixed step of 0.02 and a frame of 0.016, it reads 0.02 inside the
// step and 0.016 outside.
float Time::deltaTime() {
    return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
// Narrowing to float costs precision as the run gets longer: past 131072 seconds neighbouring
// values are 1/64 s apart. Use timeAsDouble for long spans.
float Time::time() {
    return static_cast<float>(T().time);
}
double Time::timeAsDouble() {
    return T().time;
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return T().realtime;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    Engine::Current().SetTimeScale(scale);
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float dt) {
    Engine::Current().SetFixedDeltaTime(dt);
}
int64_t Time::frameCount() {
    return T().frameCount;
}

int Application::targetFrameRate() {
    return Engine::Current().targetFrameRate();
}
void Application::SetTargetFrameRate(int fps) {
    Engine::Current().SetTargetFrameRate(fps);
}
const std::string& Application::version() {
    return Engine::Current().version();
}
std::filesystem::path Application::persistentDataPath() {
    return Engine::Current().config().dataDir;
}
// Lies inside the folder persistentDataPath returns, so whatever clears that folder recursively
// takes this one with it.
std::filesystem::path Application::dataPath() {
    return Engine::Current().config().dataDir / "Data";
}
bool Application::isPaused() {
    return Engine::Current().applicationPaused();
}

int Screen::width() {
    return Engine::Current().screenWidth();
}
int Screen::height() {
    return Engine::Current().screenHeight();
}
// Worked out from the current size, so it yields just these two values: 1080x1920 is Portrait,
// 1920x1080 is LandscapeLeft, and a square counts as Portrait.
ScreenOrientation Screen::orientation() {
    return height() >= width() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}
int Screen::sleepTimeout() {
    return Engine::Current().neverSleep() ? NeverSleep : SystemSetting;
}
// Only a yes/no flag reaches the engine. A value such as 30 is not kept and reads back from
// sleepTimeout as SystemSetting.
void Screen::SetSleepTimeout(int value) {
    Engine::Current().SetNeverSleep(value == NeverSleep);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    Engine::Current().LoadScene(buildIndex, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Engine::Current().LoadSceneAsync(buildIndex, mode);
}
Scene& SceneManager::GetActiveScene() {
    return Engine::Current().activeScene();
}
// One entry of the engine's list is left out of the count, while GetSceneAt indexes the full list:
// with three entries this returns 2.
int SceneManager::sceneCount() {
    return static_cast<int>(Engine::Current().loadedScenes().size()) - 1;
}
// A negative index becomes a huge size_t, so the range check in at rejects it just like one past
// the end.
Scene& SceneManager::GetSceneAt(int index) {
    return *Engine::Current().loadedScenes().at(static_cast<size_t>(index));
}

DateTime Clock::UtcNow() {
    return Engine::Current().UtcNow();
}
// Shifts the UTC ticks by the offset and marks the result Local: with an offset of 120 minutes,
// 22:30 UTC reads as 00:30 on the next day.
DateTime Clock::Now() {
    DateTime utc = Engine::Current().UtcNow();
    return {utc.ticks + Engine::Current().localOffset().ticks, DateTimeKind::Local};
}
// Uses TryCurrent so that it can be asked with no engine running; the offset is then a default
// TimeSpan.
TimeSpan Clock::LocalOffset() {
    Engine* e = Engine::TryCurrent();
    return e ? e->localOffset() : TimeSpan{};
}
void Clock::SetUtcNow(DateTime utc) {
    Engine::Current().SetUtcNow(utc);
}
// The inverse of Now, using the offset in force at the call: at 120 minutes, a local 09:00 is
// stored as 07:00 UTC. The kind of the argument is not looked at.
void Clock::SetNow(DateTime local) {
    Engine::Current().SetUtcNow({local.ticks - LocalOffset().ticks, DateTimeKind::Utc});
}
void Clock::SetLocalOffsetMinutes(int minutes) {
    Engine::Current().SetLocalOffsetMinutes(minutes);
}

// ---------------------------------------------------------------------------- input

Vector3 Input::mousePosition() {
    Vector2 p = Engine::Current().pointer().position;
    return {p.x, p.y, 0};
}
// There is a single pointer, so a button other than 0 gives false before the engine is asked.
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Engine::Current().pointer().down;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && Engine::Current().pointer().held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Engine::Current().pointer().up;
}

bool Input::GetKeyDown(KeyCode key) {
    return Engine::Current().input().KeyDown(key);
}
bool Input::GetKey(KeyCode key) {
    return Engine::Current().input().KeyHeld(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return Engine::Current().input().KeyUp(key);
}
bool Input::anyKeyDown() {
    return Engine::Current().input().AnyKeyDown();
}
bool Input::anyKey() {
    return Engine::Current().input().AnyKeyHeld();
}

void Input::SetPointerPosition(Vector2 screen) {
    Engine::Current().input().SetPointerPosition(screen);
}
void Input::SetPointerDown(bool down) {
    Engine::Current().input().SetPointerDown(down);
}
void Input::PressKey(KeyCode key) {
    Engine::Current().input().PressKey(key);
}
void Input::SetKeyHeld(KeyCode key, bool held) {
    Engine::Current().input().SetKeyHeld(key, held);
}

namespace {
struct KeyName {
    const char* name;
    KeyCode code;
};
// Names must be lower case, because KeyCodeFromName lowers its input before comparing. Where a
// code has two names, the first one listed is what KeyCodeName returns, so "return" must stay
// ahead of "enter".
constexpr KeyName kKeyNames[] = {
    {"space", KeyCode::Space},    {"return", KeyCode::Return},    {"enter", KeyCode::Return},
    {"escape", KeyCode::Escape},  {"esc", KeyCode::Escape},       {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},        {"up", KeyCode::UpArrow},       {"down", KeyCode::DownArrow},
    {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow},
};
}  // namespace

// Single letters and digits are computed, the rest looked up in kKeyNames. "F" is lowered to 'f',
// which is 5 past 'a' and so gives A + 5, KeyCode::F. This needs Alpha0 to Alpha9 and A to Z to
// stay contiguous and in order in the enum. An empty name matches nothing and gives None.
KeyCode KeyCodeFromName(std::string_view name) {
    std::string lower(name);
    // The cast to unsigned char is needed because tolower is undefined for negative char values
    // other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.size() == 1) {
        char c = lower[0];
        if (c >= '0' && c <= '9')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
        if (c >= 'a' && c <= 'z')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    }
    for (auto& k : kKeyNames)
        if (lower == k.name) return k.code;
    return KeyCode::None;
}

// Runs the same arithmetic backwards: KeyCode::C is 2 past A, giving "c". Codes without a table
// entry, such as Mouse0, give "none".
std::string KeyCodeName(KeyCode key) {
    int k = static_cast<int>(key);
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return std::string(1, static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0))));
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return std::string(1, static_cast<char>('a' + (k - static_cast<int>(KeyCode::A))));
    for (auto& n : kKeyNames)
        if (n.code == key) return n.name;
    return "none";
}

// ---------------------------------------------------------------------------- layers

namespace {
// Built on first use and shared by the whole process, so names set later outlive a change of
// engine. An empty string marks a layer without a name.
std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[6] = "Card";
        n[7] = "CardHolder";
        n[8] = "Ground";
        return n;
    }();
    return names;
}
}  // namespace

// Skipping unnamed slots keeps an empty name from matching layer 3. If two layers share a name,
// the lowest index wins.
int LayerMask::NameToLayer(std::string_view name) {
    auto& names = LayerNames();
    for (int i = 0; i < 32; ++i)
        if (!names[static_cast<size_t>(i)].empty() && names[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return LayerNames()[static_cast<size_t>(layer)];
}

// Unknown names add nothing instead of failing: "Water" and "Card" give 16 | 64 = 80, and a list
// with no known name gives 0.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

// An empty name makes the layer unnamed again; a layer outside 0 to 31 is ignored.
void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace platform
