#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = 0;  // 0: none
};

// One request running on a worker thread. The main thread polls isDone each frame; releasing
// the last handle before it completes cancels it: the worker is woken and stopped at once.
class HttpOperation {
public:
    explicit HttpOperation(HttpRequest request);
    ~HttpOperation();
    HttpOperation(const HttpOperation&) = delete;
    HttpOperation& operator=(const HttpOperation&) = delete;

    const HttpRequest& request() const { return request_; }
    bool isDone() const { return done_.load(); }
    // After isDone: the status code (0 when no answer came), the body, and the error text
    // (empty on success; an answer with a status of 400 or more is an error too).
    long status() const;
    std::string body() const;
    std::string error() const;

private:
    void Run();
    // Runs the prepared transfer (a CURL easy handle) in a multi handle that the release can
    // wake; returns its CURLcode.
    int Perform(void* easy);

    HttpRequest request_;
    std::atomic<bool> done_{false};
    std::atomic<bool> abort_{false};
    mutable std::mutex mutex_;
    long status_ = 0;
    std::string body_;
    std::string error_;
    void* multi_ = nullptr;  // the worker's CURLM while it waits; guarded by mutex_
    std::thread worker_;
};

class HttpClient {
public:
    static std::shared_ptr<HttpOperation> Send(HttpRequest request);
};

}  // namespace platform
