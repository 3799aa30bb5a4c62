/*
 * Keeps a heap array of bool cells and its length in step: duzina is the cell count, and bitovi is
 * null when it is 0. Copies get cells of their own, while moves hand the array over and leave the
 * source at length 0. Shifts and Nula work inside the existing cells; resizing goes through a new
 * zeroed array.
 */
#include "registers/Niz.h"

#include <algorithm>

namespace {

// The cells' array, as Niz.h gives the reason for.
// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays)
std::unique_ptr<bool[]> NoveCelije(std::int32_t n) {
    // Value-initialised: every cell starts at 0.
    return n > 0 ? std::make_unique<bool[]>(static_cast<std::size_t>(n)) : nullptr;
}
// NOLINTEND(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays)

}  // namespace

Niz::Niz(std::int32_t n) : bitovi(NoveCelije(n)), duzina(n > 0 ? n : 0) {}

Niz::Niz(const Niz& other) : bitovi(NoveCelije(other.duzina)), duzina(other.duzina) {
    std::copy_n(other.bitovi.get(), duzina, bitovi.get());
}

Niz::Niz(Niz&& other) noexcept : bitovi(std::move(other.bitovi)), duzina(other.duzina) {
    // The source's pointer is null now, so its length must follow, or later loops would index
    // cells that are gone.
    other.duzina = 0;
}

Niz& Niz::operator=(const Niz& other) {
    kopiraj(other);
    return *this;
}

Niz& Niz::operator=(Niz&& other) noexcept {
    // Without this test a self-move would end with duzina 0 while the cells remain.
    if (this != &other) {
        bitovi = std::move(other.bitovi);
        duzina = other.duzina;
        other.duzina = 0;
    }
    return *this;
}

void Niz::postaviDuzinu(std::int32_t n) {
    auto nove = NoveCelije(n);
    // The low cells are copied before the old array is dropped. A negative n gives a negative
    // count, for which copy_n copies nothing.
    std::copy_n(bitovi.get(), std::min(n, duzina), nove.get());
    bitovi = std::move(nove);
    duzina = n > 0 ? n : 0;
}

void Niz::kopiraj(const Niz& other) {
    if (this == &other) {
        return;
    }
    // Equal lengths reuse the cells. Otherwise the allocation comes before duzina changes, so a
    // failure leaves this array whole.
    if (duzina != other.duzina) {
        bitovi = NoveCelije(other.duzina);
        duzina = other.duzina;
    }
    std::copy_n(other.bitovi.get(), duzina, bitovi.get());
}

void Niz::clear() noexcept {
    bitovi.reset();
    duzina = 0;
}

Niz& Niz::operator<<(std::int32_t k) noexcept {
    // Comparing with -duzina avoids negating k, which would overflow for the least int32. An empty
    // array takes this branch for every k, and Nula then fills no cells.
    if (k >= duzina || k <= -duzina) {
        Nula();
    } else if (k > 0) {
        // Downward, so every cell is read before it is overwritten.
        for (std::int32_t i = duzina - 1; i >= k; --i) {
            (*this)[i] = (*this)[i - k];
        }
        std::fill_n(bitovi.get(), k, false);
    } else if (k < 0) {
        const std::int32_t m = -k;
        // Upward here, again so that a cell is read before it is overwritten: 0110 shifted by -1
        // gives 0011.
        for (std::int32_t i = 0; i + m < duzina; ++i) {
            (*this)[i] = (*this)[i + m];
        }
        std::fill_n(bitovi.get() + (duzina - m), m, false);
    }
    return *this;
}

Niz::operator std::string() const {
    std::string tekst;
    UpisiTekst(tekst);
    return tekst;
}

void Niz::UpisiTekst(std::string& tekst) const {
    tekst.resize(static_cast<std::size_t>(duzina));
    // The highest bit is written first: the text runs backwards over the cells.
    std::transform(std::make_reverse_iterator(bitovi.get() + duzina),
                   std::make_reverse_iterator(bitovi.get()), tekst.begin(),
                   [](bool bit) { return bit ? '1' : '0'; });
}

Niz Niz::operator!() const {
    Niz rezultat(duzina);
    for (std::int32_t i = 0; i < duzina; ++i) {
        rezultat.bitovi[static_cast<std::size_t>(i)] = !bitovi[static_cast<std::size_t>(i)];
    }
    return rezultat;
}

void Niz::Nula() noexcept { std::fill_n(bitovi.get(), duzina, false); }
