/*
 * Reads a line from a terminal in raw mode, turning its bytes into keys and drawing the line again
 * after each one. ReadLine gathers bytes in pending_, DecodeKey takes one key at a time off the
 * front, and EditBuffer or History applies it. Bytes that do not yet make a whole key wait in
 * pending_ for more. pending_ and the history outlive a call, so what was typed past Enter begins
 * the next line.
 */
#include "app/LineEditor.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tallyfold {

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx, so the top two bits tell. In "é" (C3 A9) only
// A9 passes.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
// Bytes in a UTF-8 sequence that starts with c (1 for anything unexpected).
size_t SequenceLength(unsigned char c) {
    // 0xE2 gives 3 and 0xC3 gives 2, while a stray continuation byte or 0xF8 and above gives 1, so
    // the decoder can step past it.
    if (c >= 0xF0 && c < 0xF8) return 4;
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0) return 2;
    return 1;
}
}  // namespace

// Counts the bytes that begin a character. Redraw uses the result to move the terminal's cursor
// back, where a byte count would go too far.
int EditBuffer::CharsAfterCursor() const {
    int n = 0;
    for (size_t i = cursor_; i < text_.size(); ++i)
        if (!IsContinuation(text_[i])) ++n;
    return n;
}

void EditBuffer::Set(std::string text) {
    text_ = std::move(text);
    cursor_ = text_.size();
}

// The text must be whole characters, or the cursor would end up inside one.
void EditBuffer::Insert(std::string_view s) {
    text_.insert(cursor_, s);
    cursor_ += s.size();
}

void EditBuffer::Left() {
    if (cursor_ == 0) return;
    // Steps back one byte, then over continuation bytes to the lead byte: in "aé" the cursor goes
    // from 3 by way of 2 to 1.
    --cursor_;
    while (cursor_ > 0 && IsContinuation(text_[cursor_])) --cursor_;
}

void EditBuffer::Right() {
    if (cursor_ >= text_.size()) return;
    ++cursor_;
    while (cursor_ < text_.size() && IsContinuation(text_[cursor_])) ++cursor_;
}

void EditBuffer::Backspace() {
    if (cursor_ == 0) return;
    // Left finds where the character starts, so all its bytes between there and the old cursor go
    // together.
    size_t end = cursor_;
    Left();
    text_.erase(cursor_, end - cursor_);
}

void EditBuffer::Delete() {
    if (cursor_ >= text_.size()) return;
    size_t start = cursor_;
    Right();
    text_.erase(start, cursor_ - start);
    // Right was used only to find the character's end. The text after it has moved down to
    // `start`, so the cursor belongs there.
    cursor_ = start;
}

void History::Add(const std::string& line) {
    if (line.find_first_not_of(" \t") == std::string::npos) return;
    // Only a repeat of the newest line is dropped: a, b, a stays as three entries.
    if (!entries_.empty() && entries_.back() == line) return;
    entries_.push_back(line);
}

void History::Begin(const std::string& draft) {
    draft_ = draft;
    // The position one past the newest entry stands for the draft.
    pos_ = entries_.size();
}

bool History::Older(std::string& out) {
    if (pos_ == 0) return false;
    // With entries a, b browsing starts at position 2: the first call gives b, the second a, and
    // the third returns false and stays at 0.
    out = entries_[--pos_];
    return true;
}

bool History::Newer(std::string& out) {
    if (pos_ >= entries_.size()) return false;
    ++pos_;
    out = pos_ == entries_.size() ? draft_ : entries_[pos_];
    return true;
}

