/*
 * Appends each shared request to a list kept as an extension of the current engine, so the record
 * belongs to that engine.
 */
#include "platform/render/ShareSheet.h"

#include "platform/core/Engine.h"

namespace platform {

namespace {
struct Requests {
    std::vector<ShareRequest> list;
};
}  // namespace

void ShareSheet::Share(ShareRequest request) {
    Engine::Current().Extension<Requests>().list.push_back(std::move(request));
}

const std::vector<ShareRequest>& ShareSheet::requests() {
    return Engine::Current().Extension<Requests>().list;
}

}  // namespace platform
