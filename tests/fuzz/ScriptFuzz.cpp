// Script lines and command-line options: the input's lines as script commands, and the same
// lines as the program's arguments.

#include <sstream>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "app/Command.h"
#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tallyfold;
    std::istringstream script{std::string(reinterpret_cast<const char*>(data), size)};
    std::string line;
    for (LineRead read; (read = ReadScriptLine(script, line)) != LineRead::End;) {
        const ParsedLine parsed = ParseCommandLine(line);
        if (parsed.status == ParsedLine::Status::Error) Excerpt(parsed.error);
    }
    std::vector<std::string> args;
    for (FuzzInput input(data, size); !input.Empty();) args.emplace_back(input.Line());
    ProgramOptions options;
    std::string error;
    ParseOptions(args, options, error);
    return 0;
}
