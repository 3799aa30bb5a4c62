#pragma once

#include <string>
#include <utility>
#include <vector>

// A program and its arguments, as posix_spawn takes them: argv() points
// into the strings held here, so an object is moved, never copied.
class ArgumentiProcesa {
public:
    ArgumentiProcesa(std::string putanja, std::vector<std::string> argumenti)
        : kopije_(std::move(argumenti)) {
        kopije_.insert(kopije_.begin(), std::move(putanja));
        for (std::string& argument : kopije_) {
            argv_.push_back(argument.data());
        }
        argv_.push_back(nullptr);
    }
    ArgumentiProcesa(const ArgumentiProcesa&) = delete;
    ArgumentiProcesa& operator=(const ArgumentiProcesa&) = delete;
    ArgumentiProcesa(ArgumentiProcesa&&) = default;
    ArgumentiProcesa& operator=(ArgumentiProcesa&&) = default;
    ~ArgumentiProcesa() = default;

    [[nodiscard]] const char* putanja() const { return kopije_.front().c_str(); }
    [[nodiscard]] char* const* argv() const { return argv_.data(); }

private:
    std::vector<std::string> kopije_;
    std::vector<char*> argv_;
};
