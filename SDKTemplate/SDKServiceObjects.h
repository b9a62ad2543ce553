#pragma once

class QORAdsManager;
class QORFirebaseManager;
class QORManager;
class GameGlobalManager;

// The game's service objects as the splash scene makes them: the analytics manager and the
// facade, the ads manager and the service manager, and the start of the services in their
// fixed order.
class SDKServiceObjects {
public:
    // The hooks that run once per launch before the first scene: the ads configuration is
    // loaded, then (from the second launch of an install on) an app-open ad is requested.
    static void RunStartupHooks();

    struct Objects {
        QORFirebaseManager* firebase = nullptr;
        GameGlobalManager* facade = nullptr;
        QORAdsManager* ads = nullptr;
        QORManager* manager = nullptr;
    };
    // On objects of the current scene; they survive scene loads.
    static Objects CreateServiceObjects();
};
