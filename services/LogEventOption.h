#pragma once

// Which sinks an event goes to.
enum class LogEventOption : int { BOTH = 0, FIREBASE = 1, APPFLYER = 2 };