// A result above 0 with EditKey::None means the bytes are used up and ignored. A result of 0 asks
// for more bytes, and the caller must then keep what it has.
size_t DecodeKey(std::string_view b, EditKey& key, std::string& text) {
    key = EditKey::None;
    text.clear();
    if (b.empty()) return 0;
    unsigned char c = static_cast<unsigned char>(b[0]);
    switch (c) {
        case '\r':
        case '\n':
            key = EditKey::Enter;
            return 1;
        // Terminals differ in which of these two bytes the Backspace key sends.
        case 0x7F:
        case 0x08:
            key = EditKey::Backspace;
            return 1;
        case 0x01:
            key = EditKey::Home;
            return 1;
        case 0x05:
            key = EditKey::End;
            return 1;
        case 0x02:
            key = EditKey::Left;
            return 1;
        case 0x06:
            key = EditKey::Right;
            return 1;
        case 0x0B:
            key = EditKey::KillToEnd;
            return 1;
        case 0x15:
            key = EditKey::KillLine;
            return 1;
        case 0x03:
            key = EditKey::Interrupt;
            return 1;
        case 0x04:
            key = EditKey::EndOfInput;
            return 1;
        case 0x10:
            key = EditKey::Up;
            return 1;
        case 0x0E:
            key = EditKey::Down;
            return 1;
        default:
            break;
    }
    if (c == 0x1B) {
        // An escape byte may begin an arrow key, so it waits for the next byte. Escape pressed
        // alone is therefore dropped only when another key follows.
        if (b.size() < 2) return 0;
        if (b[1] != '[' && b[1] != 'O') return 1;  // a lone escape: ignored
        // CSI or SS3: parameters, then a final byte in '@'..'~'.
        size_t i = 2;
        while (i < b.size() && (b[i] < 0x40 || b[i] > 0x7E)) ++i;
        if (i >= b.size()) return 0;
        // For ESC [ 3 ~ the final byte is at index 3, the parameters are "3", and 4 bytes are
        // used. Parameters count only with '~', so ESC [ 1;5C is a plain Right.
        std::string_view params = b.substr(2, i - 2);
        switch (b[i]) {
            case 'A':
                key = EditKey::Up;
                break;
            case 'B':
                key = EditKey::Down;
                break;
            case 'C':
                key = EditKey::Right;
                break;
            case 'D':
                key = EditKey::Left;
                break;
            case 'H':
                key = EditKey::Home;
                break;
            case 'F':
                key = EditKey::End;
                break;
            case '~':
                if (params == "3") key = EditKey::Delete;
                if (params == "1" || params == "7") key = EditKey::Home;
                if (params == "4" || params == "8") key = EditKey::End;
                break;
            default:
                break;
        }
        // Unknown sequences are used up whole too, so their tails are not typed as text.
        return i + 1;
    }
    if (c < 0x20) return 1;  // other control characters are ignored
    size_t n = SequenceLength(c);
    // A character may be split between two reads, so an incomplete one waits for the rest.
    if (b.size() < n) return 0;
    for (size_t i = 1; i < n; ++i)
        if (!IsContinuation(b[i])) return 1;  // broken sequence: drop the lead byte
    key = EditKey::Text;
    text = std::string(b.substr(0, n));
    return n;
}

LineEditor::LineEditor(int inFd, int outFd) : in_(inFd), out_(outFd) {}

