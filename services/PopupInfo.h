#pragma once

#include <functional>
#include <string>

// The texts of a pop-up. The callbacks are kept but nothing sets or runs them.
struct PopupInfo {
    std::string title;
    std::string message;
    std::string okText = "OK";
    std::string cancelText;
    std::function<void()> onClose;
    std::function<void()> onOk;
    std::function<void()> onCancel;
};
