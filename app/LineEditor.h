#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyfold {

// The line being typed: UTF-8 text and a cursor (a byte offset on a character boundary).
class EditBuffer {
public:
    const std::string& text() const { return text_; }
    size_t cursor() const { return cursor_; }
    // Characters (code points) after the cursor.
    int CharsAfterCursor() const;
    void Set(std::string text);
    void Insert(std::string_view s);
    void Backspace();
    void Delete();
    void Left();
    void Right();
    void Home() { cursor_ = 0; }
    void End() { cursor_ = text_.size(); }
    void KillToEnd() { text_.erase(cursor_); }
    void Clear() { Set(""); }

private:
    std::string text_;
    size_t cursor_ = 0;
};

// Earlier lines, browsed with up and down.
class History {
public:
    void Add(const std::string& line);  // skips blanks and a repeat of the last line
    // Starts browsing from the newest entry with the line being typed as the draft.
    void Begin(const std::string& draft);
    // The older or newer entry (the draft past the newest); false when there is none.
    bool Older(std::string& out);
    bool Newer(std::string& out);
    const std::vector<std::string>& entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
    size_t pos_ = 0;
    std::string draft_;
};

// Keys the editor understands, decoded from the terminal's bytes.
enum class EditKey {
    None,
    Text,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    KillToEnd,
    KillLine,
    Interrupt,
    EndOfInput,
};

// Decodes one key from the front of `bytes`; returns the number of bytes used (0 when
// more bytes are needed). Text carries the characters typed.
size_t DecodeKey(std::string_view bytes, EditKey& key, std::string& text);

// Reads lines from a terminal with a prompt and editing: left and right, Home and End,
// Backspace and Delete, Ctrl-A/E/K/U, history with up and down; Ctrl-C drops the line,
// Ctrl-D on an empty line ends the input. The terminal is in raw mode only while a line
// is read. When the input is not a terminal, lines are read plainly.
class LineEditor {
public:
    // Runs while the terminal waits for a key, about every `interval` seconds; text it returns
    // is shown above the prompt, and the line being typed is drawn again below it.
    using Idle = std::function<std::string()>;

    LineEditor(int inFd, int outFd);
    // False at the end of the input.
    bool ReadLine(const std::string& prompt, std::string& line, const Idle& idle = {},
                  double interval = 1.0 / 60.0);
    History& history() { return history_; }
    // A status shown in brackets before the prompt (cut to fit the terminal); it may be set
    // from `idle`, and is drawn again when it changes.
    void SetStatus(std::string status) { status_ = std::move(status); }

private:
    std::string Prompt(const std::string& prompt) const;
    bool ReadPlain(std::string& line);
    void Redraw(const std::string& prompt, const EditBuffer& buf);
    void Write(std::string_view s);

    int in_, out_;
    History history_;
    std::string pending_;
    std::string status_;
};

}  // namespace tallyfold