// Loops because write may take only part of the text. An interrupted call is tried again, and
// after another error the rest is dropped.
void LineEditor::Write(std::string_view s) {
    while (!s.empty()) {
        ssize_t n = ::write(out_, s.data(), s.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        s.remove_prefix(static_cast<size_t>(n));
    }
}

void LineEditor::Redraw(const std::string& prompt, const EditBuffer& buf) {
    // The erase comes after the text and clears what a longer earlier line left on the row.
    std::string s = "\r" + prompt + buf.text() + "\x1b[K";
    int back = buf.CharsAfterCursor();
    // Left out at 0, because terminals take a count of 0 as 1 and the cursor would move one place
    // too far.
    if (back > 0) s += "\x1b[" + std::to_string(back) + "D";
    Write(s);
}

std::string LineEditor::Prompt(const std::string& prompt) const {
    if (status_.empty()) return prompt;
    winsize size{};
    // The width is taken as 80 when the terminal does not tell it. With a prompt of 2 bytes that
    // leaves 48 characters for the status, and a narrow terminal still gets 10.
    const int columns = ::ioctl(out_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 80;
    // Room is left for the prompt and a short command.
    const int room = std::max(10, columns - static_cast<int>(prompt.size()) - 30);
    std::string shown;
    int characters = 0;
    for (size_t i = 0; i < status_.size(); ++i) {
        // Only bytes that begin a character are counted, so the cut falls between characters.
        if (!IsContinuation(status_[i]) && ++characters > room) {
            shown += "...";
            break;
        }
        shown += status_[i];
    }
    return "[" + shown + "] " + prompt;
}

bool LineEditor::ReadPlain(std::string& line) {
    line.clear();
    char c;
    while (true) {
        ssize_t n = ::read(in_, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        // A last line without a line end is still handed over, and the next call then returns
        // false.
        if (n <= 0) return !line.empty();
        if (c == '\n') return true;
        line += c;
    }
}

bool LineEditor::ReadLine(const std::string& prompt, std::string& line, const Idle& idle,
                          double interval) {
    termios saved;
    if (::tcgetattr(in_, &saved) != 0) {
        Write(prompt);
        return ReadPlain(line);
    }
    termios raw = saved;
    // With ICRNL off, Enter arrives as a carriage return, which DecodeKey accepts. With ISIG off
    // below, Ctrl-C arrives as byte 0x03 instead of raising a signal.
    raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // Keys typed ahead while a command ran are kept.
    ::tcsetattr(in_, TCSADRAIN, &raw);
    // Puts the old terminal settings back on every way out, including an exception thrown by
    // `idle`.
    struct Restore {
        int fd;
        termios t;
        ~Restore() { ::tcsetattr(fd, TCSADRAIN, &t); }
    } restore{in_, saved};

    EditBuffer buf;
    bool browsing = false;
    std::string shownPrompt = Prompt(prompt);
    Redraw(shownPrompt, buf);
    while (true) {
        EditKey key;
        std::string text;
        // Keys already in pending_ are handled before more input is read, so several keys from one
        // read are applied one by one.
        size_t used = DecodeKey(pending_, key, text);
        if (used == 0) {
            if (idle) {
                pollfd wait{in_, POLLIN, 0};
                // At least 1 ms: a wait of 0 would spin, and a negative one would block without
                // end. The default interval gives 16 ms.
                const int ms = std::max(1, static_cast<int>(interval * 1000));
                const int ready = ::poll(&wait, 1, ms);
                if (ready < 0 && errno != EINTR) return false;
                // A timeout and an interrupted wait both count as idle time.
                if (ready <= 0) {
                    std::string text = idle();
                    std::string now = Prompt(prompt);
                    if (!text.empty()) {
                        // Clears the prompt's row first. The text should end with a line end,
                        // since Redraw starts again at the beginning of the row.
                        Write("\r\x1b[K");
                        Write(text);
                    }
                    // Drawn only when something changed, not on every idle tick.
                    if (!text.empty() || now != shownPrompt) {
                        shownPrompt = std::move(now);
                        Redraw(shownPrompt, buf);
                    }
                    continue;
                }
            }
            char chunk[64];
            ssize_t n = ::read(in_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            // At the end of the input or on a read error, a line typed so far is still returned as
            // a line.
            if (n <= 0) {
                Write("\r\n");
                line = buf.text();
                return !line.empty();
            }
            pending_.append(chunk, static_cast<size_t>(n));
            continue;
        }
        pending_.erase(0, used);
        std::string entry;
        // Any other key ends browsing, so the next Up takes the line as it then stands for its
        // draft.
        if (key != EditKey::Up && key != EditKey::Down) browsing = false;
        switch (key) {
            case EditKey::Text:
                buf.Insert(text);
                break;
            case EditKey::Enter:
                Write("\r\n");
                line = buf.text();
                history_.Add(line);
                return true;
            case EditKey::Backspace:
                buf.Backspace();
                break;
            case EditKey::Delete:
                buf.Delete();
                break;
            case EditKey::Left:
                buf.Left();
                break;
            case EditKey::Right:
                buf.Right();
                break;
            case EditKey::Home:
                buf.Home();
                break;
            case EditKey::End:
                buf.End();
                break;
            case EditKey::KillToEnd:
                buf.KillToEnd();
                break;
            case EditKey::KillLine:
                buf.Clear();
                break;
            case EditKey::Up:
                // Only the first Up saves the draft. Saving on each one would replace it with a
                // history entry.
                if (!browsing) history_.Begin(buf.text());
                browsing = true;
                if (history_.Older(entry)) buf.Set(entry);
                break;
            case EditKey::Down:
                // Without an Up before it there is no current draft to return to, so Down does
                // nothing.
                if (browsing && history_.Newer(entry)) buf.Set(entry);
                break;
            case EditKey::Interrupt:
                // Reading goes on with an empty line under a new prompt, and the caller is not
                // told.
                Write("^C\r\n");
                buf.Clear();
                break;
            case EditKey::EndOfInput:
                if (buf.text().empty()) {
                    Write("\r\n");
                    line.clear();
                    return false;
                }
                buf.Delete();
                break;
            case EditKey::None:
                break;
        }
        Redraw(shownPrompt, buf);
    }
}

}  // namespace tallyfold
