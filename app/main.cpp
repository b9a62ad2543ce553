/*
 * Passes the arguments after the program name, the standard streams and whether input is a
 * terminal to RunProgram, whose result becomes the exit code.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/Program.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool terminal = ::isatty(STDIN_FILENO) != 0;
    return tallyfold::RunProgram(args, std::cin, std::cout, std::cerr, terminal);
}
