#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/world/Texture.h"

namespace platform {

// Named shader properties: colours, textures with offset and scale, numbers and vectors.
// "_Color" starts white and backs color(); "_MainTex" backs mainTexture(). Reading a
// property never set gives clear, null, zero, offset (0, 0) and scale (1, 1). Textures
// are held by Ref: a texture that is gone reads as null.
class Material : public Object {
public:
    explicit Material(std::string name = "Material", std::string shader = "Standard");
    Material(const Material& other) = default;
    // A material kept by the engine (see WorldAssets).
    static Material* Create(std::string name = "Material");

    std::string name;
    std::string shader;

    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* t) { SetTexture("_MainTex", t); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 v) { SetTextureOffset("_MainTex", v); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 v) { SetTextureScale("_MainTex", v); }

    bool HasProperty(const std::string& property) const;

    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color c) { colors_[property] = c; }
    // Setting null clears the slot (it stays a known property).
    Texture* GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, Texture* texture) {
        textures_[property] = texture;
    }
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureOffset(const std::string& property, Vector2 v) { offsets_[property] = v; }
    Vector2 GetTextureScale(const std::string& property) const;
    void SetTextureScale(const std::string& property, Vector2 v) { scales_[property] = v; }
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    int GetInt(const std::string& property) const;
    void SetInt(const std::string& property, int v) { ints_[property] = v; }
    Vector4 GetVector(const std::string& property) const;
    void SetVector(const std::string& property, Vector4 v) { vectors_[property] = v; }

    std::vector<std::string> GetTexturePropertyNames() const;

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, Ref<Texture>> textures_;
    std::map<std::string, Vector2> offsets_;
    std::map<std::string, Vector2> scales_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::map<std::string, Vector4> vectors_;
};

}  // namespace platform
