/*
 * Hands the message text to std::runtime_error, whose what() returns it.
 */
#include "registers/Greska.h"

Greska::Greska(const std::string& poruka) : std::runtime_error(poruka) {}
