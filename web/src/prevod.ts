// The page's texts in the language in force, from the program's own
// translations (prevodi.js, made from translations/*.ts by
// web/alati/katalog.mjs and loaded before this script). Serbian in Latin
// script is the source language: a text is its own Serbian Latin, but for
// a text with a count, whose forms for 1, 2 to 4 and 5 ("bit", "bita",
// "bitova") only the Cyrillic translation has, written in Latin letters,
// as the window does.

type Jezik = "sr-Latn" | "sr-Cyrl" | "en";

// A translation, or a text with a count's plural forms in Qt's order.
declare const Katalog: Partial<Record<Jezik, Record<string, string | string[]>>> | undefined;

let jezikNaSnazi: Jezik = "sr-Latn";

function PostaviJezik(jezik: Jezik): void {
    jezikNaSnazi = jezik;
}

function TrenutniJezik(): Jezik {
    return jezikNaSnazi;
}

// Qt's key: the context, the source and, for a message told apart from
// another with the same source, its disambiguation.
function KljucPrevoda(kontekst: string, izvor: string, razjasnjenje?: string): string {
    return razjasnjenje === undefined ? `${kontekst}\u0004${izvor}` : `${kontekst}\u0004${izvor}\u0004${razjasnjenje}`;
}

function UnosKataloga(jezik: Jezik, kljuc: string): string | string[] | undefined {
    const prevodi = typeof Katalog === "undefined" ? undefined : Katalog[jezik];
    return prevodi !== undefined && Object.prototype.hasOwnProperty.call(prevodi, kljuc) ? prevodi[kljuc] : undefined;
}

// The translation in the language, if the catalogue has one.
function PrevodNa(jezik: Jezik, kontekst: string, izvor: string, razjasnjenje?: string): string | undefined {
    const prevod = UnosKataloga(jezik, KljucPrevoda(kontekst, izvor, razjasnjenje));
    return typeof prevod === "string" || prevod === undefined ? prevod : prevod[0];
}

// The text in the language in force; the source itself in Serbian Latin
// and wherever the catalogue has no translation.
function Prevedi(kontekst: string, izvor: string, razjasnjenje?: string): string {
    if (jezikNaSnazi === "sr-Latn") {
        return izvor;
    }
    return PrevodNa(jezikNaSnazi, kontekst, izvor, razjasnjenje) ?? izvor;
}

// Which of the language's plural forms follows broj, by Qt's rules:
// English "1 bit", "2 bits"; Serbian 1, 21 "bit"; 2 to 4, 22 "bita"; 0, 5
// to 20, 25 "bitova".
function OblikMnozine(jezik: Jezik, broj: number): number {
    const n = Math.abs(Math.trunc(broj));
    if (jezik === "en") {
        return n === 1 ? 0 : 1;
    }
    const jedinice = n % 10;
    const desetice = n % 100;
    if (jedinice === 1 && desetice !== 11) {
        return 0;
    }
    return jedinice >= 2 && jedinice <= 4 && (desetice < 12 || desetice > 14) ? 1 : 2;
}

// A text with a count (%n) in the form for broj, %n replaced by it.
function PrevediBroj(kontekst: string, izvor: string, broj: number): string {
    const izCirilice = jezikNaSnazi === "sr-Latn";
    const jezik: Jezik = izCirilice ? "sr-Cyrl" : jezikNaSnazi;
    const prevod = UnosKataloga(jezik, KljucPrevoda(kontekst, izvor));
    let tekst = izvor;
    if (typeof prevod === "string") {
        tekst = prevod;
    } else if (prevod !== undefined && prevod.length > 0) {
        tekst = prevod[Math.min(OblikMnozine(jezik, broj), prevod.length - 1)];
    }
    if (izCirilice && prevod !== undefined) {
        tekst = Preslovi(tekst);
    }
    return tekst.replace(/%n/g, String(broj));
}

// The Latin letters of а to ш, from U+0430 on (й, which Serbian does not
// use, has none), and Serbian's own letters.
const LatinicaSlova: Record<string, string> = (() => {
    const mala = ["a", "b", "v", "g", "d", "e", "ž", "z", "i", "", "k", "l", "m",
        "n", "o", "p", "r", "s", "t", "u", "f", "h", "c", "č", "š"];
    const slova: Record<string, string> = { "ђ": "đ", "ј": "j", "љ": "lj", "њ": "nj", "ћ": "ć", "џ": "dž" };
    mala.forEach((latinica, i) => {
        if (latinica !== "") {
            slova[String.fromCharCode(0x430 + i)] = latinica;
        }
    });
    return slova;
})();

function JeVeliko(znak: string | undefined): boolean {
    return znak !== undefined && /\p{Lu}/u.test(znak);
}

// Serbian Cyrillic letters in Latin ones (љ lj, њ nj, џ dž; in capitals LJ
// before another capital, else Lj); other characters stay.
function Preslovi(tekst: string): string {
    let latinica = "";
    for (let i = 0; i < tekst.length; ++i) {
        const znak = tekst[i];
        const malo = LatinicaSlova[znak.toLowerCase()];
        if (malo === undefined) {
            latinica += znak;
        } else if (!JeVeliko(znak)) {
            latinica += malo;
        } else {
            const ostatak = malo.slice(1);
            latinica += malo[0].toUpperCase() + (JeVeliko(tekst[i + 1]) ? ostatak.toUpperCase() : ostatak);
        }
    }
    return latinica;
}
