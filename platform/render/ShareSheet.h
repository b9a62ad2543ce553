#pragma once

#include <string>
#include <vector>

namespace platform {

// The device's share sheet. Nothing leaves the machine: each request is recorded.
struct ShareRequest {
    std::string action;  // "android.intent.action.SEND"
    std::string stream;  // the address of the shared file
    std::string type;    // its media type
};

class ShareSheet {
public:
    static void Share(ShareRequest request);
    static const std::vector<ShareRequest>& requests();
};

}  // namespace platform
