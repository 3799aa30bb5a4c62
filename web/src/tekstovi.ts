// The page's own texts, in one table, so that each has one place to be
// changed or translated. The address's messages are the command line's
// words for the same values.

const Tekstovi = {
    // The operation button's name for a screen reader; its text stays the sign.
    imeOperacije: { x: "Izračunaj: množenje", "/": "Izračunaj: deljenje", mod: "Izračunaj: ostatak" } as
        Record<string, string>,
    nepoznatZapis: 'Nepoznat zapis "%1"; dozvoljeni su zn i pk.',
    nepoznataVelicina: 'Nepoznata veličina "%1"; dozvoljene su 4, 8, 16 i 32 bita.',
    nepoznataOperacija: 'Nepoznata operacija "%1"; dozvoljene su x, X, *, /, \\, mod i %.',
    nepoznatIspis: 'Nepoznat način ispisa "%1"; dozvoljeni su ceo, koraci i vezba.',
    nijeUcitan: "Program nije učitan: %1",
    bezWebAssemblyja: "ovaj pregledač ne izvršava WebAssembly.",
    nemaJezgra: "skripta aritmetika_jezgro.js nije učitana.",
    zabranjenWebAssembly: "bezbednosna pravila sajta (Content-Security-Policy) ne dozvoljavaju WebAssembly.",
    kopirano: "Kopirano.",
    kopiranjeNijeUspelo: "Kopiranje nije uspelo.",
    // The wrong registers with their wrong bits, numbered from 0 at the right.
    pogresniSu: "Pogrešni su: %1.",
    registarIBit: "%1 (bit %2)",
    registarIBitovi: "%1 (bitovi %2)",
    pogresanBit: "Pogrešan je bit %1.",
    pogresniBitovi: "Pogrešni su bitovi %1.",
    // The last two items of a list, and the ones before.
    iPoslednji: " i ",
    zarez: ", ",
};

// The text with %1, %2, ... replaced by the values, as Qt's arg() does.
function Popuni(tekst: string, ...vrednosti: (string | number)[]): string {
    return tekst.replace(/%(\d)/g, (ceo, broj: string) => {
        const vrednost = vrednosti[Number(broj) - 1];
        return vrednost === undefined ? ceo : String(vrednost);
    });
}

// "a", "a i b", "a, b i c".
function Nabroj(delovi: string[]): string {
    if (delovi.length <= 1) {
        return delovi.join("");
    }
    return delovi.slice(0, -1).join(Tekstovi.zarez) + Tekstovi.iPoslednji + delovi[delovi.length - 1];
}
