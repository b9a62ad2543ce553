/*
 * Appends lines to a file that is opened at the first write and moved aside when the next line
 * would pass the limit. Write holds the lock through opening, moving and writing, so fd_ and size_
 * stay in step and lines from different threads do not mix.
 */
#include "app/LogFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/storage/FileWrite.h"

namespace tallyfold {

LogFile::LogFile(std::filesystem::path path, size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

LogFile::~LogFile() {
    if (fd_ >= 0) ::close(fd_);
}

// The caller must hold mutex_. The size starts from what the file already holds, so earlier runs
// count towards the limit.
void LogFile::Open() {
    fd_ = platform::OpenForAppend(path_);
    struct stat st {};
    size_ = fd_ >= 0 && ::fstat(fd_, &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
}

void LogFile::Write(std::string_view line) {
    std::string text(line);
    text += '\n';
    std::lock_guard lock(mutex_);
    if (fd_ < 0) Open();
    // With a limit of 100, 90 bytes held and 20 to add, the file is moved. An empty file is not,
    // so a line longer than the limit is still written whole.
    if (fd_ >= 0 && size_ > 0 && size_ + text.size() > maxBytes_) {
        ::close(fd_);
        fd_ = -1;
        std::filesystem::path older = path_;
        older += ".1";
        std::rename(path_.c_str(), older.c_str());
        Open();
    }
    std::string_view rest = text;
    while (fd_ >= 0 && !rest.empty()) {
        ssize_t n = ::write(fd_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        rest.remove_prefix(static_cast<size_t>(n));
        size_ += static_cast<size_t>(n);
    }
}

}  // namespace tallyfold
