/*
 * Hands the drawing to zadaci::IzvuciZadatak with the caller's own generator, not a copy, and
 * keeps only the two operands of the task it returns.
 */
#include "window/vezba/SlucajanZadatak.h"

#include "zadaci/Zreb.h"

SlucajanZadatak SlucajanZadatak::Izvuci(proracun::Zapis zapis, std::int32_t velicina,
                                        proracun::Operacija operacija,
                                        zadaci::SplitMix64& generator,
                                        proracun::Algoritam algoritam) {
    const proracun::Zadatak zadatak =
        zadaci::IzvuciZadatak(zapis, velicina, operacija, generator, algoritam);
    return {zadatak.a, zadatak.b};
}
