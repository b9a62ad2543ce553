/*
 * Reads the camera rig's JSON into a CameraRigData, with Load fetching the document and Parse
 * checking it. The vectors are taken without a range check, while the field of view and the UI
 * size must lie in a usable range.
 */
#include "shell/CameraRigData.h"

#include "data/AssetJson.h"

CameraRigData CameraRigData::Parse(const nlohmann::json& document, std::string_view file) {
    CameraRigData data;
    data.positionInit = AssetJson::Vector(document, "positionInit", file, "");
    data.rotationInit = AssetJson::Vector(document, "rotationInit", file, "");
    data.fieldOfView = AssetJson::Float(document, "fieldOfView", file, "");
    // Both ends are excluded and NaN fails too: 60 passes, 0 and 180 do not.
    if (!(data.fieldOfView > 0 && data.fieldOfView < 180))
        AssetJson::Fail(file, "fieldOfView", "must lie between 0 and 180 degrees");
    data.pointSpawnCard = AssetJson::Vector(document, "pointSpawnCard", file, "");
    data.pointSpawnCardPack = AssetJson::Vector(document, "pointSpawnCardPack", file, "");
    data.uiOrthographicSize = AssetJson::Float(document, "uiOrthographicSize", file, "");
    if (!(data.uiOrthographicSize > 0))
        AssetJson::Fail(file, "uiOrthographicSize", "must be above 0");
    return data;
}

CameraRigData CameraRigData::Load(std::string_view file) {
    return Parse(AssetJson::Read(file), file);
}
