/*
 * Runs a background thread that takes one connection at a time, reads up to the blank line ending
 * the HTTP headers, stores the text and sends the reply given at construction. Binding and
 * listening come before the thread starts, so a client can connect once the constructor returns
 * with a nonzero port. The stored requests are shared with the test under a mutex, and an atomic
 * flag ends the thread.
 */
#pragma once

// A one-request-at-a-time HTTP server on 127.0.0.1 for tests: it notes each request and
// answers with a fixed reply (or never answers), on a port the system picks.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LocalHttpServer {
public:
    // The bytes sent back for each request; empty: hold the connection open and send nothing.
    explicit LocalHttpServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            ::listen(fd_, 4) == 0) {
            // Port 0 let the system choose, so the real number is read back here; port_ stays 0 if
            // bind or listen fails.
            socklen_t len = sizeof addr;
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
            port_ = ntohs(addr.sin_port);
        }
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // Set before the join, as Serve's polls wait at most 20 ms before the flag is looked at
        // again. The socket is closed after the join, when the thread no longer uses it.
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    static std::string Ok(const std::string& body, int status = 200,
                          const std::string& reason = "OK") {
        // Content-Length counts the body's bytes, so "{}" gives 2.
        return "HTTP/1.1 " + std::to_string(status) + " " + reason +
               "\r\nContent-Type: application/json\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[4096];
            // Headers may come in several reads, so the pieces are gathered; body bytes are kept
            // only if they came with those reads.
            while (!stop_ && request.find("\r\n\r\n") == std::string::npos) {
                pollfd c{client, POLLIN, 0};
                if (::poll(&c, 1, 20) <= 0) continue;
                ssize_t n = ::read(client, buffer, sizeof buffer);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            {
                // Stored before the reply goes out, so a client that has its answer finds its
                // request in requests().
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            if (reply_.empty()) {
                while (!stop_) ::usleep(10000);  // never answers
            } else if (::write(client, reply_.data(), reply_.size()) < 0) {
                // the client went away
            }
            ::close(client);
        }
    }

    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace testsupport
