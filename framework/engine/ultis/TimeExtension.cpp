/*
 * Turns Unix seconds into local date-times and asks a web service for the current time. The
 * request runs as a routine that waits frame by frame and hands the reply body to the callback
 * unparsed, so reading a time out of it is the caller's job.
 */
#include "framework/engine/ultis/TimeExtension.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace WispEngine::Ultis {

TimeExtension::Settings& TimeExtension::settings() {
    return platform::Engine::Current().Extension<Settings>();
}

platform::DateTime TimeExtension::UnixTimeStampToDateTime(double unixTimeStamp) {
    platform::DateTime utc =
        platform::DateTime::FromParts(1970, 1, 1, 0, 0, 0, 0, platform::DateTimeKind::Utc)
            .AddSeconds(unixTimeStamp);
    platform::DateTime local = utc.Add(platform::Clock::LocalOffset());
    // The kind is set by hand so that the shifted value is labelled as local time, not UTC.
    local.kind = platform::DateTimeKind::Local;
    return local;
}

platform::Routine TimeExtension::GetNetTime(std::function<void(std::string, std::string)> pResult) {
    platform::HttpRequest request;
    request.url = settings().timeServiceEndpoint + kTimePath;
    request.method = "GET";
    request.headers = {{"Content-Type", "applicatopn/json"}};
    request.timeoutSeconds = kTimeoutSeconds;
    platform::Debug::Log(request.url);
    std::shared_ptr<platform::HttpOperation> operation = platform::HttpClient::Send(request);
    while (!operation->isDone()) co_await platform::NextFrame{};
    std::string error = operation->error();
    std::string body = error.empty() ? operation->body() : std::string();
    // Body and error were taken out above, so the operation can be released before the callback
    // runs.
    operation.reset();
    if (pResult) pResult(std::move(body), std::move(error));
}

}  // namespace WispEngine::Ultis
