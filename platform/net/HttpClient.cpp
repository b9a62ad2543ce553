/*
 * Runs each HTTP request on its own thread through libcurl. Constructing an operation starts the
 * worker, which sets up the transfer, drives it in Perform and stores the status, body and error
 * under mutex_ before raising done_. Destruction sets abort_, wakes the worker and waits for it,
 * so the thread never outlives the object it uses.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

namespace platform {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

void EnsureCurl() {
    // A function-local static is initialised once even when several threads arrive together, and
    // its destructor cleans up at program exit.
    static CurlGlobal global;
}

// libcurl may call this many times per response. Returning any other count than it delivered would
// fail the transfer.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// A nonzero return makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

HttpOperation::HttpOperation(HttpRequest request) : request_(std::move(request)) {
    EnsureCurl();
    // Started in the constructor body, after all members are initialised, because Run uses them at
    // once.
    worker_ = std::thread([this] { Run(); });
}

HttpOperation::~HttpOperation() {
    // Set before the wake-up, so the worker finds it true when its poll returns.
    abort_ = true;
    {
        // The worker waits in curl_multi_poll; the wake-up ends its wait at once.
        std::lock_guard lock(mutex_);
        if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
    if (worker_.joinable()) worker_.join();
}

long HttpOperation::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}
std::string HttpOperation::body() const {
    std::lock_guard lock(mutex_);
    return body_;
}
std::string HttpOperation::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

int HttpOperation::Perform(void* easy) {
    CURL* curl = static_cast<CURL*>(easy);
    CURLM* multi = curl_multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    {
        std::lock_guard lock(mutex_);
        multi_ = multi;
    }
    // Stands as the result if the loop ends before the transfer reports completion.
    CURLcode code = CURLE_ABORTED_BY_CALLBACK;
    curl_multi_add_handle(multi, curl);
    for (int running = 1; running && !abort_;) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        // Waits for socket activity or a wake-up, for at most 1000 ms, instead of spinning.
        if (running && !abort_) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
            code = message->data.result;
    {
        std::lock_guard lock(mutex_);
        // Cleared under the lock before the handle is freed, so the destructor cannot wake a dead
        // handle.
        multi_ = nullptr;
    }
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return static_cast<int>(code);
}

void HttpOperation::Run() {
    std::string body, error;
    long status = 0;
    CURL* curl = curl_easy_init();
    if (!curl) {
        error = "cannot start a request";
    } else {
        char message[CURL_ERROR_SIZE] = {};
        curl_slist* headers = nullptr;
        // libcurl copies each string, so the temporary is fine, but the list itself must last
        // until the transfer ends.
        for (const auto& [name, value] : request_.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        curl_easy_setopt(curl, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort_);
        // Only web addresses; no other protocol, no redirect to one.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Without this option libcurl sets no overall time limit; 2 seconds become 2000 ms.
        if (request_.timeoutSeconds > 0)
            curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                             static_cast<long>(request_.timeoutSeconds * 1000));
        const auto code = static_cast<CURLcode>(Perform(curl));
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        if (code != CURLE_OK) {
            // Prefers the detailed text in the error buffer, which can be empty, over the generic
            // one for the code.
            error = message[0] ? message : curl_easy_strerror(code);
            if (code == CURLE_OPERATION_TIMEDOUT) error = "Request timeout";
        } else if (status >= 400) {
            // The transfer itself succeeded, so the body is still kept beside this error.
            error = "HTTP/1.1 " + std::to_string(status);
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
    }
    {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
        error_ = std::move(error);
    }
    // Raised after the results are stored, so a caller that waits for it reads final values.
    done_ = true;
}

std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request) {
    // Dropping the last pointer aborts a running request and blocks until its thread ends.
    return std::make_shared<HttpOperation>(std::move(request));
}

}  // namespace platform
