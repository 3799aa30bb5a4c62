#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A fixed-length array of bits with value semantics.
//
// Cell 0 is the least significant bit when the array holds a number, so the
// text form puts cell duzina-1 first and a positive shift moves bits toward
// the most significant end. Indices are not checked: callers keep them in
// 0..duzina-1. Nothing here throws except on allocation failure.
class Niz {
public:
    explicit Niz(std::int32_t n = 0);
    Niz(const Niz& other);
    Niz(Niz&& other) noexcept;
    Niz& operator=(const Niz& other);
    Niz& operator=(Niz&& other) noexcept;
    ~Niz() = default;

    [[nodiscard]] std::int32_t vratiDuzinu() const noexcept { return duzina; }

    // Resizes to n cells, keeping the low cells; new high cells are 0.
    void postaviDuzinu(std::int32_t n);

    // This array becomes a copy of other; copying onto itself changes nothing.
    void kopiraj(const Niz& other);

    // Length 0, cells released; the array stays usable.
    void clear() noexcept;

    // Shifts this array in place and returns it: k > 0 toward the most
    // significant end, k < 0 toward bit 0, zeros shifted in. A shift by the
    // length or more clears every cell.
    Niz& operator<<(std::int32_t k) noexcept;

    // duzina characters '0'/'1', the most significant cell first.
    explicit operator std::string() const;
    // The same text written into tekst, replacing what it held; the
    // procedures reuse one text per register this way for every row.
    void UpisiTekst(std::string& tekst) const;

    bool& operator[](std::int32_t i) noexcept { return bitovi[static_cast<std::size_t>(i)]; }
    bool operator[](std::int32_t i) const noexcept { return bitovi[static_cast<std::size_t>(i)]; }

    // A new array of the same length with every cell inverted.
    [[nodiscard]] Niz operator!() const;

    // Every cell becomes 0; the length stays.
    void Nula() noexcept;

private:
    // The cells: one array of a length known at run time, which std::array
    // cannot be, and std::vector<bool> would hand out no bool&.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays)
    std::unique_ptr<bool[]> bitovi;
    std::int32_t duzina;
};
