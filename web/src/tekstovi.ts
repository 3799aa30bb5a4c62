// The page's own texts, each looked up by its Serbian Latin in the context
// "stranica" of the program's translations, in the language in force when
// it is read. The page is their one source: web/alati/tekstoviStranice.mjs
// makes the translators' list from its modules and index.html. The
// address's messages are the command line's words for the same values.

function Tekst(izvor: string): string {
    return Prevedi("stranica", izvor);
}

const Tekstovi = {
    // The operation button's name for a screen reader; its text stays the sign.
    get imeOperacije(): Record<string, string> {
        return { x: Tekst("Izračunaj: množenje"), "/": Tekst("Izračunaj: deljenje"),
            mod: Tekst("Izračunaj: ostatak") };
    },
    get nepoznatJezik() { return Tekst('Nepoznat jezik "%1"; dozvoljeni su sr-Latn (i sr), sr-Cyrl i en.'); },
    get nepoznatZapis() { return Tekst('Nepoznat zapis "%1"; dozvoljeni su zn i pk.'); },
    get nepoznataVelicina() { return Tekst('Nepoznata veličina "%1"; dozvoljene su 4, 8, 16 i 32 bita.'); },
    get nepoznataOperacija() { return Tekst('Nepoznata operacija "%1"; dozvoljene su x, X, *, /, \\, mod i %.'); },
    get nepoznatIspis() { return Tekst('Nepoznat način ispisa "%1"; dozvoljeni su ceo, koraci i vezba.'); },
    get nepoznataVrednost() { return Tekst('Nepoznata vrednost "%1" za %2; dozvoljena je samo da.'); },
    get butBezPk() { return Tekst("Opcija --but ide uz -z pk: Butovo množenje je u potpunom komplementu."); },
    get bezRestauracijeUzPk() {
        return Tekst("Opcija --bez-restauracije ne ide uz -z pk: deljenje bez restauracije je u znaku i apsolutnoj vrednosti.");
    },
    get nijeUcitan() { return Tekst("Program nije učitan: %1"); },
    get bezWebAssemblyja() { return Tekst("ovaj pregledač ne izvršava WebAssembly."); },
    get nemaJezgra() { return Tekst("skripta aritmetika_jezgro.js nije učitana."); },
    get zabranjenWebAssembly() {
        return Tekst("bezbednosna pravila sajta (Content-Security-Policy) ne dozvoljavaju WebAssembly.");
    },
    get kopirano() { return Tekst("Kopirano."); },
    get kopiranjeNijeUspelo() { return Tekst("Kopiranje nije uspelo."); },
    // "Korak k od N" beside the steps' and the exercise's buttons.
    get korakOd() { return Tekst("Korak %1 od %2"); },
    // A row shown, as a screen reader is told it: its number, each register
    // with its column's name, then the comment.
    get opisReda() { return Tekst("Red %1: %2."); },
    get pusti() { return Tekst("P&usti"); },
    get zaustavi() { return Tekst("&Zaustavi"); },
    // A field's wrong bits for a screen reader, numbered from 0 at the
    // right (the exercise's own words are the core's).
    get pogresanBit() { return Tekst("Pogrešan je bit %1."); },
    get pogresniBitovi() { return Tekst("Pogrešni su bitovi %1."); },
    // The last two items of a list, and the ones before.
    get iPoslednji() { return Tekst("%1 i %2"); },
    zarez: ", ",
    get komentarReda() { return Tekst("Red %1, komentar"); },
};

// The exercise's field as a screen reader names it, as the window does:
// "Red 3, A, 7 bitova", the word for bits in the form its number takes.
function ImePolja(red: string, registar: string, bita: number): string {
    return Popuni(PrevediBroj("stranica", "Red %1, %2, %n bitova", bita), red, registar);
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

// The name a download is offered under: in English and Cyrillic the name
// the window offers for the task, in the window's words
// ("division_tc_8b_-7_2.txt"); in Serbian Latin the page's own,
// "postupak.txt", as it has always been.
function ImePreuzimanja(zadatak: Zadatak, nastavak: string): string {
    if (TrenutniJezik() === "sr-Latn") {
        return `postupak.${nastavak}`;
    }
    const operacije: Record<string, string> = { x: Tekst("mnozenje"), "/": Tekst("deljenje"), mod: Tekst("moduo") };
    const zapisi: Record<string, string> = { zn: Tekst("zn"), pk: Tekst("pk") };
    const broj = (tekst: string) => String(Number.parseInt(tekst.trim(), 10));
    const ime = Popuni(Tekst("%1_%2_%3b_%4_%5"), operacije[zadatak.op] ?? "", zapisi[zadatak.zapis] ?? "",
        zadatak.bita, broj(zadatak.a), broj(zadatak.b));
    // As the window: nothing a file system refuses.
    return `${ime.replace(/[\u0000-\u001f<>:"/\\|?*]/g, "")}.${nastavak}`;
}
