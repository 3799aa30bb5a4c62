#include "twos_complement/PotpuniKomplement.h"

#include <cmath>
#include <limits>

#include "registers/Greska.h"

PotpuniKomplement::PotpuniKomplement(std::int32_t n) : registar(n) {}

void PotpuniKomplement::PostaviVrednost(std::int32_t v) {
    const double h = std::ldexp(1.0, registar.VratiVelicinu() - 1);
    if (v < -h || v > h - 1.0) {
        throw Greska(
            "GRESKA 006:Vrednost broja zapisanog u obliku Potpunog koplementa "
            "neodgovarajuci(prevelik ili premali)!!!");
    }
    if (v >= 0) {
        registar.PostaviVrednost(v);
    } else if (v == std::numeric_limits<std::int32_t>::min()) {
        // The magnitude 2^31 is no 32-bit value: set its bit, bit 31, directly.
        registar.Nula();
        registar[std::numeric_limits<std::int32_t>::digits] = true;
        Komplementiraj();
    } else {
        registar.PostaviVrednost(-v);
        Komplementiraj();
    }
    postupak.clear();
}

double PotpuniKomplement::VratiVrednost() const {
    const std::int32_t n = registar.VratiVelicinu();
    if (n == 0) {
        return 0.0;
    }
    const double u = registar.VratiVrednost();
    return registar.PoslednjiBit() ? u - std::ldexp(1.0, n) : u;
}

std::int64_t PotpuniKomplement::VratiTacnuVrednost() const {
    const std::int32_t n = registar.VratiVelicinu();
    if (n == 0) {
        return 0;
    }
    const std::uint64_t u = registar.VratiTacnuVrednost();
    if (!registar.PoslednjiBit() || n >= 64) {
        return static_cast<std::int64_t>(u);
    }
    return static_cast<std::int64_t>(u) - (std::int64_t{1} << n);
}

void PotpuniKomplement::Komplementiraj() {
    const std::int32_t n = registar.VratiVelicinu();
    NeoznaceniBroj jedan(n);
    jedan.PostaviVrednost(1);
    registar = !registar;
    registar.DodajPoModulu(jedan);
}

void PotpuniKomplement::PromeniVelicinu(std::int32_t m) {
    const std::int32_t n = registar.VratiVelicinu();
    if (m == n) {
        return;
    }
    if (m < n) {
        registar.PromeniVelicinu(m);
        return;
    }
    // Widening keeps the value: the new high bits copy the sign bit.
    const bool predznak = n > 0 && registar.PoslednjiBit();
    registar.PromeniVelicinu(m);
    for (std::int32_t i = n; i < m; ++i) {
        registar[i] = predznak;
    }
    postupak.clear();
}

std::int32_t PotpuniKomplement::VratiVelicinu() const noexcept { return registar.VratiVelicinu(); }

double PotpuniKomplement::Max() const {
    return std::ldexp(1.0, registar.VratiVelicinu() - 1) - 1.0;
}

double PotpuniKomplement::Min() const { return -std::ldexp(1.0, registar.VratiVelicinu() - 1); }

PotpuniKomplement PotpuniKomplement::operator+(const PotpuniKomplement& y) const {
    // Made empty and given a copy of this register, which it then adds to.
    PotpuniKomplement zbir(0);
    zbir.registar = registar;
    zbir.registar.DodajPoModulu(y.registar);
    // Only a sum above Max() is refused: two operands of 0 or more whose low
    // bits come out negative. A sum below Min() wraps around, and the
    // division relies on that when it subtracts the least value.
    const std::int32_t n = registar.VratiVelicinu();
    if (n > 0 && !registar.PoslednjiBit() && !y.registar.PoslednjiBit() &&
        zbir.registar.PoslednjiBit()) {
        throw Greska("GRESKA 007: Prekoracenje priu sabiranju brojeva u potpunom komplementu.");
    }
    return zbir;
}

PotpuniKomplement PotpuniKomplement::operator-() const {
    PotpuniKomplement rezultat(*this);
    rezultat.Komplementiraj();
    return rezultat;
}

PotpuniKomplement PotpuniKomplement::operator-(const PotpuniKomplement& y) const {
    return *this + (-y);
}

PotpuniKomplement::operator std::string() const { return static_cast<std::string>(registar); }
