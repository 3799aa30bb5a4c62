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
    iPoslednji: "%1 i %2",
    zarez: ", ",
    // The exercise's fields as a screen reader names them, as the window does:
    // "Red 3, A, 7 bitova", "Red 3, komentar"; the word for bits by the
    // number's plural form (see OblikBroja).
    poljeReda: ["Red %1, %2, %3 bit", "Red %1, %2, %3 bita", "Red %1, %2, %3 bitova"],
    komentarReda: "Red %1, komentar",
};

// Which of a Serbian noun's three forms follows the number: 1, 21 "bit";
// 2 to 4, 22 "bita"; 0, 5 to 20, 25 "bitova".
function OblikBroja(broj: number): number {
    const jedinice = broj % 10;
    const desetice = broj % 100;
    if (jedinice === 1 && desetice !== 11) {
        return 0;
    }
    return jedinice >= 2 && jedinice <= 4 && (desetice < 12 || desetice > 14) ? 1 : 2;
}

function ImePolja(red: string, registar: string, bita: number): string {
    return Popuni(Tekstovi.poljeReda[OblikBroja(bita)], red, registar, bita);
}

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
    return Popuni(Tekstovi.iPoslednji, delovi.slice(0, -1).join(Tekstovi.zarez), delovi[delovi.length - 1]);
}
