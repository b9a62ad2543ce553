/*
 * Gives booleans and the engine's value types a stored form in the preference store. A vector,
 * colour or quaternion is copied into a small private struct whose jsonFields name the saved keys,
 * then goes through the header's Get and Set templates as JSON text; reading runs the same path
 * backwards. For these types the overload without a default passes a fixed one to the overload
 * that takes it. MissingField and ReportUnreadable serve the templates: the first checks the
 * fields GetRecord requires, the second handles text that could not be read.
 */
#include "framework/kit/save/PlayerPrefsUtils.h"

#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace Brask::Save {

namespace {

using platform::JsonField;

// The stored forms of the engine's value types.
struct Vector2Form {
    float x = 0, y = 0;
    // These strings are the keys of the saved text, as in {"x":1.0,"y":2.0}, so changing one would
    // stop values already stored from matching.
    static constexpr auto jsonFields =
        std::tuple{JsonField{"x", &Vector2Form::x}, JsonField{"y", &Vector2Form::y}};
};
struct Vector3Form {
    float x = 0, y = 0, z = 0;
    static constexpr auto jsonFields =
        std::tuple{JsonField{"x", &Vector3Form::x}, JsonField{"y", &Vector3Form::y},
                   JsonField{"z", &Vector3Form::z}};
};
// Also the stored form of quaternions, so a change here alters the saved text of both types.
struct Vector4Form {
    float x = 0, y = 0, z = 0, w = 0;
    static constexpr auto jsonFields =
        std::tuple{JsonField{"x", &Vector4Form::x}, JsonField{"y", &Vector4Form::y},
                   JsonField{"z", &Vector4Form::z}, JsonField{"w", &Vector4Form::w}};
};
// Kept apart from Vector4Form because the keys differ: text saved as a colour has r, g, b, a and
// does not match a vector's x, y, z, w.
struct ColorForm {
    float r = 0, g = 0, b = 0, a = 0;
    static constexpr auto jsonFields =
        std::tuple{JsonField{"r", &ColorForm::r}, JsonField{"g", &ColorForm::g},
                   JsonField{"b", &ColorForm::b}, JsonField{"a", &ColorForm::a}};
};

}  // namespace

// Names are tried in the caller's order and the search stops at the first gap, so one missing
// field is reported at a time. A field that is there but null counts as present; its type is
// judged by the exact read that GetRecord makes next.
std::string PlayerPrefsUtils::MissingField(const nlohmann::json& document,
                                           std::initializer_list<std::string_view> names) {
    if (!document.is_object()) return {};  // the exact read names the kind
    for (std::string_view name : names)
        if (!document.contains(name)) return std::string(name);
    return {};
}

void PlayerPrefsUtils::ReportUnreadable(std::string_view key, std::string_view why,
                                        std::string_view text) {
    // The message quotes at most the first 80 bytes, which keeps a long saved value from filling
    // the log line; substr shortens the count by itself when the text is smaller.
    platform::PlayerPrefs::KeepAside(key, "not a value of the requested type: " + std::string(why) +
                                              "; it starts '" + std::string(text.substr(0, 80)) +
                                              "'");
}

bool PlayerPrefsUtils::GetBool(std::string_view key) {
    // Only a stored 1 is true; an entry holding 2 or -1 reads as false, just like 0.
    return platform::PlayerPrefs::GetInt(key, 0) == 1;
}
bool PlayerPrefsUtils::GetBool(std::string_view key, bool defaultValue) {
    return platform::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void PlayerPrefsUtils::SetBool(std::string_view key, bool value) {
    platform::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

platform::Vector2 PlayerPrefsUtils::GetVector2(std::string_view key) {
    return GetVector2(key, platform::Vector2::zero());
}
platform::Vector2 PlayerPrefsUtils::GetVector2(std::string_view key,
                                               platform::Vector2 defaultValue) {
    // The default travels in the stored form too, because Get takes its type from that argument
    // and falls back to it when the key is absent or the text does not read.
    Vector2Form f = Get(key, Vector2Form{defaultValue.x, defaultValue.y});
    return {f.x, f.y};
}
void PlayerPrefsUtils::SetVector2(std::string_view key, platform::Vector2 value) {
    Set(key, Vector2Form{value.x, value.y});
}

platform::Vector3 PlayerPrefsUtils::GetVector3(std::string_view key) {
    return GetVector3(key, platform::Vector3::zero());
}
platform::Vector3 PlayerPrefsUtils::GetVector3(std::string_view key,
                                               platform::Vector3 defaultValue) {
    Vector3Form f = Get(key, Vector3Form{defaultValue.x, defaultValue.y, defaultValue.z});
    return {f.x, f.y, f.z};
}
void PlayerPrefsUtils::SetVector3(std::string_view key, platform::Vector3 value) {
    Set(key, Vector3Form{value.x, value.y, value.z});
}

platform::Vector4 PlayerPrefsUtils::GetVector4(std::string_view key) {
    return GetVector4(key, platform::Vector4::zero());
}
platform::Vector4 PlayerPrefsUtils::GetVector4(std::string_view key,
                                               platform::Vector4 defaultValue) {
    Vector4Form f =
        Get(key, Vector4Form{defaultValue.x, defaultValue.y, defaultValue.z, defaultValue.w});
    return {f.x, f.y, f.z, f.w};
}
void PlayerPrefsUtils::SetVector4(std::string_view key, platform::Vector4 value) {
    Set(key, Vector4Form{value.x, value.y, value.z, value.w});
}

platform::Color PlayerPrefsUtils::GetColor(std::string_view key) {
    return GetColor(key, platform::Color::clear());
}
platform::Color PlayerPrefsUtils::GetColor(std::string_view key, platform::Color defaultValue) {
    ColorForm f =
        Get(key, ColorForm{defaultValue.r, defaultValue.g, defaultValue.b, defaultValue.a});
    return {f.r, f.g, f.b, f.a};
}
void PlayerPrefsUtils::SetColor(std::string_view key, platform::Color value) {
    Set(key, ColorForm{value.r, value.g, value.b, value.a});
}

platform::Quaternion PlayerPrefsUtils::GetQuaternion(std::string_view key) {
    // The fallback is the identity, not four zeros, because a zero quaternion is not a rotation.
    return GetQuaternion(key, platform::Quaternion::identity());
}
platform::Quaternion PlayerPrefsUtils::GetQuaternion(std::string_view key,
                                                     platform::Quaternion defaultValue) {
    // The four components are copied as stored, with no normalising on the way in or out.
    Vector4Form f =
        Get(key, Vector4Form{defaultValue.x, defaultValue.y, defaultValue.z, defaultValue.w});
    return {f.x, f.y, f.z, f.w};
}
void PlayerPrefsUtils::SetQuaternion(std::string_view key, platform::Quaternion value) {
    Set(key, Vector4Form{value.x, value.y, value.z, value.w});
}

}  // namespace Brask::Save
