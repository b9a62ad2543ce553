#include "framework/kit/save/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "framework/kit/save/PathFile.h"
#include "platform/core/Application.h"

namespace Brask::Save {

namespace {

std::string Errno(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string FileUtils::getPath(std::string_view fileName, bool isSaveToDocument) {
    return PathFile::Path(std::string(fileName) + ".txt", isSaveToDocument);
}

std::filesystem::path FileUtils::OnDisk(std::string_view path) {
    std::filesystem::path p(path);
    if (p.is_relative()) return platform::Application::persistentDataPath() / p;
    return p;
}

bool FileUtils::ExistsFile(std::string_view fileName, bool isSaveToDocument) {
    std::error_code ec;
    return std::filesystem::exists(OnDisk(getPath(fileName, isSaveToDocument)), ec);
}

bool FileUtils::WriteBytes(std::string_view path, std::string_view bytes, std::string& error) {
    std::filesystem::path target = OnDisk(path);
    std::error_code ec;
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), ec);
        if (ec) {
            error = "create folder: " + ec.message();
            return false;
        }
    }
    std::filesystem::path temp = target;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Errno("open");
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok) error = Errno("write");
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = Errno("sync");
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Errno("close");
    }
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = Errno("rename");
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    int dir = ::open(target.has_parent_path() ? target.parent_path().c_str() : ".",
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::string> FileUtils::ReadBytes(std::string_view path, std::string& error) {
    std::ifstream in(OnDisk(path), std::ios::binary);
    if (!in) {
        error = "cannot open " + std::string(path);
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + std::string(path);
        return std::nullopt;
    }
    return out.str();
}

bool FileUtils::WriteToFile(std::string_view fileName, std::string_view json,
                            bool isSaveToDocument) {
    std::string path = getPath(fileName, isSaveToDocument);
    CustomDebug::Log("Path Save: " + path);
    std::string error;
    if (!WriteBytes(path, json, error)) {
        CustomDebug::LogError("[Write File Exception]: " + std::string(fileName) + " " + error);
        return false;
    }
    return true;
}

std::optional<std::string> FileUtils::ReadFromFile(std::string_view fileName,
                                                   bool isSaveToDocument) {
    std::string path = getPath(fileName, isSaveToDocument);
    std::error_code ec;
    if (!std::filesystem::exists(OnDisk(path), ec)) {
        CustomDebug::LogError("File Not Found !");
        return std::nullopt;
    }
    std::string error;
    auto text = ReadBytes(path, error);
    if (!text)
        CustomDebug::LogError("[Read File Exception]: " + std::string(fileName) + " " + error);
    return text;
}

void FileUtils::DeleteFile(std::string_view fileName, bool isSaveToDocument) {
    std::string path = getPath(fileName, isSaveToDocument);
    std::error_code ec;
    if (std::filesystem::exists(OnDisk(path), ec)) {
        CustomDebug::Log("[Delete File Susscess]: " + std::string(fileName));
        if (!std::filesystem::remove(OnDisk(path), ec) || ec)
            CustomDebug::LogError("[Delete File Exception]: " + std::string(fileName) + " " +
                                  ec.message());
    } else if (ec) {
        CustomDebug::LogError("[Delete File Exception]: " + std::string(fileName) + " " +
                              ec.message());
    } else {
        CustomDebug::LogError("[Delete File Error]: " + std::string(fileName) + " NOT found");
    }
}

std::string FileUtils::EncodeBinary(std::string_view payload) {
    std::string out = "TFB1";
    uint64_t n = payload.size();
    for (int i = 0; i < 8; ++i) out += static_cast<char>((n >> (8 * i)) & 0xff);
    out += payload;
    return out;
}

std::optional<std::string> FileUtils::DecodeBinary(std::string_view bytes, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "TFB1") {
        error = "not a record file";
        return std::nullopt;
    }
    uint64_t n = 0;
    for (int i = 0; i < 8; ++i)
        n |= static_cast<uint64_t>(
                 static_cast<unsigned char>(bytes[4 + static_cast<std::size_t>(i)]))
             << (8 * i);
    if (n > bytes.size() - 12) {
        error = "record file cut short";
        return std::nullopt;
    }
    return std::string(bytes.substr(12, n));
}

}  // namespace Brask::Save
