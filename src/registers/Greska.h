#pragma once

#include <stdexcept>
#include <string>

// The one error of the arithmetic: what() is the message text exactly as the
// user is shown it. Nothing else is thrown by the registers or the numbers.
class Greska : public std::runtime_error {
public:
    explicit Greska(const std::string& poruka);
};
